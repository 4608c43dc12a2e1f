/*
 * Switches the application between its day look and a red-on-black one, and back.
 * NightStyle::Follow acts only on a change: it saves the application's palette, style sheet and
 * style name, then lays the red ones over them. Pictures need separate work, since neither palette
 * nor sheet recolours them: NightPictures swaps in red copies of action icons and label pictures,
 * and keeps each original in a dynamic property on the object itself. Existing windows are treated
 * at the moment of the switch, later ones by an event filter on the application when they are
 * shown. Restoring depends on those saved values, so they must be taken before anything is
 * changed.
 */
#include "frame/NightStyle.h"

#include "platform/RedPicture.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QToolBar>
#include <QWidget>

namespace nokra {
namespace {

// Where an action keeps its own icon while it shows the red one.
constexpr const char* kDayIcon = "nokraDayIcon";
// The same for a label's picture. A valid value also marks the label as already reddened.
constexpr const char* kDayPicture = "nokraDayPicture";

// The style's own bevels, gradients and indicators too: every widget on
// black, check boxes and radio buttons outlined in red (filled when ticked),
// scroll bars and focus frames in dark red.
constexpr const char* kRedSheet =
    "QWidget { background-color: black; color: red; }"
    " QToolBar, QMenuBar { border: none; }"
    " QToolButton { border: 1px solid #500000; }"
    " QMenu::item:selected, QToolButton:checked { background-color: #3c0000; }"
    " QCheckBox::indicator, QGroupBox::indicator, QAbstractItemView::indicator, QMenu::indicator"
    " { width: 14px; height: 14px; border: 2px solid #c00000; background-color: black; }"
    " QRadioButton::indicator { width: 14px; height: 14px; border: 2px solid #c00000; border-radius: 9px;"
    " background-color: black; }"
    " QCheckBox::indicator:checked, QGroupBox::indicator:checked, QAbstractItemView::indicator:checked,"
    " QMenu::indicator:checked, QRadioButton::indicator:checked"
    " { background-color: red; image: none; }"
    " QCheckBox::indicator:disabled, QRadioButton::indicator:disabled, QMenu::indicator:disabled,"
    " QAbstractItemView::indicator:disabled { border: 2px solid #400000; background-color: black; }"
    " QCheckBox::indicator:checked:disabled, QRadioButton::indicator:checked:disabled,"
    " QMenu::indicator:checked:disabled { background-color: #400000; }"
    " QScrollBar { background-color: black; border: 1px solid #500000; }"
    " QScrollBar::handle { background-color: #700000; min-height: 24px; min-width: 24px; }"
    " QScrollBar::add-line, QScrollBar::sub-line { background-color: #300000; border: 1px solid #500000; }"
    " QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
    " QLineEdit, QSpinBox, QComboBox, QPlainTextEdit, QTextEdit, QAbstractItemView"
    " { border: 1px solid #700000; selection-background-color: #500000; selection-color: red; }"
    " QLineEdit:focus, QSpinBox:focus, QComboBox:focus, QAbstractButton:focus { border: 1px solid red; }"
    " QPushButton { border: 1px solid #700000; padding: 4px 10px; }"
    " QPushButton:pressed, QPushButton:checked { background-color: #3c0000; }"
    " QHeaderView::section { background-color: black; color: red; border: 1px solid #500000; }"
    " QTabBar::tab { background-color: black; color: red; border: 1px solid #500000; padding: 4px 8px; }"
    " QTabBar::tab:selected { background-color: #3c0000; }"
    " QTabWidget::pane { border: 1px solid #500000; }"
    " QGroupBox { border: 1px solid #500000; margin-top: 1.2em; padding-top: 2px; }"
    " QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 3px; }";
// Side of the square a day icon is rendered at before it is reddened; above the 24 pixels of the
// tool bar images.
constexpr int kIconSize = 32;

// Red, and a dimmer red when disabled (the style's own disabled picture
// would be grey).
QIcon RedIcon(const QIcon& icon)
{
    // An action's icon may hold several sizes and states; only this one rendering of it goes into
    // the red icon.
    const QImage red = RedOnly(icon.pixmap(kIconSize, kIconSize).toImage());
    // The two images share their pixels until the first scanLine call, which detaches dim, so red
    // keeps its full brightness.
    QImage dim = red;
    for (int y = 0; y < dim.height(); ++y) {
        // Reading a row as QRgb needs an image of 32 bits per pixel.
        auto* row = reinterpret_cast<QRgb*>(dim.scanLine(y));
        // Two fifths of the red and the same alpha: a red of 255 becomes 102, one of 200 becomes
        // 80.
        for (int x = 0; x < dim.width(); ++x)
            row[x] = qRgba(qRed(row[x]) * 2 / 5, 0, 0, qAlpha(row[x]));
    }
    QIcon result(QPixmap::fromImage(red));
    result.addPixmap(QPixmap::fromImage(dim), QIcon::Disabled);
    return result;
}

// The red-on-black palette of the all-red view.
QPalette RedPalette()
{
    const QColor black(0, 0, 0);
    const QColor red(255, 0, 0);
    const QColor dim(150, 0, 0);
    const QColor dark(60, 0, 0);
    QPalette palette;
    // All three groups are set, so that no widget state falls back to a colour of the default
    // palette. Normal text is full red (255), disabled text only 60.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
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

// The text caret is drawn by inverting what is under it (white on black):
// in the red view the fields go without it, their focus shown by a red
// border.
class NoCaretStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    // A caret width of 0 leaves nothing to invert; other metrics come from the wrapped style.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void NightStyle::Follow(QWidget& window, bool red)
{
    // A repeated call must stop here: a second Redden would save the red palette and sheet as the
    // day ones, and the day look would be lost.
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
    // Read before the first change below, as Restore has no other source for these values.
    dayPalette_ = QApplication::palette();
    daySheet_ = qApp->styleSheet();
    dayStyle_ = QApplication::style()->name();
    qApp->setProperty(kRedView, true);
    // The style is created anew by name, because the proxy takes ownership of the style it wraps
    // and the application deletes its old one when a new one is set.
    QApplication::setStyle(new NoCaretStyle(QStyleFactory::create(dayStyle_)));
    QApplication::setPalette(RedPalette());
    // The red rules follow the day sheet, so that they win over day rules of equal specificity.
    qApp->setStyleSheet(daySheet_ + QString::fromLatin1(kRedSheet));
    pictures_ = std::make_unique<NightPictures>();
    qApp->installEventFilter(pictures_.get());
    // The filter only sees windows shown from now on; those that exist already are reddened here.
    // The extra pass over the window does no harm, since objects with a saved picture are skipped.
    for (QWidget* top : QApplication::topLevelWidgets())
        NightPictures::Redden(*top);
    NightPictures::Redden(window);
}

void NightStyle::Restore(QWidget& window)
{
    // Deleting the filter object also removes it from the application, so a window shown from here
    // on is no longer reddened.
    pictures_.reset();
    qApp->setProperty(kRedView, false);
    qApp->setStyleSheet(daySheet_);
    // The factory gives null for a style name it does not know; the style in use then stays.
    if (QStyle* day = QStyleFactory::create(dayStyle_))
        QApplication::setStyle(day);
    // After the style, because changing the application style can reset the palette.
    QApplication::setPalette(dayPalette_);
    for (QWidget* top : QApplication::topLevelWidgets())
        NightPictures::Restore(*top);
    NightPictures::Restore(window);
}

void NightPictures::Redden(QWidget& widget)
{
    // An action sits in the list of each widget it was added to, so one shared by a menu and a
    // tool bar turns up more than once here.
    QList<QAction*> actions = widget.actions();
    for (const QWidget* holder : widget.findChildren<QWidget*>())
        actions += holder->actions();
    for (QAction* action : actions) {
        // A second visit would otherwise save the red icon as the day icon.
        if (action->icon().isNull() || action->property(kDayIcon).isValid())
            continue;
        action->setProperty(kDayIcon, QVariant::fromValue(action->icon()));
        action->setIcon(RedIcon(action->icon()));
    }
    QList<QLabel*> labels = widget.findChildren<QLabel*>();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        labels.append(label);
    for (QLabel* label : labels) {
        // Null for a label that shows text, which the palette and sheet colour already.
        const QPixmap picture = label->pixmap();
        if (picture.isNull() || label->property(kDayPicture).isValid())
            continue;
        label->setProperty(kDayPicture, QVariant::fromValue(picture));
        label->setPixmap(QPixmap::fromImage(RedOnly(picture.toImage())));
    }
}

// Undoes Redden by the saved properties alone: an action or label without one was never changed
// and is left as it is.
void NightPictures::Restore(QWidget& widget)
{
    QList<QAction*> actions = widget.actions();
    for (const QWidget* holder : widget.findChildren<QWidget*>())
        actions += holder->actions();
    for (QAction* action : actions) {
        const QVariant day = action->property(kDayIcon);
        if (!day.isValid())
            continue;
        action->setIcon(day.value<QIcon>());
        // Setting an invalid value removes the dynamic property, so the next Redden saves the icon
        // afresh and a repeated visit here finds nothing to do.
        action->setProperty(kDayIcon, QVariant());
    }
    for (QLabel* label : widget.findChildren<QLabel*>()) {
        const QVariant day = label->property(kDayPicture);
        if (!day.isValid())
            continue;
        label->setPixmap(day.value<QPixmap>());
        label->setProperty(kDayPicture, QVariant());
    }
}

// Installed on the application, this sees the events of all its objects, hence the cheap type test
// first. The show event arrives just before the widget appears, so the day pictures do not flash
// up. The event is passed on, not consumed.
bool NightPictures::eventFilter(QObject* watched, QEvent* event)
{
    // A window, or a bar built anew, as it is shown.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() || qobject_cast<QToolBar*>(widget) != nullptr)
            Redden(*widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nokra
