# Installing the game and packing it as a .deb:
#   cmake --install BUILD [--prefix DIR]      games/zhuxingji, share/zhuxingji/datax/rwani,
#                                             menu entry, icons, metainfo, manual pages, doc
#   (cd BUILD && cpack)                       zhuxingji_<version>_<arch>.deb
# tests/app/installed-files.txt lists every installed file: a new install
# rule adds its files there (the install test compares the two).
if(ZXJ_CORE_ONLY)
  return()
endif()
include(GNUInstallDirs)

# Debian keeps games in /usr/games; data under share/ is found from there
# as ../share/zhuxingji.
set(ZXJ_GAMES_DIR games)
install(TARGETS zhuxingji RUNTIME DESTINATION ${ZXJ_GAMES_DIR})

set(ZXJ_PACKED ${CMAKE_BINARY_DIR}/packed)
set(ZXJ_PACKED_FILES "")

# Compresses SOURCE as OUTPUT (under build/packed) with `gzip -9n`, as
# Debian wants manual pages and changelogs: no name, no time stamp.
function(zxj_gzip source output)
  get_filename_component(dir ${ZXJ_PACKED}/${output} DIRECTORY)
  add_custom_command(
    OUTPUT ${ZXJ_PACKED}/${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND sh -c "gzip -9n -c \"$0\" > \"$1\"" ${source} ${ZXJ_PACKED}/${output}
    DEPENDS ${source}
    COMMENT "Compressing ${output}"
    VERBATIM)
  set(ZXJ_PACKED_FILES ${ZXJ_PACKED_FILES} ${ZXJ_PACKED}/${output} PARENT_SCOPE)
endfunction()

# The icon, drawn by the art tool at the sizes of the hicolor theme.
set(ZXJ_ICON_SIZES 16 32 48 64 128 256)
foreach(size ${ZXJ_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zhuxingji.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zhuxingji-art> --icon ${size} ${icon}
    DEPENDS zhuxingji-art
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND ZXJ_PACKED_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The animations the build draws beside the game, both sets (a0.lyr and
# a0@2x.lyr), go to the shared data folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/datax/rwani
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zhuxingji/datax
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        FILES_MATCHING PATTERN "*.lyr")

# The menu entry, named by the desktop id, starts the game where it was
# installed (known only at install time: cpack installs under /usr).
set(ZXJ_DESKTOP ${CMAKE_BINARY_DIR}/packed/${ZXJ_APP_ID}.desktop)
install(CODE "
  set(ZXJ_GAME \"\${CMAKE_INSTALL_PREFIX}/${ZXJ_GAMES_DIR}/zhuxingji\")
  configure_file(\"${PROJECT_SOURCE_DIR}/app/zhuxingji.desktop.in\" \"${ZXJ_DESKTOP}\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${ZXJ_DESKTOP}\")")
install(FILES ${PROJECT_SOURCE_DIR}/docs/${ZXJ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages (section 6, games) in English and Chinese; the copyright,
# the changelog.
zxj_gzip(${PROJECT_SOURCE_DIR}/docs/zhuxingji.6 man/zhuxingji.6.gz)
zxj_gzip(${PROJECT_SOURCE_DIR}/docs/zhuxingji.zh_CN.6 man-zh_CN/zhuxingji.6.gz)
zxj_gzip(${PROJECT_SOURCE_DIR}/docs/debian/changelog changelog.gz)
install(FILES ${ZXJ_PACKED}/man/zhuxingji.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${ZXJ_PACKED}/man-zh_CN/zhuxingji.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man6)
install(FILES ${PROJECT_SOURCE_DIR}/docs/debian/copyright ${ZXJ_PACKED}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zhuxingji)

add_custom_target(zxj_packed ALL DEPENDS ${ZXJ_PACKED_FILES})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zhuxingji)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "铸星记 project")
# No public contact address yet: the project at a mail host reserved as
# never existing (.invalid, RFC 2606) rather than an invented one.
set(CPACK_PACKAGE_CONTACT "铸星记 project <zhuxingji@zhuxingji.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player crafting game in Chinese (铸星记)")
# CPack puts the summary first and indents each line below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Create a character, spend attribute points, buy guide books, iron and
gems, forge random level-150 weapons and equipment, synthesise and inlay
gems, play the wheel of chance, and save in six slots. All text in the
game is Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries' versions come from dpkg-shlibdeps (libc6 (>= 2.34),
# libstdc++6 (>= 12), the Qt 6 libraries, …); the fonts the game names are
# added to them. Chinese names are typed through an input method: IBus works
# through Qt itself, fcitx 5 needs its Qt 6 module.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-arphic-ukai")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fcitx5-frontend-qt6")
include(CPack)
