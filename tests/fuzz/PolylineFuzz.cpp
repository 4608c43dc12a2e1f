// The constellation line and figure files, entry by entry, and the Milky
// Way file.
#include "FuzzTarget.h"
#include "catalogue/ConstellationTable.h"
#include "catalogue/MilkyWayFile.h"
#include "catalogue/PolylineFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const char* abbreviation : {"And", "Ori", "Vul", "Ser"})
        (void)nokra::ReadPolylineEntry(file, abbreviation, nokra::PolylineLayout::kMaxPoints);
    (void)nokra::IsValidPolylineHeader(file);
    (void)nokra::ReadLongPolylineFile(file);
    return 0;
}
