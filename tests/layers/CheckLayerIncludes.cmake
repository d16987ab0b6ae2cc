# Fails when a layer includes a folder above it, or a header it must never see, or when a file
# is opened for reading anywhere but the file layer, platform/files/, whose reader goes through
# SDL's file functions and so reads a package's assets too.
#   cmake -DROOT=<repository> -P CheckLayerIncludes.cmake
# app/ may include anything but opens no file; tests/ and bench/ are not checked.
cmake_minimum_required(VERSION 3.25)

# The folders a layer's quoted includes may start with: the arrows point down only.
set(MAY_INCLUDE_platform platform)
set(MAY_INCLUDE_core core platform)
set(MAY_INCLUDE_board board core platform)
set(MAY_INCLUDE_tools tools board core platform)
set(MAY_INCLUDE_ui ui board core platform)
set(MAY_INCLUDE_ads ads core platform)

# Headers a layer never includes, quoted or in angle brackets. core/ gets no file and no
# window; SDL belongs to platform/sdl/ alone; core/, board/ and ui/ see the platform's
# interfaces, never a backend. tools/ writes files from the board's geometry at build time:
# nothing of a running scene (objects, components, sequences, tweens, input, widgets), which
# is the authoring program's (app/authoring/).
set(BACKENDS "^platform/(files|headless|sdl|web)/")
string(CONCAT RUNNING_SCENE "^platform/(frame|input|sequence|tween|widgets)/|^platform/scene/"
       "(ClickArea|Component|ObjectRef|Scene|SceneObject|SpriteRenderer|TextRenderer|View)\\.h$")
set(NEVER_platform "^SDL")
set(NEVER_core "^(filesystem|fstream|cstdio|stdio\\.h)$|^SDL|${BACKENDS}")
set(NEVER_board "${BACKENDS}")
set(NEVER_tools "${BACKENDS}|^SDL|${RUNNING_SCENE}")
set(NEVER_ui "${BACKENDS}|^SDL")
# The file layer reads through SDL's file functions, and sees no more of SDL than those.
set(FILE_LAYER "^platform/files/")
set(SDL_FILE_HEADERS "^SDL_(error|rwops)\\.h$")
# The ways to open a file for reading: the standard library's, and SDL's and its libraries'.
string(CONCAT OPENS_A_FILE "std::i?fstream|(^|[^_A-Za-z])"
       "(fopen|SDL_RWFromFile|SDL_LoadFile|IMG_Load|Mix_LoadWAV|TTF_OpenFont)[ \t]*\\(")

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT must name the repository folder (got '${ROOT}')")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(faults "")
set(scanned 0)
foreach(layer platform core board tools ui ads app)
  file(GLOB_RECURSE sources "${ROOT}/${layer}/*.h" "${ROOT}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR scanned "${scanned} + 1")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    if(NOT name MATCHES "${FILE_LAYER}")
      file(STRINGS "${source}" openings REGEX "${OPENS_A_FILE}")
      foreach(line IN LISTS openings)
        string(REGEX MATCH "${OPENS_A_FILE}" opening "${line}")
        string(REGEX REPLACE "^[^A-Za-z]|[ \t]*\\($" "" opening "${opening}")
        list(APPEND faults "${name}: only platform/files/ opens a file to read (${opening})")
      endforeach()
    endif()
    if(layer STREQUAL "app")
      continue()
    endif()
    set(never "${NEVER_${layer}}")
    if(name MATCHES "^platform/sdl/")
      set(never "")
    endif()
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*).*" "\\1;\\2" include "${line}")
      list(GET include 0 bracket)
      list(GET include 1 header)
      if(bracket STREQUAL "\"" AND header MATCHES "^([^/]+)/")
        set(folder "${CMAKE_MATCH_1}")
        if(NOT folder IN_LIST MAY_INCLUDE_${layer})
          list(APPEND faults "${name}: ${layer}/ may not include ${folder}/ (${header})")
        endif()
      endif()
      if(name MATCHES "${FILE_LAYER}" AND header MATCHES "${SDL_FILE_HEADERS}")
        continue()
      endif()
      if(never AND header MATCHES "${never}")
        list(APPEND faults "${name}: ${layer}/ never includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(scanned EQUAL 0)
  message(FATAL_ERROR "No layer sources under ${ROOT}")
endif()
if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults count)
  message(FATAL_ERROR "${count} breaks of the layer rules")
endif()
message(STATUS "${scanned} layer sources keep to the layer rules")
