/*
 * Builds the animator controllers for the run's pads, gems, roles, vehicles, scenery and combo
 * words entirely in code. Each function makes short clips whose curves are bound to child objects
 * by path, gathers them as named states, and links one-shot states to the state that follows.
 * Those paths, state names and property names are plain strings, so they must match the models and
 * the callers exactly. Finished controllers are const and kept in statics, so later calls hand out
 * the same one. A state without a transition stays current until another is played.
 */
#include "content/run/Motions.h"

#include <map>
#include <string>
#include <vector>

#include "content/run/models/Cat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace content::run::motions {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::AnimatorController;
using Clip = std::shared_ptr<AnimationClip>;

namespace {

Clip Make(const char* name, float length, bool loop = false) {
    return std::make_shared<AnimationClip>(name, length, loop);
}

// Pins a value for a whole clip. Clips use it to hold a part at rest, or to clear a pose that
// another clip of the same controller may have left behind.
AnimationCurve Flat(float length, float value) { return AnimationCurve::Constant(0, length, value); }

// A controller built once and shared by every animator that plays it.
template <class Build>
Controller Once(Build build) {
    // Nothing here remembers the result. The build runs once because each caller stores it in a
    // function-local static, which C++ initialises on the first call only.
    return std::make_shared<const AnimatorController>(build());
}

}  // namespace

// Turns time and value pairs into a curve that doesn't swing past its turning points. Keys must
// come in rising time order, since slopes are taken between neighbours. A single key gets a flat
// slope, and an empty list gives a curve without keys.
AnimationCurve Smooth(std::initializer_list<std::pair<float, float>> keys) {
    const std::vector<std::pair<float, float>> k(keys);
    std::vector<engine::Keyframe> frames;
    for (size_t i = 0; i < k.size(); ++i) {
        // Flat at both ends and at every turning point; elsewhere the slope through the neighbours.
        float slope = 0;
        if (i > 0 && i + 1 < k.size()) {
            const float before = k[i].second - k[i - 1].second, after = k[i + 1].second - k[i].second;
            // The product is positive only while the values keep moving one way, so peaks, dips
            // and level stretches stay flat. For the Hit stars, the key at 0.45 falls by 0.3
            // before it and by 1.0 after it, giving (0 - 1.3) / (0.6 - 0.12), about -2.7.
            if (before * after > 0) slope = (k[i + 1].second - k[i - 1].second) / (k[i + 1].first - k[i - 1].first);
        }
        frames.push_back({k[i].first, k[i].second, slope, slope});
    }
    return AnimationCurve(std::move(frames));
}

// Writes the fade into the material and also switches the object off once it is as good as clear.
// The same setter switches it on again when a later clip raises the alpha, so clips need no
// separate visibility track.
AnimationClip::Setter Alpha() {
    return [](engine::Transform& t, float a) {
        if (auto* r = t.gameObject().GetComponent<engine::Renderer>()) r->material().SetFloat("Alpha", a);
        t.gameObject().SetActive(a > 0.002f);
    };
}

// Unlike Alpha, this leaves the object switched on at any value, so a dim glow stays in place. An
// object without a renderer is left as it is.
AnimationClip::Setter Intensity() {
    return [](engine::Transform& t, float v) {
        if (auto* r = t.gameObject().GetComponent<engine::Renderer>()) r->material().SetFloat("_Intensity", v);
    };
}

