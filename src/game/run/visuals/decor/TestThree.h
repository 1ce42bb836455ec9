#pragma once
// A bench for a shader with numbered slots: each space press runs one free slot ("C1" ..) from 0 to 1
// over a second, and "Eat" is 1 while any slot runs.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/run/role/TestData.h"

namespace engine {
class Material;
}

class TestThree : public engine::Component {
public:
    std::shared_ptr<engine::Material> goRenderer;
    int number = 1;
    int numnberSum = 10;
    std::vector<TestData> allTestData;

    void Timer(int index);

protected:
    void Start() override;
    void Update() override;
};
