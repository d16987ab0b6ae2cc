# Fails when a layer includes a folder above it, or a header it must never see, or a folder of
# app/ includes one it stands on or beside; or when a file of the game is opened to read
# anywhere but the file layer, platform/files/, whose reader goes through SDL's file functions
# and so reads a package's assets too.
#   cmake -DROOT=<repository> -P CheckLayerIncludes.cmake
# app/ may include every layer but opens no file; tests/ and bench/ are not checked, nor the
# files the match server keeps on its own host.
cmake_minimum_required(VERSION 3.25)

# The folders a layer's quoted includes may start with: the arrows point down only.
set(MAY_INCLUDE_platform platform)
set(MAY_INCLUDE_core core platform)
set(MAY_INCLUDE_board board core platform)
set(MAY_INCLUDE_tools tools board core platform)
set(MAY_INCLUDE_ui ui board core platform)
set(MAY_INCLUDE_ads ads core platform)
# The match server stands beside the game: the rules, the position readers, the platform's
# services and the command line every program shares (app/cli/), nothing of the game itself.
set(MAY_INCLUDE_server server board core platform app)
# The game's client of the server: the rules and GameLogic it drives, the protocol's messages,
# the platform's services.
set(MAY_INCLUDE_net net server core platform)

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
set(NEVER_server "^app/[^c]|^app/c[^l]|^platform/(headless|sdl|web)/|^SDL")
set(NEVER_net "^server/(host|room|match|loadtest)/|^SDL|${BACKENDS}")
# The file layer reads through SDL's file functions, and sees no more of SDL than those.
set(FILE_LAYER "^platform/files/")
set(SDL_FILE_HEADERS "^SDL_(error|rwops)\\.h$")
# The ways to open a file to read: the standard library's, and SDL's and its libraries'.
string(CONCAT OPENS_A_FILE "std::i?fstream|(^|[^_A-Za-z])"
       "(fopen|SDL_RWFromFile|SDL_LoadFile|IMG_Load|Mix_LoadWAV|TTF_OpenFont)[ \t]*\\(")

# Inside app/: the libraries the programs share, each of which may include only the folders
# named for it, and the programs (every other folder), each of which may include itself and
# the libraries, never another program.
set(APP_LIBRARIES cli scene authoring game headless)
set(MAY_INCLUDE_app_cli cli)
set(MAY_INCLUDE_app_scene scene)
set(MAY_INCLUDE_app_authoring authoring scene)
set(MAY_INCLUDE_app_game game scene cli)
set(MAY_INCLUDE_app_headless headless game authoring scene cli)

if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "ROOT must name the repository folder (got '${ROOT}')")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(faults "")
set(scanned 0)

# Checks the sources of `folder` (below ROOT): a quoted include that starts with `prefix` must
# go on with a folder of the list named `may`, and no include may match the pattern `never`;
# outside the file layer, with `opens` set, no file is opened to read. Adds to `faults` and
# `scanned`.
function(check_sources folder prefix may never opens)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    math(EXPR scanned "${scanned} + 1")
    file(RELATIVE_PATH name "${ROOT}" "${source}")
    if(opens AND NOT name MATCHES "${FILE_LAYER}")
      file(STRINGS "${source}" openings REGEX "${OPENS_A_FILE}")
      foreach(line IN LISTS openings)
        string(REGEX MATCH "${OPENS_A_FILE}" opening "${line}")
        string(REGEX REPLACE "^[^A-Za-z]|[ \t]*\\($" "" opening "${opening}")
        list(APPEND faults "${name}: only platform/files/ opens a file to read (${opening})")
      endforeach()
    endif()
    set(shunned "${never}")
    if(name MATCHES "^platform/sdl/")
      set(shunned "")
    endif()
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*).*" "\\1;\\2" include "${line}")
      list(GET include 0 bracket)
      list(GET include 1 header)
      if(bracket STREQUAL "\"" AND header MATCHES "^${prefix}([^/]+)/")
        set(included "${CMAKE_MATCH_1}")
        if(NOT included IN_LIST ${may})
          list(APPEND faults "${name}: ${folder}/ may not include ${prefix}${included}/ (${header})")
        endif()
      endif()
      if(name MATCHES "${FILE_LAYER}" AND header MATCHES "${SDL_FILE_HEADERS}")
        continue()
      endif()
      if(shunned AND header MATCHES "${shunned}")
        list(APPEND faults "${name}: ${folder}/ never includes ${header}")
      endif()
    endforeach()
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
  set(scanned "${scanned}" PARENT_SCOPE)
endfunction()

foreach(layer platform core board tools ui ads net)
  check_sources(${layer} "" MAY_INCLUDE_${layer} "${NEVER_${layer}}" ON)
endforeach()
check_sources(server "" MAY_INCLUDE_server "${NEVER_server}" OFF)

file(GLOB app_parts LIST_DIRECTORIES true RELATIVE "${ROOT}/app" "${ROOT}/app/*")
foreach(part IN LISTS app_parts)
  if(NOT IS_DIRECTORY "${ROOT}/app/${part}")
    continue()
  endif()
  if(part IN_LIST APP_LIBRARIES)
    set(may_include ${MAY_INCLUDE_app_${part}})
  else()
    set(may_include ${part} ${APP_LIBRARIES})
  endif()
  check_sources(app/${part} "app/" may_include "" ON)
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
