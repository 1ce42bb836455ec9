// The pause panel's template: the pause window and the quit confirmation.

#include "content/screens/RunPanels.h"
#include "content/screens/RunPanelsDialog.h"
#include "content/screens/ScreenPieces.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/StopUIPanel.h"

namespace content::screens {

namespace palette = kit::palette;

namespace {

// Table ids for this panel. The English words written beside each use are the text the label is
// created with.
constexpr int kPaused = 260;
constexpr int kResume = 261;
constexpr int kQuit = 262;
constexpr int kQuitSong = 263;
constexpr int kProgressLost = 264;

}  // namespace

engine::GameObject& PausePanel(engine::Transform* parent) {
    auto& root = PanelRoot(parent, "StopUIPanel");
    auto& panel = root.gameObject().AddComponent<StopUIPanel>();
    auto& pause = Dialog(root, {800, 720}, "goStopWindow");
    // Dialog hands back the card, but the panel needs the window above it: switching that object
    // takes the dim and the card together, while switching the card alone would leave the dim up.
    panel.goStopWindow = &pause.transform().parent()->gameObject();
    kit::Icon(pause, "kit/pause", 90).At(0, 360);
    TableTitle(pause, kPaused, "Paused", {700, 130}, 96).At(0, 210);
    auto resume = kit::Button(pause, "resumrButton", "Resume", kit::Mint, {540, 150});
    resume.At(0, 20);
    LocaliseButton(resume.get(), kResume);
    panel.resumrButton = resume.get();
    auto quit = kit::Button(pause, "quitButton", "Quit", kit::Pink, {540, 150});
    quit.At(0, -180);
    LocaliseButton(quit.get(), kQuit);
    panel.quitButton = quit.get();

    // Built after the pause window under the same root, so it draws over that one when both are
    // on.
    auto& prompt = Dialog(root, {840, 720}, "goPromptWindow");
    panel.goPromptWindow = &prompt.transform().parent()->gameObject();
    TableLabel(prompt, kQuitSong, "Quit this song?", {740, 120}, 68, palette::Ink).At(0, 200);
    TableLabel(prompt, kProgressLost, "Your progress will be lost.", {740, 90}, 46, palette::Violet).At(0, 80);
    // The two 320-wide buttons sit 180 either side of the centre, which leaves 40 units between
    // them (-20 to 20).
    auto yes = kit::Button(prompt, "yesButton", "Yes", kit::Pink, {320, 150});
    yes.At(-180, -150);
    LocaliseButton(yes.get(), text::Yes);
    panel.yesButton = yes.get();
    auto no = kit::Button(prompt, "noButton", "No", kit::Mint, {320, 150});
    no.At(180, -150);
    LocaliseButton(no.get(), text::No);
    panel.noButton = no.get();
    // Only the pause window is left on, so the panel opens there and the confirmation waits to be
    // switched on.
    prompt.transform().parent()->gameObject().SetActive(false);
    return root.gameObject();
}

}  // namespace content::screens
