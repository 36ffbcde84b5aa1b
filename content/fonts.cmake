# The game's three fonts, copied from the system's font packages into the content under names of our own. The
# fallback faces for other scripts (Noto) are read from the system at run time and never copied.
set(FONT_SOURCES
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Regular.otf=LeagueSpartan-Regular.otf"
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf=LeagueSpartan-Bold.otf"
    "/usr/share/fonts/opentype/courier-prime/Courier Prime.otf=CourierPrime-Regular.otf"
    "/usr/share/fonts/opentype/courier-prime/Courier Prime Bold.otf=CourierPrime-Bold.otf"
    "/usr/share/fonts/opentype/courier-prime/Courier Prime Italic.otf=CourierPrime-Italic.otf"
    "/usr/share/fonts/opentype/courier-prime/Courier Prime Bold Italic.otf=CourierPrime-BoldItalic.otf"
    "/usr/share/fonts/truetype/lato/Lato-Regular.ttf=Lato-Regular.ttf"
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf=Lato-Bold.ttf"
    "/usr/share/fonts/truetype/lato/Lato-Italic.ttf=Lato-Italic.ttf"
    "/usr/share/fonts/truetype/lato/Lato-BoldItalic.ttf=Lato-BoldItalic.ttf")

foreach(entry IN LISTS FONT_SOURCES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  if(NOT EXISTS "${source}")
    message(FATAL_ERROR "The font ${source} is missing: install the font packages of tools/packages.txt")
  endif()
  set(output ${CONTENT_OUT}/fonts/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" ${output}
    DEPENDS "${source}"
    COMMENT "Copying the font ${name}" VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${output})
endforeach()
