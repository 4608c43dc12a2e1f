/*
 * Runs the window program from command line to exit code. Run answers the two information options
 * first, then takes the single-instance lock, opens the profile, and builds document, window and
 * view in the order in which they depend on each other. After the event loop it goes backwards:
 * the servers stop while the window still exists, the window is destroyed so that the view can put
 * its last state into the profile, then the document is saved and the profile committed. Failures
 * in those last two saves are reported to the user but don't change the exit code.
 */
#include "app/NokraApp.h"

#include "app/NokraView.h"
#include "app/PhoneRemoteSession.h"
#include "app/TelescopeServing.h"
#include "app/WidgetPrompts.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "frame/RemoteControl.h"
#include "platform/BrokenPipes.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/SingleInstance.h"
#include "platform/UiLanguage.h"
#include "settings/FirstChart.h"
#include "settings/FirstPlace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimeZone>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace nokra {
namespace {

// An unset variable or one that is not a number reads as 0, so NOKRA_TRACE=1 turns the trace on
// and NOKRA_TRACE=yes does not.
bool StartUpTraced() { return qEnvironmentVariableIntValue("NOKRA_TRACE") != 0; }

} // namespace

int CNokraApp::Run(int argc, char** argv)
{
    IgnoreBrokenPipes();
    // Answered before any window or display is needed.
    for (int i = 1; i < argc; ++i) {
        // The first of the two options on the line decides; other arguments are passed over here
        // and left for QApplication.
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::printf("usage: nokra [--help] [--version] [Qt options such as -platform NAME]\n\n"
                        "Nokra shows the sky for a place and instant, identifies what you tap,\n"
                        "animates time, lists today's rise, transit and set times, and drives a\n"
                        "Meade telescope. It reads its catalogue from ~/.local/share/nokra/ or, when\n"
                        "there is none, from the installed data (/usr/share/nokra/). A running\n"
                        "window is remote-controlled over D-Bus (org.kov.Nokra); nokra-cli runs the\n"
                        "same engine from a shell.\n");
            return 0;
        }
        if (argument == "--version") {
            std::printf("nokra %s\n", NOKRA_VERSION);
            return 0;
        }
    }
    // Started before QApplication is built, so the first-frame time below includes Qt's own
    // start-up.
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QString::fromLatin1(kCompany));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kov.Nokra"));
    InstallTranslations(application);

    // Taken before the profile is opened, so a second copy leaves without touching the settings.
    // The object lives until Run returns, which is after the final saves.
    SingleInstance instance(QString::fromLatin1(kInstanceName));
    if (!instance.Acquire()) {
        std::fprintf(stderr, "nokra: another copy is already running; its window was brought to the front\n");
        return 0;
    }
    if (!instance.Warning().isEmpty())
        std::fprintf(stderr, "nokra: %s\n", qPrintable(instance.Warning()));

    const QString profilePath =
        Profile::UserProfilePath(QString::fromLatin1(kCompany), QString::fromLatin1(kApplication));
    // Must be asked before anything in this run can write the file; later the answer would be
    // false even on a first start.
    const bool firstStart = !QFileInfo::exists(profilePath);
    Profile profile(profilePath);
    // A first start observes from the system's time zone, not from Japan.
    const std::optional<QString> firstPlace =
        firstStart ? StoreFirstPlace(profile, QString::fromUtf8(QTimeZone::systemTimeZoneId())) : std::nullopt;
    // Read before the view first saves its settings.
    std::vector<QString> firstChart = firstStart ? UnstoredFirstChartSettings(profile) : std::vector<QString>{};
    WidgetPrompts prompts;
    CNokraDoc document(profile, prompts);
    SystemClock clock;
    // Held by pointer because the window has to go before the end of Run, ahead of the document
    // and profile that its view refers to.
    auto window = std::make_unique<CMainFrame>(profile, clock, prompts);
    CMainFrame& frame = *window;
    prompts.SetParent(&frame);
    // This return comes before the event loop and skips the saving at the end of Run.
    if (!document.OnNewDocument())
        return 1;
    auto* view = new CNokraView(document, profile, prompts, clock);
    frame.AttachView(view);
    // Has to come before OnInitialUpdate, which may already decide on the first chart. On later
    // starts the list is empty, but the offer still marks the decision as pending.
    view->OfferFirstChart(std::move(firstChart));
    auto* remote = new CRemoteControl(frame);
    remote->Publish();
    // The phone remote and the telescope servers share the window's
    // document and telescope; one dialog sets them up.
    PhoneRemoteSession phones(document, profile, view->Scope().Owner());
    TelescopeServing telescopeServers(frame, profile, clock, view->Scope().Owner());
    frame.SetPhoneRemote([&phones, &telescopeServers, &frame] { phones.ShowDialog(&frame, &telescopeServers); });
    // A server that can't start is no reason to stop: the error goes to stderr and the window
    // opens without it.
    if (const QString error = phones.StartWithWindow(); !error.isEmpty())
        std::fprintf(stderr, "nokra: the phone remote did not start: %s\n", qPrintable(error));
    if (const QString error = telescopeServers.StartWithWindow(); !error.isEmpty())
        std::fprintf(stderr, "nokra: the telescope servers: %s\n", qPrintable(error));

    // With the frame as context the connection ends when the window is destroyed, so a raise
    // request during the final saves can't reach a dead frame.
    QObject::connect(&instance, &SingleInstance::RaiseRequested, &frame, [&frame] {
        if (StartUpTraced())
            std::fprintf(stderr, "nokra: raise requested\n");
        frame.BringToFront();
    });

    frame.show();
    view->OnInitialUpdate();
    if (firstPlace) {
        const QString text = QStringLiteral("Nokra shows the sky of %1, taken from the system's time zone. "
                                            "Choose another place with \"Area\" in the \"set\" menu.")
                                 .arg(*firstPlace);
        std::fprintf(stderr, "nokra: %s\n", qPrintable(text));
        // Waits for the event loop, so the message doesn't hold up the rest of the start. The text
        // is captured by copy because this block is left before the message is shown.
        QTimer::singleShot(0, &frame, [&prompts, text] { prompts.Inform(text); });
    }
    if (StartUpTraced()) {
        std::fprintf(stderr, "nokra: window shown\n");
        // For the start-up benchmark: how long until the first frame is on
        // the window.
        QObject::connect(view, &CNokraView::FrameShown, view, [&sinceStart, view] {
            if (view->Frames().FramesDrawn() == 1)
                std::fprintf(stderr, "nokra: first frame after %lld ms\n",
                             static_cast<long long>(sinceStart.elapsed()));
        });
    }

    const int result = application.exec();

    // The view stores its zoom state as it closes, the document writes the
    // buffered history, and the profile is committed to disk last.
    telescopeServers.Stop();
    phones.Stop();
    frame.SetPhoneRemote({});
    window.reset();
    // Counted before the save is tried, so that the message can name the lines that were waiting.
    const int unsavedHistory = static_cast<int>(document.PendingHistory().size());
    if (!document.SaveModified()) {
        // The go-to history is the user's log of the night: they must hear
        // that its last lines are not on disk.
        const QString text = QStringLiteral("The telescope go-to history could not be written to %1 (is the disk "
                                            "full or the folder read-only?). Its last %2 lines are not saved.")
                                 .arg(document.HistoryPath())
                                 .arg(unsavedHistory);
        std::fprintf(stderr, "nokra: %s\n", qPrintable(text));
        // No parent is given because the window is already destroyed here; the frame reference
        // must not be used after the reset above.
        QMessageBox::warning(nullptr, QStringLiteral("Nokra"), text);
    }
    if (!profile.Commit()) {
        // The old settings file is kept whole; the user must hear of it.
        const QString text = QStringLiteral("The settings could not be saved to %1 (is the disk full or the folder "
                                            "read-only?). The settings file is left as it was.")
                                 .arg(profile.FilePath());
        std::fprintf(stderr, "nokra: %s\n", qPrintable(text));
        QMessageBox::warning(nullptr, QStringLiteral("Nokra"), text);
    }
    return result;
}

} // namespace nokra
