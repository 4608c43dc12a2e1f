/*
 * Checks that whole-file writes replace a regular file, report failure through their result, and
 * leave a device node in place; PNG output is held to the same rules.
 */
#include "platform/SafeWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace nokra {
namespace {

bool IsCharacterDevice(const char* path)
{
    struct stat info {};
    // A path that stat cannot examine counts as no device, and the struct is then not consulted.
    return ::stat(path, &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(SafeWriteTest, AFileIsReplacedWholeAndADeviceIsWrittenToInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sky.png");
    ASSERT_TRUE(WriteWholeFile(path, "first"));
    ASSERT_TRUE(WriteWholeFile(path, "second"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second");
    EXPECT_FALSE(WriteWholeFile(dir.filePath("missing/sky.png"), "x"));
    EXPECT_FALSE(WriteWholeFile(QString(), "x"));

    // A device takes the bytes or refuses them, and stays the device it was.
    EXPECT_FALSE(WriteWholeFile("/dev/full", "no room"));
    // Renaming a finished temporary file over the path would replace the device with a regular
    // file, which this check would reveal.
    EXPECT_TRUE(IsCharacterDevice("/dev/full"));
    EXPECT_TRUE(WriteWholeFile("/dev/null", "gone"));
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_TRUE(WritePng(picture, dir.filePath("p.png")));
    // PNG is lossless, so the pixel has to match exactly.
    EXPECT_EQ(QImage(dir.filePath("p.png")).pixel(1, 1), QColor(Qt::blue).rgb());
    EXPECT_FALSE(WritePng(picture, "/dev/full"));
    EXPECT_FALSE(WritePng(QImage(), dir.filePath("empty.png")));
}

} // namespace
} // namespace nokra
