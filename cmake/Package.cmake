# Installing the game (cmake --install) and its Debian package (cpack -G DEB in the build folder). The program goes
# to bin/, its baked content to share/loose-ends/content, where the program looks for it, and the notices of the
# fonts it ships and of the sound fonts its music and effects were rendered with to share/doc/loose-ends.
include(GNUInstallDirs)

install(TARGETS loose-ends RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The content folder is also CMake's build folder of content/, whose own files stay behind.
install(DIRECTORY ${LOOSE_ENDS_CONTENT_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/loose-ends/content
        PATTERN CMakeFiles EXCLUDE PATTERN "*.cmake" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/package/loose-ends.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/package/loose-ends.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Each notice as the font or sound font's Debian package gives it.
set(LOOSE_ENDS_NOTICES
    "fonts-league-spartan=League Spartan (headings)"
    "fonts-courier-prime=Courier Prime (paper)"
    "fonts-lato=Lato (speech)"
    "fluid-soundfont-gm=FluidR3 GM (music)"
    "fluid-soundfont-gs=FluidR3 GS (effects)")
set(notices_text "Loose Ends ships these fonts, and sounds rendered with these sound fonts. Their notices follow.\n")
foreach(entry IN LISTS LOOSE_ENDS_NOTICES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 debian)
  list(GET pair 1 what)
  set(copyright /usr/share/doc/${debian}/copyright)
  if(NOT EXISTS ${copyright})
    message(FATAL_ERROR "The notice ${copyright} is missing: install ${debian} (tools/packages.txt)")
  endif()
  install(FILES ${copyright} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/loose-ends/notices RENAME ${debian})
  string(APPEND notices_text "\n- ${what}: notices/${debian}")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/NOTICES "${notices_text}\n")
install(FILES ${CMAKE_BINARY_DIR}/NOTICES DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/loose-ends)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME loose-ends)
set(CPACK_PACKAGE_VENDOR "Loose Ends")
set(CPACK_PACKAGE_CONTACT "Loose Ends <loose-ends@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Point-and-click adventure: make the body disappear without a trace")
set(CPACK_PACKAGE_INSTALL_DIRECTORY loose-ends)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, not shipped: the fallback faces for other scripts; Korean, Chinese and Japanese are among the
# game's languages, so their faces are needed as much as the Cyrillic ones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-mono, fonts-noto-cjk")
include(CPack)
