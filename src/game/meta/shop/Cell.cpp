/*
 * Fills a carousel card from a role record and keeps its marks in step with the stored selection.
 * UpdateContent rewrites the whole card, since one card may show different roles in turn, while
 * UpdateCheck refreshes only the worn and owned marks. UpdatePosition poses the card through its
 * animator, and OnEnable repeats the last position. Clicks go out through the shared Context,
 * whose SelectedIndex decides which card is drawn large.
 */
#include "game/meta/shop/Cell.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/ui/framework/PanelSteps.h"

const char* const Cell::AnimatorHash = "scroll";

namespace {

// The card's button: larger at the centre, lifted a little.
constexpr engine::Vec2 kSelectedSize{315, 335};
constexpr engine::Vec2 kSelectedAt{0, 11};
constexpr engine::Vec2 kUncheckedSize{288, 310};

using PanelSteps::SetActive;

GameCacheData* Store() { return GameCacheData::Instance.Get(); }

}  // namespace

void Cell::Start() {
    PanelSteps::OnClick(*this, button.Get(), [this] {
        // Index is read at the time of the click, so a card given another place reports the new
        // one.
        if (Context() && Context()->OnCellClicked) Context()->OnCellClicked(Index);
    });
}

// UpdatePosition stores but cannot play a position while the card is inactive, so the stored one
// is applied here.
void Cell::OnEnable() { UpdatePosition(currentPosition); }

std::string Cell::AttributeText(const ItemData& data) {
    switch (data.attributeType) {
        // The card counts the extra hearts beyond the first, as the carousel always has.
        case AttributeType::Hp: return fmt::format("+{0}", data.hp - 1);
        // A coinPercent of 0.15 reads "+15%"; rounding keeps a product that falls just under a
        // whole number from losing one percent.
        case AttributeType::Gold: return fmt::format("+{0}%", static_cast<int>(std::lround(data.coinPercent * 100)));
        default: return "";
    }
}

bool Cell::InUse() const {
    GameCacheData* store = Store();
    return store && id == store->GetSelectedRole();
}

void Cell::UpdateContent(const ItemData& data) {
    itemData = data;
    // Named after its role, so that a card can be found by what it shows.
    gameObject().SetName("Cell" + data.Id);
    if (headImage) headImage->sprite = data.Head;
    // Must come before InUse, which compares this id with the selected role.
    id = data.Id;
    if (InUse()) {
        SetActive(goCheck, true);
        SetAttributeBg(true);
    } else {
        SetActive(goCheck, false);
        SetAttributeBg(false);
    }
    // Runs before the badge test at the end: Selected may raise the role's new number from 0 to 1,
    // and the badge is then left off in the same pass.
    if (Context() && Index == Context()->SelectedIndex) {
        Selected();
    } else {
        Unchecked();
    }
    SetActive(goUseImage, data.IsUnlock);
    // The bonus icons and the badge are cleared first, so nothing remains from the role shown
    // before.
    SetActive(goCrystal, false);
    SetActive(goHp, false);
    SetActive(goNew, false);
    switch (data.attributeType) {
        case AttributeType::Hp:
            SetActive(goAttributeType, true);
            SetActive(goHp, true);
            break;
        case AttributeType::Gold:
            SetActive(goAttributeType, true);
            SetActive(goCrystal, true);
            break;
        default: SetActive(goAttributeType, false);
    }
    if (attributeText) attributeText->SetText(AttributeText(data));
    GameCacheData* store = Store();
    if (data.roleType == RoleType::New && store && store->GetRoleNewNumber(data.Id) != 1) SetActive(goNew, true);
}

void Cell::SetAttributeBg(bool isCheck) {
    SetActive(goAttributeCheck, isCheck);
    SetActive(goAttributeNone, !isCheck);
}

void Cell::Selected() {
    GameCacheData* store = Store();
    // Only 0 is raised to 1, so any other stored number is kept. The badge itself changes at the
    // next UpdateContent.
    if (store && itemData.roleType == RoleType::New && store->GetRoleNewNumber(itemData.Id) == 0) {
        store->SetRoleNewNumber(itemData.Id, 1);
    }
    if (button) {
        auto& rect = engine::ui::RectTransform::Of(button->gameObject());
        rect.SetSizeDelta(kSelectedSize);
        rect.SetAnchoredPosition(kSelectedAt);
    }
}

void Cell::Unchecked() {
    if (!button) return;
    auto& rect = engine::ui::RectTransform::Of(button->gameObject());
    rect.SetSizeDelta(kUncheckedSize);
    rect.SetAnchoredPosition({0, 0});
}

void Cell::UpdatePosition(float position) {
    currentPosition = position;
    if (!animator || !animator->gameObject().activeInHierarchy() || !animator->enabled()) return;
    animator->Play(AnimatorHash, -1, position);
    // Holds the pose: at a normal speed the state would play on from the position just set.
    animator->speed = 0;
}

void Cell::UpdateCheck() {
    GameCacheData* store = Store();
    if (InUse()) {
        SetActive(goCheck, true);
        SetAttributeBg(true);
        // Sets the owned mark for a role unlocked since the card was filled. The flag changes in
        // this card's own copy of the record, not in the list it came from.
        if (store && store->GetRoleUnlock(id) == 1) {
            SetActive(goUseImage, true);
            itemData.IsUnlock = true;
        }
    } else {
        SetActive(goCheck, false);
        SetAttributeBg(false);
    }
}
