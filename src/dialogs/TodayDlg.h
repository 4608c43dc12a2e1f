#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace nokra {

// "Today": the rise, transit and set times of one day under its heading,
// sorted as texts. "Tommorow" ends it with the result kTomorrow.
class CTodayDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTomorrow = 6;

    CTodayDlg(const QString& header, const QStringList& lines, QWidget* parent = nullptr);
    QListWidget* List() const { return list_; }
    QPushButton* TomorrowButton() const { return tomorrow_; }

private:
    QListWidget* list_;
    QPushButton* tomorrow_;
};

} // namespace nokra
