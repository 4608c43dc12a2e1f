#pragma once

#include "telescope/TelescopeMount.h"

#include <memory>

namespace nokra {

// The mount the telescope settings name: an LX200 controller on a serial
// device or network address, a telescope of an INDI server, or the practice
// telescope.
std::unique_ptr<TelescopeMount> MakeMount(TelescopeHost& host, const Profile& profile);

} // namespace nokra
