#pragma once
// The checks a JSON source passes before it is copied into the content.

#include <string_view>

namespace bake {

// Throws std::runtime_error with the reason when the text is not JSON, or when one object has
// the same member twice: a reader would keep only one of them, and a row would vanish unnoticed.
void CheckJson(std::string_view text);

}  // namespace bake
