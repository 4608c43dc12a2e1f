/*
 * Switches the program between its day look and a red-on-black look. The palette and style sheet
 * are changed for the whole application, the icons on the tool bars of the given window. What was
 * there before is kept, in members for the palette and sheet and on each action for its icon, so
 * that it can be put back. Follow may be called as often as one likes and does the work only when
 * the wanted state differs from the current one.
 */
#include "frame/NightStyle.h"

#include "platform/RedPicture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolBar>
#include <QWidget>

namespace nokra {
namespace {

// Where an action keeps its own icon while it shows the red one.
constexpr const char* kDayIcon = "nokraDayIcon";
// Larger than the 24 pixels at which the main window draws its bar images, so the red copy is
// scaled down and not up.
constexpr int kIconSize = 32;

// The result holds one picture of fixed size and has lost the other colours. The day icon cannot
// be won back from it, which is why Redden stores the original.
QIcon RedIcon(const QIcon& icon)
{
    return QIcon(QPixmap::fromImage(RedOnly(icon.pixmap(kIconSize, kIconSize).toImage())));
}

// The red-on-black palette of the all-red view.
QPalette RedPalette()
{
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);
    const QColor dim(150, 0, 0);
    const QColor dark(60, 0, 0);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Only the text roles depend on the group: red 255 normally, 60 when disabled.
        const bool disabled = group == QPalette::Disabled;
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
              QPalette::Shadow, QPalette::NoRole})
            palette.setColor(group, role, black);
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::BrightText,
              QPalette::HighlightedText, QPalette::Link, QPalette::LinkVisited, QPalette::PlaceholderText})
            palette.setColor(group, role, disabled ? dark : red);
        palette.setColor(group, QPalette::Highlight, dark);
        palette.setColor(group, QPalette::Light, dim);
        palette.setColor(group, QPalette::Midlight, dark);
        palette.setColor(group, QPalette::Mid, dark);
        palette.setColor(group, QPalette::Dark, dark);
    }
    return palette;
}

} // namespace

void NightStyle::Follow(QWidget& window, bool red)
{
    // Without this return a second call with red set would save the red palette and sheet as the
    // day ones.
    if (red == red_)
        return;
    red_ = red;
    if (red)
        Redden(window);
    else
        Restore(window);
}

void NightStyle::Redden(QWidget& window)
{
    // Both must be read before the lines below replace them.
    dayPalette_ = QApplication::palette();
    daySheet_ = qApp->styleSheet();
    QApplication::setPalette(RedPalette());
    // The style's own bevels and gradients too: every widget on black.
    qApp->setStyleSheet(QStringLiteral("QWidget { background-color: black; color: red; }"
                                       " QToolBar, QMenuBar { border: none; }"
                                       " QToolButton { border: 1px solid #500000; }"
                                       " QMenu::item:selected, QToolButton:checked { background-color: #3c0000; }"));
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* action : bar->actions()) {
            // One action can stand on two bars, as 32789 may. The second visit finds the stored
            // icon and skips it; otherwise the red icon would be saved over the day icon.
            if (action->icon().isNull() || action->property(kDayIcon).isValid())
                continue;
            action->setProperty(kDayIcon, QVariant::fromValue(action->icon()));
            action->setIcon(RedIcon(action->icon()));
        }
}

void NightStyle::Restore(QWidget& window)
{
    qApp->setStyleSheet(daySheet_);
    QApplication::setPalette(dayPalette_);
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* action : bar->actions()) {
            const QVariant day = action->property(kDayIcon);
            // Nothing stored means that Redden did not change this icon, for instance because it
            // was null.
            if (!day.isValid())
                continue;
            action->setIcon(day.value<QIcon>());
            // An invalid value removes the property, so the next Redden stores and reddens the
            // icon afresh.
            action->setProperty(kDayIcon, QVariant());
        }
}

} // namespace nokra
