#pragma once

#include "catalogue/NameIndex.h"
#include "cli/CommandSky.h"
#include "support/BundledData.h"

#include <gtest/gtest.h>

namespace nokra {

// A test suite over the name index of the bundled sky, built once.
class BundledIndexTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QString error;
        sky_ = new CommandSky(*LoadCommandSky(BundledSkyFile("nokra.dat"), error));
        index_ = new NameIndex;
        index_->Build(sky_->catalogue, sky_->userTaps, &sky_->deep, &sky_->otherNames);
    }
    static void TearDownTestSuite()
    {
        delete index_;
        delete sky_;
    }
    static inline CommandSky* sky_ = nullptr;
    static inline NameIndex* index_ = nullptr;
};

} // namespace nokra
