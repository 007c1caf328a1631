# One test program for each top folder of tests/, one test for each play script and each test file
# of the content tools, and a run of the real game in a virtual display.

find_package(GTest REQUIRED)
include(GoogleTest)

cathedrion_glob(support_sources tests/support)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC playtest GTest::gmock GTest::gtest GTest::gtest_main)
target_precompile_headers(test_support PRIVATE ${CATHEDRION_STANDARD_HEADERS} <gtest/gtest.h>)
add_dependencies(test_support generated_code)

cathedrion_glob(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "^tests/support/")
list(TRANSFORM test_sources REPLACE "^tests/([^/]+)/.*" "\\1" OUTPUT_VARIABLE areas)
list(REMOVE_DUPLICATES areas)
foreach(area IN LISTS areas)
  set(sources ${test_sources})
  list(FILTER sources INCLUDE REGEX "^tests/${area}/")
  add_executable(${area}_tests ${sources})
  target_link_libraries(${area}_tests PRIVATE game test_support)
  target_precompile_headers(${area}_tests REUSE_FROM test_support)
  add_dependencies(${area}_tests content)
  # Under ctest the leak checker's tracer can crash at the exit of a test that drew through the GL
  # driver, while it stops the driver's own threads, though the test itself passed (the same run
  # outside ctest finds no leak). It has done so every time in the 2D drawing tests and in the
  # message pictures, and now and then elsewhere. The asan test preset has Mesa paint on the test's
  # own thread (LP_NUM_THREADS=0), so that no driver thread is left for the tracer to stop; those
  # two still run without the leak checker, as they did where it crashed every time, and the
  # sanitized run of test.sh tries a failed test once more.
  set(unchecked "")
  if(area STREQUAL "draw2d")
    set(unchecked "*")
  elseif(area STREQUAL "script")
    set(unchecked "MessagePictureTest.*")
  endif()
  # Under the sanitizers this test has failed in CI, and only there, every time; test.sh runs it
  # apart and says how it went, and every other build runs it with the rest.
  set(quarantined "")
  if(area STREQUAL "engine" AND CATHEDRION_SANITIZE)
    set(quarantined "Driver.TwoGamesInOneProcessEndInTheSameState")
  endif()
  set(properties LABELS unit TIMEOUT 600)
  if(area STREQUAL "platform")
    # Each part of the element-by-element test of the save, and of the test of pairs of elements,
    # plays some hundred games.
    set(long_tests "SaveElementsTest.*:SavePairsTest.*")
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 TEST_FILTER "${long_tests}" PROPERTIES LABELS unit TIMEOUT 1800)
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 TEST_FILTER "-${long_tests}" PROPERTIES ${properties})
  elseif(NOT quarantined STREQUAL "")
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 TEST_FILTER "-${quarantined}" PROPERTIES ${properties})
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 TEST_FILTER "${quarantined}" PROPERTIES LABELS quarantine TIMEOUT 600)
  elseif(unchecked STREQUAL "" OR NOT CATHEDRION_SANITIZE)
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60 TEST_FILTER "${unchecked}"
      PROPERTIES ${properties} ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
    if(NOT unchecked STREQUAL "*")
      gtest_discover_tests(${area}_tests TEST_PREFIX ${area}. DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60 TEST_FILTER "-${unchecked}" PROPERTIES ${properties})
    endif()
  endif()
endforeach()

file(GLOB play_scripts CONFIGURE_DEPENDS tests/play/*.play)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
foreach(script IN LISTS play_scripts)
  cmake_path(GET script STEM name)
  add_test(NAME play.${name} COMMAND cathedrion-playtest script ${script}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
  set_tests_properties(play.${name} PROPERTIES LABELS play TIMEOUT 900)
endforeach()

# The monkey, shortly and with a fixed seed, from the title and from each start in tests/play/monkey.
add_test(NAME monkey.title COMMAND cathedrion-playtest monkey --frames 10000 --seed 1)
set(monkey_tests monkey.title)
file(GLOB monkey_starts CONFIGURE_DEPENDS tests/play/monkey/*.steps)
foreach(start IN LISTS monkey_starts)
  cmake_path(GET start STEM name)
  add_test(NAME monkey.${name}
    COMMAND cathedrion-playtest monkey --frames 10000 --seed 1 --from ${start})
  list(APPEND monkey_tests monkey.${name})
endforeach()
set_tests_properties(${monkey_tests} PROPERTIES LABELS play TIMEOUT 900)

# The story plays several times slower with coverage counters.
if(CATHEDRION_COVERAGE)
  set(story_timeout 7200)
else()
  set(story_timeout 1800)
endif()

# The whole story, from a new game through the ending to the last request, played by keys and
# touches alone. Only the optimised build plays it fast enough to wait for, and the coverage build
# plays it too, since it reaches the most of the game.
if(CMAKE_BUILD_TYPE STREQUAL "Release" OR CATHEDRION_COVERAGE)
  add_test(NAME play.story-command COMMAND cathedrion-playtest story --seed 1)
  set_tests_properties(play.story-command PROPERTIES LABELS play TIMEOUT ${story_timeout}
    COST 10000)
endif()

# The same, ending the game after every scene, and losing or giving up the first run of each
# labyrinth; other builds play these through the first chapters only.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(story_end "")
else()
  set(story_end --until-quest 8)
endif()
foreach(mode IN ITEMS restarts setbacks)
  add_test(NAME play.story-${mode}
    COMMAND cathedrion-playtest story --seed 1 --${mode} ${story_end})
  set_tests_properties(play.story-${mode} PROPERTIES LABELS play TIMEOUT ${story_timeout}
    COST 10000)
endforeach()

# The benchmark's short form only proves that it plays every scene and reads its figures.
add_test(NAME play.bench COMMAND cathedrion-playtest bench --short)
set_tests_properties(play.bench PROPERTIES LABELS play TIMEOUT 900)
# Games played in turn in one process must hand back all that they held.
add_test(NAME play.bench.level COMMAND cathedrion-playtest bench --short --no-paint --rounds 4)
set_tests_properties(play.bench.level PROPERTIES LABELS play TIMEOUT 900)

file(GLOB_RECURSE tool_tests CONFIGURE_DEPENDS tests/*_test.py)
foreach(script IN LISTS tool_tests)
  cmake_path(GET script STEM name)
  add_test(NAME tools.${name} COMMAND ${CATHEDRION_PYTHON} ${script})
  set_tests_properties(tools.${name} PROPERTIES LABELS tools TIMEOUT 600 ENVIRONMENT
    "PYTHONPATH=${CATHEDRION_TOOLS_DIR};CATHEDRION_ICONS_JSON=${CATHEDRION_ICONS_JSON}")
endforeach()

# The real game in a virtual display. Alone, since it measures how fast it steps.
add_test(NAME app.window COMMAND bash ${PROJECT_SOURCE_DIR}/tests/app/window_test.sh
  $<TARGET_FILE:cathedrion>)
set_tests_properties(app.window PROPERTIES LABELS app RUN_SERIAL TRUE TIMEOUT 120)

# The title, a new game and the first battle, won in the real window with the mouse alone. Its
# waits are long enough for a loaded machine, and each names the stage that it was in.
add_test(NAME app.first_battle COMMAND bash ${PROJECT_SOURCE_DIR}/tests/app/first_battle_test.sh
  $<TARGET_FILE:cathedrion> WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/shots)
set_tests_properties(app.first_battle PROPERTIES LABELS app TIMEOUT 1200)
