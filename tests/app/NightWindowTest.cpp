// The all-red view on a window larger than the handheld's: every pixel of
// the window, tool bar, icons and chart surround included, is red on black;
// turning it off brings the colours back. Every dialog, menu and message box
// too, check boxes and radio buttons shown in red whether ticked or not.
#include "BundledSkyWindow.h"
#include "EveryDialog.h"

#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>

namespace nokra {
namespace {

class NightWindowTest : public BundledSkyWindowTest {
protected:
    NightWindowTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // The largest green or blue component of the grabbed window.
    int LargestGreenOrBlue() { return LargestGreenOrBlue(*frame_); }
    int LargestGreenOrBlue(QWidget& widget)
    {
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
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

// How many pixels of the widget are red enough to be seen (a disabled box is dimmer).
int RedPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qRed(image.pixel(x, y)) > 50 ? 1 : 0;
    return count;
}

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

TEST_F(NightWindowTest, EveryDialogMenuAndMessageIsRedOnBlackWithItsIndicatorsShown)
{
    MakeView(480, 480);
    AttachPhoneRemote();
    SettleStartUp();
    ASSERT_TRUE(frame_->Dispatch(kRedView));
    Settle();
    int checkBoxes = 0;
    int radios = 0;
    for (const DialogCommand& command : DialogCommands()) {
        const int seen = VisitDialogs(*frame_, command.id, [&](QDialog& dialog, int n) {
            // Every page of a dialog with tabs, each as it is shown.
            const QList<QTabWidget*> tabbed = dialog.findChildren<QTabWidget*>();
            const int pages = tabbed.isEmpty() ? 1 : tabbed.front()->count();
            for (int page = 0; page < pages; ++page) {
                if (!tabbed.isEmpty()) {
                    tabbed.front()->setCurrentIndex(page);
                    QApplication::processEvents();
                }
                EXPECT_LE(LargestGreenOrBlue(dialog), 8)
                    << command.name << " #" << n << " page " << page << " at " << where_.x() << "," << where_.y();
                // Ticked or not, a check box's box and a radio button's ring show in red.
                for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
                    if (!box->isVisible())
                        continue;
                    ++checkBoxes;
                    const bool ticked = box->isChecked();
                    const int red = RedPixels(*box);
                    const QString text = box->text();
                    box->setText(QString());
                    EXPECT_GT(RedPixels(*box), 20) << command.name << (ticked ? " ticked " : " unticked ")
                                                   << text.toStdString() << " " << box->width() << "x" << box->height();
                    EXPECT_GT(red, 20);
                    box->setText(text);
                }
                for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
                    if (!radio->isVisible())
                        continue;
                    ++radios;
                    const QString text = radio->text();
                    radio->setText(QString());
                    EXPECT_GT(RedPixels(*radio), 10) << command.name << " radio";
                    radio->setText(text);
                }
            }
        });
        EXPECT_GE(seen, 1) << command.name;
    }
    EXPECT_GT(checkBoxes, 10);
    EXPECT_GT(radios, 0);

    // A menu with its icons, and a message box with its sign.
    for (QMenu* menu : frame_->findChildren<QMenu*>()) {
        if (menu->actions().isEmpty())
            continue;
        menu->popup(frame_->geometry().center());
        ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
        EXPECT_LE(LargestGreenOrBlue(*menu), 8) << menu->title().toStdString();
        menu->hide();
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Nokra"), QStringLiteral("Low battery"), QMessageBox::Ok,
                    frame_.get());
    box.show();
    ASSERT_TRUE(WaitFor([&] { return box.isVisible(); }));
    EXPECT_LE(LargestGreenOrBlue(box), 8) << where_.x() << "," << where_.y();
    box.hide();
}

} // namespace
} // namespace nokra
