#pragma once
// A fresh runtime with a portrait screen and one canvas, and pointer helpers that go through Input.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui::testing {

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Screen::Set(1080, 1920, 96, 60);
        canvasRect = &RectTransform::Create("Canvas");
        canvas = &canvasRect->gameObject().AddComponent<Canvas>();
    }
    void TearDown() override {
        Runtime::Get().Reset();
        Screen::Set(1080, 1920, 96, 60);
    }

    // A frame as the game draws it: the renderer takes the UI's lists.
    static void Step(double seconds = 1.0 / 60) {
        Runtime::Get().Frame(seconds);
        UiDrawQueue::Build();
    }
    static void Pointer(PointerEvent::Kind kind, Vec2 at, int id = 0) {
        Input::Push(PointerEvent{kind, id, at, Vec2(0.0f)});
        Step();
    }
    static void Press(Vec2 at, int id = 0) { Pointer(PointerEvent::Kind::Down, at, id); }
    static void Release(Vec2 at, int id = 0) { Pointer(PointerEvent::Kind::Up, at, id); }
    static void MoveTo(Vec2 at, int id = 0) { Pointer(PointerEvent::Kind::Move, at, id); }
    static void Tap(Vec2 at) {
        Press(at);
        Release(at);
    }
    // A drag in `steps` moves of one frame each.
    static void Drag(Vec2 from, Vec2 to, int steps, int id = 0) {
        Press(from, id);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps), id);
        Release(to, id);
    }

    // A plain image of the size at a position from the canvas centre.
    RectTransform& Panel(const char* name, Vec2 size, Vec2 at = Vec2(0.0f), RectTransform* parent = nullptr) {
        RectTransform& r = RectTransform::Create(name, parent ? parent : canvasRect);
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(at);
        r.gameObject().AddComponent<Image>();
        return r;
    }
    static Vec2 Centre(RectTransform& r) { return RectTransformUtility::ScreenCenter(r); }

    RectTransform* canvasRect = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine::ui::testing
