# cmake -DBUILD=<build folder> -DPREFIX=<empty prefix> -DWINDOWED_DIR=<folder> -P CheckInstall.cmake
# Installs the build under PREFIX and fails unless the desktop finds there
# the program, its entry, the document type and the icon, and the program
# finds the windowed program at WINDOWED_DIR, relative to its own folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${output}")
endif()

foreach(file bin/skerrowin libexec/skerrowin/skerrowin-windows "bin/${WINDOWED_DIR}/skerrowin-windows"
             share/applications/skerrowin.desktop share/mime/packages/skerrowin.xml
             share/icons/hicolor/48x48/apps/skerrowin.png share/icons/hicolor/256x256/apps/skerrowin.png
             share/icons/hicolor/512x512/apps/skerrowin.png)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(READ "${PREFIX}/share/applications/skerrowin.desktop" entry)
foreach(line "Exec=skerrowin %F" "Icon=skerrowin" "MimeType=application/x-skwin;")
  string(FIND "${entry}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
file(READ "${PREFIX}/share/mime/packages/skerrowin.xml" types)
foreach(part "type=\"application/x-skwin\"" "pattern=\"*.skwin\"" "sub-class-of type=\"application/json\"")
  string(FIND "${types}" "${part}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the document type lacks ${part}")
  endif()
endforeach()
file(READ "${PREFIX}/share/icons/hicolor/256x256/apps/skerrowin.png" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "the icon is no PNG file")
endif()
file(REMOVE_RECURSE "${PREFIX}")
