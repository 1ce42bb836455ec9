#pragma once
// The local stand-in of the user-consent platform. Players whose region requires consent (the
// European Economic Area, the United Kingdom and Switzerland) are asked once; the answer is kept
// in the data folder, as the platform keeps its own.

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "services/ads/UserConsent.h"

namespace services {

class UserConsentStandIn final : public UserConsent, public engine::Lifetime {
public:
    enum class Answer { None, Granted, Refused };
    static constexpr float kUpdateSeconds = 0.2f;

    void RequestConsentInfoUpdate(Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    bool CanRequestAds() override;
    bool Refused() override { return Stored() == Answer::Refused; }

    static bool RegionRequiresConsent(std::string_view countryCode);
    // The kept answer, and where it is kept.
    static Answer Stored();
    static std::string Path();

private:
    bool Required() const;

    bool updated_ = false;
    bool asking_ = false;
};

}  // namespace services
