# SPDX-License-Identifier: MIT
# The browser edition: the program and the web host compiled by emscripten into picswap.js and
# picswap.wasm, and the static site around them in site/. Included by the top-level list when the
# compiler is emcc (scripts/web.sh configures it so).

# The page shares the hosts' common part (named keys, the click keeper, the pinnable clock, ...)
# with the window, and compiles none of the window's files: it keeps only its own table from the
# browser's key names to the named keys.
# The converter's core, the same code as picswap-convert's, for the player's own photo.
file(GLOB picswap_convert_core_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/convert/core/*.cpp)
add_library(picswap_convert_core STATIC ${picswap_convert_core_sources})
target_include_directories(picswap_convert_core PUBLIC
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/convert/core ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(picswap_convert_core PUBLIC picswap_pictures)

add_executable(picswap_web
  ${CMAKE_CURRENT_SOURCE_DIR}/main/web_main.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/own_photo.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/web_host.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/web_bridge.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/web_tones.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/dom_keys.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/click_keeper.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/named_keys.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/pinnable_clock.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/frame_renderer.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/pointer_sprite.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/square_wave.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/hosts/common/pacing.cpp
  )
set_target_properties(picswap_web PROPERTIES OUTPUT_NAME picswap SUFFIX ".js")
target_include_directories(picswap_web PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(picswap_web PRIVATE picswap_app picswap_convert_core)
target_compile_options(picswap_web PRIVATE -fexceptions)
set(picswap_web_flags
  -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sALLOW_MEMORY_GROWTH=1
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_picswap_web_run,_picswap_web_convert,_picswap_web_convert_message,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,FS,HEAPU8,UTF8ToString,addRunDependency,removeRunDependency
  -lidbfs.js)
foreach(picture TIT.grh tit.pal RIREZ.grh RIREZ.pal)
  list(APPEND picswap_web_flags
    "--embed-file=${CMAKE_CURRENT_SOURCE_DIR}/assets/${picture}@/shipped/${picture}")
endforeach()
target_link_options(picswap_web PRIVATE ${picswap_web_flags})
set_property(TARGET picswap_web APPEND PROPERTY LINK_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/TIT.grh ${CMAKE_CURRENT_SOURCE_DIR}/assets/RIREZ.grh)

# The site: the page, its script, style and manifest, the icons, what emcc made, and the service
# worker that keeps all of these for offline play; nothing else.
set(picswap_site_dir ${CMAKE_BINARY_DIR}/site)
set(picswap_site_files)
set(picswap_site_outputs)
function(picswap_site_copy source name)
  add_custom_command(OUTPUT ${picswap_site_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${picswap_site_dir}/${name}
    DEPENDS ${source})
  set(picswap_site_files ${picswap_site_files} ${name} PARENT_SCOPE)
  set(picswap_site_outputs ${picswap_site_outputs} ${picswap_site_dir}/${name} PARENT_SCOPE)
endfunction()
foreach(file index.html page.css offline.js manifest.webmanifest)
  picswap_site_copy(${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/page/${file} ${file})
endforeach()
# The page's scripts, one job each, joined in this order into the site's page.js: each adds its
# part to the picswapPage namespace, and module.js, last, makes the Module object of them that
# picswap.js reads. One file keeps the page to the one request for its script that it has always
# made: nine script tags queued their requests ahead of picswap.js's and put the first frame off
# by about 100 ms.
set(picswap_page_scripts shared.js audio.js events.js input.js keys.js screen.js storage.js clock.js
  score_text.js scores.js photo.js controls.js module.js)
list(TRANSFORM picswap_page_scripts PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/page/)
string(REPLACE ";" "," picswap_page_script_list "${picswap_page_scripts}")
set(picswap_join_script ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/join_scripts.cmake)
add_custom_command(OUTPUT ${picswap_site_dir}/page.js
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${picswap_site_dir}/page.js
    -DSOURCES=${picswap_page_script_list} -P ${picswap_join_script}
  DEPENDS ${picswap_page_scripts} ${picswap_join_script}
  VERBATIM)
list(APPEND picswap_site_files page.js)
list(APPEND picswap_site_outputs ${picswap_site_dir}/page.js)
foreach(size 192 512)
  picswap_site_copy(${CMAKE_CURRENT_SOURCE_DIR}/dist/icons/picswap-${size}.png picswap-${size}.png)
endforeach()
add_custom_command(OUTPUT ${picswap_site_dir}/picswap.js ${picswap_site_dir}/picswap.wasm
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE_DIR:picswap_web>/picswap.js
    $<TARGET_FILE_DIR:picswap_web>/picswap.wasm ${picswap_site_dir}/
  DEPENDS picswap_web)
list(APPEND picswap_site_files picswap.js picswap.wasm)
list(APPEND picswap_site_outputs ${picswap_site_dir}/picswap.js ${picswap_site_dir}/picswap.wasm)
set(picswap_worker_template ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/page/service-worker.js)
set(picswap_worker_script ${CMAKE_CURRENT_SOURCE_DIR}/hosts/web/make_service_worker.cmake)
string(REPLACE ";" "," picswap_site_file_list "${picswap_site_files}")
add_custom_command(OUTPUT ${picswap_site_dir}/service-worker.js
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${picswap_worker_template}
    -DOUTPUT=${picswap_site_dir}/service-worker.js -DSITE_DIR=${picswap_site_dir}
    -DFILES=${picswap_site_file_list} -P ${picswap_worker_script}
  DEPENDS ${picswap_site_outputs} ${picswap_worker_template} ${picswap_worker_script}
  VERBATIM)
list(APPEND picswap_site_outputs ${picswap_site_dir}/service-worker.js)
add_custom_target(picswap_site ALL DEPENDS ${picswap_site_outputs})
