// The user's own data through the window on the bundled sky: taps with
// their file and exchange file, add-ins and the Milky Way, descriptions,
// and the JPEG capture.
#include "BundledSkyWindow.h"
#include "app/NokraView.h"
#include "catalogue/CatalogueFile.h"
#include "catalogue/MilkyWayFile.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandTable.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "platform/Clock.h"
#include "platform/OemText.h"
#include "platform/Profile.h"
#include "userdata/AddInFile.h"
#include "userdata/EditDlg.h"
#include "userdata/JpegFile.h"
#include "userdata/UserTapDlg.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// A file that cannot be opened gives the same empty result as an empty file. Two missing files
// therefore compare equal, so a caller comparing two reads must first check that one of them holds
// something.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper, so after a failed open the test
// itself goes on. The QFile closes on return, so the bytes are on disk before the window reads
// them.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class NokraViewUserDataTest : public BundledSkyWindowTest {
protected:
    // The fourth value is the day and the fifth the hour: 21 March 2003, 12 h. With the nine hours
    // of the zone that is 21:00, which the capture test finds as 321_2100 in the proposed file
    // name.
    NokraViewUserDataTest()
        : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) /* UTC: 21:00 at +9 h */
    {
        // No taps of an earlier test, and user taps shown and tappable.
        QFile::remove(data_->filePath("NokraUser.tap"));
        // Removing the file does not empty the list the document holds in memory, so both have to
        // go.
        document_.ClearUserTaps();
        profile_.WriteProfileInt("TAPREG", "ENABLE", 1);
    }

    // Runs the User's Tap dialog with the fields given and the button of that
    // object name.
    void AnswerUserTap(const QString& text, int action, const QString& button)
    {
        UserDataSession::DialogRunners runners;
        // OnUserTapMessage calls the runner after this function has returned, so it captures
        // copies; references to the parameters would dangle. It stays installed until another set
        // replaces it, and one answer can serve several dialogs.
        runners.userTap = [=](QDialog& dialog) {
            auto& tap = static_cast<CUserTapDlg&>(dialog);
            tap.ActionBox()->setCurrentIndex(action);
            tap.TextEdit()->setText(text);
            // click() runs the button's slots before it returns, so the result read next is the
            // one they left.
            tap.Button(button)->click();
            return dialog.result();
        };
        view_->UserFiles().SetDialogRunners(runners);
    }
};

TEST_F(NokraViewUserDataTest, ARegisteredTapIsDrawnFoundSavedKeptAndExchangedUnchanged)
{
    CNokraView& view = MakeView();
    view.State().m_popupPointX = 200;
    view.State().m_popupPointY = 180;
    AnswerUserTap(QStringLiteral("M42 綺麗"), 3, "register");
    view.UserFiles().OnUserTapMessage(false);
    ASSERT_EQ(document_.UserTaps().size(), 1u);
    // The list keeps ownership. This pointer is good only while the tap stays in the list, so
    // nothing may use it after the import below has replaced the taps.
    const CSkyObject* tap = document_.UserTaps()[0].get();
    EXPECT_EQ(tap->Designation(), "T00001");
    // The counter is not the number of taps: with one tap, T00001, it stands at 2, one past the
    // number just used.
    EXPECT_EQ(profile_.GetProfileInt("TAPREG", "CNT", 0), 2);
    const QByteArray saved = ReadAll(data_->filePath("NokraUser.tap"));
    // Later checks compare other files with these bytes. Without this line, a tap that was never
    // saved would match an export that was never written.
    ASSERT_FALSE(saved.isEmpty());

    Settle();
    const std::optional<QPoint> at = DrawnAt(tap);
    ASSERT_TRUE(at);
    // manhattanLength adds both offsets: a tap drawn at (201, 181) passes with 2, one at (202,
    // 181) fails with 3.
    EXPECT_LE((*at - QPoint(200, 180)).manhattanLength(), 2);
    view.Tap(*at);
    EXPECT_EQ(view.State().m_tapRecord, tap);

    // A restart reads it back.
    CNokraDoc again(profile_, prompts_);
    // The second document shares the profile with the first but not its list, so a tap found here
    // was loaded and not left over in memory.
    again.OnNewDocument();
    ASSERT_EQ(again.UserTaps().size(), 1u);
    EXPECT_EQ(OemToWide(again.UserTaps()[0]->Text()), QStringLiteral("M42 綺麗"));

    // Out to an exchange file and back in, byte for byte.
    prompts_.answerYes = true;
    prompts_.savePath = dir_.filePath("evening"); // the extension is added
    AnswerUserTap(QString(), 0, "export");
    view.UserFiles().OnUserTapMessage(false);
    EXPECT_EQ(ReadAll(dir_.filePath("evening.ptx")), saved);
    prompts_.chosenPath = dir_.filePath("evening.ptx");
    AnswerUserTap(QString(), 0, "import");
    view.UserFiles().OnUserTapMessage(false); // "Delete the current data ?" answered Yes
    // One tap and not two: the import replaced the tap instead of adding its copy beside it.
    ASSERT_EQ(document_.UserTaps().size(), 1u);
    EXPECT_EQ(ReadAll(data_->filePath("NokraUser.tap")), saved);
}

