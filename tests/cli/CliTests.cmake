# The programs' command lines, run as a user runs them, one row a test:
#   ludo_cli_test(<name> <program> <exit status> <input> <expected> <arguments>...)
# <input> is what the program meets besides its arguments:
#   -              nothing more
#   full-stdout    standard output is /dev/full          closed-stdout  standard output is closed
#   small-disk     no file may grow past 1 KB, as on a nearly full disk
#   alone          the program copied by itself to a folder outside any checkout
#   file           @WORK@/file is a plain file           empty-folder   @WORK@/empty is empty
#   empty-svg, garbage-svg   @WORK@/assets, a copy of the pictures with a damaged board
#   zero-route, reversed-route   @WORK@/data, a copy of the data whose seat 1 route is 57
#                  zeros, or the shipped route backwards: well formed, but no board
# <expected> is a regular expression: the output of a run that exits 0, or else the one line
# "program: reason" on standard error. @WORK@ in an argument is the test's scratch folder.
# tests/cli/RunProgram.cmake runs each row and checks it.
function(ludo_cli_test name program status input expected)
  list(JOIN ARGN "|" arguments)
  add_test(NAME cli.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${program}> "-DARGS=${arguments}"
                   -DSTATUS=${status} -DINPUT=${input} "-DEXPECT=${expected}"
                   -DWORK=${CMAKE_CURRENT_BINARY_DIR}/cli/${name} -DSOURCE=${PROJECT_SOURCE_DIR}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RunProgram.cmake)
  if(input MATCHES "-svg$")
    # SDL2_image leaks what it parsed of an unreadable SVG (see the file). Only here: anywhere
    # else the suppression would also hide a surface of ours left unfreed.
    set(suppressions ${PROJECT_SOURCE_DIR}/tests/LeakSuppressions.txt)
    set_tests_properties(cli.${name} PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${suppressions}:print_suppressions=0:fast_unwind_on_malloc=0")
  endif()
endfunction()

# The repository's folders, named explicitly: a build folder may stand anywhere.
set(DATA --data ${PROJECT_SOURCE_DIR}/data)
set(ASSETS --assets ${PROJECT_SOURCE_DIR}/assets)
set(VERSION_LINE "^[a-z-]+ ${PROJECT_VERSION}\n$")
set(STDOUT_FULL "cannot write to standard output: No space left on device$")
set(STDOUT_CLOSED "cannot write to standard output: Bad file descriptor$")
# Until every message names the files by their file name, either form.
set(NO_SEAT_1_YARD "PositionsData/01.json: file not found \\(and 8 more; ludo-board-gen --check lists them\\)")

#             name                         program         exit input          expected
ludo_cli_test(sim.help                     ludo-sim        0 -             "^Usage: ludo-sim \\[options\\]\n.*\nExit status:\n  0  done\n.*  3  a match broke a rule"
              --help)
ludo_cli_test(sim.version                  ludo-sim        0 -             "${VERSION_LINE}"
              --version)
ludo_cli_test(sim.bad-flag                 ludo-sim        2 -             "unknown option '--fast'"
              --fast)
ludo_cli_test(sim.bad-value                ludo-sim        2 -             "--players must be between 2 and 4"
              --players 5)
ludo_cli_test(sim.text                     ludo-sim        0 -             "^matches played +30\n.*player 1 \\(seat 3\\)"
              --matches 30 --players 2 --threads 1 ${DATA})
ludo_cli_test(sim.json                     ludo-sim        0 -             "^{\"matches\":40,\"players\":4,\"seed\":3,\"threads\":2,\"levels\":\\[\"normal\",\"normal\",\"normal\",\"normal\"\\],\"places\":\\[\\[.*\"matchesPerSecond\":[0-9.e+]+}\n$"
              --matches 40 --players 4 --seed 3 --threads 2 --json ${DATA})
ludo_cli_test(sim.levels                   ludo-sim        0 -             "\ncomputer players +level +decisions +rolls/decision\n  player 0 \\(seat 1\\) +hard +[1-9][0-9]* +[1-9][0-9]*\n  player 1 \\(seat 3\\) +easy +[1-9][0-9]* +0\n"
              --matches 3 --players 2 --bots hard,easy --threads 1 ${DATA})
ludo_cli_test(sim.levels-a-player          ludo-sim        2 -             "--bots names 2 players, --players 4: give one level a player$"
              --bots hard,easy ${DATA})
ludo_cli_test(sim.levels-on-the-game       ludo-sim        2 -             "the game engine plays the game's rule only: levels need --engine kernel$"
              --tournament --engine game ${DATA})
ludo_cli_test(sim.full-stdout              ludo-sim        1 full-stdout   "${STDOUT_FULL}"
              --matches 5 ${DATA})
ludo_cli_test(sim.closed-stdout-json       ludo-sim        1 closed-stdout "${STDOUT_CLOSED}"
              --matches 5 --json ${DATA})
ludo_cli_test(sim.help-closed-stdout       ludo-sim        1 closed-stdout "${STDOUT_CLOSED}"
              --help)
ludo_cli_test(sim.missing-data             ludo-sim        1 -             "--data [^ ]+/nowhere: no such folder$"
              --data @WORK@/nowhere)
ludo_cli_test(sim.data-is-a-file           ludo-sim        1 file          "--data [^ ]+/file: not a folder$"
              --data @WORK@/file)
ludo_cli_test(sim.empty-data               ludo-sim        1 empty-folder  "${NO_SEAT_1_YARD} \\(data folder [^ ]+/empty\\)$"
              --data @WORK@/empty)
ludo_cli_test(sim.no-data-found            ludo-sim        1 alone         "no data folder found next to the program or above it; name one with --data DIR$"
              --matches 1)
# --verify and the server come with the server's build.
if(TARGET ludo-server)
  ludo_cli_test(sim.verify-missing           ludo-sim        1 -             "[^ ]+/none.json: file not found$"
                --verify @WORK@/none.json ${DATA})
  ludo_cli_test(sim.verify-not-a-log         ludo-sim        2 file          "--verify must end in .json, not '[^ ]+/file'$"
                --verify @WORK@/file ${DATA})

  ludo_cli_test(server.help                  ludo-server     0 -             "^Usage: ludo-server --data-dir DIR \\[options\\]\n.*--grace-seconds S.*\nExit status:\n"
                --help)
  ludo_cli_test(server.version               ludo-server     0 -             "${VERSION_LINE}"
                --version)
  ludo_cli_test(server.no-data-dir           ludo-server     2 -             "--data-dir DIR is required$"
                --listen 127.0.0.1:0)
  ludo_cli_test(server.bad-listen            ludo-server     2 -             "--listen 'http' is no port \\(0 to 65535\\), not '127.0.0.1:http'$"
                --listen 127.0.0.1:http --data-dir @WORK@/d)
  ludo_cli_test(server.bad-seconds           ludo-server     2 -             "--grace-seconds must be seconds from 0 to 3600, not 'soon'$"
                --grace-seconds soon --data-dir @WORK@/d)
  ludo_cli_test(server.data-dir-a-file       ludo-server     1 file          "[^ ]+/file"
                --listen 127.0.0.1:0 --data-dir @WORK@/file ${DATA})
  ludo_cli_test(server.empty-data            ludo-server     1 empty-folder  "${NO_SEAT_1_YARD} \\(data folder [^ ]+/empty\\)$"
                --data-dir @WORK@/d --data @WORK@/empty)
endif()

ludo_cli_test(snapshot.help                ludo-snapshot   0 -             "^Usage: ludo-snapshot --out FILE.png \\[options\\]\n.*--verbose.*\nExit status:\n"
              --help)
ludo_cli_test(snapshot.version             ludo-snapshot   0 -             "${VERSION_LINE}"
              --version)
ludo_cli_test(snapshot.version-full-stdout ludo-snapshot   1 full-stdout   "${STDOUT_FULL}"
              --version)
ludo_cli_test(snapshot.bad-flag            ludo-snapshot   2 -             "unknown option '--fast'"
              --out @WORK@/board.png --fast)
ludo_cli_test(snapshot.bad-value           ludo-snapshot   2 -             "--size must be WxH with sides from 1 to 8192, not '8193x100'$"
              --out @WORK@/board.png --size 8193x100)
ludo_cli_test(snapshot.no-out              ludo-snapshot   2 -             "--out FILE.png is required$"
              --theme dark)
ludo_cli_test(snapshot.out-not-png         ludo-snapshot   2 -             "--out must end in .png, not '[^ ]+/board.jpg'$"
              --out @WORK@/board.jpg)
ludo_cli_test(snapshot.out-full-device     ludo-snapshot   2 -             "--out must end in .png, not '/dev/full'$"
              --out /dev/full)
ludo_cli_test(snapshot.draws-a-board       ludo-snapshot   0 -             "^$"
              --theme dark --players 4 --color green --size 270x480 --out @WORK@/board.png ${DATA} ${ASSETS})
ludo_cli_test(snapshot.verbose             ludo-snapshot   0 -             "^Dark Theme\n$"
              --theme dark --size 27x48 --verbose --out @WORK@/board.png ${DATA} ${ASSETS})
ludo_cli_test(snapshot.full-disk           ludo-snapshot   1 small-disk    "cannot write [^ ]+/board.png: File too large$"
              --out @WORK@/board.png ${DATA} ${ASSETS})
ludo_cli_test(snapshot.out-folder-missing  ludo-snapshot   1 -             "cannot write [^ ]+/nowhere/board.png: No such file or directory$"
              --size 27x48 --out @WORK@/nowhere/board.png ${DATA} ${ASSETS})
ludo_cli_test(snapshot.missing-data        ludo-snapshot   1 -             "--data [^ ]+/nowhere: no such folder$"
              --out @WORK@/board.png --data @WORK@/nowhere ${ASSETS})
ludo_cli_test(snapshot.assets-is-a-file    ludo-snapshot   1 file          "--assets [^ ]+/file: not a folder$"
              --out @WORK@/board.png ${DATA} --assets @WORK@/file)
ludo_cli_test(snapshot.empty-data          ludo-snapshot   1 empty-folder  "${NO_SEAT_1_YARD} \\(data folder [^ ]+/empty\\)$"
              --out @WORK@/board.png --data @WORK@/empty ${ASSETS})
ludo_cli_test(snapshot.no-data-found       ludo-snapshot   1 alone         "no data folder found next to the program or above it; name one with --data DIR$"
              --out /tmp/never.png)
ludo_cli_test(snapshot.empty-svg           ludo-snapshot   1 empty-svg     "cannot draw picture [^ ]+/board/board_red.svg: Couldn't parse SVG image$"
              --out @WORK@/board.png ${DATA} --assets @WORK@/assets)
ludo_cli_test(snapshot.garbage-svg         ludo-snapshot   1 garbage-svg   "cannot draw picture [^ ]+/board/board_red.svg: Couldn't parse SVG image$"
              --out @WORK@/board.png ${DATA} --assets @WORK@/assets)

ludo_cli_test(icons.help                   ludo-icons      0 -             "^Usage: ludo-icons --out DIR \\[options\\]\n.*--assets DIR.*\nExit status:\n"
              --help)
ludo_cli_test(icons.version                ludo-icons      0 -             "${VERSION_LINE}"
              --version)
ludo_cli_test(icons.no-out                 ludo-icons      2 -             "--out DIR is required$"
              ${ASSETS})
ludo_cli_test(icons.out-under-a-file       ludo-icons      1 file          "cannot make [^ ]+/file/web: Not a directory$"
              --out @WORK@/file ${ASSETS})
ludo_cli_test(board-gen.help               ludo-board-gen  0 -             "^Usage: ludo-board-gen \\[options\\]\n.*--check DIR"
              --help)
ludo_cli_test(board-gen.version            ludo-board-gen  0 -             "${VERSION_LINE}"
              --version)
ludo_cli_test(board-gen.help-full-stdout   ludo-board-gen  1 full-stdout   "${STDOUT_FULL}"
              --help)
ludo_cli_test(board-gen.bad-flag           ludo-board-gen  2 -             "unknown option '--bogus'$"
              --bogus)
ludo_cli_test(board-gen.bad-value          ludo-board-gen  2 -             "--out-data needs a folder$"
              --out-data= --out-assets @WORK@/assets)
ludo_cli_test(board-gen.missing-option     ludo-board-gen  2 -             "--out-assets DIR is required$"
              --out-data @WORK@/data)
ludo_cli_test(board-gen.writes-files       ludo-board-gen  0 -             "^wrote 9 position files to [^ ]+/data/PositionsData and [0-9]+ pictures and 8 sounds to [^ ]+/assets\n$"
              --out-data @WORK@/data/PositionsData --out-assets @WORK@/assets)
ludo_cli_test(board-gen.closed-stdout      ludo-board-gen  1 closed-stdout "${STDOUT_CLOSED}"
              --out-data @WORK@/data --out-assets @WORK@/assets)
ludo_cli_test(board-gen.under-a-file       ludo-board-gen  1 file          "cannot make folder [^ ]+/file/data: Not a directory$"
              --out-data @WORK@/file/data --out-assets @WORK@/assets)
ludo_cli_test(board-gen.check-shipped      ludo-board-gen  0 -             "^no problems in [^ ]+/data\n$"
              --check ${PROJECT_SOURCE_DIR}/data)
ludo_cli_test(board-gen.check-written      ludo-board-gen  0 -             "^no problems in [^ ]+/board-gen.writes-files/data\n$"
              --check ${CMAKE_CURRENT_BINARY_DIR}/cli/board-gen.writes-files/data)
set_tests_properties(cli.board-gen.check-written PROPERTIES DEPENDS cli.board-gen.writes-files)
ludo_cli_test(board-gen.check-zero-route   ludo-board-gen  1 zero-route    "[0-9]+ problems in [^ ]+/data$"
              --check @WORK@/data)
ludo_cli_test(board-gen.check-reversed     ludo-board-gen  1 reversed-route "[0-9]+ problems in [^ ]+/data$"
              --check @WORK@/data)
ludo_cli_test(board-gen.check-and-write    ludo-board-gen  2 -             "--check writes nothing: give it without --out-data and --out-assets$"
              --check ${PROJECT_SOURCE_DIR}/data --out-data @WORK@/data)
ludo_cli_test(board-gen.check-no-folder    ludo-board-gen  1 -             "--check [^ ]+/nowhere: no such folder$"
              --check @WORK@/nowhere)
ludo_cli_test(sim.zero-route               ludo-sim        1 zero-route    "PositionsData/1.json: .*\\(and [0-9]+ more; ludo-board-gen --check lists them\\) \\(data folder [^ ]+/data\\)$"
              --matches 1 --data @WORK@/data)
ludo_cli_test(snapshot.reversed-route      ludo-snapshot   1 reversed-route "PositionsData/1.json: .*\\(data folder [^ ]+/data\\)$"
              --out @WORK@/board.png --data @WORK@/data ${ASSETS})

ludo_cli_test(ludo.help                    ludo            0 -             "^Usage: ludo \\[options\\]\n.*--headless.*--screenshot FILE.png.*--authoring.*\nExit status:\n"
              --help)
ludo_cli_test(ludo.version                 ludo            0 -             "${VERSION_LINE}"
              --version)
ludo_cli_test(ludo.bad-size                ludo            2 -             "--size must be WxH with sides from 1 to 8192, not '540'$"
              --size 540)
ludo_cli_test(ludo.script-without-headless ludo            2 -             "--script needs --headless$"
              --script @WORK@/game.ludo)
ludo_cli_test(ludo.headless-and-screenshot ludo            2 -             "--headless and --screenshot: choose one$"
              --headless --screenshot @WORK@/a.png)
ludo_cli_test(ludo.frames-alone            ludo            2 -             "--frames needs --screenshot$"
              --frames 3)
ludo_cli_test(ludo.server-not-ws           ludo            2 -             "--server: 'http://127.0.0.1:8765' is not a ws://HOST:PORT or wss://HOST:PORT address$"
              --headless --server http://127.0.0.1:8765)
ludo_cli_test(ludo.server-authoring        ludo            2 -             "--server plays the game, not --authoring$"
              --authoring --server ws://127.0.0.1:8765)
ludo_cli_test(ludo.screenshot              ludo            0 -             "^$"
              --screenshot @WORK@/selection.png --frames 30 --size 270x480 ${DATA} ${ASSETS})
ludo_cli_test(ludo.screenshot-unwritable   ludo            1 -             "cannot write [^ ]+/nowhere/selection.png: No such file or directory$"
              --screenshot @WORK@/nowhere/selection.png --size 27x48 ${DATA} ${ASSETS})
ludo_cli_test(ludo.no-data-found           ludo            1 alone         "no data folder found next to the program or above it; name one with --data DIR$"
              --headless)
ludo_cli_test(ludo.headless-assets-missing ludo            1 -             "--assets [^ ]+/nowhere: no such folder$"
              --headless --assets @WORK@/nowhere ${DATA})
