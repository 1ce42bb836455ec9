#pragma once
// Orders a camera's draws and joins those that can go out as one. Internal to the renderer.

#include <cstddef>
#include <vector>

namespace engine {

struct DrawItem;
class DrawList;

// Static meshes with more vertices than this draw on their own: copying them each frame would cost
// more than the draw it saves.
constexpr std::size_t kMaxMergedVertices = 1024;

// Opaque draws by queue, shader, material and winding, then front to back so that hidden pixels are
// skipped; blended ones by queue and sorting order, then back to front. Neighbouring additive draws
// sum whatever their order, so among them equal materials come together.
void SortDraws(std::vector<DrawItem>& items);

// Joins each run of neighbouring draws with one shader, materials that draw alike and one winding
// into a single draw of world-space vertices in the list's own buffer. Returns the draws saved.
int MergeDraws(DrawList& list, std::size_t maxVertices = kMaxMergedVertices);

}  // namespace engine
