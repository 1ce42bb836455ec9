#pragma once
// Built-in resources, loaded at once by path: the templates that the content layer registers,
// and the files below <content>/builtin/, found by path without their extension
// ("Tables/levels" finds builtin/Tables/levels.json).

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/AssetSource.h"
#include "engine/core/Template.h"

namespace engine {

class Resources {
public:
    // Registrations last for the whole process, like the code that makes them.
    static void Register(std::string path, Template t);
    // The template registered at the path; an empty one (false) when there is none.
    static Template LoadTemplate(std::string_view path);

    // The file at the path, read with the loader registered for T; loads of the same path and type
    // share one object while anyone holds it. Null, with an error in the log, when it is missing
    // or unreadable.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Forgets the objects that nobody holds any more.
    static void UnloadUnusedAssets();

private:
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
};

}  // namespace engine
