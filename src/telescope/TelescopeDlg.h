#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace nokra {

// The telescope settings ("TS" in the settings): type, port slot 1..4 with
// the device path (or HOST:PORT) of each slot, tracing after a go-to and its
// interval, and the equinox the controller works in.
struct TelescopeSettings {
    int type = 0;          // 0 "Meade ETX70", 1 "Meade AutoStar"
    int comPort = 1;       // 1..4
    std::array<QString, 4> paths;
    int traceEnabled = 0;
    int traceTime = 2;     // 0 .5 s, 1 1 s, 2 3 s
    int epoch = 0;         // 0 equinox of date, 1 J2000
};

// "Telescope": filled from the settings handed in; OK writes them back.
// Each port slot offers the serial devices present on this machine and
// accepts any path typed in.
class CTelescopeDlg : public QDialog {
    Q_OBJECT
public:
    CTelescopeDlg(const TelescopeSettings& settings, const QStringList& availablePorts, QWidget* parent = nullptr);
    TelescopeSettings Result() const;

    QComboBox* TypeBox() const { return type_; }
    QButtonGroup* PortGroup() const { return ports_; }
    QComboBox* PathBox(int slot) const { return paths_[static_cast<std::size_t>(slot)]; }
    QCheckBox* TracerBox() const { return tracer_; }
    QButtonGroup* IntervalGroup() const { return interval_; }
    QComboBox* EpochBox() const { return epoch_; }

private:
    QComboBox* type_;
    QButtonGroup* ports_;
    std::array<QComboBox*, 4> paths_{};
    QCheckBox* tracer_;
    QButtonGroup* interval_;
    QComboBox* epoch_;
};

} // namespace nokra
