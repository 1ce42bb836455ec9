#pragma once
// Page anchors of a pager: evenly spread normalized positions, and the anchor nearest a value.

#include <vector>

class XUIUtils {
public:
    // `count` anchors from 0 to 1.
    static std::vector<float> SplitNumToRange(int count);
    // The nearest anchor; ties go to the earlier one, and a value 1 or more from every anchor
    // maps to the first.
    static float LimitDistence(float num, const std::vector<float>& points);
};
