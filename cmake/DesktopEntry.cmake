# The desktop entry names the installed program by its full path, which is
# known only when installing (`cmake --install --prefix P` chooses P then): a
# desktop session's PATH often lacks the prefix's bin folder.

# skerrowin_desktop_exec_argument(<path> <variable>)
# Sets <variable> to `path` written as one argument of an Exec key, so that
# launchers read it back as that one path: in double quotes when it holds a
# reserved character, with ", `, $ and \ escaped inside them; then with a string
# value's escapes (a backslash doubled, control characters as \n, \t, \r) and
# a per cent sign doubled. /opt/my $apps/skerrowin is written
# "/opt/my \\$apps/skerrowin", quotes included.
function(skerrowin_desktop_exec_argument path variable)
  set(argument "${path}")
  if(argument MATCHES "[ \t\n\"'<>~|&;$*?#()`]" OR argument MATCHES "\\\\")
    string(REPLACE "\\" "\\\\" argument "${argument}")
    foreach(character "\"" "`" "$")
      string(REPLACE "${character}" "\\${character}" argument "${argument}")
    endforeach()
    set(argument "\"${argument}\"")
  endif()
  string(REPLACE "\\" "\\\\" argument "${argument}")
  string(REPLACE "\n" "\\n" argument "${argument}")
  string(REPLACE "\t" "\\t" argument "${argument}")
  string(REPLACE "\r" "\\r" argument "${argument}")
  string(REPLACE "%" "%%" argument "${argument}")
  set(${variable} "${argument}" PARENT_SCOPE)
endfunction()

# skerrowin_install_desktop_entry(<template> <program> <destination> <work folder>)
# Run by `cmake --install`: installs <template> into <destination> (relative
# to the install prefix, or absolute) with @SKERROWIN_EXEC_PROGRAM@ replaced by
# the full path of <program> (relative to the prefix, or absolute). The entry
# is written in a folder of its own under <work folder> first, so that two
# installs into different prefixes at once do not share a file.
function(skerrowin_install_desktop_entry template program destination work)
  cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  cmake_path(ABSOLUTE_PATH destination BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
  skerrowin_desktop_exec_argument("${program}" SKERROWIN_EXEC_PROGRAM)

  string(MD5 install_id "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  set(folder "${work}/desktop-entry-${install_id}")
  cmake_path(GET template STEM LAST_ONLY entry)
  file(READ "${template}" text)
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE "${folder}/${entry}" "${text}")
  # file(INSTALL) puts DESTDIR in front and lists the file in the manifest.
  file(INSTALL DESTINATION "${destination}" TYPE FILE FILES "${folder}/${entry}")
  file(REMOVE_RECURSE "${folder}")
endfunction()
