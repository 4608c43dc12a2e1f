// The view's user data: the screen capture, user taps with their exchange
// file, the add-in list and the constellation descriptions. Every file the
// user owns is replaced only once it is complete (WriteWholeFile), and a failed
// save says so and keeps the old file.
#include "app/UserDataSession.h"

#include "app/FrameCycle.h"
#include "app/ViewServices.h"

#include "catalogue/CatalogueFile.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/HitTest.h"
#include "pipeline/FrameLayers.h"
#include "platform/ImageSurface.h"
#include "platform/LabelFont.h"
#include "platform/Profile.h"
#include "platform/SafeWrite.h"
#include "render/FrameContext.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "userdata/AddInDlg.h"
#include "userdata/AddInDrawing.h"
#include "userdata/AddInFile.h"
#include "userdata/EditDlg.h"
#include "userdata/JpegFile.h"
#include "userdata/UserTap.h"
#include "userdata/UserTapDlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

namespace nokra {
namespace {

// Only marked for the translators here; the import and export dialogs look it up at run time, so
// the context name must stay the same in both places.
const char* const kExchangeFilter = QT_TRANSLATE_NOOP("NokraViewUserData", "タップ情報交換ファイル(*.ptx)");

// An empty path, meaning a cancelled dialog, comes back empty, so callers can still test for it.
// Case is ignored: with "ptx", "a.PTX" stays as it is, while "a.txt" becomes "a.txt.ptx".
QString WithExtension(const QString& path, const QString& extension)
{
    return path.isEmpty() || QFileInfo(path).suffix().compare(extension, Qt::CaseInsensitive) == 0
               ? path
               : path + '.' + extension;
}

// Milliseconds of the monotonic clock, which counts from the system's start.
int MillisecondsSinceStart()
{
    QElapsedTimer timer;
    timer.start();
    // The remainder keeps the 64-bit count below 1,000,000,000, so it fits an int.
    return static_cast<int>(timer.msecsSinceReference() % 1000000000);
}

} // namespace

// The session keeps references to what it is given, so all of them must outlive it. Both timers
// fire once per start and read their flag only when the work runs, not when the timer was started.
UserDataSession::UserDataSession(ViewServices& view, CNokraDoc& document, Profile& profile, DocumentPrompts& prompts,
                                 const Clock& clock)
    : view_(view), document_(document), profile_(profile), prompts_(prompts), clock_(clock)
{
    userTap_.setSingleShot(true);
    // The dialog is queued on the view instead of being opened inside the timeout, so the timer's
    // handler has returned before the modal dialog starts.
    QObject::connect(&userTap_, &QTimer::timeout,
                     [this] { PostToView(view_.Widget(), [this] { OnUserTapMessage(userTapChange_); }); });
    description_.setSingleShot(true);
    QObject::connect(&description_, &QTimer::timeout,
                     [this] { descriptionEdit_ ? EditDescription() : ShowDescription(); });
}

void UserDataSession::SaveScreenAsJpeg()
{
    // The finished frame, once a frame being drawn is done.
    if (!view_.Frames().WaitForFrame(130))
        return;
    const QImage frame = view_.Frames().ShownImage();
    const astro::DateTime t = ShownLocalTime(view_.State());
    // The fields are not padded, and the last number counts tenths of a second, modulo 1000. On
    // month 3, day 7 at 21:05:09 with a count of 123456789 ms, 1234567 % 1000 gives
    // "NokraSCR_37_2159_567.jpg".
    const QString proposed = QString::asprintf("NokraSCR_%d%d_%d%d%d_%d.jpg", t.month, t.day, t.hour, t.minute,
                                               t.second, MillisecondsSinceStart() / 100 % 1000);
    // A name typed without an extension gets the dialog's default one.
    QString path = prompts_.ChooseFileToSave(proposed, QStringLiteral("JPEG file (*.jpg);;JPEG JFIF (*.jpeg)"));
    // The empty path is tested first, or a cancelled dialog would turn into a file named ".jpg".
    // Another typed extension is kept, though the bytes written are JPEG.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    if (path.isEmpty())
        return;
    QString error;
    // Failure is told by the error text. Encoding comes before the write, so a failed encoding
    // leaves an existing file of that name alone.
    const QByteArray jpeg = EncodeJpeg(frame, error);
    if (!error.isEmpty()) {
        prompts_.StopWithCaption(QCoreApplication::translate("NokraViewUserData", "JPEG Library Error"), error);
        return;
    }
    if (!WriteWholeFile(path, jpeg)) {
        prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't open the file"));
        return;
    }
    prompts_.Inform(QCoreApplication::translate("NokraViewUserData", "wrote."));
}

void UserDataSession::StartUserTapDialog(bool change)
{
    // The flag is shared by both commands, and starting a running timer restarts it: a second
    // request within the delay replaces the first, and one dialog opens.
    userTapChange_ = change;
    userTap_.start(ViewTimer::UserTapDialogMs);
}

// The callbacks hold this session, so the dialog that gets them must not outlive it. The date text
// is worked out when it is asked for, from the clock and the current place settings; 21:05 comes
// out as "21:5".
CUserTapDlg::Prompts UserDataSession::UserTapPrompts()
{
    CUserTapDlg::Prompts asks;
    asks.chooseFile = [this](const QString& filter) { return prompts_.ChooseFileToOpen(QString(), filter); };
    asks.askYesNo = [this](const QString& question) { return prompts_.AskYesNo(question); };
    asks.inform = [this](const QString& text) { prompts_.Inform(text); };
    asks.dateText = [this] {
        const astro::DateTime now = PlaceNow(clock_, view_.State().settings);
        return QString::asprintf("* %d/%d/%d %d:%d", now.year, now.month, now.day, now.hour, now.minute);
    };
    return asks;
}

// A failure is reported but not returned, and nothing is rolled back here: the change stays in the
// document's memory.
void UserDataSession::SaveUserTapsOrSay()
{
    if (!document_.SaveUserTaps())
        prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't save the user taps to %1")
                          .arg(document_.UserTapPath()));
}

