/*
 * Builds the main window around one sky view: two tool bars, menus, dialogs, key handling and the
 * remembered window place. Bar buttons, menu entries, shortcuts and the view's own requests reach
 * Dispatch as command numbers; it runs the matching row of the command table on this window and
 * then refreshes the enabled, ticked and text states of the actions. The shared actions are made
 * once, before the bars and main menus that show them, while popup menus get actions of their own.
 * The view is attached after construction, so several methods have to work without one.
 */
#include "frame/MainFrame.h"

#include "catalogue/SkyObject.h"
#include "commands/BarTables.h"
#include "commands/CommandIds.h"
#include "commands/CommandTable.h"
#include "commands/KeyboardCommands.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/ColourSelectDlg.h"
#include "dialogs/ConstSelectDlg.h"
#include "dialogs/DateTimeDlg.h"
#include "dialogs/EquipmentDlg.h"
#include "dialogs/IntervalDlg.h"
#include "dialogs/LocationDlg.h"
#include "dialogs/OptionPages.h"
#include "dialogs/TodayDlg.h"
#include "document/DocumentPrompts.h"
#include "frame/FramedView.h"
#include "frame/ScreenFit.h"
#include "frame/TouchTargets.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/TouchScreen.h"
#include "platform/UiLanguage.h"
#include "render/ViewState.h"
#include "settings/PlaceTime.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

