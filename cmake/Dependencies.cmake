find_package(PkgConfig REQUIRED)

# Libraries that any code may use.
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Libraries that stay behind the engine's headers.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 freetype2 openal sndfile sqlite3 libcurl yaml-cpp spdlog)
