# skerrowin_embed_file(<output.cpp> <input file> <symbol>)
# Generates a C++ source that holds the input file's bytes as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>Size;
# so the program needs no file beside it at run time.
function(skerrowin_embed_file output input symbol)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    DEPENDS ${input} ${PROJECT_SOURCE_DIR}/cmake/EmbedFileScript.cmake
    COMMENT "Embedding ${input}"
    VERBATIM)
endfunction()
