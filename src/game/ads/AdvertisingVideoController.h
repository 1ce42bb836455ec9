#pragma once
// What screens ask of the ads: rewarded videos, interstitials and native ads.
//
// Incomplete: this issue brings the native ad call of the idle watcher; without ad mediation no
// ad is ready, so every request goes straight to its continuation.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdvertisingVideoController : public engine::Component {
public:
    static inline engine::Ref<AdvertisingVideoController> Instance;

    // Shows a native ad under the placement when one can be shown, then calls onClose (if given).
    void PlayNativeAd(const std::string& adsType, std::function<void()> onClose);

protected:
    void Awake() override { Instance = this; }
};
