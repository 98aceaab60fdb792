# SDL2_mixer and SDL2_image with only the formats the game uses, built once from Debian's sources into the
# user's cache (tools/deps/build-desktop-lib.sh) and linked statically: Debian's own builds bring GPL libraries
# (fluidsynth's GNU readline, libtiff's JBIG-KIT) into the link.
#   er_desktop_lib(<target> <name> <header> <pkg-config modules of its decoders>...)
function(er_desktop_lib target name header)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/tools/deps/build-desktop-lib.sh ${name}
                  OUTPUT_VARIABLE prefix OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${prefix}/lib/lib${name}.a OR NOT EXISTS ${prefix}/include/SDL2/${header})
    message(FATAL_ERROR "${name} could not be built from its Debian source (see the lines above); the window "
                        "needs it. tools/install-deps.sh installs what the build needs.")
  endif()
  pkg_check_modules(${target}_DECODERS REQUIRED IMPORTED_TARGET ${ARGN})
  add_library(${target} STATIC IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${prefix}/lib/lib${name}.a
                        INTERFACE_INCLUDE_DIRECTORIES ${prefix}/include/SDL2
                        INTERFACE_LINK_LIBRARIES PkgConfig::${target}_DECODERS)
  message(STATUS "${name} (the game's formats only): ${prefix}")
endfunction()
er_desktop_lib(er_sdl2_mixer SDL2_mixer SDL_mixer.h vorbisfile)
er_desktop_lib(er_sdl2_image SDL2_image SDL_image.h libpng)
