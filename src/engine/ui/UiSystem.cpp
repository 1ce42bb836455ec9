/*
 * Lays out the canvases, passes input to the event system and turns graphics into draw lists.
 * GatherRoots flattens the active object trees into nodes_ and parts_, which the layout, the
 * placing of rectangles and Draw then walk by index. Layout runs before events are processed and
 * again in the draw phase when a step has made it due; lists are built later, on request. The
 * flags stale_, laidOut_ and layoutDue_ decide how much a request has to redo. The nodes hold raw
 * pointers, so each build walks the trees again before it uses them.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

namespace {

// Reaches from -1e9 to 1e9 on both axes, so intersecting it with a mask gives the mask itself.
const Rect kNoClip{-1e9f, -1e9f, 2e9f, 2e9f};

// From corner and size to two corners: x 10 and width 30 become 10 and 40.
Vec4 ToClip(const Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// The object's own canvas when it starts a draw list other than `root`.
bool StartsOtherList(GameObject& go, const Canvas& root) {
    for (const auto& c : go.components()) {
        if (!(KindsOf(*c) & kCanvas) || c.get() == &root) continue;
        auto* canvas = static_cast<Canvas*>(c.get());
        if (canvas->enabled() && canvas->isDrawRoot()) return true;
    }
    return false;
}

template <class F>
void VisitGraphics(GameObject& go, Canvas& root, F&& visit) {
    // Returning here leaves out the whole subtree: a nested draw root's graphics belong to its own
    // list.
    if (!go.activeInHierarchy() || StartsOtherList(go, root)) return;
    for (const auto& c : go.components()) {
        if ((KindsOf(*c) & kGraphic) && c->enabled()) visit(*static_cast<Graphic*>(c.get()));
    }
    for (Transform* child : go.transform().children()) VisitGraphics(child->gameObject(), root, visit);
}

}  // namespace

UiSystem& UiSystem::Get() {
    static UiSystem* system = [] {
        // After the input step, so that the frame's events are there when the UI runs.
        Input::Install();
        // Held by pointer and never deleted, so the runtime and the builder can refer to it until
        // the process ends.
        auto* s = new UiSystem;
        Runtime::Get().AddSystem(s);
        UiDrawQueue::SetBuilder([] { UiSystem::Get().BuildIfStale(); });
        return s;
    }();
    return *system;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    // Destroyed canvases are dropped here too, and adding one twice keeps a single entry.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(canvas)) == canvases_.end()) {
        canvases_.emplace_back(canvas);
    }
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::DrawRoots() {
    std::vector<Canvas*> roots;
    for (const Ref<Canvas>& c : canvases_) {
        if (c && c->isActiveAndEnabled() && c->isDrawRoot()) roots.push_back(c.Get());
    }
    // Stable, so canvases of equal order are drawn in the order they were added.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UiSystem::CollectGraphics(Canvas& root, std::vector<Graphic*>& out) {
    VisitGraphics(root.gameObject(), root, [&](Graphic& g) { out.push_back(&g); });
}

// Writes the tree parents first, so that a node's subtree is the run from its index up to end. For
// A with children B and D, and C under B: A is 0 with end 4, B 1 with end 3, C 2 with end 3, D 3
// with end 4.
void UiSystem::Gather(GameObject& go, bool topRoot) {
    if (!go.activeInHierarchy()) return;
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    Node node;
    node.object = &go;
    node.firstPart = static_cast<std::uint32_t>(parts_.size());
    for (const auto& c : go.components()) {
        const std::uint32_t kinds = KindsOf(*c);
        if (!kinds) continue;
        const LayoutRoles layout = kinds & (kLayoutSource | kLayoutController) ? LayoutRolesOf(*c) : LayoutRoles{};
        parts_.push_back({c.get(), kinds, layout});
        if (kinds & kRectTransform) node.rect = static_cast<RectTransform*>(c.get());
        // GatherRoots has already entered the top root; only nested canvases that sort for
        // themselves are added here.
        if ((kinds & kCanvas) && !topRoot) {
            auto* canvas = static_cast<Canvas*>(c.get());
            if (canvas->enabled() && canvas->overrideSorting) {
                node.startsList = true;
                rootNodes_.emplace_back(canvas, index);
            }
        }
    }
    node.partCount = static_cast<std::uint32_t>(parts_.size()) - node.firstPart;
    nodes_.push_back(node);
    for (Transform* child : go.transform().children()) Gather(child->gameObject(), false);
    // Reached by index and not by a kept reference, since gathering the children can grow nodes_
    // and move its elements.
    nodes_[index].end = static_cast<std::uint32_t>(nodes_.size());
}

void UiSystem::Layout(std::uint32_t begin) {
    std::vector<LayoutSource*> sources;
    std::vector<LayoutController*> controllers;
    for (std::uint32_t i = begin; i < nodes_[begin].end; ++i) {
        const Node& n = nodes_[i];
        const size_t first = controllers.size();
        for (std::uint32_t p = n.firstPart; p < n.firstPart + n.partCount; ++p) {
            const Part& part = parts_[p];
            if (!part.component->enabled()) continue;
            if (part.kinds & kLayoutSource) sources.push_back(part.layout.source);
            if (part.kinds & kLayoutController) controllers.push_back(part.layout.controller);
        }
        // Only this object's controllers are reordered: those that control the object itself come
        // before its others, and the order is otherwise kept.
        std::stable_partition(controllers.begin() + static_cast<std::ptrdiff_t>(first), controllers.end(),
                              [](const LayoutController* c) { return c->controlsSelf(); });
    }
    LayoutRebuilder::Run(sources, controllers);
}

void UiSystem::UpdateLayout() {
    GatherRoots(true);
    laidOut_ = true;
}

void UiSystem::GatherRoots(bool layout) {
    nodes_.clear();
    parts_.clear();
    rootNodes_.clear();
    for (Canvas* root : DrawRoots()) {
        if (!root->isRootCanvas()) continue;  // gathered with the root it is inside
        if (layout) root->Refresh();
        const auto begin = static_cast<std::uint32_t>(nodes_.size());
        rootNodes_.emplace_back(root, begin);
        Gather(root->gameObject(), true);
        // An inactive object adds no node, and then nodes_[begin] would lie past the end.
        if (begin == nodes_.size() || !layout) continue;
        Layout(begin);
        // Parents first, so each element is placed in its parent's rectangle as it now stands.
        for (std::uint32_t i = begin; i < nodes_[begin].end; ++i) {
            if (nodes_[i].rect) nodes_[i].rect->Place();
        }
    }
}

void UiSystem::BuildIfStale() {
    if (stale_) BuildDrawLists();
}

void UiSystem::BuildDrawLists() {
    // Cleared before the work, so that a request made from inside the build returns at once
    // instead of starting another.
    stale_ = false;
    // Laid out by the draw since the last step: the tree is only walked again, for what a call
    // between frames may have changed, and the layout is kept as it was.
    if (laidOut_ && !layoutDue_) {
        GatherRoots(false);
    } else {
        UpdateLayout();
        layoutDue_ = false;
    }
    built_.clear();
    size_t used = 0;
    for (Canvas* root : DrawRoots()) {
        auto at = std::find_if(rootNodes_.begin(), rootNodes_.end(), [&](const auto& r) { return r.first == root; });
        // A draw root without a gathered node has nothing to draw.
        if (at == rootNodes_.end() || at->second >= nodes_.size()) continue;
        if (used == pool_.size()) pool_.emplace_back();
        UiDrawList& list = pool_[used++];
        list.Clear();
        list.sortingOrder = root->sortingOrder;
        // Emit passes this to PrepareDraw, so it must be set before Draw starts.
        scale_ = root->scaleFactor();
        Draw(at->second, list);
        // After the content, so the bars are painted over whatever sticks out at the sides.
        AddBars(*root, list);
        built_.emplace_back(root, &list);
        const auto& queued = UiDrawQueue::lists();
        // Lists are reused from one build to the next, and one still in the queue must not be
        // queued twice.
        if (std::find(queued.begin(), queued.end(), &list) == queued.end()) UiDrawQueue::Submit(&list);
    }
    // Lists left from a build with more roots may still be queued, so they are emptied to draw
    // nothing.
    for (size_t i = used; i < pool_.size(); ++i) pool_[i].Clear();
}

// Walks the flat nodes with a stack of scopes in place of recursion. A scope gives the clip and
// alpha for the nodes before its end, and skipping a subtree is a jump to that node's end.
void UiSystem::Draw(std::uint32_t begin, UiDrawList& list) {
    struct Scope {
        std::uint32_t end;
        Rect clip;
        float alpha;
    };
    // A canvas drawn in a list of its own still fades with the groups it sits in.
    const Transform* parent = nodes_[begin].object->transform().parent();
    const float outer = parent ? CanvasGroup::On(parent->gameObject()).alpha : 1.0f;
    // The bottom scope ends where the loop does, so it is never popped and the stack is never
    // empty.
    std::vector<Scope> scopes{{nodes_[begin].end, kNoClip, outer}};
    for (std::uint32_t i = begin; i < nodes_[begin].end;) {
        while (i >= scopes.back().end) scopes.pop_back();
        const Node& n = nodes_[i];
        // This subtree is drawn from its own entry in rootNodes_; going into it here would draw it
        // twice.
        if (i != begin && n.startsList) {
            i = n.end;
            continue;
        }
        const Rect clip = scopes.back().clip;
        float alpha = scopes.back().alpha;
        Rect inner = clip;
        bool hideOwn = false;
        graphics_.clear();
        for (std::uint32_t p = n.firstPart; p < n.firstPart + n.partCount; ++p) {
            const Part& part = parts_[p];
            if (!part.component->enabled()) continue;
            if (part.kinds & kCanvasGroup) {
                const auto* g = static_cast<const CanvasGroup*>(part.component);
                // Under a scope at 0.5, a group of 0.5 gives 0.25, or 0.5 when it ignores its
                // parents.
                alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
            }
            if ((part.kinds & kRectMask) && n.rect) {
                // Narrows the clip for the children only; the object's own graphics are still
                // drawn with the clip it was given. Nested masks leave just their common area.
                inner = inner.Intersect(RectTransformUtility::ScreenRect(*n.rect));
                if (auto* mask = dynamic_cast<const Mask*>(part.component); mask && !mask->showMaskGraphic)
                    hideOwn = true;
            }
            // Collected first and emitted after the loop, because a group or mask later among the
            // components still affects them.
            if (part.kinds & kGraphic) graphics_.push_back(static_cast<Graphic*>(part.component));
        }
        // Nothing below an invisible group shows.
        if (alpha <= 0.001f) {
            i = n.end;
            continue;
        }
        if (!hideOwn) {
            for (Graphic* g : graphics_) Emit(*g, clip, alpha, list);
        }
        // A clip with no area hides everything below it.
        if (inner.width <= 0 || inner.height <= 0) {
            i = n.end;
            continue;
        }
        scopes.push_back({n.end, inner, alpha});
        ++i;
    }
}

void UiSystem::Emit(Graphic& g, const Rect& clip, float alpha, UiDrawList& list) {
    // Must come before PopulateMesh and mainTexture: a label makes its picture and texture here.
    g.PrepareDraw(scale_);
    mesh_.Clear();
    g.PopulateMesh(mesh_, alpha);
    if (mesh_.empty()) return;

    const Mat4& m = g.transform().localToWorldMatrix();
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    Vec2 lo(1e30f), hi(-1e30f);
    for (UiVertex v : mesh_.vertices()) {
        // Vertices go into the list already transformed, so graphics with different transforms can
        // share one draw command.
        v.position = Vec2(m * Vec4(v.position, 0.0f, 1.0f));
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
        list.vertices.push_back(v);
    }
    // Outside its clip: nothing to draw (rows scrolled out of a list, say).
    if (!Rect::MinMax(lo, hi).Overlaps(clip)) {
        // Only vertices have been added so far, so cutting them back undoes this graphic entirely.
        list.vertices.resize(base);
        return;
    }
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    // Mesh indices start from 0. With 8 vertices already in the list, index 2 becomes 10.
    for (std::uint32_t i : mesh_.indices()) list.indices.push_back(base + i);
    const auto count = static_cast<std::uint32_t>(mesh_.indices().size());

    const std::shared_ptr<Texture> texture = g.mainTexture();
    const bool mask = texture && g.alphaMask();
    const Vec4 c = ToClip(clip);
    if (!list.commands.empty()) {
        UiDrawCommand& last = list.commands.back();
        // Only the last command may take more: its indices end just where the new ones begin, and
        // joining an earlier one would change what is painted over what.
        if (last.texture == texture && last.clip == c && last.alphaMask == mask && last.material == g.material) {
            last.indexCount += count;
            return;
        }
    }
    list.commands.push_back({texture, c, first, count, mask, g.material});
}

void UiSystem::AddBars(Canvas& root, UiDrawList& list) {
    if (!root.isRootCanvas()) return;
    const Rect area = root.pixelRect();
    // Takes the two bars to be equally wide: an area at x 100 and 800 wide gives a screen of 1000.
    const float screenWidth = area.x * 2 + area.width;
    // Half a pixel or less is treated as no bar.
    if (area.x <= 0.5f) return;
    MeshBuilder bars;
    bars.AddQuad({0, 0}, {area.x, area.height}, {0, 0}, {1, 1}, root.barColor);
    // The right bar starts where the area ends, at 900 in that example.
    bars.AddQuad({area.x + area.width, 0}, {screenWidth, area.height}, {0, 0}, {1, 1}, root.barColor);
    const auto base = static_cast<std::uint32_t>(list.vertices.size());
    const auto first = static_cast<std::uint32_t>(list.indices.size());
    list.vertices.insert(list.vertices.end(), bars.vertices().begin(), bars.vertices().end());
    for (std::uint32_t i : bars.indices()) list.indices.push_back(base + i);
    list.commands.push_back(
        {nullptr, ToClip(kNoClip), first, static_cast<std::uint32_t>(bars.indices().size()), false, nullptr});
}

const UiDrawList* UiSystem::DrawListOf(const Canvas& root) {
    // The answer is current even when nothing has been drawn yet. The pointer is to a pooled list,
    // which the next build refills.
    BuildIfStale();
    for (const auto& [canvas, list] : built_) {
        if (canvas.Get() == &root) return list;
    }
    return nullptr;
}

void UiSystem::OnPhase(Phase phase) {
    if (phase == Phase::Input) {
        const auto& events = Input::frameEvents();
        if (!events.empty()) {
            // Events are matched against rectangles, so these must first catch up with what
            // changed since the last layout.
            UpdateLayout();
            EventSystem::Get().Process(events);
        }
    } else if (phase == Phase::LateUpdate) {
        // A long frame runs several steps and one draw: build once, for the draw.
        stale_ = true;
        // The layout made for input doesn't count after the step, as game code may have changed
        // things since. A build asked for before the draw phase therefore lays out again, while
        // one after it only walks the tree.
        laidOut_ = false;
        layoutDue_ = true;
    } else if (phase == Phase::Draw) {
        // The frame ends laid out, drawn or not: game code reads the placed rectangles. The lists
        // are built only when asked for: by the renderer, a picture of the screen or a reader.
        if (layoutDue_) {
            UpdateLayout();
            layoutDue_ = false;
        }
    }
}

void UiSystem::Reset() {
    ForgetComponentKinds();
    canvases_.clear();
    built_.clear();
    // With nothing stale, no list is built until a later step marks it so.
    stale_ = false;
    laidOut_ = false;
    layoutDue_ = false;
    // The queue holds pointers into pool_, so it is emptied before the lists go.
    UiDrawQueue::Clear();
    pool_.clear();
    EventSystem::Get().Reset();
}

}  // namespace engine::ui
