#pragma once
// The shop's screens: the shop of roles, vehicles and themes (ShopPanelLook.cpp, its cell in
// ShopCellLook.cpp), the after-level skin progress (SkinPanelLook.cpp) and the trial-role offer
// (TrialPanelLook.cpp). Their 3D previews are drawn by a camera of their own into a picture on the
// panel (PreviewStage.cpp); the theme scenery they show is in ShopThemeModels.cpp.

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
struct Sprite;
}  // namespace engine::ui

namespace content::screens {

engine::GameObject& ShopPanel(engine::Transform* parent);
engine::GameObject& SkinPanel(engine::Transform* parent);
engine::GameObject& TrialPanel(engine::Transform* parent);
// The role carousel (RoleCarouselLook.cpp).
engine::GameObject& RoleCarouselPanel(engine::Transform* parent);

namespace shop {

// A 3D stage far from the level, drawn on `layer` by its own camera into a picture that covers
// `frame`, `size` canvas units. The stage lives as long as the frame, and its camera draws while the frame shows.
struct PreviewStage {
    engine::GameObject* stage = nullptr;  // where the previews go, at the camera's focus
    engine::Camera* camera = nullptr;
};
PreviewStage MakePreviewStage(engine::ui::RectTransform& frame, engine::Vec2 size, int layer, engine::Vec3 world,
                              engine::Vec3 eye, float fieldOfView);

// The pictures the catalogues name: a cell's head ("role_3", "vehicle_2", "theme_4") is the record's
// model drawn once, and a theme's background ("theme_2_bg") its sky; none for an unknown name.
std::shared_ptr<engine::ui::Sprite> CatalogueSprite(const std::string& name);

// A white disc whose opacity eases from `centreAlpha` at the centre to full at the rim; tinted, it
// is the stage under a preview or the veil over a locked picture.
std::shared_ptr<engine::ui::Sprite> Disc(float centreAlpha);

// Registers the themes' shop scenery ("Theme_1" ... "Theme_4", "Theme_Random") and their backdrops
// ("theme_1_card" ... "theme_4_card", "theme_random_card").
void RegisterThemeModels();

}  // namespace shop

}  // namespace content::screens
