#pragma once

#include <mutex>
#include <string>

namespace platform {

/// A Debian library that only some features need, opened when one of them is first used rather than at start.
/// Every library that the program is linked with is loaded and bound before `main`, and each one also slows the
/// binding of those loaded after it, the graphics driver's among them; the first frame waits for all of that.
///
/// Opened libraries keep their names to themselves, and stay open until the program ends.
class Library {
public:
    /// `soname` is the library's versioned file name, as the header's major version asks: "libcurl.so.4".
    explicit Library(const char* soname) : soname_(soname) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The address of the function or data called `name`, opening the library the first time. Any thread may ask.
    /// Throws when the library is not installed or lacks the name.
    void* address(const char* name);

private:
    const char* soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
    std::string error_;
};

/// The one table of `Functions`, a struct of `PLATFORM_LIBRARY_FUNCTION` members, made when it is first asked for.
/// Throws then, and every time after, when its library cannot be opened. Never destroyed, as what its functions made
/// may still be in use while the program ends.
template <typename Functions>
Functions& functionsOf() {
    static Functions& table = *new Functions;
    return table;
}

}  // namespace platform

/// A member called `name` that holds the function of that name from `library`, typed as the library's header
/// declares it.
#define PLATFORM_LIBRARY_FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>((library).address(#name))
