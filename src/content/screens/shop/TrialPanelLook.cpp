// The trial-role offer: the trial cat turning on its stage, its coin bonus, and one button that
// puts it on.

#include "content/screens/ScreenPieces.h"
#include "content/screens/shop/ShopLooks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/meta/shop/NewRoleOnTrialUIPanel.h"
#include "game/meta/shop/PreviewParts.h"
#include "game/ui/framework/TableText.h"

namespace content::screens {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Vec3;

namespace {

// Builds the offer around two things read from GameCacheData at different times. Preview picks the
// trial role's body once, while the panel is being built, so a later change of onTrialName does
// not change the model. TrialLength reads the minutes again whenever its badge is enabled. If the
// store is missing, the panel is still built, with an empty stage and a length of 0.
constexpr int kTryThisCat = 335;
constexpr int kFreeFor = 336;
constexpr int kTrial = 338;

constexpr int kTrialLayer = 15;
// Far from the other panels' stages and on a layer of its own, so no other preview gets into this
// picture.
const Vec3 kStageAt(0, -7000, 0);
const Vec3 kEye(0, 0.6f, -2.6f);

// Reads "Free for {0} minutes" in the current language with the trial's length, each time it shows.
class TrialLength final : public engine::Component {
public:
    // Set by TrialPanel after the component is added, so it can still be empty when OnEnable runs.
    engine::Ref<ui::Text> label;

protected:
    void OnEnable() override {
        GameCacheData* store = GameCacheData::Instance.Get();
        // The cast drops fractions: 30.9 reads as 30.
        const int minutes = store ? static_cast<int>(store->onTrialTime) : 0;
        // Formatting on enable rather than at build time lets the text follow a changed language
        // or length. The English text is the fallback handed to the table lookup.
        if (label) label->SetText(TableText::Format(TableText::Get(kFreeFor, "Free for {0} minutes"), minutes));
    }
};

// The trial cat, whose body alone stands on the stage; the camera draws while the offer shows.
void Preview(ui::RectTransform& card) {
    auto& frame = Spot(card, "Preview", {640, 520}, {0, 170});
    Picture(frame, shop::Disc(0.45f), palette::Violet.WithAlpha(0.45f)).preserveAspect = true;
    auto& view = Area(frame, "View");
    const shop::PreviewStage stage = shop::MakePreviewStage(view, {640, 520}, kTrialLayer, kStageAt, kEye, 34);
    GameCacheData* store = GameCacheData::Instance.Get();
    // Store, role and body may each be missing; a null is carried along to the one test below.
    const RoleAssets* role = store ? store->GetRoleInfoData(store->onTrialName) : nullptr;
    engine::GameObject* model = role ? RoleBody(role->Main, stage.stage->transform()) : nullptr;
    if (!model) return;
    model->transform().SetLocalPosition(Vec3(0, -0.5f, 0));
    model->transform().SetLocalEulerAngles(Vec3(0, 15, 0));
    // Done after the body is in place, so that its parts get the layer that this stage's camera
    // draws.
    SetLayerRecursively(*model, kTrialLayer);
}

}  // namespace

engine::GameObject& TrialPanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "NewRoleOnTrialUIPanel");
    auto& panel = root.gameObject().AddComponent<NewRoleOnTrialUIPanel>();
    Shade(root, "Dim", palette::Night.WithAlpha(0.8f));
    auto& card = kit::Card(root, {900, 1180});
    card.gameObject().AddComponent<kit::PopIn>();
    TableTitle(card, kTryThisCat, "Try this cat!", {800, 120}, 80).At(0, 480);
    Preview(card);

    auto bonus = kit::Label(card, "Coins Bonus", {600, 80}, 56, palette::Ink);
    bonus.At(0, -140);
    bonus.gameObject().SetName("rolePercentText");
    // The sample texts only fill the layout; the panel gets both labels so that it can write the
    // real bonus.
    panel.rolePercentText = bonus.get();
    auto percent = kit::Title(card, "+20%", {400, 120}, 100, palette::Gold);
    percent.At(0, -240);
    percent.gameObject().SetName("rolePercentTextTwo");
    panel.rolePercentTextTwo = percent.get();

    auto length = kit::Badge(card, "Free for 30 minutes", kit::Violet, 60);
    length.At(0, -335);
    length.gameObject().SetName("TrialLength");
    length.gameObject().AddComponent<TrialLength>().label = length.get();

    auto close = kit::Button(card, "closeButton", "Trial", kit::Mint, {480, 140});
    close.At(0, -470);
    LocaliseButton(close.get(), kTrial);
    // The button that accepts the trial is the panel's closeButton, and no other button is made
    // here, so taking the offer and closing go through the same field.
    panel.closeButton = close.get();
    root.gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
