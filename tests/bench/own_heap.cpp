// The program's allocator, for the bench: the C library's, with a header before each block that says how much was
// asked for and whether the graphics driver asked, so that what the rest holds can be told at any moment.

#include "tests/bench/own_heap.h"

#if defined(__SANITIZE_ADDRESS__)

namespace bench {
std::optional<size_t> heapOutsideDriver() { return std::nullopt; }
}  // namespace bench

#else

#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace bench {
namespace {

/// Just before what is handed out. The block itself begins `offset` bytes earlier.
struct alignas(16) Header {
    size_t size;
    uint32_t offset;
    uint32_t byDriver;
};
static_assert(sizeof(Header) == 16);
constexpr size_t kPlainOffset = sizeof(Header);

std::atomic<int64_t> outsideDriver{0};

/// The code of each object that the loader has mapped, and whether it is the graphics driver's. It is only ever added
/// to, and each entry is written before the count that shows it, so that it can be read while it grows.
struct Code {
    uintptr_t begin;
    uintptr_t end;
    bool driver;
};
constexpr size_t kMostCode = 2048;
Code code[kMostCode];
std::atomic<size_t> codeCount{0};
std::mutex addingCode;

bool isDriver(const char* file) {
    for (const char* part : {"_dri.so", "libLLVM", "libgallium", "libglapi", "_mesa.so"}) {
        if (std::strstr(file, part)) return true;
    }
    return false;
}

int addCode(dl_phdr_info* object, size_t, void*) {
    for (int i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = object->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const uintptr_t begin = object->dlpi_addr + segment.p_vaddr;
        const size_t count = codeCount.load(std::memory_order_relaxed);
        bool known = false;
        for (size_t k = 0; k < count && !known; ++k) known = code[k].begin == begin;
        if (known || count == kMostCode) continue;
        code[count] = {begin, begin + segment.p_memsz, isDriver(object->dlpi_name)};
        codeCount.store(count + 1, std::memory_order_release);
    }
    return 0;
}

std::optional<bool> knownAsDriver(uintptr_t address) {
    const size_t count = codeCount.load(std::memory_order_acquire);
    for (size_t k = 0; k < count; ++k) {
        if (address >= code[k].begin && address < code[k].end) return code[k].driver;
    }
    return std::nullopt;
}

/// Whether the code at `caller` is the driver's. Code that no object holds, such as compiled shaders, is not.
bool byDriver(void* caller) {
    const auto address = reinterpret_cast<uintptr_t>(caller);
    if (const auto known = knownAsDriver(address)) return *known;
    // Loaded since the last look. The loader's own code is known from the first allocation on, so what it allocates
    // while it holds its lock never comes here.
    const std::lock_guard lock(addingCode);
    dl_iterate_phdr(addCode, nullptr);
    return knownAsDriver(address).value_or(false);
}

Header& headerOf(void* block) { return static_cast<Header*>(block)[-1]; }

void* allocate(size_t size, size_t alignment, void* caller, bool zeroed = false) {
    const size_t offset = std::max(alignment, kPlainOffset);
    if (size > SIZE_MAX - offset) {
        errno = ENOMEM;
        return nullptr;
    }
    void* block = offset == kPlainOffset ? (zeroed ? __libc_calloc(1, size + offset) : __libc_malloc(size + offset))
                                         : __libc_memalign(alignment, size + offset);
    if (!block) return nullptr;
    void* given = static_cast<char*>(block) + offset;
    headerOf(given) = {size, uint32_t(offset), byDriver(caller)};
    if (!headerOf(given).byDriver) outsideDriver.fetch_add(int64_t(size), std::memory_order_relaxed);
    return given;
}

void release(void* given) {
    if (!given) return;
    const Header header = headerOf(given);
    if (!header.byDriver) outsideDriver.fetch_sub(int64_t(header.size), std::memory_order_relaxed);
    __libc_free(static_cast<char*>(given) - header.offset);
}

void* resize(void* given, size_t size, void* caller) {
    if (!given) return allocate(size, 1, caller);
    if (size == 0) {
        release(given);
        return nullptr;
    }
    const Header header = headerOf(given);
    if (header.offset != kPlainOffset) {
        void* moved = allocate(size, 1, caller);
        if (!moved) return nullptr;
        std::memcpy(moved, given, std::min(size, header.size));
        release(given);
        return moved;
    }
    if (size > SIZE_MAX - kPlainOffset) {
        errno = ENOMEM;
        return nullptr;
    }
    void* block = __libc_realloc(static_cast<char*>(given) - kPlainOffset, size + kPlainOffset);
    if (!block) return nullptr;
    void* moved = static_cast<char*>(block) + kPlainOffset;
    headerOf(moved).size = size;
    if (!header.byDriver) outsideDriver.fetch_add(int64_t(size) - int64_t(header.size), std::memory_order_relaxed);
    return moved;
}

bool validAlignment(size_t alignment) { return alignment && (alignment & (alignment - 1)) == 0; }

}  // namespace

std::optional<size_t> heapOutsideDriver() { return size_t(outsideDriver.load(std::memory_order_relaxed)); }

}  // namespace bench

#define CALLER __builtin_return_address(0)

extern "C" {

void* malloc(size_t size) { return bench::allocate(size, 1, CALLER); }

void* calloc(size_t count, size_t size) {
    size_t total = 0;
    if (__builtin_mul_overflow(count, size, &total)) {
        errno = ENOMEM;
        return nullptr;
    }
    return bench::allocate(total, 1, CALLER, true);
}

void* realloc(void* block, size_t size) { return bench::resize(block, size, CALLER); }

void free(void* block) { bench::release(block); }

void* memalign(size_t alignment, size_t size) {
    if (!bench::validAlignment(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return bench::allocate(size, alignment, CALLER);
}

void* aligned_alloc(size_t alignment, size_t size) {
    if (!bench::validAlignment(alignment)) {
        errno = EINVAL;
        return nullptr;
    }
    return bench::allocate(size, alignment, CALLER);
}

int posix_memalign(void** out, size_t alignment, size_t size) {
    if (!bench::validAlignment(alignment) || alignment % sizeof(void*)) return EINVAL;
    void* block = bench::allocate(size, alignment, CALLER);
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}

void* valloc(size_t size) { return bench::allocate(size, size_t(sysconf(_SC_PAGESIZE)), CALLER); }

void* pvalloc(size_t size) {
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    if (size > SIZE_MAX - page) {
        errno = ENOMEM;
        return nullptr;
    }
    return bench::allocate((size + page - 1) / page * page, page, CALLER);
}

size_t malloc_usable_size(void* block) { return block ? bench::headerOf(block).size : 0; }

}  // extern "C"

// The C++ library's own would make every object that the driver's compiler makes look like the C++ library's.
__attribute__((noinline)) void* operator new(size_t size) {
    if (void* block = bench::allocate(size ? size : 1, 1, CALLER)) return block;
    throw std::bad_alloc();
}

__attribute__((noinline)) void* operator new[](size_t size) {
    if (void* block = bench::allocate(size ? size : 1, 1, CALLER)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { bench::release(block); }
void operator delete[](void* block) noexcept { bench::release(block); }
void operator delete(void* block, size_t) noexcept { bench::release(block); }
void operator delete[](void* block, size_t) noexcept { bench::release(block); }

#endif
