// A file in the one-line comet format (CometEls.txt): every line through
// the comet reader, the whole through the file reader, and every comet read
// placed in the sky, so that no orbit the reader lets through can hang or
// break the two-body solution.
#include "FuzzTarget.h"
#include "astro/MinorBodyPlace.h"
#include "catalogue/CometElements.h"
#include "catalogue/OrbitFile.h"

#include <QBuffer>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int read = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const auto comet = nokra::ReadCometLine(text.substr(start, end - start))) {
            const nokra::astro::MinorBodySighting s = nokra::astro::SightingAt(comet->orbit, 2461410.5);
            read += s.earthDistance > 0 ? 1 : 0;
        }
        start = end + 1;
    }
    QBuffer buffer;
    buffer.setData(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    buffer.open(QIODevice::ReadOnly);
    read += static_cast<int>(nokra::ReadOrbitFile(buffer).bodies.size());
    return read < 0 ? 1 : 0;
}
