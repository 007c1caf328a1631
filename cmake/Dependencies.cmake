# The libraries behind the engine layer. tools/install-packages.sh installs them on Debian.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 libzip libmd libcurl)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
  PkgConfig::SYSTEM_LIBRARIES fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
