add_library(quarnel-options INTERFACE)
target_include_directories(quarnel-options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(quarnel-options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off -pthread)
target_compile_definitions(quarnel-options INTERFACE
    GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT QUARNEL_DEVELOPMENT=$<BOOL:${QUARNEL_DEVELOPMENT}>)
target_link_libraries(quarnel-options INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

# One precompiled header of outside libraries serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(quarnel-precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(quarnel-precompiled PRIVATE quarnel-options)
target_compile_options(quarnel-precompiled PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
set(QUARNEL_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(quarnel-precompiled PRIVATE ${QUARNEL_PRECOMPILED_HEADERS})

# Gives a target every source file below the given folders, and the project's options.
function(quarnel_sources target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    target_link_libraries(${target} PUBLIC quarnel-options)
    target_precompile_headers(${target} REUSE_FROM quarnel-precompiled)
endfunction()
