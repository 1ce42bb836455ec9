# The content folder beside bin/, baked from assets/ by marimbola-bake. The rule runs when a source
# or the tool changes; the tool itself then redoes only the outputs whose sources changed.
set(MARIMBOLA_ASSETS ${CMAKE_SOURCE_DIR}/assets)
set(MARIMBOLA_CONTENT ${CMAKE_BINARY_DIR}/content)
set(bake_state ${CMAKE_BINARY_DIR}/bake)

# FROM=TO: the JSON files below assets/FROM, checked and copied to content/TO. The tables are
# addressable, and also built in as the fallback for a failed download; the catalogues are built in.
set(MARIMBOLA_BAKE_COPIES tables=Assets/_Data/Json tables=builtin/Json catalogues=builtin/Catalogues services=)

set(bake_sources_globs ${MARIMBOLA_ASSETS}/art/* ${MARIMBOLA_ASSETS}/scores/*.score ${MARIMBOLA_ASSETS}/sfx/*.score)
set(bake_copy_args)
foreach(copy ${MARIMBOLA_BAKE_COPIES})
  string(REGEX REPLACE "=.*" "" from "${copy}")
  list(APPEND bake_sources_globs ${MARIMBOLA_ASSETS}/${from}/*.json)
  list(APPEND bake_copy_args --copy ${copy})
endforeach()
file(GLOB_RECURSE bake_sources CONFIGURE_DEPENDS ${bake_sources_globs})
# Rewritten only when the list changes, so that a removed source also runs the bake.
string(REPLACE ";" "\n" bake_list "${bake_sources}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/bake-sources.txt CONTENT "${bake_list}\n" @ONLY)

add_custom_command(
  OUTPUT ${bake_state}/content.stamp
  COMMAND $<TARGET_FILE:marimbola-bake> --quiet --assets ${MARIMBOLA_ASSETS} --out ${MARIMBOLA_CONTENT}
          --cache ${bake_state} --version ${PROJECT_VERSION} ${bake_copy_args}
  COMMAND ${CMAKE_COMMAND} -E touch ${bake_state}/content.stamp
  DEPENDS marimbola-bake ${bake_sources} ${CMAKE_CURRENT_BINARY_DIR}/bake-sources.txt
  COMMENT "Baking assets/ into content/"
  VERBATIM)
add_custom_target(baked_content ALL DEPENDS ${bake_state}/content.stamp)

# The programs that read the content bake it first, so that ./play after an edit shows it; looked
# up once every folder is read, wherever they are defined.
function(marimbola_bake_before)
  foreach(program ${ARGN})
    if(TARGET ${program})
      add_dependencies(${program} baked_content)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL marimbola_bake_before marimbola marimbola-drive marimbola-bench)
