# Smoke tests of ludo-board-gen's command line and one real run into a scratch folder.
if(TARGET ludo-board-gen)
  function(ludo_board_gen_test name status arguments)
    add_test(NAME board-gen.${name}
             COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ludo-board-gen> "-DARGS=${arguments}"
                     -DSTATUS=${status} ${ARGN}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/scripts/RunProgram.cmake)
  endfunction()

  ludo_board_gen_test(help 0 "--help" "-DEXPECT=usage: ludo-board-gen")
  ludo_board_gen_test(version 0 "--version" "-DEXPECT=ludo-board-gen ${PROJECT_VERSION}")
  ludo_board_gen_test(unknown_flag 2 "--bogus" "-DEXPECT=unknown argument '--bogus'")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/board-gen-out)
  ludo_board_gen_test(writes_files 0 "--out-data|${out}/data|--out-assets|${out}/assets")
endif()
