# Turns content/ into tables, pictures, sounds and bundles. Each tools/content/*.cmake describes
# one step with add_custom_command and hands its outputs to the functions below.

# Runs a content tool: COMMAND ${CATHEDRION_PYTHON} tools/content/NAME.py ...
set(CATHEDRION_PYTHON ${Python3_EXECUTABLE} -B)
set(CATHEDRION_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(CATHEDRION_TOOLS_DIR ${PROJECT_SOURCE_DIR}/tools/content)

# Renderings are kept by the hash of their source, so a fresh build folder need not repeat them.
if(DEFINED ENV{XDG_CACHE_HOME})
  set(default_cache $ENV{XDG_CACHE_HOME}/cathedrion)
else()
  set(default_cache $ENV{HOME}/.cache/cathedrion)
endif()
set(CATHEDRION_CACHE_DIR ${default_cache} CACHE PATH "Where downloads and renderings are kept")

include(cmake/GameIcons.cmake)

# Declares headers and sources, written under CATHEDRION_GENERATED_DIR, that the game is made from.
function(cathedrion_generated_code)
  set_property(GLOBAL APPEND PROPERTY cathedrion_generated_code ${ARGN})
endfunction()

# Declares files (or stamps) written under CATHEDRION_DATA_DIR/resources.
function(cathedrion_resources)
  set_property(GLOBAL APPEND PROPERTY cathedrion_resources ${ARGN})
endfunction()

file(GLOB steps CONFIGURE_DEPENDS ${CATHEDRION_TOOLS_DIR}/*.cmake)
list(FILTER steps EXCLUDE REGEX "/bundles\\.cmake$")
foreach(step IN LISTS steps)
  include(${step})
endforeach()

# Packing comes last: it depends on every resource declared so far.
get_property(CATHEDRION_RESOURCES GLOBAL PROPERTY cathedrion_resources)
include(${CATHEDRION_TOOLS_DIR}/bundles.cmake OPTIONAL)

get_property(generated GLOBAL PROPERTY cathedrion_generated_code)
add_custom_target(generated_code DEPENDS ${generated})
add_dependencies(game generated_code)
list(FILTER generated INCLUDE REGEX "\\.cpp$")
target_sources(game PRIVATE ${generated})

get_property(resources GLOBAL PROPERTY cathedrion_resources)
add_custom_target(content ALL DEPENDS ${resources})
add_dependencies(content generated_code)
