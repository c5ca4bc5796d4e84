# The fuzz targets from the very sources the game is built from: the core and tests/fuzz, with
# clang, libFuzzer, ASan and UBSan, and nothing of Qt. Every core file carries libFuzzer's coverage,
# so the fuzzer is led by the loader's branches and not only by its own.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "SUMPFQUELL_FUZZ needs clang and libFuzzer: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
include(cmake/Subdirs.cmake)
add_subdirectory(src/core)
add_subdirectory(tests/fuzz)
