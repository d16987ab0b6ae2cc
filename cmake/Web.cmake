# The web build (emscripten): the gaps of its standard library filled by web/shims; exceptions
# on, as WebAssembly's own (the toolchain ignores them by default, and its JavaScript-based ones
# halve the speed); nlohmann/json's headers from the system, which the toolchain cannot see.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/shims)
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A folder holding only the json headers, so no other system header shadows the sysroot's.
find_path(LUDO_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${LUDO_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})

find_package(Threads REQUIRED)

# SDL2 and its libraries as scripts/build-web-sdl builds them for the web, for platform/sdl.
set(LUDO_WEB_SDL ${PROJECT_SOURCE_DIR}/build/web-sdl CACHE PATH
    "SDL2 and its libraries built for the web (scripts/install-deps --web)")
if(NOT EXISTS ${LUDO_WEB_SDL}/lib/cmake/SDL2)
  message(FATAL_ERROR "No SDL2 built for the web in ${LUDO_WEB_SDL}: run scripts/install-deps --web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${LUDO_WEB_SDL})
find_package(SDL2 2.26 CONFIG REQUIRED)
# Its PNGs are read by stb_image and written by miniz, but its package asks for libpng all the
# same: a stand-in satisfies it, and nothing links it.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image 2.6 CONFIG REQUIRED)
find_package(SDL2_ttf 2.20 CONFIG REQUIRED)
find_package(SDL2_mixer 2.6 CONFIG REQUIRED)
add_library(ludo_web_sdl INTERFACE)
target_link_libraries(ludo_web_sdl INTERFACE SDL2_image::SDL2_image-static
                      SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2-static)
