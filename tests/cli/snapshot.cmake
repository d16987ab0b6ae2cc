# Smoke tests of ludo-snapshot. Included by the tests' CMakeLists it registers the tests; run
# with -P it is the check itself: run the program, compare its exit status and output, and
# for a picture check the PNG signature.
if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" arguments "${ARGS}")
  execute_process(COMMAND ${PROGRAM} ${arguments} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\n${out}${err}")
  endif()
  if(DEFINED EXPECT AND NOT "${out}${err}" MATCHES "${EXPECT}")
    message(FATAL_ERROR "output does not match '${EXPECT}':\n${out}${err}")
  endif()
  if(DEFINED PNG)
    file(READ ${PNG} signature LIMIT 8 HEX)
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      message(FATAL_ERROR "${PNG} is not a PNG picture")
    endif()
  endif()
  return()
endif()

if(TARGET ludo-snapshot)
  function(ludo_snapshot_test name status arguments)
    add_test(NAME snapshot.${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ludo-snapshot> "-DARGS=${arguments}"
                     -DSTATUS=${status} ${ARGN} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
  endfunction()

  ludo_snapshot_test(help 0 "--help" "-DEXPECT=Usage: ludo-snapshot")
  ludo_snapshot_test(version 0 "--version" "-DEXPECT=ludo-snapshot ${PROJECT_VERSION}")
  ludo_snapshot_test(bad_flag 2 "--out|x.png|--players|5" "-DEXPECT=--players must be 2, 3 or 4")
  ludo_snapshot_test(unknown_flag 2 "--out|x.png|--fast" "-DEXPECT=unknown argument --fast")
  ludo_snapshot_test(no_out 2 "--theme|dark" "-DEXPECT=--out FILE.png is required")
  set(nowhere ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder)
  ludo_snapshot_test(missing_data 1 "--out|${nowhere}/x.png|--data|${nowhere}"
                     "-DEXPECT=PositionsData/01: file not found")
  set(png ${CMAKE_CURRENT_BINARY_DIR}/snapshot_smoke.png)
  ludo_snapshot_test(draws_a_board 0
                     "--theme|dark|--players|4|--color|green|--size|270x480|--out|${png}"
                     -DPNG=${png})
endif()
