/*
 * Draws a frame in a fixed order: the UI's lists are built first, so that a UI covering the screen
 * is known before a camera draws; then come the cameras by depth, the gizmos, the copy into the
 * display's frame, bloom and the UI. RenderCamera gathers the visible renderers, runs their
 * listeners, lets the renderers submit to a draw list, then sorts, merges and issues the draws.
 * Impl holds the buffers and flags these steps share; sceneDrawn tells DrawFrame whether there is
 * a picture to copy. A listener may call RenderCamera again, so list buffers are kept by nesting
 * depth.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <deque>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuProgram.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCover.h"
#include "engine/render/Texture.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiPass.h"

namespace engine {

struct RenderSystem::Impl {
    gpu::RenderTarget scene;
    // Holds the geometry of draws without a mesh of their own, replaced by the next camera that
    // has some and by the gizmos.
    gpu::MeshBuffers dynamic;
    gpu::Bloom bloom;
    gpu::UiPass ui;
    std::shared_ptr<Material> gizmoMaterial;
    std::vector<Vertex> gizmoVertices;
    std::vector<std::uint32_t> gizmoIndices;
    // Grows by one for each camera that gets as far as drawing; a program whose own number differs
    // still has an earlier camera's uniforms.
    std::uint64_t pass = 0;
    // 1 while a camera draws, 2 while a listener of that camera draws another, and so on.
    int nesting = 0;
    bool inFrame = false;
    // Both flags concern the display's scene buffer only and start false each frame; cameras into
    // textures leave them alone.
    bool sceneCleared = false;
    bool sceneDrawn = false;
    // The UI hides the whole screen this frame.
    bool sceneHidden = false;
    // Counts gather in stats and reach last when the frame is complete, so lastFrame() gives no
    // half-counted frame from inside a listener.
    Stats stats, last;
    // The buffers of each nesting depth's draw list, kept with their room between frames: grown
    // from empty each frame, a busy scene's went through megabytes of allocations that splinter the
    // heap.
    struct ListRoom {
        std::vector<DrawItem> items, spare;
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    std::deque<ListRoom> rooms;  // a deque: a deeper camera's growth keeps the outer ones' in place
};

RenderSystem& RenderSystem::Get() { return SystemInstance<RenderSystem>(); }

RenderSystem::RenderSystem() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is a complete type, as the unique_ptr needs that to delete it.
RenderSystem::~RenderSystem() = default;

const RenderSystem::Stats& RenderSystem::lastFrame() const { return impl_->last; }

void RenderSystem::OnPhase(Phase phase) {
    if (phase == Phase::Draw && drawEachFrame) DrawFrame();
}

// Puts the shared switches and settings back to their defaults; GPU buffers and list rooms stay
// for reuse.
void RenderSystem::Reset() {
    impl_->stats = impl_->last = {};
    RenderSettings::Reset();
    Camera::invertCulling = false;
    UiDrawQueue::Clear();
    Gizmos::SetEnabled(false);
}

namespace {

// Fills the uniforms that depend on camera and scene but not on the object. The program must be in
// use already, since glUniform calls write to the current one.
void SetCameraUniforms(const gpu::Program& p, const CameraView& view) {
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(view.position));
    Vec3 towardsLight = -RenderSettings::defaultLightDirection;
    Color light = RenderSettings::defaultLightColor;
    if (const Light* l = Light::active()) {
        // The shader wants the direction to the light, while forward() and the default both give
        // the direction of travel, hence the minus.
        towardsLight = -l->transform().forward();
        // Intensity goes into the colour and may push it past 1: 0.8 at intensity 1.5 is sent as
        // 1.2.
        light = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
    }
    towardsLight = glm::normalize(towardsLight);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(towardsLight));
    glUniform3f(p.lightColor, light.r, light.g, light.b);
    const Color& sky = RenderSettings::ambientSky;
    const Color& ground = RenderSettings::ambientGround;
    glUniform3f(p.ambientSky, sky.r, sky.g, sky.b);
    glUniform3f(p.ambientGround, ground.r, ground.g, ground.b);
    const Color& fog = RenderSettings::fogColor;
    glUniform4f(p.fogColor, fog.r, fog.g, fog.b, fog.a);
    glUniform2f(p.fogRange, RenderSettings::fogStart, RenderSettings::fogEnd);
    glUniform1f(p.time, Time::time());
}

// Blended surfaces test depth but don't write it, so one never hides another drawn after it.
// Callers must turn the depth mask on again when done, because glClear leaves depth untouched
// while it is off.
void ApplyBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        // Colours arrive premultiplied, so the source is added as it is: red at alpha 0.25 comes
        // as 0.25 and lands on 0.75 of what was there.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
}

// Flat vertex colour, a little darker where a solid turns away from the eye.
constexpr const char* kGizmoFragment = R"(
void main() {
    float facing = abs(dot(normalize(vNormal), normalize(uCameraPos - vWorldPos)));
    fragColor = vec4(vColor.rgb * (0.6 + 0.4 * facing) * vColor.a, vColor.a);
}
)";

// What the components' gizmo hooks asked for, over the main camera's picture of the scene.
void DrawGizmos(RenderSystem::Stats& stats, gpu::RenderTarget& scene, gpu::MeshBuffers& buffers,
                std::shared_ptr<Material>& material, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
                Camera& camera) {
    CameraView view;
    view.Build(camera, camera.worldToCameraMatrix(), camera.projectionMatrix());
    // The camera's rect is in fractions of the target: x 0.5 on a 1280 wide buffer starts at pixel
    // 640. Width and height are held to at least 1.
    const int vx = static_cast<int>(camera.rect.x * static_cast<float>(scene.width()));
    const int vy = static_cast<int>(camera.rect.y * static_cast<float>(scene.height()));
    const int vw = std::max(1, static_cast<int>(camera.rect.z * static_cast<float>(scene.width())));
    const int vh = std::max(1, static_cast<int>(camera.rect.w * static_cast<float>(scene.height())));
    vertices.clear();
    indices.clear();
    Gizmos::Build(view, vh, vertices, indices);
    // With nothing to show, this leaves before the GL state is touched.
    if (indices.empty()) return;
    // Made on first use and kept in Impl through the reference, so later frames reuse it.
    if (!material) {
        auto shader = Shader::Create("Gizmo", kGizmoFragment, BlendMode::Transparent);
        shader->twoSided = true;
        material = std::make_shared<Material>(shader);
    }
    gpu::Program* program = gpu::PrepareProgram(*material->shader());
    if (!program) return;
    // Overwrites the geometry of the last camera, whose draws have been issued by now.
    buffers.Upload(vertices, indices, true);
    scene.BindForDrawing();
    glViewport(vx, vy, vw, vh);
    // Without the depth test, gizmos show through the solids in front of them.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    ApplyBlend(BlendMode::Transparent);
    glUseProgram(program->name);
    SetCameraUniforms(*program, view);
    gpu::ApplyMaterial(*program, *material);
    // The vertices are placed in the world already, so the model matrix changes nothing.
    const Mat4 identity(1.0f);
    const glm::mat3 normalMatrix(1.0f);
    glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(identity));
    glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glBindVertexArray(buffers.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++stats.drawCalls;
}

}  // namespace

// Returns early in several places, and the guards Leave and Lend undo the nesting count and the
// loan of buffers on each of them. Lend is declared after the list and so is destroyed first,
// while the list still exists.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!gpu::Ready() || !Display::Current()) return;
    Impl& s = *impl_;
    ++s.nesting;
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{s.nesting};

    // The target first: its size gives the aspect of the projection.
    gpu::RenderTarget* target = nullptr;
    if (camera.targetTexture) {
        // A target texture that is no render target draws nothing, rather than falling back to the
        // display.
        if (!camera.targetTexture->isRenderTarget()) return;
        target = gpu::PrepareRenderTarget(*camera.targetTexture);
    } else {
        const Display& display = *Display::Current();
        if (s.scene.Ensure(display.width(), display.height(), gpu::msaaSamples(), true)) target = &s.scene;
    }
    if (!target) return;

    CameraView view;
    // Culling has its own matrix, so what counts as visible can differ from what the projection
    // shows.
    const Mat4 culling = camera.cullingMatrix();
    view.Build(camera, camera.worldToCameraMatrix(), camera.projectionMatrix(), &culling);
    DrawList list(view);
    // Depth 1 uses rooms[0], depth 2 rooms[1]; a room is added the first time its depth is
    // reached.
    if (s.rooms.size() < static_cast<size_t>(s.nesting)) s.rooms.resize(static_cast<size_t>(s.nesting));
    // The list draws in the room kept for its depth and hands it back emptied.
    struct Lend {
        Impl::ListRoom& room;
        DrawList& list;
        void Trade() {
            list.items.swap(room.items);
            list.spare.swap(room.spare);
            list.vertices.swap(room.vertices);
            list.indices.swap(room.indices);
        }
        ~Lend() {
            // Clearing keeps the capacity, so the next camera at this depth starts with empty
            // lists that already have room.
            list.items.clear();
            list.spare.clear();
            list.vertices.clear();
            list.indices.clear();
            Trade();
        }
    } lend{s.rooms[static_cast<size_t>(s.nesting - 1)], list};
    // Takes the kept buffers in; the destructor's second trade gives them back.
    lend.Trade();
    // Listeners may draw other cameras, which changes the registry: walk a copy.
    std::vector<Ref<Renderer>> renderers = Renderer::all();
    std::erase_if(renderers, [&](const Ref<Renderer>& ref) {
        Renderer* r = ref.Get();
        if (!r || !r->isActiveAndEnabled()) return true;
        const int layer = r->gameObject().layer();
        // Layer 3 tests bit 8 of the mask. The range check comes first because shifting a 32-bit
        // value by 32 or more is undefined.
        if (layer < 0 || layer > 31 || !(camera.cullingMask & (1u << layer))) return true;
        if (!view.Visible(r->worldBounds())) {
            // Counts only renderers outside the view, not those switched off or masked out, and
            // adds up over cameras: one missed by two cameras counts twice.
            ++s.stats.culled;
            return true;
        }
        return false;
    });
    // Every listener runs before the first submit: the list holds plain pointers to materials and
    // meshes, which a listener may replace (and so free) on any renderer.
    if (s.nesting == 1) {
        // Listeners run for the outermost camera only. One that draws another camera gets here at
        // depth 2, where this loop is skipped, so listeners can't set each other off without end.
        for (const Ref<Renderer>& ref : renderers) {
            // Tested again, as an earlier listener may have destroyed or disabled this renderer
            // since the filter ran.
            if (!ref || !ref->isActiveAndEnabled()) continue;
            for (const auto& c : ref->gameObject().components()) {
                auto* listener = dynamic_cast<RenderListener*>(c.get());
                if (!listener || !c->IsAlive() || !c->isActiveAndEnabled()) continue;
                Runtime::Get().Guard("OnWillRenderObject", [&] { listener->OnWillRenderObject(camera); });
            }
        }
    }
    for (const Ref<Renderer>& ref : renderers) {
        Renderer* r = ref.Get();
        // The same test once more, now that the listeners have finished.
        if (!r || !r->isActiveAndEnabled()) continue;
        Runtime::Get().Guard("render", [&] { r->Submit(list); });
        // Means that the renderer passed a camera's filter and was asked to submit, not that
        // pixels of it reached the screen.
        r->visible_ = true;
    }
    // Sorting comes first because merging joins runs of neighbouring draws.
    SortDraws(list.items);
    s.stats.merged += MergeDraws(list);
    ++s.stats.cameras;
    // Under a UI that hides the whole screen the picture would be thrown away; the listeners and
    // the visibility above still ran, as the scene's behaviour may hang on them.
    if (s.sceneHidden && !camera.targetTexture) return;

    const int tw = target->width(), th = target->height();
    const int vx = static_cast<int>(camera.rect.x * static_cast<float>(tw));
    const int vy = static_cast<int>(camera.rect.y * static_cast<float>(th));
    const int vw = std::max(1, static_cast<int>(camera.rect.z * static_cast<float>(tw)));
    const int vh = std::max(1, static_cast<int>(camera.rect.w * static_cast<float>(th)));
    target->BindForDrawing();
    // glClear obeys the scissor, the colour mask and the depth mask, so leftovers from earlier
    // drawing would keep parts of the target from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const bool fullView = vx == 0 && vy == 0 && vw == tw && vh == th;
    if (target == &s.scene && !s.sceneCleared && (camera.clearFlags != Camera::ClearFlags::SolidColor || !fullView)) {
        // The first camera of the frame leaves part of the buffer as last frame left it.
        glClearColor(0, 0, 0, 1);
        // Skipped when this camera's own clear covers the whole buffer. With a first camera on the
        // left half only, the right half would otherwise show the previous frame.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glViewport(vx, vy, vw, vh);
    // The viewport doesn't limit glClear; the scissor keeps a split-screen camera from wiping its
    // neighbour.
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        // Premultiplied, like everything the shaders write.
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == Camera::ClearFlags::Depth) {
        // Colour stays, so this camera draws over the picture of those before it without being
        // hidden by their depth.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    if (target == &s.scene) {
        s.sceneCleared = true;
        s.sceneDrawn = true;
    }

    // Uploaded once before the loop; items without a mesh then point into this buffer by
    // firstIndex.
    if (!list.indices.empty()) s.dynamic.Upload(list.vertices, list.indices, true);
    const std::uint64_t pass = ++s.pass;
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a later draw of the same surface lands on top of the first.
    glDepthFunc(GL_LEQUAL);
    const gpu::Program* currentProgram = nullptr;
    const Material* currentMaterial = nullptr;
    std::uint64_t currentVersion = 0;
    // -1 matches no real state, so the first item sets all three whatever was left in GL.
    int blendState = -1, cullState = -1, windingState = -1;
    for (const DrawItem& item : list.items) {
        Material& material = *item.material;
        Shader& shader = *material.shader();
        gpu::Program* program = gpu::PrepareProgram(shader);
        // An item whose program or mesh can't be prepared is skipped before it changes any tracked
        // state.
        if (!program) continue;
        GLuint vao = s.dynamic.vao;
        if (item.mesh) {
            gpu::MeshBuffers* buffers = gpu::PrepareMesh(*item.mesh);
            if (!buffers) continue;
            vao = buffers->vao;
        }
        if (program != currentProgram) {
            glUseProgram(program->name);
            currentProgram = program;
            // Material uniforms belong to the program, so after a switch even the same material
            // must be applied again.
            currentMaterial = nullptr;
            // Uniforms survive a switch to another program and back, so a program needs the
            // camera's values once per pass, however often it returns.
            if (program->pass != pass) {
                SetCameraUniforms(*program, view);
                program->pass = pass;
            }
        }
        if (const int blend = static_cast<int>(shader.blend()); blend != blendState) {
            ApplyBlend(shader.blend());
            blendState = blend;
        }
        if (const int cull = shader.twoSided || material.doubleSided ? 0 : 1; cull != cullState) {
            if (cull) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
            cullState = cull;
        }
        // Front faces wind clockwise; a mirror or a negative scale reverses that.
        if (const int winding = (item.mirrored != Camera::invertCulling) ? 1 : 0; winding != windingState) {
            // The two flags cancel out: a mirrored object seen with inverted culling winds as
            // usual again.
            glFrontFace(winding ? GL_CCW : GL_CW);
            windingState = winding;
        }
        // The version catches a material that was edited while its address stayed the same.
        if (&material != currentMaterial || material.version() != currentVersion) {
            gpu::ApplyMaterial(*program, material);
            currentMaterial = &material;
            currentVersion = material.version();
        }
        glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(item.model));
        // Normals need the inverse transpose to stay perpendicular under uneven scale: a model
        // stretched by 2 along x scales normals by 0.5 there.
        const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(item.model));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glBindVertexArray(vao);
        // GL takes the start as a byte offset: firstIndex 6 becomes 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(item.firstIndex) * sizeof(std::uint32_t)));
        ++s.stats.drawCalls;
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    // The scene buffer is left out here, since more cameras may still draw into it before
    // DrawFrame copies it.
    if (target != &s.scene) target->Resolve();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderSystem::DrawFrame() {
    Display* display = Display::Current();
    if (!display || !gpu::Ready()) {
        // The queue is emptied even when nothing can be drawn, so no lists wait for a later frame.
        UiDrawQueue::Clear();
        return;
    }
    Impl& s = *impl_;
    s.stats = {};
    s.sceneCleared = s.sceneDrawn = false;
    // Cleared before the cameras run, as they only ever set it to true.
    for (const Ref<Renderer>& r : Renderer::all()) r->visible_ = false;

    UiDrawQueue::Build();
    s.sceneHidden = UiCoversScreen(UiDrawQueue::lists(), display->width(), display->height());
    std::vector<Camera*> cameras;
    for (Camera* c : Camera::allCameras()) {
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    }
    // Higher depth draws later and so on top; cameras of equal depth keep their order from
    // allCameras().
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    for (Camera* c : cameras) {
        const Ref<Camera> alive(c);
        if (alive) RenderCamera(*c);
    }
    if (Gizmos::enabled()) {
        Gizmos::Collect();
        Camera* main = Camera::main();
        if (main && !main->targetTexture && s.sceneDrawn) {
            // Gizmos go into the scene buffer before it is copied, so bloom acts on them too.
            DrawGizmos(s.stats, s.scene, s.dynamic, s.gizmoMaterial, s.gizmoVertices, s.gizmoIndices, *main);
        }
    }

    const int w = display->width(), h = display->height();
    display->BindFrameBuffer();
    const GLuint frame = display->frameBuffer();
    // No picture exists without a camera into the display or under a covering UI; a buffer of
    // another size isn't copied either. Black fills the frame instead.
    if (s.sceneDrawn && s.scene.width() == w && s.scene.height() == h) {
        s.scene.BlitTo(frame);
    } else {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (const PostProcessVolume* volume = PostProcessVolume::active();
        volume && volume->bloom.enabled && volume->bloom.intensity > 0 && s.sceneDrawn) {
        // Runs before the UI is drawn, so the interface neither glows nor gets blurred.
        s.bloom.Apply(display->frameTexture(), frame, w, h, volume->bloom);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    s.stats.uiDrawCalls = s.ui.Draw(w, h);
    // The total includes the UI: 40 scene draws and 5 for the UI give 45.
    s.stats.drawCalls += s.stats.uiDrawCalls;
    UiDrawQueue::Clear();
    glDisable(GL_BLEND);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Lowered again so that a RenderCamera call between frames draws in full.
    s.sceneHidden = false;
    s.last = s.stats;
}

}  // namespace engine
