file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS ${CATHEDRION_CONTENT_DIR}/audio/*)
set(audio_stamp ${PROJECT_BINARY_DIR}/audio.stamp)
add_custom_command(OUTPUT ${audio_stamp}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/audio.py
    --content ${CATHEDRION_CONTENT_DIR}/audio
    --cache ${CATHEDRION_CACHE_DIR}/audio
    --output ${CATHEDRION_DATA_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${audio_stamp}
  DEPENDS ${audio_sources} ${CATHEDRION_TOOLS_DIR}/audio.py
  COMMENT "Rendering music and sound effects")
cathedrion_resources(${audio_stamp})
