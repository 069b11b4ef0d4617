#include "platform/library.h"

#include <dlfcn.h>

#include <stdexcept>

#include <fmt/format.h>

namespace platform {

void* Library::address(const char* name) {
    std::call_once(opened_, [this] {
        // Bound at once, so that a missing function shows here and not in the middle of some later call.
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (!handle_) error_ = dlerror();
    });
    if (!handle_) throw std::runtime_error(fmt::format("{} could not be opened: {}", soname_, error_));
    dlerror();
    void* found = dlsym(handle_, name);
    if (const char* error = dlerror()) throw std::runtime_error(fmt::format("{}: {}", soname_, error));
    return found;
}

}  // namespace platform
