#include "DescriptorDevice.h"

#include <unistd.h>

#include <cerrno>

namespace corvella {

DescriptorDevice::DescriptorDevice(int fd) : fd_(fd) {
    open(QIODevice::ReadOnly);
}

qint64 DescriptorDevice::readData(char* data, qint64 maxSize) {
    if (readError_ != 0) {
        return -1;
    }
    if (maxSize <= 0) {
        return 0;
    }
    ssize_t got = 0;
    do {
        got = ::pread(fd_, data, static_cast<std::size_t>(maxSize), static_cast<off_t>(offset_));
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        readError_ = errno;
        return -1;
    }
    offset_ += got;
    return got;
}

qint64 DescriptorDevice::writeData(const char*, qint64) {
    return -1;
}

}  // namespace corvella
