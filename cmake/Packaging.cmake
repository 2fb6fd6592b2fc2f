# Installation and the Debian package: the program under a command name of its own, its
# desktop entry, icon and AppStream metainfo, and a .deb made by CPack.
include(GNUInstallDirs)

# "Settings" alone would clash in bin/ and say nothing about what it sets.
set(SETTINGS_COMMAND kp4-ss-30-settings)

set(SETTINGS_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/assets/desktop)
set(SETTINGS_ICON_DIR ${PROJECT_SOURCE_DIR}/assets/icon)
set(SETTINGS_ICON_SIZES 16 22 24 32 48 64 128 256)

# install(TARGETS) cannot rename, so the program is installed as a file; the strip that
# install(TARGETS) would do under --strip (and CPack) is done here, and, as Debian strips, it
# also drops the compiler's version notes, which nothing reads.
set(SETTINGS_INSTALLED_PROGRAM ${CMAKE_INSTALL_BINDIR}/${SETTINGS_COMMAND})
install(PROGRAMS $<TARGET_FILE:Settings> DESTINATION ${CMAKE_INSTALL_BINDIR}
        RENAME ${SETTINGS_COMMAND})
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${SETTINGS_INSTALLED_PROGRAM}\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()")

install(FILES ${SETTINGS_DESKTOP_DIR}/${SETTINGS_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SETTINGS_DESKTOP_DIR}/${SETTINGS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SETTINGS_ICON_DIR}/kp4-ss-30-settings.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SETTINGS_APP_ID}.svg)
foreach(size ${SETTINGS_ICON_SIZES})
  install(FILES ${SETTINGS_ICON_DIR}/kp4-ss-30-settings-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SETTINGS_APP_ID}.png)
endforeach()

# The package's documents, as Debian policy puts them: the copyright file, the changelog and
# the manual page, the last two compressed.
set(SETTINGS_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(SETTINGS_DOCUMENTS_DIR ${PROJECT_BINARY_DIR}/packaging)
set(SETTINGS_PACKAGE_MAINTAINER "TORVEN <support@torven.invalid>"
    CACHE STRING "Maintainer field of the Debian package and its changelog")
include(${SETTINGS_PACKAGING_DIR}/ReleaseNotes.cmake)
settings_read_release_notes(${SETTINGS_DESKTOP_DIR}/${SETTINGS_APP_ID}.metainfo.xml)
settings_write_debian_changelog(${SETTINGS_DOCUMENTS_DIR}/changelog)
configure_file(${SETTINGS_PACKAGING_DIR}/${SETTINGS_COMMAND}.1.in
               ${SETTINGS_DOCUMENTS_DIR}/${SETTINGS_COMMAND}.1 @ONLY)
foreach(document changelog ${SETTINGS_COMMAND}.1)
  # Without a name or time in the header, as Debian wants it.
  execute_process(COMMAND gzip -9nc ${SETTINGS_DOCUMENTS_DIR}/${document}
                  OUTPUT_FILE ${SETTINGS_DOCUMENTS_DIR}/${document}.gz COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(SETTINGS_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${SETTINGS_COMMAND})
install(FILES ${SETTINGS_PACKAGING_DIR}/copyright ${SETTINGS_DOCUMENTS_DIR}/changelog.gz
        DESTINATION ${SETTINGS_DOC_DIR})
install(FILES ${SETTINGS_DOCUMENTS_DIR}/${SETTINGS_COMMAND}.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SETTINGS_COMMAND})
set(CPACK_PACKAGE_VENDOR TORVEN)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "settings utility for the KP4-SS-30 USB 3 hub board")
# Lines under 80 columns, as Debian wants the extended description.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Shows a picture of the KP4-SS-30 board with the places that matter marked on"
  "it (connectors, LEDs, the DC power input and its jumpers) and explains each"
  "of them to the person who installs the board. It does not talk to the board.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SETTINGS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the libraries (Qt 6, libjpeg-turbo, the C++ runtime); the fonts that
# the layout's font names are mapped to are loaded at run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
# Japanese and Chinese are shown in whatever CJK font fontconfig falls back to; without one
# the page shows boxes in those languages only.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
# CPack stamps the archive with the time of packing; the package is made again from its
# contents with every time taken from SOURCE_DATE_EPOCH (the last commit's time when unset).
set(CPACK_POST_BUILD_SCRIPTS ${SETTINGS_PACKAGING_DIR}/ReproducibleDeb.cmake)
set(CPACK_SETTINGS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_SETTINGS_RELEASE_EPOCH ${SETTINGS_RELEASE_EPOCH})
include(CPack)
