/*
 * Exercises settings that the whole process shares: they live in memory until a file is opened,
 * and from then on in that file. Stored handles hold just a key and a default here and go through
 * the same shared settings, so a change made by either side is seen by the other. As this state
 * outlives a test, it is closed and reset both before and after each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/store/Settings.h"
#include "engine/store/Stored.h"
#include "engine/store/TempFolder.h"

using namespace engine;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Closing comes before the reset, because a reset leaves the values of an open file alone
        // and clears only those in memory.
        Settings::Close();
        Runtime::Get().Reset();
    }
    void TearDown() override {
        Settings::Close();
        Runtime::Get().Reset();
    }
    TempFolder folder;
};

}  // namespace

TEST_F(SettingsTest, WithoutAFileValuesLiveInMemoryUntilReset) {
    EXPECT_FALSE(Settings::IsPersistent());
    Settings::SetInt("PlayerGold", 10);
    EXPECT_EQ(Settings::GetInt("PlayerGold"), 10);
    Runtime::Get().Reset();
    EXPECT_EQ(Settings::GetInt("PlayerGold", -1), -1);
}

TEST_F(SettingsTest, AnOpenedFileKeepsItsValuesAcrossResetAndReopening) {
    // The "data" folder does not exist yet, so opening has to create it.
    const std::string path = folder / "data/settings.db";
    Settings::SetInt("Memory", 1);
    Settings::Open(path);
    EXPECT_TRUE(Settings::IsPersistent());
    // Opening switches to the file's values; what was set in memory is not carried over.
    EXPECT_FALSE(Settings::HasKey("Memory"));
    Settings::SetString("_LastNameID_", "Songs/First");
    Runtime::Get().Reset();
    EXPECT_EQ(Settings::GetString("_LastNameID_"), "Songs/First");
    Settings::Close();
    EXPECT_EQ(Settings::GetString("_LastNameID_", "none"), "none");
    Settings::Open(path);
    EXPECT_EQ(Settings::Peek("_LastNameID_"), StoredValue(std::string("Songs/First")));
}

TEST_F(SettingsTest, AFailedOpenKeepsTheStoreInUse) {
    Settings::Open(folder / "settings.db");
    Settings::SetInt("A", 1);
    // An ordinary file stands where the next path needs a folder, so that open cannot succeed.
    WriteFile(folder / "file", "");
    EXPECT_THROW(Settings::Open(folder / "file/settings.db"), StoreError);
    EXPECT_TRUE(Settings::IsPersistent());
    EXPECT_EQ(Settings::GetInt("A"), 1);
}

TEST_F(SettingsTest, StoredValueIsOneLine) {
    Stored<int> loginDay{"LoginDayNumber_", 0};
    Stored<float> slideSpeed{"SlideSpeedData_", 4.0f};
    Stored<std::string> lastSong{"_LastNameID_", "-1"};

    EXPECT_EQ(loginDay.key(), "LoginDayNumber_");
    EXPECT_EQ(slideSpeed.defaultValue(), 4.0f);
    EXPECT_EQ(lastSong.Get(), "-1");
    EXPECT_EQ(static_cast<float>(slideSpeed), 4.0f);
    EXPECT_FALSE(loginDay.IsSet());

    // The handle converts to its value, here the default 0, so 1 is written.
    loginDay.Set(loginDay + 1);
    slideSpeed.Set(2.5f);
    lastSong.Set("Songs/First");
    EXPECT_EQ(Settings::GetInt("LoginDayNumber_"), 1);
    EXPECT_EQ(Settings::GetFloat("SlideSpeedData_"), 2.5f);
    const std::string song = lastSong;
    EXPECT_EQ(song, "Songs/First");

    // A value stored as another type reads as the default.
    Settings::SetString("LoginDayNumber_", "7");
    // The text "7" is not turned into a number: the read gives 0.
    EXPECT_EQ(loginDay.Get(), 0);
    loginDay.Delete();
    EXPECT_FALSE(loginDay.IsSet());
}
