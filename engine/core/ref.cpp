/*
 * Names types and objects for fault messages, with class names demangled through the C++ ABI.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string Trackable::describe() const { return typeName(typeid(*this)); }

std::string typeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    // The demangler allocates with `malloc`, so its result is copied and then freed; freeing null
    // does nothing.
    std::free(readable);
    return name;
}

void throwEmptyRef(const char* function) { throw Fault(std::string("an empty reference was used: ") + function); }

}  // namespace engine
