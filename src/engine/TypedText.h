// The text the player typed in this frame, in UTF-8, for the field that has the focus. The world fills it as it
// reads the frame's input and empties it at the start of the next; a field that takes the text clears it, so that
// two fields never both receive it.
#pragma once

#include <string>

namespace engine {

struct TypedText {
  static inline std::string thisFrame;
};

}  // namespace engine
