#pragma once

#include <QString>

namespace nokra {

// The full name of the account the program runs as: the first field of its
// GECOS entry, else its login name, else $USER; empty when none is known.
QString AccountFullName();

} // namespace nokra
