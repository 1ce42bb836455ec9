#include "app/host/Paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace app {

namespace fs = std::filesystem;

namespace {

std::string XdgFolder(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && *v) return std::string(v) + "/marimbola";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw HostError("neither $" + std::string(variable) + " nor $HOME is set");
    return std::string(home) + "/" + fallback + "/marimbola";
}

void EnsureWritable(const std::string& folder, const char* what) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw HostError(std::string("cannot create the ") + what + " folder " + folder + ": " + ec.message());
    const std::string probe = folder + "/.write-test";
    {
        std::ofstream out(probe);
        if (!out) {
            throw HostError(std::string("cannot write to the ") + what + " folder " + folder + ": " +
                            std::strerror(errno));
        }
    }
    fs::remove(probe, ec);
}

// In the build tree the content lies beside bin/; installed, it lies in the data folder that the
// build was configured with, taken relative to bin/ so that the whole tree can move.
// Without it the game would wait on its boot face for tables that never come.
std::string ContentFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw HostError("cannot find the program's own folder: " + ec.message());
    const fs::path bin = exe.parent_path();
    const fs::path beside = (bin.parent_path() / "content").lexically_normal();
    const fs::path installed = (bin / MARIMBOLA_INSTALLED_CONTENT).lexically_normal();
    for (const fs::path& candidate : {beside, installed}) {
        if (fs::is_directory(candidate, ec)) return candidate.string();
    }
    throw HostError("no baked content in " + beside.string() + " or " + installed.string());
}

}  // namespace

Paths ResolvePaths(const std::string& dataDir) {
    Paths p;
    if (!dataDir.empty()) {
        p.data = fs::absolute(dataDir).lexically_normal().string();
        p.cache = p.data + "/cache";
    } else {
        p.data = XdgFolder("XDG_DATA_HOME", ".local/share");
        p.cache = XdgFolder("XDG_CACHE_HOME", ".cache");
    }
    EnsureWritable(p.data, "data");
    EnsureWritable(p.cache, "cache");
    p.content = ContentFolder();
    return p;
}

}  // namespace app
