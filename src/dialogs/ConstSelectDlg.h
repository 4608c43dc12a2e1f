#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace nokra {

// "select constellations": "Select" limits the chart to the constellations
// chosen in the list of all 89 by name; "ecliptic 12 constellations"
// chooses the zodiac.
class CConstSelectDlg : public QDialog {
    Q_OBJECT
public:
    using Selection = std::array<std::array<char, 4>, 100>;

    CConstSelectDlg(bool select, const Selection& selected, QWidget* parent = nullptr);

    bool Select() const { return select_; }
    const Selection& Selected() const { return selected_; }

    QCheckBox* SelectBox() const { return selectBox_; }
    QPushButton* ZodiacButton() const { return zodiac_; }
    QListWidget* List() const { return list_; }

    void accept() override;

private:
    void OnSelectClicked();
    void ChooseZodiac();

    bool select_;
    Selection selected_;
    QCheckBox* selectBox_;
    QPushButton* zodiac_;
    QListWidget* list_;
};

} // namespace nokra
