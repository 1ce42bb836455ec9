// marimbola-bake: makes the content folder of a build tree from the sources in assets/.
#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

#include "Baker.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/ContentPath.h"

// Reads the command line, checks the catalogue id and the copy rules, then hands the options to
// the Baker and prints its errors and counts. Bad values stop the run with exit code 2 before a
// Baker exists, so nothing is baked from them; a bake with errors returns 1 and a good one 0.
int main(int argc, char** argv) {
    CLI::App app{"Bakes the sources in an assets folder into a content folder."};
    bake::BakeOptions options;
    std::vector<std::string> copies;
    bool quiet = false;
    app.add_option("--assets", options.assets, "the assets folder")->required();
    app.add_option("--out", options.content, "the content folder to write")->required();
    app.add_option("--cache", options.cache, "where the bake keeps what it knows of the last run")->required();
    app.add_option("--copy", copies, "FROM=TO: checks the JSON files below assets/FROM and copies them to content/TO");
    app.add_option("--catalog", options.catalogId, "the catalogue's id")->capture_default_str();
    app.add_option("--version", options.version, "the catalogue's version")->capture_default_str();
    app.add_option("--soundfont", options.soundfont, "the General MIDI soundfont the scores play through")
        ->capture_default_str();
    app.add_flag("--quiet,-q", quiet, "print only errors");
    app.add_flag("--verbose,-v", options.verbose, "also print each song's and sound's levels");
    CLI11_PARSE(app, argc, argv);

    if (!engine::IsCatalogId(options.catalogId)) {
        std::cerr << "marimbola-bake: '" << options.catalogId << "' is not a catalogue id\n";
        return 2;
    }
    for (const std::string& copy : copies) {
        const size_t eq = copy.find('=');
        // Without an equals sign, `eq` is npos and `substr(0, eq)` yields the whole argument, so
        // the rule can be built before the test below rejects it. "levels=data/levels" splits into
        // "levels" and "data/levels".
        bake::CopyRule rule{copy.substr(0, eq), eq == std::string::npos ? "" : copy.substr(eq + 1)};
        // An empty TO is accepted and means the content folder itself, while FROM must always name
        // a folder.
        if (eq == std::string::npos || !engine::IsSafeRelativePath(rule.from) ||
            !(rule.to.empty() || engine::IsSafeRelativePath(rule.to))) {
            std::cerr << "marimbola-bake: --copy " << copy << ": give FROM=TO, two folders below assets and content\n";
            return 2;
        }
        options.copies.push_back(std::move(rule));
    }

    // With --quiet the baker's messages collect in this stream, which is not printed; errors still
    // reach stderr through the summary.
    std::ostringstream detail;
    bake::Baker baker(options, quiet ? detail : std::cout);
    const bake::BakeSummary summary = baker.Run();
    for (const std::string& error : summary.errors) std::cerr << "marimbola-bake: " << error << "\n";
    if (!quiet || !summary.ok()) {
        std::cout << "bake: " << summary.made << " made, " << summary.upToDate << " up to date, " << summary.removed
                  << " removed" << (summary.ok() ? "" : ", " + std::to_string(summary.errors.size()) + " failed")
                  << "\n";
    }
    return summary.ok() ? 0 : 1;
}
