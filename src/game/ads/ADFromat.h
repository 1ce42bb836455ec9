#pragma once
// The format and the source of an ad unit. Their member names go to analytics as text.

#include <string>

enum class ADFromat { None = 0, INTER = 1, REWARDED = 2, BANNER = 3, NATIVE = 4, APPOPEN = 5, ODEEO_ICON = 6 };

// The SDK that serves a unit: the app-open network, or the mediation service (with the native plugin).
enum class ADFrom { None = 0, Admob = 1, Max = 2, Odeeo = 3 };

std::string ToString(ADFromat format);
std::string ToString(ADFrom from);
