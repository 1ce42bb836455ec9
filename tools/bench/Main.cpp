// marimbola-bench: how fast the game runs on this machine, on its densest level, as a table. Each
// measurement runs in a child process of its own; `--phase` runs one and prints its figures as JSON.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "Levels.h"
#include "Phases.h"
#include "Scratch.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Reads the link the kernel keeps to the running program, so a child runs the same binary whatever
// argv[0] or the working folder is.
fs::path Executable() { return fs::read_symlink("/proc/self/exe"); }

// Runs this program with `args` and returns the JSON of its last line; null when it failed.
Json RunChild(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return nullptr;
    const std::string exe = Executable().string();
    const pid_t pid = fork();
    if (pid < 0) return nullptr;
    if (pid == 0) {
        // A bench that is killed takes its measurement with it; the next one removes its folders.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Only standard output goes down the pipe; what a child writes to standard error still
        // reaches the terminal.
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // execv wants a null-ended array of char*, hence the casts and the null added last. The
        // characters belong to `exe` and `args`, which live until the new program takes over.
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit leaves without flushing stdio text copied from the
        // parent, and the 127 makes the parent return null.
        _exit(127);
    }
    // The parent must drop its own write end, or the reading below never sees the end of the
    // output.
    close(out[1]);
    std::string text;
    char buffer[4096];
    // Read to the end before waiting: a child that filled the pipe would block on its write, and a
    // parent already in waitpid would never drain it.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // What a child that threw, crashed or was killed left behind.
    bench::RemoveScratchOf(pid);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return nullptr;
    // Only the last line is the JSON, so anything printed before it is passed over. In
    // "loading\n{...}\n" `end` is the closing brace and `begin` the newline before the opening
    // one.
    const size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) return nullptr;
    const size_t begin = text.rfind('\n', end);
    try {
        // The count may reach past the brace, but only newlines are left there and the parser
        // skips them.
        return Json::parse(text.substr(begin == std::string::npos ? 0 : begin + 1, end + 1));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Looks up `a`, or `b` inside `a` when it is given: "frame", "meanMs" reads j["frame"]["meanMs"].
// A missing key, a parent that is no object or a value that is no number gives -1.
double Number(const Json& j, const char* a, const char* b = nullptr) {
    const Json* v = &j;
    for (const char* key : {a, b}) {
        if (!key) break;
        // Checked first because operator[] on a const object must not be given an absent key.
        if (!v->is_object() || !v->contains(key)) return -1;
        v = &(*v)[key];
    }
    return v->is_number() ? v->get<double>() : -1;
}

// Collects rows while the children run and prints them together at the end, since the column
// widths depend on all of them. `failures` counts only measurements that gave no result: a missed
// reach shows NO but leaves the count, and so the exit status, alone.
struct Table {
    struct Row {
        std::string what, measured, reach, verdict;
    };
    std::vector<Row> rows;
    int failures = 0;

    void Add(std::string what, std::string measured, std::string reach, bool met) {
        rows.push_back({std::move(what), std::move(measured), std::move(reach), met ? "yes" : "NO"});
    }
    void Failed(std::string what) {
        ++failures;
        rows.push_back({std::move(what), "did not run", "", "NO"});
    }
    void Print() const {
        // Starts at the lengths of the headings "what", "measured" and "reach", so that short rows
        // cannot make a column narrower than its title.
        size_t w0 = 4, w1 = 8, w2 = 5;
        for (const Row& r : rows) {
            w0 = std::max(w0, r.what.size());
            w1 = std::max(w1, r.measured.size());
            w2 = std::max(w2, r.reach.size());
        }
        auto line = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
            std::printf("%-*s  %-*s  %-*s  %s\n", static_cast<int>(w0), a.c_str(), static_cast<int>(w1), b.c_str(),
                        static_cast<int>(w2), c.c_str(), d.c_str());
        };
        line("what", "measured", "reach", "met");
        line(std::string(w0, '-'), std::string(w1, '-'), std::string(w2, '-'), "---");
        for (const Row& r : rows) line(r.what, r.measured, r.reach, r.verdict);
        std::fflush(stdout);
    }
};

// Takes one or two doubles, so counts are printed with %.0f and not %d; a pattern with one
// conversion ignores `b`. Rows that show more values join two calls. Text beyond 127 characters is
// cut.
std::string Format(const char* pattern, double a, double b = 0) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

