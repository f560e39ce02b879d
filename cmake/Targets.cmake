# Each folder is one target, made of the folder's own source files. A target sees the headers of the targets that
# it USES and no others, so an include against the direction of the dependencies doesn't compile.

# What ./run builds: everything that lands in build/bin.
add_custom_target(product)
set(LUMBRA_BIN_DIR "${PROJECT_SOURCE_DIR}/build/bin")

# Adds every folder below the given ones that has a CMakeLists.txt.
function(lumbra_add_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${root}/CMakeLists.txt")
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory("${folder}")
        endforeach()
    endforeach()
endfunction()

# The current folder's sources for the platform that is being built.
function(lumbra_folder_sources result windows_only native_only)
    file(GLOB sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *.cpp)
    if(WIN32)
        list(REMOVE_ITEM sources ${native_only})
    else()
        list(REMOVE_ITEM sources ${windows_only})
    endif()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Lets the target and its users include the current folder's headers by their path ("module/" is left off).
function(lumbra_publish_headers name scope)
    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "^module/" "" path "${path}")
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    set(link "${root}/${path}")
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
    target_include_directories(${name} ${scope} "${root}")
endfunction()

# Reads the arguments that all of our target functions share, and leaves the calling function when the folder is
# not part of this build:
#   PORTABLE              the folder also builds natively
#   NATIVE                the folder only builds natively
#   USES target...        what it may include and call
#   WINDOWS_USES target...  the same, in the Windows build only (system libraries too)
#   WINDOWS_ONLY file...  sources that the native build leaves out
#   NATIVE_ONLY file...   sources that the Windows build leaves out
macro(lumbra_read_arguments flags values)
    cmake_parse_arguments(PARSE_ARGV 1 arg "PORTABLE;NATIVE;${flags}" "${values}"
                          "USES;WINDOWS_USES;WINDOWS_ONLY;NATIVE_ONLY")
    if((WIN32 AND arg_NATIVE) OR NOT (WIN32 OR arg_PORTABLE OR arg_NATIVE))
        return()
    endif()
    if(WIN32)
        list(APPEND arg_USES ${arg_WINDOWS_USES})
    endif()
    lumbra_folder_sources(sources "${arg_WINDOWS_ONLY}" "${arg_NATIVE_ONLY}")
endmacro()

# lumbra_library(name ...): the current folder as a static library, or as headers alone when it has no sources.
function(lumbra_library name)
    lumbra_read_arguments("" "")
    if(sources)
        add_library(${name} STATIC EXCLUDE_FROM_ALL ${sources})
        target_compile_options(${name} PRIVATE ${LUMBRA_WARNINGS})
        if(LUMBRA_SANITIZE)
            target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
        endif()
        lumbra_use_precompiled_header(${name} library_headers)
        set(scope PUBLIC)
    else()
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    lumbra_publish_headers(${name} ${scope})
    target_link_libraries(${name} ${scope} ${arg_USES})
endfunction()

# lumbra_ship(target file): the program or DLL is part of the product, as build/bin/<file>.
function(lumbra_ship name file)
    cmake_path(GET file STEM stem)
    cmake_path(GET file EXTENSION extension)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME "${stem}" SUFFIX "${extension}"
                          RUNTIME_OUTPUT_DIRECTORY "${LUMBRA_BIN_DIR}" LIBRARY_OUTPUT_DIRECTORY "${LUMBRA_BIN_DIR}")
    target_compile_options(${name} PRIVATE ${LUMBRA_WARNINGS})
    add_dependencies(product ${name})
endfunction()
