#pragma once
// The user-consent platform of the app-open ad network: whether the player must be asked, the
// consent form, and whether ads may be requested. Callbacks come on the main thread, with an
// error text or none.
//
// The stand-in asks players of the regions that require it (services.json's "ads.country") once,
// on a small form, and keeps the answer in the data folder.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace services {

class UserConsent {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;

    virtual ~UserConsent() = default;
    virtual void RequestConsentInfoUpdate(Done done) = 0;
    // Shows the form when the player must still be asked; done once it is answered or not needed.
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() = 0;
    // The player was asked and said no.
    virtual bool Refused() = 0;

    // The one in use; the stand-in unless another was installed. A runtime reset brings a fresh stand-in.
    static UserConsent& Get();
    static void Use(std::unique_ptr<UserConsent> implementation);
};

}  // namespace services
