/*
 * Checks updates and downloads against a local HTTP server, next to content packaged on disk. The
 * path is the same in most tests: publish a catalogue and its files, update to it, then load an
 * address and see whether the bytes came from the package, the download cache or the server.
 * Failures are brought about by server modes, bad catalogues or a file size limit, and must leave
 * the catalogues in use and the stored ones as they were. A relaunch resets the runtime but keeps
 * the folders, which shows what was really stored.
 */
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/TextAsset.h"

using namespace engine;
using test::AssetTest;
using test::Publish;
using test::TestHttpServer;
using Mode = TestHttpServer::Mode;

namespace {

// Starts each test from a packaged "main" at version 1 and a configured server. The server is a
// member, so it outlives TearDown(), which resets the runtime while the server is still there.
class RemoteTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        WriteContent("a.txt", "old");
        WriteContent("same.txt", "kept");
        Package("main", "1");
        Configure();
    }
    // The variant picks the folder below /content/ on the server, matching the one Publish()
    // writes to. Needed again after Relaunch() whenever a test wants to go on using the server.
    void Configure(const std::string& variant = "production") {
        AssetSettings settings;
        settings.serverUrl = server.url() + "/content/";
        settings.variant = variant;
        settings.lowSpeedSeconds = 1;  // a stall fails after a second
        Assets::Configure(settings);
    }
    // Returns the ids of catalogues for which the server has an update. It does not apply them.
    std::vector<std::string> Check() {
        auto check = Assets::CheckForCatalogUpdates();
        EXPECT_TRUE(Pump(*check));
        EXPECT_EQ(check->status(), AsyncStatus::Succeeded) << check->error();
        return check->result();
    }
    // The ASSERT macros return only from this helper, so a failure here is recorded but the
    // calling test runs on.
    void Update(const std::vector<std::string>& ids) {
        auto update = Assets::UpdateCatalogs(ids);
        ASSERT_TRUE(Pump(*update));
        ASSERT_EQ(update->status(), AsyncStatus::Succeeded) << update->error();
    }
    // Gives the reason in place of the text on failure, so that one comparison covers both
    // outcomes.
    std::string LoadText(const std::string& address) {
        auto handle = Assets::LoadAsync<TextAsset>(address);
        EXPECT_TRUE(Pump(handle));
        return handle.result() ? handle.result()->text() : "failed: " + handle.error();
    }
    std::int64_t DownloadSize(const std::string& address) {
        auto size = Assets::GetDownloadSize(address);
        // One frame is enough, since the size comes from the catalogue and the local files without
        // asking the server.
        Frame();
        EXPECT_EQ(size->status(), AsyncStatus::Succeeded) << size->error();
        return size->result();
    }
    // Files kept in the download cache, temporary ones included.
    int CachedFiles() const {
        int n = 0;
        std::error_code ec;
        // With the error code overload, a folder that does not exist yet gives the end iterator,
        // so the count is 0 instead of an exception.
        for (auto it = std::filesystem::directory_iterator(cache / "files", ec); it != decltype(it)(); ++it) ++n;
        return n;
    }

    TestHttpServer server;
};

// While it lives, no file of this process may grow past `bytes`: a write beyond fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write return an error instead, so it has to be set before the limit is lowered.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // could not raise it again afterwards.
        const rlimit limited{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit, so there is no moment in which the low limit applies with the
        // default, fatal handling.
        std::signal(SIGXFSZ, previous_);
    }
    // A copy would restore the limit and the handler a second time, possibly while another limit
    // is in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = SIG_DFL;
};

}  // namespace

TEST_F(AssetTest, WithoutAServerThePackagedContentServes) {
    WriteContent("a.txt", "old");
    Package();
    auto check = Assets::CheckForCatalogUpdates();
    Frame();
    // Having no server is not an error for a check, which finds nothing; asking for an update
    // outright does fail.
    ASSERT_EQ(check->status(), AsyncStatus::Succeeded);
    EXPECT_TRUE(check->result().empty());
    auto update = Assets::UpdateCatalogs({"main"});
    Frame();
    EXPECT_EQ(update->status(), AsyncStatus::Failed);
    EXPECT_NE(update->error().find("no content server"), std::string::npos);
}

