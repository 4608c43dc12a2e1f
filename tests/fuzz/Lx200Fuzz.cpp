// The telescope's replies as the link reads them, and the commands as the
// practice telescope reads them.
#include "FuzzTarget.h"
#include "telescope/Lx200Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)nokra::RightAscensionReplyDegrees(text);
    (void)nokra::IsLowPrecisionReply(text);
    (void)nokra::DeclinationReplyDegrees(text);
    double value = 0;
    (void)nokra::ParseLx200Angle(text, value);
    return 0;
}
