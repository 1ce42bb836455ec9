/*
 * Builds the object trees of the run's roles and vehicles and offers each as a template.
 * Registration pairs a name with a template whose lambda holds what its builder needs, and the
 * tree comes into being when that lambda runs. A role's root gets its Ball first, because the
 * helpers for the tail and the voices write references into it. Animators find their nodes by
 * name, so the names given here must match the paths that Motions.h lists.
 */
#include "content/run/RoleTemplates.h"

#include <string>

#include "content/kit/Palette.h"
#include "content/run/Motions.h"
#include "content/run/elements/ElementParts.h"
#include "content/run/models/Cat.h"
#include "content/run/models/CatStyles.h"
#include "content/run/models/Creature.h"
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

// RoleTemplate checks its number against kRoleCount and then indexes the cat table with it, so a
// shorter table would be read past its end.
static_assert(kCatStyleCount == kRoleCount, "one cat for every role");

// The followers, in the order of the vehicle catalogue.
const Creature kCreatures[kVehicleCount] = {BuildChick, BuildBee, BuildBunny, BuildLadybird, BuildGoldfish, BuildGhost};

// Lays out the chain that the followers hang on. The anchors are siblings under the tail node, not
// nested in each other; what links them is the source of each DampedFollow. Entry i of allDampeds
// and entry i of allRoot belong to the same anchor.
void Tail(GameObject& root, Ball& ball) {
    // Lowered by the role's rest height, so that the chain starts at height zero while the root
    // stands at that height.
    auto& tailNode = Node(root.transform(), "Tail", Vec3(0, -level::kRoleRestHeight, 0));
    auto& tail = tailNode.AddComponent<RoleTail>();
    tail.initSpacing = kFollowerSpacing;
    tail.weight = 1;
    tail.dampPosition = 0.55f;
    tail.dampRotation = 0.5f;
    // The first anchor follows the tail node itself, and each later one the anchor made just
    // before it.
    GameObject* leader = &tailNode;
    for (int i = 0; i < kFollowerCount; ++i) {
        // The i + 1 keeps the first anchor off the leader: anchor 0 starts at z = -1.1 and anchor
        // 4 at z = -5.5.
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

// The animator sits on "Animation", so the clips' paths, such as "Wings/WingLeft", are read from
// there. The node in between must keep the name "Wings".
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
    // Scaled to nothing at the start, so the stars stay out of sight until a clip scales this node
    // up.
    stars.transform().SetLocalScale(Vec3(0.0f));
    const auto star = SharedMesh(
        "hit star", [] { return engine::shapes::Extrude(engine::shapes::StarOutline(5, 0.12f, 0.06f), 0.04f); });
    for (int i = 0; i < 3; ++i) {
        // 2.094 radians is a third of a turn, which spreads the stars evenly on a circle of radius
        // 0.45: at about (0.45, 0), (-0.22, 0.39) and (-0.22, -0.39) in x and z.
        const float a = static_cast<float>(i) * 2.094f;
        Part(stars.transform(), "Star", star, Lit(palette::Gold, 0.7f, Color::Hex(0x604000)),
             Vec3(std::cos(a) * 0.45f, 0, std::sin(a) * 0.45f));
    }
    animation.AddComponent<engine::Animator>().controller = motions::Hit();
}

// Gives the ball its audio sources and its clip table. The two lists differ in length: three
// sources serve six clips.
void Voices(GameObject& root, Ball& ball) {
    auto& voices = Node(root.transform(), "Voices");
    for (int i = 0; i < kVoices; ++i) {
        auto& source = Node(voices.transform(), "Voice" + std::to_string(i)).AddComponent<engine::AudioSource>();
        source.SetVolume(0.7f);
        ball.ass.emplace_back(source);
    }
    // Sized before a load is requested, so that each clip has its slot waiting. Clips are stored
    // by index, and the order in which they arrive does not matter.
    ball.acs.resize(std::size(kRoleSounds));
    auto& loader = root.AddComponent<SoundLoader>();
    engine::Ref<Ball> owner(ball);
    for (size_t i = 0; i < std::size(kRoleSounds); ++i) {
        // The clip may come after the ball is gone, so the callback tests its reference first. The
        // index is captured by value, since the loop has moved on by then.
        loader.Add(SoundAddress(kRoleSounds[i]), [owner, i](const std::shared_ptr<engine::AudioClip>& clip) {
            if (owner && i < owner->acs.size()) owner->acs[i] = clip;
        });
    }
}

GameObject& BuildRole(Transform* parent, const std::string& name, const CatStyle& style) {
    auto& root = GameObject::Create(name, parent);
    // The layer's number is taken from the portal's trigger class, so that both sides use the same
    // one.
    root.SetLayer(PortalTriggerEnter::kRoleLayer);
    elements::RoleBody(root, level::kRoleRadius);
    auto& ball = root.AddComponent<Ball>();

    auto& model = Node(root.transform(), "Model");
    auto& node = Node(model.transform(), "Node", Vec3(0, kCatLift, 0));
    auto& ball01 = Node(node.transform(), "Ball01");
    auto& cat = Node(ball01.transform(), "Ball");
    auto& spots = Node(cat.transform(), "Spots");
    BuildCat(cat.transform(), spots.transform(), style);
    // The puff hangs beside "Ball" and not inside it, so hiding the body in a crash leaves the
    // puff visible.
    BuildCrashPuff(ball01.transform(), style.fur);
    auto& animator = model.AddComponent<engine::Animator>();
    animator.controller = motions::Role();
    ball.ballModelObj = model;
    // This is the spots node, a child of the cat's body, and not the body itself.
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

// The animator goes on the root, from where the path "Upright/Pose" resolves. The creature's
// builder fills the pose node and returns the parts that the two components below need: faces, two
// groups of spinners and the body colour.
GameObject& BuildVehicle(Transform* parent, const std::string& name, Creature creature) {
    auto& root = GameObject::Create(name, parent);
    auto& figure = root.AddComponent<TailModel>();
    // Built upright; the root's frame is the lying one.
    auto& upright = Node(root.transform(), "Upright");
    // The inverse of the turn that stands a vehicle up: when the root is rotated by (-90, 180, 0),
    // the two cancel out and the figure stands as it was modelled.
    upright.transform().SetLocalRotation(glm::inverse(engine::EulerToQuat(Vec3(-90, 180, 0))));
    auto& pose = Node(upright.transform(), "Pose");
    const CreatureParts parts = creature(pose.transform());
    figure.goModel = upright;
    figure.scale = 1.4f;
    // The builder's order of faces becomes the order of the expressions.
    for (GameObject* face : parts.faces) figure.allExpression.emplace_back(face);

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
    p.startColorAlt = Lerp(parts.color, palette::Cream, 0.4f);
    // A spark swells from a fifth of its size to full at 30% of its life, then shrinks to nothing.
    // One that lives 0.4 seconds peaks after 0.12 seconds.
    p.sizeOverLifetime = {{0, 0.2f}, {0.3f, 1}, {1, 0}};
    sparkle.SetActive(false);
    figure.goPartnerPerfectEffect.emplace_back(sparkle);

    auto& helmet = root.AddComponent<RoleHelmet>();
    auto& poses = root.AddComponent<engine::Animator>();
    poses.controller = motions::Vehicle();
    helmet.helmetAnimator = poses;
    helmet.rotationSpeedOne = parts.spinSpeed;
    for (GameObject* part : parts.spinners) helmet.rotationOne.emplace_back(part);
    helmet.rotationSpeedTwo = parts.slowSpinSpeed;
    for (GameObject* part : parts.slowSpinners) helmet.rotationTwo.emplace_back(part);
    // Placed under "Upright" and not under "Pose", so the pose clips do not move the ring.
    auto& glow = Part(upright.transform(), "Glow",
                      SharedMesh("vehicle glow", [] { return engine::shapes::Ring(0.16f, 0.3f, 32); }),
                      Glow(palette::Cream, 0.8f), Vec3(0, 0.02f, 0));
    glow.gameObject().SetActive(false);
    helmet.roleEffect = glow.gameObject();
    helmet.roleBodyColor = parts.color;
    return root;
}

std::string RoleName(int number) { return "Role_" + std::to_string(number); }
std::string VehicleName(int number) { return "Vehicle_" + std::to_string(number); }

}  // namespace

// Numbers run from 1 to 12 and map to styles 0 to 11; 0 or 13 gives an empty template. The lambda
// keeps a pointer to the style, so the table behind CatStyles() must outlive the template.
engine::Template RoleTemplate(int number) {
    if (number < 1 || number > kRoleCount) return {};
    const CatStyle* style = &CatStyles()[static_cast<size_t>(number - 1)];
    const std::string name = RoleName(number);
    return engine::Template(
        name, [name, style](Transform* parent) -> GameObject& { return BuildRole(parent, name, *style); });
}

// Number 2 picks entry 1, the bee. The builder is captured by value, so nothing has to be kept
// alive for it.
engine::Template VehicleTemplate(int number) {
    if (number < 1 || number > kVehicleCount) return {};
    const Creature creature = kCreatures[number - 1];
    const std::string name = VehicleName(number);
    return engine::Template(
        name, [name, creature](Transform* parent) -> GameObject& { return BuildVehicle(parent, name, creature); });
}

// Both loops stay inside the ranges that the two functions accept, so no empty template is
// registered.
void RegisterRoleTemplates() {
    for (int number = 1; number <= kRoleCount; ++number)
        engine::Resources::Register(RoleName(number), RoleTemplate(number));
    for (int number = 1; number <= kVehicleCount; ++number)
        engine::Resources::Register(VehicleName(number), VehicleTemplate(number));
}

}  // namespace content::run
