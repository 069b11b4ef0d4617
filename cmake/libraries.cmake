# The Debian libraries we build on, each as an imported target `PkgConfig::<name>`.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

foreach(name IN ITEMS
        sdl2 SDL2_image libpng glesv2 x11 freetype2 fontconfig tinygltf libzip rlottie gstreamer-app-1.0
        libcurl openssl libsecret-1 libnotify tomlplusplus spdlog fmt
        cpp-httplib sqlite3 librsvg-2.0 sndfile ogg gtest gmock benchmark)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
    # Feature macros that the compiler sets anyway would not match those of the precompiled header.
    get_property(options TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS)
    list(FILTER options EXCLUDE REGEX "^-D_(DEFAULT|XOPEN|GNU)_SOURCE")
    set_property(TARGET PkgConfig::${name} PROPERTY INTERFACE_COMPILE_OPTIONS ${options})
endforeach()

find_library(SQLITECPP SQLiteCpp REQUIRED)
find_library(LITEHTML litehtml REQUIRED)
find_library(GUMBO gumbo REQUIRED)

# Compiles `target` with the headers of libraries that it opens itself when a feature first needs them (see
# platform/library.h), without linking them.
function(pelloran_headers_of target)
    foreach(name IN LISTS ARGN)
        target_include_directories(${target} SYSTEM PRIVATE
            $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:PkgConfig::${name},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
endfunction()
