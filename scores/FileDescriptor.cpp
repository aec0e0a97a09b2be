#include "FileDescriptor.h"

#include <unistd.h>

namespace corvella {

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

bool FileDescriptor::Close() {
    return ::close(std::exchange(fd_, -1)) == 0;
}

}  // namespace corvella
