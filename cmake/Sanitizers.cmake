# With SKERROWIN_SANITIZE every target is built and linked with ASan and UBSan;
# undefined behaviour aborts instead of printing and going on.
if(SKERROWIN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
