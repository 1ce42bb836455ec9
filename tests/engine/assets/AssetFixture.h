#pragma once
// A content folder, a cache folder and a frame loop for each asset test.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/Sha256.h"
#include "engine/assets/TestHttpServer.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"

namespace test {

namespace fs = std::filesystem;

class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        std::string pattern = (fs::temp_directory_path() / "marimbola-assets-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        content = root / "content";
        cache = root / "cache";
        fs::create_directories(content);
        UsePaths();
    }
    void TearDown() override {
        engine::Runtime::Get().Reset();
        fs::remove_all(root);
    }
    void UsePaths() { engine::Application::SetPaths((root / "data").string(), cache.string(), content.string()); }

    static void WriteFile(const fs::path& path, const std::string& bytes) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void WriteContent(const std::string& relative, const std::string& bytes) { WriteFile(content / relative, bytes); }

    // Lists everything below the content folder in the packaged catalogue `id`.
    void Package(const std::string& id = "main", const std::string& version = "1") {
        std::string error;
        ASSERT_TRUE(engine::WriteCatalogForFolder(content, "", id, version, &error)) << error;
    }

    // What a relaunch sees: fresh state, the same folders.
    void Relaunch() {
        engine::Runtime::Get().Reset();
        UsePaths();
    }

    static void Frame() { engine::Runtime::Get().Frame(1.0 / 60.0); }

    // Runs frames until the operation is done; downloads need real time to pass, so this also sleeps.
    template <class Op>
    static bool Pump(const Op& op, double seconds = 15) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!op.isDone() && std::chrono::steady_clock::now() < until) {
            Frame();
            if (!op.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return op.isDone();
    }

    fs::path root, content, cache;
};

// A catalogue with its files on the test server, below /content/<variant>/.
inline engine::Catalog Publish(TestHttpServer& server, const std::string& variant, const std::string& id,
                               const std::string& version, const std::map<std::string, std::string>& files) {
    engine::Catalog catalog{id, version, {}};
    for (const auto& [address, bytes] : files) {
        catalog.entries[address] = {"files/" + address, static_cast<std::int64_t>(bytes.size()),
                                    engine::Sha256Hex(bytes)};
        server.Put("/content/" + variant + "/files/" + address, bytes);
    }
    server.Put("/content/" + variant + "/catalogs/" + id + ".json", catalog.ToJson());
    return catalog;
}

}  // namespace test
