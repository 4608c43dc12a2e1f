/*
 * Puts the program's questions and messages to the user through Qt's modal dialogs, so a caller
 * waits inside the call until the user answers. File choosers return an empty string when
 * cancelled, and the yes/no questions return true only for Yes. The exit request and the wait
 * cursor do not block.
 */
#include "app/WidgetPrompts.h"

#include "document/DataFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

namespace nokra {

QString WidgetPrompts::ChooseFileToOpen(const QString& initialName, const QString& filter)
{
    return ChooseFileToOpenWithCaption(QCoreApplication::translate("WidgetPrompts", "Nokra"), initialName, filter);
}

QString WidgetPrompts::ChooseFileToOpenWithCaption(const QString& caption, const QString& initialName,
                                                   const QString& filter)
{
    // The folder and the name are simply joined, so the name may also be a pattern such as
    // "*.ptx", or empty to propose just the folder.
    const QString proposal = FolderOfPath(DefaultCataloguePath()) + initialName;
    return QFileDialog::getOpenFileName(parent_, caption, proposal, filter);
}

void WidgetPrompts::Inform(const QString& text)
{
    InformWithCaption(QCoreApplication::translate("WidgetPrompts", "Nokra"), text);
}

void WidgetPrompts::InformWithCaption(const QString& caption, const QString& text)
{
    QMessageBox::information(parent_, caption, text, QMessageBox::Ok);
}

void WidgetPrompts::Tell(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("WidgetPrompts", "Nokra"), text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

void WidgetPrompts::StopWithCaption(const QString& caption, const QString& text)
{
    QMessageBox::critical(parent_, caption, text, QMessageBox::Ok);
}

QString WidgetPrompts::ChooseFileToSave(const QString& proposedName, const QString& filter)
{
    // The empty caption leaves the title to Qt; a proposed name without a folder is taken relative
    // to the working directory.
    return QFileDialog::getSaveFileName(parent_, QString(), proposedName, filter);
}

void WidgetPrompts::Stop(const QString& text)
{
    QMessageBox::critical(parent_, QCoreApplication::translate("WidgetPrompts", "Nokra"), text, QMessageBox::Ok);
}

bool WidgetPrompts::AskYesNo(const QString& text)
{
    return QMessageBox::question(parent_, QCoreApplication::translate("WidgetPrompts", "Nokra"), text,
                                 QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool WidgetPrompts::AskYesNoDefaultNo(const QString& text)
{
    // No is the default button, so pressing Enter by reflex does not confirm.
    return QMessageBox::question(parent_, QCoreApplication::translate("WidgetPrompts", "Nokra"), text,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

void WidgetPrompts::RequestExit()
{
    // Posted, as the exit command is: the caller finishes first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

// Qt stacks override cursors, so each BeginWait needs its own EndWait.
void WidgetPrompts::BeginWait() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void WidgetPrompts::EndWait() { QApplication::restoreOverrideCursor(); }

} // namespace nokra
