#pragma once
// The song list with its tabs, search and preview.
//
// Incomplete: the meta-game issue builds it; until then it opens in front of the others and its
// close control hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/PanelSteps.h"

class NewMusicListUIPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Button> closeButton;
    // Opens on the first tab, in front of everything; clears the song-list red dot when no event
    // song is pending.
    void Show() { Open(); }
    void Hide() { gameObject().SetActive(false); }

protected:
    void Start() override {
        PanelSteps::OnClick(*this, closeButton.Get(), [this] { Hide(); });
    }
    void Open() { PanelSteps::ShowInFront(gameObject()); }
};
