#pragma once
// The stars a run has earned: 3, 2, 1 or 0 as its progress reaches the third, second or first
// threshold of the player state's star fractions, plus 3 for each completed endless lap.

class StarLadder {
public:
    static int Stars(float progress, int completedLaps = 0);
};
