/*
 * Holds the process's clock values as doubles and hands them out, mostly narrowed to float; the
 * only writes made here are the time scale and the reset.
 */
#include "engine/core/Time.h"

namespace engine {

namespace timing {
double deltaTime = 0, smoothDeltaTime = 0, time = 0, unscaledDeltaTime = 0, unscaledTime = 0, timeScale = 1,
       realtime = 0;
long long frameCount = 0;
}  // namespace timing

float Time::deltaTime() { return static_cast<float>(timing::deltaTime); }
float Time::time() { return static_cast<float>(timing::time); }
// A float near 262144 seconds moves in steps of 0.03125, more than one 0.02 second step, so long
// waits need the double.
double Time::timePrecise() { return timing::time; }
float Time::smoothDeltaTime() { return static_cast<float>(timing::smoothDeltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(timing::unscaledDeltaTime); }
float Time::unscaledTime() { return static_cast<float>(timing::unscaledTime); }
float Time::timeScale() { return static_cast<float>(timing::timeScale); }
// A negative scale becomes 0, so scaled time can stop but not run backwards.
void Time::SetTimeScale(float scale) { timing::timeScale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return 0.02f; }
long long Time::frameCount() { return timing::frameCount; }
double Time::realtimeSinceStartup() { return timing::realtime; }

void Time::Reset() {
    timing::deltaTime = timing::smoothDeltaTime = timing::time = timing::unscaledDeltaTime = timing::unscaledTime =
        timing::realtime = 0;
    timing::timeScale = 1;
    timing::frameCount = 0;
}

}  // namespace engine
