/*
 * Lets the user type an instant in six text fields and hands it back as numbers. The constructor
 * copies the starting values into values_ and shows them; Set Now replaces both values_ and the
 * fields; accept() reads the fields back and closes only when all six pass their range check. Text
 * typed by the user reaches values_, and so Result(), through accept() alone.
 */
#include "dialogs/DateTimeDlg.h"

#include "astro/DateTime.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace nokra {
namespace {

// Both ends are allowed values.
struct Range {
    int low;
    int high;
};

// Fields large enough for a finger.
constexpr int kFieldHeight = 36;

} // namespace

CDateTimeDlg::CDateTimeDlg(const Values& values, std::function<astro::DateTime()> now, QWidget* parent)
    : QDialog(parent), now_(std::move(now)), values_(values)
{
    setWindowTitle(QCoreApplication::translate("DateTimeDlg", "Date,Time"));
    complain_ = [this](const QString& text) { QMessageBox::warning(this, windowTitle(), text); };
    // The loop variable is a reference to the pointer, so that each new field is stored in
    // fields_. The digits hint only guides an on-screen keyboard; accept() does the checking.
    for (QLineEdit*& field : fields_) {
        field = new QLineEdit(this);
        field->setInputMethodHints(Qt::ImhDigitsOnly);
        field->setMinimumHeight(kFieldHeight);
        field->setMaximumWidth(90);
        field->setAlignment(Qt::AlignRight);
    }
    auto* layout = new QVBoxLayout(this);
    // Puts three fields in one line, each followed by its label: fields in columns 0, 2 and 4,
    // labels in 1, 3 and 5.
    const auto row = [this](Field a, const char* la, Field b, const char* lb, Field c, const char* lc) {
        auto* grid = new QGridLayout;
        int column = 0;
        for (auto [field, label] : {std::pair{a, la}, std::pair{b, lb}, std::pair{c, lc}}) {
            grid->addWidget(fields_[field], 0, column++);
            grid->addWidget(new QLabel(QString::fromUtf8(label), this), 0, column++);
        }
        return grid;
    };
    layout->addWidget(new QLabel(QCoreApplication::translate("DateTimeDlg", "Time"), this));
    layout->addLayout(row(kHour, "H", kMinute, "M", kSecond, "S"));
    layout->addWidget(new QLabel(QCoreApplication::translate("DateTimeDlg", "Date"), this));
    layout->addLayout(row(kYear, "Y", kMonth, "M", kDay, "D"));
    auto* setNow = new QPushButton(QCoreApplication::translate("DateTimeDlg", "Set Now"), this);
    setNow->setObjectName(QStringLiteral("setNow"));
    setNow->setMinimumHeight(kFieldHeight);
    // Otherwise Enter could press this button and overwrite what was typed.
    setNow->setAutoDefault(false);
    connect(setNow, &QPushButton::clicked, this, &CDateTimeDlg::SetNow);
    layout->addWidget(setNow);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    Show(values_);
}

void CDateTimeDlg::Show(const Values& v)
{
    // This order must be that of the Field enum, whose values index fields_.
    const int numbers[kFieldCount] = {v.year, v.month, v.day, v.hour, v.minute, v.second};
    for (int i = 0; i < kFieldCount; ++i)
        fields_[static_cast<std::size_t>(i)]->setText(QString::number(numbers[i]));
}

void CDateTimeDlg::SetNow()
{
    const astro::DateTime t = now_();
    values_ = {t.year, t.month, t.day, t.hour, t.minute, t.second};
    Show(values_);
}

void CDateTimeDlg::accept()
{
    struct Check {
        Field field;
        Range range;
        int Values::*value;
    };
    // The order decides which of several bad fields is reported first; it need not match the order
    // on the screen.
    static constexpr Check kChecks[] = {
        {kDay, {1, 31}, &Values::day},
        {kHour, {0, 23}, &Values::hour},
        {kMinute, {0, 59}, &Values::minute},
        {kMonth, {1, 12}, &Values::month},
        {kSecond, {0, 59}, &Values::second},
        {kYear, {astro::kFirstCalendarYear, astro::kLastCalendarYear}, &Values::year},
    };
    // A copy collects the numbers, so a bad field leaves values_ as it was. With day 12 and hour
    // 24, the day is read, the hour fails against 0 to 23, and the copy is dropped.
    Values read = values_;
    for (const Check& c : kChecks) {
        QLineEdit* field = fields_[c.field];
        bool ok = false;
        const int number = field->text().trimmed().toInt(&ok);
        // A failed conversion gives 0, which is a valid hour or minute, so ok has to be tested as
        // well.
        if (!ok || number < c.range.low || number > c.range.high) {
            complain_(QCoreApplication::translate("DateTimeDlg", "Please enter an integer between %1 and %2.")
                          .arg(c.range.low)
                          .arg(c.range.high));
            field->setFocus();
            field->selectAll();
            return;
        }
        read.*c.value = number;
    }
    values_ = read;
    QDialog::accept();
}

} // namespace nokra
