# The browser build (scripts/build-web): the page qel.html with qel.js, qel.wasm and qel.data, the fonts packed in the data
# file at the paths the desktop game reads them from.
if(NOT EMSCRIPTEN)
  return()
endif()
set(QEL_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(qel_web_preload)
foreach(font ${QEL_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "The browser build packs ${font}; install fonts-dejavu-core")
  endif()
  list(APPEND qel_web_preload "SHELL:--preload-file ${font}@${font}")
endforeach()
# The page is our own file beside qel.js (emscripten's HTML output step is not needed).
configure_file(${CMAKE_SOURCE_DIR}/platform/web/qel.html ${CMAKE_BINARY_DIR}/qel.html COPYONLY)
set_target_properties(qel PROPERTIES LINK_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/sdl-deps.js)
target_link_options(qel PRIVATE
  ${qel_web_preload}
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/sdl-deps.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=qel_sdl_helpers
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_qel_dump_state,_qel_frame_times,_qel_save_path,_qel_import_save)
