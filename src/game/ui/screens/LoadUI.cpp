/*
 * Shows and hides its object through the active flag, at once or after a wait in a routine, and
 * turns goLoading by 1.5 degrees on each update.
 */
#include "game/ui/screens/LoadUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void LoadUI::GetGameObject(bool isShow) {
    if (isShow) {
        transform().SetAsLastSibling();
        gameObject().SetActive(true);
    } else {
        gameObject().SetActive(false);
    }
}

void LoadUI::Show() { gameObject().SetActive(true); }

void LoadUI::Hide() {
    // TimerHide gets here after a wait, so the component is checked again before its object is
    // touched.
    if (IsAlive()) gameObject().SetActive(false);
}

void LoadUI::TimerHide(float time) { StartRoutine(HideAfter(time)); }

engine::Routine LoadUI::HideAfter(float time) {
    co_await engine::Seconds(time);
    Hide();
}

void LoadUI::Update() {
    // A fixed step each frame, as the spinner's art expects, not a speed.
    if (!goLoading) return;
    engine::Transform& t = goLoading->transform();
    const engine::Vec3 e = t.localEulerAngles();
    t.SetLocalEulerAngles({e.x, e.y, e.z - 1.5f});
}
