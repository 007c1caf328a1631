# The language, the flags that every target shares, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CATHEDRION_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(CATHEDRION_DATA_DIR ${PROJECT_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${CATHEDRION_GENERATED_DIR} ${CATHEDRION_DATA_DIR}/resources)

add_library(house_rules INTERFACE)
target_include_directories(house_rules INTERFACE src ${CATHEDRION_GENERATED_DIR})
target_compile_definitions(house_rules INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(house_rules INTERFACE
  -fwrapv -ffp-contract=off
  -Wall -Wextra
  -Wno-missing-field-initializers  # designated initialisers leave the rest at its default
  -Wno-restrict                    # GCC 12 reports it falsely inside std::string
  $<$<BOOL:${CATHEDRION_WERROR}>:-Werror>)

if(CATHEDRION_SANITIZE)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(house_rules INTERFACE ${sanitizers})
  target_link_options(house_rules INTERFACE ${sanitizers})
endif()

if(CATHEDRION_COVERAGE)
  target_compile_options(house_rules INTERFACE --coverage)
  target_link_options(house_rules INTERFACE --coverage)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let ccache serve precompiled headers, and share results between checkouts.
  set(CMAKE_CXX_COMPILER_LAUNCHER env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(CATHEDRION_STANDARD_HEADERS
  <algorithm> <array> <cmath> <coroutine> <cstddef> <cstdint> <functional> <limits> <map> <memory>
  <numeric> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>)
