# The folders of src/ depend one way: app -> missions, frontend -> game -> vosk -> engine; platform implements
# what engine declares. A build step fails on any include that points the other way, naming the file and line.
set(LOOSE_ENDS_LAYER_RULES
    "engine:engine"
    "platform:platform,engine"
    "vosk:vosk,engine"
    "game:game,vosk,engine"
    "frontend:frontend,game,vosk,engine"
    "missions:missions,game,vosk,engine"
    "app:app,missions,frontend,game,vosk,engine,platform")

function(loose_ends_layer_check)
  add_custom_target(layers ALL
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR}/src "-DRULES=${LOOSE_ENDS_LAYER_RULES}"
            -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
    COMMENT "Checking that includes follow the layers"
    VERBATIM)
endfunction()

# One library for a folder of src/: its sources are every .cpp below it.
function(loose_ends_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${LOOSE_ENDS_SRC})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${LOOSE_ENDS_SRC})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()
