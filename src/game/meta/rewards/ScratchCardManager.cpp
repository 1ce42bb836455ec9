/*
 * Prepares a scratch card, fills the prize face beneath it and plays the coin flight. Show calls
 * Init, which attaches materials the card lacks; InitData then writes a record's picture and text.
 * EndAnimator picks the final picture, and GoldAnimator flies coins only if SetGoldAnimator armed
 * it. Init and InitData both disarm the flight, so SetGoldAnimator has to come after them.
 */
#include "game/meta/rewards/ScratchCardManager.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/scratch/ScratchProgress.h"
#include "game/meta/rewards/RewardSteps.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"
#include "game/ui/framework/PanelSteps.h"
#include "game/ui/screens/InternalStartPlayUIPanel.h"

namespace {

using PanelSteps::SetActive;

}  // namespace

void ScratchCardManager::Show(engine::Camera* camera) {
    MainCamera = camera;
    // The card stays off while Init runs, so it is switched on only with its materials and brush
    // in place.
    SetActive(goScratchCard, false);
    gameObject().SetActive(true);
    Init();
    SetActive(goScratchCard, true);
}

void ScratchCardManager::Init() {
    landRweardType = LandRweardType::None;
    engine::ui::ScratchSurface* card = Card.Get();
    if (!card) return;
    // Only a missing camera is filled in: a later Show with another camera changes MainCamera but
    // not the card's.
    if (!card->camera) card->camera = MainCamera;
    // Materials are built once and kept on the card, so later showings reuse them, and a material
    // set beforehand is respected.
    if (!card->surfaceMaterial) {
        auto material = std::make_shared<engine::Material>(MaskShader);
        if (ScratchSurfaceSprite) material->SetMainTexture(ScratchSurfaceSprite->texture);
        card->surfaceMaterial = material;
    }
    if (!card->eraserMaterial) {
        eraserMaterial = std::make_shared<engine::Material>(BrushShader);
        eraserMaterial->SetMainTexture(EraseTexture);
        card->eraserMaterial = eraserMaterial;
    }
    // Unlike the materials, brush size and mode are applied on every showing.
    card->brushScale = EraseTextureScale;
    card->mode = Mode;
    if (!card->progressMaterial) {
        if (ScratchSurfaceSpriteHasAlpha) {
            card->progressMaterial = std::make_shared<engine::Material>(MaskProgressCutOffShader);
            card->progressMaterial->SetFloat(kCutOff, MaskProgressCutOffValue);
        } else {
            card->progressMaterial = std::make_shared<engine::Material>(MaskProgressShader);
        }
    }
    // The other render types stop here; only canvas mode needs the picture object wired up.
    if (RenderType != ScratchCardRenderType::CanvasRenderer || !ImageCard) return;
    ImageCard->SetActive(true);
    card->surfaceObject = ImageCard;
    if (auto* image = ImageCard->GetComponent<engine::ui::Image>()) {
        image->sprite = ScratchSurfaceSprite;
        // The card's own material every time, so that a later showing still draws through the mask.
        image->material = card->surfaceMaterial;
    }
}

// Also writes to the record: its Cotent receives the prize text, so the caller's object changes.
void ScratchCardManager::InitData(GuagualeReward& record) {
    landRweardType = LandRweardType::None;
    SetActive(head, true);
    SetActive(headMusic, false);
    isEndShow = true;
    if (head && spriteOf && !record.head.empty()) head->sprite = spriteOf(record.head);
    std::string shown;
    switch (record.landRweardType) {
        case LandRweardType::None: shown = "Keep up the good work"; break;
        case LandRweardType::Diamond:
            // The two texts differ for coins: 50 shows as "+50" on the face and is stored as
            // "+50COINS". That is why the shared Cotent call below leaves coins out.
            shown = fmt::format("+{0}", record.diamondNumber);
            record.Cotent(fmt::format("+{0}COINS", record.diamondNumber));
            break;
        case LandRweardType::Role: shown = "Limited Role"; break;
        case LandRweardType::Music: {
            InternalUIRootUIPanel* root = InternalUIRootUIPanel::Instance.Get();
            InternalStartPlayUIPanel* home = root ? root->GetInternalStartUIPanel() : nullptr;
            if (home && headMusic) home->IconImage(record.headName, headMusic.Get());
            SetActive(headMusic, true);
            SetActive(head, false);
            // A song ends on its own picture, so EndAnimator will choose headMusicJ.
            isEndShow = false;
            shown = record.MusicName();
            break;
        }
        case LandRweardType::Free: shown = "Free once"; break;
        // An unlisted kind leaves both the text on the face and the record's text as they were.
        default: return;
    }
    if (record.landRweardType != LandRweardType::Diamond) record.Cotent(shown);
    if (cotentText) cotentText->SetText(shown);
}

void ScratchCardManager::EndAnimator() {
    SetActive(headJ, isEndShow);
    SetActive(headMusicJ, !isEndShow);
}

void ScratchCardManager::SetGoldAnimator(LandRweardType kind) { landRweardType = kind; }

void ScratchCardManager::GoldAnimator(int /*number*/) {
    // Does nothing unless SetGoldAnimator has armed it with the coin kind.
    if (landRweardType != LandRweardType::Diamond) return;
    // Without a card picture this is null, and CanvasPoint lets the coins start at (0, 0).
    const engine::Component* from =
        ImageCard ? static_cast<const engine::Component*>(ImageCard->GetComponent<engine::ui::RectTransform>())
                  : nullptr;
    RewardSteps::FlyCoins(RewardSteps::CanvasPoint(from), nullptr);
}

// Makes the card ready for another go: a new render texture, a first frame again, scratching
// allowed and completion cleared. EnableScratchCard only lifts the block and leaves the rest of
// the card's state alone.
void ScratchCardManager::ResetScratchCard() {
    if (Card) {
        Card->CreateRenderTexture();
        Card->isFirstFrame = true;
        Card->isDisabled = false;
    }
    if (Progress) Progress->isCompleted = false;
}

void ScratchCardManager::DisableScratchCard() {
    if (Card) Card->isDisabled = true;
}

void ScratchCardManager::EnableScratchCard() {
    if (Card) Card->isDisabled = false;
}

void ScratchCardManager::Hide() { gameObject().SetActive(false); }
