#include "ScoreFileRead.h"

#include <cerrno>

#include "DescriptorDevice.h"
#include "ScoreFileFormat.h"

namespace corvella {

std::optional<ScoreTable> ReadTable(int fd) {
    DescriptorDevice device(fd);
    ScoreTable table = ReadScoreTable(device);
    if (device.ReadError() != 0) {
        errno = device.ReadError();
        return std::nullopt;
    }
    return table;
}

}  // namespace corvella
