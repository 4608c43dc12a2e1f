// The frames' PNG: what a browser (here Qt's reader) decodes is the frame,
// pixel for pixel, whatever its size and colours.
#include "remote/PngWriter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// A test picture with a flat ground, antialiased edges whose colours blend, text, and single
// pixels of many colours, so that a wrong row, channel or stride would show.
QImage Chart(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 0, 0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 64, 32));
    painter.drawEllipse(QRectF(width * 0.1, height * 0.1, width * 0.8, height * 0.8));
    painter.drawText(QPointF(width * 0.3, height * 0.5), QStringLiteral("Sirius"));
    // The remainder keeps the row inside the image: for a height of 5, column 7 gets row 91 % 5 =
    // 1 and the colour (7, 21, 248).
    for (int i = 0; i < width; i += 7)
        image.setPixel(i, (i * 13) % height, qRgb(i % 256, (i * 3) % 256, 255 - i % 256));
    return image;
}

TEST(PngWriterTest, ReadsBackAsTheSamePixels)
{
    for (const QSize size : {QSize(1, 1), QSize(17, 5), QSize(320, 200), QSize(720, 1600)}) {
        const QImage frame = Chart(size.width(), size.height());
        const QByteArray png = PngOf(frame);
        ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n")) << size.width();
        const QImage read = QImage::fromData(png, "PNG");
        ASSERT_EQ(read.size(), size);
        // QImage's comparison also compares formats, and the reader picks its own, so the image is
        // converted first.
        EXPECT_TRUE(read.convertToFormat(QImage::Format_RGB32) == frame) << size.width() << 'x' << size.height();
    }
}

TEST(PngWriterTest, AFrameWithAnAlphaChannelIsWrittenOpaqueAndNoneIsNothing)
{
    QImage translucent(4, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(10, 20, 30, 255));
    const QImage read = QImage::fromData(PngOf(translucent), "PNG");
    // qRgb sets alpha to 255, so this compares opacity as well as colour.
    EXPECT_EQ(read.pixel(2, 1), qRgb(10, 20, 30));
    EXPECT_TRUE(PngOf(QImage()).isEmpty());
}

} // namespace
} // namespace nokra
