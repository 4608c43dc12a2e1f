#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace nokra {

// The telescope settings ("TS" in the settings): type, port slot 1..4 with
// the device path (or HOST:PORT) of each slot, tracing after a go-to and its
// interval, and the equinox the controller works in.
struct TelescopeSettings {
    int type = 0; // 0 "Meade ETX70", 1 "Meade AutoStar"
    int comPort = 1; // 1..4
    std::array<QString, 4> paths;
    int traceEnabled = 0;
    int traceTime = 2; // 0 .5 s, 1 1 s, 2 3 s
    int epoch = 0; // 0 equinox of date, 1 J2000
    int kind = 0; // 0 LX200 on a port, 1 INDI server, 2 the practice telescope
    QString indiHost = QStringLiteral("localhost");
    int indiPort = 7624;
    QString indiDevice;
};

// "Telescope": filled from the settings handed in; OK writes them back.
// Each port slot offers the serial devices present on this machine and
// accepts any path typed in. With the connection "INDI server", the host,
// port and telescope device are used instead; "Find" lists the telescopes
// the server offers. "Practice telescope" needs neither.
class CTelescopeDlg : public QDialog {
    Q_OBJECT
public:
    // Lists the telescopes of an INDI server (host, port), or gives a reason.
    using TelescopeFinder = std::function<QStringList(const QString&, int, QString&)>;

    CTelescopeDlg(const TelescopeSettings& settings, const QStringList& availablePorts, TelescopeFinder finder = {},
                  QWidget* parent = nullptr);
    TelescopeSettings Result() const;

    QComboBox* TypeBox() const { return type_; }
    QButtonGroup* PortGroup() const { return ports_; }
    QComboBox* PathBox(int slot) const { return paths_[static_cast<std::size_t>(slot)]; }
    QCheckBox* TracerBox() const { return tracer_; }
    QButtonGroup* IntervalGroup() const { return interval_; }
    QComboBox* EpochBox() const { return epoch_; }
    QComboBox* KindBox() const { return kind_; }
    QLineEdit* IndiHostEdit() const { return indiHost_; }
    QSpinBox* IndiPortBox() const { return indiPort_; }
    QComboBox* IndiDeviceBox() const { return indiDevice_; }
    QPushButton* FindButton() const { return find_; }
    QLabel* FindNote() const { return findNote_; }

private:
    QComboBox* type_;
    QButtonGroup* ports_;
    std::array<QComboBox*, 4> paths_{};
    QCheckBox* tracer_;
    QButtonGroup* interval_;
    QComboBox* epoch_;
    QComboBox* kind_;
    QLineEdit* indiHost_;
    QSpinBox* indiPort_;
    QComboBox* indiDevice_;
    QPushButton* find_;
    QLabel* findNote_;
    TelescopeFinder finder_;
};

} // namespace nokra
