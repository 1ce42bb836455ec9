/*
 * Holds one table of 32 layer names and converts between names, indices and bit masks. The table
 * is built on first use and shared by all the calls.
 */
#include "engine/render/Layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers such as 3 hold empty strings, which an empty name would match. Among
    // duplicates the lowest index wins.
    if (name.empty()) return -1;
    for (size_t i = 0; i < 32; ++i) {
        if (Names()[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < 32 ? Names()[static_cast<size_t>(layer)] : none;
}

unsigned Layers::Mask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        // Unknown names add no bit. With the default names, "Water" and "UI" give 16 | 32 = 48.
        if (const int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    }
    return mask;
}

}  // namespace engine
