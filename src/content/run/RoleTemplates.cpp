#include "content/run/RoleTemplates.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/run/Motions.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/models/Cat.h"
#include "content/run/models/Chick.h"
#include "content/run/models/Effects.h"
#include "content/run/models/Shared.h"
#include "content/run/parts/SoundLoader.h"
#include "engine/anim/Animator.h"
#include "engine/anim/DampedFollow.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "game/run/map/LevelGeometry.h"
#include "game/run/role/Ball.h"
#include "game/run/visuals/PortalTriggerEnter.h"
#include "game/run/visuals/RoleHelmet.h"
#include "game/run/visuals/RoleTail.h"
#include "game/run/visuals/TailModel.h"

namespace content::run {

using engine::GameObject;
using engine::Transform;
namespace palette = kit::palette;

namespace {

// Followers hang this far apart behind the cat, and this many can join it.
constexpr float kFollowerSpacing = -1.1f;
constexpr int kFollowerCount = 5;
// Sounds in the order of the role's clip list: three pick-up notes, a coin, a jump, a fall.
const char* const kRoleSounds[] = {"pick_1", "pick_2", "pick_3", "coin", "jump", "fall"};
constexpr int kVoices = 3;

const CatStyle kCream{
    .fur = Color::Hex(0xfff1e2),
    .patch = Color::Hex(0xf4b27a),
    .inner = Color::Hex(0xff9cc2),
    .blush = Color::Hex(0xffa8c8),
    .accessory = CatAccessory::Bell,
    .accessoryColor = palette::Gold,
    .accessoryTrim = palette::Pink,
};

const ChickStyle kYellowChick{
    .body = Color::Hex(0xffd23c),
    .belly = Color::Hex(0xfff0b0),
    .beak = Color::Hex(0xff9a3c),
    .cap = palette::Cyan,
};

void Tail(GameObject& root, Ball& ball) {
    auto& tailNode = Node(root.transform(), "Tail", Vec3(0, -level::kRoleRestHeight, 0));
    auto& tail = tailNode.AddComponent<RoleTail>();
    tail.initSpacing = kFollowerSpacing;
    tail.weight = 1;
    tail.dampPosition = 0.55f;
    tail.dampRotation = 0.5f;
    GameObject* leader = &tailNode;
    for (int i = 0; i < kFollowerCount; ++i) {
        auto& anchor = Node(tailNode.transform(), "Anchor" + std::to_string(i),
                            Vec3(0, 0, kFollowerSpacing * static_cast<float>(i + 1)));
        auto& follow = anchor.AddComponent<engine::DampedFollow>();
        follow.source = *leader;
        tail.allDampeds.emplace_back(follow);
        tail.allRoot.emplace_back(anchor);
        leader = &anchor;
    }
    ball.roleTail = tail;
}

void Wings(GameObject& root) {
    auto& shield = Node(root.transform(), "Invincible");
    auto& animation = Node(shield.transform(), "Animation", Vec3(0, kCatLift, 0));
    auto& wings = Node(animation.transform(), "Wings");
    BuildWings(wings.transform());
    wings.transform().SetLocalScale(Vec3(0.0f));
    // Left on, wings folded away: the role plays the wings' rest state on an animator that must be
    // running to take it.
    auto& animator = animation.AddComponent<engine::Animator>();
    animator.controller = motions::Wings();
}

void Hit(GameObject& root) {
    auto& animation = Node(Node(root.transform(), "Hit").transform(), "Animation", Vec3(0, kCatLift + 0.5f, 0));
    auto& stars = Node(animation.transform(), "Stars");
    stars.transform().SetLocalScale(Vec3(0.0f));
    const auto star = SharedMesh(
        "hit star", [] { return engine::shapes::Extrude(engine::shapes::StarOutline(5, 0.12f, 0.06f), 0.04f); });
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * 2.094f;
        Part(stars.transform(), "Star", star, Lit(palette::Gold, 0.7f, Color::Hex(0x604000)),
             Vec3(std::cos(a) * 0.45f, 0, std::sin(a) * 0.45f));
    }
    animation.AddComponent<engine::Animator>().controller = motions::Hit();
}

void Voices(GameObject& root, Ball& ball) {
    auto& voices = Node(root.transform(), "Voices");
    for (int i = 0; i < kVoices; ++i) {
        auto& source = Node(voices.transform(), "Voice" + std::to_string(i)).AddComponent<engine::AudioSource>();
        source.SetVolume(0.7f);
        ball.ass.emplace_back(source);
    }
    ball.acs.resize(std::size(kRoleSounds));
    auto& loader = root.AddComponent<SoundLoader>();
    engine::Ref<Ball> owner(ball);
    for (size_t i = 0; i < std::size(kRoleSounds); ++i) {
        loader.Add(SoundAddress(kRoleSounds[i]), [owner, i](const std::shared_ptr<engine::AudioClip>& clip) {
            if (owner && i < owner->acs.size()) owner->acs[i] = clip;
        });
    }
}

GameObject& BuildRoleOne(Transform* parent) {
    auto& root = GameObject::Create("Role_1", parent);
    root.SetLayer(PortalTriggerEnter::kRoleLayer);
    elements::RoleBody(root, level::kRoleRadius);
    auto& ball = root.AddComponent<Ball>();

    auto& model = Node(root.transform(), "Model");
    auto& node = Node(model.transform(), "Node", Vec3(0, kCatLift, 0));
    auto& ball01 = Node(node.transform(), "Ball01");
    auto& cat = Node(ball01.transform(), "Ball");
    auto& spots = Node(cat.transform(), "Spots");
    BuildCat(cat.transform(), spots.transform(), kCream);
    BuildCrashPuff(ball01.transform(), kCream.fur);
    auto& animator = model.AddComponent<engine::Animator>();
    animator.controller = motions::Role();
    ball.ballModelObj = model;
    ball.ballRoleObj = spots;
    ball._roleAnimator = animator;

    // The shadow lies on the pads' tops, so that the landing spot shows while the cat is in the air.
    auto& shadow = Node(root.transform(), "Shadow").AddComponent<engine::BlobShadow>();
    shadow.groundHeight = 0.01f;
    shadow.radius = kCatRadius * 0.95f;
    shadow.fadeHeight = 3.0f;
    shadow.opacity = 0.6f;

    Tail(root, ball);
    Wings(root);
    Hit(root);
    Voices(root, ball);
    return root;
}

GameObject& BuildVehicleOne(Transform* parent) {
    auto& root = GameObject::Create("Vehicle_1", parent);
    auto& figure = root.AddComponent<TailModel>();
    // Built upright; the root's frame is the lying one.
    auto& upright = Node(root.transform(), "Upright");
    upright.transform().SetLocalRotation(glm::inverse(engine::EulerToQuat(Vec3(-90, 180, 0))));
    auto& pose = Node(upright.transform(), "Pose");
    const ChickParts chick = BuildChick(pose.transform(), kYellowChick);
    figure.goModel = upright;
    figure.scale = 1.4f;
    for (GameObject* face : chick.faces) figure.allExpression.emplace_back(face);

    // The sparkle a partner gives off when the cat collects it.
    auto& sparkle = Node(upright.transform(), "PartnerSparkle", Vec3(0, 0.3f, 0));
    auto& p = sparkle.AddComponent<engine::ParticleSystem>();
    p.rateOverTime = 14;
    p.shape = engine::ParticleSystem::Shape::Sphere;
    p.radius = 0.3f;
    p.startSpeed = {0.3f, 0.8f};
    p.startLifetime = {0.4f, 0.7f};
    p.startSize = {0.08f, 0.16f};
    p.startColor = palette::Gold;
    p.startColorAlt = palette::Cream;
    p.sizeOverLifetime = {{0, 0.2f}, {0.3f, 1}, {1, 0}};
    sparkle.SetActive(false);
    figure.goPartnerPerfectEffect.emplace_back(sparkle);

    auto& helmet = root.AddComponent<RoleHelmet>();
    auto& poses = root.AddComponent<engine::Animator>();
    poses.controller = motions::Vehicle();
    helmet.helmetAnimator = poses;
    helmet.rotationSpeedOne = 900;
    helmet.rotationOne.emplace_back(chick.propeller);
    auto& glow = Part(upright.transform(), "Glow",
                      SharedMesh("vehicle glow", [] { return engine::shapes::Ring(0.16f, 0.3f, 32); }),
                      Glow(palette::Cream, 0.8f), Vec3(0, 0.02f, 0));
    glow.gameObject().SetActive(false);
    helmet.roleEffect = glow.gameObject();
    helmet.roleBodyColor = kYellowChick.body;
    return root;
}

}  // namespace

engine::Template RoleOneTemplate() { return engine::Template("Role_1", BuildRoleOne); }
engine::Template VehicleOneTemplate() { return engine::Template("Vehicle_1", BuildVehicleOne); }

void RegisterRoleTemplates() {
    engine::Resources::Register("Role_1", RoleOneTemplate());
    engine::Resources::Register("Vehicle_1", VehicleOneTemplate());
}

}  // namespace content::run
