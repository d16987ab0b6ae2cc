# Installs the build into a fresh prefix outside any checkout, as `cmake --install` does for a
# user, and checks that the game there starts from its own files: the program in bin/, its
# data and pictures in share/ludo/, a launcher entry that validates and its icon. Then the
# prefix is moved, and the game must start from the new place as well.
#   BUILD  the build folder;  VALIDATE  desktop-file-validate
cmake_minimum_required(VERSION 3.25)
string(RANDOM LENGTH 8 tag)
set(work /tmp/ludo-install-${tag})
set(prefix ${work}/prefix)

function(fail message)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR "${message}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("cmake --install failed: ${err}")
endif()

foreach(file bin/ludo share/ludo/data/config.json share/ludo/assets/fonts/DejaVuSans.ttf
             share/applications/ludo.desktop share/icons/hicolor/scalable/apps/ludo.svg)
  if(NOT EXISTS ${prefix}/${file})
    fail("${file} was not installed")
  endif()
endforeach()
file(GLOB positions ${prefix}/share/ludo/data/PositionsData/*.json)
list(LENGTH positions count)
if(NOT count EQUAL 9)
  fail("${count} position files installed, not 9")
endif()
execute_process(COMMAND ${VALIDATE} ${prefix}/share/applications/ludo.desktop
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  fail("the launcher entry does not validate:\n${out}${err}")
endif()

# A match started headless and a screenshot drawn, from wherever the prefix stands now, in a
# folder of its own so nothing is found beside the working folder.
file(WRITE ${work}/start.ludo "tap play\nframes 1\nstate\n")
function(check_starts where)
  execute_process(COMMAND ${where}/bin/ludo --headless --script ${work}/start.ludo
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT out MATCHES "\"screen\":\"game\"" OR NOT err STREQUAL "")
    fail("the game installed in ${where} did not start a match (exit ${status}):\n${out}${err}")
  endif()
  execute_process(COMMAND ${where}/bin/ludo --screenshot ${work}/shot.png --size 90x160
                  WORKING_DIRECTORY ${work} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${work}/shot.png)
    fail("the game installed in ${where} drew no screenshot (exit ${status}): ${err}")
  endif()
  file(REMOVE ${work}/shot.png)
endfunction()
check_starts(${prefix})
file(RENAME ${prefix} ${work}/moved)
check_starts(${work}/moved)
file(REMOVE_RECURSE ${work})
