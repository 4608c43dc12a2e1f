/*
 * Checks the one-copy rule with two SingleInstance objects that share a name and a folder: the
 * first holds the lock until it is destroyed, and a refused attempt reaches it as a RaiseRequested
 * signal.
 */
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Handles events while waiting, for about ten seconds at most, so that a signal delivered through
// the event loop can arrive. The condition is tested once more at the end, since it may have come
// true in the last round.
bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return condition();
}

TEST(SingleInstanceTest, SecondCopyIsRefusedAndAsksTheFirstToRaise)
{
    QTemporaryDir folder;
    SingleInstance first("NokraMutex", folder.path());
    int raises = 0;
    QObject::connect(&first, &SingleInstance::RaiseRequested, [&raises] { ++raises; });
    ASSERT_TRUE(first.Acquire());

    SingleInstance second("NokraMutex", folder.path());
    EXPECT_FALSE(second.Acquire());
    EXPECT_TRUE(WaitFor([&] { return raises == 1; }));
}

TEST(SingleInstanceTest, TheLockIsFreeAgainOnceTheFirstCopyEnds)
{
    QTemporaryDir folder;
    {
        SingleInstance first("NokraMutex", folder.path());
        ASSERT_TRUE(first.Acquire());
    }
    SingleInstance next("NokraMutex", folder.path());
    EXPECT_TRUE(next.Acquire());
}

} // namespace
} // namespace nokra
