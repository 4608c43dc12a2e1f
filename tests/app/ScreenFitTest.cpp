// Every window on the small screens a user has beside the telescope: the
// test program runs once per screen (the offscreen platform's screen of
// 800×480, 480×800, ...), opens every dialog of the command table and checks
// that each lies wholly on the screen's available area, frame included,
// with its buttons shown and inside it and its title whole. With NOKRA_SCREENSHOTS set to a
// folder it also saves a picture of each dialog there.
#include "frame/ScreenFit.h"
#include "BundledSkyWindow.h"
#include "EveryDialog.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QScreen>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class ScreenFitTest : public BundledSkyWindowTest {
protected:
    ScreenFitTest() : BundledSkyWindowTest(astro::DateTime{2026, 12, 0, 14, 12, 0, 0, 0}) {}

    // The window as it opens on this screen, without a size of the test's.
    void OpenWindow()
    {
        frame_ = std::make_unique<CMainFrame>(profile_, clock_, prompts_);
        view_ = new CNokraView(document_, profile_, prompts_, clock_);
        frame_->AttachView(view_);
        AttachPhoneRemote();
        frame_->show();
        view_->OnInitialUpdate();
        SettleStartUp();
    }

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QString ScreenName()
    {
        const QSize size = QGuiApplication::primaryScreen()->size();
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    }
};

// Wholly on the screen, and every button of its button rows shown inside it
// (the rows of the page shown, for a dialog with tabs).
void ExpectFits(QDialog& dialog, const QString& what)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog.frameGeometry()))
        << what.toStdString() << ": " << dialog.frameGeometry().x() << "," << dialog.frameGeometry().y() << " "
        << dialog.frameGeometry().width() << "x" << dialog.frameGeometry().height() << " on " << area.width() << "x"
        << area.height();
    // Its title whole in the title bar, where the screen has the room.
    const int titleRoom = std::min(ScreenFit::TitleRoom(dialog), ScreenFit::ClientRoom(dialog).width());
    if (dialog.maximumWidth() >= titleRoom) {
        EXPECT_GE(dialog.width(), titleRoom) << what.toStdString() << ": title cut short";
    }
    int buttons = 0;
    for (QDialogButtonBox* row : dialog.findChildren<QDialogButtonBox*>()) {
        if (!row->isVisibleTo(&dialog))
            continue; // on a page not shown
        for (QAbstractButton* button : row->buttons()) {
            if (button->isHidden())
                continue;
            ++buttons;
            EXPECT_TRUE(button->isVisible()) << what.toStdString() << " " << button->text().toStdString();
            const QRect shown(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            EXPECT_TRUE(dialog.rect().contains(shown)) << what.toStdString() << " " << button->text().toStdString()
                                                       << " at " << shown.y() << " of " << dialog.height();
        }
    }
    (void)buttons;
}

TEST_F(ScreenFitTest, TheMainWindowAndEveryDialogOfTheCommandTableFitTheScreen)
{
    OpenWindow();
    const QRect area = Area();
    // Maximised where the handheld-sized window (480×640 inside its frame) does not fit.
    const QSize room = ScreenFit::ClientRoom(*frame_);
    const bool small = room.width() < 480 || room.height() < 640;
    EXPECT_EQ(frame_->isMaximized(), small) << ScreenName().toStdString();
    EXPECT_TRUE(area.contains(frame_->frameGeometry()))
        << frame_->frameGeometry().width() << "x" << frame_->frameGeometry().height();

    const QString pictures = qEnvironmentVariable("NOKRA_SCREENSHOTS");
    for (const DialogCommand& command : DialogCommands()) {
        const int seen = VisitDialogs(*frame_, command.id, [&](QDialog& dialog, int n) {
            // Every page of a dialog with tabs, each as it is shown.
            const QList<QTabWidget*> tabbed = dialog.findChildren<QTabWidget*>();
            const int pages = tabbed.isEmpty() ? 1 : tabbed.front()->count();
            for (int page = 0; page < pages; ++page) {
                if (page > 0) {
                    tabbed.front()->setCurrentIndex(page);
                    QApplication::processEvents();
                }
                const QString what = QStringLiteral("%1 #%2 \"%3\" page %4")
                                         .arg(command.name)
                                         .arg(n)
                                         .arg(dialog.windowTitle())
                                         .arg(page);
                ExpectFits(dialog, what);
                if (!pictures.isEmpty()) {
                    QDir().mkpath(pictures);
                    QString name = n == 0 ? QString::fromLatin1(command.name)
                                          : QStringLiteral("%1-%2").arg(command.name).arg(n + 1);
                    if (page > 0)
                        name += QStringLiteral("-page%1").arg(page + 1);
                    dialog.grab().save(QStringLiteral("%1/%2-%3.png").arg(pictures, ScreenName(), name));
                }
            }
        });
        EXPECT_GE(seen, 1) << command.name;
    }
}

} // namespace
} // namespace nokra
