// The services' settings file and the attribution service's conversion data, damaged in many
// seeded ways: what cannot be read is left out, never a crash.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "services/ServiceConfig.h"
#include "services/analytics/Attribution.h"
#include "support/Mutator.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which the caller has to check for.
std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace

TEST(DamagedServicePayloads, ConversionDataKeepsWhatItCanRead) {
    // Holds strings, a flag, a number and a nested object, so damage can reach each kind of value.
    const std::string data =
        R"({"af_status": "Non-organic", "media_source": "tests", "is_first_launch": true, "cost_cents_USD": 0,)"
        R"( "campaign": {"id": 7, "name": "spring"}, "install_time": "2027-01-05 09:00:00.000"})";
    // The fixed seed makes a failing round come up again on the next run.
    fuzz::Mutator mutator(6);
    int read = 0;
    for (int round = 0, rounds = fuzz::Rounds(300); round < rounds; ++round) {
        const auto values = services::Attribution::ParseConversionData(mutator.Damage(data));
        read += values.empty() ? 0 : 1;
    }
    // Without this check, a parser that gave up on every input would pass too.
    EXPECT_GT(read, 0);
}

TEST(DamagedServicePayloads, ADamagedSettingsFileGivesTheFallbacks) {
    // mkdtemp replaces the X's in place, so it needs a buffer it may write to.
    std::string pattern = (fs::temp_directory_path() / "marimbola-services-XXXXXX").string();
    const fs::path root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "data");
    fs::create_directories(root / "content");
    engine::Application::SetPaths((root / "data").string(), (root / "cache").string(), (root / "content").string());
    const std::string shipped = Read(fs::path(MARIMBOLA_SOURCE_DIR) / "assets" / "services" / "services.json");
    ASSERT_FALSE(shipped.empty());
    fuzz::Mutator mutator(7);
    for (int round = 0, rounds = fuzz::Rounds(200); round < rounds; ++round) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before Reload.
        std::ofstream(root / "data" / "services.json", std::ios::trunc) << mutator.Damage(shipped);
        services::ServiceConfig::Reload();
        (void)services::ServiceConfig::Get("contentServer", "none");
        // What a shipped key yields depends on the damage, so its value is ignored; a key that was
        // never there has one right answer.
        EXPECT_EQ(services::ServiceConfig::Get("no such key", "fallback"), "fallback");
    }
    engine::Application::SetPaths({}, {}, {});
    services::ServiceConfig::Reload();
    fs::remove_all(root);
}