// Both clips end with the slab level, the halo at its own size and the ring clear, so the clipless
// Still state can take over without a jump and leave the pad at rest.
Controller Pad() {
    static const Controller c = Once([] {
        auto idle = Make("Idel", 1.0f);
        idle->LocalPosition("Slab", {}, Smooth({{0, 0}, {0.35f, 0.04f}, {1.0f, 0}}), {})
            .LocalScale("Slab", Flat(1.0f, 1.0f))
            .Property("Ring", "Alpha", Flat(1.0f, 0), Alpha())
            .LocalScale("Halo", Flat(1.0f, 1.0f));
        auto tile = Make("Tile", 0.5f);
        // The landing: within 0.07 seconds the slab drops by 0.12 and flattens to 0.7 of its
        // height while widening to 1.08, then rebounds a little past rest. Meanwhile the ring
        // grows from 0.6 to 2.4 as it fades out.
        tile->LocalPosition("Slab", {}, Smooth({{0, 0}, {0.07f, -0.12f}, {0.22f, 0.03f}, {0.4f, 0}}), {})
            .LocalScale("Slab", Smooth({{0, 1}, {0.07f, 1.08f}, {0.3f, 1}}),
                        Smooth({{0, 1}, {0.07f, 0.7f}, {0.22f, 1.05f}, {0.4f, 1}}),
                        Smooth({{0, 1}, {0.07f, 1.08f}, {0.3f, 1}}))
            .LocalScale("Ring", AnimationCurve::Linear(0, 0.6f, 0.5f, 2.4f))
            .Property("Ring", "Alpha", Smooth({{0, 1}, {0.5f, 0}}), Alpha())
            .LocalScale("Halo", Smooth({{0, 1}, {0.08f, 1.6f}, {0.5f, 1}}));
        AnimatorController a;
        a.AddState("Idel", idle).AddState("Tile", tile).AddState("Still", nullptr);
        a.AddTransition({.from = "Idel", .to = "Still"}).AddTransition({.from = "Tile", .to = "Still"});
        return a;
    });
    return c;
}

Controller Gem() {
    static const Controller c = Once([] {
        auto idle = Make("Idel", 2.0f, true);
        // The loop closes without a seam: 360 degrees is the same facing as 0, and the scale is
        // back at 1.
        idle->LocalEulerAngles("Gem", {}, AnimationCurve::Linear(0, 0, 2.0f, 360), {})
            .LocalScale("Gem", Smooth({{0, 1}, {1.0f, 1.1f}, {2.0f, 1}}));
        auto tile = Make("Tile", 0.25f);
        // The gem swells and then shrinks to nothing. Tile has no transition, so the gem stays
        // gone until Idel is played again, which sets its scale back to 1.
        tile->LocalScale("Gem", Smooth({{0, 1}, {0.08f, 1.7f}, {0.25f, 0}}));
        AnimatorController a;
        a.AddState("Idel", idle).AddState("Tile", tile);
        return a;
    });
    return c;
}

// Clips are bound to a path, so each path needs its own controller, and the map keeps one for
// each. The transparent std::less<> lets find compare the C string directly, without building a
// std::string on every call.
Controller Sway(const char* path) {
    static std::map<std::string, Controller, std::less<>> made;
    if (const auto it = made.find(path); it != made.end()) return it->second;
    const std::string p = path;
    auto idle = Make("Idel", 1.4f, true);
    idle->LocalScale(p, Smooth({{0, 1}, {0.7f, 1.07f}, {1.4f, 1}}));
    auto tile = Make("Tile", 0.3f);
    tile->LocalScale(p, Smooth({{0, 1}, {0.08f, 1.4f}, {0.3f, 1}}));
    AnimatorController a;
    a.AddState("Idel", idle).AddState("Tile", tile);
    a.AddTransition({.from = "Tile", .to = "Idel"});
    return made[p] = std::make_shared<const AnimatorController>(std::move(a));
}

Controller FollowEnd() {
    static const Controller c = Once([] {
        auto normal = Make("FollowEnd_Normal", 0.9f, true);
        normal->LocalScale("Beacon", Smooth({{0, 1}, {0.45f, 1.15f}, {0.9f, 1}}),
                           Smooth({{0, 1}, {0.45f, 1.3f}, {0.9f, 1}}), Smooth({{0, 1}, {0.45f, 1.15f}, {0.9f, 1}}));
        // Shrinks the beacon to nothing and, having no transition, leaves it so.
        auto out = Make("FollowEnd_Out", 0.4f);
        out->LocalScale("Beacon", Smooth({{0, 1}, {0.1f, 1.3f}, {0.4f, 0}}));
        AnimatorController a;
        a.AddState("FollowEnd_Normal", normal).AddState("FollowEnd_Out", out);
        return a;
    });
    return c;
}

