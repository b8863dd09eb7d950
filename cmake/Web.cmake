# The browser build (scripts/build-web): the page qel.html with qel.js, qel.wasm and qel.data, the fonts packed in the data
# file at the paths the desktop game reads them from.
if(NOT EMSCRIPTEN)
  return()
endif()
set(QEL_WEB_FONTS /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
# The fonts are cut down to the glyphs the game can show: Latin with Spanish, the punctuation of its texts, and every
# character its sources hold (the texts live in content/), so a new line of text can never lose a letter.
find_program(QEL_HOST_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
file(GLOB_RECURSE qel_text_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*.cpp ${CMAKE_SOURCE_DIR}/game/*.cpp)
set(qel_glyphs U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+2190-2193,U+2122,U+2212,U+25A0-25FF,U+FFFD)
set(qel_web_preload)
set(qel_web_fonts)
foreach(font ${QEL_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "The browser build packs ${font}; install fonts-dejavu-core")
  endif()
  get_filename_component(name ${font} NAME)
  set(cut ${CMAKE_BINARY_DIR}/fonts/${name})
  add_custom_command(OUTPUT ${cut}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${QEL_HOST_PYTHON} -c "import sys; open(sys.argv[1], 'w', encoding='utf-8').write(''.join(open(f, encoding='utf-8').read() for f in sys.argv[2:]))"
            ${CMAKE_BINARY_DIR}/fonts/texts-${name}.txt ${qel_text_sources}
    COMMAND ${QEL_HOST_PYTHON} -m fontTools.subset ${font} --output-file=${cut} --unicodes=${qel_glyphs}
            --text-file=${CMAKE_BINARY_DIR}/fonts/texts-${name}.txt --layout-features=* --no-hinting --desubroutinize
    DEPENDS ${font} ${qel_text_sources}
    VERBATIM)
  list(APPEND qel_web_fonts ${cut})
  list(APPEND qel_web_preload "SHELL:--preload-file ${cut}@${font}")
endforeach()
add_custom_target(qel_web_fonts DEPENDS ${qel_web_fonts})
add_dependencies(qel qel_web_fonts)
# The page is our own file beside qel.js (emscripten's HTML output step is not needed).
configure_file(${CMAKE_SOURCE_DIR}/platform/web/qel.html ${CMAKE_BINARY_DIR}/qel.html COPYONLY)
set_target_properties(qel PROPERTIES LINK_DEPENDS "${CMAKE_SOURCE_DIR}/platform/web/sdl-deps.js;${qel_web_fonts}")
target_link_options(qel PRIVATE
  ${qel_web_preload}
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/platform/web/sdl-deps.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=qel_sdl_helpers
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_qel_dump_state,_qel_frame_times,_qel_save_path,_qel_import_save,_qel_language,_qel_set_phone,_qel_pause)
# Nothing of the builder's machine in the output: source paths relative, the data package's id made from its bytes.
target_compile_options(qel PRIVATE -ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)
add_custom_command(TARGET qel POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/WebReproducible.cmake VERBATIM)

# The web app: its manifest and icons beside the page, and a service worker versioned by the build's files.
configure_file(${CMAKE_SOURCE_DIR}/platform/web/qel.webmanifest ${CMAKE_BINARY_DIR}/qel.webmanifest COPYONLY)
foreach(icon icon-192 icon-512 icon-maskable-512)
  configure_file(${CMAKE_SOURCE_DIR}/platform/web/icons/${icon}.png ${CMAKE_BINARY_DIR}/icons/${icon}.png COPYONLY)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DTEMPLATE=${CMAKE_SOURCE_DIR}/platform/web/sw.js
          -P ${CMAKE_SOURCE_DIR}/cmake/WebOffline.cmake
  DEPENDS qel ${CMAKE_SOURCE_DIR}/platform/web/sw.js ${CMAKE_SOURCE_DIR}/cmake/WebOffline.cmake
          ${CMAKE_BINARY_DIR}/qel.html ${CMAKE_BINARY_DIR}/qel.webmanifest
  VERBATIM)
add_custom_target(qel_offline ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
