# cmake -DREADELF=... -DPROGRAM=... -DREQUIRED=<regex;...> -DFORBIDDEN=<regex;...>
#       -P CheckNeededLibraries.cmake
# Fails when PROGRAM needs a shared library whose name matches one of
# FORBIDDEN, or needs none that matches one of REQUIRED (which shows that the
# list was read at all).
execute_process(COMMAND "${READELF}" --dynamic "${PROGRAM}"
                OUTPUT_VARIABLE dynamic ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${READELF} cannot read ${PROGRAM}: ${problem}")
endif()

set(needed "")
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${dynamic}")
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${line}")
  list(APPEND needed "${name}")
endforeach()

foreach(pattern IN LISTS REQUIRED)
  if(NOT needed MATCHES "${pattern}")
    message(FATAL_ERROR "${PROGRAM} needs nothing like ${pattern}; it needs: ${needed}")
  endif()
endforeach()
foreach(name IN LISTS needed)
  foreach(pattern IN LISTS FORBIDDEN)
    if(name MATCHES "${pattern}")
      message(FATAL_ERROR "${PROGRAM} needs ${name}, which its library must not link")
    endif()
  endforeach()
endforeach()
message(STATUS "${PROGRAM} needs: ${needed}")
