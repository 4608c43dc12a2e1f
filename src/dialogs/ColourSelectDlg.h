#pragma once

#include "platform/Colour.h"

#include <QDialog>
#include <array>

class QComboBox;
class QPushButton;
class QScrollBar;

namespace nokra {

// "Color Selection": a colour slot picked by name, its red, green and blue
// set on three scroll bars of 17 steps, the old and the new colour side by
// side, and "Update" to store the new colour into the slot of the table
// handed in. "Initialize" ends the dialog with kInitialize.
class CColorSelectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kInitialize = 7;
    static constexpr int kOfferedSlots = 32;

    CColorSelectDlg(std::array<Colour, 48>& colours, QWidget* parent = nullptr);

    // A component (0..255) to its scroll position and back.
    static int Position(int component) { return (component + 1) / 16; }
    static int Component(int position) { return position == 0 ? 0 : 16 * position - 1; }
    // The colour the scroll bars stand for.
    Colour Composed() const;

    QComboBox* Slots() const { return slots_; }
    QScrollBar* Bar(int i) const { return bars_[i]; }
    QPushButton* InitializeButton() const { return initialize_; }
    QWidget* SampleField() const { return sample_; }

    void SelectSlot(int index);
    void Update();

private:
    std::array<Colour, 48>& colours_;
    QComboBox* slots_;
    QScrollBar* bars_[3];
    QPushButton* update_;
    QPushButton* initialize_;
    QWidget* sample_;
};

} // namespace nokra
