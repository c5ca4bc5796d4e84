# The game's English: every translations/*_en.ts becomes a .qm beside the pictures, in the build
# folder as in the installed game. German needs none: it is the language of the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

file(GLOB sumpfquell_ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/*_en.ts)
set_source_files_properties(${sumpfquell_ts_files} PROPERTIES OUTPUT_LOCATION ${SUMPFQUELL_DATA_DIR}/translations)
add_custom_target(translations)
if(sumpfquell_ts_files)
  qt_add_lrelease(translations TS_FILES ${sumpfquell_ts_files} QM_FILES_OUTPUT_VARIABLE sumpfquell_qm_files
                  NO_GLOBAL_TARGET)
  install(FILES ${sumpfquell_qm_files} DESTINATION ${SUMPFQUELL_INSTALL_DATADIR}/translations)
endif()
if(TARGET sumpfquell)
  add_dependencies(sumpfquell translations)
endif()

# `cmake --build build --target lupdate` brings the .ts files up to date with the sources. Each
# file collects its own sources: the help's texts from the help, the rest from everything else.
file(GLOB_RECURSE help_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/core/help/*.cpp ${PROJECT_SOURCE_DIR}/src/core/help/*.h
     ${PROJECT_SOURCE_DIR}/src/ui/help/*.cpp ${PROJECT_SOURCE_DIR}/src/ui/help/*.h)
file(GLOB_RECURSE game_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(REMOVE_ITEM game_sources ${help_sources})
file(WRITE ${CMAKE_BINARY_DIR}/lupdate-game.lst "")
foreach(source IN LISTS game_sources)
  file(APPEND ${CMAKE_BINARY_DIR}/lupdate-game.lst "${source}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/lupdate-help.lst "")
foreach(source IN LISTS help_sources)
  file(APPEND ${CMAKE_BINARY_DIR}/lupdate-help.lst "${source}\n")
endforeach()
add_custom_target(lupdate
  COMMAND Qt6::lupdate -locations none -no-obsolete -target-language en -I ${PROJECT_SOURCE_DIR}/src @${CMAKE_BINARY_DIR}/lupdate-game.lst
          -ts ${PROJECT_SOURCE_DIR}/translations/sumpfquell_en.ts
  COMMAND Qt6::lupdate -locations none -no-obsolete -target-language en -I ${PROJECT_SOURCE_DIR}/src @${CMAKE_BINARY_DIR}/lupdate-help.lst
          -ts ${PROJECT_SOURCE_DIR}/translations/sumpfquell_help_en.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
