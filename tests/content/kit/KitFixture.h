#pragma once
// A fresh runtime with the baked content of this build, a portrait screen and one canvas, and
// pointer helpers that go through the real input and hit test.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace kit_test {

using namespace engine;

inline std::string BuildPath(const std::string& relative) { return std::string(MARIMBOLA_BINARY_DIR) + "/" + relative; }

class KitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Application::SetPaths(BuildPath("test-data/kit"), BuildPath("test-data/kit-cache"), BuildPath("content"));
        Screen::Set(1080, 1920, 96, 60);
        canvasRect = &ui::RectTransform::Create("Canvas");
        canvas = &canvasRect->gameObject().AddComponent<ui::Canvas>();
    }
    void TearDown() override { Runtime::Get().Reset(); }

    static void Step(double seconds = 1.0 / 60) { Runtime::Get().Frame(seconds); }
    static void Pointer(PointerEvent::Kind kind, Vec2 at) {
        Input::Push(PointerEvent{kind, 0, at, Vec2(0.0f)});
        Step();
    }
    static Vec2 Centre(ui::RectTransform& r) { return ui::RectTransformUtility::ScreenCenter(r); }

    ui::RectTransform* canvasRect = nullptr;
    ui::Canvas* canvas = nullptr;
};

}  // namespace kit_test