Controller Hold() {
    static const Controller c = Once([] {
        const std::string kFlash = "Hold1/Hold/Dummy002/End/Flash";
        auto normal = Make("Normal", 0.3f);
        // Normal also clears the flash, which switches that object off through Alpha. Both
        // one-shots settle the glow at 0.45, the level that the clipless Rest state then leaves
        // standing.
        normal->Property("Glow", "_Intensity", Smooth({{0, 0.9f}, {0.3f, 0.45f}}), Intensity())
            .Property(kFlash, "Alpha", Flat(0.3f, 0), Alpha());
        auto loop = Make("Loop", 0.5f, true);
        loop->Property("Glow", "_Intensity", Smooth({{0, 0.5f}, {0.25f, 1.2f}, {0.5f, 0.5f}}), Intensity());
        auto end = Make("End", 0.45f);
        // Starts the glow at 1.2, the peak of Loop, and lets it die down while the flash spreads
        // to 2.2 times its size and fades out.
        end->Property("Glow", "_Intensity", Smooth({{0, 1.2f}, {0.45f, 0.45f}}), Intensity())
            .Property(kFlash, "Alpha", Smooth({{0, 1}, {0.45f, 0}}), Alpha())
            .LocalScale(kFlash, AnimationCurve::Linear(0, 1, 0.45f, 2.2f));
        AnimatorController a;
        a.AddState("Normal", normal).AddState("Loop", loop).AddState("End", end).AddState("Rest", nullptr);
        a.AddTransition({.from = "Normal", .to = "Rest"}).AddTransition({.from = "End", .to = "Rest"});
        return a;
    });
    return c;
}

Controller Bead() {
    static const Controller c = Once([] {
        auto idle = Make("Idel", 0.6f);
        // A quarter turn played once, after which the bead rests in Still.
        idle->LocalEulerAngles("Bead", {}, Smooth({{0, 0}, {0.6f, 90}}), {}).LocalScale("Bead", Flat(0.6f, 1));
        auto tile = Make("Tile", 0.3f);
        tile->LocalScale("Bead", Smooth({{0, 1}, {0.08f, 1.8f}, {0.3f, 1}}));
        AnimatorController a;
        a.AddState("Idel", idle).AddState("Tile", tile).AddState("Still", nullptr);
        a.AddTransition({.from = "Idel", .to = "Still"}).AddTransition({.from = "Tile", .to = "Still"});
        return a;
    });
    return c;
}

