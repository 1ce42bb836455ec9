// The scratch card: the prize face for each kind of record, the revealed picture, the set-up of
// the surface's materials (made once, the cut-off one for a see-through cover), the reset, and the
// reveal that pays a coin prize once.

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/scratch/ScratchProgress.h"
#include "engine/ui/scratch/ScratchShaders.h"
#include "engine/ui/scratch/ScratchSurface.h"
#include "game/meta/rewards/RewardFixture.h"
#include "game/meta/rewards/ScratchCardManager.h"
#include "game/meta/rewards/ScratchCardReveal.h"

using namespace test;
namespace ui = engine::ui;

namespace {

// Assembles a card from bare nodes: the prize face, the layer that is rubbed, and the image that
// shows the cover. InitData fills the face from a record, Show makes the materials that the
// surface and the cover image share, and ResetScratchCard makes the card ready for another round.
// ScratchCardReveal sits on top, watches the progress flag, fades the cover and pays. The tests
// set that flag by hand instead of rubbing.
class Scratch : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        auto& rect = engine::ui::RectTransform::Create("ScratchCardManager");
        rect.transform().SetParent(&root->normalUIPanelParent->transform(), false);
        card = &rect.gameObject().AddComponent<ScratchCardManager>();
        card->head = &Node("head", *card).gameObject().AddComponent<ui::Image>();
        card->headMusic = &Node("headMusic", *card).gameObject().AddComponent<ui::Image>();
        card->headJ = &Node("headJ", *card).gameObject();
        card->headMusicJ = &Node("headMusicJ", *card).gameObject();
        card->cotentText = &Label("cotentText", *card);
        auto& layer = Node("goScratchCard", *card);
        layer.SetSizeDelta({400, 200});
        card->goScratchCard = &layer.gameObject();
        card->Card = &layer.gameObject().AddComponent<ui::ScratchSurface>();
        card->Progress = &layer.gameObject().AddComponent<ui::ScratchProgress>();
        // The progress component measures the surface it is pointed at, so the two on this layer
        // have to be linked.
        card->Progress->card = card->Card;
        auto& image = Node("ImageCard", *card);
        image.SetSizeDelta({400, 200});
        image.gameObject().AddComponent<ui::Image>();
        card->ImageCard = &image.gameObject();
        card->ScratchSurfaceSprite = ui::Sprite::Create(engine::Texture::FromPixels(1, 1, {200, 200, 200, 255}));
        card->EraseTexture = engine::Texture::FromPixels(1, 1, {255, 255, 255, 255});
        // The two factors differ, so a swap of the axes on the way to brushScale would show.
        card->EraseTextureScale = {3, 2};
        card->Mode = ui::ScratchMode::Restore;
        card->MaskShader = ui::scratch_shaders::Mask();
        card->BrushShader = ui::scratch_shaders::Brush();
        card->MaskProgressShader = ui::scratch_shaders::MaskProgress();
        // Both progress shaders are supplied, and Show picks one by ScratchSurfaceSpriteHasAlpha.
        card->MaskProgressCutOffShader = ui::scratch_shaders::MaskProgressCutOff();
    }
    ScratchCardManager* card = nullptr;
};

}  // namespace

TEST_F(Scratch, ThePrizeFaceFollowsTheRecordsKind) {
    const struct {
        LandRweardType kind;
        const char* shown;
        const char* stored;
        bool song;
    } cases[] = {{LandRweardType::None, "Keep up the good work", "Keep up the good work", false},
                 {LandRweardType::Diamond, "+250", "+250COINS", false},
                 {LandRweardType::Role, "Limited Role", "Limited Role", false},
                 {LandRweardType::Music, "Wheel", "Wheel", true},
                 {LandRweardType::Free, "Free once", "Free once", false}};
    for (const auto& c : cases) {
        GuagualeReward record;
        record.landRweardType = c.kind;
        // Every record carries an amount and a song name, so only the kind can decide which text
        // is shown.
        record.diamondNumber = 250;
        record.musicName = "Wheel";
        // Leaves a coin prize behind as an earlier card would. InitData must clear it to None, or
        // the next card would start with the old prize still set.
        card->SetGoldAnimator(LandRweardType::Diamond);
        card->InitData(record);
        EXPECT_EQ(card->landRweardType, LandRweardType::None) << c.shown;
        EXPECT_EQ(card->cotentText->text(), c.shown);
        // InitData also writes its text back into the record. For coins the two differ: the label
        // shows +250 while the record keeps +250COINS.
        EXPECT_EQ(record.cotent, c.stored);
        EXPECT_EQ(card->headMusic->gameObject().activeSelf(), c.song) << c.shown;
        EXPECT_EQ(card->head->gameObject().activeSelf(), !c.song) << c.shown;
        // InitData chooses between head and headMusic; the matching headJ or headMusicJ is checked
        // only after EndAnimator.
        card->EndAnimator();
        EXPECT_EQ(card->headJ->activeSelf(), !c.song) << c.shown;
        EXPECT_EQ(card->headMusicJ->activeSelf(), c.song) << c.shown;
    }
}

