# How our own libraries and programs are declared.

# One precompiled header, of third-party headers only, serves every target.
add_library(precompiled OBJECT cmake/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_options(-pthread)
target_compile_options(precompiled PRIVATE -pthread)

function(pelloran_configure target)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PUBLIC PkgConfig::fmt Threads::Threads)
    get_target_property(type ${target} TYPE)
    if(PELLORAN_SANITIZE AND type STREQUAL "EXECUTABLE")
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_options.cpp)
    endif()
endfunction()

# A static library of every source below the current folder, other than the programs' `*main.cpp`.
function(pelloran_library target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "main\\.cpp$")
    add_library(${target} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
    pelloran_configure(${target})
endfunction()

# A program in `bin/`. Programs find the built content at `../content`, beside that folder.
function(pelloran_program target)
    add_executable(${target} ${ARGN})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
    pelloran_configure(${target})
endfunction()