TEST_F(NokraViewUserDataTest, ChangingOrDeletingNeedsATapUnderThePoint)
{
    CNokraView& view = MakeView();
    // Both values start out false, so the check after the refused change shows that the refusal
    // leaves the setting off.
    view.State().settings.m_tapNoDir = false;
    view.State().m_savedTapNoDir = false;
    view.State().m_popupPointX = 5;
    view.State().m_popupPointY = 5;
    AnswerUserTap(QString(), 0, "register");
    // True asks to change the tap under the point, false to register a new one. Nothing has been
    // registered yet, so the change has no tap to work on.
    view.UserFiles().OnUserTapMessage(true);
    EXPECT_EQ(prompts_.asked, QStringList({"stop is not 'User tap' information"}));
    EXPECT_FALSE(view.State().settings.m_tapNoDir);

    // A tap registered, then deleted through the change dialog.
    view.State().m_popupPointX = 240;
    view.State().m_popupPointY = 240;
    // The "register" answer installed above is still in force and now creates a tap with an empty
    // text.
    view.UserFiles().OnUserTapMessage(false);
    Settle();
    view.Tap(QPoint(240, 240));
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    AnswerUserTap(QString(), 0, "delete");
    view.UserFiles().OnUserTapMessage(true);
    EXPECT_TRUE(document_.UserTaps().empty());
    // The record pointed at a tap that the list has just let go. If it were left set, the redraw
    // that follows could reach a deleted object.
    EXPECT_EQ(view.State().m_tapRecord, nullptr);
    Settle();
}

TEST_F(NokraViewUserDataTest, ADamagedPictureOfATapShowsTheLibrarysMessage)
{
    CNokraView& view = MakeView();
    const QString picture = dir_.filePath("m42.jpg");
    // The bytes open as a JPEG does and then turn into plain text, so the decoder has something to
    // start on and fails inside it.
    WriteAll(picture, QByteArray("\xFF\xD8\xFF\xE0 this is not a picture"));
    view.State().m_popupPointX = 220;
    view.State().m_popupPointY = 220;
    AnswerUserTap(picture, 0, "register"); // "ShowJPEG"
    view.UserFiles().OnUserTapMessage(false);
    Settle();
    view.Tap(QPoint(220, 220));
    // This has to stop the test when nothing was asked, because last() on an empty list is not
    // allowed.
    ASSERT_FALSE(prompts_.asked.isEmpty());
    EXPECT_TRUE(prompts_.asked.last().startsWith("stop JPEG Library Error: ")) << prompts_.asked.last().toStdString();
}

TEST_F(NokraViewUserDataTest, TheScreenIsSavedAsAJpegOfTheFrame)
{
    CNokraView& view = MakeView();
    prompts_.savePath = dir_.filePath("sky.jpg");
    ASSERT_TRUE(CommandTable::Standard().Execute(32877, *frame_));
    EXPECT_EQ(prompts_.asked.last(), "inform wrote.");
    // The prompts are kept in the order asked: first the file dialog with its proposed name, last
    // the report that the file was written.
    EXPECT_TRUE(prompts_.asked.first().startsWith("save NokraSCR_321_2100_"));
    QString error;
    const QImage back = DecodeJpeg(ReadAll(prompts_.savePath), error);
    // Only the sizes are compared, since JPEG is lossy and the pixels need not come back equal. A
    // failed decode gives a null image of 0×0, which fails here too.
    ASSERT_EQ(back.size(), view.FrameImage().size());

    prompts_.asked.clear();
    prompts_.savePath.clear(); // cancelled
    view.UserFiles().SaveScreenAsJpeg();
    EXPECT_EQ(prompts_.asked.size(), 1); // only the file dialog
}

