# The web build (emscripten): the gaps of its standard library filled by web/shims; exceptions
# on, as WebAssembly's own (the toolchain ignores them by default, and its JavaScript-based ones
# halve the speed); nlohmann/json's headers from the system, which the toolchain cannot see.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/web/shims)
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A folder holding only the json headers, so no other system header shadows the sysroot's.
find_path(LUDO_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(json_include ${PROJECT_BINARY_DIR}/json-include)
file(MAKE_DIRECTORY ${json_include})
file(CREATE_LINK ${LUDO_JSON_INCLUDE}/nlohmann ${json_include}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_include})

find_package(Threads REQUIRED)
