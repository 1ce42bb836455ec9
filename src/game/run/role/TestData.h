#pragma once

// A numbered record of the in-level test effect; the role keeps an empty list of them.
struct TestData {
    int id = 0;
    bool isUse = false;
};