TEST_F(Scratch, SetUpMakesEachMaterialOnceAndPutsTheCoverOnTheCanvasImage) {
    for (bool seeThrough : {false, true}) {
        // Show keeps materials that already exist, so without these resets the second pass would
        // still see the progress shader of the first.
        card->Card->surfaceMaterial.reset();
        card->Card->eraserMaterial.reset();
        card->Card->progressMaterial.reset();
        card->ScratchSurfaceSpriteHasAlpha = seeThrough;
        card->Show(nullptr);
        ui::ScratchSurface& surface = *card->Card;
        // Stops here if one is missing, since the lines below use all three.
        ASSERT_TRUE(surface.surfaceMaterial && surface.eraserMaterial && surface.progressMaterial);
        EXPECT_EQ(surface.surfaceMaterial->mainTexture(), card->ScratchSurfaceSprite->texture);
        EXPECT_EQ(surface.eraserMaterial->mainTexture(), card->EraseTexture);
        // The manager and the surface hold the same eraser material, not two equal ones.
        EXPECT_EQ(surface.eraserMaterial, card->eraserMaterial);
        EXPECT_EQ(surface.brushScale, engine::Vec2(3, 2));
        EXPECT_EQ(surface.mode, ui::ScratchMode::Restore);
        EXPECT_EQ(surface.progressMaterial->shader(),
                  seeThrough ? ui::scratch_shaders::MaskProgressCutOff() : ui::scratch_shaders::MaskProgress());
        // The threshold belongs to the cut-off shader alone; an opaque cover must not carry it.
        EXPECT_EQ(surface.progressMaterial->HasProperty("_CutOff"), seeThrough);
        if (seeThrough) {
            EXPECT_FLOAT_EQ(surface.progressMaterial->GetFloat("_CutOff"), 0.33f);
        }
        EXPECT_EQ(surface.surfaceObject.Get(), card->ImageCard.Get());
        auto* image = card->ImageCard->GetComponent<ui::Image>();
        EXPECT_EQ(image->sprite, card->ScratchSurfaceSprite);
        // The canvas image must draw with the surface's own material, so that what is rubbed off
        // the surface also vanishes from the picture.
        EXPECT_EQ(image->material, surface.surfaceMaterial);
        EXPECT_TRUE(card->goScratchCard->activeSelf());
    }
    // A later showing keeps the materials it has.
    const auto material = card->Card->surfaceMaterial;
    // Nothing was reset this time. New materials here would replace the ones the surface and the
    // image already share.
    card->Show(nullptr);
    EXPECT_EQ(card->Card->surfaceMaterial, material);
    EXPECT_EQ(card->ImageCard->GetComponent<ui::Image>()->material, material);
}

TEST_F(Scratch, ResetMakesTheCoverWholeAndSwitchesTheCardOn) {
    card->Show(nullptr);
    Frame();
    card->DisableScratchCard();
    EXPECT_TRUE(card->Card->isDisabled);
    auto& pixels = card->Card->renderTexture()->EditPixels();
    // Zero bytes stand for a cover rubbed off completely. The reset has to bring every byte back
    // to 255, not just clear the flags.
    std::fill(pixels.begin(), pixels.end(), 0);
    card->Progress->isCompleted = true;
    card->ResetScratchCard();
    EXPECT_FALSE(card->Card->isDisabled);
    // The surface starts over as on its first frame.
    EXPECT_TRUE(card->Card->isFirstFrame);
    EXPECT_FALSE(card->Progress->isCompleted);
    for (std::uint8_t v : card->Card->renderTexture()->pixels()) ASSERT_EQ(v, 255);
}

TEST_F(Scratch, TheRevealPaysACoinPrizeOnceAndDealsTheNextCard) {
    auto& reveal = card->gameObject().AddComponent<ScratchCardReveal>();
    reveal.manager = card;
    reveal.cover = &card->goScratchCard->AddComponent<ui::CanvasGroup>();
    GuagualeReward coins;
    coins.landRweardType = LandRweardType::Diamond;
    coins.diamondNumber = 300;
    GuagualeReward free;
    free.landRweardType = LandRweardType::Free;
    // Deal takes the records in this order: the coins first, the free pass on the second call.
    reveal.rewards = {coins, free};
    reveal.Deal();
    // Read after the deal, so only the reveal can change it.
    const int before = Store().PlayerGold();
    card->Progress->isCompleted = true;
    // One frame is enough for the reveal to notice the finished card and lock it; the fade then
    // takes kFadeTime.
    Frame();
    EXPECT_TRUE(card->Card->isDisabled) << "no rubbing while it reveals";
    RunFor(ScratchCardReveal::kFadeTime + 0.05);
    EXPECT_TRUE(reveal.revealed());
    EXPECT_FLOAT_EQ(reveal.cover->alpha, 0);
    EXPECT_TRUE(card->headJ->activeSelf());
    // InitData left the kind at None, so the coin kind here was set by the reveal.
    EXPECT_EQ(card->landRweardType, LandRweardType::Diamond);
    // The coins may arrive a little after the face is uncovered, so the balance is read half a
    // second later.
    RunFor(0.5);
    EXPECT_EQ(Store().PlayerGold() - before, 300);
    reveal.Deal();
    EXPECT_EQ(reveal.current().landRweardType, LandRweardType::Free);
    // Dealing undoes the last reveal: the surface takes rubbing again and the prize face of the
    // old card is off.
    EXPECT_FALSE(card->Card->isDisabled);
    EXPECT_FALSE(card->headJ->activeSelf());
    card->Progress->isCompleted = true;
    RunFor(ScratchCardReveal::kFadeTime + 0.1);
    // The total is still measured from before the first card, so this also shows that the coin
    // prize was not paid a second time.
    EXPECT_EQ(Store().PlayerGold() - before, 300) << "the free pass pays no coins";
}
