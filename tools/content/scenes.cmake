file(GLOB_RECURSE scene_sources CONFIGURE_DEPENDS ${CATHEDRION_CONTENT_DIR}/labyrinth/*.scene)
set(scene_cast ${CATHEDRION_CONTENT_DIR}/cast.txt)
set(scene_sounds ${PROJECT_SOURCE_DIR}/src/platform/sound/sound_ids.h)
set(scene_table ${CATHEDRION_GENERATED_DIR}/labyrinth_scripts.cpp)
add_custom_command(OUTPUT ${scene_table}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/scenes.py
    --cast ${scene_cast} --sounds ${scene_sounds} --output ${scene_table} ${scene_sources}
  DEPENDS ${scene_sources} ${scene_cast} ${scene_sounds} ${CATHEDRION_TOOLS_DIR}/scenes.py
    ${CATHEDRION_TOOLS_DIR}/scene_checks.py
  COMMENT "Compiling labyrinth scenes")
cathedrion_generated_code(${scene_table})
