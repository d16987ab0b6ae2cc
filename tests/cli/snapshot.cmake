# Smoke tests of ludo-snapshot's command line and one real drawing.
if(TARGET ludo-snapshot)
  function(ludo_snapshot_test name status arguments)
    add_test(NAME snapshot.${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ludo-snapshot> "-DARGS=${arguments}"
                     -DSTATUS=${status} ${ARGN}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts/RunProgram.cmake)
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
