// The steering value, the free offset and the swipe, driven by pointer events on a 1000-pixel screen.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "game/run/InputController.h"

namespace {

using engine::PointerEvent;
using engine::Vec2;
using Buffer = InputController::FloatBuffer;

// The consumer the controller leaves to its users: one update a frame.
class Consumer : public engine::Component {
public:
    // Set by SetUp before the first frame; Update uses it without a null check.
    InputController* controller = nullptr;

protected:
    void Update() override { controller->InputUpdate(); }
};

// Feeds pointer events to a controller on a screen 1000 wide, so the centre is at 500 and half the
// width is 500. Each helper pushes one event and runs one frame, which lets the consumer handle
// every event in an update of its own.
class InputControllerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::Runtime::Get().Reset();
        engine::Screen::Set(1000, 2000, 160, 60);
        auto& object = engine::GameObject::Create("Input");
        controller = &object.AddComponent<InputController>();
        object.AddComponent<Consumer>().controller = controller;
        // The steering values are static and outlive the controller object, so Reset runs here and
        // again in TearDown to keep one test from affecting the next.
        controller->Reset();
        engine::Runtime::Get().Frame(kFrame);
    }
    void TearDown() override {
        // Comes before the runtime reset, which takes the controller's object away.
        controller->Reset();
        engine::Runtime::Get().Reset();
    }

    static void Pointer(PointerEvent::Kind kind, Vec2 at) {
        PointerEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Push(e);
        engine::Runtime::Get().Frame(kFrame);
    }
    static void Press(float x, float y = 1000) { Pointer(PointerEvent::Kind::Down, {x, y}); }
    static void MoveTo(float x, float y = 1000) { Pointer(PointerEvent::Kind::Move, {x, y}); }
    static void Release(float x, float y = 1000) { Pointer(PointerEvent::Kind::Up, {x, y}); }

    InputController* controller = nullptr;
};

TEST(FloatBufferTest, KeepsTheLastValuesInARing) {
    Buffer b(3);
    EXPECT_TRUE(b.IsEmpty());
    // An empty buffer of 3 points at its last slot, so that the first Add steps round to slot 0.
    EXPECT_EQ(b.index, 2);
    b.Add(3);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.index, 0);
    EXPECT_FLOAT_EQ(b.Value(), 3);
    // The average divides by the size and not by the number of values added: (3 + 0 + 0) / 3 = 1.
    EXPECT_FLOAT_EQ(b.Average(), 1);
    // 6 and 9 fill slots 1 and 2, and 12 wraps round to slot 0 over the 3, so the average becomes
    // (6 + 9 + 12) / 3 = 9.
    for (float f : {6.0f, 9.0f, 12.0f}) b.Add(f);  // 3 falls out
    EXPECT_EQ(b.index, 0);
    EXPECT_FLOAT_EQ(b.Value(), 12);
    EXPECT_FLOAT_EQ(b.Average(), 9);
    // Reset puts the value in every slot and the buffer counts as filled, whereas Clear leaves it
    // empty with an average of 0.
    b.Reset(2);
    EXPECT_FALSE(b.IsEmpty());
    EXPECT_EQ(b.index, 2);
    EXPECT_FLOAT_EQ(b.Average(), 2);
    b.Clear();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_FLOAT_EQ(b.Average(), 0);
}

TEST(FloatBufferTest, ASizeBelowOneIsReportedAndHoldsNothing) {
    // Capturing starts before the constructor, because that is where the message is written.
    testing::internal::CaptureStderr();
    Buffer b(0);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("num should bigger than 0!"), std::string::npos);
    // With no slots there is nothing to index or divide by, so Add and Reset must do nothing and
    // both readings give 0.
    b.Add(1);
    b.Reset(1);
    EXPECT_TRUE(b.bufferList.empty());
    EXPECT_FLOAT_EQ(b.Value(), 0);
    EXPECT_FLOAT_EQ(b.Average(), 0);
}

