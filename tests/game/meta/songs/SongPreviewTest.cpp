// A preview clip or a song icon whose download fails reports the server's answer with the failure.

#include <chrono>
#include <thread>

#include "engine/assets/TestHttpServer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureLoader.h"
#include "engine/ui/Image.h"
#include "game/GameFixture.h"
#include "game/meta/songs/SongPreview.h"
#include "game/startup/AssetUtility.h"

using namespace test;

namespace {

// Runs two failing downloads end to end. PublishMissing puts a catalogue on a local HTTP server
// that names files the server does not hold, then points the service config at that server. It has
// to run before the Launch scene loads, so that the game starts with the new catalogue. The test
// then starts a preview clip and an icon load, and Failures pumps frames until both have shown up
// as events. What is checked is the content of those events, not the panel or the image.
class SongPreviewTest : public GameTest {
protected:
    // A newer catalogue on the content server that lists `missing` as well; the server has no file
    // for any of them.
    void PublishMissing(const std::vector<std::string>& missing) {
        // Both variants get the same catalogue, so the test does not depend on which one the game
        // asks for.
        for (const char* variant : {"test", "production"}) {
            engine::Catalog catalog{"main", "2", {}};
            for (const char* name : {"bd_const", "datatable_level", "cat_house_building", "language_table"}) {
                std::ifstream in(content / "files" / (std::string(name) + ".json"));
                const std::string text((std::istreambuf_iterator<char>(in)), {});
                const std::string file = std::string("files/") + name + ".json";
                // These files are really served, with their true size and hash, so that the launch
                // can use them and the missing addresses are what fails.
                catalog.entries[std::string("Assets/_Data/Json/") + name + ".json"] = {
                    file, static_cast<std::int64_t>(text.size()), Sha256Of(text)};
                server.Put(std::string("/content/") + variant + "/" + file, text);
            }
            for (const std::string& address : missing) {
                // Hashing the address gives each missing entry a file name of its own, which the
                // test later looks for in ErrorUrl. The size and content hash are fillers, as no
                // content arrives to be compared with them.
                catalog.entries[address] = {"files/" + Sha256Of(address), 4096, Sha256Of("x")};
            }
            server.Put(std::string("/content/") + variant + "/catalogs/main.json", catalog.ToJson());
        }
        WriteFile(root / "data" / "services.json", Json{{"contentServer", server.url() + "/content/"}}.dump());
        services::ServiceConfig::Reload();
    }

    // Runs frames, with real time for the downloads, until `count` failed downloads were reported.
    std::vector<Json> Failures(size_t count) {
        std::vector<Json> failed;
        // Gives up after 5000 passes of at least a millisecond each and returns what it has, so
        // the caller must check the size.
        for (int i = 0; i < 5000 && failed.size() < count; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Failures found in an earlier pass are still among the events, so the list is rebuilt
            // each time; otherwise one failure would be counted again and again.
            failed.clear();
            for (auto& e : Events("Resource_Update")) {
                if (e["properties"]["State"] == 3) failed.push_back(e["properties"]);
            }
        }
        return failed;
    }

    TestHttpServer server;
};

}  // namespace

TEST_F(SongPreviewTest, AFailedDownloadCarriesTheServersCodeAndUrl) {
    const std::string clip = AssetUtility::GetMusicClipPath("A");
    const std::string icon = AssetUtility::GetMusicIconPath("A");
    PublishMissing({clip, icon});
    engine::TextureLoader::RegisterWithAssets();
    engine::SceneManager::LoadScene("Launch");
    ASSERT_TRUE(RunUntilLevel(600, 15));
    // Drops the events of the launch itself, so that the failures counted below come from the two
    // loads started here.
    ClearEvents();

    auto& panel = engine::GameObject::Create("Panel");
    auto& image = engine::GameObject::Create("Icon", &panel.transform()).AddComponent<engine::ui::Image>();
    SongPreview preview;
    preview.Start(image, "A", {}, {});
    engine::AssetHandle<engine::Texture> iconLoad;
    image.StartRoutine(LoadSongIcon(icon, &image, iconLoad));

    const auto failed = Failures(2);
    ASSERT_EQ(failed.size(), 2u);
    for (const Json& f : failed) {
        const std::string name = f["Name"];
        // The two failures may arrive in either order, so the expected type is chosen by name.
        ASSERT_TRUE(name == clip || name == icon) << name;
        EXPECT_EQ(f["Type"], name == clip ? 3 : 2);
        EXPECT_EQ(f["ErrorCode"], 404) << name;
        const std::string url = f["ErrorUrl"];
        // A search from the end limited to position 0 is a prefix test: it gives 0 only if the
        // address starts with the server's content folder.
        EXPECT_EQ(url.rfind(server.url() + "/content/", 0), 0u) << url;
        EXPECT_NE(url.find("/files/" + Sha256Of(name)), std::string::npos) << url;
        EXPECT_NE(f["ErrorMessage"], "") << name;
    }
}
