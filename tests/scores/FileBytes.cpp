#include "FileBytes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace corvella::testing {

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

unsigned FileMode(const std::string& path) {
    return static_cast<unsigned>(std::filesystem::status(path).permissions()) & 07777u;
}

void SetFileMode(const std::string& path, unsigned mode) {
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
}

unsigned long FileInode(const std::string& path) {
    return FileStatus(path).st_ino;
}

struct stat FileStatus(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) {
        throw std::runtime_error("cannot stat " + path);
    }
    return info;
}

void GiveToPlayer(const std::string& path) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0 && chown(path.c_str(), kNobody, kNobody) != 0) {
        throw std::runtime_error("cannot give " + path + " to nobody");
    }
}

}  // namespace corvella::testing
