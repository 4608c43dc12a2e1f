// The add-in files: a captioned polyline, a description text and a long
// polyline, read from the same bytes.
#include "FuzzTarget.h"
#include "catalogue/MilkyWayFile.h"
#include "userdata/AddInFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)nokra::ReadShortPolyline(file);
    (void)nokra::ReadAddInText(file);
    (void)nokra::ReadLongPolylineFile(file);
    (void)nokra::AddInKindOf(QString::fromUtf8(file.left(64)));
    return 0;
}
