# Writes the page's service worker: the template with the site's files (all
# but the worker itself, the scripts that carry files for a page opened
# from a folder and the compressed copies of files) and their version, a
# digest of their contents.
#   cmake -DSITE=<folder> -DTEMPLATE=<service-worker.js.in> -P ServiceWorker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js)
list(FILTER files EXCLUDE REGEX "\\.(wasm|ttf)\\.js$")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(SORT files)
set(digests "")
set(FILES "")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND FILES "  '${file}',\n")
endforeach()
string(SHA256 VERSION "${digests}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${SITE}/service-worker.js @ONLY)
