// A JPEG picture as libjpeg reads it (the pictures of tapped objects), and
// the picture it gives written again (the screen capture's encoder).
#include "FuzzTarget.h"
#include "userdata/JpegFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const QImage picture = nokra::DecodeJpeg(bytes, error);
    if (!picture.isNull() && qint64(picture.width()) * picture.height() <= 1024 * 1024)
        (void)nokra::EncodeJpeg(picture, error);
    return 0;
}
