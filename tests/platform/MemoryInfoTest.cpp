/*
 * Checks that the available memory is read from a meminfo-style table, first a made-up one and at
 * the end the running system's.
 */
#include "platform/MemoryInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

TEST(MemoryInfoTest, AvailableMemoryFromTheSystemTable)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("meminfo"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MemTotal:        8000000 kB\nMemFree:  100 kB\nMemAvailable:        400 kB\n");
    file.close();
    // The table counts in kB, so 400 becomes 409600 bytes; the 100 of MemFree must not be taken
    // instead.
    EXPECT_EQ(AvailablePhysicalMemory(dir.filePath("meminfo")), 400 * 1024);
    EXPECT_EQ(AvailablePhysicalMemory(dir.filePath("missing")), -1);
    EXPECT_EQ(LowMemoryNote(409600), QStringLiteral(" 409600:MEMORY"));
    EXPECT_GT(AvailablePhysicalMemory(), 0);
}

} // namespace
} // namespace nokra