TEST_F(RemoteTest, AnUpdatedCatalogueDownloadsOnceAndSurvivesARelaunch) {
    // "same.txt" is unchanged, so it still comes from the package.
    Publish(server, "test", "main", "2", {{"a.txt", "new"}, {"same.txt", "kept"}, {"b.txt", "added"}});
    // A higher version in another variant, which must not be picked while "test" is configured.
    Publish(server, "production", "main", "9", {{"a.txt", "production"}});
    Configure("test");

    EXPECT_EQ(Check(), std::vector<std::string>{"main"});
    // Checking alone changes nothing.
    EXPECT_EQ(LoadText("a.txt"), "old");
    Update({"main"});
    EXPECT_EQ(Assets::catalogVersions().at("main"), "2");
    // The catalogue in use now has the server's version, so there is nothing more to offer.
    EXPECT_TRUE(Check().empty());

    // The 3 bytes of "new" are still to be fetched. "same.txt" has the size and hash of the
    // packaged file, so it costs 0.
    EXPECT_EQ(DownloadSize("a.txt"), 3);
    EXPECT_EQ(DownloadSize("same.txt"), 0);
    // Two loads at once share one download.
    auto first = Assets::LoadAsync<TextAsset>("a.txt");
    auto second = Assets::LoadAsync<TextAsset>("a.txt");
    ASSERT_TRUE(Pump(first));
    ASSERT_TRUE(Pump(second));
    ASSERT_EQ(first.status(), AsyncStatus::Succeeded) << first.error();
    EXPECT_EQ(first.result()->text(), "new");
    EXPECT_EQ(second.result(), first.result());
    EXPECT_EQ(server.requests("/content/test/files/a.txt"), 1);
    // The file is now in the cache, so the same question gives 0.
    EXPECT_EQ(DownloadSize("a.txt"), 0);
    EXPECT_EQ(LoadText("same.txt"), "kept");
    EXPECT_EQ(server.requests("/content/test/files/same.txt"), 0);

    // The next launch, offline, starts from the update and the downloaded file.
    first.Release();
    second.Release();
    Relaunch();
    // Configure() is not called after this relaunch, so no server is set. "a.txt" must come from
    // the cache, and "b.txt", which was never downloaded, must fail.
    auto init = Assets::Initialize();
    Frame();
    ASSERT_EQ(init->status(), AsyncStatus::Succeeded) << init->error();
    EXPECT_EQ(Assets::catalogVersions().at("main"), "2");
    EXPECT_EQ(LoadText("a.txt"), "new");
    EXPECT_EQ(LoadText("b.txt"), "failed: cannot load 'b.txt': it is not on this device and no content server is set");
    // Still the single request made before the relaunch.
    EXPECT_EQ(server.requests("/content/test/files/a.txt"), 1);

    // An app update with a newer package drops the update made for the old one.
    Package("main", "3");
    Relaunch();
    // The stored update to version 2 was made against package 1. With package 3 in place it no
    // longer applies, and "a.txt" is the packaged file again.
    EXPECT_EQ(Assets::catalogVersions().at("main"), "3");
    EXPECT_EQ(LoadText("a.txt"), "old");
}

