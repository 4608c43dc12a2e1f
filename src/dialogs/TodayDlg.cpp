#include "dialogs/TodayDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace nokra {

CTodayDlg::CTodayDlg(const QString& header, const QStringList& lines, QWidget* parent)
    : QDialog(parent), list_(new QListWidget(this)), tomorrow_(new QPushButton(QStringLiteral("Tommorow"), this))
{
    setWindowTitle(QStringLiteral("Today"));
    QStringList sorted;
    for (const QString& line : lines)
        if (!line.isEmpty())
            sorted << line;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    list_->addItems(sorted);
    tomorrow_->setMinimumHeight(36);
    tomorrow_->setAutoDefault(false);
    connect(tomorrow_, &QPushButton::clicked, this, [this] { done(kTomorrow); });

    auto* top = new QHBoxLayout;
    top->addWidget(tomorrow_);
    top->addWidget(new QLabel(header, this), 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("There is an error of about ten minutes. "), this));
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
}

} // namespace nokra
