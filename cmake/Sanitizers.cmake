# With SKERROWIN_SANITIZE every target is built and linked with ASan and UBSan;
# undefined behaviour aborts instead of printing and going on.
if(SKERROWIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# With SKERROWIN_FUZZ every target gets libFuzzer's coverage instrumentation
# as well; only the fuzz targets link libFuzzer's main (fuzz/CMakeLists.txt).
if(SKERROWIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SKERROWIN_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
