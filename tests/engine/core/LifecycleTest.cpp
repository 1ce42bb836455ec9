/*
 * Runs the engine frame by frame and checks the exact order of component callbacks, object
 * destruction and routine resumption. Probe components append "label.Callback" strings to the
 * shared calls vector, which the fixture empties before a test starts, so an expected list covers
 * one test alone. A test builds its objects, advances them with Runtime::Frame and compares the
 * log. Runner does the same for routines, but writes to a log owned by the test, which must be set
 * before the routine starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"

using namespace engine;

namespace {

std::vector<std::string> calls;

struct Probe : Component {
    std::string label;
    int field = 0;
    // Starts at -1, so an Awake that never ran cannot be mistaken for one that read the default
    // field of 0.
    int seenInAwake = -1;
    void Awake() override {
        seenInAwake = field;
        calls.push_back(label + ".Awake");
    }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the clear because tearing down leftover objects can itself log
        // OnDisable and OnDestroy; in the other order those entries would leak into the next test.
        Runtime::Get().Reset();
        calls.clear();
    }
    void TearDown() override { Runtime::Get().Reset(); }
};

}  // namespace

TEST_F(Lifecycle, TemplateFillsFieldsBeforeAwake) {
    // The builder sets label and field after AddComponent has returned. Seeing 7 in Awake, and the
    // label "a" in the log, therefore requires Awake to wait until the builder is done.
    Template t("Thing", [](Transform* parent) -> GameObject& {
        auto& go = GameObject::Create("Thing", parent);
        auto& p = go.AddComponent<Probe>();
        p.label = "a";
        p.field = 7;
        auto& child = GameObject::Create("Hidden", &go.transform());
        // Switched off before its Probe is added, so instantiating logs nothing for this child;
        // its Awake waits for the first activation.
        child.SetActive(false);
        child.AddComponent<Probe>().label = "hidden";
        return go;
    });
    GameObject& go = t.Instantiate();
    EXPECT_EQ(go.GetComponent<Probe>()->seenInAwake, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));

    // Start is not part of instantiation: it runs in the first frame, ahead of the first Update.
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    calls.clear();
    // Find reaches the inactive child, and SetActive calls Awake and OnEnable before it returns,
    // with no frame in between.
    go.transform().Find("Hidden")->gameObject().SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

// Updates run in the order the components were made, however late each one starts; a component
// without an Update between them, and one destroyed, change nothing for the rest.
TEST_F(Lifecycle, UpdatesKeepTheOrderOfCreationWhateverStartsLater) {
    // Overrides nothing, so it takes a place among the components without having an Update to
    // call.
    struct Quiet : Component {};
    auto& first = GameObject::Create("First");
    first.AddComponent<Probe>().label = "a";
    first.AddComponent<Quiet>();
    auto& late = GameObject::Create("Late");
    late.SetActive(false);
    late.AddComponent<Probe>().label = "b";
    auto& doomed = GameObject::Create("Doomed");
    doomed.AddComponent<Probe>().label = "c";
    auto& last = GameObject::Create("Last");
    last.AddComponent<Probe>().label = "d";
    Runtime::Get().Frame(0.016);
    Destroy(&doomed);
    Runtime::Get().Frame(0.016);

    late.SetActive(true);
    // Cleared after SetActive, which has already logged b.Awake and b.OnEnable. What remains is
    // the frame itself: b starts first, yet updates between a and d because it was created between
    // them.
    calls.clear();
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Start", "a.Update", "b.Update", "d.Update", "a.LateUpdate",
                                               "b.LateUpdate", "d.LateUpdate"}));
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndHandlesFail) {
    auto& go = GameObject::Create("Doomed");
    auto& p = go.AddComponent<Probe>();
    p.label = "d";
    Ref<Probe> handle(p);
    Ref<GameObject> object(go);
    Destroy(&go);
    // Destroy has only scheduled the removal here, so the handle still holds; it turns false once
    // the frame has ended.
    EXPECT_TRUE(handle);
    Runtime::Get().Frame(0.016);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    EXPECT_TRUE(handle == nullptr);
    // The doomed object may log other callbacks earlier in the frame, so only the last two entries
    // are compared: OnDisable comes before OnDestroy.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "d.OnDisable");
    EXPECT_EQ(calls.back(), "d.OnDestroy");
}

TEST_F(Lifecycle, LongFrameRunsAsShortSteps) {
    auto& go = GameObject::Create("Counter");
    go.AddComponent<Probe>().label = "c";
    // Gets Start out of the way before anything is counted.
    Runtime::Get().Frame(0.016);
    calls.clear();
    const long long before = Time::frameCount();
    // A frame of 0.1 s is cut into 5 steps of 0.02 s. Each step advances frameCount and runs
    // Update, and deltaTime reports the step, not the whole frame.
    Runtime::Get().Frame(0.1);
    EXPECT_EQ(Time::frameCount() - before, 5);
    EXPECT_NEAR(Time::deltaTime(), 0.02f, 1e-6f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "c.Update"), 5);
}

TEST_F(Lifecycle, CallbackErrorIsReportedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    std::vector<std::string> errors;
    Runtime::Get().SetErrorHandler([&](const std::string& m) { errors.push_back(m); });
    // Created ahead of the Probe, so the throw comes before p's turn. Finding p.LateUpdate
    // afterwards shows that neither the rest of the Update pass nor the next pass was lost.
    GameObject::Create("T").AddComponent<Thrower>();
    GameObject::Create("P").AddComponent<Probe>().label = "p";
    Runtime::Get().Frame(0.016);
    // The handler holds errors by reference, so it is removed before the ASSERT below, which can
    // leave the test early.
    Runtime::Get().SetErrorHandler(nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "p.LateUpdate"), calls.end());
}

namespace {
// Main passes through three kinds of wait in turn: a nested routine, a timed wait and the end of
// the frame. Both routines write through log without a null check, so it must be set before
// StartRoutine.
struct Runner : Component {
    std::vector<std::string>* log = nullptr;
    Routine Child() {
        log->push_back("child start");
        co_await NextFrame();
        log->push_back("child end");
    }
    Routine Main() {
        log->push_back("start");
        co_await Child();
        log->push_back("after child");
        co_await Seconds(1.0f);
        log->push_back("after second");
        co_await EndOfFrame();
        log->push_back("end of frame");
    }
};
}  // namespace

TEST_F(Lifecycle, RoutineRunsToFirstWaitAndResumesInOrder) {
    std::vector<std::string> log;
    auto& r = GameObject::Create("R").AddComponent<Runner>();
    r.log = &log;
    // StartRoutine runs Main at once, through the nested Child, up to the first real wait. That is
    // why two entries exist before any frame has run.
    r.StartRoutine(r.Main());
    EXPECT_EQ(log, (std::vector<std::string>{"start", "child start"}));
    // One frame is enough for Child to finish and for Main to go on: the parent does not lose a
    // frame when its child ends.
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(log.back(), "after child");
    // One second at 0.016 s a frame takes 63 frames (62.5 rounded up), so 70 leaves a small margin
    // while still bounding the loop.
    for (int i = 0; i < 70 && log.back() != "end of frame"; ++i) Runtime::Get().Frame(0.016);
    EXPECT_EQ(log.back(), "end of frame");
    EXPECT_EQ(RunningRoutineCount(), 0);
}

TEST_F(Lifecycle, RoutineEndsWithItsOwnerOrWhenSwitchedOff) {
    std::vector<std::string> logA, logB;
    auto& a = GameObject::Create("A").AddComponent<Runner>();
    a.log = &logA;
    a.StartRoutine(a.Main());
    auto& b = GameObject::Create("B").AddComponent<Runner>();
    b.log = &logB;
    b.StartRoutine(b.Main());
    // Both Mains are waiting inside their Child at this point, yet the count is 2: a nested
    // routine is not counted apart from the one awaiting it.
    EXPECT_EQ(RunningRoutineCount(), 2);
    // Destruction waits for the end of the frame, so A still steps once; B stops at once.
    Destroy(&a.gameObject());
    b.gameObject().SetActive(false);
    EXPECT_EQ(RunningRoutineCount(), 1);
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(RunningRoutineCount(), 0);
    const auto afterDestroy = logA;
    // 100 frames make 1.6 s, longer than the one-second wait in Main, so a routine that had
    // survived would have added "after second" by now.
    for (int i = 0; i < 100; ++i) Runtime::Get().Frame(0.016);
    EXPECT_EQ(logA, afterDestroy);
    EXPECT_EQ(logB, (std::vector<std::string>{"start", "child start"}));
}

TEST_F(Lifecycle, UntilResumesWhenTheConditionHolds) {
    struct Waiter : Component {
        bool flag = false;
        int stage = 0;
        Routine Wait() {
            // The condition reads the flag through this whenever it is checked, so a change made
            // between two frames is seen in the next one.
            co_await Until([this] { return flag; });
            stage = 1;
        }
    };
    auto& w = GameObject::Create("W").AddComponent<Waiter>();
    w.StartRoutine(w.Wait());
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(w.stage, 0);
    w.flag = true;
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(w.stage, 1);
}

// A dormant object and its children skip the per-step calls and stay active; once woken they
// take their place in the order of creation again, and a component switched on while dormant
// still starts.
TEST_F(Lifecycle, DormantObjectsSkipTheirStepsAndWakeInTheirPlace) {
    auto& first = GameObject::Create("First");
    first.AddComponent<Probe>().label = "a";
    auto& sleeper = GameObject::Create("Sleeper");
    sleeper.AddComponent<Probe>().label = "b";
    auto& child = GameObject::Create("Child", &sleeper.transform());
    child.AddComponent<Probe>().label = "c";
    auto& late = GameObject::Create("Late", &sleeper.transform());
    // Created before Last but switched off before its Probe is added, so Awake is still due when
    // the object is switched on under a dormant parent.
    late.SetActive(false);
    late.AddComponent<Probe>().label = "d";
    GameObject::Create("Last").AddComponent<Probe>().label = "e";
    Runtime::Get().Frame(0.016);

    sleeper.SetDormant(true);
    EXPECT_TRUE(child.dormantInHierarchy());
    EXPECT_TRUE(child.activeInHierarchy());
    calls.clear();
    late.SetActive(true);
    Runtime::Get().Frame(0.016);
    Runtime::Get().Frame(0.016);
    // SetActive logs d.Awake and d.OnEnable, and the first frame adds d.Start although d is
    // dormant. After that only a and e, which lie outside the sleeper, are stepped in the two
    // frames.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"d.Awake", "d.OnEnable", "d.Start", "a.Update", "e.Update", "a.LateUpdate",
                                        "e.LateUpdate", "a.Update", "e.Update", "a.LateUpdate", "e.LateUpdate"}));

    sleeper.SetDormant(false);
    calls.clear();
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "d.Update", "e.Update", "a.LateUpdate",
                                        "b.LateUpdate", "c.LateUpdate", "d.LateUpdate", "e.LateUpdate"}));

    // A child moved under a dormant object falls dormant with it.
    sleeper.SetDormant(true);
    // First was a root of its own; under Child it inherits the dormancy of Sleeper two levels up,
    // which silences a and leaves e alone.
    first.transform().SetParent(&child.transform());
    EXPECT_TRUE(first.dormantInHierarchy());
    calls.clear();
    Runtime::Get().Frame(0.016);
    EXPECT_EQ(calls, (std::vector<std::string>{"e.Update", "e.LateUpdate"}));
}
