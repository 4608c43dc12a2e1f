// The all-red view on a window larger than the handheld's: every pixel of
// the window, tool bar, icons and chart surround included, is red on black;
// turning it off brings the colours back.
#include "BundledSkyWindow.h"

#include <QImage>

namespace nokra {
namespace {

class NightWindowTest : public BundledSkyWindowTest {
protected:
    NightWindowTest() : BundledSkyWindowTest(ClockTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // The largest green or blue component of the grabbed window.
    int LargestGreenOrBlue()
    {
        const QImage image = frame_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int largest = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (std::max(qGreen(row[x]), qBlue(row[x])) > largest)
                    where_ = QPoint(x, y);
                largest = std::max({largest, qGreen(row[x]), qBlue(row[x])});
            }
        }
        return largest;
    }
    QPoint where_;
};

constexpr int kRedView = 32857;

TEST_F(NightWindowTest, TheRedViewLeavesNoGreenOrBlueAnywhereInTheWindow)
{
    MakeView(720, 600);
    SettleStartUp();
    ASSERT_GT(LargestGreenOrBlue(), 100); // the day colours, to begin with

    ASSERT_TRUE(frame_->Dispatch(kRedView));
    Settle();
    EXPECT_LE(LargestGreenOrBlue(), 8) << where_.x() << "," << where_.y();

    ASSERT_TRUE(frame_->Dispatch(kRedView));
    Settle();
    EXPECT_GT(LargestGreenOrBlue(), 100);
}

} // namespace
} // namespace nokra
