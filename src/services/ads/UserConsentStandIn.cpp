#include "services/ads/UserConsentStandIn.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/Application.h"
#include "services/Reports.h"
#include "services/ServiceConfig.h"
#include "services/ads/AdScreens.h"
#include "services/ads/Installed.h"
#include "services/ads/StandInClock.h"

namespace services {

using standin::Clock;

namespace {
// These words are the file format: change one and answers already kept under it read as None, so
// the player is asked again.
constexpr std::string_view kGranted = "granted";
constexpr std::string_view kRefused = "refused";
}  // namespace

UserConsent& UserConsent::Get() { return standin::Installed<UserConsent, UserConsentStandIn>::Get(); }

void UserConsent::Use(std::unique_ptr<UserConsent> implementation) {
    standin::Installed<UserConsent, UserConsentStandIn>::Use(std::move(implementation));
}

bool UserConsentStandIn::RegionRequiresConsent(std::string_view code) {
    // The match is exact, so "de" is not "DE". The array size must equal the number of codes: a
    // larger one would be filled up with empty entries, which an empty code would match.
    static constexpr std::array<std::string_view, 32> kRegions = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO", "GB", "CH"};
    return std::find(kRegions.begin(), kRegions.end(), code) != kRegions.end();
}

std::string UserConsentStandIn::Path() {
    const std::string& data = engine::Application::dataPath();
    return data.empty() ? std::string() : data + "/ad-consent.txt";
}

UserConsentStandIn::Answer UserConsentStandIn::Stored() {
    const std::string path = Path();
    if (path.empty()) return Answer::None;
    std::ifstream in(path);
    std::string word;
    in >> word;
    if (word == kGranted) return Answer::Granted;
    if (word == kRefused) return Answer::Refused;
    return Answer::None;
}

bool UserConsentStandIn::Required() const {
    return RegionRequiresConsent(ServiceConfig::Get("ads.country")) && Stored() == Answer::None;
}

bool UserConsentStandIn::CanRequestAds() {
    // With "FR", no answer or a refusal gives false and a grant true; a code off the list, such as
    // "US", gives true without asking.
    return !RegionRequiresConsent(ServiceConfig::Get("ads.country")) || Stored() == Answer::Granted;
}

void UserConsentStandIn::RequestConsentInfoUpdate(Done done) {
    Clock::Get().After(
        kUpdateSeconds,
        [this, done = std::move(done)] {
            updated_ = true;
            if (done) done(std::nullopt);
        },
        *this);
}

void UserConsentStandIn::LoadAndShowConsentFormIfRequired(Done done) {
    // `done` is only called from a timer, never before this method returns.
    auto finish = [this, done = std::move(done)](std::optional<std::string> error) {
        Clock::Get().After(
            0,
            [done, error] {
                if (done) done(error);
            },
            *this);
    };
    if (!updated_) return finish("the consent information has not been updated");
    if (!Required()) return finish(std::nullopt);
    AdScreens* screens = AdScreens::Current();
    if (!screens) return finish("no consent form can be shown");
    if (asking_) return finish("the consent form is already showing");
    asking_ = true;
    const engine::Ref<const engine::Lifetime> alive(this);
    screens->OpenConsentForm([this, alive, finish](bool granted) {
        if (!alive) return;
        asking_ = false;
        const std::string path = Path();
        // Written before `finish`, so that `done` can read the new answer back.
        if (!path.empty()) std::ofstream(path, std::ios::trunc) << (granted ? kGranted : kRefused) << '\n';
        Reports::Append("consent", "answer", {{"granted", granted}});
        finish(std::nullopt);
    });
}

}  // namespace services
