// The ad plugin's payloads and the kept revenue record, damaged in many seeded ways: a payload
// that cannot be read is a failed load or an empty report, and every amount reported is finite.

#include <cmath>
#include <string>

#include "game/ads/AdFakes.h"
#include "game/ads/MaxNativeAgent.h"
#include "game/ads/RevenueData.h"
#include "support/Mutator.h"

namespace adtest {
namespace {

class DamagedPayloadsTest : public AdsTest {};

const std::string kPayload =
    R"({"network": "Placeholder", "revenue": 0.0125, "precision": "estimated", "part": "title", "distance": 12.5})";

}  // namespace

TEST_F(DamagedPayloadsTest, ANativeUnitReadsADamagedPayloadOrFailsTheLoad) {
    ADs& ads = Started();
    MaxNativeAgent& native = *ads.MaxNatives[0];
    FakeNativeObject* object = plugin->objects.at(native.UnitId);
    ASSERT_NE(object, nullptr);
    object->loaded = true;
    fuzz::Mutator mutator(4);
    for (int round = 0, rounds = fuzz::Rounds(150); round < rounds; ++round) {
        const std::string payload = mutator.Damage(kPayload);
        FromPluginThread([object, payload] {
            object->callback->onNativeAdLoaded(payload);
            object->callback->onRevenuePaid(payload);
            object->callback->onNativeAdClicked(payload);
        });
        ASSERT_TRUE(std::isfinite(native.Revenue())) << "round " << round << ": " << payload.substr(0, 200);
        if (native.cacheAd) {
            ASSERT_TRUE(std::isfinite(native.cacheAd->distance)) << "round " << round << ": " << payload.substr(0, 200);
        }
    }
    // Every amount that reached a report is a number.
    for (const auto& event : Events("Ad_Revenue_Postback")) {
        EXPECT_TRUE(event["properties"]["ad_revenue"].is_number()) << event.dump();
    }
}

TEST(DamagedRevenueRecord, ReadsFiniteAmountsOrNothing) {
    const std::string kept = RevenueData{{0.25, 0.5, 1e-4}, 1}.ToJson();
    fuzz::Mutator mutator(5);
    int read = 0, refused = 0;
    for (int round = 0, rounds = fuzz::Rounds(300); round < rounds; ++round) {
        const auto data = RevenueData::FromJson(mutator.Damage(kept));
        if (!data) {
            ++refused;
            continue;
        }
        ++read;
        for (const double v : data->values) ASSERT_TRUE(std::isfinite(v)) << "round " << round;
    }
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace adtest
