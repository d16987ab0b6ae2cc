# cmake -DSITE=<folder> -DTEMPLATE=<ServiceWorker.js> -P WriteServiceWorker.cmake
# Writes SITE/sw.js from TEMPLATE: the list of every file of the site (but sw.js) and a hash of
# their names and contents, which names the worker's cache.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(FILTER files EXCLUDE REGEX "(^|/)\\.")
list(SORT files)
set(digest "")
set(quoted "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} sum)
  string(APPEND digest "${file} ${sum}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 hash "${digest}")
string(SUBSTRING ${hash} 0 16 LUDO_BUILD_HASH)
list(JOIN quoted ", " LUDO_BUILD_FILES)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
