#include "userdata/JpegFile.h"

#include <chrono>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace nokra {
namespace {

// A frame-like picture: a dark sky, a red and a blue block, white stars.
QImage SkyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 40));
    QPainter painter(&image);
    painter.fillRect(10, 10, 60, 40, qRgb(220, 30, 20));
    painter.fillRect(width - 80, height - 60, 60, 40, qRgb(20, 40, 230));
    for (int i = 0; i < 50; ++i)
        painter.fillRect((i * 37) % width, (i * 53) % height, 3, 3, Qt::white);
    return image;
}

// What libjpeg itself says of a file's header.
struct Header {
    int width = 0, height = 0, components = 0;
    bool progressive = false;
    J_COLOR_SPACE space = JCS_UNKNOWN;
};

Header ReadHeader(const QByteArray& file)
{
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.constData()),
                 static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    Header header{static_cast<int>(info.image_width), static_cast<int>(info.image_height), info.num_components,
                  info.progressive_mode != 0, info.jpeg_color_space};
    jpeg_destroy_decompress(&info);
    return header;
}

double MeanDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

TEST(JpegFile, ACaptureIsABaselineJfifOfTheFrameThatReadsBackTheSame)
{
    for (const QSize size : {QSize(480, 640), QSize(241, 320)}) {
        const QImage frame = SkyPicture(size.width(), size.height());
        QString error;
        const QByteArray file = EncodeJpeg(frame, error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(file.startsWith("\xFF\xD8\xFF\xE0")); // SOI, then the JFIF marker
        EXPECT_EQ(file.mid(6, 5), QByteArray("JFIF\0", 5));
        const Header header = ReadHeader(file);
        EXPECT_EQ(header.width, size.width());
        EXPECT_EQ(header.height, size.height());
        EXPECT_EQ(header.components, 3);
        EXPECT_EQ(header.space, JCS_YCbCr);
        EXPECT_FALSE(header.progressive);

        const QImage back = DecodeJpeg(file, error);
        ASSERT_EQ(back.size(), size);
        EXPECT_LT(MeanDifference(frame, back), 2.0);
        // Red stays red and blue stays blue: no channel exchange.
        EXPECT_GT(qRed(back.pixel(30, 30)), 180);
        EXPECT_LT(qBlue(back.pixel(30, 30)), 60);
        EXPECT_GT(qBlue(back.pixel(size.width() - 50, size.height() - 40)), 180);
    }
}

TEST(JpegFile, DamagedDataGivesTheLibrarysMessage)
{
    QString error;
    const QByteArray good = EncodeJpeg(SkyPicture(64, 48), error);
    struct Case {
        const char* what;
        QByteArray data;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a this is no picture")},
        {"header only", good.left(20)},
    };
    for (const Case& c : cases) {
        const QImage picture = DecodeJpeg(c.data, error);
        EXPECT_TRUE(picture.isNull()) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
    }
    // A truncated picture: the library warns, fills the rest, and the
    // picture comes back whole in size.
    const QImage cut = DecodeJpeg(good.left(good.size() / 2), error);
    EXPECT_EQ(cut.size(), QSize(64, 48));
}

TEST(JpegFile, AHugePictureIsRefusedFromItsHeader)
{
    QString error;
    QByteArray file = EncodeJpeg(SkyPicture(16, 16), error);
    // Make the frame header (SOF0) announce 60000 × 60000 pixels.
    const qsizetype sof = file.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    file[sof + 5] = char(0xEA);
    file[sof + 6] = char(0x60);
    file[sof + 7] = char(0xEA);
    file[sof + 8] = char(0x60);
    const QImage picture = DecodeJpeg(file, error);
    EXPECT_TRUE(picture.isNull());
    EXPECT_TRUE(error.contains("too large")) << error.toStdString();
}

// A picture written directly with libjpeg: progressive (its scans refine the
// whole picture) or in CMYK (four components, as print software writes it).
QByteArray LibjpegPicture(int width, int height, bool progressive, bool cmyk)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = cmyk ? 4 : 3;
    info.in_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * info.input_components));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &row[static_cast<std::size_t>(x * info.input_components)];
            if (cmyk) { // cyan on the left half, nothing on the right
                p[0] = x < width / 2 ? 255 : 0;
                p[1] = p[2] = p[3] = 0;
            } else { // red on the left half, blue on the right
                p[0] = x < width / 2 ? 220 : 20;
                p[1] = 30;
                p[2] = x < width / 2 ? 20 : 230;
            }
        }
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&info, &pointer, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    std::free(out);
    return file;
}

