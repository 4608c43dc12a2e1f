// The picture of a tapped object (a JPEG file).
#include "FuzzTarget.h"
#include "interaction/TapPicture.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    (void)nokra::ReadTapPicture(buffer, error);
    return 0;
}
