#pragma once

#include "astro/DateTime.h"
#include "timestep/TimeSteps.h"

#include <QDialog>
#include <array>
#include <functional>

class QLineEdit;

namespace nokra {

// "Date,Time": the displayed instant typed as year, month, day, hour,
// minute and second. OK checks each field against its range (day, hour,
// minute, month, second, year in that order); a bad one keeps the dialog
// open on that field with a message naming the range. "Set Now" fills in
// the place's present local time, which now() gives.
class CDateTimeDlg : public QDialog {
    Q_OBJECT
public:
    using Values = DateTimeFields;

    CDateTimeDlg(const Values& values, std::function<astro::DateTime()> now, QWidget* parent = nullptr);
    Values Result() const { return values_; }

    // Where the range message goes (a warning box unless a test says).
    void SetComplaintHandler(std::function<void(const QString&)> handler) { complain_ = std::move(handler); }

    QLineEdit* YearField() const { return fields_[kYear]; }
    QLineEdit* MonthField() const { return fields_[kMonth]; }
    QLineEdit* DayField() const { return fields_[kDay]; }
    QLineEdit* HourField() const { return fields_[kHour]; }
    QLineEdit* MinuteField() const { return fields_[kMinute]; }

    void accept() override;
    void SetNow();

private:
    enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kFieldCount };
    void Show(const Values& values);

    std::function<astro::DateTime()> now_;
    Values values_;
    std::array<QLineEdit*, kFieldCount> fields_{};
    std::function<void(const QString&)> complain_;
};

} // namespace nokra