// Wherever the finger lands, steering starts at 0; holding still keeps the offset.
TEST_F(InputControllerTest, APressStartsAtTheCentreAndHoldingStillKeepsTheOffset) {
    // The offset is the distance from the centre, 800 - 500 = 300. It is taken off the finger's
    // position, which is why steering begins at 0.
    Press(800);
    EXPECT_FLOAT_EQ(controller->inputOffset, 300);
    EXPECT_FLOAT_EQ(InputController::InputPercent, 0);
    // Moves to the same place bring the measured motion under InputMargin, and below that the
    // offset does not decay.
    MoveTo(800);
    MoveTo(800);
    EXPECT_LT(InputController::InputDeltaMovement, InputController::InputMargin);
    EXPECT_FLOAT_EQ(controller->inputOffset, 300);
    EXPECT_FLOAT_EQ(InputController::InputPercent, 0);
}

// The offset shrinks by NormalizeSpeed tenths of the width a second while the finger moves, and
// snaps to 0 once it is within a pixel.
TEST_F(InputControllerTest, TheOffsetDecaysWhileTheFingerMovesAndSnapsWithinAPixel) {
    struct Case {
        float press, expectedAfterOneSecond;
    };
    // The offset loses 200 pixels in the second: 300 goes to 100, -200 to 0 and -300 to -100. A
    // press at 500.8 starts within a pixel and snaps to 0.
    for (const Case c : {Case{800, 100}, Case{300, -0}, Case{500.8f, 0}, Case{200, -100}}) {
        SCOPED_TRACE(c.press);
        Press(c.press);
        // Sixty frames make one second. Half a pixel a frame is enough to count as moving.
        for (int i = 1; i <= 60; ++i) MoveTo(c.press + static_cast<float>(i) * 0.5f);
        EXPECT_NEAR(controller->inputOffset, c.expectedAfterOneSecond, 0.05f);
        Release(c.press);
    }
}

TEST_F(InputControllerTest, SteeringFollowsTheFingerAndClampsAtOneAndAQuarter) {
    // Pressing at the centre leaves no offset, so the positions below turn directly into steering.
    // With u as the distance from the centre in half widths, 1000 gives (1000 - 500) / 500 = 1,
    // and the resulting 2.75 is cut to 1.25.
    Press(500);
    MoveTo(1000);  // u = 1: v = 2.75
    EXPECT_FLOAT_EQ(controller->inputOffset, 0);
    EXPECT_FLOAT_EQ(InputController::InputPercent, 1.25f);
    MoveTo(600);  // u = 0.2: v = 0.55
    EXPECT_NEAR(InputController::InputPercent, 0.55f, 1e-5f);
    MoveTo(0);
    EXPECT_FLOAT_EQ(InputController::InputPercent, -1.25f);
    Release(0);
    EXPECT_TRUE(controller->lastPosition.IsEmpty());
    EXPECT_FLOAT_EQ(InputController::InputDeltaMovement, 0);
    // Steering keeps its last value after the release, and a new press starts at 0 again.
    EXPECT_FLOAT_EQ(InputController::InputPercent, -1.25f);
    Press(900);
    EXPECT_FLOAT_EQ(InputController::InputPercent, 0);
}

TEST_F(InputControllerTest, TheFreeOffsetScalesTheLastMotionClampsItAndFades) {
    struct Case {
        float dx, expected;
    };
    // A motion of 40 pixels gives 0.2, so 200 would give 1 and is clamped to 0.5, on either side.
    for (const Case c : {Case{40, 0.2f}, Case{200, 0.5f}, Case{-200, -0.5f}}) {
        SCOPED_TRACE(c.dx);
        Press(500, 500);
        EXPECT_EQ(InputController::FreeOffset, Vec2(0, 0));
        MoveTo(500 + c.dx, 500);
        EXPECT_NEAR(InputController::FreeOffset.x, c.expected, 1e-5f);
        EXPECT_FLOAT_EQ(InputController::FreeOffset.y, 0);
        Release(500 + c.dx, 500);
        EXPECT_EQ(InputController::FreeOffset, Vec2(0, 0));
    }
}

