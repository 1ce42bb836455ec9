#pragma once
// Takes the UI through the frame: the event system after input; layouts and positions once a frame,
// however many steps it ran; text and the batched draw lists (one per draw-root canvas) only when
// something asks for them, once a frame at most. The hit test brings layouts up to date by itself
// in between.
//
// Batching: consecutive elements with the same texture, material, clip and kind of texture share one
// command.

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/render/UiDrawList.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;

class UiSystem final : public System {
public:
    static UiSystem& Get();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // Canvases with a draw list of their own, in drawing order (low sorting order first).
    std::vector<Canvas*> DrawRoots();
    // The graphics of a draw root that are switched on, in drawing order.
    void CollectGraphics(Canvas& root, std::vector<Graphic*>& out);

    // Canvas scales, layout groups, size fitters and positions, as they stand now.
    void UpdateLayout();
    // Builds and submits this frame's draw lists.
    void BuildDrawLists();
    // Builds them when a step ran since the last build. Frames that nobody draws build none.
    void BuildIfStale();
    // The draw root's list as the last step left it; none before its first frame.
    const UiDrawList* DrawListOf(const Canvas& root);

    void OnPhase(Phase phase) override;
    void Reset() override;

private:
    // The active elements under the root canvases, parents before children, with the parts the
    // frame's walks need; built once a pass so that each component is looked at once.
    struct Node {
        GameObject* object = nullptr;
        RectTransform* rect = nullptr;
        std::uint32_t end = 0;  // the index after its subtree
        std::uint32_t firstPart = 0, partCount = 0;
        bool startsList = false;  // a canvas drawn in a list of its own
    };
    struct Part {
        Component* component;
        std::uint32_t kinds;
        LayoutRoles layout;
    };

    UiSystem() = default;
    // The tree under the root canvases, and with `layout` laid out and placed.
    void GatherRoots(bool layout);
    void Gather(GameObject& object, bool topRoot);
    void Layout(std::uint32_t begin);
    void Draw(std::uint32_t begin, UiDrawList& list);
    void Emit(Graphic& graphic, const Rect& clip, float alpha, UiDrawList& list);
    static void AddBars(Canvas& root, UiDrawList& list);

    std::vector<Ref<Canvas>> canvases_;
    std::deque<UiDrawList> pool_;  // stable addresses: the renderer's queue points into it
    std::vector<std::pair<Ref<Canvas>, UiDrawList*>> built_;
    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::vector<std::pair<Canvas*, std::uint32_t>> rootNodes_;  // each draw root's node
    MeshBuilder mesh_;
    std::vector<Graphic*> graphics_;  // of the object being drawn
    float scale_ = 1;                 // pixels per unit of the list being built
    bool stale_ = false;              // a step ran since the lists were built
    bool laidOut_ = false;            // and the layout has been updated since that step
    bool layoutDue_ = false;          // the frame's own layout, at its draw, is still to come
};

}  // namespace engine::ui
