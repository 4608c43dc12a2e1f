#pragma once

#include <cstddef>
#include <cstdint>

// Every fuzz target defines this: it hands the bytes to one of Nokra's
// readers or parsers, which must neither crash nor hang nor allocate more
// than the bytes justify.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
