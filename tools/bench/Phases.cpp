/*
 * Plays the game through a Session by taps and commands and turns what it saw into JSON. Each
 * measurement builds its settings with Options, starts one session, waits for the home screen,
 * then steps frames or runs commands while collecting times, which Spread reduces to figures. A
 * first home screen that does not come throws, so main prints the reason and exits with 1 instead
 * of printing JSON. The table in Main.cpp finds the figures by key, so keys must be renamed in
 * both places. Peak memory is the whole process's, so it is read after the work it should cover.
 */
#include "Phases.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Levels.h"
#include "Session.h"
#include "engine/text/TextCache.h"

namespace bench {

using Json = nlohmann::json;

namespace {

using Clock = std::chrono::steady_clock;

// Wall time on a clock that never steps back, so setting the system's time during a run cannot
// bend a figure.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The home screen counts as ready when kHomePlay shows and kLoading does not; the launch, the next
// level and the level changes all wait on this pair.
constexpr const char* kHomePlay = "InternalStartPlayUIPanel/playButton";
constexpr const char* kLoading = "LoadingUIPanel/progressNode";
// A `tap` presses and releases over this many frames.
constexpr int kTapFrames = 2;

// A stored text as a `set` line gives it.
std::string Quoted(const std::string& text) { return nlohmann::json(text).dump(); }

// A player past the first-run guides who has met today's automatic offers, so that the home screen
// opens by itself and ads end within a frame.
std::vector<std::pair<std::string, std::string>> SeasonedSave(const std::string& song, int theme) {
    // The values are JSON: numbers stand bare and texts carry their quotes. The last two entries
    // bring in the phase's own song and theme through Quoted, so theme 2 is stored as the text "2"
    // and not as a number.
    return {{"ExternalGuide", "4"},
            {"GuideInternalStart", "1"},
            {"AutoLoginUIPanelTimer_", "\"2027_1_5\""},
            {"NewRoleOnTrialData_", "2"},
            {"PushUIPanelTime_", "\"2027_1_5\""},
            {"PushMusicNumber_", "1"},
            {"PushRoleNumber_", "1"},
            {"PushMusicNumberHome_", "2"},
            {"PushRoleNumberHome_", "2"},
            {"PushGoldNumberHome_", "1"},
            {"GoLuckyDrawTime_", "\"2027_1_5\""},
            {"LuckyDrawNumber_", "1"},
            {"LuckyDrawDay_", "1"},
            {"RateUsNumber_", "1"},
            {"FirstDailyReward_", "1"},
            {"NextOrdinaryMusic_", Quoted(song)},
            {"SetSelectedTheme_id", Quoted(std::to_string(theme))}};
}

SessionOptions Options(const PhaseOptions& phase, bool drawn) {
    SessionOptions s;
    s.drawn = drawn;
    s.antiAliasing = phase.antiAliasing;
    s.setup.push_back("ads instant");
    for (const auto& [key, value] : SeasonedSave(phase.song, phase.theme))
        s.setup.push_back("set " + key + " " + value);
    return s;
}

// Frame times in milliseconds: mean, median, 99th percentile and worst.
Json Spread(std::vector<double> ms) {
    // With no frames only the count is given, since a mean would divide by zero and `ms.back()`
    // needs an element.
    if (ms.empty()) return {{"frames", 0}};
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    // Sorts the function's own copy. The caller's list stays in time order, which Mean and the
    // frame list of MeasurePanel depend on.
    std::sort(ms.begin(), ms.end());
    // Picks the frame at rank q * n, held to the last one. Of 250 sorted frames the median is
    // index 125, the 99th percentile index 247 and the worst index 249; with 100 frames or fewer
    // the 99th percentile is the worst frame.
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))];
    };
    return {{"frames", ms.size()}, {"meanMs", mean}, {"p50Ms", at(0.5)}, {"p99Ms", at(0.99)}, {"maxMs", ms.back()}};
}

// From the launch to the home screen with the level loaded behind it.
void UntilHome(Session& s, double limit) {
    if (s.FramesUntil(kHomePlay, limit) < 0) throw std::runtime_error("the home screen did not come");
    // Waits for the loading bar to go, as the button can show while the level still loads. Each
    // wait has the full `limit`, so the two together may take twice as long.
    if (s.FramesUntil(kLoading, limit, false) < 0) throw std::runtime_error("the level did not load");
}