Controller Role() {
    static const Controller c = Once([] {
        // Clips set the node's height outright rather than adding to it, so each one here is
        // written around this lift. A clip keyed around 0 would drop the cat from its resting
        // height.
        const float lift = kCatLift;
        auto idle = Make("Idle", 1.2f, true);
        idle->LocalScale("Node", Smooth({{0, 1}, {0.6f, 0.98f}, {1.2f, 1}}), Smooth({{0, 1}, {0.6f, 1.05f}, {1.2f, 1}}),
                         Smooth({{0, 1}, {0.6f, 0.98f}, {1.2f, 1}}))
            .LocalPosition("Node", {}, Smooth({{0, lift}, {0.6f, lift + 0.03f}, {1.2f, lift}}), {});
        auto jump = Make("Jump", 0.35f);
        // Stretches the cat tall and thin, then tips it by 14 degrees and back. The height stays
        // pinned at the lift, so this clip does not itself raise the cat.
        jump->LocalScale("Node", Smooth({{0, 1}, {0.06f, 0.86f}, {0.3f, 1}}),
                         Smooth({{0, 1}, {0.06f, 1.2f}, {0.3f, 1}}), Smooth({{0, 1}, {0.06f, 0.86f}, {0.3f, 1}}))
            .LocalEulerAngles("Node", Smooth({{0, 0}, {0.1f, -14}, {0.35f, 0}}), {}, {})
            .LocalPosition("Node", {}, Flat(0.35f, lift), {});
        // Makes the left and right landing clips, which differ only in name and in the sign of the
        // lean. The cat squashes to 0.8 of its height and dips by 0.06 at 0.05 seconds, leans
        // furthest at 0.08 and is upright again at 0.3.
        auto hold = [lift](const char* name, float lean) {
            auto clip = Make(name, 0.3f);
            clip->LocalScale("Node", Smooth({{0, 1}, {0.05f, 1.18f}, {0.16f, 0.95f}, {0.3f, 1}}),
                             Smooth({{0, 1}, {0.05f, 0.8f}, {0.16f, 1.06f}, {0.3f, 1}}),
                             Smooth({{0, 1}, {0.05f, 1.18f}, {0.16f, 0.95f}, {0.3f, 1}}))
                .LocalEulerAngles("Node", Flat(0.3f, 0), {}, Smooth({{0, 0}, {0.08f, lean}, {0.3f, 0}}))
                .LocalPosition("Node", {}, Smooth({{0, lift}, {0.05f, lift - 0.06f}, {0.3f, lift}}), {});
            return clip;
        };
        auto end = Make("End", 0.8f, true);
        // One full turn with each hop, highest at 0.4 seconds. The flat x and z angles clear any
        // tilt left from Jump or a landing, which would otherwise make the spin wobble.
        end->LocalPosition("Node", {}, Smooth({{0, lift}, {0.4f, lift + 0.25f}, {0.8f, lift}}), {})
            .LocalEulerAngles("Node", Flat(0.8f, 0), AnimationCurve::Linear(0, 0, 0.8f, 360), Flat(0.8f, 0))
            .LocalScale("Node", Smooth({{0, 1}, {0.05f, 0.9f}, {0.4f, 1.05f}, {0.75f, 0.92f}, {0.8f, 1}}));
        // In the shop, beside its pal: leaning towards it, breathing slowly.
        auto shop = Make("Shop", 1.6f, true);
        shop->LocalScale("Node", Smooth({{0, 1}, {0.8f, 0.97f}, {1.6f, 1}}), Smooth({{0, 1}, {0.8f, 1.04f}, {1.6f, 1}}),
                         Smooth({{0, 1}, {0.8f, 0.97f}, {1.6f, 1}}))
            .LocalEulerAngles("Node", Flat(1.6f, 0), {}, Smooth({{0, 6}, {0.8f, 9}, {1.6f, 6}}))
            .LocalPosition("Node", {}, Smooth({{0, lift}, {0.8f, lift + 0.02f}, {1.6f, lift}}), {});
        AnimatorController a;
        a.AddParameter("Blend", AnimatorController::ParameterType::Float);
        a.AddState("Idle", idle).AddState("Jump", jump).AddState("End", end).AddState("Shop", shop);
        // The Blend parameter picks the side: 0 gives HoldLeft with its lean of 10, and 1 gives
        // HoldRight with -10.
        a.AddBlendState("Hold", "Blend", {{0, hold("HoldLeft", 10)}, {1, hold("HoldRight", -10)}});
        return a;
    });
    return c;
}

Controller Wings() {
    static const Controller c = Once([] {
        auto normal = Make("Normal", 0.15f);
        // Keeps the wings at zero size, which hides them without switching the object off.
        normal->LocalScale("Wings", Smooth({{0, 0}, {0.15f, 0}}));
        auto chibang = Make("Chibang", 0.3f);
        chibang->LocalScale("Wings", Smooth({{0, 0}, {0.18f, 1.2f}, {0.3f, 1}}));
        auto flap = Make("Flap", 0.4f, true);
        // The two wings turn by opposite angles, so they beat as mirror images. The flat scale of
        // 1 takes over from where Chibang ends, and Out starts from that same size.
        flap->LocalEulerAngles("Wings/WingLeft", {}, {}, Smooth({{0, 0}, {0.2f, -28}, {0.4f, 0}}))
            .LocalEulerAngles("Wings/WingRight", {}, {}, Smooth({{0, 0}, {0.2f, 28}, {0.4f, 0}}))
            .LocalScale("Wings", Flat(0.4f, 1));
        auto out = Make("Out", 0.3f);
        out->LocalScale("Wings", Smooth({{0, 1}, {0.08f, 1.15f}, {0.3f, 0}}));
        AnimatorController a;
        a.AddState("Normal", normal).AddState("Chibang", chibang).AddState("Flap", flap).AddState("Out", out);
        a.AddTransition({.from = "Chibang", .to = "Flap"});
        return a;
    });
    return c;
}