TEST_F(RemoteTest, AFailedDownloadFailsTheLoadAndKeepsNothing) {
    struct Case {
        Mode mode;
        std::string reason;
        long responseCode;
    };
    // A stall, a cut and wrong bytes all happen after a good status line, so the code is 200 in
    // each and only the reason tells them apart.
    const std::vector<Case> cases = {
        {Mode::NotFound, "HTTP 404", 404},
        {Mode::Stall, "stalled", 200},
        {Mode::Cut, "cut short", 200},
        {Mode::WrongBytes, "SHA-256", 200},
    };
    const std::string body(64 * 1024, 'x');
    Publish(server, "production", "main", "2", {{"a.txt", body}});
    Update({"main"});
    for (const Case& c : cases) {
        server.SetMode("/content/production/files/a.txt", c.mode);
        auto load = Assets::LoadAsync<TextAsset>("a.txt");
        ASSERT_TRUE(Pump(load)) << c.reason;
        EXPECT_EQ(load.status(), AsyncStatus::Failed) << c.reason;
        EXPECT_NE(load.error().find(c.reason), std::string::npos) << c.reason << " gave: " << load.error();
        EXPECT_EQ(load.remoteFailure().responseCode, c.responseCode) << c.reason;
        EXPECT_EQ(load.remoteFailure().url, server.url() + "/content/production/files/a.txt");
        // The server's address stays out of the reason, which callers log.
        EXPECT_EQ(load.error().find("127.0.0.1"), std::string::npos) << load.error();
        if (c.mode == Mode::Stall) {
            EXPECT_GT(load.progress(), 0.4f) << "half the body arrived before the stall";
        }
        // Temporary files are counted too, so a partly received body may not stay behind.
        EXPECT_EQ(CachedFiles(), 0) << c.reason;
        // The whole 65536 bytes are still to be fetched, as nothing of the failed attempt is
        // reused.
        EXPECT_EQ(DownloadSize("a.txt"), static_cast<std::int64_t>(body.size()));
    }
    // A server that sends more than the catalogue lists.
    Catalog lying = Publish(server, "production", "main", "3", {{"a.txt", body}});
    // The hash stays right and only the size is wrong, 10 against 65536 bytes, so it is the listed
    // size that must stop the download.
    lying.entries["a.txt"].size = 10;
    server.Put("/content/production/catalogs/main.json", lying.ToJson());
    Update({"main"});
    EXPECT_NE(LoadText("a.txt").find("more bytes than expected"), std::string::npos);

    server.SetMode("/content/production/files/a.txt", Mode::Serve);
    Publish(server, "production", "main", "4", {{"a.txt", body}});
    Update({"main"});
    // The earlier failures leave no lasting mark on the address: once the server behaves, the same
    // load succeeds and one file is kept.
    EXPECT_EQ(LoadText("a.txt"), body);
    EXPECT_EQ(CachedFiles(), 1);
}

TEST_F(RemoteTest, AFailedCatalogueFetchKeepsTheCataloguesInUse) {
    WriteFile(content / "catalogs/extra.json", Catalog{"extra", "1", {}}.ToJson());
    Publish(server, "production", "extra", "2", {});
    // Well formed apart from its path, which climbs out of the content folder, so the parser has
    // to refuse it for that alone.
    Catalog escaping{"main", "2", {{"a.txt", {"../../a.txt", 3, Sha256Hex("new")}}}};
    struct Case {
        std::string label;
        std::function<void()> serve;
        std::string reason;
    };
    const std::string path = "/content/production/catalogs/main.json";
    // Each action changes what the server sends for "main" just before its turn in the loop. They
    // capture by reference, so they are only usable inside this test.
    const std::vector<Case> cases = {
        {"missing", [&] { server.SetMode(path, Mode::NotFound); }, "HTTP 404"},
        {"stalled", [&] { server.Put(path, escaping.ToJson(), Mode::Stall); }, "stalled"},
        {"not JSON", [&] { server.Put(path, "{\"format\": 1,"); }, "malformed"},
        {"escaping", [&] { server.Put(path, escaping.ToJson()); }, "outside the content folder"},
        {"another id",
         [&] {
             server.Put(path, Catalog{"other", "2", {}}.ToJson());
         },
         "sent catalogue 'other'"},
    };
    for (const Case& c : cases) {
        c.serve();
        auto check = Assets::CheckForCatalogUpdates();
        ASSERT_TRUE(Pump(*check)) << c.label;
        EXPECT_EQ(check->status(), AsyncStatus::Failed) << c.label;
        EXPECT_NE(check->error().find(c.reason), std::string::npos) << c.label << " gave: " << check->error();
        EXPECT_EQ(check->remoteFailure().url, server.url() + path) << c.label;
        // All or nothing: "extra" would have fetched fine.
        auto update = Assets::UpdateCatalogs({"extra", "main"});
        ASSERT_TRUE(Pump(*update)) << c.label;
        EXPECT_EQ(update->status(), AsyncStatus::Failed) << c.label;
        // Neither version moved, although "extra" 2 was there to be had.
        EXPECT_EQ(Assets::catalogVersions(), (std::map<std::string, std::string>{{"extra", "1"}, {"main", "1"}}));
        EXPECT_EQ(LoadText("a.txt"), "old") << c.label;
    }
    // No update succeeded, so nothing was ever stored and the folder was not created.
    EXPECT_FALSE(std::filesystem::exists(cache / "catalogs"));
}

