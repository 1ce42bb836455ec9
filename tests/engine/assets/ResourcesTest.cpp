/*
 * Checks how Resources looks things up: templates by the path they were registered under, and
 * builtin files by a path below builtin, with or without the extension. A path that finds nothing,
 * or leads out of the content folder, must give an empty result.
 */
#include <string>

#include "engine/assets/AssetFixture.h"
#include "engine/assets/JsonAsset.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"

using namespace engine;
using test::AssetTest;

TEST_F(AssetTest, TemplatesAreFoundByTheirPath) {
    Resources::Register("UI/Root", Template("Root", [](Transform* parent) -> GameObject& {
                            return GameObject::Create("Root", parent);
                        }));
    const Template root = Resources::LoadTemplate("UI/Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(root.Instantiate().name(), "Root");
    EXPECT_FALSE(Resources::LoadTemplate("UI/Missing"));
}

TEST_F(AssetTest, BuiltinFilesLoadByPathWithoutExtension) {
    WriteContent("builtin/Json/table.json", R"({"hp": 3})");
    WriteFile(root / "outside.json", "{}");
    std::filesystem::create_symlink(root / "outside.json", content / "builtin/Json/escape.json");

    const auto text = Resources::Load<TextAsset>("Json/table");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->name(), "table");
    EXPECT_EQ(text->text(), R"({"hp": 3})");
    // Compares the handles, not the text: both spellings must lead to the same loaded object.
    EXPECT_EQ(Resources::Load<TextAsset>("Json/table.json"), text);
    EXPECT_EQ(Resources::Load<TextAsset>("Json/table"), text);
    ASSERT_TRUE(Resources::Load<JsonAsset>("Json/table"));

    // The last path has no ".." in it and lies under builtin by name; it is the symlink to
    // outside.json, so refusing it takes looking at where the link ends.
    for (const char* bad : {"Json/missing", "../outside", "/etc/passwd", "Json/escape"}) {
        EXPECT_EQ(Resources::Load<TextAsset>(bad), nullptr) << bad;
    }
}
