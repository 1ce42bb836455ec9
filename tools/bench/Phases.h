#pragma once
// The measurements, each run in a process of its own so that one's memory and start-up do not
// colour another's. Each returns its figures as one JSON object.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace bench {

struct PhaseOptions {
    bool quick = false;  // a few seconds of each, to see that it works
    std::string song;    // the densest level
    int theme = 1;
    int times = 10;  // copies of the map in the long level
    int levelChanges = 200;
    std::string panel;
    std::string content;      // the baked content folder
    int antiAliasing = 0;     // samples per pixel of drawn phases; 0 as the display chooses
    bool frameTimes = false;  // drawn phases also list each frame's time, in order
};

nlohmann::json MeasureLaunch(const PhaseOptions& options);
nlohmann::json MeasureRun(const PhaseOptions& options, bool longLevel);
nlohmann::json MeasureDrawnRun(const PhaseOptions& options);
nlohmann::json MeasurePanel(const PhaseOptions& options);
nlohmann::json MeasureLevelChanges(const PhaseOptions& options);

// The panels measured drawn, busiest first as far as is known.
const std::vector<std::string>& PanelNames();

}  // namespace bench
