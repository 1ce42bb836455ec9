#pragma once
// Game time with a time scale, and unscaled time; one source for the whole process.

namespace engine {

class Time {
public:
    // Scaled seconds of the current update step, and since start-up.
    static float deltaTime();
    static float time();
    // The same in double precision, for waits that must not drift in a long session.
    static double timePrecise();
    static float unscaledDeltaTime();
    // deltaTime smoothed over the last several steps, for speeds that should not jitter with the
    // frame rate; equal to deltaTime while that is steady.
    static float smoothDeltaTime();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // Update steps run so far.
    static long long frameCount();
    // Unscaled seconds since start-up.
    static double realtimeSinceStartup();

private:
    friend class Runtime;
    static void Reset();
};

}  // namespace engine
