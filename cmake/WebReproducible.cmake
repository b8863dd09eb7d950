# Run as a script after the browser build links (cmake -DBUILD_DIR=... -P WebReproducible.cmake): the file packager
# names its data with a random id, which only its preload cache (not used here) reads; the id becomes one made from
# the data itself, so two builds of one commit are the same bytes.
file(SHA256 ${BUILD_DIR}/qel.data hash)
string(REGEX REPLACE "^(........)(....)(....)(....)(............).*$" "\\1-\\2-\\3-\\4-\\5" id ${hash})
file(READ ${BUILD_DIR}/qel.js js)
string(REGEX REPLACE "\"package_uuid\":\"[0-9a-f-]+\"" "\"package_uuid\":\"${id}\"" stable "${js}")
if(NOT stable STREQUAL js)
  file(WRITE ${BUILD_DIR}/qel.js "${stable}")
endif()
