set(art_dir ${CATHEDRION_CONTENT_DIR}/art)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${art_dir}/*.py ${art_dir}/*.svg)
file(GLOB picture_tools ${CATHEDRION_TOOLS_DIR}/pictures*.py)
list(APPEND art_sources ${CATHEDRION_CARD_SOURCES} ${CATHEDRION_CONTENT_DIR}/monsters/layouts.tables)
set(pictures ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/pictures.py
  --art ${art_dir} --icons ${CATHEDRION_ICONS_JSON})

# Tables and names come first and quickly, so that compiling need not wait for rendering.
file(GLOB topics CONFIGURE_DEPENDS ${art_dir}/sheets/*/*.py)
list(TRANSFORM topics REPLACE ".*/([^/]+)\\.py$" "${CATHEDRION_GENERATED_DIR}/pictures/\\1.h")
list(REMOVE_DUPLICATES topics)
set(picture_code ${CATHEDRION_GENERATED_DIR}/pictures/pattern_tables.cpp ${topics})
add_custom_command(OUTPUT ${picture_code}
  COMMAND ${pictures} code ${CATHEDRION_GENERATED_DIR}/pictures
  DEPENDS ${art_sources} ${picture_tools}
  COMMENT "Laying out the sprite sheets")
cathedrion_generated_code(${picture_code})

set(pictures_stamp ${PROJECT_BINARY_DIR}/pictures.stamp)
add_custom_command(OUTPUT ${pictures_stamp}
  COMMAND ${pictures} render --cache ${CATHEDRION_CACHE_DIR}/pictures
    ${CATHEDRION_DATA_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${pictures_stamp}
  DEPENDS ${art_sources} ${picture_tools}
  COMMENT "Rendering the pictures")
cathedrion_resources(${pictures_stamp})
