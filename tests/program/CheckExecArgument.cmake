# cmake -P CheckExecArgument.cmake
# A program's path as the desktop entry's Exec key writes it: plain when it
# holds no reserved character, else quoted with the escapes of a quoted
# argument and then of a string value; a per cent sign doubled either way.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DesktopEntry.cmake)

set(failures "")
# Each case: the path, then the Exec argument, as bracket arguments so that
# neither needs CMake's escapes.
foreach(case
    [[/usr/bin/skerrowin]] [[/usr/bin/skerrowin]]
    [[/opt/x_y-1.0/[a]=b,c+d@e/skerrowin]] [[/opt/x_y-1.0/[a]=b,c+d@e/skerrowin]]
    [[/home/anna/my apps/bin/skerrowin]] [["/home/anna/my apps/bin/skerrowin"]]
    [[/opt/it's/skerrowin]] [["/opt/it's/skerrowin"]]
    [[/opt/a"b/skerrowin]] [["/opt/a\\"b/skerrowin"]]
    [[/opt/$HOME/skerrowin]] [["/opt/\\$HOME/skerrowin"]]
    [[/opt/a`b/skerrowin]] [["/opt/a\\`b/skerrowin"]]
    [[/opt/a\b/skerrowin]] [["/opt/a\\\\b/skerrowin"]]
    [[/opt/a~b|c&d<e>f*g?h#i(j)/skerrowin]] [["/opt/a~b|c&d<e>f*g?h#i(j)/skerrowin"]]
    [[/opt/100%/skerrowin]] [[/opt/100%%/skerrowin]]
    [[/opt/100% sure/skerrowin]] [["/opt/100%% sure/skerrowin"]])
  if(NOT DEFINED path)
    set(path "${case}")
    continue()
  endif()
  skerrowin_desktop_exec_argument("${path}" written)
  if(NOT written STREQUAL case)
    string(APPEND failures "\n  ${path}: ${written}, expected ${case}")
  endif()
  unset(path)
endforeach()

# The semicolon and the control characters, which a list of bracket
# arguments cannot carry.
skerrowin_desktop_exec_argument("/opt/a;b/skerrowin" written)
if(NOT written STREQUAL "\"/opt/a;b/skerrowin\"")
  string(APPEND failures "\n  /opt/a;b/skerrowin: ${written}")
endif()
skerrowin_desktop_exec_argument("/opt/a\tb\nc/skerrowin" written)
if(NOT written STREQUAL "\"/opt/a\\tb\\nc/skerrowin\"")
  string(APPEND failures "\n  a tab and a newline: ${written}")
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "wrong Exec arguments:${failures}")
endif()
