# The two kinds of target: libraries made of folders, and programs.

add_custom_target(check-layers
    COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-layers ${PROJECT_SOURCE_DIR}/src
    COMMENT "Checking layers" VERBATIM)

function(gorath_sources out)
    set(patterns ${ARGN})
    list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
    list(TRANSFORM patterns APPEND /*.cpp)
    if(patterns)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# gorath_library(name FOLDERS ... LINKS ...)
# Types register themselves from their own files, which nothing else may name, so every object
# goes into whatever links the library.
function(gorath_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINKS" ${ARGN})
    gorath_sources(sources ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_compile_options(${name} PRIVATE ${GORATH_PCH})
    target_link_libraries(${name} PUBLIC ${arg_LINKS} INTERFACE $<TARGET_OBJECTS:${name}>)
    add_dependencies(${name} check-layers)
endfunction()

# gorath_program(name [FOLDERS ...] [SOURCES ...] LINKS ... [NEEDS targets] [PCH options] [OPTIMISED])
function(gorath_program name)
    cmake_parse_arguments(arg "OPTIMISED" "" "FOLDERS;SOURCES;LINKS;NEEDS;PCH" ${ARGN})
    gorath_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources} ${arg_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    if(arg_OPTIMISED)
        target_compile_options(${name} PRIVATE -O2)
    elseif(arg_PCH)
        target_compile_options(${name} PRIVATE ${arg_PCH})
    else()
        target_compile_options(${name} PRIVATE ${GORATH_PCH})
    endif()
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()
