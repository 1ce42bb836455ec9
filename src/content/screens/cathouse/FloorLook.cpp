// One floor of the cat house: a room with its four furniture slots standing where the furniture
// goes, its two seats, and over it the lock cover with the star bar until the floor opens. Floor 1
// is the living room, 2 the play room, 3 the bedroom and 4 the roof garden.

#include <array>
#include <memory>
#include <string>

#include "content/run/parts/SoundLoader.h"
#include "content/screens/ScreenPieces.h"
#include "content/screens/cathouse/CatHouseLooks.h"
#include "content/startup/Drawing.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/cathouse/BuildItem.h"
#include "game/meta/cathouse/CatHouseBuildingUIPanel.h"
#include "game/meta/cathouse/CatHouseFloor.h"
#include "game/meta/cathouse/CatsItem.h"

namespace content::screens::cathouse {

namespace ui = engine::ui;
namespace palette = kit::palette;
using engine::Color;
using engine::Vec2;

namespace {

// "Living room", "Play room", "Bedroom", "Roof garden".
constexpr int kRoomNames = 610;
constexpr int kBuild = 385;

struct SlotPlace {
    const char* type;
    Vec2 at;
    float size;
};
struct RoomPlan {
    const char* name;
    Color wall;
    std::array<SlotPlace, 4> slots;
    std::array<Vec2, 2> seats;
};

// Room units: the room's centre is (0, 0), its floor line at y -110. Wall pieces hang higher.
const std::array<RoomPlan, 4> kRooms{{
    {"Living room",
     Color::Hex(0xffe3c2),
     {{{"sofa", {-190, -95}, 250}, {"lamp", {-400, -60}, 210}, {"rug", {300, -225}, 220}, {"plant", {410, -80}, 190}}},
     {{{-40, -220}, {130, -220}}}},
    {"Play room",
     Color::Hex(0xd8f1ff),
     {{{"scratcher", {-400, -60}, 220},
       {"toybox", {-150, -100}, 200},
       {"cushion", {170, -205}, 200},
       {"aquarium", {390, -70}, 210}}},
     {{{-260, -225}, {10, -215}}}},
    {"Bedroom",
     Color::Hex(0xe9dcff),
     {{{"bed", {-170, -95}, 260},
       {"wardrobe", {-385, -40}, 230},
       {"window", {140, 100}, 200},
       {"clock", {400, 110}, 150}}},
     {{{160, -200}, {370, -200}}}},
    {"Roof garden",
     Color::Hex(0xcdeeff),
     {{{"hammock", {-170, -80}, 260},
       {"fountain", {150, -90}, 220},
       {"telescope", {400, -50}, 220},
       {"flowerbed", {-395, -205}, 200}}},
     {{{-110, -225}, {140, -230}}}},
}};

// A slot's place while it is empty: a soft shadow on the floor where the piece will stand.
std::shared_ptr<ui::Sprite> EmptySpot() {
    static std::shared_ptr<ui::Sprite> made;
    if (made) return made;
    startup::Drawing d({100, 100}, 2);
    d.Ellipse({50, 86}, {40, 9}, palette::Plum.WithAlpha(0.22f));
    made = d.ToSprite();
    return made;
}

// The warm glow behind a slot whose build bar is open.
std::shared_ptr<ui::Sprite> SlotGlow() {
    static std::shared_ptr<ui::Sprite> made;
    if (made) return made;
    startup::Drawing d({100, 100}, 2);
    d.Glow({50, 52}, 50, palette::Gold.WithAlpha(0.75f));
    d.Arc({50, 52}, 46, 0, 6.2832f, 3, palette::Gold);
    made = d.ToSprite();
    return made;
}

// The build prompt's motion: at rest, or the tools at work (a hammering tilt and a bounce).
std::shared_ptr<const engine::AnimatorController> ToolsMotion() {
    using engine::AnimationClip;
    using engine::AnimationCurve;
    static std::shared_ptr<const engine::AnimatorController> made;
    if (made) return made;
    auto controller = std::make_shared<engine::AnimatorController>();
    auto rest = std::make_shared<AnimationClip>("None", 1.0f, true);
    rest->LocalEulerAngles("Tool", {}, {}, AnimationCurve{{0, 0}, {1, 0}});
    rest->LocalScale("Tool", AnimationCurve{{0, 1}, {1, 1}});
    auto tools = std::make_shared<AnimationClip>("Tools", 0.4f, true);
    tools->LocalEulerAngles("Tool", {}, {}, AnimationCurve{{0, 0}, {0.1f, 28}, {0.2f, 0}, {0.3f, -28}, {0.4f, 0}});
    tools->LocalScale("Tool", AnimationCurve{{0, 1}, {0.2f, 1.18f}, {0.4f, 1}});
    controller->AddState("None", rest).AddState("Tools", tools);
    made = controller;
    return made;
}

void Sound(engine::GameObject& object, const char* name) {
    auto& source = object.AddComponent<engine::AudioSource>();
    object.AddComponent<run::SoundLoader>().Add(run::SoundAddress(name), source);
}

BuildItem& Slot(ui::RectTransform& room, const SlotPlace& place) {
    auto& rect = Spot(room, place.type, Vec2(place.size), place.at);
    auto& slot = rect.gameObject().AddComponent<BuildItem>();
    slot.type = place.type;
    slot.defaultHead = EmptySpot();

    auto& glow = Spot(rect, "goSelectedImage", Vec2(place.size * 1.15f));
    Picture(glow, SlotGlow());
    glow.gameObject().SetActive(false);
    slot.goSelectedImage = &glow.gameObject();

    // The whole square takes the tap; the picture sinks while it is held.
    auto& face = Area(rect, "Face");
    slot.bulidButton = PressArea(rect, face);
    auto& head = Picture(Area(face, "headImage"), slot.defaultHead);
    head.preserveAspect = true;
    slot.headImage = head;

    // The build prompt: a mint disc with a plus over the empty place, and its caption.
    auto& prompt = Spot(face, "goBuild", {170, 170}, {0, -place.size * 0.08f});
    auto& tool = Spot(prompt, "Tool", {110, 110}, {0, 18});
    Picture(tool, kit::Art::Get().Sprite("kit/icon_base", kit::Mint));
    auto& plus = Spot(tool, "Plus", {62, 62});
    Picture(plus, kit::Art::Get().Sprite("kit/plus"));
    auto caption = kit::Badge(prompt, "Build", kit::Pink, 48);
    Localise(caption.get(), kBuild);
    caption.At(0, -58);
    auto& motion = prompt.gameObject().AddComponent<engine::Animator>();
    motion.controller = ToolsMotion();
    slot.buildAnimator = motion;
    Sound(prompt.gameObject(), "build");
    slot.goBuild = &prompt.gameObject();
    // Played when a piece is in place.
    Sound(rect.gameObject(), "star");
    return slot;
}

// The cover of a closed floor: the room dimmed, a lock, the caption and the star bar.
void LockCover(ui::RectTransform& room, CatHouseFloor& floor) {
    auto& cover = Area(room, "goLock");
    Shade(cover, "Dim", palette::Night.WithAlpha(0.78f));
    auto& lock = Spot(cover, "Lock", {150, 150}, {0, 120});
    auto lockArt = HouseSprite("lock");
    auto& lockImage = Picture(lock, lockArt ? lockArt : kit::Art::Get().Sprite("kit/star_dark"));
    lockImage.preserveAspect = true;
    auto caption = kit::Label(cover, "Opens at 9 stars", {760, 80}, 60);
    caption.At(0, -10);
    caption.gameObject().SetName("lockText");
    floor.lockText = caption.get();

    const Vec2 track{560, 48};
    auto& bar = Spot(cover, "Bar", track, {30, -110});
    auto& back = Picture(bar, kit::Art::Get().Sprite("kit/bar_track"));
    back.type = ui::Image::Type::Sliced;
    back.pixelsPerUnitMultiplier = 28 / track.y;
    auto& fill = Spot(bar, "fallImage", track - Vec2(14));
    auto& fillImage = Picture(fill, kit::Art::Get().Sprite("kit/bar_fill", kit::Gold));
    fillImage.type = ui::Image::Type::Filled;
    fillImage.fillMethod = ui::Image::FillMethod::Horizontal;
    fillImage.fillOrigin = ui::Image::Left;
    fillImage.fillAmount = 0;
    floor.fallImage = fillImage;
    kit::Star(bar, true, 92).At(-track.x / 2 - 20, 0);
    floor.goLock = &cover.gameObject();
}

}  // namespace

CatHouseFloor& CatHouseFloorLook(ui::RectTransform& content, int number, CatHouseBuildingUIPanel&) {
    const RoomPlan& plan = kRooms.at(static_cast<std::size_t>(std::clamp(number, 1, 4) - 1));
    auto& room = ui::RectTransform::Create("Floor" + std::to_string(number), &content);
    room.SetAnchors({0.5f, 0}, {0.5f, 0});
    room.SetPivot({0.5f, 0.5f});
    room.SetSizeDelta(kRoomSize);
    room.SetAnchoredPosition({0, FloorCentreY(number)});
    auto& floor = room.gameObject().AddComponent<CatHouseFloor>();
    floor.floor = number;
    Sound(room.gameObject(), "star");

    auto& backdrop = Area(room, "Room");
    if (auto art = HouseSprite("room_" + std::to_string(number))) {
        Picture(backdrop, art);
    } else {
        Picture(backdrop, nullptr, plan.wall);
        auto& boards = Spot(backdrop, "Boards", {kRoomSize.x, 200}, {0, -kRoomSize.y / 2 + 100});
        Picture(boards, nullptr, Color::Hex(0xd9a571));
    }
    auto title = kit::Badge(room, plan.name, kit::Violet, 54);
    Localise(title.get(), kRoomNames + number - 1);
    title.Anchor(0, 1).At(24, -20);
    title.gameObject().SetName("Title");

    auto& slots = Area(room, "Slots");
    for (const SlotPlace& place : plan.slots) floor.buildItems.emplace_back(&Slot(slots, place));
    for (std::size_t i = 0; i < plan.seats.size(); ++i) {
        floor.catsItem.emplace_back(&SeatLook(slots, static_cast<int>(i) + 1, plan.seats[i]));
        // The tutorial seats its cat on the first floor: other floors' seats point nowhere.
        if (number != 1) floor.catsItem.back()->goGuide = nullptr;
    }
    // The tutorial's hole opens over the first slot of the first floor.
    if (number == 1) {
        const SlotPlace& first = plan.slots.front();
        auto& anchor = Spot(room, "goGuide", Vec2(first.size * 0.8f), first.at);
        floor.goGuide = &anchor.gameObject();
    }
    LockCover(room, floor);
    return floor;
}

}  // namespace content::screens::cathouse