void UserDataSession::ImportUserTaps()
{
    // The taps in memory go only once the file to import is chosen and
    // read: a cancelled or unreadable import loses nothing.
    const bool replace =
        prompts_.AskYesNoDefaultNo(QCoreApplication::translate("NokraViewUserData", "Delete the current data ?"));
    const QString path = prompts_.ChooseFileToOpen(QStringLiteral("*.ptx"),
                                                   QCoreApplication::translate("NokraViewUserData", kExchangeFilter));
    if (!path.isEmpty()) {
        // The imported taps are saved to the document's own file only after a successful load, so
        // an unreadable exchange file does not lead to a write.
        if (document_.LoadUserTaps(path, replace))
            SaveUserTapsOrSay();
        else
            prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't read %1").arg(path));
    }
    view_.Refresh();
}

void UserDataSession::ExportUserTaps()
{
    const QString path =
        WithExtension(prompts_.ChooseFileToSave(QStringLiteral("Export.ptx"),
                                                QCoreApplication::translate("NokraViewUserData", kExchangeFilter)),
                      QStringLiteral("ptx"));
    // The path given makes this write the exchange file chosen here, not the document's own tap
    // file.
    if (!path.isEmpty() && !document_.SaveUserTaps(path))
        prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't write %1").arg(path));
}

