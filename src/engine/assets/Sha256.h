#pragma once
// SHA-256 digests as catalogues write them: 64 lowercase hexadecimal digits.

#include <string>
#include <string_view>

namespace engine {

std::string Sha256Hex(std::string_view bytes);
bool IsSha256Hex(std::string_view text);

}  // namespace engine
