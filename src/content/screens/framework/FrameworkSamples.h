#pragma once
// Samples of the UI framework's parts that no screen of the game uses: a long recycling list with
// its pull-to-refresh control, a view pager with page tabs, and the judgement badges.

namespace engine {
class GameObject;
}

namespace content::screens {

// Each builds on a canvas of its own, over the screens.
engine::GameObject& OpenRefreshListSample();
engine::GameObject& OpenViewPagerSample();
engine::GameObject& OpenComboBadgesSample();

}  // namespace content::screens
