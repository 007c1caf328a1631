# Every card, relic, event item and achievement that the collections count must be obtainable; the
# report names where each comes from.
file(GLOB_RECURSE source_inputs CONFIGURE_DEPENDS
  ${CATHEDRION_CONTENT_DIR}/*.tables ${CATHEDRION_CONTENT_DIR}/*.script
  ${CATHEDRION_CONTENT_DIR}/*.library ${CATHEDRION_CONTENT_DIR}/labyrinth/*.scene
  ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/src/*.cpp ${CATHEDRION_TOOLS_DIR}/*.py
  ${CATHEDRION_TOOLS_DIR}/scripts/*.py)
set(source_report ${CATHEDRION_GENERATED_DIR}/collection_sources.txt)
add_custom_command(OUTPUT ${source_report}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/collection_sources.py
    --source ${PROJECT_SOURCE_DIR}/src --content ${CATHEDRION_CONTENT_DIR} --report ${source_report}
  DEPENDS ${source_inputs}
  COMMENT "Checking where every collected thing comes from")
cathedrion_generated_code(${source_report})
