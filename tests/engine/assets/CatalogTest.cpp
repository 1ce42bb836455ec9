/*
 * Checks how catalogues are built from a folder, parsed from JSON and used to find files. The
 * folder tests write real files below a temporary content root, list them, and read the result
 * back through the parser or through a load. The parser test needs no files and feeds in bad JSON
 * one fault at a time, matching part of the reason given. The last two tests go through Assets,
 * where a bad catalogue or an entry that leads outside the root must show up as a failed
 * operation.
 */
#include <string>
#include <vector>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/FileIo.h"
#include "engine/assets/TextAsset.h"

using namespace engine;
using test::AssetTest;

TEST_F(AssetTest, FolderCatalogueListsAssetsWithSizeAndHash) {
    WriteContent("Songs/intro.txt", "la la");
    WriteContent("Tables/levels.json", "{}");
    WriteContent("builtin/Json/table.json", "{}");
    WriteContent("catalogs/old.json", "{}");
    std::filesystem::create_symlink(content / "Songs/intro.txt", content / "Songs/link.txt");
    Package("main", "7");

    std::string error;
    const auto text = ReadWholeFile(content / "catalogs/main.json", &error);
    ASSERT_TRUE(text) << error;
    const auto catalog = Catalog::Parse(*text, &error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(catalog->id, "main");
    EXPECT_EQ(catalog->version, "7");
    // Built-in resources, catalogues and symlinks stay out.
    ASSERT_EQ(catalog->entries.size(), 2u);
    const CatalogEntry& intro = catalog->entries.at("Songs/intro.txt");
    EXPECT_EQ(intro.file, "Songs/intro.txt");
    EXPECT_EQ(intro.size, 5);
    EXPECT_EQ(intro.sha256, Sha256Hex("la la"));
    // Writing out and parsing again must give an equal catalogue, so no field may be lost on the
    // way.
    EXPECT_EQ(Catalog::Parse(catalog->ToJson(), &error), catalog);

    // A sub-folder gives addresses below it and files below the root.
    const Catalog songs = CatalogOfFolder(content, "Songs", "songs", "1");
    ASSERT_EQ(songs.entries.size(), 1u);
    EXPECT_EQ(songs.entries.at("intro.txt").file, "Songs/intro.txt");
}

TEST(CatalogParse, RejectsMalformedCataloguesWithAReason) {
    // 64 lowercase hex digits have the form of a SHA-256, so this default passes the hash check.
    const std::string sha(64, 'a');
    auto with = [&](const std::string& entry) {
        return R"({"format": 1, "id": "main", "version": "1", "entries": {"a": )" + entry + "}}";
    };
    // The defaults are valid, so a case spoils just the part it passes. An empty hash means the
    // default one and therefore cannot be used as a bad value.
    auto entry = [&](const std::string& file, const std::string& size = "3", const std::string& hash = "") {
        return R"({"file": ")" + file + R"(", "size": )" + size + R"(, "sha256": ")" + (hash.empty() ? sha : hash) +
               R"("})";
    };
    struct Case {
        std::string json;
        std::string reason;
    };
    // The reason is only a fragment of the expected message. In the backslash case the four
    // characters become two in the JSON text and one in the parsed path.
    const std::vector<Case> cases = {
        {"{not json", "parse"},
        {"[]", "not a JSON object"},
        {R"({"format": 2, "id": "main", "version": "1", "entries": {}})", "unknown format"},
        {R"({"format": 1, "id": "../main", "version": "1", "entries": {}})", "not a plain name"},
        {R"({"format": 1, "id": "main", "version": "1"})", "no \"entries\""},
        {with(entry("/etc/passwd")), "outside the content folder"},
        {with(entry("Songs/../../secret")), "outside the content folder"},
        {with(entry("Songs\\\\intro.txt")), "outside the content folder"},
        {with(entry("")), "outside the content folder"},
        {with(entry("a.txt", "-1")), "impossible size"},
        {with(entry("a.txt", "\"3\"")), "wrong type"},
        {with(entry("a.txt", "3", std::string(64, 'A'))), "SHA-256"},
        {with(entry("a.txt", "3", "abc")), "SHA-256"},
        {R"({"format": 1, "id": "main", "version": "1", "entries": {"": {}}})", "empty address"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Catalog::Parse(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << " gave: " << error;
    }
    // The same helpers with a good path must parse, which shows that the cases above fail for
    // their own fault and not because of the shared wrapper.
    std::string error;
    EXPECT_TRUE(Catalog::Parse(with(entry("Songs/intro.txt")), &error)) << error;
}

TEST_F(AssetTest, MalformedPackagedCatalogueFailsStartUpButTheOthersServe) {
    WriteContent("a.txt", "abc");
    Package("main");
    WriteFile(content / "catalogs/broken.json", R"({"format": 1, "id": "broken"})");

    auto init = Assets::Initialize();
    Frame();
    ASSERT_EQ(init->status(), AsyncStatus::Failed);
    // The error has to name the offending file, since several catalogues can lie side by side.
    EXPECT_NE(init->error().find("broken.json"), std::string::npos) << init->error();

    // The failed start-up does not block later loads: "main" was read and still serves its
    // address.
    auto a = Assets::LoadAsync<TextAsset>("a.txt");
    Frame();
    ASSERT_EQ(a.status(), AsyncStatus::Succeeded) << a.error();
    EXPECT_EQ(a.result()->text(), "abc");
}

TEST_F(AssetTest, EntriesCanNeverReachOutsideTheContentFolder) {
    WriteFile(root / "secret.txt", "secret");
    WriteContent("a.txt", "abc");
    std::filesystem::create_symlink(root / "secret.txt", content / "link.txt");
    // A catalogue that lists the link as if it were the asset.
    Catalog catalog{"main", "1", {{"link", {"link.txt", 6, Sha256Hex("secret")}}}};
    // Written by hand because listing the folder leaves symlinks out. The size 6 and the hash
    // match the target's bytes, so only the path check can refuse this load.
    WriteFile(content / "catalogs/main.json", catalog.ToJson());

    auto link = Assets::LoadAsync<TextAsset>("link");
    Frame();
    ASSERT_EQ(link.status(), AsyncStatus::Failed);
    EXPECT_NE(link.error().find("outside the content folder"), std::string::npos) << link.error();
    EXPECT_EQ(link.result(), nullptr);
}
