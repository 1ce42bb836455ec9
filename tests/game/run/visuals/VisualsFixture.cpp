/*
 * Builds the scene that the presenter tests share and gives them access to renderers. SetUp clears
 * the runtime, creates the controller, railway and map, joins them, and then fills the presenter's
 * lists. It leaves the presenter uninitialised, so a test can add portals or change objects before
 * calling Init.
 */
#include "game/run/visuals/VisualsFixture.h"

#include "engine/render/MeshRenderer.h"

namespace visuals_test {

void VisualsTest::SetUp() {
    engine::Runtime::Get().Reset();
    ctrl = &engine::GameObject::Create("GameController").AddComponent<StillController>();
    railway = &engine::GameObject::Create("Railway").AddComponent<Railway>();
    railway->SpeedForward = 10;
    map = &engine::GameObject::Create("Map").AddComponent<GameMap>();
    ctrl->railway = railway;
    ctrl->map = map;
    ctrl->SetPlaying(true);

    presenter = &engine::GameObject::Create("Theme").AddComponent<ThemeController>();
    engine::GameObject& root = presenter->gameObject();
    // Two objects go in each list, so a test can tell when the presenter changes just the first.
    for (int i = 0; i < 2; ++i) {
        presenter->all3DPortal.emplace_back(Child(root, "Gate3D"));
        presenter->all2DPortal.emplace_back(Child(root, "Gate2D"));
        presenter->allLine.emplace_back(AddRenderer(Child(root, "Line")));
        presenter->all3DTheme.emplace_back(Child(root, "View3D"));
        presenter->all2DTheme.emplace_back(Child(root, "View2D"));
        presenter->allThemeOne.emplace_back(Child(root, "LookOne"));
        presenter->allThemeTwo.emplace_back(Child(root, "LookTwo"));
        presenter->allPerfectThemeOne.emplace_back(Child(root, "AuraOne"));
        presenter->allPerfectThemeTwo.emplace_back(Child(root, "AuraTwo"));
    }
    ctrl->themeController = presenter;
}

// Handed back as the base type because the header only declares Renderer and does not know the
// mesh kind.
engine::Renderer& VisualsTest::AddRenderer(engine::GameObject& object) {
    return object.AddComponent<engine::MeshRenderer>();
}

float VisualsTest::MaterialFloat(engine::Renderer& renderer, const char* name) {
    return renderer.material().GetFloat(name);
}

}  // namespace visuals_test
