# Fetches the Game Icons set (CC BY 3.0), from which cards, relics and monsters take their figures.

set(icons_version 1.2.4)
set(icons_sha256 f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4)
set(icons_archive ${CATHEDRION_CACHE_DIR}/iconify-json-game-icons-${icons_version}.tgz)
set(icons_dir ${PROJECT_BINARY_DIR}/game-icons-${icons_version})
set(CATHEDRION_ICONS_JSON ${icons_dir}/package/icons.json)

if(NOT EXISTS ${CATHEDRION_ICONS_JSON})
  if(NOT EXISTS ${icons_archive})
    find_program(NPM npm REQUIRED)
    message(STATUS "Fetching Game Icons ${icons_version}")
    file(MAKE_DIRECTORY ${CATHEDRION_CACHE_DIR})
    execute_process(COMMAND ${NPM} pack --silent @iconify-json/game-icons@${icons_version}
      WORKING_DIRECTORY ${CATHEDRION_CACHE_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(SHA256 ${icons_archive} actual_sha256)
  if(NOT actual_sha256 STREQUAL icons_sha256)
    file(REMOVE ${icons_archive})
    message(FATAL_ERROR "The Game Icons archive was not the pinned one; it has been removed.")
  endif()
  file(ARCHIVE_EXTRACT INPUT ${icons_archive} DESTINATION ${icons_dir})
endif()
