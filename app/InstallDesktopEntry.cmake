# Run by `cmake --install` (see app/CMakeLists.txt): writes the desktop entry for the prefix the
# install is given and installs it like any other file, so it is listed in install_manifest.txt
# and lands under DESTDIR. Given by the install rule: CORVELLA_DESKTOP_TEMPLATE (the file
# corvella.desktop.in), CORVELLA_DESKTOP_STAGING (a folder of the build tree), CORVELLA_GAME_DIR
# and CORVELLA_APPLICATIONS_DIR (relative to the prefix, or absolute).

cmake_path(ABSOLUTE_PATH CORVELLA_GAME_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           NORMALIZE OUTPUT_VARIABLE game_dir)
cmake_path(ABSOLUTE_PATH CORVELLA_APPLICATIONS_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           NORMALIZE OUTPUT_VARIABLE applications_dir)
set(game "${game_dir}/corvella")

# Exec: the path alone when it needs no quoting, otherwise in double quotes with ", `, $ and \
# escaped; % doubled either way. Then, as in every string value of the file, \ doubled.
set(exec "${game}")
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" CORVELLA_EXEC "${exec}")
string(REPLACE "\\" "\\\\" CORVELLA_TRY_EXEC "${game}")

# A staging folder per destination, so that installs to several places at once (the tests do
# that) never share one file.
string(SHA1 destination "$ENV{DESTDIR}${applications_dir}")
set(staged "${CORVELLA_DESKTOP_STAGING}/${destination}")
configure_file("${CORVELLA_DESKTOP_TEMPLATE}" "${staged}/corvella.desktop" @ONLY)
file(INSTALL "${staged}/corvella.desktop" DESTINATION "${applications_dir}")
file(REMOVE_RECURSE "${staged}")
