#pragma once

#include "settings/Equipment.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QTabWidget;
class QTableWidget;

namespace nokra {

// "機材": the telescopes, eyepieces, finders and binoculars and cameras, each
// a table of a name and two numbers, the telescope in use, and the zoom
// view's orientation; below, what each eyepiece gives in the telescope in
// use (magnification, true field, exit pupil) and the aperture's limiting
// magnitude. Fits a 480 x 640 screen; rows are edited in place with a finger.
class CEquipmentDlg : public QDialog {
    Q_OBJECT
public:
    CEquipmentDlg(const Equipment& equipment, int orientation, QWidget* parent = nullptr);

    // The tables as they stand: rows whose numbers are not within their
    // instrument's range are left out (OK never lets such a row through).
    Equipment Result() const;
    int Orientation() const;

    QTableWidget* Table(int kind) const { return tables_[static_cast<std::size_t>(kind)]; }
    QComboBox* TelescopeBox() const { return telescope_; }
    QComboBox* OrientationBox() const { return orientation_; }
    QLabel* Summary() const { return summary_; }

    static constexpr int kTelescopes = 0;
    static constexpr int kEyepieces = 1;
    static constexpr int kFinders = 2;
    static constexpr int kCameras = 3;

    // OK: a row with a field empty, not a number or out of its range keeps
    // the dialog open on that field, and says the range; a row left wholly
    // empty is dropped.
    void accept() override;
    // Where that is said: a message box, or a test's list.
    void SetComplaintHandler(std::function<void(const QString&)> handler) { complain_ = std::move(handler); }

private:
    void Changed();
    // The first field OK refuses: its table, row and column, and why.
    struct Refusal {
        int kind;
        int row;
        int column;
        QString reason;
    };
    std::optional<Refusal> FirstRefusal() const;

    std::array<QTableWidget*, 4> tables_{};
    QTabWidget* tabs_ = nullptr;
    std::function<void(const QString&)> complain_;
    QComboBox* telescope_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QLabel* summary_ = nullptr;
    bool filling_ = false;
};

} // namespace nokra
