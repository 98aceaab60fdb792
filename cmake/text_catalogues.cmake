# Compiles every <lang>/<Table>.po under a folder to <lang>/<Table>.mo under another, as one target.
find_program(ER_MSGFMT msgfmt REQUIRED)
function(er_text_catalogues target from to)
  file(GLOB_RECURSE _po CONFIGURE_DEPENDS ${from}/*.po)
  set(_mo "")
  foreach(p ${_po})
    file(RELATIVE_PATH _rel ${from} ${p})
    string(REGEX REPLACE "\\.po$" ".mo" _rel ${_rel})
    add_custom_command(OUTPUT ${to}/${_rel}
                       COMMAND ${CMAKE_SOURCE_DIR}/tools/text/compile-catalogue.sh ${p} ${to}/${_rel}
                       DEPENDS ${p} ${CMAKE_SOURCE_DIR}/tools/text/compile-catalogue.sh
                       COMMENT "Compiling text table ${_rel}" VERBATIM)
    list(APPEND _mo ${to}/${_rel})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${_mo})
endfunction()
