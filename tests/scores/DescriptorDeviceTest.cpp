#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "DescriptorDevice.h"
#include "FileBytes.h"
#include "TempFolder.h"

namespace corvella {
namespace {

TEST(DescriptorDeviceTest, ReadsTheWholeFileFromItsStartWhereverTheDescriptorIs) {
    testing::TempFolder folder;
    testing::WriteFileBytes(folder.Path("file"), "41\r\n130\r\nAnn\r\n");
    const int fd = open(folder.Path("file").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
    DescriptorDevice device(fd);
    EXPECT_EQ(device.readAll().toStdString(), "41\r\n130\r\nAnn\r\n");
    EXPECT_EQ(device.ReadError(), 0);
    close(fd);
}

TEST(DescriptorDeviceTest, AFailedReadEndsTheDataAndKeepsItsError) {
    testing::TempFolder folder;
    const int fd = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);  // reads fail: EISDIR
    ASSERT_GE(fd, 0);
    DescriptorDevice device(fd);
    EXPECT_TRUE(device.readLine(100).isEmpty());
    EXPECT_EQ(device.ReadError(), EISDIR);
    close(fd);
}

}  // namespace
}  // namespace corvella
