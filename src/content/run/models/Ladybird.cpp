// A round ladybird: a spotted red shell, a cream face, and feelers that twirl.

#include <cmath>

#include "content/run/models/Creature.h"
#include "content/run/models/Shared.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content::run {

namespace shapes = engine::shapes;
using engine::Mat4;
using engine::Mesh;
using engine::Transform;

namespace {

constexpr float kRadius = 0.19f;
constexpr float kPi = 3.14159265f;
const engine::Quat kNoTurn(1, 0, 0, 0);
const Color kRed = Color::Hex(0xff4a5a);
const Color kBlack = Color::Hex(0x2a1840);
const Color kFace = Color::Hex(0xfff1e2);

// The rotation that turns -z onto `dir`, for spots lying on the shell.
engine::Quat Facing(Vec3 dir) {
    const Vec3 from(0, 0, -1);
    dir = glm::normalize(dir);
    // The cosine of the angle between the two directions; dir must not be zero, which has no
    // direction to normalize. For dir = +x it is 0, giving a quarter turn about -y, which carries
    // -z to +x.
    const float d = glm::dot(from, dir);
    // Along or against -z the cross product vanishes and cannot be normalized into an axis, so
    // both cases return early. For the opposite direction, half a turn about y does the job.
    if (d > 0.9999f) return kNoTurn;
    if (d < -0.9999f) return glm::angleAxis(kPi, Vec3(0, 1, 0));
    return glm::angleAxis(std::acos(d), glm::normalize(glm::cross(from, dir)));
}

Mesh Body() {
    Assembly a;
    a.Add(shapes::Sphere(kRadius, 20, 14), kRed, Mat4(1.0f));
    // The face: a cream disc on the front.
    a.Add(UnitBall(), kFace, Place(Vec3(0, -0.02f, -kRadius + 0.05f), kNoTurn, Vec3(0.145f, 0.12f, 0.07f)));
    // Spots over the crown and flanks, where the chase camera sees them above the face.
    const Vec3 spots[] = {{0.0f, 0.17f, -0.04f}, {0.11f, 0.11f, -0.08f}, {-0.11f, 0.11f, -0.08f}, {0.16f, 0.0f, 0.0f},
                          {-0.16f, 0.0f, 0.0f},  {0.07f, 0.12f, 0.12f},  {-0.07f, 0.12f, 0.12f}};
    for (Vec3 at : spots) {
        // The listed points serve as directions and their lengths drop out: (0.16, 0, 0) becomes
        // (0.182, 0, 0), sunk 0.008 into the shell.
        const Vec3 on = glm::normalize(at) * (kRadius - 0.008f);
        a.Add(UnitBall(), kBlack, Place(on, Facing(on), Vec3(0.04f, 0.04f, 0.014f)));
    }
    for (float side : {-1.0f, 1.0f}) {
        a.Add(UnitBall(), Color::Hex(0xff9cc2),
              Place(Vec3(side * 0.075f, -0.035f, -0.147f), kNoTurn, Vec3(0.022f, 0.015f, 0.008f)));
        a.Add(UnitBall(), kBlack,
              Place(Vec3(side * 0.1f, -kRadius + 0.015f, -0.03f), kNoTurn, Vec3(0.03f, 0.02f, 0.04f)));
    }
    return a.Take();
}

Mesh Feelers() {
    Assembly a;
    static const Mesh stalk = shapes::Cylinder(0.008f, 0.1f, 6);
    for (float side : {-1.0f, 1.0f}) {
        // Each feeler is built upright and then moved as a whole, leaning 30 degrees outwards. For
        // side 1 the ball at height 0.105 ends near x = 0.0875, y = 0.091.
        const Mat4 at = Place(Vec3(side * 0.035f, 0, 0), Vec3(0, 0, -side * 30));
        a.Add(stalk, kBlack, at * Place(Vec3(0, 0.05f, 0)));
        a.Add(UnitBall(), kRed, at * Place(Vec3(0, 0.105f, 0), kNoTurn, Vec3(0.022f)));
    }
    return a.Take();
}

}  // namespace

CreatureParts BuildLadybird(Transform& root) {
    CreatureParts parts;
    parts.color = kRed;
    auto& body = Node(root, "Body", Vec3(0, kRadius + 0.005f, 0));
    const auto shiny = Lit({1, 1, 1, 1}, 0.6f);
    Part(body.transform(), "Shell", SharedMesh("ladybird", Body), shiny);
    AddFaces(parts, body.transform(), "ladybird", Vec3(0, 0.0f, -0.183f), 0.11f, 0.06f);
    // A separate mesh, so the feelers can turn while the shell stays still. They start 0.02 below
    // the crown's height, which buries the stalks' roots in the shell.
    auto& feelers = Part(body.transform(), "Feelers", SharedMesh("ladybird feelers", Feelers), shiny,
                         Vec3(0, kRadius - 0.02f, -0.06f));
    parts.spinners.push_back(&feelers.gameObject());
    parts.spinSpeed = 480;
    return parts;
}

}  // namespace content::run
