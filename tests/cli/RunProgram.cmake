# Runs one of our programs as a command-line test (cmake -P), as a user would run it.
#   PROGRAM  the program;  ARGS  its arguments, '|'-separated, "@WORK@" for the scratch folder
#   STATUS   the exit status it must end with;  EXPECT  a regular expression
#   INPUT    what it meets besides its arguments (see CliTests.cmake);  WORK  the scratch folder
#   SOURCE   the repository, for fixtures made from its files
# On exit 0, standard output followed by standard error must match EXPECT, and every .png
# argument must be a PNG picture. Otherwise standard error must be exactly one line
# "program: reason" matching EXPECT, nothing may be printed on standard output, and the run must
# leave no file behind in WORK (unless it failed on standard output, after its work was done).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "|" ";" arguments "${ARGS}")
string(REPLACE "@WORK@" "${WORK}" arguments "${arguments}")
get_filename_component(name ${PROGRAM} NAME)

# The shell line that starts the program ("$0") with its arguments ("$@").
set(start [[exec "$0" "$@"]])
if(INPUT STREQUAL "-")
elseif(INPUT STREQUAL "full-stdout")
  string(APPEND start " >/dev/full")
elseif(INPUT STREQUAL "closed-stdout")
  string(APPEND start " >&-")
elseif(INPUT STREQUAL "small-disk")
  # No file may grow past 1 KB: a write beyond it fails as on a full disk.
  set(start "trap '' XFSZ; ulimit -f 2; ${start}")
elseif(INPUT STREQUAL "file")
  file(WRITE ${WORK}/file "a file where a folder should be\n")
elseif(INPUT STREQUAL "empty-folder")
  file(MAKE_DIRECTORY ${WORK}/empty)
elseif(INPUT MATCHES "^(empty|garbage)-svg$")
  # A copy of the pictures with the board of the default match damaged.
  file(COPY ${SOURCE}/assets DESTINATION ${WORK})
  set(board ${WORK}/assets/board/board_red.svg)
  if(INPUT STREQUAL "empty-svg")
    file(WRITE ${board} "")
  else()
    file(WRITE ${board} "%PDF-1.4 <svg <<>> width=\"x\" not a picture at all\n")
  endif()
elseif(INPUT STREQUAL "alone")
  # The program by itself in a folder outside any checkout: no data/ next to it or above.
  string(RANDOM LENGTH 8 tag)
  set(alone /tmp/ludo-cli-${name}-${tag})
  file(COPY ${PROGRAM} DESTINATION ${alone})
  set(PROGRAM ${alone}/${name})
else()
  message(FATAL_ERROR "unknown INPUT '${INPUT}'")
endif()

file(GLOB_RECURSE before LIST_DIRECTORIES true ${WORK}/*)
execute_process(COMMAND /bin/sh -c "${start}" ${PROGRAM} ${arguments}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB_RECURSE after LIST_DIRECTORIES true ${WORK}/*)
if(DEFINED alone)
  file(REMOVE_RECURSE ${alone})
endif()

set(report "\n--- standard output:\n${out}\n--- standard error:\n${err}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}${report}")
endif()
if(STATUS EQUAL 0)
  if(NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "the output does not match '${EXPECT}'${report}")
  endif()
  foreach(argument ${arguments})
    if(argument MATCHES "\\.png$")
      file(READ ${argument} signature LIMIT 8 HEX)
      if(NOT signature STREQUAL "89504e470d0a1a0a")
        message(FATAL_ERROR "${argument} is not a PNG picture")
      endif()
    endif()
  endforeach()
else()
  if(NOT err MATCHES "^${name}: [^\n]*\n$")
    message(FATAL_ERROR "the failure is not one line '${name}: reason'${report}")
  endif()
  string(REGEX REPLACE "\n$" "" reason "${err}")
  if(NOT reason MATCHES "${EXPECT}")
    message(FATAL_ERROR "the failure does not match '${EXPECT}'${report}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "a failed run printed a result${report}")
  endif()
  if(NOT before STREQUAL after AND NOT INPUT MATCHES "stdout$")
    message(FATAL_ERROR "the failed run left files behind:\n${after}")
  endif()
endif()
