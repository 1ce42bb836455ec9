/*
 * Builds the object trees for the ad screens out of kit pieces: a dimming cover with a card on it,
 * or a bare strip for the banner. The builders hold no state and attach no listeners. They return
 * plain pointers to the parts a caller has to reach later, and those pointers are good only as
 * long as the tree under the given parent.
 */
#include "content/ads/AdLooks.h"

#include <algorithm>
#include <cmath>

#include "content/kit/Kit.h"
#include "content/startup/Pieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content::ads {

namespace ui = engine::ui;
namespace palette = kit::palette;
using startup::Area;
using startup::Shade;

namespace {

constexpr float kBannerHeight = 72;

// Shared by the text on these screens. Labels do not take touches, so one that overlaps a button
// or lies on the banner cannot swallow a press.
ui::Text& Words(ui::RectTransform& parent, const std::string& text, engine::Vec2 box, float size, engine::Vec2 at,
                engine::Color color = palette::Ink) {
    auto label = kit::Label(parent, text, box, size, color).At(at.x, at.y);
    label->raycastTarget = false;
    return label.get();
}

}  // namespace

std::string CountdownText(bool rewarded, int seconds) {
    // Zero or less gives an empty string, which blanks the label once the count has run out.
    if (seconds <= 0) return {};
    return (rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds);
}

CardParts PlaceholderCard(ui::RectTransform& parent, const services::AdCardLook& look) {
    CardParts parts;
    ui::Image& cover = Shade(parent, "AdCard", palette::Night.WithAlpha(0.92f));
    auto& coverRect = ui::RectTransform::Of(cover.gameObject());
    parts.root = &cover.gameObject();

    // The cover darkens at once; the card eases in.
    auto& card = kit::Card(coverRect, {900, 1180});
    card.gameObject().AddComponent<kit::PopIn>();
    kit::Badge(card, "Placeholder ad", kit::Pink, 64).At(0, 480);
    if (look.rewarded) {
        kit::Video(card, kit::Mint, 260).At(0, 170);
    } else {
        kit::Icon(card, "kit/note", 260).At(0, 170);
    }
    Words(card, look.kind, {800, 120}, 80, {0, -60});
    Words(card, "Served by " + look.network, {800, 70}, 44, {0, -150}, palette::Plum);
    // Empty until a count is set, so the card shows no number before the first one arrives.
    parts.countdown = &Words(card, "", {800, 70}, 48, {0, -250}, palette::Violet);

    auto close = kit::RoundButton(card, "closeButton", "kit/close", 96).Anchor(1, 1).At(-36, -36);
    parts.closeButton = close;
    if (look.clickable) {
        auto learnMore = kit::Button(card, "learnMoreButton", "Learn more", kit::Mint, {560, 140}).At(0, -420);
        parts.learnMoreButton = learnMore;
        // The close control's centre, from the card's centre: half the card less its inset and radius.
        const engine::Vec2 closeAt{900 / 2.0f - 36 - 48, 1180 / 2.0f - 36 - 48};
        // The button's centre is (0, -420). The close control's is (450 - 84, 590 - 84) = (366,
        // 506), so the distance is the hypotenuse of 366 and 926, about 995.7. The card size, the
        // inset of 36, the diameter of 96 and the -420 are repeated here as literals; change them
        // above and here together, or the reported distance no longer matches the layout.
        parts.ctaToClose = std::hypot(closeAt.x - 0.0f, closeAt.y - (-420.0f));
    }
    return parts;
}

engine::GameObject& BannerStrip(ui::RectTransform& parent) {
    auto& strip = ui::RectTransform::Create("AdBanner", &parent);
    // Anchored to both bottom corners, the strip takes its width from the parent, which is why its
    // own width below is 0. The pivot on the bottom edge makes the height grow upwards from the
    // screen's edge.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, kBannerHeight});
    strip.SetAnchoredPosition({0, 0});
    auto& back = strip.gameObject().AddComponent<ui::Image>();
    back.color = palette::Plum.WithAlpha(0.9f);
    back.raycastTarget = false;
    auto& label = Words(strip, "Placeholder ad", {1000, kBannerHeight - 16}, 30, {0, 0}, palette::Lavender);
    label.gameObject().SetName("BannerLabel");
    return strip.gameObject();
}

void SetBannerNetwork(engine::GameObject& strip, const std::string& network) {
    // ShowBanner sets the network before it activates the strip, so the label must be found while
    // the strip is still hidden.
    if (auto* label = strip.GetComponentInChildren<ui::Text>(true)) {
        label->SetText(network.empty() ? "Placeholder ad" : "Placeholder ad \u00b7 " + network);
    }
}

ConsentParts ConsentForm(ui::RectTransform& parent) {
    ConsentParts parts;
    ui::Image& cover = Shade(parent, "ConsentForm", palette::Night.WithAlpha(0.8f));
    auto& coverRect = ui::RectTransform::Of(cover.gameObject());
    parts.root = &cover.gameObject();

    auto& card = kit::Card(coverRect, {920, 920});
    card.gameObject().AddComponent<kit::PopIn>();
    Words(card, "Your privacy", {800, 110}, 72, {0, 330});
    ui::Text& body = Words(card,
                           "This game shows ads. May we and our ad partners use data from this device to choose "
                           "ads that suit you?",
                           {780, 300}, 46, {0, 100}, palette::Plum);
    // The question is far longer than one line of the 780-unit box.
    body.style.wrap = true;
    parts.acceptButton = kit::Button(card, "acceptButton", "Accept", kit::Mint, {600, 140}).At(0, -180);
    parts.refuseButton = kit::Button(card, "refuseButton", "No, thanks", kit::Violet, {600, 120}).At(0, -340);
    return parts;
}

DebuggerParts DebuggerList(ui::RectTransform& parent, const std::vector<services::AdDebuggerLine>& lines) {
    DebuggerParts parts;
    ui::Image& cover = Shade(parent, "MediationDebugger", palette::Night.WithAlpha(0.85f));
    auto& coverRect = ui::RectTransform::Of(cover.gameObject());
    parts.root = &cover.gameObject();

    constexpr float kWidth = 1000, kRow = 64;
    // Lines past the twentieth are dropped, which keeps the card at 300 + 64 * 20 = 1580 units at
    // most.
    const size_t shown = std::min<size_t>(lines.size(), 20);
    // The title and the margins, then a row a line.
    const float height = 300 + kRow * static_cast<float>(shown);
    auto& card = kit::Card(coverRect, {kWidth, height});
    Words(card, "Mediation debugger", {760, 100}, 60, {0, height / 2 - 90});
    parts.closeButton = kit::RoundButton(card, "closeButton", "kit/close", 96).Anchor(1, 1).At(-36, -36);
    for (size_t i = 0; i < shown; ++i) {
        const auto& line = lines[i];
        // Measured down from the card's top edge, with y counted from its centre. Three lines give
        // a height of 492, so the title sits at 156 and the rows at 46, -18 and -82.
        const float y = height / 2 - 200 - kRow * static_cast<float>(i);
        ui::Text& row =
            Words(card, line.format + "   " + line.unit + "   " + line.state, {kWidth - 80, kRow - 8}, 30, {0, y});
        row.style.horizontalAlign = engine::text::HorizontalAlign::Left;
        // A long line shrinks from 30 towards 16 to fit the 920-unit row.
        row.style.bestFit = true;
        row.style.maxSize = 30;
        row.style.minSize = 16;
    }
    return parts;
}

}  // namespace content::ads
