#pragma once
// A fresh runtime over this build's baked content, and a probe of whether an animation state moves
// anything.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"

namespace run_test {

using namespace engine;

inline std::string BuildPath(const std::string& relative) { return std::string(MARIMBOLA_BINARY_DIR) + "/" + relative; }

class RunTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        Application::SetPaths(BuildPath("test-data/run"), BuildPath("test-data/run-cache"), BuildPath("content"));
    }
    void TearDown() override { Runtime::Get().Reset(); }

    static void Step(double seconds = 1.0 / 60) { Runtime::Get().Frame(seconds); }
};

// Whether playing `state` for part of its length changes what the animator's tree shows: a
// transform's local values, whether an object is on, or the floats the run's clips drive on a
// renderer's material. (Apart in RunFixture.cpp: render and physics headers cannot meet in one file.)
bool StateMoves(Animator& animator, const std::string& state);

}  // namespace run_test