TEST_F(NokraViewUserDataTest, ACaptureNamedWithoutAnExtensionGetsJpg)
{
    CNokraView& view = MakeView();
    prompts_.savePath = dir_.filePath("cap1");
    view.UserFiles().SaveScreenAsJpeg();
    EXPECT_EQ(prompts_.asked.last(), "inform wrote.");
    EXPECT_TRUE(QFile::exists(dir_.filePath("cap1.jpg")));
    // The extension must go into the name that is written, not onto a second copy beside a bare
    // "cap1".
    EXPECT_FALSE(QFile::exists(dir_.filePath("cap1")));
    prompts_.savePath = dir_.filePath("cap2.jpeg"); // an extension of its own stays
    view.UserFiles().SaveScreenAsJpeg();
    EXPECT_TRUE(QFile::exists(dir_.filePath("cap2.jpeg")));
}

TEST_F(NokraViewUserDataTest, AnImportThatIsCancelledOrUnreadableKeepsTheTaps)
{
    CNokraView& view = MakeView();
    AnswerUserTap(QStringLiteral("mine"), 3, "register");
    view.UserFiles().OnUserTapMessage(false);
    ASSERT_EQ(document_.UserTaps().size(), 1u);
    const QByteArray saved = ReadAll(data_->filePath("NokraUser.tap"));

    // "Delete the current data ?" is asked with No as the default answer;
    // answered Yes, the taps still stay while no file has been read.
    prompts_.answerYes = true;
    prompts_.chosenPath.clear(); // the file dialog cancelled
    AnswerUserTap(QString(), 0, "import");
    view.UserFiles().OnUserTapMessage(false);
    EXPECT_TRUE(prompts_.asked.contains("ask (No) Delete the current data ?"))
        << prompts_.asked.join('|').toStdString();
    EXPECT_EQ(document_.UserTaps().size(), 1u);

    prompts_.chosenPath = dir_.filePath("missing.ptx");
    AnswerUserTap(QString(), 0, "import");
    view.UserFiles().OnUserTapMessage(false);
    EXPECT_EQ(document_.UserTaps().size(), 1u);
    EXPECT_EQ(prompts_.asked.last(), "stop Can't read " + dir_.filePath("missing.ptx"));
    // Read after both failed imports, so this covers the file on disk as the counts above cover
    // the list in memory.
    EXPECT_EQ(ReadAll(data_->filePath("NokraUser.tap")), saved);
}