void StartRun(Session& s) {
    UntilHome(s, 30);
    s.Run("wait 1");
    // Switched on before the tap that starts the run, so that no frame of play passes without it.
    s.Run("steer on");
    s.Run(std::string("tap ") + kHomePlay);
}

// The three lists hold one entry for each frame, under the same index. When the time limit ended
// the play, `finished` and `died` are both false.
struct Played {
    std::vector<double> ms;
    std::vector<int> drawCalls, uiDrawCalls;
    bool finished = false;
    bool died = false;
};

// Frames of the run until the settlement or a fall, or `limit` seconds of play.
Played Play(Session& s, double limit) {
    Played p;
    const long most = static_cast<long>(limit / s.frameSeconds());
    for (long i = 0; i < most; ++i) {
        p.ms.push_back(s.Frame() * 1000.0);
        p.drawCalls.push_back(s.lastDrawCalls());
        p.uiDrawCalls.push_back(s.lastUiDrawCalls());
        // Looks at the tree on one frame in 15 to keep the bench's own work small, so up to 14
        // frames after the panel came in are still counted as play.
        if (i % 15 == 0) {
            if (Session::Showing("SettlementUIPanel")) {
                p.finished = true;
                break;
            }
            if (Session::Showing("DeathUIPanel")) {
                p.died = true;
                break;
            }
        }
    }
    return p;
}

int Most(const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// The frames' own wall-clock seconds, without the bench's looks at the tree between them.
double FrameSeconds(const std::vector<double>& ms) { return std::accumulate(ms.begin(), ms.end(), 0.0) / 1000.0; }

// Mean over the frames from `from` up to but not including `to`, which is held to the list's
// length; an empty range gives 0. If a run of 500 frames ends before a first song of 600, the
// first mean covers all 500 and the later one is 0.
double Mean(const std::vector<double>& v, size_t from, size_t to) {
    to = std::min(to, v.size());
    if (from >= to) return 0;
    return std::accumulate(v.begin() + static_cast<long>(from), v.begin() + static_cast<long>(to), 0.0) /
           static_cast<double>(to - from);
}

// The text cache: how often a label came back to a picture it had, and the pixels it keeps.
Json TextCacheFigures() {
    const auto stats = engine::text::TextCache::Get().stats();
    return {{"hits", stats.hits},
            {"misses", stats.misses},
            {"entries", stats.entries},
            {"MB", static_cast<double>(stats.bytes) / (1 << 20)}};
}

}  // namespace

Json MeasureLaunch(const PhaseOptions& options) {
    // Started before the session is built, so that its construction and Start count towards the
    // launch; the time the process took to reach this point does not.
    const auto start = Clock::now();
    Session s(Options(options, true));
    s.Start();
    int frames = 0;
    // Looks before each frame rather than on every 15th, so the count stops at the first frame
    // that has the home screen ready. It gives up after 1800 frames.
    while (!(Session::Showing(kHomePlay) && !Session::Showing(kLoading))) {
        if (++frames > 60 * 30) throw std::runtime_error("the home screen did not come");
        s.Frame();
    }
    return {{"wallSeconds", SecondsSince(start)},
            {"gameSeconds", frames * s.frameSeconds()},
            {"peakMB", PeakResidentMegabytes()}};
}

