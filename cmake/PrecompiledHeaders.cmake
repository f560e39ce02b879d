# Reading Windows' and the standard library's headers is more than half the work of compiling a file, so the Windows
# build does it once for the libraries and once for the tests. Files still include what they use: scripts/tidy and the
# native build see them without this help. The Windows build does without ccache, which would spend the gain on hashing.

# lumbra_precompiled_header(name header...): a target whose only job is to compile the headers.
function(lumbra_precompiled_header name)
    set(source "${PROJECT_BINARY_DIR}/${name}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_precompile_headers(${name} PRIVATE "${PROJECT_SOURCE_DIR}/sdk/Win32.h" <algorithm> <array> <chrono>
                              <functional> <map> <memory> <optional> <span> <string> <utility> <vector> ${ARGN})
endfunction()

function(lumbra_use_precompiled_header name header)
    if(TARGET ${header})
        target_precompile_headers(${name} REUSE_FROM ${header})
    endif()
endfunction()

if(WIN32)
    lumbra_precompiled_header(library_headers)
    if(LUMBRA_TESTS)
        lumbra_precompiled_header(test_headers <gtest/gtest.h>)
        target_compile_options(test_headers PRIVATE -O0)
        target_link_libraries(test_headers PRIVATE gtest)
    endif()
endif()
