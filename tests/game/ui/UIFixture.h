#pragma once
// A UI root over a canvas with its three layers, with bare panel templates (each only its panel
// component) unless a test puts its own in, over the player state of the store fixture.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/StoreFixture.h"
#include "game/ui/framework/InternalUIRootUIPanel.h"

namespace test {

class UITest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        engine::Runtime::Get().SetErrorHandler([this](const std::string& m) { errors.push_back(m); });
    }
    void TearDown() override {
        engine::Runtime::Get().SetErrorHandler(nullptr);
        StoreTest::TearDown();
    }

    // A template that makes an object named `name` holding a T, active or not.
    template <class T>
    static engine::Template Bare(std::string name, bool active = true, std::function<void(T&)> fill = nullptr) {
        return engine::Template(name, [name, active, fill](engine::Transform* parent) -> engine::GameObject& {
            auto& rect = engine::ui::RectTransform::Create(name);
            if (parent) rect.transform().SetParent(parent, false);
            T& panel = rect.gameObject().AddComponent<T>();
            if (fill) fill(panel);
            rect.gameObject().SetActive(active);
            return rect.gameObject();
        });
    }

    // The root under a canvas; `templates` fills the list before the root wakes.
    InternalUIRootUIPanel& MakeRoot(const std::function<void(InternalUIRootUIPanel&)>& templates = nullptr,
                                    bool withCanvas = true) {
        engine::InstantiateScope scope;
        auto& top = engine::ui::RectTransform::Create("UIRootCanvas");
        if (withCanvas) top.gameObject().AddComponent<engine::ui::Canvas>();
        auto& rootRect = engine::ui::RectTransform::Create("InternalUIRootUIPanel", &top);
        rootRect.Stretch();
        auto& root = rootRect.gameObject().AddComponent<InternalUIRootUIPanel>();
        root.normalUIPanelParent = &engine::ui::RectTransform::Create("Normal", &rootRect);
        root.permanentUIPanelParent = &engine::ui::RectTransform::Create("Permanent", &rootRect);
        root.notificationUIPanelParent = &engine::ui::RectTransform::Create("Notification", &rootRect);
        root.internalUIPrefab.resize(InternalUIRootUIPanel::kTemplateCount);
        if (templates) templates(root);
        return root;
    }

    // Objects alive with that name, in the whole runtime.
    static int Count(const std::string& name) {
        int n = 0;
        for (engine::GameObject* go : engine::Runtime::Get().objects()) {
            if (go->IsAlive() && !go->IsDestroying() && go->name() == name) ++n;
        }
        return n;
    }

    std::vector<std::string> errors;
};

}  // namespace test