Json MeasureRun(const PhaseOptions& options, bool longLevel) {
    SessionOptions so = Options(options, false);
    Density density = DensestLevel(options.content);
    // Declared before the session, so it is destroyed after it: the long level's files stay on
    // disk for as long as the session may read them. It stays empty for the plain level.
    std::optional<ScratchFolder> overlay;
    if (longLevel) {
        overlay.emplace("content");
        ContentWithLongLevel(options.content, options.song, options.times, overlay->path());
        so.content = overlay->path();
    }

    Session s(so);
    s.Start();
    StartRun(s);
    // Room to finish, so that a good run ends by its settlement and not by the limit. A level of
    // 60 s gets 62 * 1.05 + 5 = 70.1 s, and ten copies of it get 620 * 1.05 + 5 = 656 s.
    const double level = (density.seconds + 2) * (longLevel ? options.times : 1) * 1.05 + 5;
    const double limit = options.quick ? 10.0 : level;
    // Loading and the home screen are over by now, so only play is timed.
    const auto start = Clock::now();
    Played p = Play(s, limit);
    const double wall = SecondsSince(start);
    const double game = static_cast<double>(p.ms.size()) * s.frameSeconds();
    // The first song's length of play, where both levels mix the song.
    const size_t first = static_cast<size_t>(std::min(limit, density.seconds) / s.frameSeconds());
    return {{"song", options.song},
            {"copies", longLevel ? options.times : 1},
            {"gameSeconds", game},
            {"wallSeconds", wall},
            {"timesRealTime", FrameSeconds(p.ms) > 0 ? game / FrameSeconds(p.ms) : 0},
            {"firstMeanMs", Mean(p.ms, 0, first)},
            {"laterMeanMs", Mean(p.ms, first, p.ms.size())},
            {"frame", Spread(p.ms)},
            {"finished", p.finished},
            {"died", p.died},
            {"progress", s.Get("progress")},
            {"peakMB", PeakResidentMegabytes()}};
}

Json MeasureDrawnRun(const PhaseOptions& options) {
    Session s(Options(options, true));
    s.Start();
    StartRun(s);
    Played p = Play(s, options.quick ? 5.0 : 200.0);
    // Play is over and the rest is done by taps.
    s.Run("steer off");
    Json out = {{"theme", options.theme},
                {"frame", Spread(p.ms)},
                {"maxDrawCalls", Most(p.drawCalls)},
                {"maxUiDrawCalls", Most(p.uiDrawCalls)},
                {"finished", p.finished},
                {"died", p.died},
                {"textCache", TextCacheFigures()}};
    // The next level. The player turns down the doubled coins, watches them fly and, where the song
    // gives a share of a cat, that cat's panel come in; the ask is the last tap, on the panel's
    // button or else the settlement's own. Timed from the ask to the home screen with the level in.
    if (p.finished && s.FramesUntil("SettlementUIPanel/noThanksButton", 10) >= 0) {
        s.Run("wait 1");
        auto asked = Clock::now();
        s.Run("tap SettlementUIPanel/noThanksButton");
        // The tap has already run its own frames inside Run, so the count starts with them and not
        // at 0.
        int frames = kTapFrames, watched = 0;
        bool panel = false, ready = false;
        for (int i = 0; i < 60 * 30; ++i) {
            if (Session::Showing(kHomePlay) && !Session::Showing(kLoading)) {
                ready = true;
                break;
            }
            // The panel's button takes a tap once the panel has come in.
            if (!panel && Session::Showing("NewSkinUIPanel/nextLevelButton")) {
                const auto before = Clock::now();
                // A button that shows may still refuse the tap with a CommandError. The loop then
                // draws a frame and tries again, and `asked` and the counts change only after a
                // tap that worked. If that tap comes when 150 frames have been counted, `watched`
                // becomes 150 and `frames` starts again at 2.
                try {
                    s.Run("tap NewSkinUIPanel/nextLevelButton");
                    panel = true;
                    asked = before;
                    watched = frames;
                    frames = kTapFrames;
                    continue;
                } catch (const drive::CommandError&) {
                }
            }
            s.Frame();
            ++frames;
        }
        // Still false when 1800 rounds passed without the home screen; the table then reports a
        // failed measurement instead of a time.
        out["nextLevelReady"] = ready;
        out["nextLevelWallSeconds"] = SecondsSince(asked);
        out["nextLevelGameSeconds"] = frames * s.frameSeconds();
        out["nextLevelWatchedSeconds"] = watched * s.frameSeconds();
        out["nextLevelFromPanel"] = panel;
    }
    // After the next level's load, the largest the process grows.
    out["peakMB"] = PeakResidentMegabytes();
    return out;
}

const std::vector<std::string>& PanelNames() {
    // The quick form measures only the first name. A name needs an entry in MeasurePanel's kTaps
    // only if it is reached by a tap; the others are opened by name.
    static const std::vector<std::string> names{"home",
                                                "shop",
                                                "songs",
                                                "house",
                                                "settings",
                                                "activities",
                                                "UIRefreshControl",
                                                "UIViewPager",
                                                "PlayDiceUIPanel",
                                                "ScratchCardManager",
                                                "LuckyBonusUIPanel",
                                                "StarRewardUIPanel",
                                                "NewRoleUIPanel"};
    return names;
}

