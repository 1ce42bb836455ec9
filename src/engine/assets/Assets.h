#pragma once
// Assets by address, from catalogues that a content server can update after installation.
//
// Every operation completes in the frame loop's async step. One that needs only files on this
// device completes in the next frame, whatever the worker threads' timing, so that a seed and a
// script replay a run exactly; one that waits for the server completes in the first frame after
// the transfer ends. Operations fail with a reason and leave the content in use as it was.
//
// The catalogues (see Catalog.h) come from <content>/catalogs/; updates and downloaded files are
// kept below Application::cachePath().

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetOperation.h"
#include "engine/assets/AssetSettings.h"
#include "engine/assets/AssetSource.h"

namespace engine {

class Assets {
public:
    // Takes effect for operations started afterwards. Runtime::Reset restores the defaults.
    static void Configure(AssetSettings settings);
    static const AssetSettings& settings();

    // Reads the catalogues; the result lists their ids. Any other operation initialises first
    // if this has not run. Fails only when a packaged catalogue is unreadable; the readable ones
    // still serve.
    static std::shared_ptr<AssetOperation<std::vector<std::string>>> Initialize();
    // Asks the server for each catalogue in use; the result lists those whose version differs.
    static std::shared_ptr<AssetOperation<std::vector<std::string>>> CheckForCatalogUpdates();
    // Fetches (or takes from the last check) those catalogues, stores them and puts them in use;
    // the result lists the ids updated. All or nothing: one failure keeps every catalogue as it was.
    static std::shared_ptr<AssetOperation<std::vector<std::string>>> UpdateCatalogs(
        const std::vector<std::string>& ids);

    // Bytes still to download before the address can load: 0 when it is packaged or cached.
    static std::shared_ptr<AssetOperation<std::int64_t>> GetDownloadSize(std::string_view address);

    // Loads the asset at the address with the loader registered for T. Loads of the same address
    // and type share one asset.
    template <class T>
    static AssetHandle<T> LoadAsync(std::string_view address) {
        return AssetHandle<T>(LoadErased(typeid(T), address));
    }
    template <class T>
    static void Release(AssetHandle<T>& handle) {
        handle.Release();
    }
    template <class T>
    static void RegisterLoader(std::string typeName, AssetLoader<T> load) {
        AssetLoaders::Register<T>(std::move(typeName), std::move(load));
    }

    // Loaded assets that someone still holds, for tests and diagnostics.
    static int loadedCount();
    // The version of each catalogue in use, by id.
    static std::map<std::string, std::string> catalogVersions();

private:
    static std::shared_ptr<LoadOperation> LoadErased(std::type_index type, std::string_view address);
};

}  // namespace engine
