# Makes a header-only library of the system available as a target. Only its own folder is linked into the build,
# because /usr/include itself must never be on the cross-compiler's path.
function(lumbra_header_library name folder)
    set(root "${PROJECT_BINARY_DIR}/include/${name}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "/usr/include/${folder}" "${root}/${folder}" SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE "${root}")
endfunction()

lumbra_header_library(boost boost)
lumbra_header_library(cli11 CLI)

if(LUMBRA_TESTS)
    set(BUILD_GMOCK OFF)
    set(INSTALL_GTEST OFF)
    add_subdirectory(/usr/src/googletest googletest EXCLUDE_FROM_ALL SYSTEM)
    target_compile_options(gtest PRIVATE -O0)
endif()