TEST_F(NokraViewUserDataTest, EveryAddInKindAndTheMilkyWayDrawOnTheSky)
{
    CNokraView& view = MakeView();
    const QImage plain = view.FrameImage();
    // A right ascension equal to the sidereal time is on the meridian, and a declination equal to
    // the latitude is overhead. Objects placed near this pair are well above the horizon, whatever
    // the clock and place.
    const double lst = view.State().m_siderealTime, lat = view.State().m_latitude;
    Polyline line{{0, 0, 0}, {lst, lst + 0.2, lst + 0.4}, {lat, lat - 0.1, lat - 0.2}};
    SkyObjectList objects;
    auto star = std::make_unique<CSkyObject>();
    star->m_ra = lst + 0.1;
    star->m_dec = lat;
    star->m_mag = 0.5;
    star->SetConstellation("Ori");
    objects.push_back(std::move(star));
    QByteArray list;
    {
        // The buffer writes straight into the list's bytes. The inner block ends its life before
        // those bytes are copied into the table below.
        QBuffer buffer(&list);
        buffer.open(QIODevice::WriteOnly);
        WriteRecordFile(buffer, 1000, objects);
    }
    const std::vector<std::pair<QString, QByteArray>> files{
        {"route.p90", BuildShortPolyline(line, QStringLiteral("route"))},
        {"note.p91", BuildAddInText(QStringLiteral("Clear night"), false)},
        {"stars.p93", list},
        {"long.p99", BuildLongPolylineFile(line)},
    };
    view.State().settings.m_addInEnable = true;
    for (const auto& [name, bytes] : files) {
        WriteAll(dir_.filePath(name), bytes);
        // The count stays at 1 and f1 is overwritten on each pass, so one add-in is loaded at a
        // time and a changed picture can be laid to that file alone.
        profile_.WriteProfileInt("ADIN", "COUNT", 1);
        profile_.WriteProfileString("ADIN", "f1", dir_.filePath(name));
        Redraw();
        EXPECT_NE(view.FrameImage(), plain) << name.toStdString();
    }
    profile_.WriteProfileInt("ADIN", "COUNT", 0);
    Redraw();
    // With no add-in the picture must return exactly to the first one. This also shows that
    // nothing else moved between redraws, without which the Milky Way check below would prove
    // nothing.
    EXPECT_EQ(view.FrameImage(), plain);
    ASSERT_TRUE(CommandTable::Standard().Execute(32961, *frame_)); // the Milky Way
    Settle();
    EXPECT_NE(view.FrameImage(), plain);
}

TEST_F(NokraViewUserDataTest, DescriptionsAreEditedShownAndKeptInTheirFolder)
{
    CNokraView& view = MakeView();
    view.State().m_tapConstCode = "Ori";
    view.State().m_tapConstName = "Orion";
    QString title;
    QString typed = QStringLiteral("オリオン座の説明");
    UserDataSession::DialogRunners runners;
    // Captured by reference so that each edit uses the current value of typed and hands the title
    // back. The runner must therefore not be called once this test's locals are gone.
    runners.edit = [&](QDialog& dialog) {
        auto& edit = static_cast<CEditDlg&>(dialog);
        title = edit.windowTitle();
        edit.Editor()->setPlainText(typed);
        return static_cast<int>(QDialog::Accepted);
    };
    view.UserFiles().SetDialogRunners(runners);
    view.UserFiles().EditDescription();
    EXPECT_EQ(title, QStringLiteral("Orion座の説明（編集）"));
    // The file is named by the code, "Ori", while the dialog's title above uses the name, "Orion".
    const QString path = data_->filePath("Ori.p91");
    EXPECT_EQ(ReadAll(path), WideToOem(typed));

    typed.clear(); // an empty text leaves the file as it was
    view.UserFiles().EditDescription();
    EXPECT_EQ(ReadAll(path), WideToOem(QStringLiteral("オリオン座の説明")));

    view.UserFiles().ShowDescription();
    EXPECT_TRUE(view.UserFiles().DescriptionShown());
    // The description appears in the widget but not in the frame image. Images of different
    // formats compare unequal, so without the conversion this could pass with nothing shown.
    EXPECT_NE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), view.FrameImage());

    // A code that is not an abbreviation names no file.
    view.State().m_tapConstCode = "../x";
    typed = "escape";
    view.UserFiles().EditDescription();
    EXPECT_FALSE(QFile::exists(data_->filePath("../x.p91")));
}

struct KeptDescriptionCase {
    const char* what;
    QByteArray file;
};

