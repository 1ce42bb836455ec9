#pragma once
// Marking text as right-to-left, for languages whose lines run from the right.

#include <string>
#include <string_view>

namespace engine::text {

// Prefixes a right-to-left mark, so that a line that starts with digits or Latin letters still
// runs from the right; shaping and joining happen when the text is drawn.
std::string MarkRightToLeft(std::string_view utf8);
bool IsMarkedRightToLeft(std::string_view utf8);

}  // namespace engine::text
