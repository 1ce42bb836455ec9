#pragma once
// The built level: one element object per map record under the map's own object, the lists the
// run needs, the per-frame motion of elements near the role, endless recycling, and the treatment
// of elements on a revive, a theme switch and at the finish.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SongTimeline;
class Template;
}  // namespace engine
struct MapData;
class BaseElement;
class Elements;
class Partner;

class GameMap : public engine::Component {
public:
    using ElementList = std::vector<engine::Ref<BaseElement>>;

    // Elements are updated only inside this window around the role, in units along z.
    static constexpr float kUpdateAhead = 50;
    static constexpr float kUpdateBehind = 10;
    // An element this far behind the role moves on by a lap in endless mode.
    static constexpr float kRecycleBehind = 50;
    // A lap is the playable length plus this gap.
    static constexpr float kLapGap = 5;
    // Elements farther than this ahead of the role or behind it rest dormant: ahead, beyond the
    // motion window and the pop-in, where they are still unseen; behind, beyond the longest
    // collider and the lap recycling.
    static constexpr float kRestAhead = 100;
    static constexpr float kRestBehind = 150;

    std::shared_ptr<engine::SongTimeline> songTimeline;
    float forwardSpeed = 0;
    float forwardSpeedTwo = 0;
    float delayTime = 0;
    ElementList all;
    ElementList bases;
    ElementList allAuto;
    ElementList needUpdate;
    std::vector<engine::Ref<Partner>> allPartner;
    ElementList allBaseElement;
    ElementList allPortal;
    ElementList all3DPortal;
    ElementList allBaseElement3D;
    ElementList allBaseElement2D;
    ElementList allFollows;
    engine::Ref<engine::GameObject> goFlowerFinish;
    engine::Ref<BaseElement> Start;
    engine::Ref<BaseElement> goFinish;
    bool ifiniteMode = false;
    int ifiniteCount = 0;
    int ResetIndex = 0;

    // World z of the child "Finish": the raw level length.
    float MaxLength() const { return maxLength; }

    // Builds one element per record; false, with the reason, when a record names no template.
    bool PreInitialize(const MapData& data, Elements* elements, bool isEditor, std::string* error = nullptr);
    void Initialize();
    // `ball` is the role's world z.
    void UpdateMap(float ball);
    // The playable length: MaxLength less the latency length (which is 0 or negative).
    float GetDistence() const;
    void ResetIfiniteMode(bool ifinite);
    void OnRevive(BaseElement* baseElement);
    void GameFinish();
    void ThemeChange(float railwayZ, bool isInit);
    void SetAllAllPartner(const engine::Template& go);
    void Release();
    engine::Vec3 GetFlowerFinishVec() const;

    // Available operations that the run does not call.
    const ElementList& GetAllBaseElement2D() const { return allBaseElement2D; }
    const ElementList& GetAllBaseElement3D() const { return allBaseElement3D; }
    const ElementList& GetAllAutoJump() const { return allAuto; }
    const ElementList& GetAll3DPortal() const { return all3DPortal; }
    const ElementList& GetAllFollows() const { return allFollows; }
    float GetUserDelay() const { return 0; }
    void ForceSwitch(float /*posZ*/, int /*index*/, bool /*isMidShot*/) {}
    void ForceSwitchMidShot(int /*index*/) {}
    void SetAllFlowerData() {}

private:
    struct Resting {
        engine::Ref<BaseElement> element;
        float z;  // world z, as last read
        bool dormant;
    };

    engine::Routine SortAutoLater();
    void SetPortal();
    void Recycle(float ball);
    // The elements that may rest: plain ones placed on the map itself.
    void ListResting();
    void Rest(float ball);

    float maxLength = 0;
    std::vector<Resting> resting;
    size_t restingRead = 0;  // the next to read its z again
};
