# Installing the game and packing it as a .deb:
#   cmake --install BUILD [--prefix DIR]      bin/zhuxingji, share/zhuxingji/datax/rwani,
#                                             the menu entry and the icons
#   (cd BUILD && cpack)                       zhuxingji_<version>_<arch>.deb
if(ZXJ_CORE_ONLY)
  return()
endif()
include(GNUInstallDirs)

install(TARGETS zhuxingji RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The icon, drawn by the art tool at the sizes the desktop asks for.
set(ZXJ_ICON_SIZES 256 64)
set(ZXJ_ICON_FILES "")
foreach(size ${ZXJ_ICON_SIZES})
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zhuxingji.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:zhuxingji-art> --icon ${size} ${icon}
    DEPENDS zhuxingji-art
    COMMENT "Drawing the ${size}x${size} icon"
    VERBATIM)
  list(APPEND ZXJ_ICON_FILES ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zxj_icons ALL DEPENDS ${ZXJ_ICON_FILES})

# The animations the build draws beside the game go to the shared data folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/datax/rwani
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zhuxingji/datax
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        FILES_MATCHING PATTERN "*.lyr")
install(FILES ${PROJECT_SOURCE_DIR}/app/zhuxingji.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zhuxingji)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "铸星记")
set(CPACK_PACKAGE_CONTACT "铸星记 <zhuxingji@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "铸星记 - a small single-player crafting game")
set(CPACK_PACKAGE_DESCRIPTION
    "Create a character, buy guide books, iron and gems, forge random level-150 weapons and equipment, synthesise and inlay gems, play the wheel of chance, and save in six slots. All text is Chinese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), fonts-arphic-uming, fonts-arphic-ukai")
include(CPack)
