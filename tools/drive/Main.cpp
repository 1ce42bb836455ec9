// marimbola-drive: the whole game on a virtual clock, with no window and no sound device,
// driven by a script. Only `get`, `shown`, `controls` and `state` print to standard output.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "Driver.h"
#include "app/host/Host.h"
#include "engine/core/Application.h"

// Turns the command line into options for the driver and the host, starts the game, feeds it the
// script and shuts it down. The checks of size, time and script file return 2 before the game
// exists; a failure of the scratch folder, the host, the game or the script returns 1. The host
// outlives the driver, and the scratch folder outlives both.
int main(int argc, char** argv) {
    CLI::App cli{"Runs the game on a virtual clock from a script of commands."};
    std::string dataDir, now, size = "540x960", script;
    std::uint64_t seed = 1;
    int fps = 60;
    int antiAliasing = 0;
    cli.add_option("--data-dir", dataDir, "folder for settings, reports and downloads");
    cli.add_option("--seed", seed, "seed of every random choice");
    cli.add_option("--now", now, "wall-clock start, e.g. 2027-01-05T09:00:00");
    cli.add_option("--fps", fps, "frames per second of `wait`")->check(CLI::Range(1, 1000));
    cli.add_option("--size", size, "surface in pixels, WIDTHxHEIGHT");
    cli.add_option("--anti-aliasing", antiAliasing, "samples per pixel of pictures, 1 for none (default: by the GPU)")
        ->check(CLI::Range(0, 16));
    cli.add_option("script", script, "script file, or - for standard input")->required();
    // Returns from main on a parse error and also after printing `--help`.
    CLI11_PARSE(cli, argc, argv);

    drive::DriverOptions options;
    options.fps = fps;
    options.seed = seed;
    options.antiAliasing = antiAliasing;
    // `include` looks beside the script: `runs/a.txt` gives `runs`, while a bare `a.txt` gives an
    // empty parent, which becomes `.` below.
    if (script != "-") options.scriptDir = std::filesystem::path(script).parent_path().string();
    if (options.scriptDir.empty()) options.scriptDir = ".";
    // Both numbers must be read: `540` alone yields one conversion and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 16 ||
        options.height < 16) {
        std::cerr << "marimbola-drive: --size takes WIDTHxHEIGHT, e.g. 540x960\n";
        return 2;
    }
    app::HostOptions host;
    host.dataDir = dataDir;
    host.seed = seed;
    // A fixed default keeps runs without `--now` starting at the same wall-clock time.
    host.now = engine::DateTime::ParseIso(now.empty() ? "2027-01-05T09:00:00" : now);
    if (!host.now) {
        std::cerr << "marimbola-drive: --now takes a local time such as 2027-01-05T09:00:00\n";
        return 2;
    }
    // Without a folder a script starts from a fresh one and never touches a player's data.
    std::string scratch;
    if (dataDir.empty()) {
        // mkdtemp writes the final name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/marimbola-drive-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::cerr << "marimbola-drive: cannot create a scratch data folder\n";
            return 1;
        }
        scratch = host.dataDir = pattern;
    }
    // Removes the folder on every return from here on. The path stays empty when `--data-dir` was
    // given, so that folder is kept.
    struct Scratch {
        std::string path;
        ~Scratch() {
            // The error_code overload reports a failed removal without throwing out of the
            // destructor.
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } cleanup{scratch};

    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << "marimbola-drive: cannot read " << script << '\n';
            return 2;
        }
        in = &file;
    }

    try {
        app::Host game(host);
        engine::Screen::Set(options.width, options.height, 96, 60);
        drive::Driver driver(options, std::cout);
        // Errors while the game starts or ends fail the script as much as those between.
        auto checked = [&](const char* when, auto&& step) {
            // Outside the inner try, so a HostError from the step reaches the handler at the end
            // of main.
            step();
            try {
                driver.CheckGameErrors();
            } catch (const std::exception& e) {
                std::cerr << when << ": " << e.what() << '\n';
                return false;
            }
            return true;
        };
        if (!checked("start", [&] { game.StartGame(); })) return 1;
        int result = driver.Run(*in, std::cerr);
        // Shutdown runs even after a failed script, and an error here turns a result of 0 into 1.
        if (!checked("end", [&] { game.Shutdown(); })) result = 1;
        return result;
    } catch (const app::HostError& e) {
        std::cerr << "marimbola-drive: " << e.what() << '\n';
        return 1;
    }
}
