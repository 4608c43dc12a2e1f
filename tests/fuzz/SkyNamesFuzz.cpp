// The English names file (nokranames_en.txt) and giving its names to a
// small catalogue.
#include "FuzzTarget.h"
#include "catalogue/SkyNames.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const std::optional<nokra::SkyNames> names =
        nokra::ParseSkyNames(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), error);
    if (!names)
        return 0;
    nokra::SkyObjectList records;
    for (int i = 0; i < 8; ++i)
        records.push_back(std::make_unique<nokra::CSkyObject>());
    return nokra::ApplySkyNames(*names, records) ? 1 : 0;
}
