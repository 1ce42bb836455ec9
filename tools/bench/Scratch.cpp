/*
 * Keeps temporary folders whose names carry the process id of their maker, so that another process
 * can delete what a killed one left. A ScratchFolder makes its folder and removes it when
 * destroyed; the two free functions search the temporary folder for leftovers, by a given id or by
 * owners that have ended. Errors while deleting are ignored.
 */
#include "Scratch.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "marimbola-bench-";

fs::path TempFolder() {
    std::error_code ec;
    fs::path folder = fs::temp_directory_path(ec);
    return ec ? fs::path("/tmp") : folder;
}

// The process that made a scratch folder, from its name; 0 for another name.
pid_t OwnerOf(const std::string& name) {
    const std::string prefix = kPrefix;
    if (name.rfind(prefix, 0) != 0) return 0;
    size_t end = prefix.size();
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    // marimbola-bench-4321-content-Ab12Cd gives 4321. At most nine digits are taken, which keeps
    // the number within pid_t.
    if (end == prefix.size() || end >= name.size() || name[end] != '-' || end - prefix.size() > 9) return 0;
    return static_cast<pid_t>(std::stol(name.substr(prefix.size(), end - prefix.size())));
}

// Whether a process is gone, or dead and waiting only for its parent to reap it.
bool Gone(pid_t pid) {
    // Signal 0 only asks whether the process exists; another user's process fails with EPERM and
    // so counts as alive.
    if (kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const size_t name = line.rfind(')');  // the state follows the command's name in brackets
    return name != std::string::npos && line.compare(name + 1, 2, " Z") == 0;
}

template <class Pick>
void RemoveWhere(Pick pick) {
    std::error_code ec;
    // Listed first and deleted afterwards, so the folder does not change while it is being read.
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(TempFolder(), ec)) {
        const pid_t owner = OwnerOf(entry.path().filename().string());
        if (owner > 0 && entry.is_directory(ec) && pick(owner)) doomed.push_back(entry.path());
    }
    for (const fs::path& path : doomed) fs::remove_all(path, ec);
}

}  // namespace

ScratchFolder::ScratchFolder(const std::string& what) {
    std::string pattern = (TempFolder() / (kPrefix + std::to_string(getpid()) + "-" + what + "-XXXXXX")).string();
    // mkdtemp writes the unique name over the X's in `pattern`.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a scratch folder in " + TempFolder().string());
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void RemoveScratchOf(pid_t pid) {
    RemoveWhere([pid](pid_t owner) { return owner == pid; });
}

void RemoveOrphanedScratch() { RemoveWhere(Gone); }

}  // namespace bench
