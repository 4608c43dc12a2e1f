/*
 * Shrinks, wraps and moves dialogs so that they lie on the available area of their screen. The
 * event filter reacts to the Show event of a top-level dialog and hands it to Fit. Fit compares
 * the size the dialog wants with ClientRoom, wraps the contents in a scroll area when they are too
 * large, then resizes and finally moves the window. ScreenOf and FrameRoom supply the measurements
 * behind this. The only state kept is a property on each wrapped window.
 */
#include "frame/ScreenFit.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace nokra {
namespace {

// Room kept for a window manager's frame before it has told its size: a
// title bar and thin borders.
constexpr int kTitleBarRoom = 32;
constexpr int kBorderRoom = 4;

// The icon and the three buttons (minimise, maximise, close) of a title
// bar, each about as wide as the bar is high, and the text's margins.
constexpr int kTitleBarWidgets = 4;
constexpr int kTitleMargins = 16;

// Dynamic property set on a window once it is wrapped, so that a dialog shown again does not get a
// second scroll area around the first.
constexpr const char* kWrapped = "nokraScreenFitWrapped";

QMargins FrameRoom(const QWidget& window)
{
    // Stays all zero while the window has no native handle; a frameless window gets these margins
    // as they are, without the reserve.
    QMargins known;
    if (const QWindow* handle = window.windowHandle())
        known = handle->frameMargins();
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    // Each side takes the larger of the reported margin and the reserve, so a frame still reported
    // as 0 leaves 32 above and 4 on the other sides.
    return {std::max(known.left(), kBorderRoom), std::max(known.top(), kTitleBarRoom),
            std::max(known.right(), kBorderRoom), std::max(known.bottom(), kBorderRoom)};
}

QScreen* ScreenOf(const QWidget& window)
{
    // The parent's screen wins over the dialog's own, so a dialog is fitted to the screen its
    // parent is on.
    if (const QWidget* parent = window.parentWidget())
        if (QScreen* screen = parent->screen())
            return screen;
    if (QScreen* screen = window.screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

// The dialog's contents move into a scroll area; its button rows stay
// outside it, under it, so OK and Cancel are always on the screen.
void WrapInScrollArea(QWidget& window)
{
    QLayout* contents = window.layout();
    if (contents == nullptr || window.property(kWrapped).toBool())
        return;
    window.setProperty(kWrapped, true);
    QList<QDialogButtonBox*> rows;
    for (QDialogButtonBox* row : window.findChildren<QDialogButtonBox*>(Qt::FindDirectChildrenOnly))
        if (contents->indexOf(row) >= 0) {
            // Taken out of the layout before that layout moves, so the row stays a child of the
            // window. Rows nested in an inner layout are not found by indexOf and scroll with the
            // contents.
            contents->removeWidget(row);
            rows.append(row);
        }
    const QMargins margins = contents->contentsMargins();
    auto* inner = new QWidget;
    inner->setObjectName(QStringLiteral("fittedContents"));
    // Must come before the new outer layout is made: a widget holds one layout at a time, and this
    // call frees the window's place for it.
    inner->setLayout(contents); // takes the layout and its widgets from the window
    auto* scroll = new QScrollArea(&window);
    scroll->setObjectName(QStringLiteral("fittedScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    for (QDialogButtonBox* row : rows) {
        auto* holder = new QVBoxLayout;
        // The row keeps the side and bottom margins of the old layout, with half the left margin
        // above it: margins of 9 all round give 9, 4, 9, 9.
        holder->setContentsMargins(margins.left(), margins.left() / 2, margins.right(), margins.bottom());
        holder->addWidget(row);
        outer->addLayout(holder);
    }
}

} // namespace

ScreenFit::ScreenFit(QObject* parent) : QObject(parent) {}

QRect ScreenFit::AvailableArea(const QWidget& window)
{
    const QScreen* screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

QSize ScreenFit::ClientRoom(const QWidget& window)
{
    const QRect area = AvailableArea(window);
    const QMargins frame = FrameRoom(window);
    return {area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom()};
}

int ScreenFit::TitleRoom(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleBarWidgets * kTitleBarRoom
           + kTitleMargins;
}

void ScreenFit::Fit(QWidget& window)
{
    const QRect area = AvailableArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = FrameRoom(window);
    const QSize room = ClientRoom(window);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        tabs->setUsesScrollButtons(true);
    QSize wanted = window.size().expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // The title may widen the dialog only up to the room, and not at all when the dialog's maximum
    // width is below what the title needs.
    if (!window.windowTitle().isEmpty() && window.maximumWidth() >= TitleRoom(window))
        wanted.setWidth(std::max(wanted.width(), std::min(TitleRoom(window), room.width())));
    // A fixed-size dialog is never wrapped or shrunk; expanding to its minimum size below keeps it
    // at that size even when it exceeds the room.
    const bool fixed = window.minimumSize() == window.maximumSize();
    if ((wanted.width() > room.width() || wanted.height() > room.height()) && !fixed) {
        WrapInScrollArea(window);
        // A minimum left in place would push the final size past the room again.
        window.setMinimumSize(0, 0);
        // Room for the scroll bar that now appears beside the contents.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Order matters, as the first bar may make the second necessary. With a room of 800 x 400,
        // a wanted 790 x 500 and a bar of 16, the width becomes 806, which then raises the height
        // to 516; both are cut to the room below.
        if (wanted.height() > room.height())
            wanted.rwidth() += bar;
        if (wanted.width() > room.width())
            wanted.rheight() += bar;
    }
    const QSize size = wanted.boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    // Onto the screen, frame and all.
    QRect outer(window.pos(),
                QSize(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom()));
    // QRect's right() is left + width - 1, hence the + 1. In an area 800 wide from 0, a frame 300
    // wide at 600 moves to 500. The inner max keeps the clamp's bounds in order when the frame is
    // wider than the area, and the left edge then wins.
    outer.moveLeft(std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (outer.topLeft() != window.pos())
        window.move(outer.topLeft());
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && qobject_cast<QDialog*>(widget) != nullptr)
            Fit(*widget);
    }
    // The event is passed on, so the dialog still handles its own Show after being fitted.
    return QObject::eventFilter(watched, event);
}

} // namespace nokra
