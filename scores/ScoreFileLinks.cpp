#include "ScoreFileLinks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "FileDescriptor.h"

namespace corvella {

namespace {

// How many symbolic links in a row are followed before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

// The last part of `path`, the name inside FolderOf(path).
std::string NameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The rule of fs.protected_symlinks: a link in a sticky folder that others may write to is
// followed only by its owner, or when it belongs to the folder's owner.
bool MayFollow(const struct stat& folder, const struct stat& link) {
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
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

}  // namespace

std::variant<std::string, FailureReason> FollowScoreFileLinks(std::string path) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        const FileDescriptor folder(
            ::open(FolderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const FileDescriptor link(
            folder.valid()
                ? ::openat(folder.get(), NameOf(path).c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC)
                : -1);
        struct stat linkInfo {};
        struct stat folderInfo {};
        if (!link.valid() || ::fstat(link.get(), &linkInfo) != 0 || !S_ISLNK(linkInfo.st_mode) ||
            ::fstat(folder.get(), &folderInfo) != 0) {
            return path;  // a missing name, or one the later calls report on
        }
        if (!MayFollow(folderInfo, linkInfo)) {
            return FailureReason{FailureReason::Kind::LinkNotFollowed, 0, path};
        }
        const std::optional<std::string> target = LinkText(link.get());
        if (!target) {
            return SystemFailure(errno);
        }
        path = target->starts_with('/') ? *target : FolderOf(path) + "/" + *target;
    }
    return SystemFailure(ELOOP);
}

}  // namespace corvella
