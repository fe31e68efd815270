# Warnings for every target of the project; kept clean.
function(skerrowin_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
