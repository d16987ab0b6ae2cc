# System packages only: scripts/install-deps puts them there.
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Threads REQUIRED)
# The match server: Asio and Beast (headers only) and libcrypto's SHA-256.
if(LUDO_BUILD_SERVER)
  find_package(Boost 1.81 REQUIRED CONFIG)
  find_package(OpenSSL REQUIRED)
endif()
if(LUDO_BUILD_TESTS)
  # Debian's GoogleTest library is built against libstdc++; with another standard library
  # (the libcxx preset) it is built here from the sources Debian ships beside it.
  set(LUDO_GTEST_SOURCE "" CACHE PATH "GoogleTest's sources, built with the project (libcxx preset)")
  if(LUDO_GTEST_SOURCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${LUDO_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  else()
    find_package(GTest REQUIRED)
  endif()
  include(GoogleTest)
endif()
if(LUDO_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
