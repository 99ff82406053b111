# cmake -DBUILD=DIR -DEXPECTED=FILE -DVERSION=V -P InstallRulesTest.cmake
# Installs the build into a temporary prefix, compares the installed files
# with the list in EXPECTED, and runs the installed game's --version with
# no display.
set(prefix ${BUILD}/install-test)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${prefix} ${prefix}/*)
list(SORT found)
file(STRINGS ${EXPECTED} expected REGEX "^[^#]")
list(SORT expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
  list(JOIN missing "\n  " m)
  list(JOIN extra "\n  " e)
  message(FATAL_ERROR "installed files differ from ${EXPECTED}\nmissing:\n  ${m}\nnot listed:\n  ${e}")
endif()

# The menu entry starts the game where it was installed.
file(GLOB desktop ${prefix}/share/applications/*.desktop)
file(STRINGS ${desktop} exec REGEX "^Exec=")
if(NOT exec STREQUAL "Exec=${prefix}/games/zhuxingji")
  message(FATAL_ERROR "the menu entry says ${exec}")
endif()

execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C.UTF-8
                        ${prefix}/games/zhuxingji --version
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^zhuxingji \\(铸星记\\) ${VERSION}\n" OR NOT err STREQUAL "")
  message(FATAL_ERROR "installed zhuxingji --version: status ${rc}\n${out}${err}")
endif()
file(REMOVE_RECURSE ${prefix})