TEST_F(InputControllerTest, TheSwipeIsReadBetweenPressAndRelease) {
    // Filled with 9s to show that the call sets it to zero even when it returns false.
    Vec2 data{9, 9};
    controller->BeginCheckDrag();
    EXPECT_FALSE(controller->IfEasyDragFinished(data));
    EXPECT_EQ(data, Vec2(0, 0));

    auto swipe = [&](Vec2 from, Vec2 to) {
        Pointer(PointerEvent::Kind::Down, from);
        // The consumer calls only InputUpdate, so the drag check is run by hand after each event;
        // it has to see the press and the release separately.
        controller->UpdateEasyDrag();
        Pointer(PointerEvent::Kind::Up, to);
        controller->UpdateEasyDrag();
    };
    swipe({100, 100}, {300, 150});
    EXPECT_TRUE(controller->IfEasyDragFinished(data));
    EXPECT_EQ(data, Vec2(200, 50));
    // Clears the finished swipe but leaves checking on; EndCheckDrag below turns checking off, and
    // the same swipe then goes unnoticed.
    controller->ResetEasyDragPerframe();
    EXPECT_FALSE(controller->IfEasyDragFinished(data));

    controller->EndCheckDrag();
    swipe({100, 100}, {300, 150});
    EXPECT_FALSE(controller->IfEasyDragFinished(data));
}

TEST_F(InputControllerTest, EnablePauseAndResetTouchOnlyWhatTheySay) {
    Press(500);
    MoveTo(700);
    const float steering = InputController::InputPercent;
    ASSERT_GT(steering, 0);
    // Neither disabling nor pausing changes the steering value. It is the end of the pause that
    // sets it back to 0 and the position to the centre, 500.
    controller->EnableInput(false);
    EXPECT_FALSE(InputController::IfEnableInput());
    EXPECT_FLOAT_EQ(InputController::InputPercent, steering);
    controller->PauseInput(true);
    EXPECT_TRUE(InputController::IfPauseInput());
    EXPECT_FLOAT_EQ(InputController::InputPercent, steering);
    controller->PauseInput(false);
    EXPECT_FLOAT_EQ(InputController::InputPercent, 0);
    EXPECT_FLOAT_EQ(controller->inputPosition, 500);

    // Moves the static tuning values off their defaults, so that Reset has something to restore.
    // Input is still disabled from above, and Reset must enable it again too.
    InputController::ResetInputParam(5, 3);
    controller->Reset();
    EXPECT_FLOAT_EQ(InputController::NormalizeSpeed, InputController::DEFAULT_NORMALIZE_SPEED);
    EXPECT_FLOAT_EQ(InputController::Sensitivity, InputController::DEFAULT_SENSITIVITY);
    EXPECT_TRUE(InputController::IfEnableInput());
    EXPECT_FALSE(InputController::IfPauseInput());
    EXPECT_EQ(InputController::instance.Get(), controller);
}

// A mouse position far off the screen (a stale one) gives way to the first touch, else to 0.
TEST_F(InputControllerTest, OnlyPositionsWithinTwiceTheScreenCount) {
    struct Case {
        engine::Vec3 pos;
        bool valid;
    };
    // The limits are 2 * 1000 and 2 * 2000 in both directions and count as valid themselves; one
    // pixel more is refused.
    for (const Case c : {Case{{2000, 4000, 0}, true}, Case{{-2000, -4000, 0}, true}, Case{{2001, 0, 0}, false},
                         Case{{0, -4001, 0}, false}}) {
        EXPECT_EQ(controller->ifPosValid(c.pos), c.valid) << c.pos.x << "," << c.pos.y;
    }

    // 5000 is past the limit of 2000 and no finger is down yet, so the position falls back to
    // zero.
    Pointer(PointerEvent::Kind::Move, {5000, 100});  // the mouse, left far off
    EXPECT_EQ(controller->InputPosition(), engine::Vec3(0.0f));
    PointerEvent finger;
    finger.kind = PointerEvent::Kind::Down;
    // An id of its own makes this a finger and not the mouse. Pointer sets no id, so the event is
    // pushed by hand.
    finger.id = 1;
    finger.position = {300, 400};
    engine::Input::Push(finger);
    engine::Runtime::Get().Frame(kFrame);
    EXPECT_EQ(controller->InputPosition(), engine::Vec3(300, 400, 0));
}

}  // namespace
