/*
 * Turns the system clock's time since the Unix epoch into an astro::Instant, in whole
 * milliseconds.
 */
#include "platform/Clock.h"

#include <chrono>

namespace nokra {

astro::Instant SystemClock::UtcNow() const
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return astro::Instant::FromUnixMilliseconds(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace nokra