// The tool bar images live in this static library's resources, which must
// be registered by name (outside any namespace).
static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace nokra {
namespace {

// Carries the command number on each action, so that bars can be read back as numbers and popup
// entries can find their update rule.
constexpr const char* kCommandProperty = "nokraCommand";

QIcon CommandIcon(int id)
{
    // The static makes the registration happen once, before the first look-up of an icon path.
    static const bool registered = (InitIconResource(), true);
    (void)registered;
    // An English window shows Latin glyphs where the images carry Japanese.
    const QString english = QStringLiteral(":/icons/en/%1.svg").arg(id);
    if (CurrentUiLanguage() == UiLanguage::English && QFile::exists(english))
        return QIcon(english);
    const QString path = QStringLiteral(":/icons/%1.svg").arg(id);
    // Without an image the icon stays null, and a tool button then shows the action's text.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// Where the window's place is kept among the settings.
const QString kWindowSection = QStringLiteral("WINDOW");
// A stored size below this in either direction is not restored.
constexpr QSize kSmallestWindow(240, 320);

} // namespace

CMainFrame::CMainFrame(Profile& profile, const Clock& clock, DocumentPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), profile_(profile), clock_(clock), prompts_(prompts), table_(CommandTable::Standard()),
      bars_(profile)
{
    setWindowTitle(QString::fromLatin1(kTitle));
    // Every dialog, whoever made it, fits the screen it opens on.
    if (qApp != nullptr && qApp->findChild<ScreenFit*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
        qApp->installEventFilter(new ScreenFit(qApp));
    // Finger-sized targets on a touch screen.
    if (qApp != nullptr)
        ApplyTouchTargets(*qApp, TouchScreenInUse(profile_));
    RestoreWindowPlace();

    commandBar_ = new QToolBar(QStringLiteral("command bar"), this);
    addedBar_ = new QToolBar(QStringLiteral("added tool bar"), this);
    for (QToolBar* bar : {commandBar_, addedBar_}) {
        bar->setMovable(false);
        bar->setFloatable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        // The 16×16 images are vectors, drawn larger so a finger can hit them.
        bar->setIconSize(QSize(kButtonImageSize, kButtonImageSize));
        // The main window's own context menu lists these toggle actions; hidden, they cannot
        // switch a bar off without bars_ knowing.
        bar->toggleViewAction()->setVisible(false);
    }
    addToolBar(Qt::TopToolBarArea, commandBar_);
    // The break puts the added bar on a row of its own below the command bar.
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, addedBar_);

    // This must come before ShowBars, which looks its buttons up among the actions made here.
    CreateActions();
    setWindowIcon(QIcon(QStringLiteral(":/icons/nokra.svg")));
    ShowBars();

    startUpTimer_.setSingleShot(true);
    // Runs once: the bars leave their start-up state, are filled again, and a view attached by
    // then is told to lay itself out anew.
    connect(&startUpTimer_, &QTimer::timeout, this, [this] {
        bars_.FinishStartUp();
        BarsChanged(true);
    });
    startUpTimer_.start(kStartUpTimerMs);

    // The repeating tick picks up state that changed without passing through Dispatch.
    connect(&updateTimer_, &QTimer::timeout, this, &CMainFrame::UpdateCommandUi);
    updateTimer_.start(kUpdateIntervalMs);
}

CMainFrame::~CMainFrame()
{
    // The view's widget is a child that Qt deletes only after this body, so the filter is taken
    // off while the window is still whole. A view that was attached must still exist here.
    if (view_)
        view_->Widget()->removeEventFilter(this);
}

void CMainFrame::CreateActions()
{
    // The ids are the numbers on bars and menus followed by the table rows not among them, so a
    // command that is on no bar still gets an action, for instance for its shortcut.
    std::vector<int> ids = CommandsOnBarsAndMenus();
    for (const CommandRow& row : table_.Rows())
        if (std::find(ids.begin(), ids.end(), row.id) == ids.end())
            ids.push_back(row.id);
    for (int id : ids) {
        const CommandRow* row = table_.Find(id);
        // A number without a table row shows the number itself as its text.
        auto* action = new QAction(row ? row->ShownText() : QString::number(id), this);
        action->setProperty(kCommandProperty, id);
        action->setIcon(CommandIcon(id));
        if (row && !row->label.isEmpty())
            action->setToolTip(row->ShownLabel());
        // A number with no handler anywhere stays greyed out.
        action->setEnabled(row && row->run);
        connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
        actions_[id] = action;
    }
    // Ctrl+Q ends the program from anywhere in the window.
    QAction* exit = actions_.at(CommandId::Exit);
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exit->setShortcutContext(Qt::ApplicationShortcut);
    // A shortcut works only for an action that belongs to a widget. Adding it to the window keeps
    // it alive when no bar shows it.
    addAction(exit);
    // Ctrl+F finds an object by name, as on every desktop.
    QAction* find = actions_.at(CommandId::Find);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::ApplicationShortcut);
    addAction(find);

    // The menus reuse the actions made above, so they are built last.
    for (const MenuEntry& popup : MainMenu())
        mainMenus_.push_back(BuildMenu(popup.text, popup.children, true, this));
}

QAction* CMainFrame::Action(int id) const
{
    // An unknown number gives null here, whereas the at() look-ups elsewhere throw.
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

CommandView& CMainFrame::Port()
{
    if (view_)
        return *view_;
    // Stands in until a view is attached, so commands get a valid reference at any time.
    return detached_;
}

RemoteView* CMainFrame::AttachedRemote() const { return view_ ? &view_->Remote() : nullptr; }

void CMainFrame::AttachView(FramedView* view)
{
    view_ = view;
    // The window takes ownership of the widget here and deletes it with itself.
    setCentralWidget(view->Widget());
    // With the filter in place the window sees key presses before the view does.
    view->Widget()->installEventFilter(this);
    FramedView::FrameLinks links;
    links.openTapMenu = [this](const std::vector<MenuEntry>& items, QPoint globalPosition) {
        OpenPopup(BuildMenu(QStringLiteral("-popup-"), items, false, this), globalPosition);
    };
    links.runCommand = [this](int command) {
        Dispatch(command);
        UpdateCommandUi();
    };
    view->SetFrameLinks(std::move(links));
}

void CMainFrame::BringToFront()
{
    // A plain show() would leave a minimised window minimised, while showNormal() would undo a
    // maximised one, so each case has its own call.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

bool CMainFrame::IsEnabled(int id) const
{
    const CommandRow* row = table_.Find(id);
    // The handler is tested first, so a row without one is disabled and its update rule is not
    // asked.
    return row && row->run && row->Ui(*this).enabled;
}

bool CMainFrame::Dispatch(int id)
{
    const bool done = table_.Execute(id, *this);
    // The states are refreshed even when the command was not carried out; the result only reports
    // what the table answered.
    UpdateCommandUi();
    return done;
}

void CMainFrame::ApplyUi(QAction* action, int id) const
{
    const CommandRow* row = table_.Find(id);
    if (!row || !row->run) {
        action->setEnabled(false);
        return;
    }
    const CommandUi ui = row->Ui(*this);
    action->setEnabled(ui.enabled);
    // Qt ignores setChecked on an action that is not checkable, so this comes first. Setting the
    // tick does not emit triggered, so it cannot start the command again.
    action->setCheckable(ui.checked.has_value());
    if (ui.checked)
        action->setChecked(*ui.checked);
    if (ui.text)
        action->setText(*ui.text); // the update rules give it translated
}

void CMainFrame::UpdateCommandUi()
{
    for (auto& [id, action] : actions_)
        ApplyUi(action, id);
    // Without a view the all-red setting counts as off.
    night_.Follow(*this, view_ != nullptr && view_->State().settings.m_allRed);
}

void CMainFrame::FillToolBar(QToolBar* bar, const std::vector<int>& buttons)
{
    for (int id : buttons)
        bar->addAction(actions_.at(id));
}

void CMainFrame::ShowBars()
{
    // Clearing only detaches the shared actions; the window owns them, so they can be added again
    // below.
    commandBar_->clear();
    if (bars_.CommandBarInMenuMode()) {
        for (QMenu* menu : mainMenus_) {
            auto* button = new QToolButton(commandBar_);
            button->setText(menu->title());
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            // addWidget wraps the button in a QWidgetAction, which is how CommandBarButtons tells
            // a menu from a command.
            commandBar_->addWidget(button);
        }
        FillToolBar(commandBar_, MenuModeBarButtons());
    } else {
        FillToolBar(commandBar_, BarCategories()[bars_.CommandBarCategory()].commandBarButtons);
    }
    addedBar_->clear();
    if (bars_.BandHoldsAddedBar())
        FillToolBar(addedBar_, BarCategories()[bars_.AddedBarCategory()].addedBarButtons);
    // The empty bar is hidden as well, so that it takes up no row.
    addedBar_->setVisible(bars_.BandHoldsAddedBar());
    UpdateCommandUi();
}

std::vector<int> CMainFrame::CommandBarButtons() const
{
    std::vector<int> ids;
    for (QAction* action : commandBar_->actions()) {
        // Menu buttons have no command number and are listed as 0: two menus followed by commands
        // 101 and 102 give 0, 0, 101, 102.
        if (qobject_cast<QWidgetAction*>(action))
            ids.push_back(0);
        else
            ids.push_back(action->property(kCommandProperty).toInt());
    }
    return ids;
}

std::vector<int> CMainFrame::AddedBarButtons() const
{
    std::vector<int> ids;
    if (!bars_.BandHoldsAddedBar())
        return ids;
    for (QAction* action : addedBar_->actions())
        ids.push_back(action->property(kCommandProperty).toInt());
    return ids;
}

QMenu* CMainFrame::BuildMenu(const QString& title, const std::vector<MenuEntry>& entries, bool sharedActions,
                             QWidget* parent)
{
    // With sharedActions the entries are the window's own actions and follow the state of the
    // bars. Otherwise each entry gets an action owned by the menu, which disappears with it and
    // can carry the entry's own text.
    auto* menu = new QMenu(TranslatedText("Menu", title), parent);
    for (const MenuEntry& entry : entries) {
        if (entry.IsSeparator()) {
            menu->addSeparator();
        } else if (entry.IsPopup()) {
            // The submenu's parent is this menu, so deleting the outer menu frees the whole tree.
            menu->addMenu(BuildMenu(entry.text, entry.children, sharedActions, menu));
        } else if (sharedActions) {
            menu->addAction(actions_.at(entry.id));
        } else {
            QAction* action = menu->addAction(TranslatedText("Menu", entry.text));
            action->setProperty(kCommandProperty, entry.id);
            const int id = entry.id;
            connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
            ApplyUi(action, id);
        }
    }
    // Update rules run before a menu shows.
    connect(menu, &QMenu::aboutToShow, this, [this, menu, sharedActions] {
        if (sharedActions) {
            UpdateCommandUi();
            return;
        }
        // Separators and submenu titles carry no command number and are skipped. A submenu
        // refreshes its own entries when it opens, through the same connection made in its own
        // call.
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                ApplyUi(action, action->property(kCommandProperty).toInt());
    });
    return menu;
}

void CMainFrame::OpenPopup(QMenu* menu, QPoint globalPosition)
{
    // Only one popup is open at a time.
    if (popup_)
        popup_->close();
    // popup() returns at once while the menu stays open, so the menu has to delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    popup_ = menu;
    menu->popup(globalPosition);
}

void CMainFrame::PopupBarMenu()
{
    QMenu* menu = BuildMenu(QStringLiteral("▲"), BarMenu(), false, this);
    // Right-aligned near the top-right corner, below the command bar.
    const QPoint corner = mapToGlobal(QPoint(width() - 26, commandBar_->geometry().bottom()));
    // Subtracting the menu's width turns the corner into its left edge: in a window 480 wide the
    // corner is at 454, and a menu 150 wide starts at 304.
    OpenPopup(menu, corner - QPoint(menu->sizeHint().width(), 0));
}

void CMainFrame::PopupActionKeyMenu()
{
    // This is a copy, so the entry erased below is missing from this one menu only.
    std::vector<MenuEntry> entries = ActionKeyMenu();
    // "Zoom navigator" is offered only while the navigator exists and a tap
    // has hidden it.
    if (!view_ || !view_->NavigatorHidden())
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const MenuEntry& e) { return e.id == CommandId::ZoomNavigator; }),
                      entries.end());
    QWidget* anchor = view_ ? view_->Widget() : static_cast<QWidget*>(this);
    OpenPopup(BuildMenu(QStringLiteral("action-key"), entries, false, this), anchor->mapToGlobal(QPoint(22, 22)));
}