Controller Hit() {
    static const Controller c = Once([] {
        auto calm = Make("Calm", 0.1f);
        calm->LocalScale("Stars", Flat(0.1f, 0));
        auto hit = Make("Hit_1", 0.6f);
        // The stars are back at zero size when the clip ends, so the change to Calm, which holds
        // them there, cannot be seen.
        hit->LocalScale("Stars", Smooth({{0, 0.2f}, {0.12f, 1.3f}, {0.45f, 1.0f}, {0.6f, 0}}))
            .LocalEulerAngles("Stars", {}, AnimationCurve::Linear(0, 0, 0.6f, 200), {});
        AnimatorController a;
        a.AddState("Calm", calm).AddState("Hit_1", hit);
        a.AddTransition({.from = "Hit_1", .to = "Calm"});
        return a;
    });
    return c;
}

Controller Vehicle() {
    static const Controller c = Once([] {
        const std::string kPose = "Upright/Pose";
        AnimatorController a;
        auto idle = Make("Idle01_3D", 1.0f, true);
        idle->LocalPosition(kPose, {}, Smooth({{0, 0}, {0.5f, 0.04f}, {1.0f, 0}}), {});
        auto shop = Make("Shop_3D", 2.4f, true);
        shop->LocalEulerAngles(kPose, {}, AnimationCurve::Linear(0, 0, 2.4f, 360), {})
            .LocalPosition(kPose, {}, Smooth({{0, 0}, {1.2f, 0.05f}, {2.4f, 0}}), {});
        auto stand = Make("Stand01", 0.4f);
        stand->LocalPosition(kPose, {}, Smooth({{0, 0}, {0.2f, 0.12f}, {0.4f, 0}}), {});
        auto move = Make("Move01_3D", 0.4f, true);
        move->LocalEulerAngles(kPose, {}, {}, Smooth({{0, -8}, {0.2f, 8}, {0.4f, -8}}));
        auto eat = Make("Eat_3D", 0.4f);
        eat->LocalScale(kPose, Smooth({{0, 1}, {0.12f, 1.25f}, {0.4f, 1}}));
        auto coiled = Make("CoiledEat_3D", 0.6f, true);
        // Holds the pose squat, about 1.1 wide and 0.85 tall, and pulses around that for as long
        // as the state lasts. CoiledEatEnd_3D starts from these same figures and eases back to 1,
        // so the two must be changed together.
        coiled->LocalScale(kPose, Smooth({{0, 1.1f}, {0.3f, 1.18f}, {0.6f, 1.1f}}),
                           Smooth({{0, 0.85f}, {0.3f, 0.8f}, {0.6f, 0.85f}}),
                           Smooth({{0, 1.1f}, {0.3f, 1.18f}, {0.6f, 1.1f}}));
        auto coiledEnd = Make("CoiledEatEnd_3D", 0.3f);
        coiledEnd->LocalScale(kPose, Smooth({{0, 1.1f}, {0.3f, 1}}), Smooth({{0, 0.85f}, {0.3f, 1}}),
                              Smooth({{0, 1.1f}, {0.3f, 1}}));
        auto in = Make("Transition_Start", 0.4f);
        // Ends at 360 degrees, where Transition_End begins before turning back to 0, so the
        // vehicle faces the same way across the pair.
        in->LocalEulerAngles(kPose, {}, AnimationCurve::Linear(0, 0, 0.4f, 360), {});
        auto out = Make("Transition_End", 0.4f);
        out->LocalEulerAngles(kPose, {}, AnimationCurve::Linear(0, 360, 0.4f, 0), {});
        a.AddState("Idle01_3D", idle).AddState("Shop_3D", shop).AddState("Stand01", stand).AddState("Move01_3D", move);
        a.AddState("Eat_3D", eat).AddState("CoiledEat_3D", coiled).AddState("CoiledEatEnd_3D", coiledEnd);
        a.AddState("Transition_Start", in).AddState("Transition_End", out);
        // These one-shots finish in the neutral pose and go back to idling. Transition_Start is
        // left out, so it stays current until another state is played, as do the looping states.
        for (const char* back : {"Stand01", "Eat_3D", "CoiledEatEnd_3D", "Transition_End"}) {
            a.AddTransition({.from = back, .to = "Idle01_3D"});
        }
        return a;
    });
    return c;
}

