#pragma once
// The settlement's reward widgets over a bare settlement that waits for a reward, with the won-song
// pop-up, a bare coin bar and a run controller that counts the next levels.

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/songs/PopMusicUIPanel.h"
#include "game/ui/RunPanelFixture.h"
#include "game/ui/screens/AudioUIPanel.h"

namespace test {

class RewardTest : public RunPanelTest {
protected:
    void SetUp() override {
        RunPanelTest::SetUp();
        root->internalUIPrefab[24] = Bare<AudioUIPanel>("AudioUIPanel");
        root->internalUIPrefab[29] = Bare<PopMusicUIPanel>("PopMusicUIPanel", false);
        settlement = root->GetSettlementUIPanel();
        ASSERT_TRUE(settlement);
        settlement->gameObject().SetActive(true);
        settlement->isCilck = true;
        engine::Random::Seed(7);
    }
    template <class T>
    T& Widget(const std::string& name) {
        auto& rect = engine::ui::RectTransform::Create(name);
        rect.transform().SetParent(&settlement->transform(), false);
        rect.gameObject().SetActive(false);
        return rect.gameObject().AddComponent<T>();
    }
    static engine::ui::RectTransform& Node(const std::string& name, engine::Component& parent) {
        auto& rect = engine::ui::RectTransform::Create(name);
        rect.transform().SetParent(&parent.transform(), false);
        return rect;
    }
    static engine::ui::Text& Label(const std::string& name, engine::Component& parent) {
        return Node(name, parent).gameObject().AddComponent<engine::ui::Text>();
    }
    // The settlement song of the fixture's table, on offer until won.
    static constexpr const char* kOfferedSong = "Wheel";
    void NoSongOnOffer() { Store().SetMusicUnlock(kOfferedSong, 1); }
    bool SongWon() { return Store().GetMusicUnlock(kOfferedSong) != 0; }
    PopMusicUIPanel* Pop() { return root->popMusicUIPanel.Get(); }
    bool PopShown() { return Pop() && Pop()->gameObject().activeSelf(); }

    SettlementUIPanel* settlement = nullptr;
};

}  // namespace test
