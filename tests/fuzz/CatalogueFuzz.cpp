// The catalogue and tap file reader (nokra.dat, NokraUser.tap).
#include "FuzzTarget.h"
#include "catalogue/CatalogueFile.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The buffer works on bytes itself, not on a copy, so bytes must outlive it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const nokra::RecordFileResult catalogue = nokra::ReadCatalogue(buffer);
    // The first reader may leave the position anywhere; without the rewind the second would not
    // begin at the header.
    buffer.seek(0);
    const nokra::RecordFileResult taps = nokra::ReadRecordFile(buffer, [](const nokra::CSkyObject&) { return true; });
    (void)nokra::CountByKind(catalogue.records);
    (void)taps;
    return 0;
}
