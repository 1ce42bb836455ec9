/*
 * Puts the ad services' screens on one canvas and passes button presses back to the services as
 * callbacks. The trees come from the builders in AdLooks; this code attaches the listeners and
 * keeps references for later updates. Cards are tracked by id and several can be open, while there
 * is one banner, reused, and one debugger. The canvas is made on first use, and again if it has
 * been destroyed.
 */
#include "content/ads/AdScreensView.h"

#include <map>
#include <memory>

#include "content/ads/AdLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ads {

namespace ui = engine::ui;

namespace {

// Over every screen of the game and the launch canvas, under the frame-rate label.
constexpr int kAdsCanvasOrder = 900;

class AdScreensView final : public services::AdScreens {
public:
    CardId OpenCard(const services::AdCardLook& look, CardEvents events) override {
        // Canvas() has to run before the card is stored: when it makes a new canvas it clears
        // cards_, which would take the new entry with it.
        const CardParts parts = PlaceholderCard(Canvas(), look);
        // The first id is 1. The counter is not set back when the cards are cleared, so a late
        // call with an old id finds nothing instead of hitting a newer card.
        const CardId id = ++nextCard_;
        cards_[id] = {parts.root, parts.countdown, look.rewarded};
        // The card owns its listeners, so they end with it.
        const engine::Lifetime& life = *parts.root;
        if (parts.closeButton && events.closePressed) {
            parts.closeButton->onClick.AddListener(life, [call = events.closePressed] { call(); });
        }
        if (parts.learnMoreButton && events.clicked) {
            // The distance is copied into the listener because parts is gone by the time the
            // button is pressed.
            parts.learnMoreButton->onClick.AddListener(
                life, [call = events.clicked, distance = parts.ctaToClose] { call("cta", distance); });
        }
        return id;
    }

    void ShowCountdown(CardId card, int seconds) override {
        const auto it = cards_.find(card);
        if (it == cards_.end() || !it->second.countdown) return;
        it->second.countdown->SetText(CountdownText(it->second.rewarded, seconds));
    }

    void CloseCard(CardId card) override {
        const auto it = cards_.find(card);
        if (it == cards_.end()) return;
        // The tree may already be gone, for example after a runtime reset; then only the entry is
        // left to remove.
        if (it->second.root) engine::Destroy(it->second.root.Get());
        cards_.erase(it);
    }

    void ShowBanner(bool shown, const std::string& network) override {
        if (!shown) {
            // Hiding keeps the strip for the next showing, and makes neither strip nor canvas if
            // there is none yet.
            if (banner_) banner_->SetActive(false);
            return;
        }
        if (!banner_) banner_ = &BannerStrip(Canvas());
        SetBannerNetwork(*banner_, network);
        banner_->SetActive(true);
    }

    void OpenConsentForm(std::function<void(bool granted)> answered) override {
        const ConsentParts parts = ConsentForm(Canvas());
        const engine::Ref<engine::GameObject> root(parts.root);
        // Both buttons share this. The form is destroyed before the answer is passed on, and a
        // press that finds it gone reports nothing.
        auto answer = [root, answered](bool granted) {
            if (!root) return;
            engine::Destroy(root.Get());
            if (answered) answered(granted);
        };
        parts.acceptButton->onClick.AddListener(*parts.root, [answer] { answer(true); });
        parts.refuseButton->onClick.AddListener(*parts.root, [answer] { answer(false); });
    }

    void OpenDebugger(const std::vector<services::AdDebuggerLine>& lines) override {
        // Opening the list again replaces the one on screen, so two never stack up.
        if (debugger_) engine::Destroy(debugger_.Get());
        const DebuggerParts parts = DebuggerList(Canvas(), lines);
        debugger_ = parts.root;
        const engine::Ref<engine::GameObject> root(parts.root);
        parts.closeButton->onClick.AddListener(*parts.root, [root] {
            if (root) engine::Destroy(root.Get());
        });
    }

private:
    // References instead of plain pointers, because the objects can be destroyed while the entry
    // remains.
    struct Card {
        engine::Ref<engine::GameObject> root;
        engine::Ref<ui::Text> countdown;
        bool rewarded = false;
    };

    // Made again after a runtime reset took it away.
    ui::RectTransform& Canvas() {
        if (!canvas_) {
            auto& rect = ui::RectTransform::Create("AdScreens");
            auto& canvas = rect.gameObject().AddComponent<ui::Canvas>();
            canvas.sortingOrder = kAdsCanvasOrder;
            // Clear: the screens under it already draw the side bars of a wide window.
            canvas.barColor = {0, 0, 0, 0};
            engine::SceneManager::DontDestroyOnLoad(rect.gameObject());
            canvas_ = &rect;
            // These entries belonged to the old canvas, whose objects went with it.
            cards_.clear();
            banner_.Reset();
        }
        return *canvas_;
    }

    engine::Ref<ui::RectTransform> canvas_;
    engine::Ref<engine::GameObject> banner_, debugger_;
    std::map<CardId, Card> cards_;
    CardId nextCard_ = 0;
};

}  // namespace

void InstallAdScreens() {
    // The cast also yields null when other screens are installed, and those are then replaced.
    // When this view is already in place it stays, with its open cards and its id counter.
    if (dynamic_cast<AdScreensView*>(services::AdScreens::Current())) return;
    services::AdScreens::Use(std::make_unique<AdScreensView>());
}

}  // namespace content::ads
