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
#include "engine/ui/Text.h"
#include "game/startup/Launch.h"

void FPSLabel::Awake() {
    engine::SceneManager::DontDestroyOnLoad(gameObject());
    if (!label) label = gameObject().GetComponentInChildren<engine::ui::Text>(true);
}

void FPSLabel::Update() {
    smoothedDelta += (engine::Time::unscaledDeltaTime() - smoothedDelta) * 0.1f;
    if (engine::Input::GetMouseButton(0) && engine::Input::GetMouseButtonDown(1)) show = !show;
    const float fps = smoothedDelta > 0 ? 1.0f / smoothedDelta : 0;
    const int target = engine::Application::targetFrameRate();
    const int refresh = engine::Screen::refreshRate();
    text = milliseconds
               ? fmt::format(" {:.1f} ms ({} fps)  {}  {} ", smoothedDelta * 1000.0f, static_cast<int>(std::ceil(fps)),
                             target, refresh)
               : fmt::format(" {} fps   {}    {}", static_cast<int>(std::ceil(std::min(fps, 60.0f))), target, refresh);
    if (label) label->SetText(show ? text : std::string());
}

void FPSLabelStarter::OnAfterSceneLoadRuntimeMethod() {
    const auto* launch = Tonvale::Qorr::Launch::Instance.Get();
    if (!launch || !launch->ShowFPS) return;
    for (engine::GameObject* go : engine::Runtime::Get().objects()) {
        if (go->IsAlive() && !go->IsDestroying() && go->GetComponent<FPSLabel>()) return;
    }
    auto& go = look ? look.Instantiate() : engine::GameObject::Create("FPS Label");
    go.AddComponent<FPSLabel>();
}
