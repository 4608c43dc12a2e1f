#pragma once

#include "telescope/TelescopeMount.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace nokra {

// "Telescope Controller": aligns the hand controller with the place and
// time, moves the telescope, changes its speed, reads where it points and
// sends it to the target. Every button but "Close" connects first when the
// link is not connected; the status line tells what happened.
class CTelescopeCtrlDlg : public QDialog {
    Q_OBJECT
public:
    CTelescopeCtrlDlg(TelescopeMount& link, TelescopeHost& host, std::function<SiteAndTime()> siteAndTime,
                      std::function<astro::DateTime()> now, QWidget* parent = nullptr);

    // Set before the dialog runs.
    QString m_name;
    QString m_coords; // as the go-to history stores them
    QString m_shownCoords; // as the dialog shows them
    bool m_noTarget = false;
    // The go-to history line, and whether a go-to succeeded.
    QString m_history;
    bool m_slewed = false;

    // Fills the target fields and the buttons' states from the members.
    void ShowTarget();
    QString StatusText() const;
    // A button by its object name: setNow, slew, confirm, high, middle, slow,
    // up, left, stop, right, down, sync, close.
    QPushButton* Button(const QString& name) const;

protected:
    void reject() override; // the close box and Escape act as "Close"

private:
    bool EnsureConnection();
    // Runs a command with the status line and every button but "stop"
    // disabled.
    void WithControlsDisabled(const std::function<void()>& command);
    void SetStatus(const QString& text);
    void OnSetNow();
    void OnConfirm();
    void OnStop();
    void OnMove(char direction, const char* done);
    void OnRate(int rate, const char* done, const char* failed);
    void OnSlew();
    // The telescope is taken to point at the target (centred by hand).
    void OnSync();
    void OnClose();

    TelescopeMount& link_;
    TelescopeHost& host_;
    std::function<SiteAndTime()> siteAndTime_;
    std::function<astro::DateTime()> now_;
    QLabel* status_;
    QLabel* name_;
    QLabel* coords_;
    std::vector<QPushButton*> buttons_;
    QPushButton* slew_ = nullptr;
    QPushButton* sync_ = nullptr;
};

// Runs the controller for a target (ra < 0: none), radians in the
// controller's equinox. The history line of a go-to is handed back; true
// when tracing is to start (a go-to succeeded and the link is still fine).
using ControllerRunner = std::function<void(CTelescopeCtrlDlg&)>;
bool RunTelescopeController(TelescopeMount& link, TelescopeHost& host, const QString& name, double ra, double dec,
                            QString& history, std::function<SiteAndTime()> siteAndTime,
                            std::function<astro::DateTime()> now, QWidget* parent, const ControllerRunner& run = {});

} // namespace nokra
