#pragma once
// The settlement's prize wheel: six sectors of coins, or of a song on offer on every other one. The
// prize is drawn when the video pays and paid at once; the wheel spins up, runs at least two
// seconds, eases onto the drawn sector, and then the coins fly (or the won song is presented).
//
// The operations live in files by topic: LuckyTurntable.cpp (showing, the draw and the payout) and
// LuckyTurntableSpin.cpp (the spin).

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/datatable_level.h"
#include "game/meta/rewards/Shuffle.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui
class SettlementUIPanel;

class LuckyTurntable : public engine::Component {
public:
    enum class State { None = 0, Start = 1, Prepared = 2, End = 3 };
    using OnFinishCallback = std::function<void()>;

    // Degrees between neighbouring sectors.
    static constexpr int kSectorAngle = 60;

    std::vector<OnFinishCallback> OnFinish;
    // Degrees per second at full speed.
    int velocity = 3000;
    engine::Ref<engine::ui::RectTransform> node;
    // Requested stop angle, degrees.
    int number = 0;
    engine::Ref<SettlementUIPanel> settlementUIPanel;
    std::optional<datatable_level> rewardMusicInfoItem;
    std::array<int, 6> goldData{1500, 1200, 2000, 1500, 1200, 2000};
    // Weights of the prize values 1 to 4; 4 is the song, drawn only when one is on offer.
    std::array<int, 4> probability{50, 30, 15, 5};
    // Seconds to full speed, and before the easing may begin.
    float AcceleateTime = 1;
    engine::Ref<engine::ui::Button> playAdButton;
    engine::Ref<engine::GameObject> goTips;
    // States "Normal" (idle) and "Loop" (spinning and won).
    engine::Ref<engine::Animator> bonusAnimator;
    std::vector<engine::Ref<engine::ui::Text>> allText;
    std::vector<engine::Ref<engine::GameObject>> allMusicImage;
    std::vector<engine::Ref<engine::GameObject>> goldMusic;
    engine::Ref<engine::ui::RectTransform> goGoldStartPosition;
    engine::Ref<engine::GameObject> goGetImage;
    int turntableNumber = 0;
    int turntableIndex = 0;

    // Whether sector k holds the song when one is on offer.
    static bool SongSector(int sector) { return sector % 2 == 0; }

    void Show(SettlementUIPanel& panel);
    void PlayAdButtonClick();
    void PlayVideoRewardsTurntable();
    void FilailTapTurntable();
    // The prize value, 1 to 4.
    int ProbabilityData();
    // The sector for a prize value.
    int SectorFor(int value);
    void GoldAnimatorData();

    // ---- The spin ----
    void Init(int index);
    void OnStartClick();
    void OnStopClick();
    void Stop() { OnStopClick(); }
    void ResetData();
    static int RotationAngle(int num) { return num >= 1 && num <= 5 ? kSectorAngle * num : 0; }
    template <class List>
    static List& Shuffle(List& list) {
        return ::Shuffle(list);
    }
    void InputText() {}
    float GetCurClockwiseAngle() const;
    State CurState() const { return _state; }
    float EndAngle() const { return _endAngle; }
    void EndAngle(float angle);
    void SetOnFinishCallback(OnFinishCallback onFinish) { OnFinish.push_back(std::move(onFinish)); }
    int Showing() const { return showing_; }
    // A prize was drawn on this showing.
    bool Spun() const { return spun_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine TurntableAnimator();
    bool SongOnOffer() const { return rewardMusicInfoItem.has_value(); }

    State _state = State::None;
    float _endAngle = 0;
    float _minTime = 2;
    float _tmpAngle = 0;
    float _time = 0;
    float _factor = 0;
    int showing_ = 0;
    bool spun_ = false;
};
