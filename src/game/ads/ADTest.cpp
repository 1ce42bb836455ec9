/*
 * Fills a panel with buttons that try out the ad units by hand. Start initialises the shared ADs
 * object, then adds the buttons. A press asks CanShow first and logs a line when there is nothing
 * to show. The handlers hold that object by reference, so it must outlive them.
 */
#include "game/ads/ADTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/ADs.h"

namespace {
void Say(const char* line) { engine::log::Info("{}", line); }
}  // namespace

void ADTest::Start() {
    ADs& ads = ADs::Instance();
    ads.Init();
    AddTestBtn("Play AppOpen Bidding", [&ads] {
        if (ads.AppOpenBidding->CanShow()) {
            ads.AppOpenBidding->Show("");
        } else {
            Say("TarnAds ADTest AppOpen No Ad to show");
        }
    });
    AddTestBtn("Play Rv Bidding", [&ads] {
        if (!ads.RVBidding->CanShow()) return Say("TarnAds ADTest RV No Ad to show");
        // The callbacks go in by position: started, failed, hidden, rewarded. They only log, so
        // swapping two would mislabel the lines without a compile error.
        ads.RVBidding->Show([] { Say("TarnAds ADTest RV start show"); }, [] { Say("TarnAds ADTest RV fail to show"); },
                            [] { Say("TarnAds ADTest RV hide"); }, [] { Say("TarnAds ADTest RV rewarded"); });
    });
    AddTestBtn("Play Inter Bidding", [&ads] {
        if (!ads.InterBidding->CanShow()) return Say("TarnAds ADTest Inter No Ad to show");
        ads.InterBidding->Show([] { Say("TarnAds ADTest Inter start show"); },
                               [] { Say("TarnAds ADTest Inter fail to show"); },
                               [] { Say("TarnAds ADTest Inter hide"); });
    });
    AddTestBtn("Play Native Bidding", [&ads] {
        if (!ads.NativeBidding->CanShow()) return Say("TarnAds ADTest Native No Ad to show");
        ads.NativeBidding->Show("", [] {});
    });
    AddTestBtn("Play Max Banner", [this, &ads] {
        // One button both shows and hides, going by this flag. Hiding skips CanShow, and a press
        // that finds no ad leaves the flag false, so the next press tries again.
        if (bannerShown_) {
            bannerShown_ = false;
            ads.MaxBanner->Hide();
        } else if (ads.MaxBanner->CanShow()) {
            bannerShown_ = true;
            ads.MaxBanner->Show();
        } else {
            Say("K4Q ADs Max Banner No Ad to show");
        }
    });
}

void ADTest::AddTestBtn(const std::string& name, std::function<void()> act) {
    // Without a template or a parent no button is made, and Start carries on.
    if (!BtnObj || !Content) return;
    engine::GameObject& copy = BtnObj.Instantiate(&Content->transform());
    // Named after its label, without spaces, so that each button can be told apart.
    std::string id;
    // "Play Rv Bidding" becomes "PlayRvBidding".
    for (char c : name) {
        if (c != ' ') id += c;
    }
    copy.SetName(id);
    // Lets the template itself stay switched off while its copies show.
    copy.SetActive(true);
    if (auto* label = copy.GetComponentInChildren<engine::ui::Text>(true)) label->SetText(name);
    if (auto* button = copy.GetComponent<engine::ui::Button>()) {
        button->onClick.AddListener(*this, [act = std::move(act)] { act(); });
    }
}
