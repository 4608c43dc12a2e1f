/*
 * Passes bytes straight to the device; a short write counts as a failure and blocks later ones.
 */
#include "catalogue/ArchiveWriter.h"

namespace nokra {

bool ArchiveWriter::WriteBytes(const void* source, std::size_t count)
{
    if (failed_)
        return false;
    const qint64 size = static_cast<qint64>(count);
    if (device_.write(static_cast<const char*>(source), size) != size)
        failed_ = true;
    return !failed_;
}

} // namespace nokra
