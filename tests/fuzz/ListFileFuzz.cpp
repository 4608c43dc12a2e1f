// A list file (the data folder's lists/*.json).
#include "FuzzTarget.h"
#include "observing/ListStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString error;
    const auto list =
        nokra::ParseListFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), error);
    // What reads must write back and read again.
    if (list && !nokra::ParseListFile(nokra::ListFileText(*list), error))
        __builtin_trap();
    return 0;
}