// Runs one pass of the tap dialog: finds the tap when changing, fills the fields, then acts on the
// result. Both ways out put m_tapNoDir back from m_savedTapNoDir, and a new return must do the
// same.
void UserDataSession::OnUserTapMessage(bool change)
{
    // Events already waiting are handled before the pressed point and the drawn objects are read.
    QCoreApplication::processEvents();
    ViewState& state = view_.State();
    // Stays null when registering; the Delete branch tests it, so that result does nothing without
    // a tap.
    CSkyObject* tap = nullptr;
    UserTapFields fields;
    if (change) {
        int x = state.m_popupPointX, y = state.m_popupPointY;
        const CSkyObject* found = FindObjectAt(view_.Frames().Drawn(), state.settings.m_tapRegEnable, x, y);
        // The hit test gives a read-only object from the drawn frame, so the document is asked for
        // its own editable one. A miss, another kind of object and a tap the document does not
        // return all end in the same message.
        tap = found && IsUserTap(*found) ? document_.MutableUserTap(found) : nullptr;
        if (tap == nullptr) {
            prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "is not 'User tap' information"));
            state.settings.m_tapNoDir = state.m_savedTapNoDir;
            return;
        }
        fields = UserTapFieldsOf(*tap);
    } else {
        // Proposes a name from the stored counter without raising it, so closing the dialog uses
        // up no number.
        fields.name = UserTapName(profile_.GetProfileInt("TAPREG", "CNT", 1));
    }

    CUserTapDlg dialog(fields, change, UserTapPrompts(), view_.Widget());
    const int result = RunDialog(runners_.userTap, dialog);
    const auto save = [this] { SaveUserTapsOrSay(); };

    if (result == UserTapResult::Register && !change) {
        const int number = profile_.GetProfileInt("TAPREG", "CNT", 1);
        // The counter moves on before the tap is added: with CNT at 4, the new tap gets 4 and 5 is
        // stored. Deleting a tap below does not lower it.
        profile_.WriteProfileInt("TAPREG", "CNT", number + 1);
        const EquatorialPlace place = ScreenToEquatorial(state, state.m_popupPointX, state.m_popupPointY);
        document_.AddUserTap(MakeUserTap(number, dialog.Fields(), place.ra, place.dec));
        save();
        view_.Refresh();
    } else if (result == UserTapResult::Register && tap) {
        // Changes the document's tap in place. Only the dialog's fields are passed, not a new
        // position.
        ApplyUserTapFields(*tap, dialog.Fields());
        save();
        view_.Refresh();
    } else if (result == UserTapResult::Delete && tap) {
        document_.RemoveUserTap(tap);
        save();
        view_.Refresh();
    } else if (result == UserTapResult::Import) {
        // Import saves and refreshes by itself, so this branch does neither.
        ImportUserTaps();
    } else if (result == UserTapResult::Export) {
        ExportUserTaps();
    }
    state.settings.m_tapNoDir = state.m_savedTapNoDir;
}

void UserDataSession::EditAddIns()
{
    CAddInDlg dialog(
        profile_, view_.State().settings.m_addInEnable,
        [this](const QString& filter) { return prompts_.ChooseFileToOpen(QString(), filter); }, view_.Widget());
    if (RunDialog(runners_.addIns, dialog) != QDialog::Accepted)
        return;
    // The flag must be set before SaveSettings and Refresh, which would otherwise work with the
    // old value. A cancelled dialog skips all three.
    view_.State().settings.m_addInEnable = dialog.Show();
    view_.SaveSettings();
    view_.Refresh();
}

void UserDataSession::ImportOrbits()
{
    // Titled with the command, as the other dialogs are, rather than the
    // program's name.
    const QString caption = QCoreApplication::translate("Orbits", "軌道要素の読込");
    const QString path = prompts_.ChooseFileToOpenWithCaption(
        caption, QString(),
        QCoreApplication::translate("Orbits", "軌道要素 (*.txt *.dat *.DAT);;すべてのファイル (*)"));
    if (path.isEmpty())
        return;
    // The wait cursor covers only the import and is taken off before the summary box opens, so the
    // box appears with the normal cursor.
    prompts_.BeginWait();
    const QString summary = document_.ImportOrbits(path);
    prompts_.EndWait();
    prompts_.InformWithCaption(caption, summary);
}

void UserDataSession::StartDescription(bool edit)
{
    // As with the tap dialog, the latest request wins while the timer runs.
    descriptionEdit_ = edit;
    description_.start(ViewTimer::DescriptionMs);
}

// An empty result means that no constellation code fits, and both callers then stop. The folder is
// joined without a separator, so it must already end in one: "Ori" gives the folder followed by
// "Ori.p91".
QString UserDataSession::DescriptionPath() const
{
    // A constellation's abbreviation names the file: three letters, so the
    // name never leaves the data folder.
    static const QRegularExpression abbreviation(QStringLiteral("^[A-Za-z]{3}$"));
    const QString& code = view_.State().m_tapConstCode;
    if (!abbreviation.match(code).hasMatch())
        return {};
    return document_.GetDataFolder() + code + QStringLiteral(".p91");
}

