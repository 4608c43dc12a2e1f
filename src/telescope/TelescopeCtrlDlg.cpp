/*
 * Shows a hand controller for the telescope and carries its button presses to the mount link. A
 * handler first makes sure of a connection, then runs its command, mostly with the controls
 * disabled, and puts the outcome in the status line or a message. RunTelescopeController() is the
 * way in: it gives the link the target, fills and runs the dialog, and afterwards either keeps the
 * connection for tracing or drops it. That choice rests on the link's m_status and on m_slewed,
 * which a successful slew sets.
 */
#include "telescope/TelescopeCtrlDlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nokra {

CTelescopeCtrlDlg::CTelescopeCtrlDlg(TelescopeMount& link, TelescopeHost& host,
                                     std::function<SiteAndTime()> siteAndTime, std::function<astro::DateTime()> now,
                                     QWidget* parent)
    : QDialog(parent), link_(link), host_(host), siteAndTime_(std::move(siteAndTime)), now_(std::move(now))
{
    setWindowTitle(QCoreApplication::translate("TelescopeCtrlDlg", "Telescope Controller"));
    auto* layout = new QVBoxLayout(this);
    status_ = new QLabel(QCoreApplication::translate("TelescopeCtrlDlg", "接続中..."), this);
    layout->addWidget(status_);
    layout->addWidget(new QLabel(QCoreApplication::translate("TelescopeCtrlDlg", "Target"), this));
    name_ = new QLabel(QCoreApplication::translate("TelescopeCtrlDlg", "Name"), this);
    coords_ = new QLabel(QCoreApplication::translate("TelescopeCtrlDlg", "赤道経度"), this);
    layout->addWidget(name_);
    layout->addWidget(coords_);

    auto* grid = new QGridLayout;
    // Creates a button, wires it and records it in buttons_, which Button() and
    // WithControlsDisabled() go through. The object name is not translated, so a lookup by name
    // works in every language.
    const auto add = [&](const char* name, const char* text, int row, int column, auto handler) {
        auto* button = new QPushButton(QCoreApplication::translate("TelescopeCtrlDlg", text), this);
        button->setObjectName(QString::fromLatin1(name));
        // Otherwise Enter in the dialog could press one of the buttons and send a command.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        grid->addWidget(button, row, column);
        buttons_.push_back(button);
        return button;
    };
    add("setNow", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Set Now"), 0, 0, [this] { OnSetNow(); });
    slew_ = add("slew", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Srew"), 0, 1, [this] { OnSlew(); });
    add("confirm", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Confirm"), 0, 2, [this] { OnConfirm(); });
    // The three rate buttons send 4, 3 and 2. Their texts are only marked for translation here;
    // OnRate() looks up the one it needs.
    add("high", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "High"), 1, 0, [this] {
        OnRate(4, QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "高速コマンド送信した"),
               QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "高速コマンド失敗"));
    });
    add("middle", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Middle"), 1, 1, [this] {
        OnRate(3, QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "中速コマンド送信した"),
               QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "中速コマンド失敗"));
    });
    add("slow", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Slow"), 1, 2, [this] {
        OnRate(2, QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "低速コマンド送信した"),
               QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "低速コマンド失敗"));
    });
    add("up", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Up"), 2, 1,
        [this] { OnMove('n', QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "上移動指示送信した")); });
    // Left sends 'e' and right 'w', as the sky appears to someone facing south.
    add("left", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "left"), 3, 0,
        [this] { OnMove('e', QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "左移動指示送信した")); });
    add("stop", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "stop"), 3, 1, [this] { OnStop(); });
    add("right", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "right"), 3, 2,
        [this] { OnMove('w', QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "右移動指示送信した")); });
    add("down", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "down"), 4, 1,
        [this] { OnMove('s', QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "下移動指示送信した")); });
    sync_ = add("sync", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Sync"), 4, 0, [this] { OnSync(); });
    add("close", QT_TRANSLATE_NOOP("TelescopeCtrlDlg", "Close"), 4, 2, [this] { OnClose(); });
    layout->addLayout(grid);
}

// Reads m_name, m_shownCoords and m_noTarget, so these must be set before the call.
void CTelescopeCtrlDlg::ShowTarget()
{
    name_->setText(m_name);
    coords_->setText(m_shownCoords);
    slew_->setEnabled(!m_noTarget);
    sync_->setEnabled(!m_noTarget);
    SetStatus(link_.IsConnected() ? QCoreApplication::translate("TelescopeCtrlDlg", "接続状態")
                                  : QCoreApplication::translate("TelescopeCtrlDlg", "未接続状態"));
}

QString CTelescopeCtrlDlg::StatusText() const { return status_->text(); }

