#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "services/DeviceBridge.h"
#include "services/Reports.h"
#include "services/ServiceConfig.h"

namespace fs = std::filesystem;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "marimbola-services-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        fs::create_directories(root / "data");
        fs::create_directories(root / "content");
        engine::Application::SetPaths((root / "data").string(), (root / "cache").string(), (root / "content").string());
        services::ServiceConfig::Reload();
    }
    void TearDown() override {
        // The paths go back and the settings are reloaded before the folder is removed, so the
        // next test does not inherit values from it.
        engine::Application::SetPaths({}, {}, {});
        services::ServiceConfig::Reload();
        fs::remove_all(root);
    }
    static void Write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    // parse throws on a broken line, so reading the log back also proves that every line is valid
    // JSON.
    std::vector<nlohmann::json> Lines(const fs::path& path) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    fs::path root;
};

}  // namespace

TEST_F(ServicesTest, ReportsAreOneObjectALineAndRotateBySize) {
    services::Reports::Append("analytics", "Login", {{"LoginDay", std::int64_t{3}}, {"Isfirstlogin", true}});
    const auto lines = Lines(root / "data" / "events.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // Compared as parsed objects, so the order of the keys in the file does not matter.
    EXPECT_EQ(lines[0],
              nlohmann::json::parse(
                  R"({"service":"analytics","event":"Login","properties":{"LoginDay":3,"Isfirstlogin":true}})"));

    const std::string big(64 * 1024, 'x');
    // 70 entries of 64 KiB come to about 4.4 MiB, enough to push the log over its limit and into
    // events.1.jsonl.
    for (int i = 0; i < 70; ++i) services::Reports::Append("analytics", "Big", {{"text", big}});
    EXPECT_TRUE(fs::exists(root / "data" / "events.1.jsonl"));
    EXPECT_LE(fs::file_size(root / "data" / "events.jsonl"),
              static_cast<std::uintmax_t>(services::Reports::kRotateBytes));
    // Text that is not UTF-8 is still written as a valid line.
    services::Reports::Append("analytics", "Odd", {{"text", std::string("\xff\xfe")}});
    EXPECT_EQ(Lines(root / "data" / "events.jsonl").back()["event"], "Odd");
}

TEST_F(ServicesTest, TheDataFolderOverridesThePackagedSettings) {
    Write(root / "content" / "services.json", R"({"contentServer": "https://packaged", "adUnit": "a1"})");
    // No Reload is needed here: the file was written after the one in SetUp, and the settings are
    // read at the first Get.
    EXPECT_EQ(services::ServiceConfig::Get("contentServer"), "https://packaged");
    Write(root / "data" / "services.json", R"({"contentServer": "http://127.0.0.1:9"})");
    services::ServiceConfig::Reload();
    EXPECT_EQ(services::ServiceConfig::Get("contentServer"), "http://127.0.0.1:9");
    // Overriding works key by key, so adUnit still comes from the packaged file.
    EXPECT_EQ(services::ServiceConfig::Get("adUnit"), "a1");
    EXPECT_EQ(services::ServiceConfig::Get("missing", "none"), "none");
    Write(root / "data" / "services.json", "{broken");
    services::ServiceConfig::Reload();
    // A data file that does not parse is ignored whole, which brings the packaged value back.
    EXPECT_EQ(services::ServiceConfig::Get("contentServer"), "https://packaged");
}

TEST_F(ServicesTest, TheDeviceStandInAnswersOnlyForItsPlugins) {
    services::DeviceBridgeStandIn device;
    const auto activity = device.GetStaticObject(services::DeviceBridge::kActivityClass, "currentActivity");
    EXPECT_TRUE(activity);
    EXPECT_NO_THROW(device.CallStaticString("com.tonvale.library.android.NativeTools", "GetCPU", activity));
    EXPECT_THROW(device.CallStaticString("com.example.None", "GetCPU", activity), services::DeviceCallError);
    device.SetHeadsetRoute(2);
    EXPECT_EQ(device.CallStaticInt("com.deg.headsetdetector.HeadsetDetector", "Detect"), 2);
}
