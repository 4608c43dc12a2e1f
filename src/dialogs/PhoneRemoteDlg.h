#pragma once

#include "dialogs/TelescopeServerPage.h"
#include "remote/RemoteAccess.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace nokra {

// What the phone remote's dialog asks of the window's server.
class PhoneRemoteControl {
public:
    virtual ~PhoneRemoteControl() = default;
    virtual bool IsRunning() const = 0;
    // Starts on the address and port of the settings; false with the reason.
    virtual bool Start(QString& error) = 0;
    virtual void Stop() = 0;
    // The address a phone opens, empty while stopped.
    virtual QString Url() const = 0;
    virtual QString Code() const = 0;
    virtual std::vector<PairedDevice> Devices() const = 0;
    virtual bool Revoke(const QString& id) = 0;
    // REMOTE/START, REMOTE/ADDRESS ("" every address), REMOTE/PORT.
    virtual bool StartsWithWindow() const = 0;
    virtual QString Address() const = 0;
    virtual int Port() const = 0;
    virtual void SetSettings(bool startWithWindow, const QString& address, int port) = 0;
};

// The QR code of a text, each module `scale` pixels with a quiet zone of
// four modules, dark on light; a null image when the text does not fit.
QImage QrCodeImage(const QString& text, int scale);

// "スマートフォンから操作...": the window's server for phones. The address
// and its QR code, the pairing code, the paired devices (each can be
// revoked), start and stop, and the settings for starting with the window,
// the address and the port. Given the window's telescope servers, their
// page is a second tab.
class CPhoneRemoteDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPhoneRemoteDlg(PhoneRemoteControl& control, QWidget* parent = nullptr,
                             TelescopeServersControl* servers = nullptr);

    // Shows the server's state anew (a pairing, a new code).
    void Refresh();

    QPushButton* StartStopButton() const { return startStop_; }
    QPushButton* RevokeButton() const { return revoke_; }
    QListWidget* DeviceList() const { return devices_; }
    QLabel* CodeLabel() const { return code_; }
    QLabel* UrlLabel() const { return url_; }
    QLabel* QrLabel() const { return qr_; }
    QLineEdit* AddressEdit() const { return address_; }
    QSpinBox* PortBox() const { return port_; }
    QCheckBox* StartWithWindowBox() const { return startWithWindow_; }
    CTelescopeServerPage* ServerPage() const { return serverPage_; }

private:
    void StartOrStop();
    void SaveSettings();

    PhoneRemoteControl& control_;
    QLabel* url_;
    QLabel* qr_;
    QLabel* code_;
    QLabel* status_;
    QListWidget* devices_;
    QPushButton* revoke_;
    QPushButton* startStop_;
    QCheckBox* startWithWindow_;
    QLineEdit* address_;
    QSpinBox* port_;
    CTelescopeServerPage* serverPage_ = nullptr;
};

} // namespace nokra