// Gives nullptr for a name that no button has.
QPushButton* CTelescopeCtrlDlg::Button(const QString& name) const
{
    for (QPushButton* button : buttons_)
        if (button->objectName() == name)
            return button;
    return nullptr;
}

void CTelescopeCtrlDlg::SetStatus(const QString& text) { status_->setText(text); }

// Goes by the link's m_status, not by IsConnected(). The connection is thus made at the first
// command that needs it, not when the dialog opens.
bool CTelescopeCtrlDlg::EnsureConnection()
{
    if (link_.m_status != LinkStatus::NotConnected)
        return true;
    SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "接続開始中..."));
    // Lets the new status text be painted before Connect() occupies this thread.
    host_.PumpMessages();
    if (link_.Connect()) {
        SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "Connected"));
        host_.PumpMessages();
        return true;
    }
    SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "Can't connect"));
    host_.Message(link_.WithConnectReason(QCoreApplication::translate("TelescopeCtrlDlg", "Can't connect")),
                  MessageIcon::Stop);
    return false;
}

// Remembers each button's state instead of enabling them all afterwards, so Slew and Sync stay
// disabled when there is no target. The restore overwrites what the command itself does to those
// buttons; such changes belong after this call.
void CTelescopeCtrlDlg::WithControlsDisabled(const std::function<void()>& command)
{
    std::vector<std::pair<QPushButton*, bool>> was;
    for (QPushButton* button : buttons_) {
        if (button->text() == QLatin1String("stop"))
            continue;
        was.emplace_back(button, button->isEnabled());
        button->setEnabled(false);
    }
    status_->setEnabled(false);
    command();
    status_->setEnabled(true);
    for (auto& [button, enabled] : was)
        button->setEnabled(enabled);
}

// Type 0 is asked two questions, other types only the second; a No to either leaves before
// anything is connected or sent.
void CTelescopeCtrlDlg::OnSetNow()
{
    if (link_.m_type == 0
        && !host_.AskYesNo(
            QCoreApplication::translate("TelescopeCtrlDlg", "Please confirm your AutoStar showing 'alignment'")))
        return;
    if (!host_.AskYesNo(QCoreApplication::translate("TelescopeCtrlDlg", "Will send region and Date/Time to AutoStar.")))
        return;
    if (!EnsureConnection())
        return;
    WithControlsDisabled([this] {
        // The site and time are fetched only now, after the questions and the connecting, so the
        // time spent on those does not make the clock sent out of date.
        if (link_.SendSiteAndTime(siteAndTime_())) {
            SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "設定しました"));
            host_.Message(QCoreApplication::translate("TelescopeCtrlDlg", "Please do alignment, continue."),
                          MessageIcon::Information);
        } else {
            SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "Failed"));
        }
    });
}

void CTelescopeCtrlDlg::OnConfirm()
{
    if (!EnsureConnection())
        return;
    WithControlsDisabled([this] {
        QString text;
        // With showErrors true the link is asked to report a failure itself, so only a success is
        // shown here.
        if (link_.ReadPosition(text, true))
            host_.Message(text, MessageIcon::None);
    });
}

void CTelescopeCtrlDlg::OnStop()
{
    if (!EnsureConnection())
        return;
    // Stop() returns nothing, so the status below says that the order was given, not that the
    // mount has halted.
    link_.Stop();
    SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "停止指示"));
}

void CTelescopeCtrlDlg::OnMove(char direction, const char* done)
{
    if (!EnsureConnection())
        return;
    WithControlsDisabled([&] {
        // No length is passed, so Move() uses its default. The text in done is the untranslated
        // source and is looked up here.
        SetStatus(link_.Move(direction) ? QCoreApplication::translate("TelescopeCtrlDlg", done)
                                        : QCoreApplication::translate("TelescopeCtrlDlg", "移動指示失敗"));
    });
}

