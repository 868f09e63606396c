# Language, warnings, linker and caching, the same for every target.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 miscompiles coroutines. Use a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(GORATH_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, such as address,undefined")

# No fused multiply-add: both peers of a match must round alike.
set(GORATH_CODE_FLAGS -ffp-contract=off -pthread)
if(GORATH_SANITIZERS)
    list(APPEND GORATH_CODE_FLAGS
        -fsanitize=${GORATH_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GORATH_SANITIZERS})
endif()
add_compile_options(${GORATH_CODE_FLAGS}
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# Clang reports a deprecated call inside libstdc++ 12's own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# A forward declaration need not know whether its record is a class or a struct.
add_compile_options(-Wno-mismatched-tags)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE})
endif()

# Precompiles a header of system headers and returns the options that use it. CMake's own
# precompiled headers carry the checkout's path, which defeats ccache between checkouts; these lie
# under a name made from all that they depend on, in a folder that checkouts can share.
function(gorath_precompile header out_options)
    set(folder $ENV{GORATH_PCH_DIR})
    if(NOT folder)
        set(folder ${PROJECT_BINARY_DIR}/pch)
    endif()
    string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
    list(APPEND flags -std=c++20 ${GORATH_CODE_FLAGS} -fpch-instantiate-templates)

    file(READ ${header} text)
    # An upgrade of the C library or the kernel headers makes the old one unusable.
    file(TIMESTAMP /usr/include/stdlib.h libc_stamp)
    file(TIMESTAMP /usr/include/linux/version.h kernel_stamp)
    string(MD5 key "${text} ${flags} ${CMAKE_CXX_COMPILER_VERSION} ${libc_stamp} ${kernel_stamp}")
    set(copy ${folder}/${key}.h)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header} /usr/include/stdlib.h)

    file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
    if(NOT EXISTS ${copy}.pch)
        file(WRITE ${copy} "${text}")
        execute_process(
            COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Xclang -fno-pch-timestamp
                    -x c++-header ${copy} -o ${copy}.pch
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
    set(${out_options} "SHELL:-Xclang -include-pch -Xclang ${copy}.pch" PARENT_SCOPE)
endfunction()

gorath_precompile(${PROJECT_SOURCE_DIR}/cmake/StandardHeaders.h GORATH_PCH)
