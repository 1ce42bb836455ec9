#pragma once
// The tuning constants, filled by field name from the "bd_const" table at start-up.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

class bd_const {
public:
    static inline int id = 0;
    static inline std::vector<int> NextPriority;
    static inline float ConverCoinsPercent = 0;
    static inline float ConverTimeForward = 0;
    static inline float InputScale = 0;
    static inline float SlideSpeed = 0;
    static inline float ScoreSingle = 0;
    static inline int IntHP = 0;
    static inline int ReviveHP = 0;
    static inline float ResurrectionTime = 0;
    static inline float InvincibleTime = 0;
    static inline float CameraDamp = 0;
    static inline std::string TokenName;
    static inline int GoldUINumber = 0;
    static inline float MaxInterRevenueScale = 0;
    static inline float MaxRVRevenueScale = 0;
    static inline bool hasInit = false;

    static void Init();
    // Applies the built-in copy, then the table over it; false, with the reason, when the text is
    // not one JSON object or the built-in copy is missing or unsound. A member of the table whose
    // value does not have its field's type is logged and leaves the built-in value in place.
    static bool OnLoaded(const engine::TextAsset& asset, std::string* error = nullptr);
};
