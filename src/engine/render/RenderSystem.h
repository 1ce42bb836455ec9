#pragma once
// Draws the frame in the draw phase: every active camera by depth (render textures and the
// display), then bloom when a post-processing volume asks for it, then the UI's draw lists on top.
// Without an open display it draws nothing, so scenes run the same with no GL at all. While a UI
// rectangle hides the whole screen, the cameras into the display skip their draws.

#include <memory>

#include "engine/core/Runtime.h"

namespace engine {

class Camera;

class RenderSystem final : public System {
public:
    // The one instance, registered with the runtime; renderers and cameras make it when made.
    static RenderSystem& Get();
    static void Install() { Get(); }

    // Off, the draw phase draws nothing and DrawFrame draws on demand (a test host's screenshots).
    bool drawEachFrame = true;

    void OnPhase(Phase phase) override;
    void Reset() override;

    // Draws the whole frame into the display now.
    void DrawFrame();
    // Draws one camera into its target now (the display's scene buffer when it has none).
    void RenderCamera(Camera& camera);

    struct Stats {
        int cameras = 0;
        int drawCalls = 0;  // the UI's among them
        int uiDrawCalls = 0;
        int culled = 0;
        int merged = 0;  // scene draws saved by drawing runs of them as one
    };
    const Stats& lastFrame() const;

    ~RenderSystem() override;

private:
    template <class T>
    friend T& SystemInstance();
    RenderSystem();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
