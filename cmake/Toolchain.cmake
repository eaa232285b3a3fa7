set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Where the built atlases, sounds and data go: beside the executables.
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

# Designated initialisers leave fields at their defaults on purpose, and GCC 12's -Wrestrict misfires in std::string.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict)

find_program(CCACHE ccache)
if(CCACHE)
    # It takes these settings to cache with a precompiled header, and not to read that anew for every file.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros CCACHE_DEPEND=1 CCACHE_INODECACHE=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# What everything but the asset builders is compiled with.
option(BRINDLECOVE_SANITIZE "Build with ASan and UBSan" OFF)
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(BRINDLECOVE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    target_compile_options(options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(options INTERFACE ${sanitizers})
endif()

# Every .cpp file below the given folders.
function(find_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()
