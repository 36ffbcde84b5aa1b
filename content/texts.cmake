# Every text source of every language is baked in one step: a key may appear only once in a language, so the
# baker must see all of a language's sources together. It writes CONTENT_OUT/texts/<code>/.
# Every English text needs its text in each of the twelve other languages, made from the English as it is now.
# While new English is still being written, a build configured with -DLOOSE_ENDS_ALL_LANGUAGES=OFF shows it in
# English everywhere instead of failing.
option(LOOSE_ENDS_ALL_LANGUAGES "Fail the build on a missing or stale translation" ON)
# A job still being built lists its English in awaiting-translation.txt: those texts may lack their translations
# until it is finished; a translation that exists must still match its English.
set(texts_all_languages)
set(texts_awaiting ${CONTENT_SRC}/awaiting-translation.txt)
set(texts_awaiting_depends)
if(LOOSE_ENDS_ALL_LANGUAGES)
  set(texts_all_languages --all-languages)
  if(EXISTS ${texts_awaiting})
    list(APPEND texts_all_languages --awaiting-translation ${texts_awaiting})
    set(texts_awaiting_depends ${texts_awaiting})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${texts_awaiting})
  endif()
endif()
file(GLOB_RECURSE TEXT_SOURCES CONFIGURE_DEPENDS ${CONTENT_SRC}/*.table ${CONTENT_SRC}/*.script)
list(FILTER TEXT_SOURCES INCLUDE REGEX "/texts/[a-z][a-z]/[^/]+$")
list(SORT TEXT_SOURCES)
if(TEXT_SOURCES)
  set(texts_stamp ${CONTENT_STAMPS}/texts.stamp)
  add_custom_command(OUTPUT ${texts_stamp}
    COMMAND $<TARGET_FILE:bake> texts ${texts_all_languages} ${CONTENT_OUT} ${TEXT_SOURCES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CONTENT_STAMPS}
    COMMAND ${CMAKE_COMMAND} -E touch ${texts_stamp}
    DEPENDS bake ${TEXT_SOURCES} ${texts_awaiting_depends}
    COMMENT "Baking the texts" VERBATIM)
  list(APPEND CONTENT_OUTPUTS ${texts_stamp})
endif()