bool CMainFrame::AskDateTime(DateTimeFields& fields)
{
    // The Ask methods share one rule: the caller's values are overwritten only after the dialog is
    // accepted, and false means they are unchanged. This dialog is given a function and not a
    // fixed time, so each call reads the clock afresh.
    CDateTimeDlg dialog(
        fields, [this] { return Now(); }, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    fields = dialog.Result();
    return true;
}

bool CMainFrame::AskInterval(AnimationStep& step)
{
    CIntervalDlg dialog(step, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    step = dialog.Result();
    return true;
}

bool CMainFrame::AskLocation(PlaceFields& place)
{
    CLocationDlg dialog(place, profile_, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    place = dialog.Result();
    return true;
}

bool CMainFrame::AskOptionPage(int page, ViewSettings& settings)
{
    // at() throws for a page outside the list, and a negative page becomes a huge index that
    // throws too.
    COptionPage dialog(OptionPages().at(static_cast<std::size_t>(page)), settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Noted before TakeInto overwrites it, so that the targets are resized only when the setting
    // really changed.
    const int touch = settings.m_touchScreen;
    dialog.TakeInto(settings);
    // A new way of pointing sizes the targets at once.
    if (settings.m_touchScreen != touch && qApp != nullptr)
        ApplyTouchTargets(*qApp, TouchScreenInUse(settings.m_touchScreen));
    return true;
}

int CMainFrame::EditColours(std::array<Colour, 48>& colours)
{
    CColorSelectDlg dialog(colours, this);
    // Gives 1 for accepted, 7 when the dialog ended with kInitialize and 2 for any other ending.
    // Nothing is copied back here.
    return dialog.exec() == QDialog::Accepted ? 1 : dialog.result() == CColorSelectDlg::kInitialize ? 7 : 2;
}

bool CMainFrame::AskConstellations(bool& selectOnly, std::array<std::array<char, 4>, 100>& selected)
{
    CConstSelectDlg dialog(selectOnly, selected, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    selectOnly = dialog.Select();
    selected = dialog.Selected();
    return true;
}

bool CMainFrame::AskEquipment(Equipment& equipment, int& orientation)
{
    CEquipmentDlg dialog(equipment, orientation, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    equipment = dialog.Result();
    orientation = dialog.Orientation();
    return true;
}

bool CMainFrame::ShowTodayList(const QString& header, const QStringList& lines)
{
    CTodayDlg dialog(header, lines, this);
    // True only when the list was closed with kTomorrow; any other way of closing it gives false.
    return dialog.exec() == CTodayDlg::kTomorrow;
}

void CMainFrame::ShowPhoneRemote()
{
    // Does nothing until a handler has been set.
    if (phoneRemote_)
        phoneRemote_();
}

void CMainFrame::ShowAbout()
{
    CAboutDlg dialog(profile_, this);
    dialog.exec();
}

void CMainFrame::BarsChanged(bool bandRebuilt)
{
    // The bars are refilled before the view is told, because the view reads its client area again
    // in LayoutChanged.
    ShowBars();
    if (bandRebuilt && view_)
        view_->LayoutChanged();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (view_ && watched == view_->Widget() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Characters are tried first, and the second handler runs only if the first declined the
        // key. A handled key stops here; any other goes on to the view.
        if (HandleViewCharacter(*this, key) || HandleViewKey(*this, key)) {
            UpdateCommandUi();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool CMainFrame::FileExists(const QString& path) const { return !path.isEmpty() && QFile::exists(path); }
// The time is worked out from the view's settings, whereas UtcNow passes on the clock's reading
// alone.
astro::DateTime CMainFrame::Now() const { return PlaceNow(clock_, View().settings); }

std::optional<astro::Instant> CMainFrame::UtcNow() const { return clock_.UtcNow(); }

// Going through close() runs closeEvent, so the window's place is saved on this way out too.
void CMainFrame::Exit() { close(); }

void CMainFrame::RestoreWindowPlace()
{
    // Missing entries read as 0, which fails the size test below, so a first run gets the default
    // size.
    const qint64 left = profile_.GetProfileInt(kWindowSection, QStringLiteral("LEFT"), 0);
    const qint64 top = profile_.GetProfileInt(kWindowSection, QStringLiteral("TOP"), 0);
    const qint64 width = profile_.GetProfileInt(kWindowSection, QStringLiteral("WIDTH"), 0);
    const qint64 height = profile_.GetProfileInt(kWindowSection, QStringLiteral("HEIGHT"), 0);
    // The place of the last run, when a screen still shows most of it (a
    // screen unplugged since, or absurd numbers, give the first size). The
    // overlap is worked out in 64 bits: a stored edge near the integer limit
    // must not wrap round onto the screen.
    const bool usableSize =
        width >= kSmallestWindow.width() && height >= kSmallestWindow.height() && width <= 16384 && height <= 16384;
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (!usableSize)
            break;
        const QRect area = screen->availableGeometry();
        const qint64 shownWidth =
            std::min<qint64>(left + width, qint64{area.left()} + area.width()) - std::max<qint64>(left, area.left());
        const qint64 shownHeight =
            std::min<qint64>(top + height, qint64{area.top()} + area.height()) - std::max<qint64>(top, area.top());
        // Both sides must be positive, since two negative overlaps would multiply to a positive
        // area. At least half the window must show on one screen: 400×600 at left 1700 on a screen
        // 1920 wide shows 220 columns, and 2·220·600 = 264000 reaches 240000; at left 1800 only
        // 120 show and 144000 does not.
        if (shownWidth > 0 && shownHeight > 0 && 2 * shownWidth * shownHeight >= width * height) {
            resize(static_cast<int>(width), static_cast<int>(height));
            move(static_cast<int>(left), static_cast<int>(top));
            return;
        }
    }
    // A handheld-sized window; on a screen too small for it (the 7-inch
    // panel, 800×480) the window is maximised to all the room there is.
    QSize size(480, 640);
    if (QGuiApplication::primaryScreen() != nullptr) {
        const QSize room = ScreenFit::ClientRoom(*this);
        if (room.width() < size.width() || room.height() < size.height()) {
            // Each side is cut separately: with room for 800×450, 480×640 becomes 480×450, the
            // size set beneath the maximised state.
            size = size.boundedTo(room);
            setWindowState(windowState() | Qt::WindowMaximized);
        }
    }
    resize(size);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Saved with the other settings, so a desktop window opens where it was.
    if (!isFullScreen() && !isMaximized() && !isMinimized()) {
        // pos() and size() are the counterparts of the move() and resize() used when restoring. A
        // maximised, minimised or full-screen window skips this, so the place stored earlier is
        // kept.
        const QRect place(pos(), size());
        profile_.WriteProfileInt(kWindowSection, QStringLiteral("LEFT"), place.left());
        profile_.WriteProfileInt(kWindowSection, QStringLiteral("TOP"), place.top());
        profile_.WriteProfileInt(kWindowSection, QStringLiteral("WIDTH"), place.width());
        profile_.WriteProfileInt(kWindowSection, QStringLiteral("HEIGHT"), place.height());
    }
    QMainWindow::closeEvent(event);
}

} // namespace nokra
