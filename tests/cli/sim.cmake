# Smoke tests of the ludo-sim command line. Included by tests/CMakeLists.txt to add the tests;
# each test runs this same file as a script (cmake -P) that runs the program and checks it.

if(CMAKE_SCRIPT_MODE_FILE)
  string(REPLACE "|" ";" ARGS "${ARGS}")
  execute_process(COMMAND ${SIM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT status EQUAL EXPECT_STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\n${out}${err}")
  endif()
  if(EXPECT_OUT AND NOT out MATCHES "${EXPECT_OUT}")
    message(FATAL_ERROR "standard output does not match '${EXPECT_OUT}':\n${out}")
  endif()
  if(EXPECT_ERR AND NOT err MATCHES "${EXPECT_ERR}")
    message(FATAL_ERROR "standard error does not match '${EXPECT_ERR}':\n${err}")
  endif()
  if(EXPECT_JSON_MATCHES)
    string(JSON matches GET "${out}" matches)
    string(JSON players GET "${out}" players)
    string(JSON rows LENGTH "${out}" places)
    string(JSON p99 GET "${out}" turns p99)
    string(JSON rate GET "${out}" matchesPerSecond)
    if(NOT matches EQUAL EXPECT_JSON_MATCHES OR NOT rows EQUAL players OR p99 LESS 1)
      message(FATAL_ERROR "unexpected figures: ${out}")
    endif()
    foreach(key captures sixes passes seconds threads seed)
      string(JSON value GET "${out}" ${key})
    endforeach()
  endif()
  return()
endif()

if(NOT TARGET ludo-sim)
  return()
endif()

# ludo_sim_cli(<name> <status> [OUT regex] [ERR regex] [JSON matches] ARGS ...)
function(ludo_sim_cli name status)
  cmake_parse_arguments(PARSE_ARGV 2 cli "" "OUT;ERR;JSON" "ARGS")
  list(JOIN cli_ARGS "|" args)
  add_test(NAME cli.ludo-sim.${name}
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:ludo-sim> "-DARGS=${args}"
                   -DEXPECT_STATUS=${status} "-DEXPECT_OUT=${cli_OUT}" "-DEXPECT_ERR=${cli_ERR}"
                   -DEXPECT_JSON_MATCHES=${cli_JSON} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE})
endfunction()

ludo_sim_cli(help 0 OUT "Usage: ludo-sim" ARGS --help)
ludo_sim_cli(version 0 OUT "^ludo-sim ${PROJECT_VERSION}" ARGS --version)
ludo_sim_cli(bad-flag 2 ERR "^ludo-sim: unknown option '--fast'" ARGS --fast)
ludo_sim_cli(bad-players 2 ERR "^ludo-sim: --players must be between 2 and 4" ARGS --players 5)
ludo_sim_cli(missing-data 1 ERR "PositionsData/01: file not found"
             ARGS --matches 1 --data ${CMAKE_CURRENT_BINARY_DIR}/no-such-folder)
ludo_sim_cli(json 0 JSON 40
             ARGS --matches 40 --players 4 --seed 3 --threads 2 --json
                  --data ${PROJECT_SOURCE_DIR}/data)
ludo_sim_cli(text 0 OUT "matches played +30.*player 1 \\(seat 3\\)"
             ARGS --matches 30 --players 2 --threads 1 --data ${PROJECT_SOURCE_DIR}/data)
