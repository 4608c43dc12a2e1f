#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace nokra {

// The ports suggested: 4030 is the one Wi-Fi telescope adapters use and
// the LX200 apps suggest; 11111 is where Alpaca devices usually listen.
inline constexpr int kSuggestedLx200Port = 4030;
inline constexpr int kSuggestedAlpacaPort = 11111;

// The window's telescope servers as the user sets them: each off or on,
// with its address ("" every address) and port, and whether a place or
// time a client sends becomes the window's (REMOTE/ACCEPT_SITE).
struct TelescopeServerSettings {
    bool lx200 = false;
    QString lx200Address;
    int lx200Port = kSuggestedLx200Port;
    bool alpaca = false;
    QString alpacaAddress;
    int alpacaPort = kSuggestedAlpacaPort;
    bool acceptSite = false;
};

// What the telescope servers' page asks of the window.
class TelescopeServersControl {
public:
    virtual ~TelescopeServersControl() = default;
    virtual TelescopeServerSettings Settings() const = 0;
    // Stores the settings and starts or stops each server to match them;
    // what could not be done, empty when all is as asked.
    virtual QString Apply(const TelescopeServerSettings& settings) = 0;
    virtual bool Lx200Running() const = 0;
    virtual bool AlpacaRunning() const = 0;
    // Where the running servers listen, one line each ("LX200 0.0.0.0:4030").
    virtual QString Listening() const = 0;
    // The networks clients are taken from ("192.168.1.0/24,127.0.0.0/8").
    virtual QString Allowed() const = 0;
};

// The telescope servers' page of the phone remote's dialog: a check box
// that turns each server on or off at once, its address and port (fixed
// while it runs), and whether a client's place and time are taken.
class CTelescopeServerPage : public QWidget {
    Q_OBJECT
public:
    explicit CTelescopeServerPage(TelescopeServersControl& control, QWidget* parent = nullptr);

    void Refresh();

    QCheckBox* Lx200Box() const { return lx200_; }
    QLineEdit* Lx200AddressEdit() const { return lx200Address_; }
    QSpinBox* Lx200PortBox() const { return lx200Port_; }
    QCheckBox* AlpacaBox() const { return alpaca_; }
    QLineEdit* AlpacaAddressEdit() const { return alpacaAddress_; }
    QSpinBox* AlpacaPortBox() const { return alpacaPort_; }
    QCheckBox* AcceptSiteBox() const { return acceptSite_; }
    QLabel* StatusLabel() const { return status_; }

private:
    void Apply();

    TelescopeServersControl& control_;
    QCheckBox* lx200_;
    QLineEdit* lx200Address_;
    QSpinBox* lx200Port_;
    QCheckBox* alpaca_;
    QLineEdit* alpacaAddress_;
    QSpinBox* alpacaPort_;
    QCheckBox* acceptSite_;
    QLabel* listening_;
    QLabel* status_;
};

} // namespace nokra