TEST_F(RemoteTest, AnUpdateThatCannotBeStoredLeavesTheStoredSetWholeForTheNextLaunch) {
    WriteFile(content / "catalogs/extra.json", Catalog{"extra", "1", {}}.ToJson());
    Publish(server, "production", "extra", "2", {});
    Publish(server, "production", "main", "2", {{"a.txt", "new"}});
    Update({"extra", "main"});
    const std::map<std::string, std::string> second{{"extra", "2"}, {"main", "2"}};
    ASSERT_EQ(Assets::catalogVersions(), second);

    // "extra" stays small and "main" grows, so the disk fills part-way through storing the pair.
    std::map<std::string, std::string> many{{"a.txt", "new"}};
    for (int i = 0; i < 100; ++i) many["more/file-" + std::to_string(i) + ".txt"] = std::to_string(i);
    Publish(server, "production", "extra", "3", {});
    Publish(server, "production", "main", "3", many);
    {
        // Each of the 100 added entries carries a 64-digit hash, over 6400 characters in all, so
        // the grown catalogue cannot fit into 4096 bytes.
        const FileSizeLimit diskFull(4096);
        auto update = Assets::UpdateCatalogs({"extra", "main"});
        ASSERT_TRUE(Pump(*update));
        EXPECT_EQ(update->status(), AsyncStatus::Failed);
        EXPECT_NE(update->error().find("could not be stored"), std::string::npos) << update->error();
    }
    // The versions in use did not move ahead of what is on disk; the relaunch below then reads the
    // same pair back.
    EXPECT_EQ(Assets::catalogVersions(), second);
    Relaunch();
    Configure();
    EXPECT_EQ(Assets::catalogVersions(), second);
    // The file was not loaded before the relaunch, so this needs the server configured again as
    // well as the stored catalogue.
    EXPECT_EQ(LoadText("a.txt"), "new");

    // Updating one catalogue keeps the stored update of the other.
    Update({"main"});
    Relaunch();
    // "extra" stays at 2 though the server has 3, because only "main" was asked for. Storing one
    // id must not drop or advance the other.
    EXPECT_EQ(Assets::catalogVersions(), (std::map<std::string, std::string>{{"extra", "2"}, {"main", "3"}}));
}

TEST_F(RemoteTest, AServerAddressOtherThanHttpIsRefused) {
    struct Case {
        std::string url, variant;
    };
    // Two schemes other than HTTP, an address with a query part and a variant that climbs out of
    // its folder. Each is turned down within a single frame.
    for (const Case& c : std::vector<Case>{{"file:///etc", "production"},
                                           {"ftp://127.0.0.1/", "production"},
                                           {server.url() + "/x?y=", "production"},
                                           {server.url(), "../secret"}}) {
        AssetSettings settings;
        settings.serverUrl = c.url;
        settings.variant = c.variant;
        Assets::Configure(settings);
        auto check = Assets::CheckForCatalogUpdates();
        Frame();
        EXPECT_EQ(check->status(), AsyncStatus::Failed) << c.url << " " << c.variant;
    }
}

TEST_F(RemoteTest, ResetCancelsAStalledDownloadAtOnce) {
    Publish(server, "production", "main", "2", {{"a.txt", std::string(4096, 'x')}});
    Update({"main"});
    server.SetMode("/content/production/files/a.txt", Mode::Stall);
    AssetSettings patient = Assets::settings();
    // With 30 seconds allowed, the stall cannot time out by itself during the test, so only the
    // reset can end the download.
    patient.lowSpeedSeconds = 30;
    Assets::Configure(patient);
    auto load = Assets::LoadAsync<TextAsset>("a.txt");
    // About a tenth of a second of frames in all, which gives the download time to start and then
    // stall.
    for (int i = 0; i < 10; ++i) Pump(load, 0.01);
    EXPECT_FALSE(load.isDone());
    const auto start = std::chrono::steady_clock::now();
    Runtime::Get().Reset();
    // Far below the 30 seconds set above, so a reset that waited for the transfer to give up would
    // fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
