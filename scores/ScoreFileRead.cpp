#include "ScoreFileRead.h"

#include <unistd.h>

#include <cerrno>

#include "ScoreFileFormat.h"

namespace corvella {

std::optional<ScoreTable> ReadTable(int fd) {
    const std::optional<std::string> start = ReadFileStart(fd, kMaxScoreFileBytes + 1);
    if (!start) {
        return std::nullopt;
    }
    return ParseScoreTable(*start);
}

std::optional<std::string> ReadFileStart(int fd, std::size_t most) {
    std::string bytes(most, '\0');
    std::size_t got = 0;
    while (got < most) {
        const ssize_t read = ::pread(fd, bytes.data() + got, most - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return std::nullopt;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace corvella
