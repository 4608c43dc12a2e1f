#pragma once

#include "settings/ViewSettings.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace nokra {

// One control of an option page and the view field behind it.
struct OptionControl {
    enum class Kind { Check, Edit, MagnitudeList, Choice };
    int id;
    QString text; // the check box's text or the label in front of the edit field
    Kind kind;
    int low = 0, high = 1; // an edit field's range
    bool disabled = false; // shown, not changeable
    std::function<int(const ViewSettings&)> get;
    std::function<void(ViewSettings&, int)> set;
    QString after; // an edit field's label after it
    bool heading = false; // the edit field stands in a row of its own under its label
    QStringList choices; // a choice's items, for the values 0, 1, ... in order
};

struct OptionPageSpec {
    QString caption;
    QString heading;
    std::vector<OptionControl> controls;
};

// The pages "Option 1" to "Option 5" with their controls in order.
const std::array<OptionPageSpec, 5>& OptionPages();

// One option page, filled from the view's settings. OK checks the edit
// fields against their ranges (a bad one keeps the page open on that field
// with a message naming the range); TakeInto then writes every control's
// value into the settings.
class COptionPage : public QDialog {
    Q_OBJECT
public:
    COptionPage(const OptionPageSpec& spec, const ViewSettings& settings, QWidget* parent = nullptr);

    void TakeInto(ViewSettings& settings) const;
    void SetComplaintHandler(std::function<void(const QString&)> handler) { complain_ = std::move(handler); }

    QCheckBox* Check(int id) const;
    QLineEdit* Edit(int id) const;
    QComboBox* MagnitudeList() const { return list_; }
    QComboBox* Choice(int id) const;

    void accept() override;

private:
    const OptionPageSpec& spec_;
    std::map<int, QWidget*> controls_;
    std::map<int, int> values_; // read on OK
    QComboBox* list_ = nullptr;
    std::function<void(const QString&)> complain_;
};

} // namespace nokra
