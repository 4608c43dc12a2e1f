#pragma once

#include "commands/CommandBarState.h"
#include "commands/CommandHost.h"
#include "commands/DetachedView.h"
#include "frame/NightStyle.h"

#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QToolBar;

namespace nokra {

class Clock;
class CommandTable;
class DocumentPrompts;
class FramedView;
class RemoteView;
struct MenuEntry;

// The main window, titled "Nokra", holding the sky view as its client area.
// A command bar along the top shows either one of twelve tool bars (tool
// mode) or the main menu with two buttons (menu mode); a second row holds
// the optional added tool bar. Every button and menu item carries a command
// number and runs through the one command table.
class CMainFrame : public QMainWindow, public CommandHost {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Nokra";
    // Timer 186: one second after creation the bars settle in tool mode.
    static constexpr int kStartUpTimerMs = 1000;
    bool StartUpPending() const { return startUpTimer_.isActive(); }
    // How often the update rules refresh checks, enables and texts.
    static constexpr int kUpdateIntervalMs = 250;
    // Size of the tool bar images on the screen, in pixels.
    static constexpr int kButtonImageSize = 24;

    CMainFrame(Profile& profile, const Clock& clock, DocumentPrompts& prompts, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // The view becomes the client area; its keys reach the command table.
    void AttachView(FramedView* view);
    FramedView* AttachedView() const { return view_; }
    // The attached view's face for the remote control; null without a view.
    RemoteView* AttachedRemote() const;

    // Brings the window to the front (a second start asked for it).
    void BringToFront();

    // Runs a command as a click on its menu item or button would; false for
    // an unknown number or one that its update rule disables.
    bool Dispatch(int id);
    // True when the command exists and its update rule enables it now.
    bool IsEnabled(int id) const;
    // Runs every update rule and shows the result on actions and buttons.
    void UpdateCommandUi();

    // The action of a command number (menus and tool bars share it).
    QAction* Action(int id) const;
    QToolBar* CommandBar() const { return commandBar_; }
    QToolBar* AddedBar() const { return addedBar_; }
    // The popup menu opened last ("▲" or action-key), while it is open.
    QMenu* OpenPopup() const { return popup_; }
    // The command numbers whose button the command bar shows now, in order
    // (0 for the menu popups in menu mode).
    std::vector<int> CommandBarButtons() const;
    std::vector<int> AddedBarButtons() const;

    // CommandHost.
    CommandView& Port() override;
    DocumentPrompts& Prompts() override { return prompts_; }
    // The system clock's instant.
    std::optional<astro::Instant> UtcNow() const override;
    const Clock& WallClock() const { return clock_; }
    bool FileExists(const QString& path) const override;
    // The place's present local time.
    astro::DateTime Now() const;
    Profile& Settings() override { return profile_; }
    void Exit() override;
    CommandBarState& Bars() override { return bars_; }
    void BarsChanged(bool bandRebuilt) override;
    void PopupBarMenu() override;
    void PopupActionKeyMenu() override;
    bool AskDateTime(DateTimeFields& fields) override;
    bool AskInterval(AnimationStep& step) override;
    bool AskLocation(PlaceFields& place) override;
    bool AskOptionPage(int page, ViewSettings& settings) override;
    int EditColours(std::array<Colour, 48>& colours) override;
    bool AskConstellations(bool& selectOnly, std::array<std::array<char, 4>, 100>& selected) override;
    bool AskEquipment(Equipment& equipment, int& orientation) override;
    bool ShowTodayList(const QString& header, const QStringList& lines) override;
    void ShowAbout() override;
    void ShowPhoneRemote() override;
    // What "スマートフォンから操作..." opens (the application's phone remote).
    void SetPhoneRemote(std::function<void()> show) { phoneRemote_ = std::move(show); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The size and place of the last run, or a handheld-sized window.
    void RestoreWindowPlace();
    void CreateActions();
    void ShowBars();
    void FillToolBar(QToolBar* bar, const std::vector<int>& buttons);
    // A menu of the shared actions (main menu) or of actions of its own with
    // the menu's texts (popups), each running its command.
    QMenu* BuildMenu(const QString& title, const std::vector<MenuEntry>& entries, bool sharedActions, QWidget* parent);
    void ApplyUi(QAction* action, int id) const;
    void OpenPopup(QMenu* menu, QPoint globalPosition);

    Profile& profile_;
    std::function<void()> phoneRemote_;
    const Clock& clock_;
    DocumentPrompts& prompts_;
    const CommandTable& table_;
    CommandBarState bars_;
    FramedView* view_ = nullptr;
    NightStyle night_; // the all-red view of the window's widgets
    DetachedView detached_;
    QToolBar* commandBar_ = nullptr;
    QToolBar* addedBar_ = nullptr;
    std::map<int, QAction*> actions_;
    std::vector<QMenu*> mainMenus_;
    QPointer<QMenu> popup_;
    QTimer startUpTimer_; // timer 186
    QTimer updateTimer_;
};

} // namespace nokra
