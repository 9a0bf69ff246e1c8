# `cmake --install` lays the program out as Linux desktops expect it, and CPack
# turns that layout into a Debian package (scripts/package-deb.sh).
include(GNUInstallDirs)

set(QH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/quillhaven)
install(TARGETS quillhaven RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/texture/whiteS_L.png DESTINATION ${QH_DATA_DIR}/texture)

# The fonts belong to Debian's font packages: the installed program reaches them
# through relative links (made under DESTDIR, so a package holds the links too)
# instead of carrying second copies.
option(QH_INSTALL_FONT_LINKS "Install links to the system's fonts instead of copies" ON)
set(QH_INSTALLED_FONTS
  ${QH_FONT_DIR}/FiraCode-SemiBold.ttf FiraCode-SemiBold.ttf
  ${QH_FONT_DIR}/FiraCode-Bold.ttf FiraCode-Bold.ttf
  ${QH_TITLE_FONT} RobotoCondensed-Bold.ttf)
while(QH_INSTALLED_FONTS)
  list(POP_FRONT QH_INSTALLED_FONTS from name)
  if(QH_INSTALL_FONT_LINKS)
    install(CODE "
      set(font_dir \"\${CMAKE_INSTALL_PREFIX}/${QH_DATA_DIR}/font\")
      file(RELATIVE_PATH target \"\${font_dir}\" \"${from}\")
      file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${font_dir}\")
      message(STATUS \"Installing: \$ENV{DESTDIR}\${font_dir}/${name} -> \${target}\")
      file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${font_dir}/${name}\" SYMBOLIC)
      list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\$ENV{DESTDIR}\${font_dir}/${name}\")")
  else()
    install(FILES ${from} DESTINATION ${QH_DATA_DIR}/font RENAME ${name})
  endif()
endwhile()

install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/quillhaven.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/quillhaven.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The icon is drawn at 64 x 64; the smaller sizes are its downscaled copies.
install(FILES ${CMAKE_SOURCE_DIR}/resources/texture/whiteS_L.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps RENAME quillhaven.png)
foreach(size 48 32 24 16)
  install(FILES ${CMAKE_SOURCE_DIR}/resources/linux/icons/quillhaven-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME quillhaven.png)
endforeach()

# Debian's documentation files: the copyright notice and the changelog, which
# carries the project's version; and the manual page. Debian wants the last two
# compressed the same way on every build (gzip -9n: no name, no time stamp).
string(TIMESTAMP QH_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
set(QH_GZIPPED)
foreach(file ${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_SOURCE_DIR}/packaging/quillhaven.1)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/${name}.gz
    COMMAND gzip -9nc ${file} > ${CMAKE_BINARY_DIR}/packaging/${name}.gz
    DEPENDS ${file})
  list(APPEND QH_GZIPPED ${CMAKE_BINARY_DIR}/packaging/${name}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${QH_GZIPPED})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillhaven)
install(FILES ${CMAKE_BINARY_DIR}/packaging/quillhaven.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillhaven)
set(CPACK_PACKAGE_VENDOR "Quillhaven maintainers")
set(CPACK_PACKAGE_CONTACT "Quillhaven maintainers <maintainers@users.noreply.c-seed-f71ca7d2.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "class diagram editor that generates C++ skeleton sources")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillhaven draws class diagrams on a canvas that pans and zooms: class boxes
with a name, attribute lines and method lines, joined by curved connectors.
Diagrams are saved as .qhv project files. The generation window writes a C++
header and source skeleton for every class and shows them one by one.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' packages come from dpkg-shlibdeps; the fonts are reached
# through the links above and the file dialogs are zenity's or kdialog's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-firacode, fonts-roboto-unhinted, zenity | kdialog")
set(CPACK_STRIP_FILES ON)
# The font links are computed from the final prefix, so the package is staged
# under DESTDIR with the prefix it installs to.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
include(CPack)
