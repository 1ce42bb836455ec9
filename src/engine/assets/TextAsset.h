/*
 * Holds one named file's content in a single buffer and hands it out as text or as bytes without
 * copying.
 */
#pragma once
// A file's text, or its raw bytes.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string data) : name_(std::move(name)), data_(std::move(data)) {}
    const std::string& name() const { return name_; }
    const std::string& text() const { return data_; }
    // The span points into data_, so it is valid only while the asset lives.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
    }

private:
    std::string name_;
    std::string data_;
};

}  // namespace engine
