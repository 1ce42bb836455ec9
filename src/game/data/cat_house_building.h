#pragma once
// One furniture slot of a cat-house floor.

#include <string>
#include <vector>

struct cat_house_building {
    int id = 0;
    std::string type;
    int floor = 0;
    int selectableConditions = 0;
    std::vector<int> unlockNumber;
    std::vector<std::string> icon;
    int floorUnlock = 0;
};
