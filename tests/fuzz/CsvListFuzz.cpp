// A CSV list import, quoted fields over several lines included.
#include "FuzzTarget.h"
#include "observing/ListImport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const nokra::ImportedObjects read = nokra::ReadListImport(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), nokra::ListFormat::Csv);
    return read.entries.size() > static_cast<std::size_t>(nokra::kMostListEntries) ? 1 : 0;
}
