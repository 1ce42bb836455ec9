/*
 * Shows a smoothed frame time on a text that can be dragged, resized, recoloured and hidden. Each
 * Update blends in the latest unscaled frame time, handles the pointer through HandleWindow and
 * then rewrites the text, so a change of mode shows in the same frame. Awake must find the text
 * first, because its colour, position and size are the base for later scaling and resetting. The
 * starter adds one label after scene load if the launch object asks for it.
 */
#include "game/platform/FPSLabel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/startup/Launch.h"

void FPSLabel::Awake() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    if (!label) label = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    if (label) {
        ownColor_ = label->color;
        const auto& rect = engine::ui::RectTransform::Of(label->gameObject());
        homePosition_ = rect.anchoredPosition();
        homeSize_ = rect.sizeDelta();
    }
}

namespace {
// Two presses of one button this close together, in seconds, are a double-click.
constexpr float kDoubleClickGap = 0.3f;
}  // namespace

// Reports the second of two close presses over the window. A press outside, or one that completes
// a pair, stores -1, so presses at 1.0, 1.2 and 1.4 seconds give one double-click and the third
// begins a new pair. Unscaled time keeps this working when the game's time scale is zero.
bool FPSLabel::DoubleClicked(int button, bool over) {
    if (!engine::Input::GetMouseButtonDown(button)) return false;
    auto& last = lastDown_[static_cast<size_t>(button)];
    const float now = engine::Time::unscaledTime();
    const bool twice = over && last >= 0 && now - last <= kDoubleClickGap;
    last = over && !twice ? now : -1.0f;
    return twice;
}

void FPSLabel::HandleWindow() {
    if (!label || !show) {
        dragging_ = false;
        return;
    }
    auto& rect = engine::ui::RectTransform::Of(label->gameObject());
    const engine::Vec2 pointer = engine::Input::mousePosition();
    const bool over = engine::ui::RectTransformUtility::RectangleContainsScreenPoint(rect, pointer);

    if (DoubleClicked(0, over)) milliseconds = !milliseconds;
    // Index 0 is the label's own colour and 1 to 3 pick from kColors, so the cycle has four steps.
    if (DoubleClicked(1, over)) colorIndex = (colorIndex + 1) % static_cast<int>(kColors.size() + 1);
    if (DoubleClicked(2, over)) {
        heightShare = kDefaultHeightShare;
        rect.SetAnchoredPosition(homePosition_);
        dragging_ = false;
    }
    if (over) {
        const float wheel = engine::Input::mouseScrollDelta().y;
        // One step per frame whatever the wheel's speed, and never below one step, which keeps the
        // letter size positive.
        if (wheel != 0) heightShare = std::max(kHeightShareStep, heightShare + (wheel > 0 ? 1 : -1) * kHeightShareStep);
    }

    // Dragging, in the parent's units so that the window follows the pointer at any scale.
    engine::Vec2 local{0.0f};
    const engine::Transform* parent = rect.transform().parent();
    const bool mapped = parent && engine::ui::RectTransformUtility::ScreenPointToLocalPoint(*parent, pointer, local);
    if (engine::Input::GetMouseButtonDown(0) && over && mapped) {
        dragging_ = true;
        dragFrom_ = local;
    } else if (!engine::Input::GetMouseButton(0) || !mapped) {
        dragging_ = false;
    } else if (dragging_) {
        rect.SetAnchoredPosition(rect.anchoredPosition() + (local - dragFrom_));
        // Moving the start point along makes each frame add only the newest pointer movement;
        // keeping the first point would add the whole distance again every frame.
        dragFrom_ = local;
    }

    label->color = colorIndex == 0 ? ownColor_ : kColors[static_cast<size_t>(colorIndex - 1)];
    // The window grows with the letters.
    const auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    // With the default share of 0.02 and the fallback height of 1920, the letters are 38.4 units
    // high.
    const float size = heightShare * (canvas ? canvas->referenceResolution.y : 1920.0f);
    label->style.size = label->style.maxSize = size;
    label->style.minSize = std::min(label->style.minSize, size);
    rect.SetSizeDelta(homeSize_ * (heightShare / kDefaultHeightShare));
}

void FPSLabel::Update() {
    // Each frame closes a tenth of the gap to the newest frame time: from 0.020, a frame of 0.030
    // gives 0.021.
    smoothedDelta += (engine::Time::unscaledDeltaTime() - smoothedDelta) * 0.1f;
    // Pressing the secondary button while the primary is held toggles the label. It is checked
    // before HandleWindow, which ignores a hidden label, so the label can be brought back.
    if (engine::Input::GetMouseButton(0) && engine::Input::GetMouseButtonDown(1)) show = !show;
    HandleWindow();
    const float fps = smoothedDelta > 0 ? 1.0f / smoothedDelta : 0;
    const int target = engine::Application::targetFrameRate();
    const int refresh = engine::Screen::refreshRate();
    // Only the plain form caps the rate at 60; the milliseconds form shows the uncapped value.
    text = milliseconds
               ? fmt::format(" {:.1f} ms ({} fps)  {}  {} ", smoothedDelta * 1000.0f, static_cast<int>(std::ceil(fps)),
                             target, refresh)
               : fmt::format(" {} fps   {}    {}", static_cast<int>(std::ceil(std::min(fps, 60.0f))), target, refresh);
    if (label) label->SetText(show ? text : std::string());
}

void FPSLabelStarter::OnAfterSceneLoadRuntimeMethod() {
    const auto* launch = Tonvale::Qorr::Launch::Instance.Get();
    if (!launch || !launch->ShowFPS) return;
    // Labels survive scene changes, so an existing live one makes a second unnecessary.
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        if (go->IsAlive() && !go->IsDestroying() && go->GetComponent<FPSLabel>()) return;
    }
    auto& go = look ? look.Instantiate() : engine::GameObject::Create("FPS Label");
    // The component is added after the object tree exists, so that Awake can find the text among
    // its children.
    go.AddComponent<FPSLabel>();
}