void CTelescopeCtrlDlg::OnRate(int rate, const char* done, const char* failed)
{
    if (!EnsureConnection())
        return;
    WithControlsDisabled(
        [&] { SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", link_.SetSlewRate(rate) ? done : failed)); });
}

void CTelescopeCtrlDlg::OnSlew()
{
    // Checked here too, before connecting, so the handler does not depend on the button being
    // disabled.
    if (m_noTarget) {
        host_.Message(QCoreApplication::translate("TelescopeCtrlDlg", "No target"), MessageIcon::Stop);
        return;
    }
    if (!EnsureConnection())
        return;
    host_.PumpMessages();
    bool moved = false;
    WithControlsDisabled([&] {
        // The short sleep and the pump give the disabled controls a chance to be painted before
        // the command starts.
        host_.Sleep(10);
        host_.PumpMessages();
        moved = link_.GotoTarget();
    });
    // A failed slew leaves m_history and m_slewed as they were, and the button can be pressed
    // again.
    if (!moved) {
        SetStatus(link_.m_lastError);
        return;
    }
    // Done after WithControlsDisabled() has returned, as its restore would undo it. Later commands
    // restore the button as disabled, so one dialog sends one successful slew.
    slew_->setEnabled(false);
    SetStatus(QCoreApplication::translate("TelescopeCtrlDlg", "導入コマンドを送りました"));
    // Numbers are not padded: 5 March 2024 at 09:07 starts the line with "Slew 2024/3/5 9:7 ". The
    // line replaces the earlier m_history.
    const astro::DateTime t = now_();
    // The history file is the user's log: its lines keep the system's own
    // words in every language.
    m_history = QStringLiteral("Slew %1/%2/%3 %4:%5 ").arg(t.year).arg(t.month).arg(t.day).arg(t.hour).arg(t.minute)
                + m_name + QLatin1Char(' ') + m_coords;
    m_slewed = true;
}

// Does not set m_slewed, so closing after nothing but a sync ends the connection.
void CTelescopeCtrlDlg::OnSync()
{
    if (m_noTarget) {
        host_.Message(QCoreApplication::translate("TelescopeCtrlDlg", "No target"), MessageIcon::Stop);
        return;
    }
    if (!EnsureConnection())
        return;
    bool synced = false;
    WithControlsDisabled([&] { synced = link_.SyncToTarget(); });
    SetStatus(synced ? QCoreApplication::translate("TelescopeCtrlDlg", "Coordinates matched") : link_.m_lastError);
}

void CTelescopeCtrlDlg::OnClose()
{
    // An odd status means a command is still running; the dialog must not close beneath it.
    if ((link_.m_status & 1) != 0) {
        host_.Message(QCoreApplication::translate("TelescopeCtrlDlg", "connecting Telescope"), MessageIcon::Stop);
        return;
    }
    accept();
}

// Escape and the window's close button arrive here, and so meet the same check as the Close
// button.
void CTelescopeCtrlDlg::reject() { OnClose(); }

namespace {

// The target's declination as the dialog shows it: the link's "+46*01*33"
// in the program's own words, with the degree, minute and second signs in
// English ("+46°01′33″"). What is sent to the telescope keeps its form.
QString ShownDeclination(const QString& decText)
{
    const QStringList parts = decText.split(QLatin1Char('*'));
    // "+46*01*33" gives three parts; a shorter form such as "+46*01" gives two and is shown
    // unchanged.
    if (parts.size() != 3)
        return decText;
    return QCoreApplication::translate("TelescopeCtrlDlg", "%1*%2*%3").arg(parts[0], parts[1], parts[2]);
}

} // namespace

// Returns true when the connection is kept for tracing, false when it was dropped. history changes
// only if a slew succeeded.
bool RunTelescopeController(TelescopeMount& link, TelescopeHost& host, const QString& name, double ra, double dec,
                            QString& history, std::function<SiteAndTime()> siteAndTime,
                            std::function<astro::DateTime()> now, QWidget* parent, const ControllerRunner& run)
{
    // Comes before the target is set, so a command still under way does not have its target
    // changed.
    link.WaitWhileBusy();
    link.SetTargetRa(ra);
    link.SetTargetDec(dec);
    CTelescopeCtrlDlg dialog(link, host, std::move(siteAndTime), std::move(now), parent);
    dialog.m_name = name;
    // A negative right ascension stands for no target; 0 is a valid one.
    dialog.m_noTarget = ra < 0;
    if (dialog.m_noTarget) {
        dialog.m_name = QCoreApplication::translate("TelescopeCtrlDlg", "指定されていません(導入指示不可）");
    } else {
        // Two wordings of the same place: m_coords goes untranslated into the history line,
        // m_shownCoords onto the screen.
        dialog.m_coords = QStringLiteral("赤経 %1 赤緯 %2 ").arg(link.m_raText, link.m_decText);
        dialog.m_shownCoords = QCoreApplication::translate("TelescopeCtrlDlg", "赤経 %1 赤緯 %2 ")
                                   .arg(link.m_raText, ShownDeclination(link.m_decText));
        // A new target ends the trace count of the earlier one; without a target the count is left
        // alone.
        link.m_traceRemaining = 0;
    }
    // Handed in first, so that closing without a slew gives the caller's text back as it was.
    dialog.m_history = history;
    dialog.ShowTarget();
    // A caller's run function takes the place of the modal loop and drives the dialog itself.
    if (run)
        run(dialog);
    else
        dialog.exec();
    history = dialog.m_history;
    link.m_inOperation = false;
    // Both are needed: after a good slew, a later command that leaves the status other than Idle
    // still leads to Disconnect().
    if (link.m_status == LinkStatus::Idle && dialog.m_slewed) {
        link.m_traceRemaining = 60000;
        return true;
    }
    link.Disconnect();
    return false;
}

} // namespace nokra
