# Runs at install time, when the prefix is known (`cmake --install build
# --prefix ~/.local`): the desktop entry starts the installed program by its
# full path, which need not be on the search path.
set(program "${CMAKE_INSTALL_PREFIX}/${QUILLET_BINDIR}/quillet")
# Quoted as the Exec key wants it: inside the quotes ", `, $ and \ take a
# backslash, every backslash is then doubled once more by the rules of the
# file's strings, and "%" is written "%%" so it starts no field code.
string(REPLACE "\\" "\\\\\\\\" program "${program}")
string(REPLACE "\"" "\\\\\"" program "${program}")
string(REPLACE "`" "\\\\`" program "${program}")
string(REPLACE "$" "\\\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(QUILLET_EXEC "\"${program}\"")
set(folder "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUILLET_DATADIR}/applications")
message(STATUS "Installing: ${folder}/quillet.desktop")
configure_file("${QUILLET_SOURCE_DIR}/data/quillet.desktop.in" "${folder}/quillet.desktop" @ONLY)
