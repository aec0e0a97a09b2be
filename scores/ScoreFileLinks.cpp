#include "ScoreFileLinks.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <optional>

namespace corvella {

namespace {

// How many symbolic links are followed in one walk before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

// The names of `path` between its slashes, without the empty ones and ".".
std::deque<std::string> NamesOf(const std::string& path) {
    std::deque<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        std::string name = path.substr(start, slash - start);
        if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
        start = slash + 1;
    }
    return names;
}

std::string Joined(const std::string& folder, const std::string& name) {
    std::string joined = folder;
    if (!joined.empty() && !joined.ends_with('/')) {
        joined.push_back('/');
    }
    joined.append(name);
    return joined;
}

// The text of the link open at `link` (O_PATH), read from that very link, so one swapped in
// since its owner was checked is never read. Nothing (with errno) when it cannot be read.
std::optional<std::string> LinkText(int link) {
    std::string text(PATH_MAX + 1, '\0');
    const ssize_t length = ::readlinkat(link, "", text.data(), text.size());
    if (length < 0) {
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(length));
    return text;
}

FileDescriptor OpenAsPath(int folder, const char* name) {
    return FileDescriptor(::openat(folder, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
}

// One walk: the folder reached so far (open as a path), its path as text, and the names left.
class Walk {
  public:
    explicit Walk(const std::string& path)
        : folder_(OpenAsPath(AT_FDCWD, path.starts_with('/') ? "/" : ".")),
          shown_(path.starts_with('/') ? "/" : ""),
          names_(NamesOf(path)) {}

    std::variant<ScoreFilePlace, FailureReason> Run();

  private:
    std::optional<FailureReason> Follow(int link, const struct stat& linkInfo,
                                        const std::string& name);
    ScoreFilePlace Place(const std::string& name);

    FileDescriptor folder_;
    std::string shown_;
    std::deque<std::string> names_;
    int links_ = 0;
};

std::variant<ScoreFilePlace, FailureReason> Walk::Run() {
    if (!folder_.valid()) {
        return SystemFailure(errno);
    }
    if (names_.empty()) {
        return SystemFailure(EISDIR);
    }
    while (!names_.empty()) {
        const std::string name = names_.front();
        names_.pop_front();
        const bool last = names_.empty();
        FileDescriptor step = OpenAsPath(folder_.get(), name.c_str());
        struct stat info {};
        if (!step.valid() || ::fstat(step.get(), &info) != 0) {
            if (last && errno == ENOENT) {
                return Place(name);  // a file yet to be made
            }
            return SystemFailure(errno);
        }
        if (S_ISLNK(info.st_mode)) {
            if (std::optional<FailureReason> reason = Follow(step.get(), info, name)) {
                return *reason;
            }
        } else if (last) {
            return Place(name);
        } else if (!S_ISDIR(info.st_mode)) {
            return SystemFailure(ENOTDIR);
        } else {
            folder_ = std::move(step);
            shown_ = Joined(shown_, name);
        }
    }
    return SystemFailure(ENOENT);  // a link to "" or ".": nothing that names a file
}

// Puts the names of the link open at `link` before the names left, once the rule allows it.
std::optional<FailureReason> Walk::Follow(int link, const struct stat& linkInfo,
                                          const std::string& name) {
    struct stat folderInfo {};
    if (::fstat(folder_.get(), &folderInfo) != 0) {
        return SystemFailure(errno);
    }
    if (!MayFollowLink(folderInfo, linkInfo)) {
        return FailureReason{FailureReason::Kind::LinkNotFollowed, 0, Joined(shown_, name)};
    }
    if (++links_ > kMaxLinks) {
        return SystemFailure(ELOOP);
    }
    const std::optional<std::string> target = LinkText(link);
    if (!target) {
        return SystemFailure(errno);
    }
    if (target->starts_with('/')) {
        folder_ = OpenAsPath(AT_FDCWD, "/");
        shown_.assign(1, '/');
    }
    std::deque<std::string> names = NamesOf(*target);
    names_.insert(names_.begin(), names.begin(), names.end());
    return std::nullopt;
}

ScoreFilePlace Walk::Place(const std::string& name) {
    ScoreFilePlace place;
    // Reopened from its own descriptor, for its flush after a rename; a folder the player may not
    // read stays open as a path, which serves every other step.
    FileDescriptor readable(::openat(folder_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    place.folderReadable = readable.valid();
    place.folder = place.folderReadable ? std::move(readable) : std::move(folder_);
    place.name = name;
    place.shown = Joined(shown_, name);
    return place;
}

}  // namespace

bool MayFollowLink(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}

std::variant<ScoreFilePlace, FailureReason> FindScoreFile(const std::string& path) {
    return Walk(path).Run();
}

}  // namespace corvella
