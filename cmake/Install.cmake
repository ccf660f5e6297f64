# The game finds its content and sprites beside its executable, so all three go in one folder, and bin gets a link.
set(gameFolder lib/quarnel)
install(TARGETS quarnel DESTINATION ${gameFolder})
install(DIRECTORY content DESTINATION ${gameFolder} PATTERN art EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/baked DESTINATION ${gameFolder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/launcher)
file(CREATE_LINK ../${gameFolder}/quarnel ${CMAKE_BINARY_DIR}/launcher/quarnel SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/launcher/ DESTINATION bin)

install(FILES packaging/quarnel.desktop DESTINATION share/applications)
install(FILES packaging/quarnel.svg DESTINATION share/icons/hicolor/scalable/apps)
