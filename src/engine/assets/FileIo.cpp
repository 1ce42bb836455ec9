/*
 * Reads files whole and replaces them so that readers find the old content or the new, not a
 * mixture. WriteFileAtomically fills a hidden temporary beside the target and renames it over the
 * target at the end. A process that dies in between leaves the temporary behind, which
 * RemoveLeftoverTemporaries recognises by its leading dot.
 */
#include "engine/assets/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string SystemError(const std::string& what, const fs::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

// Closes on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership, so that the destructor does not close a descriptor the caller closes
    // itself.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// write may take fewer bytes than offered: if 4096 of 10000 go out, the loop offers the other
// 5904. A result of 0 counts as failure, since retrying might never end.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string* error) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        *error = SystemError("cannot open", path);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (true) {
        // A read into no space returns 0, which would pass for the end of the file. For 10 bytes
        // the buffer grows to 4106, the next read returns 0 and the final resize cuts it back to
        // 10.
        if (done == bytes.size()) bytes.resize(bytes.size() + 4096);  // the file may have grown
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = SystemError("cannot read", path);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        *error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    // A hidden name in the same folder, so that the rename stays on one file system.
    std::string name = ".";
    name.append(path.filename().string()).append(".XXXXXX");
    std::string temp = (folder / name).string();
    // mkostemp writes the name it chose over the X's in `temp`, and the rename and unlink below
    // rely on that.
    Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.get() < 0) {
        *error = SystemError("cannot create a file in", folder);
        return false;
    }
    // mkostemp makes the file private to its owner, hence the fchmod. The fsync must precede the
    // rename, or a power cut could leave the new name on incomplete content.
    const bool written = WriteAll(fd.get(), bytes) && ::fchmod(fd.get(), 0644) == 0 && ::fsync(fd.get()) == 0;
    const int closed = ::close(fd.Release());
    if (!written || closed != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        *error = SystemError("cannot write", path);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is on disk too.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

// Goes by the leading dot alone, so the folder must hold no other hidden files and no write may be
// under way there. A missing folder is no error.
void RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder, ec)) {
        if (f.path().filename().string().front() == '.') fs::remove(f.path(), ec);
    }
}

}  // namespace engine
