#pragma once
// Scratch folders of the measurements (a game's data folder, a content folder with a long level),
// named after the process that made them, so that the bench can take away what a child left when
// it threw, crashed or was killed.

#include <sys/types.h>

#include <string>

namespace bench {

// A new empty folder in the system's temporary folder, removed with everything in it when this
// goes; `what` shows in its name.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& what);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Removes the scratch folders that the process `pid` made.
void RemoveScratchOf(pid_t pid);
// Removes the scratch folders of processes that are gone (a bench killed before it could).
void RemoveOrphanedScratch();

}  // namespace bench
