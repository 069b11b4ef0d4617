# Language level, warnings, optimisation, and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields at their defaults on purpose all over the code.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -g1)
# GCC 12 reports overlaps and overflows inside std::string and std::vector that cannot happen.
add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds)

if(PELLORAN_SANITIZE)
    add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-O2)
endif()

find_program(MOLD mold)
if(MOLD)
    # Without page-aligned segments, mold 1.10 now and then starts the read-only range in a page that is not mapped,
    # and the program does not load.
    add_link_options(-fuse-ld=mold -Wl,-z,separate-code)
endif()

# Relative paths let several checkouts share one cache; the sloppiness lets it cope with precompiled headers.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
