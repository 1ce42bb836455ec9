#pragma once
// The file behind an asset, as a loader gets it, and the loaders registered per asset type.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

struct AssetSource {
    // The address, or the path of a built-in resource.
    std::string address;
    // The file name without folders and extension ("Songs/intro.ogg" gives "intro").
    std::string name;
    // The file's bytes.
    std::string data;

    std::string_view text() const { return data; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
    }
};

std::string AssetNameOf(std::string_view address);

// Makes an asset of one type from its file. Loaders run on worker threads, so they touch no engine
// state; one that throws, or returns null, fails the load with its message.
template <class T>
using AssetLoader = std::function<std::shared_ptr<T>(const AssetSource&)>;

class AssetLoaders {
public:
    struct Entry {
        std::string typeName;
        std::function<std::shared_ptr<void>(const AssetSource&)> load;
    };

    // A later registration for the same type replaces the earlier one.
    template <class T>
    static void Register(std::string typeName, AssetLoader<T> load) {
        RegisterErased(typeid(T), {std::move(typeName), [load = std::move(load)](const AssetSource& source) {
                                       return std::shared_ptr<void>(load(source));
                                   }});
    }
    // The loader for a type, or null. The engine's own (text and JSON) are always there.
    static const Entry* Find(std::type_index type);
    // Runs one, turning a throw or a null into an error.
    static std::shared_ptr<void> Run(const Entry& loader, const AssetSource& source, std::string* error);

private:
    static void RegisterErased(std::type_index type, Entry entry);
};

}  // namespace engine
