# Every sound source under content/sound/ (*.snd) is one build step that writes the clips it names, so that Ninja
# renders the sources side by side and again only those that changed. A source's scores (score file=...) and text
# tables (voice table=...) are its dependencies too. The table of clip names is copied beside the clips.
file(GLOB SOUND_SOURCES CONFIGURE_DEPENDS ${CONTENT_SRC}/sound/*.snd)
foreach(source IN LISTS SOUND_SOURCES)
  file(STRINGS ${source} clip_lines REGEX "^clip[ \t]+[A-Za-z0-9_]+")
  file(STRINGS ${source} score_lines REGEX "[ \t](file|table)=[^ \t]+")
  set(clips)
  foreach(line IN LISTS clip_lines)
    string(REGEX REPLACE "^clip[ \t]+([A-Za-z0-9_]+).*" "\\1" clip "${line}")
    list(APPEND clips ${CONTENT_OUT}/sounds/${clip}.ogg)
  endforeach()
  set(scores)
  foreach(line IN LISTS score_lines)
    string(REGEX REPLACE ".*[ \t](file|table)=([^ \t]+).*" "\\2" score "${line}")
    list(APPEND scores ${CONTENT_SRC}/sound/${score})
  endforeach()
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${clips}
    COMMAND $<TARGET_FILE:bake> sound ${source} ${CONTENT_OUT}
    DEPENDS bake ${source} ${scores}
    COMMENT "Rendering sounds of ${name}" VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${clips})
endforeach()

add_custom_command(OUTPUT ${CONTENT_OUT}/sounds/names.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CONTENT_SRC}/sound/names.txt ${CONTENT_OUT}/sounds/names.txt
  DEPENDS ${CONTENT_SRC}/sound/names.txt
  COMMENT "Copying the table of clip names" VERBATIM)
list(APPEND CONTENT_OUTPUTS ${CONTENT_OUT}/sounds/names.txt)
