/*
 * Works out how many pixels a finger needs on a screen and turns that into a style sheet for the
 * application. ApplyTouchTargets remembers the text it added in an application property, so a
 * later call can replace or remove just that part.
 */
#include "frame/TouchTargets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

constexpr double kFingerMm = 9.0;
constexpr double kMmPerInch = 25.4;
constexpr const char* kTouchSheet = "nokraTouchSheet"; // the sheet put on, to take it off again

} // namespace

int FingerPixels(const QScreen* screen)
{
    // A screen that reports no size is taken at the 7-inch panel's density.
    double dpi = screen != nullptr ? screen->physicalDotsPerInchY() : 0;
    // Written as a negation so that NaN also falls back to 135, which gives 135 * 9 / 25.4 = 47.8,
    // rounded up to 48.
    if (!(dpi >= 50 && dpi <= 600))
        dpi = 135;
    return static_cast<int>(std::ceil(dpi * kFingerMm / kMmPerInch));
}

QString TouchTargetSheet(int pixels)
{
    // Indicators get two thirds of the target, but at least 16: 48 gives 32.
    const int box = std::max(16, pixels * 2 / 3);
    return QStringLiteral("QToolButton, QPushButton, QComboBox, QSpinBox, QLineEdit { min-height: %1px; }"
                          " QToolButton { min-width: %1px; }"
                          " QMenu::item, QAbstractItemView::item { min-height: %1px; }"
                          " QCheckBox, QRadioButton { min-height: %1px; }"
                          " QCheckBox::indicator, QRadioButton::indicator { width: %2px; height: %2px; }"
                          " QSpinBox::up-button, QSpinBox::down-button { width: %1px; }")
        .arg(pixels)
        .arg(box);
}

void ApplyTouchTargets(QApplication& application, bool touch)
{
    QString sheet = application.styleSheet();
    const QString added = application.property(kTouchSheet).toString();
    if (!added.isEmpty())
        sheet.remove(added);
    const QString wanted = touch ? TouchTargetSheet(FingerPixels(QGuiApplication::primaryScreen())) : QString();
    application.setProperty(kTouchSheet, wanted);
    // Setting a style sheet restyles the widgets, so an unchanged one is not set again.
    if (sheet + wanted != application.styleSheet())
        application.setStyleSheet(sheet + wanted);
}

} // namespace nokra
