# System packages only: scripts/install-deps puts them there.
find_package(nlohmann_json 3.11 REQUIRED)
find_package(Threads REQUIRED)
# The match server: Asio and Beast (headers only) and libcrypto's SHA-256.
find_package(Boost 1.81 REQUIRED CONFIG)
find_package(OpenSSL REQUIRED)
if(LUDO_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(LUDO_BUILD_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
