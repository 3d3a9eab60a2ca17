# Generated pictures and sounds: tools/art and tools/sound draw and synthesise them into
# resources/Atlas/Sheets and resources/Sound/Clips (git-ignored) whenever a generator, a manifest
# or a table they read changes. They run on Debian's /usr/bin/python3, which sees python3-cairo.
# Music is rendered with fluidsynth and a General MIDI soundfont into Ogg Vorbis (oggenc); the
# rendered tracks are kept under the build folder, so only a changed track is rendered again.
# Without those packages the music stays short synthesised loops (BRISORA_MUSIC_RENDERED off).
find_program(BRISORA_ASSET_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT BRISORA_ASSET_PYTHON)
  message(WARNING "no /usr/bin/python3: pictures and sounds are not generated (stand-ins are drawn)")
  return()
endif()
execute_process(COMMAND ${BRISORA_ASSET_PYTHON} -c "import cairo" RESULT_VARIABLE cairo_missing OUTPUT_QUIET ERROR_QUIET)
if(cairo_missing)
  message(WARNING "python3-cairo is missing (run scripts/setup): pictures are not generated")
endif()

find_program(BRISORA_FLUIDSYNTH fluidsynth)
find_program(BRISORA_OGGENC oggenc)
set(BRISORA_SOUNDFONT /usr/share/sounds/sf2/FluidR3_GM.sf2 CACHE FILEPATH "General MIDI soundfont the music is rendered with")
set(music_render)
set(BRISORA_MUSIC_RENDERED OFF)
if(BRISORA_FLUIDSYNTH AND BRISORA_OGGENC AND EXISTS ${BRISORA_SOUNDFONT})
  set(BRISORA_MUSIC_RENDERED ON)
  set(music_render --render ${BRISORA_FLUIDSYNTH} ${BRISORA_OGGENC} ${BRISORA_SOUNDFONT} ${CMAKE_BINARY_DIR}/assets/music)
else()
  message(WARNING "fluidsynth, oggenc or fluid-soundfont-gm is missing (run scripts/setup): music stays short synthesised loops")
endif()

set(res ${CMAKE_SOURCE_DIR}/resources)
file(GLOB art_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/*.py ${res}/Atlas/*.json ${res}/CodyData/*.json)
file(GLOB sound_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/sound/*.py ${res}/Sound/SoundList.json)
set(art_stamp ${CMAKE_BINARY_DIR}/assets/art.stamp)
set(sound_stamp ${CMAKE_BINARY_DIR}/assets/sound.stamp)
set(outputs ${sound_stamp})
if(NOT cairo_missing)
  add_custom_command(OUTPUT ${art_stamp}
    COMMAND ${BRISORA_ASSET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/art/generate.py ${res}
    COMMAND ${CMAKE_COMMAND} -E touch ${art_stamp}
    DEPENDS ${art_inputs}
    COMMENT "Drawing the atlas sheets" VERBATIM)
  list(APPEND outputs ${art_stamp})
endif()
add_custom_command(OUTPUT ${sound_stamp}
  COMMAND ${BRISORA_ASSET_PYTHON} ${CMAKE_SOURCE_DIR}/tools/sound/generate.py ${res} ${music_render}
  COMMAND ${CMAKE_COMMAND} -E touch ${sound_stamp}
  DEPENDS ${sound_inputs}
  COMMENT "Synthesising the sound clips and rendering the music" VERBATIM)
add_custom_target(brisora_assets ALL DEPENDS ${outputs})
