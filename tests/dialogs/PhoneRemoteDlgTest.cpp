// The phone remote's dialog on Qt's offscreen platform, over a control that
// records what it is asked.
#include "dialogs/PhoneRemoteDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Stands in for the real remote without opening a port. Its state is public, so a test can set up
// a failure beforehand and read afterwards what the dialog asked for.
class FakePhoneRemote final : public PhoneRemoteControl {
public:
    bool IsRunning() const override { return running; }
    bool Start(QString& error) override
    {
        // Counted before the outcome is known, so starts tells how often the dialog tried and not
        // how often it succeeded.
        ++starts;
        if (!startError.isEmpty()) {
            error = startError;
            return false;
        }
        running = true;
        return true;
    }
    void Stop() override { running = false; }
    // Built from the current port, so the address the dialog shows reveals whether the new
    // settings were stored before it was read.
    QString Url() const override { return QStringLiteral("http://192.0.2.5:%1/").arg(port); }
    QString Code() const override { return QStringLiteral("123456"); }
    std::vector<PairedDevice> Devices() const override { return devices; }
    bool Revoke(const QString& id) override
    {
        // Keeps the id for the test to check, then drops the whole list whatever the id; with the
        // single device below, that equals removing the one asked for.
        revoked << id;
        devices.clear();
        return true;
    }
    bool StartsWithWindow() const override { return startWithWindow; }
    QString Address() const override { return address; }
    int Port() const override { return port; }
    void SetSettings(bool start, const QString& a, int p) override
    {
        startWithWindow = start;
        address = a;
        port = p;
    }

    bool running = false;
    int starts = 0;
    QString startError;
    // One device is paired from the start, so the list has a row to select and revoke.
    std::vector<PairedDevice> devices{{"ab12cd34", "Phone browser", "2027-01-04T21:00:00Z", {}}};
    QStringList revoked;
    bool startWithWindow = false;
    QString address;
    int port = 8765;
};

TEST(PhoneRemoteDlgTest, StartShowsTheAddressItsQrCodeAndTheCodeAndStopHidesThem)
{
    FakePhoneRemote control;
    CPhoneRemoteDlg dialog(control);
    // Code() returns "123456" even when nothing runs, so the dashes come from the dialog, which
    // hides the code until the start.
    EXPECT_EQ(dialog.CodeLabel()->text(), "------");
    dialog.PortBox()->setValue(9000);
    dialog.StartWithWindowBox()->setChecked(true);
    dialog.StartStopButton()->click();
    EXPECT_EQ(control.starts, 1);
    EXPECT_EQ(control.port, 9000); // the settings are stored before the start
    EXPECT_TRUE(control.startWithWindow);
    EXPECT_EQ(dialog.CodeLabel()->text(), "123456");
    EXPECT_EQ(dialog.UrlLabel()->text(), "http://192.0.2.5:9000/");
    EXPECT_FALSE(dialog.QrLabel()->pixmap().isNull());
    // The port cannot be edited while the remote runs.
    EXPECT_FALSE(dialog.PortBox()->isEnabled());
    dialog.StartStopButton()->click();
    EXPECT_FALSE(control.running);
    EXPECT_TRUE(dialog.QrLabel()->pixmap().isNull());
}

TEST(PhoneRemoteDlgTest, AFailedStartSaysWhyAndAWrongAddressIsNotTried)
{
    FakePhoneRemote control;
    // A text set here makes Start fail with it and leaves running false.
    control.startError = QStringLiteral("the port 8765 is taken on 0.0.0.0");
    CPhoneRemoteDlg dialog(control);
    dialog.StartStopButton()->click();
    EXPECT_FALSE(control.running);
    EXPECT_TRUE(dialog.findChildren<QLabel*>().size() > 0);
    bool said = false;
    // The error may stand in any label of the dialog, so all of them are searched.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        said = said || label->text().contains("is taken");
    EXPECT_TRUE(said);
    dialog.AddressEdit()->setText("not an address");
    dialog.StartStopButton()->click();
    // The single count is the failed first try; the second click was turned away by the address
    // check before it reached Start.
    EXPECT_EQ(control.starts, 1);
}

TEST(PhoneRemoteDlgTest, APairedDeviceCanBeRevoked)
{
    FakePhoneRemote control;
    CPhoneRemoteDlg dialog(control);
    ASSERT_EQ(dialog.DeviceList()->count(), 1);
    dialog.DeviceList()->setCurrentRow(0);
    dialog.RevokeButton()->click();
    EXPECT_EQ(control.revoked, QStringList{"ab12cd34"});
    // The fake has dropped its device by now, so an empty list shows that the dialog reads the
    // devices again after revoking.
    EXPECT_EQ(dialog.DeviceList()->count(), 0);
    EXPECT_FALSE(dialog.RevokeButton()->isEnabled());
}

TEST(PhoneRemoteDlgTest, TheQrCodeHasItsQuietZoneAndScale)
{
    // The second argument is the side of one module in pixels.
    const QImage image = QrCodeImage(QStringLiteral("http://192.0.2.5:8765/"), 4);
    ASSERT_FALSE(image.isNull());
    // Version 2 at level M: 25 modules and 4 quiet ones on each side.
    EXPECT_EQ(image.width(), (25 + 8) * 4);
    // The quiet zone is 4 modules * 4 pixels = 16 wide, so pixels 0 to 15 are white and the code
    // itself begins at 16.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    // The finder pattern's dark corner just inside the quiet zone.
    EXPECT_EQ(image.pixelColor(16, 16), QColor(Qt::black));
    // 8000 characters are more than the largest QR code can hold, and the failure is reported as a
    // null image.
    EXPECT_TRUE(QrCodeImage(QString(8000, 'x'), 4).isNull());
}

} // namespace
} // namespace nokra
