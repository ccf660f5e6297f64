# The game finds its content and sprites beside its executable, so all three go in one folder, and bin gets a link.
set(gameFolder lib/quarnel)
install(TARGETS quarnel DESTINATION ${gameFolder})
install(DIRECTORY content DESTINATION ${gameFolder} PATTERN art EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION ${gameFolder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${gameFolder}/quarnel ${CMAKE_BINARY_DIR}/launcher/quarnel SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

# The menu starts the game by its full path, so that the entry works for any prefix, whether its bin is on the PATH or
# not. The prefix is known only at install time (cmake --install --prefix), so the entry is written then.
set(desktopEntry ${CMAKE_BINARY_DIR}/packaging/quarnel.desktop)
install(CODE "set(entrySource [[${PROJECT_SOURCE_DIR}/packaging/quarnel.desktop]])\nset(entry [[${desktopEntry}]])")
install(CODE [[
    file(READ "${entrySource}" text)
    string(REPLACE "Exec=quarnel" "Exec=\"${CMAKE_INSTALL_PREFIX}/bin/quarnel\"" text "${text}")
    file(WRITE "${entry}" "${text}")
]])
install(FILES ${desktopEntry} DESTINATION share/applications)
install(FILES packaging/quarnel.svg DESTINATION share/icons/hicolor/scalable/apps)
