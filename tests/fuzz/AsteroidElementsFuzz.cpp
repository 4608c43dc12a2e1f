// A file in MPCORB.DAT's format: every line through the asteroid reader,
// the whole through the file reader, and every asteroid read placed in the
// sky with its magnitude.
#include "FuzzTarget.h"
#include "astro/MinorBodyPlace.h"
#include "catalogue/AsteroidElements.h"
#include "catalogue/OrbitFile.h"

#include <QBuffer>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double sum = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (const auto asteroid = nokra::ReadAsteroidLine(text.substr(start, end - start))) {
            const nokra::astro::MinorBodySighting s = nokra::astro::SightingAt(asteroid->orbit, 2461410.5);
            sum += nokra::MagnitudeOf(*asteroid, s);
        }
        start = end + 1;
    }
    QBuffer buffer;
    buffer.setData(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    buffer.open(QIODevice::ReadOnly);
    sum += static_cast<double>(nokra::ReadOrbitFile(buffer).bodies.size());
    return sum == -1.0 ? 1 : 0;
}
