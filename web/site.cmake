# The browser build's site, built by scripts/web: site/ holds index.html, quota.js, quota.wasm and
# quota.data, the package of the files the game reads (config.json, Game/ and the tileset and font
# that config.json names) at the paths where the desktop game finds them. The game's blocking
# reads wait for the page through ASYNCIFY, which unwinds the program's stack into the browser
# and back.
file(READ ${CMAKE_SOURCE_DIR}/config.json quota_config)
set(packed config.json Game)
foreach(key TILESET_FILE_STR FONT_FILE_STR)
  string(JSON named GET ${quota_config} ${key})
  list(APPEND packed ${named})
endforeach()
set(package_options)
set(package_files)
foreach(name ${packed})
  if(IS_ABSOLUTE ${name})
    set(source ${name})
  else()
    set(source ${CMAKE_SOURCE_DIR}/${name})
  endif()
  list(APPEND package_options "SHELL:--preload-file ${source}@${name}")
  if(IS_DIRECTORY ${source})
    file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS ${source}/*)
    list(APPEND package_files ${folder_files})
  else()
    list(APPEND package_files ${source})
  endif()
endforeach()

set(site ${CMAKE_BINARY_DIR}/site)
# The page's halves of the canvas and of the kept folders (the second uses the first).
set(glue ${CMAKE_SOURCE_DIR}/terminal/canvas/canvas_glue.js)
set(storage_glue ${CMAKE_SOURCE_DIR}/quota/shell/browser_storage.js)
set_target_properties(quota PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js
                      LINK_DEPENDS "${glue};${storage_glue};${package_files}")
target_link_options(quota PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
                    -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web "SHELL:--pre-js ${glue}"
                    "SHELL:--pre-js ${storage_glue}" ${package_options})
add_custom_command(TARGET quota POST_BUILD
                   COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html
                           ${site}/index.html)
