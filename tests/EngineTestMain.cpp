#include "support/PinnedEnvironment.h"

#include <gtest/gtest.h>

// The entry point of the engine's tests, which use no Qt.
int main(int argc, char** argv)
{
    PinLocaleAndZone();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
