#pragma once
// Names of the 32 object layers, for culling masks that refer to layers by name.

#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static void SetName(int layer, std::string name);
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // The mask of every named layer given.
    static unsigned Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
