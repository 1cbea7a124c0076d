# Gives every file under assets/ a typed name in C++: spr_x.png becomes `Sprite spr_x`.

set(assets ${PROJECT_SOURCE_DIR}/assets)
set(declarations "")
set(lists "")

macro(declare_resources type list)
  set(index 0)
  string(APPEND lists "    .${list} = {")
  foreach(name ${ARGN})
    string(APPEND declarations "inline constexpr ${type} ${name}{${index}};\n")
    string(APPEND lists "\"${name}\", ")
    math(EXPR index "${index} + 1")
  endforeach()
  string(APPEND lists "},\n")
endmacro()

macro(declare_files type list)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS ${ARGN})
  list(TRANSFORM names REPLACE "^.*/([^/]+)\\.[a-z]+$" "\\1")
  list(SORT names)
  declare_resources(${type} ${list} ${names})
endmacro()

declare_files(Sprite sprites ${assets}/sprites/*.png)
declare_files(Background backgrounds ${assets}/backgrounds/*.png)
declare_files(Font fonts ${assets}/fonts/*.png)
declare_files(Shader shaders ${assets}/shaders/*.glsl)
declare_files(Sound sounds ${assets}/sounds/*.ogg ${assets}/music/*.ogg)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${assets}/rooms/order.txt)
file(STRINGS ${assets}/rooms/order.txt rooms REGEX "^[a-z]")
declare_resources(Room rooms ${rooms})

file(GLOB_RECURSE unlisted CONFIGURE_DEPENDS ${assets}/rooms/*.toml)
list(TRANSFORM unlisted REPLACE "^.*/([^/]+)\\.toml$" "\\1")
list(REMOVE_ITEM unlisted marks ${rooms})
if(unlisted)
  message(WARNING "These rooms are not in assets/rooms/order.txt, so the game does not load them: ${unlisted}")
endif()

set(generated ${PROJECT_BINARY_DIR}/generated)
configure_file(${PROJECT_SOURCE_DIR}/src/resources/names.hpp.in ${generated}/resources/names.hpp @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/resources/catalogue.cpp.in ${generated}/resources/catalogue.cpp @ONLY)
