/*
 * Ignores SIGPIPE for the whole process, including programs it later execs.
 */
#include "platform/BrokenPipes.h"

#include <csignal>

namespace nokra {

void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

} // namespace nokra
