# Tests, fuzzers and benchmarks. Each Windows program runs in a Wine session of its own, with a display of its own
# when it asks for one, so they can all run side by side.

set(LUMBRA_SESSION "${PROJECT_SOURCE_DIR}/scripts/wine-session")

# The command line that runs a program of this build. Further arguments are options for a session with a display.
function(lumbra_launcher result name display)
    if(NOT WIN32)
        set(${result} $<TARGET_FILE:${name}> PARENT_SCOPE)
    elseif(display)
        set(${result} "${LUMBRA_SESSION}" --display ${ARGN} wine $<TARGET_FILE:${name}> PARENT_SCOPE)
    else()
        set(${result} "${LUMBRA_SESSION}" wine $<TARGET_FILE:${name}> PARENT_SCOPE)
    endif()
endfunction()

# lumbra_test(name [DISPLAY [CLASSIC]] ...): the current folder as one GoogleTest program, which runs in the project's
# root. It takes the arguments of lumbra_library. CLASSIC turns the visual styles off, whose scroll bars Wine is slow
# to draw.
function(lumbra_test name)
    lumbra_read_arguments("DISPLAY;CLASSIC" "")
    add_executable(${name} ${sources})
    lumbra_publish_headers(${name} PRIVATE)
    target_compile_options(${name} PRIVATE ${LUMBRA_WARNINGS} -O0)
    target_link_libraries(${name} PRIVATE ${arg_USES} gtest_main)
    lumbra_use_precompiled_header(${name} test_headers)
    set(look)
    if(arg_CLASSIC)
        set(look --classic)
    endif()
    lumbra_launcher(command ${name} ${arg_DISPLAY} ${look})
    cmake_path(GET PROJECT_BINARY_DIR FILENAME build)
    add_test(NAME ${build}.${name} COMMAND ${command} --gtest_brief=1 WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    set_tests_properties(${build}.${name} PROPERTIES TIMEOUT 600)
endfunction()

# lumbra_fuzzer(name source USES ...): a libFuzzer target. As a test it runs for a few seconds, starting from the
# files in seeds/<name>/ where that folder exists.
function(lumbra_fuzzer name source)
    if(NOT LUMBRA_SANITIZE)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE ${LUMBRA_WARNINGS} -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${arg_USES})
    add_test(NAME fuzz.${name} COMMAND "${PROJECT_SOURCE_DIR}/fuzz/run" ${name} 5)
endfunction()

# lumbra_benchmark(name [DISPLAY] ...): the current folder as one benchmark program, which bench/run starts.
# It takes the arguments of lumbra_library, but is either NATIVE or for Windows.
function(lumbra_benchmark name)
    lumbra_read_arguments("DISPLAY" "")
    add_executable(${name} ${sources})
    lumbra_publish_headers(${name} PRIVATE)
    target_compile_options(${name} PRIVATE ${LUMBRA_WARNINGS})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    lumbra_launcher(command ${name} ${arg_DISPLAY})
    lumbra_benchmark_command(${name} ${command})
endfunction()

# lumbra_benchmark_command(name command...): a benchmark that is a script.
function(lumbra_benchmark_command name)
    add_test(NAME ${name} COMMAND ${ARGN} CONFIGURATIONS Benchmark WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
    set_tests_properties(${name} PROPERTIES LABELS benchmark)
endfunction()