// Opening a description and pressing OK never shortens it; a change is
// written whole, in the file's encoding and with its line ends.
TEST_F(NokraViewUserDataTest, AnEditedDescriptionKeepsTheWholeFileItsEncodingAndLineEnds)
{
    CNokraView& view = MakeView();
    view.State().m_tapConstCode = "Ori";
    view.State().m_tapConstName = "Orion";
    const QString line = QStringLiteral("ベテルギウスは赤い超巨星。");
    QString lines;
    // Each line is 13 characters of two bytes plus CR LF, 28 bytes in Shift-JIS, so 230 lines make
    // 6,440 bytes.
    for (int i = 0; i < 230; ++i)
        lines += line + "\r\n";
    // Six copies hold 20,700 characters, cut to 19,999, or 39,998 bytes of UTF-16 text. At 15
    // characters a line the cut falls four characters into a line, so no CR is parted from its LF.
    const QByteArray unicode = BuildAddInText(lines.repeated(6).left(19999), true);
    const std::vector<KeptDescriptionCase> cases{
        {"6,000 bytes of Shift-JIS with CR LF", WideToOem(lines)},
        {"40,000 bytes of UTF-16", unicode},
    };
    const QString path = data_->filePath("Ori.p91");
    for (const KeptDescriptionCase& c : cases) {
        ASSERT_GT(c.file.size(), 5000) << c.what;
        WriteAll(path, c.file);
        QString shown;
        QString typed;
        UserDataSession::DialogRunners runners;
        runners.edit = [&](QDialog& dialog) {
            auto& edit = static_cast<CEditDlg&>(dialog);
            shown = edit.Editor()->toPlainText();
            // On the first edit typed is empty and the dialog is accepted untouched; on the second
            // the text is put after what was shown.
            if (!typed.isEmpty())
                edit.Editor()->setPlainText(shown + typed);
            return static_cast<int>(QDialog::Accepted);
        };
        view.UserFiles().SetDialogRunners(runners);
        view.UserFiles().EditDescription();
        EXPECT_EQ(ReadAll(path), c.file) << c.what;
        EXPECT_FALSE(shown.contains('\r')) << c.what;

        typed = QStringLiteral("\n追記");
        view.UserFiles().EditDescription();
        const QByteArray saved = ReadAll(path);
        // The change is only at the end, so the old bytes must all stand in front of it. A lost
        // tail, another encoding or altered line ends would break this prefix.
        EXPECT_TRUE(saved.startsWith(c.file)) << c.what;
        EXPECT_EQ(ReadDescriptionFile(saved).text, shown + typed) << c.what;
        EXPECT_EQ(ReadDescriptionFile(saved).unicode, ReadDescriptionFile(c.file).unicode) << c.what;
        EXPECT_EQ(ReadDescriptionFile(saved).crlf, ReadDescriptionFile(c.file).crlf) << c.what;
    }
    EXPECT_TRUE(prompts_.asked.isEmpty());
}

TEST_F(NokraViewUserDataTest, ADescriptionTooLargeOrNotKeptAsItIsIsNotEditedUnasked)
{
    CNokraView& view = MakeView();
    view.State().m_tapConstCode = "Ori";
    view.State().m_tapConstName = "Orion";
    int opened = 0;
    UserDataSession::DialogRunners runners;
    runners.edit = [&](QDialog& dialog) {
        ++opened;
        static_cast<CEditDlg&>(dialog).Editor()->setPlainText("changed");
        return static_cast<int>(QDialog::Accepted);
    };
    view.UserFiles().SetDialogRunners(runners);
    const QString path = data_->filePath("Ori.p91");

    // One byte over the limit, the smallest file that must be turned away.
    const QByteArray large(kLargestDescriptionFileBytes + 1, 'a');
    WriteAll(path, large);
    view.UserFiles().EditDescription();
    EXPECT_EQ(opened, 0);
    ASSERT_EQ(prompts_.asked.size(), 1);
    EXPECT_TRUE(prompts_.asked[0].startsWith("stop ")) << prompts_.asked[0].toStdString();
    EXPECT_TRUE(prompts_.asked[0].contains("大きすぎて編集できません"));
    EXPECT_EQ(ReadAll(path), large);

    // A zero byte inside: the editor would lose what follows it.
    const QByteArray zero = QByteArray("before") + '\0' + QByteArray("after");
    WriteAll(path, zero);
    prompts_.answerYes = false;
    view.UserFiles().EditDescription();
    EXPECT_EQ(opened, 0);
    // The prompts are not cleared between edits, so the second question is at index 1, after the
    // earlier stop message.
    ASSERT_EQ(prompts_.asked.size(), 2);
    EXPECT_TRUE(prompts_.asked[1].startsWith("ask (No) ")) << prompts_.asked[1].toStdString();
    EXPECT_EQ(ReadAll(path), zero);
    prompts_.answerYes = true;
    view.UserFiles().EditDescription();
    // A count of one also confirms that neither the large file nor the answer No ever opened the
    // editor.
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(ReadAll(path), QByteArray("changed"));
}

} // namespace
} // namespace nokra
