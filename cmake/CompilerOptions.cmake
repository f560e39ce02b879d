set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

if(WIN32)
    enable_language(RC)
    # The binaries need nothing but Windows' own libraries.
    add_link_options(-static)
    add_compile_definitions(NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
    # Plain -I options, because response files would hide the include paths from clang-tidy.
    set(CMAKE_C_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
    set(CMAKE_CXX_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endif()

if(LUMBRA_SANITIZE)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fno-sanitize-recover=all
                        -fsanitize=address,undefined)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-O2>)
endif()

# For our own code; dependencies keep their own standards.
set(LUMBRA_WARNINGS "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers>")