Json MeasurePanel(const PhaseOptions& options) {
    static const std::map<std::string, std::string> kTaps{{"home", ""},
                                                          {"shop", "tap shopButton"},
                                                          {"songs", "tap musicButton"},
                                                          {"house", "tap catHouseButton"},
                                                          {"settings", "tap setButton"},
                                                          {"activities", "tap activitesButton"}};
    Session s(Options(options, true));
    s.Start();
    UntilHome(s, 30);
    s.Run("wait 1");
    const auto tap = kTaps.find(options.panel);
    // "shop" becomes "tap shopButton", while "UIViewPager", which has no entry, becomes "open
    // UIViewPager". The empty action of "home" leaves the home screen as it is.
    const std::string action = tap != kTaps.end() ? tap->second : "open " + options.panel;
    if (!action.empty()) s.Run(action);
    // The panel's opening animation and then a while at rest, with a drag across it halfway.
    std::vector<double> ms;
    std::vector<int> calls, uiCalls;
    const int frames = options.quick ? 30 : 180;
    for (int i = 0; i < frames; ++i) {
        // The drag takes the place of one round and its own frames are not recorded, so 180 rounds
        // give 179 times and the quick form's 30 give 29.
        if (i == frames / 2) {
            s.Run("drag 270 700 270 300 0.3");
            continue;
        }
        ms.push_back(s.Frame() * 1000.0);
        calls.push_back(s.lastDrawCalls());
        uiCalls.push_back(s.lastUiDrawCalls());
    }
    Json out = {{"panel", options.panel},          {"frame", Spread(ms)},
                {"maxDrawCalls", Most(calls)},     {"maxUiDrawCalls", Most(uiCalls)},
                {"textCache", TextCacheFigures()}, {"peakMB", PeakResidentMegabytes()}};
    if (options.frameTimes) out["frameMs"] = ms;
    return out;
}

Json MeasureLevelChanges(const PhaseOptions& options) {
    // One session serves all the changes, so that memory a change does not give back adds up. An
    // exception on the way loses the whole measurement, not just one change.
    Session s(Options(options, true));
    s.Start();
    UntilHome(s, 30);
    std::vector<double> rss, heap, ms;
    std::vector<std::string> songs;
    for (int i = 0; i < options.levelChanges; ++i) {
        s.Run("wait 0.5");
        s.Run(std::string("tap ") + kHomePlay);
        s.Run("wait 1");
        s.Run("tap InternalUIController/progressScoreUIPanel/stopButton");
        if (s.FramesUntil("StopUIPanel/goStopWindow", 2) < 0) throw std::runtime_error("no pause window");
        s.Run("tap StopUIPanel/goStopWindow/Card/quitButton");
        // The pause and quit windows come before the clock starts; the time runs from the
        // confirming tap until the home screen is back with its level loaded.
        const auto start = Clock::now();
        s.Run("tap StopUIPanel/goPromptWindow/Card/yesButton");
        UntilHome(s, 30);
        ms.push_back(SecondsSince(start) * 1000.0);
        rss.push_back(ResidentMegabytes());
        heap.push_back(HeapInUseMegabytes());
        songs.push_back(s.Get("song"));
    }
    // The change that growth is counted from. After 200 changes growth is rss[199] - rss[9]; after
    // 3 it is rss[2] - rss[2], so 0.
    const size_t warm = std::min<size_t>(rss.size(), 10);
    Json out = {{"changes", rss.size()}, {"changeMs", Spread(ms)}, {"peakMB", PeakResidentMegabytes()}};
    // With no changes `warm` is 0 and `warm - 1` would wrap round to a huge index.
    if (!rss.empty()) {
        out["firstMB"] = rss.front();
        out["warmMB"] = rss[warm - 1];
        out["lastMB"] = rss.back();
        out["growthMB"] = rss.back() - rss[warm - 1];
        // The largest reading from the warm change on, unlike peakMB, which covers the whole
        // process from its start.
        out["maxMB"] = *std::max_element(rss.begin() + static_cast<long>(warm - 1), rss.end());
        out["heapGrowthMB"] = heap.back() - heap[warm - 1];
        out["residentMB"] = rss;
        out["heapMB"] = heap;
    }
    return out;
}

}  // namespace bench
