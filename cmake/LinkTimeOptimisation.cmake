# Release builds optimise across files at link time: the rules kernel's small functions live
# in files of their own, and the simulator's loop calls them turn after turn. Not on the web:
# Debian's emscripten ships no system libraries built for it.
include(CheckIPOSupported)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT EMSCRIPTEN)
  check_ipo_supported(RESULT ludo_ipo OUTPUT ludo_ipo_output LANGUAGES CXX)
  if(ludo_ipo)
    set(CMAKE_INTERPROCEDURAL_OPTIMIZATION ON)
    # Inlined across files, std::string's operator+ draws a false overflow report from GCC 12
    # when the program is linked.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      add_link_options(-Wno-stringop-overflow)
    endif()
  else()
    message(STATUS "No link-time optimisation: ${ludo_ipo_output}")
  endif()
endif()