void UserDataSession::DrawAddInOver(QImage& picture, const QString& path)
{
    if (picture.isNull())
        return;
    // A copy of the state the shown frame was drawn with keeps the add-in aligned with that frame
    // even if the view has moved since. The settings are then taken from the current state, so a
    // changed font size counts at once.
    ViewState state = view_.Frames().Shown();
    state.settings = view_.State().settings;
    // Objects drawn here go into a throwaway list, apart from the frame's own list that taps are
    // tested against.
    DrawnObjectList scratch;
    ImageSurface surface(picture);
    FrameContext ctx{surface, state, document_, scratch, nullptr};
    // Both steps work on the context that DrawAddIn uses, so they come before it.
    layers::SiderealTime(ctx);
    layers::LatitudeTrig(ctx);
    const ViewSettings& s = state.settings;
    surface.SetTextScale(ChartTextScale(state.m_chartDiameter, state.m_logicalDpi));
    // Multiplying before dividing keeps the enlargement at 1.3 in whole numbers: 20 becomes 26,
    // where 13 / 10 alone would be 1.
    surface.SetFontSize(s.m_tapFontEnlarge ? s.m_fontSize * 13 / 10 : s.m_fontSize);
    DrawAddIn(ctx, path, false);
}

void UserDataSession::ShowDescription()
{
    const QString path = DescriptionPath();
    if (path.isEmpty())
        return;
    // A description already on the window goes with the copy of the frame.
    QImage picture = view_.Frames().ShownImage();
    DrawAddInOver(picture, path);
    // With no frame to draw on, the current overlay, flag and timer are left alone.
    if (picture.isNull())
        return;
    view_.Overlay() = picture;
    m_descShown = true;
    // The picture stays for 30 * 1000 = 30000 ms; OverlayCleared resets the flag once it goes.
    view_.StartRepaintTimer(ViewTimer::DescriptionSeconds * 1000);
    view_.Widget()->update();
}

void UserDataSession::EditDescription()
{
    const QString path = DescriptionPath();
    if (path.isEmpty())
        return;
    // The whole file is edited and written back in its encoding and line
    // ends, so a description is never shortened by opening it.
    QByteArray bytes;
    QFile file(path);
    // A missing file is no error: the bytes stay empty and the editor starts a new description.
    if (file.exists()) {
        if (!IsRegularFile(path) || !file.open(QIODevice::ReadOnly)) {
            prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't read %1").arg(path));
            return;
        }
        // The size is tested before reading, so an oversized file is not loaded into memory.
        if (file.size() > kLargestDescriptionFileBytes) {
            prompts_.Stop(
                QCoreApplication::translate(
                    "NokraViewUserData", "%1 は大きすぎて編集できません（%2 バイト、編集できるのは %3 バイトまで）。")
                    .arg(path)
                    .arg(file.size())
                    .arg(kLargestDescriptionFileBytes));
            return;
        }
        bytes = file.readAll();
        if (!DescriptionKeepsItsBytes(bytes)
            && !prompts_.AskYesNoDefaultNo(
                QCoreApplication::translate("NokraViewUserData",
                                            "%1 には編集すると元のとおりに保存できない部分があります"
                                            "（ゼロのバイト、変換できない文字、混在した改行）。\n編集しますか？")
                    .arg(path)))
            return;
    }
    const DescriptionFile loaded = ReadDescriptionFile(bytes);
    CEditDlg dialog(view_.State().m_tapConstName + QCoreApplication::translate("NokraViewUserData", "座の説明（編集）"),
                    loaded.text, loaded.unicode, view_.Widget());
    // Empty text counts as a cancel, so a description cannot be blanked from here.
    if (RunDialog(runners_.edit, dialog) != QDialog::Accepted || dialog.Text().isEmpty())
        return;
    // Text and encoding come from the dialog, but the line ends come from the loaded file.
    const DescriptionFile edited{dialog.Text(), dialog.Unicode(), loaded.crlf};
    // If no bytes were loaded, the file is written even when the text and encoding match what the
    // editor started with.
    if (edited.text == loaded.text && edited.unicode == loaded.unicode && !bytes.isEmpty())
        return; // nothing changed: the file stays as it is, byte for byte
    if (!WriteWholeFile(path, BuildDescriptionFile(edited)))
        prompts_.Stop(QCoreApplication::translate("NokraViewUserData", "Can't write %1").arg(path));
}

} // namespace nokra
