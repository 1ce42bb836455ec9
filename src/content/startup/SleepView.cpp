/*
 * Builds a watcher object carrying the inactivity detector and, beneath it, a cover that starts
 * switched off. The detector is handed the cover and its button; this code only wires them and
 * adds no click listener itself. The cover's dim layer comes first, so the cat, the letters and
 * the button are laid over it.
 */
#include "content/startup/SleepView.h"

#include "content/kit/Kit.h"
#include "content/startup/Pieces.h"
#include "content/startup/StartupArt.h"
#include "content/startup/Sway.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/platform/InactivityDetector.h"

namespace content::startup {

namespace ui = engine::ui;
namespace palette = kit::palette;

namespace {
constexpr int kWakeUpText = 402;
}  // namespace

void SleepView(ui::RectTransform& canvas) {
    auto& watcher = Area(canvas, "InactivityDetector");
    auto& detector = watcher.gameObject().AddComponent<InactivityDetector>();
    auto& view = Area(watcher, "sleepView");
    // Only the cover is switched off; the watcher above it stays active, and with it the
    // detector's object.
    view.gameObject().SetActive(false);
    detector.sleepView = view.gameObject();
    Shade(view, "Dim", palette::Night.WithAlpha(0.86f));

    // The cover darkens at once; what is on it eases in.
    auto& content = Area(view, "Content");
    content.gameObject().AddComponent<kit::PopIn>();
    Picture(content, "Glow", art::Glow(820), 820, {0, 160}, palette::Violet.WithAlpha(0.35f));
    auto& cat = Picture(content, "Cat", art::CatFace(400, true), 400, {0, 160});
    auto& breath = cat.gameObject().AddComponent<Sway>();
    // With no travel set the cat stays in place and only its scale moves, between 0.975 and 1.025.
    breath.swell = 0.025f;
    breath.period = 3.2f;
    const struct { float size, x, y; } snores[] = {{84, 200, 380}, {64, 272, 462}, {48, 328, 526}};
    for (int i = 0; i < 3; ++i) {
        auto z = kit::Title(content, "z", {130, 130}, snores[i].size, palette::Lavender).At(snores[i].x, snores[i].y);
        auto& drift = z.gameObject().AddComponent<Sway>();
        drift.travel = {6, 12};
        drift.period = 3.2f;
        // Phases 0, 0.15 and 0.3 of the 3.2 second cycle: each letter runs 0.48 seconds ahead of
        // the one before, so they move as a wave.
        drift.phase = 0.15f * static_cast<float>(i);
    }

    auto wake = kit::Button(content, "continueBtn", "Tap to wake up", kit::Mint, {620, 160}).At(0, -250);
    Localised(*kit::ButtonLabel(wake.get()), kWakeUpText);
    detector.continueBtn = wake;
}

}  // namespace content::startup
