/*
 * Batches the frame's UI triangles into runs and draws each run with one GL call. Draw drops
 * unsound lists and sorts the rest; Gather culls their commands, finds atlas places, copies the
 * vertices into one stream and folds a command into the run before it when Join agrees. Once the
 * lists are sorted, commands keep their order, because blending without a depth test makes the
 * later one cover the earlier. The programs remember the GL generation they were made in and are
 * linked again once it has passed.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"

namespace engine::gpu {

namespace {
// Also the vertex stage of materials, so it fills every input the shared fragment prelude declares.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorldPos = vec3(aPosition, 0.0);
    vNormal = vec3(0.0, 0.0, -1.0);
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// Gives premultiplied colour: a white texel under vertex colour (1, 0.5, 0, 0.5) comes out as
// (0.5, 0.25, 0, 0.5), which suits the GL_ONE blend in Draw. uMask spreads alpha over all four
// channels, the form text already has on an atlas page.
const char* const kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform float uMask;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uMask > 0.5) t = vec4(t.a);
    fragColor = t * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// A list whose indices or commands point outside its arrays is skipped whole, not drawn from garbage.
bool ListIsSound(const UiDrawList& list) {
    for (std::uint32_t i : list.indices) {
        if (i >= list.vertices.size()) return false;
    }
    for (const UiDrawCommand& c : list.commands) {
        // Summed in 64 bits, since first 4294967295 plus count 3 would wrap to 2 in 32 bits and
        // pass. The later loops index without checks of their own and rely on this.
        if (static_cast<std::uint64_t>(c.firstIndex) + c.indexCount > list.indices.size()) return false;
    }
    return true;
}

}  // namespace

UiPass::~UiPass() {
    // Names of a past generation are left alone, as they may stand for other objects by now. One
    // test covers all four, because Prepare makes them together.
    if (program_ && Live(generation_)) {
        glDeleteProgram(program_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
    }
}

UiPass::MaterialProgram* UiPass::ProgramFor(const std::shared_ptr<Shader>& shader) {
    MaterialProgram& entry = materials_[shader.get()];
    // The address alone does not prove a hit, so the weak pointer must still lead to this very
    // shader. A failed link is kept as an entry too, which spares a new attempt, and a new log
    // line, on every frame.
    if (entry.program && entry.program->generation == generation() && entry.shader.lock() == shader) {
        return entry.program->failed ? nullptr : &entry;
    }
    entry.shader = shader;
    entry.program = std::make_unique<Program>();
    Program& p = *entry.program;
    p.generation = generation();
    std::string error;
    p.name = LinkProgram(kVertex, shader_library::FragmentPrelude() + shader->fragmentSource(), error);
    if (!p.name) {
        p.failed = true;
        log::Error("UI shader {} does not compile: {}", shader->name(), error);
        return nullptr;
    }
    // This changes the program in use without telling Draw, which still sees a name other than the
    // one it tracks and so sends the screen size and time.
    glUseProgram(p.name);
    entry.screen = glGetUniformLocation(p.name, "uScreen");
    p.time = glGetUniformLocation(p.name, "uTime");
    FindSlots(p);
    return &entry;
}

// Draw calls this before Gather on each frame that has lists; the GL work happens only the first
// time and after a change of generation.
bool UiPass::Prepare() {
    if (program_ && Live(generation_)) return true;
    program_ = 0;
    std::string error;
    const GLuint program = LinkProgram(kVertex, kFragment, error);
    if (!program) {
        log::Error("the UI shader does not compile: {}", error);
        return false;
    }
    // Set only after a successful link, so a failure leaves 0 here and the next Draw tries again.
    program_ = program;
    generation_ = generation();
    screen_ = glGetUniformLocation(program_, "uScreen");
    mask_ = glGetUniformLocation(program_, "uMask");
    glUseProgram(program_);
    // Set once for the program's life, so Draw has to bind the texture of a plain run on unit 0.
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this index buffer, so binding vao_ in Draw is enough to fill it.
    // It does not remember the GL_ARRAY_BUFFER binding, which is why Draw binds vbo_ again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    return true;
}

namespace {

// Whether every uv the command reads lies inside its texture, so that it can read a copy on a page.
bool UvsWithin(const UiDrawList& list, const UiDrawCommand& c) {
    // Forgives rounding: on the largest accepted side, 512 texels, it is about 0.05 of a texel,
    // well inside the entry's border. A uv of 2 would read a neighbour's pixels on the page.
    constexpr float kSlack = 1e-4f;
    for (std::uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
        const Vec2 uv = list.vertices[list.indices[k]].uv;
        if (uv.x < -kSlack || uv.y < -kSlack || uv.x > 1 + kSlack || uv.y > 1 + kSlack) return false;
    }
    return true;
}

// The mipmap level the command reads its texture at, when all its triangles show it at about one
// scale: 0 where it is drawn no smaller than its pixels, 1 at about half, and so on; -1 when its
// triangles mix scales or fall between levels, where only the GPU's own blend draws it the same.
int MipLevel(const UiDrawList& list, const UiDrawCommand& c, const Texture& texture) {
    if (!texture.mipmaps) return 0;
    constexpr float kSlack = 0.15f;  // of a level: the GPU blends in this much of the next
    const Vec2 texels(static_cast<float>(texture.width()), static_cast<float>(texture.height()));
    int level = -1;
    // Stops before an incomplete last triangle, which GL would not draw either.
    for (std::uint32_t k = c.firstIndex; k + 2 < c.firstIndex + c.indexCount; k += 3) {
        const UiVertex& a = list.vertices[list.indices[k]];
        const UiVertex& b = list.vertices[list.indices[k + 1]];
        const UiVertex& d = list.vertices[list.indices[k + 2]];
        const Vec2 p1 = b.position - a.position, p2 = d.position - a.position;
        const float det = p1.x * p2.y - p1.y * p2.x;
        if (std::abs(det) < 1e-6f) continue;  // no area, draws nothing
        // The two edges in texels; with the same edges in pixels they give the texture's gradient
        // over the screen by Cramer's rule.
        const Vec2 t1 = (b.uv - a.uv) * texels, t2 = (d.uv - a.uv) * texels;
        // Texels per pixel along the screen's x and y.
        const Vec2 perX = (t1 * p2.y - t2 * p1.y) / det;
        const Vec2 perY = (t2 * p1.x - t1 * p2.x) / det;
        // The longer gradient decides, as on the GPU: 64 texels over 32 pixels is length 2, so lod
        // 1. The 1e-6 keeps the logarithm off zero when all uvs are equal.
        const float lod = std::log2(std::max({glm::length(perX), glm::length(perY), 1e-6f}));
        const int nearest = std::max(0, static_cast<int>(std::lround(lod)));
        // With lod 1.1 the nearest level is 1 and within the slack; 1.4 is too far from 1 and
        // gives -1. Enlarged pictures have a negative lod, say -2, and pass as level 0 however far
        // below it they are.
        if (lod > static_cast<float>(nearest) + kSlack || lod < static_cast<float>(nearest) - kSlack) {
            if (nearest != 0 || lod > kSlack) return -1;
        }
        // A want carries a single level, so triangles that need different ones cannot share a
        // place.
        if (level >= 0 && level != nearest) return -1;
        level = nearest;
    }
    if (level < 0) return 0;
    // Halving may use up a thin side: 16 by 2 at level 2 would be 4 by 0, so it stays out of the
    // atlas.
    return (texture.width() >> level) > 0 && (texture.height() >> level) > 0 ? level : -1;
}

// Touching edges count as inside; x, y of `bounds` are its low corner and z, w its high one.
bool Inside(const Vec4& bounds, int x0, int y0, int x1, int y1) {
    return bounds.x >= static_cast<float>(x0) && bounds.y >= static_cast<float>(y0) &&
           bounds.z <= static_cast<float>(x1) && bounds.w <= static_cast<float>(y1);
}

}  // namespace

// Every test comes before the first write to `run`, so a refusal leaves it as it was and the
// caller can close it.
bool UiPass::Join(Run& run, const Run& piece) const {
    using Source = Run::Source;
    if (run.source == Source::Material || piece.source == Source::Material) return false;
    Source source = run.source;
    int page = run.page;
    // White pieces fit on a page, as each page has a white spot. White, page 0, white thus becomes
    // one run on page 0; CloseRun moves the white uvs there afterwards.
    if (run.source == Source::White && piece.source == Source::Page) {
        source = Source::Page;
        page = piece.page;
    } else if (run.source == Source::Own || piece.source == Source::Own) {
        // A texture of its own joins only the same texture with the same mask, since both are set
        // once per draw.
        if (run.source != piece.source || run.texture != piece.texture || run.mask != piece.mask) return false;
    } else if (piece.source == Source::Page && run.page != piece.page) {
        return false;
    }
    Box scissor = run.scissor;
    bool free = run.free;
    if (piece.free && !run.free) {
        // A free piece accepts the run's scissor only if that cuts nothing off it: bounds 10 to 50
        // fit a scissor of 0 to 100, bounds 10 to 120 do not.
        if (!Inside(piece.bounds, scissor.x0, scissor.y0, scissor.x1, scissor.y1)) return false;
    } else if (!piece.free && run.free) {
        const Box& s = piece.scissor;
        // The other way round, the run takes on the piece's scissor, and from then on is clipped
        // for whatever joins later.
        if (!Inside(run.bounds, s.x0, s.y0, s.x1, s.y1)) return false;
        scissor = s;
        free = false;
    } else if (!piece.free && !run.free && !(scissor == piece.scissor)) {
        return false;
    }
    run.source = source;
    run.page = page;
    run.scissor = scissor;
    run.free = free;
    // Needed only while the run is free, to test it against the scissor of a later piece.
    run.bounds = Vec4(glm::min(Vec2(run.bounds), Vec2(piece.bounds)),
                      glm::max(Vec2(run.bounds.z, run.bounds.w), Vec2(piece.bounds.z, piece.bounds.w)));
    // Adding the counts is enough because the piece's indices directly follow the run's in
    // indices_.
    run.count += piece.count;
    return true;
}

// Must run before the next run is pushed and once after the last, since white_ belongs to
// runs_.back(). Only now is it known whether the run ended up on a page.
void UiPass::CloseRun() {
    if (!runs_.empty() && runs_.back().source == Run::Source::Page) {
        const Vec2 white = UiAtlas::whiteUv();
        for (const auto& [from, to] : white_) {
            for (std::uint32_t v = from; v < to; ++v) vertices_[v].uv = white;
        }
    }
    white_.clear();
}

// Works in two passes, because PlaceAll has to see all the frame's pictures before it can tell
// which old ones may give up their room. The runs keep pointers to the commands, so the lists must
// not change until Draw is done.
void UiPass::Gather(const std::vector<const UiDrawList*>& lists, int width, int height) {
    struct Piece {
        const UiDrawList* list;
        const UiDrawCommand* command;
        Box scissor;
        int wanted;  // index into wanted_, or -1
    };
    std::vector<Piece> pieces;
    wanted_.clear();
    for (const UiDrawList* list : lists) {
        for (const UiDrawCommand& c : list->commands) {
            if (c.indexCount == 0) continue;
            // Rounds outwards, so a clip from 10.4 to 20.2 becomes 10 to 21 and no partly covered
            // pixel is lost. The default clip of 1e9 still fits an int before it is cut to the
            // screen.
            const Box box{std::max(0, static_cast<int>(std::floor(c.clip.x))),
                          std::max(0, static_cast<int>(std::floor(c.clip.y))),
                          std::min(width, static_cast<int>(std::ceil(c.clip.z))),
                          std::min(height, static_cast<int>(std::ceil(c.clip.w)))};
            if (box.x1 <= box.x0 || box.y1 <= box.y0) continue;
            int wanted = -1;
            // A material without a shader counts as plain and draws with the UI's own program.
            const bool plain = !(c.material && c.material->shader());
            if (plain && c.texture && UiAtlas::Accepts(*c.texture) && UvsWithin(*list, c)) {
                if (const int level = MipLevel(*list, c, *c.texture); level >= 0) {
                    wanted = static_cast<int>(wanted_.size());
                    wanted_.push_back({c.texture, c.alphaMask, level});
                }
            }
            pieces.push_back({list, &c, box, wanted});
        }
    }
    atlas_.BeginFrame();
    // Answers come in the order of wanted_, so the index kept in a piece stays good for places_
    // after wanted_ is emptied.
    atlas_.PlaceAll(wanted_, places_);
    wanted_.clear();  // holds no texture past the frame

    vertices_.clear();
    indices_.clear();
    runs_.clear();
    white_.clear();
    const UiDrawList* current = nullptr;
    std::uint32_t serial = 0;
    const Vec2 screen(static_cast<float>(width), static_cast<float>(height));
    for (const Piece& p : pieces) {
        const UiDrawList& list = *p.list;
        const UiDrawCommand& c = *p.command;
        if (current != &list) {
            current = &list;
            // A stamp equal to `serial` means the vertex was already copied for this command, so
            // nothing needs clearing between commands. Serials start at 1 and never match the
            // initial 0; remap_ is read only after a match and may hold old values.
            stamp_.assign(list.vertices.size(), 0);
            remap_.resize(list.vertices.size());
            serial = 0;
        }
        ++serial;
        Run piece;
        piece.scissor = p.scissor;
        piece.command = &c;
        const UiAtlas::Place place = p.wanted >= 0 ? places_[static_cast<size_t>(p.wanted)] : UiAtlas::Place{};
        if (c.material && c.material->shader()) {
            piece.source = Run::Source::Material;
            piece.texture = c.texture ? PrepareTexture(*c.texture) : 0;
        } else if (place.page >= 0) {
            piece.source = Run::Source::Page;
            piece.page = place.page;
        } else if (c.texture) {
            piece.texture = PrepareTexture(*c.texture);
            // When no GL texture comes back the piece is drawn as plain colour, and the mask is
            // dropped with it.
            piece.source = piece.texture ? Run::Source::Own : Run::Source::White;
            piece.mask = c.alphaMask && piece.texture;
        }
        // Each command gets its own copies of the vertices it uses, so their uvs can be remapped.
        const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
        piece.first = static_cast<std::uint32_t>(indices_.size());
        piece.count = c.indexCount;
        Vec2 lo(1e30f), hi(-1e30f);
        for (std::uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            const std::uint32_t v = list.indices[k];
            // Shared corners are copied once: indices 0 1 2 0 2 3 add four vertices and six
            // indices.
            if (stamp_[v] != serial) {
                stamp_[v] = serial;
                remap_[v] = static_cast<std::uint32_t>(vertices_.size());
                UiVertex vertex = list.vertices[v];
                // With origin (0.25, 0.5) and size (0.125, 0.125), uv (1, 0) becomes (0.375, 0.5).
                if (place.page >= 0) vertex.uv = place.origin + vertex.uv * place.size;
                lo = glm::min(lo, vertex.position);
                hi = glm::max(hi, vertex.position);
                vertices_.push_back(vertex);
            }
            indices_.push_back(remap_[v]);
        }
        // Off the screen counts as inside: the viewport cuts it anyway.
        piece.bounds = Vec4(glm::clamp(lo, Vec2(0.0f), screen), glm::clamp(hi, Vec2(0.0f), screen));
        // Nothing of it on the screen or inside its clip (a row scrolled far out of a list, say).
        if (std::min(piece.bounds.z, static_cast<float>(p.scissor.x1)) <=
                std::max(piece.bounds.x, static_cast<float>(p.scissor.x0)) ||
            std::min(piece.bounds.w, static_cast<float>(p.scissor.y1)) <=
                std::max(piece.bounds.y, static_cast<float>(p.scissor.y0))) {
            // Takes the culled piece out of both streams, so the next one again starts right where
            // the last run ends.
            vertices_.resize(firstVertex);
            indices_.resize(piece.first);
            continue;
        }
        piece.free = Inside(piece.bounds, p.scissor.x0, p.scissor.y0, p.scissor.x1, p.scissor.y1);
        // The widest scissor will do for a free piece, until a clipped neighbour brings a narrower
        // one.
        if (piece.free) piece.scissor = {0, 0, width, height};
        const bool white = piece.source == Run::Source::White;
        if (runs_.empty() || !Join(runs_.back(), piece)) {
            CloseRun();
            runs_.push_back(piece);
        }
        // Noted only after a possible CloseRun, which would otherwise give this range to the run
        // before and then forget it.
        if (white) white_.emplace_back(firstVertex, static_cast<std::uint32_t>(vertices_.size()));
    }
    CloseRun();
}

int UiPass::Draw(int width, int height) {
    UiDrawQueue::Build();
    // Drops the programs of shaders that are gone, before ProgramFor hands out pointers into the
    // map.
    std::erase_if(materials_, [](const auto& entry) { return entry.second.shader.expired(); });
    std::vector<const UiDrawList*> lists;
    for (const UiDrawList* list : UiDrawQueue::lists()) {
        if (!list || list->commands.empty()) continue;
        if (!ListIsSound(*list)) {
            log::Warn("a UI draw list points outside its vertices; skipped");
            continue;
        }
        lists.push_back(list);
    }
    // With nothing to draw, it returns before the viewport, blend and scissor settings are
    // touched.
    if (lists.empty() || !Prepare()) return 0;
    // Stable, so lists of equal sortingOrder keep the order they were submitted in.
    std::stable_sort(lists.begin(), lists.end(),
                     [](const UiDrawList* a, const UiDrawList* b) { return a->sortingOrder < b->sortingOrder; });
    Gather(lists, width, height);
    if (runs_.empty()) return 0;

    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    const float screenWidth = static_cast<float>(width), screenHeight = static_cast<float>(height);
    glUseProgram(program_);
    glUniform2f(screen_, screenWidth, screenHeight);
    GLuint current = program_;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                 indices_.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    int draws = 0;
    for (const Run& run : runs_) {
        // GL wants a corner and a size: box 10, 20, 110, 70 becomes 10, 20, 100, 50. Gather has
        // dropped empty boxes, so neither side is negative.
        glScissor(run.scissor.x0, run.scissor.y0, run.scissor.x1 - run.scissor.x0, run.scissor.y1 - run.scissor.y0);
        if (run.source == Run::Source::Material) {
            const UiDrawCommand& c = *run.command;
            MaterialProgram* entry = ProgramFor(c.material->shader());
            if (!entry) continue;  // a shader that does not compile draws nothing
            Program& p = *entry->program;
            // Screen size and time hold for the whole frame, so they are sent only when the
            // program changes; the properties below are applied for each run, as two materials may
            // share a program.
            if (current != p.name) {
                glUseProgram(p.name);
                glUniform2f(entry->screen, screenWidth, screenHeight);
                glUniform1f(p.time, static_cast<float>(Time::time()));
                current = p.name;
            }
            ApplyMaterial(p, *c.material);
            // The graphic's own texture (a sprite's atlas, say) takes the material's main one.
            for (const Program::Slot& slot : p.slots) {
                // Without a texture on the graphic, the material's own main one stays bound.
                if (slot.property != Material::kMainTex || slot.type != GL_SAMPLER_2D || !run.texture) continue;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.unit));
                glBindTexture(GL_TEXTURE_2D, run.texture);
                // Back to unit 0, where the plain branch binds without choosing a unit.
                glActiveTexture(GL_TEXTURE0);
            }
        } else {
            if (current != program_) {
                glUseProgram(program_);
                current = program_;
            }
            GLuint texture = WhiteTexture();
            if (run.source == Run::Source::Page) texture = atlas_.pageTexture(run.page);
            if (run.source == Run::Source::Own) texture = run.texture;
            glBindTexture(GL_TEXTURE_2D, texture);
            glUniform1f(mask_, run.mask ? 1.0f : 0.0f);
        }
        // The last argument is an offset in bytes: first index 6 gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(run.first) * sizeof(std::uint32_t)));
        ++draws;
    }
    glBindVertexArray(0);
    // A scissor left on would also cut later clears and draws. The blend, depth and culling
    // settings stay as set above.
    glDisable(GL_SCISSOR_TEST);
    return draws;
}

}  // namespace engine::gpu
