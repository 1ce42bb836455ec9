#pragma once
// What the role carousel shares with its cards.

#include <functional>

struct Context {
    int SelectedIndex = -1;
    std::function<void(int)> OnCellClicked;
};
