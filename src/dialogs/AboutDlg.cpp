/*
 * Builds the About box once, in its constructor, from three sources: the version and build date
 * compiled into the program, the profile's three remembered paths, and a fixed list of translated
 * acknowledgement lines. kPathKeys ties the path handling together: the constructor reads the
 * profile through it into labels, and the clear button writes through it to the same entries.
 * Paths() reports what the labels show, so after a clear it still gives the paths read when the
 * dialog was made.
 */
#include "dialogs/AboutDlg.h"

#include "platform/Profile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace nokra {
namespace {

struct PathKey {
    const char* section;
    const char* key;
};
// The star catalogue, the constellation figures and the constellation lines.
constexpr PathKey kPathKeys[3] = {{"NOKRA", "NOKRA_DATA"}, {"SEIZAE", "FILE"}, {"SEIZALINE", "FILE"}};

} // namespace

// Each text is looked up at the time of the call, with the whole joined literal as its key, so
// changing one word of the English loses the translation until the translation file follows.
// Headings such as "References" are ordinary entries; only their place in the list sets them
// apart.
QStringList CAboutDlg::AcknowledgementLines()
{
    return {
        QCoreApplication::translate("AboutDlg", "Acknowledgements"),
        QCoreApplication::translate(
            "AboutDlg", "Stars: The Bright Star Catalogue, 5th Revised Edition (Hoffleit & Warren, Yale University "
                        "Observatory), as Debian's xplanet package ships it"),
        QCoreApplication::translate(
            "AboutDlg", "Star names, constellations, Messier, NGC and IC objects, Milky Way: d3-celestial, "
                        "Copyright (c) 2015, Olaf Frohn. All rights reserved. BSD-3-Clause licence: redistribution "
                        "and use in source and binary forms, with or without modification, are permitted provided "
                        "that the copyright notice, the conditions and the disclaimer are retained; provided "
                        "\"AS IS\" without any warranty."),
        QCoreApplication::translate("AboutDlg",
                                    "NGC and IC objects' places, sizes and position angles: OpenNGC by Mattia Verga, "
                                    "CC-BY-SA 4.0; the data files made from it are shared under the same licence."),
        QCoreApplication::translate("AboutDlg",
                                    "JPEG pictures: libjpeg-turbo, based on the work of the Independent JPEG Group"),
        QCoreApplication::translate("AboutDlg", "Accuracy checks: Astronomy Engine by Don Cross (MIT licence)"),
        QCoreApplication::translate("AboutDlg", "Japanese text: IPA fonts (IPA Font License)"),
        QCoreApplication::translate("AboutDlg", "Window system: the Qt toolkit (LGPL v3)"),
        QCoreApplication::translate("AboutDlg", "References"),
        QCoreApplication::translate("AboutDlg", "Jean Meeus, Astronomical Algorithms, Willmann-Bell"),
    };
}

// The profile is kept by reference for the clear button's handler, so it must outlive the dialog.
CAboutDlg::CAboutDlg(Profile& profile, QWidget* parent)
    : QDialog(parent), profile_(profile), acknowledgements_(new QListWidget(this)),
      clear_(new QPushButton(QCoreApplication::translate("AboutDlg", "Clear\nPath"), this))
{
    setWindowTitle(QCoreApplication::translate("AboutDlg", "About Nokra"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(48, 48));
    // Both macros must expand to string literals, because QStringLiteral works on them at compile
    // time.
    auto* name = new QLabel(QCoreApplication::translate("AboutDlg", "Nokra %1 (%2)\nA pocket planetarium")
                                .arg(QStringLiteral(NOKRA_VERSION), QStringLiteral(NOKRA_BUILD_DATE)),
                            this);
    clear_->setMinimumHeight(44);
    connect(clear_, &QPushButton::clicked, this, [this] {
        for (const PathKey& k : kPathKeys)
            profile_.WriteProfileString(k.section, k.key, QString());
    });
    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addWidget(name, 1);
    top->addWidget(clear_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The labels follow the order of kPathKeys. If a key is added to that table, this count, the
    // size of paths_ and the list in Paths() must grow with it.
    for (int i = 0; i < 3; ++i) {
        paths_[i] = new QLabel(profile_.GetProfileString(kPathKeys[i].section, kPathKeys[i].key, QString()), this);
        paths_[i]->setWordWrap(true);
        paths_[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(paths_[i]);
    }
    // The list is only for reading, so its rows cannot be selected.
    acknowledgements_->setSelectionMode(QAbstractItemView::NoSelection);
    acknowledgements_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    acknowledgements_->addItems(AcknowledgementLines());
    layout->addWidget(acknowledgements_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QStringList CAboutDlg::Paths() const { return {paths_[0]->text(), paths_[1]->text(), paths_[2]->text()}; }

} // namespace nokra
