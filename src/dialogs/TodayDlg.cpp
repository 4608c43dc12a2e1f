/*
 * Shows one day's event lines, translated word by word and then sorted, below a translated
 * heading. The constructor does all the work; afterwards the dialog's result tells the caller
 * whether it was simply closed or the next day was asked for.
 */
#include "dialogs/TodayDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nokra {
namespace {

// The words of the day's lines ("Sun 05:12 rise", "Planet 21:40 Jupitor
// top", "2026/12/14 MoonPhase5") in the shown language; the times and
// dates stay as they are.
QString ShownTodayText(const QString& line)
{
    static const char* const kWords[] = {
        QT_TRANSLATE_NOOP("TodayDlg", "Sun"),      QT_TRANSLATE_NOOP("TodayDlg", "Moon"),
        QT_TRANSLATE_NOOP("TodayDlg", "Planet"),   QT_TRANSLATE_NOOP("TodayDlg", "rise"),
        QT_TRANSLATE_NOOP("TodayDlg", "top"),      QT_TRANSLATE_NOOP("TodayDlg", "set"),
        QT_TRANSLATE_NOOP("TodayDlg", "bottom"),   QT_TRANSLATE_NOOP("TodayDlg", "Jupitor"),
        QT_TRANSLATE_NOOP("TodayDlg", "Sattern"),  QT_TRANSLATE_NOOP("TodayDlg", "Mars"),
        QT_TRANSLATE_NOOP("TodayDlg", "MoonPhase")};
    QStringList words = line.split(QLatin1Char(' '));
    // Splitting and joining on single spaces keeps runs of spaces intact. A word that is not in
    // the list passes through unchanged.
    for (QString& word : words) {
        for (const char* known : kWords) {
            const QString source = QString::fromLatin1(known);
            // "MoonPhase5" carries its number.
            if (word == source || (source == QLatin1String("MoonPhase") && word.startsWith(source))) {
                // For MoonPhase5 the first nine letters are translated and mid(9) puts the 5 back;
                // after an exact match mid has nothing to add.
                word = QCoreApplication::translate("TodayDlg", known) + word.mid(source.size());
                break;
            }
        }
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

CTodayDlg::CTodayDlg(const QString& header, const QStringList& lines, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)),
      tomorrow_(new QPushButton(QCoreApplication::translate("TodayDlg", "Tommorow"), this))
{
    setWindowTitle(QCoreApplication::translate("TodayDlg", "Today"));
    QStringList sorted;
    for (const QString& line : lines)
        if (!line.isEmpty())
            sorted << ShownTodayText(line);
    // Sorted after translation, so the order follows the shown words: in English, lines starting
    // with Moon come before those with Planet and Sun. Lines that differ only in case keep their
    // given order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list_->addItems(sorted);
    tomorrow_->setMinimumHeight(36);
    // Keeps Enter from pressing this button in place of OK.
    tomorrow_->setAutoDefault(false);
    // The value 6 differs from QDialog's Accepted and Rejected, so the caller can tell the endings
    // apart.
    connect(tomorrow_, &QPushButton::clicked, this, [this] { done(kTomorrow); });

    auto* top = new QHBoxLayout;
    top->addWidget(tomorrow_);
    top->addWidget(new QLabel(ShownTodayText(header), this), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(
        new QLabel(QCoreApplication::translate("TodayDlg", "There is an error of about ten minutes. "), this));
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
}

} // namespace nokra
