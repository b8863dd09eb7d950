# Run as a script after the browser build links (cmake -DBUILD_DIR=... -DTEMPLATE=... -P WebOffline.cmake): writes the
# service worker sw.js with the list of the page's files and a version made from their contents, so that every build
# that changes a file is a new version and one that changes none keeps the cached copies.
set(files qel.html qel.js qel.wasm qel.data qel.webmanifest icons/icon-192.png icons/icon-512.png
          icons/icon-maskable-512.png)
set(contents "")
set(listed "")
foreach(f ${files})
  if(NOT EXISTS ${BUILD_DIR}/${f})
    message(FATAL_ERROR "the page's file ${f} is missing from ${BUILD_DIR}")
  endif()
  file(SHA256 ${BUILD_DIR}/${f} hash)
  string(APPEND contents "${f} ${hash}\n")
  list(APPEND listed "'${f}'")
endforeach()
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 QEL_WEB_VERSION)
list(JOIN listed ", " QEL_WEB_FILES)
configure_file(${TEMPLATE} ${BUILD_DIR}/sw.js @ONLY)
