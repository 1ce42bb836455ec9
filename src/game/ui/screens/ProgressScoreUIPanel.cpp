/*
 * Keeps three marks, a fill and a score in step with the run. InitEndlessMode has to come first:
 * it measures the bar and builds the marks, and with an empty starList the progress calls return
 * without even moving the fill. ProgressUpDate compares the stars reached with starCrownCount to
 * decide which mark to animate. The score has no field of its own: the number in scoreText is the
 * state, and each new count starts from it.
 */
#include "game/ui/screens/ProgressScoreUIPanel.h"

#include <charconv>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameCacheData.h"
#include "game/data/StarLadder.h"
#include "game/ui/screens/NewStarItem.h"

namespace {

// Where star `index` sits along the bar: its fraction of the player state, or the built-in one.
float Threshold(int index) {
    return GameCacheData::Instance ? GameCacheData::Instance->GetStarCrownPercentage(index)
                                   : GameCacheData::kStarCrownPercentage[static_cast<size_t>(index)];
}

// The whole number a score text shows; 0 when it shows none.
int Shown(const engine::Ref<engine::ui::Text>& text) {
    if (!text) return 0;
    const std::string& s = text->text();
    int value = 0;
    // On text that is not a number, from_chars leaves value untouched, so the 0 set above is the
    // result.
    std::from_chars(s.data(), s.data() + s.size(), value);
    return value;
}

}  // namespace

NewStarItem* ProgressScoreUIPanel::Mark(int index) const {
    if (index < 0 || index >= static_cast<int>(starList.size()) || !starList[index]) return nullptr;
    return starList[index]->GetComponent<NewStarItem>();
}

void ProgressScoreUIPanel::InitEndlessMode(int number) {
    for (auto& mark : starList) {
        if (mark) engine::Destroy(&mark->gameObject());
    }
    starList.clear();
    // Only 3 and 2 pick trophies and crowns; any other number gives stars.
    const engine::Template& look = number == 3 ? goTrophy : number == 2 ? goCrown : goStar;
    starCrownCount = 0;
    if (progressBG) {
        auto& bg = engine::ui::RectTransform::Of(progressBG->gameObject());
        starWidth = bg.rect().width;
        starPosX = bg.anchoredPosition().x;
        starPosY = bg.anchoredPosition().y;
    }
    if (!look || !goParent) return;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& mark = look.Instantiate();
        mark.transform().SetParent(&goParent->transform(), false);
        mark.transform().SetLocalScale(engine::Vec3(1.0f));
        mark.transform().SetPosition(engine::Vec3(0.0f));
        mark.SetActive(true);
        starList.emplace_back(&engine::ui::RectTransform::Of(mark));
    }
    gameObject().SetActive(true);
    // Marks are reset only now that the panel is active, because NewStarItem::Hide plays nothing
    // on an object inactive in the hierarchy. With a bar 600 wide at x = -300, a fraction of 0.5
    // puts the mark at 0.5 * 600 - 300 = 0.
    for (int i = 0; i < 3; ++i) {
        if (NewStarItem* item = Mark(i)) item->Hide();
        // The fractions measure from the bar's pivot, which the template puts at its left end.
        starList[static_cast<size_t>(i)]->SetAnchoredPosition({Threshold(i) * starWidth + starPosX, starPosY});
    }
}

void ProgressScoreUIPanel::ProgressUpDate(float progress) {
    if (starList.empty()) return;
    const int reached = StarLadder::Stars(progress);
    // At most one mark lights and one goes dark per update, the highest first.
    if (reached >= 3 && starCrownCount < 3) {
        Light(3);
    } else if (reached >= 2 && starCrownCount < 2) {
        Light(2);
    } else if (reached >= 1 && starCrownCount <= 0) {
        Light(1);
    }
    SetFill(progress);
    // A mark lit above cannot go dark in the same call, since the count then equals a number
    // already reached. With three lit and progress back at one star, this call darkens the third
    // mark and the next call the second.
    if (starCrownCount >= 1 && starCrownCount <= 3 && reached < starCrownCount) Darken(starCrownCount);
}

void ProgressScoreUIPanel::ProgressStarShow(float value) {
    if (starList.empty()) return;
    const int count = StarLadder::Stars(value);
    // Plays the steady state without writing starCrownCount, which in this class only
    // InitEndlessMode, Light and Darken change.
    for (int i = 0; i < count; ++i) {
        if (NewStarItem* item = Mark(i)) item->Resident();
    }
    SetFill(value);
}

void ProgressScoreUIPanel::Light(int count) {
    starCrownCount = count;
    if (NewStarItem* item = Mark(count - 1)) item->Show();
}

// Counts run from 1 and mark indices from 0: Darken(3) hides index 2 and leaves a count of 2.
void ProgressScoreUIPanel::Darken(int count) {
    if (NewStarItem* item = Mark(count - 1)) item->Hide();
    starCrownCount = count - 1;
}

void ProgressScoreUIPanel::Show(BaseGameController::GameData gameData, bool isStart) {
    gameObject().SetActive(true);
    ProgressStarShow(isStart ? 0.0f : gameData.Progress);
}

void ProgressScoreUIPanel::ScoreInit(int vlaue) {
    // A count still running would overwrite the new value on its next step.
    scoreCount_.Kill();
    WriteScore(vlaue);
}

void ProgressScoreUIPanel::ScoreUpDate(float scoreValue) {
    // The start is the number on screen, even in mid-count: a count from 10 to 20 cut off at 14 by
    // a new score of 30 goes on from 14 to 30.
    const int start = Shown(scoreText);
    if (gameObject().activeInHierarchy() && scoreTextAnimator && scoreTextAnimator->gameObject().activeInHierarchy()) {
        scoreTextAnimator->Play("Score", 0, 0.0f);
    }
    scoreCount_.Kill();
    // Steps are floored to whole numbers, so 14.9 shows as 14. Unscaled time lets the count finish
    // while game time is slowed or stopped.
    scoreCount_ = engine::Tween::Float(*this, static_cast<float>(start), scoreValue, 0.2f, [this](float v) {
                      WriteScore(static_cast<int>(std::floor(v)));
                  }).SetUnscaledTime();
}

// ScoreInit also stops a running count. Emptying the list turns later progress updates into no-ops
// until InitEndlessMode builds new marks.
void ProgressScoreUIPanel::InitHide() {
    SetFill(0);
    ScoreInit(0);
    for (auto& mark : starList) {
        if (mark) engine::Destroy(&mark->gameObject());
    }
    starList.clear();
    Hide();
}

void ProgressScoreUIPanel::Hide() { gameObject().SetActive(false); }

void ProgressScoreUIPanel::PhaseTransformation() {
    if (scoreTextBG) scoreTextBG->color = kSpecialPhase;
}

void ProgressScoreUIPanel::DefaultPhase() {
    if (scoreTextBG) scoreTextBG->color = kNormalPhase;
}

void ProgressScoreUIPanel::SetFill(float value) {
    if (progressImage) progressImage->fillAmount = value;
}

void ProgressScoreUIPanel::WriteScore(int value) {
    const std::string text = std::to_string(value);
    if (scoreText) scoreText->SetText(text);
    if (scoreTextTwo) scoreTextTwo->SetText(text);
}