TEST(JpegFile, AProgressivePictureReadsAsTheBaselineOne)
{
    const QByteArray file = LibjpegPicture(64, 32, true, false);
    ASSERT_TRUE(ReadHeader(file).progressive);
    QString error;
    const QImage picture = DecodeJpeg(file, error);
    ASSERT_EQ(picture.size(), QSize(64, 32)) << error.toStdString();
    EXPECT_NEAR(qRed(picture.pixel(8, 16)), 220, 8);
    EXPECT_NEAR(qBlue(picture.pixel(56, 16)), 230, 8);
}

// The picture with its last scan (from its SOS marker to the EOI marker)
// repeated: every copy is one more pass over the whole picture.
QByteArray WithLastScanRepeated(const QByteArray& file, int copies)
{
    const qsizetype lastScan = file.lastIndexOf("\xFF\xDA");
    const QByteArray scan = file.mid(lastScan, file.size() - 2 - lastScan);
    return file.left(file.size() - 2) + scan.repeated(copies) + file.right(2);
}

TEST(JpegFile, DecodingStopsAfterAHundredScans)
{
    const QByteArray progressive = LibjpegPicture(64, 32, true, false);
    QString error;
    // Ten scans of its own and ninety repeats is the most that is decoded.
    const QImage most = DecodeJpeg(WithLastScanRepeated(progressive, 90), error);
    EXPECT_EQ(most.size(), QSize(64, 32)) << error.toStdString();

    const QImage refused = DecodeJpeg(WithLastScanRepeated(progressive, 20000), error);
    EXPECT_TRUE(refused.isNull());
    EXPECT_TRUE(error.contains("more than 100 scans")) << error.toStdString();
}

TEST(JpegFile, ACmykPictureGivesTheLibrarysMessage)
{
    const QByteArray file = LibjpegPicture(32, 16, false, true);
    ASSERT_EQ(ReadHeader(file).components, 4);
    QString error;
    EXPECT_TRUE(DecodeJpeg(file, error).isNull());
    EXPECT_EQ(error, "Unsupported color conversion request");
}

TEST(JpegFile, TheLargestPictureIsReadAndOnePixelRowMoreIsRefused)
{
    // 8192 × 8192 is exactly the limit: the header of a small picture says so
    // and the library fills the rows its data lack.
    QString error;
    QByteArray file = LibjpegPicture(16, 16, false, false);
    const qsizetype sof = file.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0);
    const auto announce = [&](int width, int height) {
        file[sof + 5] = char(height >> 8);
        file[sof + 6] = char(height & 0xFF);
        file[sof + 7] = char(width >> 8);
        file[sof + 8] = char(width & 0xFF);
    };
    ASSERT_EQ(8192LL * 8192, kLargestPicturePixels);
    announce(8192, 8193);
    EXPECT_TRUE(DecodeJpeg(file, error).isNull());
    EXPECT_EQ(error, "The picture is too large (8192 × 8193)");
    announce(8192, 8192);
    // Time is not what this measures: the budget is set out of the way.
    EXPECT_EQ(DecodeJpeg(file, error, std::chrono::minutes(10)).size(), QSize(8192, 8192)) << error.toStdString();
}

TEST(JpegFile, DecodingStopsWhenItsTimeIsUp)
{
    const QByteArray file = LibjpegPicture(64, 32, true, false);
    QString error;
    EXPECT_EQ(DecodeJpeg(file, error).size(), QSize(64, 32)) << error.toStdString();
    EXPECT_TRUE(DecodeJpeg(file, error, std::chrono::milliseconds(-1)).isNull());
    EXPECT_EQ(error, "The picture takes longer than -1 ms to decode");
}

TEST(JpegFile, GreyPicturesComeBackAsThreeEqualChannelsAndMissingFilesSayNothing)
{
    QImage grey(32, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grey.save(&buffer, "JPEG"));
    QString error;
    const QImage back = DecodeJpeg(buffer.data(), error);
    ASSERT_EQ(back.size(), QSize(32, 16));
    const QRgb p = back.pixel(5, 5);
    EXPECT_NEAR(qRed(p), 128, 3);
    EXPECT_EQ(qRed(p), qGreen(p));
    EXPECT_EQ(qGreen(p), qBlue(p));

    EXPECT_TRUE(LoadJpegPicture("/nonexistent/picture.jpg", error).isNull());
    EXPECT_TRUE(error.isEmpty());
}

} // namespace
} // namespace nokra
