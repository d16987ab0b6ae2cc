# The Android build (android/, through the NDK's toolchain): SDL2, SDL2_image, SDL2_ttf (with the
# FreeType its release vendors) and SDL2_mixer compiled from their source releases, and
# nlohmann/json's headers from its release, each unpacked in LUDO_ANDROID_SOURCES at the version
# android/gradle.properties pins; every shared library aligned for 16 KB pages. Without
# LUDO_ANDROID_SOURCES (scripts/check-android, on a machine with no NDK) the branch configures
# against the machine's own SDL2 and json instead, which checks its options and nothing more.
set(LUDO_ANDROID_SOURCES "" CACHE PATH "the unpacked source releases of SDL2, its libraries and json")
set(LUDO_SDL2_VERSION "" CACHE STRING "the pinned SDL2 release")
set(LUDO_SDL2_IMAGE_VERSION "" CACHE STRING "the pinned SDL2_image release")
set(LUDO_SDL2_TTF_VERSION "" CACHE STRING "the pinned SDL2_ttf release")
set(LUDO_SDL2_MIXER_VERSION "" CACHE STRING "the pinned SDL2_mixer release")
set(LUDO_JSON_VERSION "" CACHE STRING "the pinned nlohmann/json release")
foreach(pinned SDL2 SDL2_IMAGE SDL2_TTF SDL2_MIXER JSON)
  if(NOT LUDO_${pinned}_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "LUDO_${pinned}_VERSION is '${LUDO_${pinned}_VERSION}', not a release "
                        "number (android/gradle.properties pins them)")
  endif()
endforeach()

add_link_options(-Wl,-z,max-page-size=16384)
# Every library of ours goes into the shared library main.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
find_package(Threads REQUIRED)

if(NOT LUDO_ANDROID_SOURCES)
  message(STATUS "The Android branch against this machine's SDL2 and json: configured, not built")
  find_package(nlohmann_json 3.11 REQUIRED)
  return()
endif()

# The release folder `name-version` in LUDO_ANDROID_SOURCES, added to the build.
function(ludo_android_source name version)
  set(folder ${LUDO_ANDROID_SOURCES}/${name}-${version})
  if(NOT EXISTS ${folder}/CMakeLists.txt)
    message(FATAL_ERROR "No ${folder}: unpack the ${name} ${version} source release there "
                        "(README, Android)")
  endif()
  add_subdirectory(${folder} ${PROJECT_BINARY_DIR}/android-sources/${name} EXCLUDE_FROM_ALL)
endfunction()

# SDL2 as the shared library SDL's Java glue loads; its libraries built into the game.
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
ludo_android_source(SDL2 ${LUDO_SDL2_VERSION})
set(BUILD_SHARED_LIBS OFF)
# Pictures are SVG and PNG, sounds WAV: every other format is left out.
foreach(option SAMPLES VENDORED DEPS_SHARED BMP GIF JPG LBM PCX PNM QOI TGA XCF XPM XV AVIF JXL
               TIF WEBP)
  set(SDL2IMAGE_${option} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2IMAGE_BACKEND_STB ON CACHE BOOL "" FORCE)
ludo_android_source(SDL2_image ${LUDO_SDL2_IMAGE_VERSION})
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)
ludo_android_source(SDL2_ttf ${LUDO_SDL2_TTF_VERSION})
foreach(option SAMPLES VENDORED DEPS_SHARED CMD FLAC MOD MP3 MIDI OPUS VORBIS WAVPACK)
  set(SDL2MIXER_${option} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_WAVE ON CACHE BOOL "" FORCE)
ludo_android_source(SDL2_mixer ${LUDO_SDL2_MIXER_VERSION})
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
ludo_android_source(json ${LUDO_JSON_VERSION})

add_library(ludo_android_sdl INTERFACE)
target_link_libraries(ludo_android_sdl INTERFACE SDL2_image::SDL2_image-static
                      SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2::SDL2)