// The child's side of RunChild: the result goes out as one line, last on standard output, where
// the parent looks for it. An unknown phase returns 2, which the parent takes as a failed run;
// exceptions are left to main.
int RunPhase(const std::string& phase, const bench::PhaseOptions& options) {
    Json result;
    if (phase == "launch") {
        result = bench::MeasureLaunch(options);
    } else if (phase == "sim") {
        result = bench::MeasureRun(options, false);
    } else if (phase == "long") {
        result = bench::MeasureRun(options, true);
    } else if (phase == "draw") {
        result = bench::MeasureDrawnRun(options);
    } else if (phase == "panel") {
        result = bench::MeasurePanel(options);
    } else if (phase == "levels") {
        result = bench::MeasureLevelChanges(options);
    } else {
        std::cerr << "marimbola-bench: no phase " << phase << '\n';
        return 2;
    }
    std::cout << result.dump() << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Measures the game's speed and memory on its densest level and prints a table."};
    bench::PhaseOptions options;
    std::string phase;
    cli.add_flag("--quick", options.quick, "a few seconds of each measurement, to see that each works");
    cli.add_option("--content", options.content, "the baked content folder (default: beside bin/)");
    cli.add_option("--changes", options.levelChanges, "level changes for the memory figure")
        ->check(CLI::Range(1, 10000));
    // The empty group keeps an option out of the help text; the parent uses these to tell a child
    // what to measure.
    cli.add_option("--phase", phase, "runs one measurement and prints it as JSON")->group("");
    cli.add_option("--song", options.song)->group("");
    cli.add_option("--theme", options.theme)->group("");
    cli.add_option("--panel", options.panel)->group("");
    cli.add_flag("--frame-times", options.frameTimes)->group("");
    cli.add_option("--anti-aliasing", options.antiAliasing, "samples per pixel of drawn frames (default: by the GPU)")
        ->check(CLI::Range(0, 16));
    CLI11_PARSE(cli, argc, argv);
    // Two steps up from the program: /games/bin/bench gives /games/content.
    if (options.content.empty()) options.content = (Executable().parent_path().parent_path() / "content").string();

    try {
        // A child is handed its song by the parent and so skips this search through the maps.
        if (options.song.empty()) options.song = bench::DensestLevel(options.content).song;
        if (!phase.empty()) return RunPhase(phase, options);
    } catch (const std::exception& e) {
        std::cerr << "marimbola-bench: " << (phase.empty() ? "" : phase + ": ") << e.what() << '\n';
        return 1;
    }

    bench::RemoveOrphanedScratch();
    const bench::Density densest = bench::DensestLevel(options.content);
    std::printf("densest level: %s, %.2f notes a second (%d notes in %.1f s, %d elements)%s\n\n", densest.song.c_str(),
                densest.notesPerSecond(), densest.notes, densest.seconds, densest.elements,
                options.quick ? "; quick form: figures are not comparable" : "");
    std::fflush(stdout);
    // Added to each child's arguments, so that all measure the same level and content with the
    // same settings. An anti-aliasing of 0 is left out, as it is the child's default too.
    std::vector<std::string> common{"--song", densest.song, "--content", options.content};
    if (options.quick) common.push_back("--quick");
    if (options.antiAliasing > 0)
        common.insert(common.end(), {"--anti-aliasing", std::to_string(options.antiAliasing)});
    auto child = [&](std::vector<std::string> args) {
        args.insert(args.end(), common.begin(), common.end());
        return RunChild(args);
    };

    Table table;
    double peakDrawn = 0;
    const Json sim = child({"--phase", "sim"});
    if (sim.is_null()) {
        table.Failed("simulation and mixing, nothing drawn");
    } else {
        // Game seconds for each second spent in frames: 150 s of play in 1.2 s is 125x, which
        // meets the reach.
        const double x = Number(sim, "timesRealTime");
        table.Add("simulation and mixing, nothing drawn",
                  Format("%.0fx real time (%.3f ms a frame)", x, Number(sim, "frame", "meanMs")), ">= 100x", x >= 100);
    }
    const Json longRun = child({"--phase", "long"});
    // The ratio needs both runs, so a lost `sim` fails this row as well as its own.
    if (longRun.is_null() || sim.is_null()) {
        table.Failed("the same, level ten times as long");
    } else {
        // With 0.08 ms a frame for the level and 0.12 ms for the long one this is 1.50. A ratio
        // near 1 means that a frame's cost does not follow the level's length.
        const double ratio = Number(longRun, "frame", "meanMs") / Number(sim, "frame", "meanMs");
        table.Add("the same, level ten times as long",
                  Format("%.2fx the cost a frame (%.0fx real time)", ratio, Number(longRun, "timesRealTime")), "<= 2x",
                  ratio <= 2);
        // The quick form stops after ten seconds of play, so only a full run is expected to reach
        // the end. The row is added as a missed reach, not as a failure.
        if (!longRun.value("finished", false) && !options.quick) {
            table.Add("  the long level played to its end", longRun.value("died", false) ? "fell" : "did not finish",
                      "finishes", false);
        }
    }

    // One drawn phase's row: its frames' 99th percentile and its most draw calls.
    auto drawnRow = [&](const std::string& what, const std::vector<std::string>& args) {
        const Json drawn = child(args);
        if (drawn.is_null()) {
            table.Failed(what);
            return drawn;
        }
        const double p99 = Number(drawn, "frame", "p99Ms"), calls = Number(drawn, "maxDrawCalls");
        // The highest peak of the drawn and level-change children, which is why the memory row is
        // added after all of them.
        peakDrawn = std::max(peakDrawn, Number(drawn, "peakMB"));
        table.Add(
            what,
            Format("p99 %.1f ms, %.0f draw calls", p99, calls) + Format(" (UI %.0f)", Number(drawn, "maxUiDrawCalls")),
            "16.7 ms, 100", p99 <= 16.7 && calls <= 100);
        return drawn;
    };
    Json next;  // the first drawn run's next level
    const int themes = options.quick ? 1 : 4;
    for (int theme = 1; theme <= themes; ++theme) {
        const Json drawn = drawnRow("drawn frame 540x960, theme set " + std::to_string(theme),
                                    {"--phase", "draw", "--theme", std::to_string(theme)});
        // The key is there only when the run reached the settlement and its button; `contains` is
        // also false on the null of a failed child.
        if (drawn.contains("nextLevelReady") && next.is_null()) next = drawn;
    }
    const auto& panels = bench::PanelNames();
    const size_t panelCount = options.quick ? 1 : panels.size();
    for (size_t i = 0; i < panelCount; ++i) {
        drawnRow("drawn frame 540x960, panel " + panels[i], {"--phase", "panel", "--panel", panels[i]});
    }

    // A cold start has the program and its content to read; the best of a few is the warm one.
    std::vector<double> launches;
    for (int i = 0; i < (options.quick ? 1 : 5); ++i) {
        const Json launch = child({"--phase", "launch"});
        // A failed launch is left out of the times; the row fails only when none succeeded.
        if (!launch.is_null()) launches.push_back(Number(launch, "wallSeconds"));
    }
    if (launches.empty()) {
        table.Failed("launch to the home screen");
    } else {
        std::sort(launches.begin(), launches.end());
        // The middle of the sorted times: index 2 of five, or index 1 of two, the slower. A single
        // slow cold start among five sorts to the end and is not the figure.
        const double median = launches[launches.size() / 2];
        table.Add("launch to the home screen", Format("%.2f s (median of %.0f)", median, launches.size()), "<= 1 s",
                  median <= 1.0);
    }
    // From the player's ask; the coins' flight and the cat's panel that came before it are shown apart.
    if (!next.is_null() && !next.value("nextLevelReady", false)) {
        table.Failed("next level, from the settlement");
    } else if (!next.is_null()) {
        const double wall = Number(next, "nextLevelWallSeconds");
        table.Add("next level, from the settlement's ask",
                  Format("%.2f s (%.2f s of game time", wall, Number(next, "nextLevelGameSeconds")) +
                      Format("; %.2f s watched before)", Number(next, "nextLevelWatchedSeconds")),
                  "<= 0.4 s", wall <= 0.4);
    }

    const int changes = options.quick ? 3 : options.levelChanges;
    const Json levels = child({"--phase", "levels", "--changes", std::to_string(changes)});
    if (levels.is_null()) {
        table.Failed("level changes");
    } else {
        peakDrawn = std::max(peakDrawn, Number(levels, "peakMB"));
        const double p50 = Number(levels, "changeMs", "p50Ms") / 1000.0;
        table.Add("next level, from a quit", Format("%.2f s (median of %.0f)", p50, changes), "<= 0.4 s", p50 <= 0.4);
        // Growth is counted from the tenth change and judged both ways, so a drop of more than 5
        // MB misses the reach too. The quick form's three changes give 0, because the base is then
        // the last change itself.
        const double growth = Number(levels, "growthMB");
        table.Add("memory over " + std::to_string(changes) + " level changes",
                  Format("%+.1f MB after the first 10 (%.0f MB", growth, Number(levels, "lastMB")) +
                      Format("; heap in use %+.1f MB)", Number(levels, "heapGrowthMB")),
                  "within 5 MB", std::abs(growth) <= 5);
    }
    table.Add("memory, drawn (peak resident)", Format("%.0f MB", peakDrawn), "<= 250 MB", peakDrawn <= 250);

    table.Print();
    // A measurement that did not run is a fault; one that misses its reach is a figure.
    if (table.failures > 0) {
        std::printf("\n%d measurement(s) did not run\n", table.failures);
        return 1;
    }
    return 0;
}
