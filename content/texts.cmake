# Every text source of every language is baked in one step: a key may appear only once in a language, so the
# baker must see all of a language's sources together. It writes CONTENT_OUT/texts/<code>/.
# Every English text needs its text in each of the twelve other languages, made from the English as it is now.
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS ${CONTENT_SRC}/*.table ${CONTENT_SRC}/*.script)
list(FILTER TEXT_SOURCES INCLUDE REGEX "/texts/[a-z][a-z]/[^/]+$")
list(SORT TEXT_SOURCES)
if(TEXT_SOURCES)
  set(texts_stamp ${CONTENT_STAMPS}/texts.stamp)
  add_custom_command(OUTPUT ${texts_stamp}
    COMMAND $<TARGET_FILE:bake> texts --all-languages ${CONTENT_OUT} ${TEXT_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_STAMPS}
    COMMAND ${CMAKE_COMMAND} -E touch ${texts_stamp}
    DEPENDS bake ${TEXT_SOURCES}
    COMMENT "Baking the texts" VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${texts_stamp})
endif()
