# Every tests/scripts/*.ludo is one test: `ludo --headless --script FILE`, checked against the
# expectations written in the script's own comments (see RunScript.cmake). So are the recorded
# matches of docs/scripts, which must still reach their game-over screens.
file(GLOB script_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.ludo
     ${PROJECT_SOURCE_DIR}/docs/scripts/*.ludo)
foreach(script ${script_files})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME script.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:ludo> -DSCRIPT=${script}
                   -DSOURCE=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/scripts/${name}
                   -P ${CMAKE_CURRENT_LIST_DIR}/RunScript.cmake)
endforeach()
