/*
 * Loads the bundled sky once for a whole suite and lends its name index to the tests. Setup fills
 * loader, shared index and raw view in that order; the raw view holds only until teardown.
 */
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
        sky_ = LoadCommandSky(BundledSkyFile("nokra.dat"), error).release();
        ASSERT_NE(sky_, nullptr) << error.toStdString();
        // Kept on the heap so that TearDownTestSuite, not static destruction at exit, ends this
        // reference.
        names_ = new std::shared_ptr<const NameIndex>(sky_->Names());
        index_ = names_->get();
    }
    static void TearDownTestSuite()
    {
        delete names_;
        delete sky_;
    }
    static inline SkyLoader* sky_ = nullptr;
    static inline std::shared_ptr<const NameIndex>* names_ = nullptr;
    static inline const NameIndex* index_ = nullptr;
};

} // namespace nokra