Controller Gate() {
    static const Controller c = Once([] {
        auto quan = Make("Quan", 0.3f);
        // The arch and its glow end at the values they began with, so the pulse can be played
        // again and again without drifting.
        quan->LocalScale("Arch", Smooth({{0, 1}, {0.05f, 1.06f}, {0.3f, 1}}))
            .Property("Arch/Glow", "_Intensity", Smooth({{0, 0.45f}, {0.05f, 1.3f}, {0.3f, 0.45f}}), Intensity());
        AnimatorController a;
        a.AddState("Quan", quan);
        return a;
    });
    return c;
}

Controller Skyline(int group) {
    static std::vector<Controller> made;
    if (static_cast<size_t>(group) < made.size() && made[static_cast<size_t>(group)])
        return made[static_cast<size_t>(group)];
    const float amp = 0.12f + 0.1f * static_cast<float>(group);
    const float peak = 0.05f + 0.025f * static_cast<float>(group % 3);
    auto quan = Make("Quan", 0.4f);
    quan->LocalScale("Bars", Flat(0.4f, 1), Smooth({{0, 1}, {peak, 1 + amp}, {0.4f, 1}}), Flat(0.4f, 1));
    AnimatorController a;
    a.AddState("Quan", quan);
    // Groups may be asked for in any order. Asking for 3 first makes four slots with 0 to 2 empty,
    // which is why the lookup above tests the slot as well as the size.
    if (made.size() <= static_cast<size_t>(group)) made.resize(static_cast<size_t>(group) + 1);
    made[static_cast<size_t>(group)] = std::make_shared<const AnimatorController>(std::move(a));
    return made[static_cast<size_t>(group)];
}

Controller Combo() {
    static const Controller c = Once([] {
        const auto pop = [](float length, float hold) {
            // With hold below length the word shrinks away at the end, as Great does from 0.55 to
            // 0.7. With the two equal, the last keys coincide at 1 and the word stays up, as
            // Perfect does.
            return Smooth({{0, 0}, {0.08f, 1.25f}, {0.2f, 1}, {hold, 1}, {length, hold < length ? 0.0f : 1.0f}});
        };
        auto normal = Make("Normal", 0.2f);
        for (const char* p : {"Perfect", "Great", "Miss", "Count"}) normal->LocalScale(p, Smooth({{0, 0}, {0.2f, 0}}));
        auto perfect = Make("Perfect", 0.5f);
        // Each judgement clip keys all four objects, so whatever the previous one left showing is
        // hidden at once. Only Perfect shows the count; Great and Miss hold it at zero.
        perfect->LocalScale("Perfect", pop(0.5f, 0.5f))
            .LocalScale("Count", Smooth({{0, 0.6f}, {0.1f, 1.35f}, {0.25f, 1}, {0.5f, 1}}));
        perfect->LocalScale("Great", Flat(0.5f, 0)).LocalScale("Miss", Flat(0.5f, 0));
        auto great = Make("Great", 0.7f);
        great->LocalScale("Great", pop(0.7f, 0.55f)).LocalScale("Perfect", Flat(0.7f, 0));
        great->LocalScale("Miss", Flat(0.7f, 0)).LocalScale("Count", Flat(0.7f, 0));
        auto miss = Make("Miss", 0.8f);
        miss->LocalScale("Miss", pop(0.8f, 0.6f)).LocalScale("Perfect", Flat(0.8f, 0));
        miss->LocalScale("Great", Flat(0.8f, 0)).LocalScale("Count", Flat(0.8f, 0));
        AnimatorController a;
        a.AddState("Normal", normal).AddState("Perfect", perfect).AddState("Great", great).AddState("Miss", miss);
        return a;
    });
    return c;
}

}  // namespace content::run::motions
