#pragma once
// The idle watcher and its sleep view: a dim cover with a sleeping cat and a button to go on.

namespace engine::ui {
class RectTransform;
}

namespace content::startup {

// Under `canvas`, drawn over what comes before it there.
void SleepView(engine::ui::RectTransform& canvas);

}  // namespace content::startup
