file(GLOB effect_sources CONFIGURE_DEPENDS ${CATHEDRION_CONTENT_DIR}/effects/*.py)
set(effect_folder ${CATHEDRION_DATA_DIR}/resources/efe)
add_custom_command(OUTPUT ${effect_folder}/work.json
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/effects.py ${effect_folder}
  DEPENDS ${effect_sources} ${CATHEDRION_CARD_SOURCES} ${CATHEDRION_TOOLS_DIR}/effects.py
    ${CATHEDRION_CONTENT_DIR}/art/effect_sprites.py
    ${PROJECT_SOURCE_DIR}/src/effects/effect_ids.h ${PROJECT_SOURCE_DIR}/src/effects/work_table.h
    ${PROJECT_SOURCE_DIR}/src/platform/sound/sound_ids.h
  COMMENT "Making the effects")
cathedrion_resources(${effect_folder}/work.json)
