#pragma once

#include <QIODevice>

namespace corvella {

// A read-only device over an open file descriptor, read from the file's start. Unlike QFile it
// keeps the errno of a failed read, so a reader that stops early can tell a failing disk from a
// file that simply ends there. The descriptor stays open when the device goes.
class DescriptorDevice : public QIODevice {
  public:
    explicit DescriptorDevice(int fd);

    bool isSequential() const override { return true; }
    // The errno of the first read that failed, 0 when none did.
    int ReadError() const { return readError_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

  private:
    int fd_;
    qint64 offset_ = 0;
    int readError_ = 0;
};

}  // namespace corvella
