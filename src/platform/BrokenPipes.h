#pragma once

namespace nokra {

// Writing to a socket or pipe whose reader has gone becomes an error (EPIPE)
// that the writer reports, instead of the signal that would end the program.
// Every program calls it first.
void IgnoreBrokenPipes();

} // namespace nokra
