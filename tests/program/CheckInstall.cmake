# cmake -DBUILD=<build folder> -DPREFIX=<empty prefix> -DWINDOWED_DIR=<folder> -DAPP_ID=<application id>
#       -P CheckInstall.cmake
# Installs the build under PREFIX and fails unless the desktop finds there
# the program, its entry and icon named after the application id APP_ID, the
# document type, and the program finds the windowed program at WINDOWED_DIR,
# relative to its own folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${output}")
endif()

foreach(file bin/skerrowin libexec/skerrowin/skerrowin-windows "bin/${WINDOWED_DIR}/skerrowin-windows"
             share/applications/${APP_ID}.desktop share/mime/packages/skerrowin.xml
             share/icons/hicolor/48x48/apps/${APP_ID}.png share/icons/hicolor/256x256/apps/${APP_ID}.png
             share/icons/hicolor/512x512/apps/${APP_ID}.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

# The entry starts the installed program by its full path, whatever the
# session's PATH, and says that the program completes its launch.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/DesktopEntry.cmake)
skerrowin_desktop_exec_argument("${PREFIX}/bin/skerrowin" program)
file(READ "${PREFIX}/share/applications/${APP_ID}.desktop" entry)
foreach(line "Exec=${program} %F" "Icon=${APP_ID}" "MimeType=application/x-skwin;"
             "StartupNotify=true")
  string(FIND "${entry}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks the line ${line}:\n${entry}")
  endif()
endforeach()
find_program(validate desktop-file-validate)
if(validate)
  execute_process(COMMAND "${validate}" "${PREFIX}/share/applications/${APP_ID}.desktop"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate: ${output}")
  endif()
endif()
file(READ "${PREFIX}/share/mime/packages/skerrowin.xml" types)
foreach(part "type=\"application/x-skwin\"" "pattern=\"*.skwin\"" "sub-class-of type=\"application/json\"")
  string(FIND "${types}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the document type lacks ${part}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/${APP_ID}.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the icon is no PNG file")
endif()
file(REMOVE_RECURSE "${PREFIX}")
