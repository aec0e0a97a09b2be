#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace corvella::testing {

// Creates or replaces the file at `path` with exactly `bytes`.
void WriteFileBytes(const std::string& path, std::string_view bytes);
// Every byte of the file at `path`; "" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// True when something exists at `path`.
bool FileExists(const std::string& path);
// The mode bits of the file at `path` (for example 0640).
unsigned FileMode(const std::string& path);
// Sets the mode bits of the file or folder at `path`.
void SetFileMode(const std::string& path, unsigned mode);
// The inode of the file at `path`: it stays the same when a file is written in place.
unsigned long FileInode(const std::string& path);
// Everything stat tells of the file at `path` (links followed).
struct stat FileStatus(const std::string& path);
// Makes `path` the player's own: when the tests run as root, gives it to the user nobody, who
// plays in RunWithPermissionsEnforced; otherwise it is the player's already.
void GiveToPlayer(const std::string& path);

}  // namespace corvella::testing
