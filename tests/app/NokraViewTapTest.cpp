// Taps, long presses, the search list and the zoom navigator on whole
// frames of the bundled data, through the real view and hit test.
#include "BundledSkyWindow.h"
#include "app/NokraView.h"
#include "catalogue/SkyObject.h"
#include "dialogs/SearchDlg.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "frame/RemoteControl.h"
#include "platform/Clock.h"
#include "platform/OemText.h"
#include "platform/Profile.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace nokra {
namespace {

QString Name(const CSkyObject& r) { return r.Text() ? OemToWide(r.Text()) : QString(); }

class NokraViewTapTest : public BundledSkyWindowTest {
protected:
    NokraViewTapTest() : BundledSkyWindowTest(Evening()) {}

    // 2003-03-21 21:00 at the default place (Tokyo): Orion in the west,
    // Jupiter high in the south.
    static astro::DateTime Evening() { return astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}; } // UTC: 21:00 at +9 h

    const CSkyObject* Find(const std::function<bool(const CSkyObject&)>& match) const
    {
        for (const auto& r : document_.Catalogue())
            if (match(*r))
                return r.get();
        return nullptr;
    }

    const CSkyObject* Star(int hr) const
    {
        return Find([hr](const CSkyObject& r) { return r.m_type == SkyType::Star && r.m_number == hr; });
    }

    // Taps the record where the last frame drew it.
    QString TapOn(const CSkyObject* record)
    {
        const std::optional<QPoint> at = DrawnAt(record);
        EXPECT_TRUE(at) << "not drawn";
        if (!at)
            return {};
        view_->Tap(*at);
        EXPECT_EQ(view_->State().m_tapRecord, record);
        return view_->InformationText();
    }
};

TEST_F(NokraViewTapTest, TappingABrightStarShowsItsConstellationLetterMagnitudeAndName)
{
    MakeView();
    const CSkyObject* betelgeuse = Star(2061);
    ASSERT_NE(betelgeuse, nullptr);
    EXPECT_EQ(TapOn(betelgeuse), QStringLiteral("Orionα 0.6Mg\nベテルギウス"));
    // The text is drawn over the frame on the window, not into the frame.
    EXPECT_NE(view_->grab().toImage().convertToFormat(QImage::Format_RGB32), view_->FrameImage());
}

TEST_F(NokraViewTapTest, TappingAMessierObjectShowsItsKindLabelAndName)
{
    CNokraView& view = MakeView();
    view.State().settings.m_showMessier = true;
    Redraw();
    // The Pleiades outshine their own stars.
    const CSkyObject* m45 = Find([](const CSkyObject& r) { return r.Designation().substr(3) == "M45"; });
    ASSERT_NE(m45, nullptr);
    EXPECT_EQ(TapOn(m45), QStringLiteral("Taurus 1.3Mg\n散開星団 M45 Pleiades"));
}

TEST_F(NokraViewTapTest, TappingAPlanetAndTheMoonShowsTheirNames)
{
    CNokraView& view = MakeView();
    // A planet with its magnitude of the instant: PyEphem 4.1.4 gives
    // Jupiter -2.23 at 2003-03-21 12:00 UT.
    const QString jupiter = TapOn(&document_.GetSpecialObject(3));
    ASSERT_TRUE(jupiter.startsWith("Jupitor ") && jupiter.endsWith("Mg")) << jupiter.toStdString();
    EXPECT_NEAR(jupiter.mid(8).chopped(2).toDouble(), -2.23, 0.2);

    // A week earlier the Moon stands high in the evening; outside the chart
    // its age is shown with its name.
    ShowLocalTime(view.State(), 2003, 3, 12, 21, 0, 0);
    view.State().settings.m_screenMode = ScreenMode::TopOfSky;
    Redraw();
    const QString moon = TapOn(&document_.GetSpecialObject(7));
    ASSERT_TRUE(moon.startsWith("Moon:月齢")) << moon.toStdString();
    EXPECT_NEAR(moon.mid(7).toDouble(), 9.5, 1.0);
}

TEST_F(NokraViewTapTest, ADeepSkyPictureFollowsItsTextAndADamagedOneIsSkipped)
{
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(0, 200, 0));
    ASSERT_TRUE(picture.save(data_->filePath("M45.jpg"), "JPEG"));
    CNokraView& view = MakeView();
    view.State().settings.m_showMessier = true;
    view.State().settings.m_messierJpeg = true;
    Redraw();
    const CSkyObject* m45 = Find([](const CSkyObject& r) { return r.Designation().substr(3) == "M45"; });
    const auto corner = [&] { return QColor(view.grab().toImage().pixel(5, 5)); };
    // The picture comes a moment after the text: held back, it is not shown
    // with the text.
    view.Delays().pictureMs = 3600 * 1000;
    ASSERT_FALSE(TapOn(m45).isEmpty());
    EXPECT_TRUE(view.Information().PicturePending());
    EXPECT_LT(corner().green(), 150);
    view.Delays().pictureMs = ViewTimer::PictureDelayMs;
    ASSERT_FALSE(TapOn(m45).isEmpty());
    EXPECT_TRUE(WaitFor([&] { return corner().green() > 150 && corner().red() < 60; }, 10000));

    // A file that is not a JPEG picture shows nothing and breaks nothing.
    QFile damaged(data_->filePath("M45.jpg"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("\xFF\xD8\xFF\xE0 truncated");
    damaged.close();
    Redraw();
    ASSERT_FALSE(TapOn(m45).isEmpty());
    ASSERT_TRUE(WaitFor([&] { return !view.Information().PicturePending(); }, 10000));
    view.repaint();
    EXPECT_LT(corner().green(), 150);
    QFile::remove(data_->filePath("M45.jpg"));
}

TEST_F(NokraViewTapTest, AConstellationLabelIsNotAnObjectToTap)
{
    CNokraView& view = MakeView();
    view.State().settings.m_constellationNames = true;
    Redraw();
    // Find a label in the middle of the chart with no tappable object under it.
    const ViewState& s = view.State();
    const double sinLat = std::sin(s.m_latitude), cosLat = std::cos(s.m_latitude);
    const SkyObjectList& catalogue = document_.Catalogue();
    std::optional<QPoint> label;
    for (std::size_t i = 0; i < catalogue.size() && !label; ++i) {
        if (catalogue[i]->m_type != SkyType::Label)
            continue;
        const ScreenPoint p = ProjectObject(s, static_cast<int>(i), *catalogue[i], sinLat, cosLat);
        const int cx = s.m_chartLeft + s.m_chartRadius, cy = s.m_chartRadius;
        if (!p.visible || std::hypot(p.x - cx, p.y - cy) > s.m_chartRadius - 80)
            continue;
        int x = p.x, y = p.y;
        bool free = true;
        const DrawnObjectList& list = view.Frames().Drawn();
        for (int k = 0; k < list.Count() && list[k].record; ++k)
            free = free && !(std::abs(list[k].x - x) <= 5 && std::abs(list[k].y - y) <= 5);
        if (free)
            label = QPoint(x, y);
    }
    ASSERT_TRUE(label);
    const int direction = s.settings.m_direction;
    view.Tap(*label);
    EXPECT_EQ(view.InformationText(), "");
    EXPECT_EQ(view.State().m_tapRecord, nullptr);
    EXPECT_EQ(view.State().settings.m_direction, direction);
}

TEST_F(NokraViewTapTest, TappingAUserTapShowsItsText)
{
    auto tap = std::make_unique<CSkyObject>();
    tap->SetSpectral("!TP!");
    tap->SetDesignation("     ");
    tap->m_type = 3;
    tap->m_ra = 2.0;
    tap->m_dec = 0.62; // near the zenith of Tokyo at this hour
    tap->SetText("Meteor radiant");
    const CSkyObject* record = tap.get();
    document_.AddUserTap(std::move(tap));
    profile_.WriteProfileInt("TAPREG", "ENABLE", 1);
    MakeView();
    ASSERT_TRUE(DrawnAt(record));
    EXPECT_EQ(TapOn(record), "Meteor radiant");
    const QJsonObject state = QJsonDocument::fromJson(CRemoteControl::StateJson(*frame_).toUtf8()).object();
    EXPECT_EQ(state["info"].toString(), "Meteor radiant");
    EXPECT_EQ(state["tapped"].toObject()["userTap"].toInt(), 0);
    EXPECT_EQ(state["tapped"].toObject()["catalogue"].toInt(), -1);
}

TEST_F(NokraViewTapTest, TheInformationGoesAfterFiveSecondsOrWithTheNextFrame)
{
    CNokraView& view = MakeView();
    // A tap on empty sky away from the edges changes nothing.
    const int direction = view.State().settings.m_direction;
    view.Tap(QPoint(view.State().m_chartLeft + view.State().m_chartRadius, 45));
    EXPECT_EQ(view.State().settings.m_direction, direction);
    // The bars settle a second after start and the chart is drawn anew then.
    ASSERT_TRUE(WaitFor([&] { return !frame_->StartUpPending(); }));
    Settle();
    // The text of a tap stays until its five seconds are over.
    ASSERT_FALSE(TapOn(Star(2061)).isEmpty());
    EXPECT_EQ(view.InformationExpiryMs(), ViewTimer::InformationSeconds * 1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.InformationText().isEmpty());
    EXPECT_TRUE(WaitFor([&] { return view.InformationText().isEmpty(); }, 30000));
    EXPECT_EQ(view.InformationExpiryMs(), -1);
    ASSERT_FALSE(TapOn(Star(2061)).isEmpty());
    Redraw();
    EXPECT_EQ(view.InformationText(), "");
}

TEST_F(NokraViewTapTest, ATapNearTheRightEdgeOfTheChartTurnsIt)
{
    CNokraView& view = MakeView();
    const ViewState& s = view.State();
    const int x = s.m_chartLeft + s.m_chartDiameter - 8;
    std::optional<int> freeY;
    for (int y = 70; y < s.m_chartDiameter - 70 && !freeY; y += 5) {
        int hx = x, hy = y;
        bool free = true;
        const DrawnObjectList& list = view.Frames().Drawn();
        for (int k = 0; k < list.Count() && list[k].record; ++k)
            free = free && !(std::abs(list[k].x - hx) <= 5 && std::abs(list[k].y - hy) <= 5);
        if (free)
            freeY = y;
    }
    ASSERT_TRUE(freeY);
    const int before = s.settings.m_direction;
    view.Tap(QPoint(x, *freeY));
    EXPECT_EQ(view.State().settings.m_direction, (before + 1) % 4);
}

TEST_F(NokraViewTapTest, ATouchTapAndAMouseClickGiveTheSameResult)
{
    CNokraView& view = MakeView();
    const CSkyObject* rigel = Star(1713);
    const std::optional<QPoint> at = DrawnAt(rigel);
    ASSERT_TRUE(at);
    QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(&view, screen).press(0, *at);
    QTest::touchEvent(&view, screen).release(0, *at);
    const QString touched = view.InformationText();
    EXPECT_EQ(view.State().m_tapRecord, rigel);
    EXPECT_FALSE(touched.isEmpty());
    view.State().m_tapRecord = nullptr;
    QTest::mouseClick(&view, Qt::LeftButton, {}, *at);
    EXPECT_EQ(view.State().m_tapRecord, rigel);
    EXPECT_EQ(view.InformationText(), touched);
}

TEST_F(NokraViewTapTest, HoldingTheFingerOrThePenOpensTheViewMenuForTheStar)
{
    profile_.WriteProfileInt("SETTING", "POPUP", 1);
    CNokraView& view = MakeView();
    const std::optional<QPoint> at = DrawnAt(Star(2061));
    ASSERT_TRUE(at);
    auto lastItems = [&] {
        QStringList texts;
        if (QMenu* menu = frame_->OpenPopup())
            for (QAction* a : menu->actions())
                texts << a->text();
        return texts;
    };

    QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(&view, screen).press(0, *at);
    ASSERT_TRUE(WaitFor([&] { return frame_->OpenPopup() != nullptr; }, 3000));
    EXPECT_EQ(lastItems().mid(lastItems().size() - 3),
              QStringList({"Only Orion cnst.", "Show Orion text", "Edit Orion text"}));
    EXPECT_TRUE(lastItems().contains("4 Mag."));
    frame_->OpenPopup()->close();
    QTest::touchEvent(&view, screen).release(0, *at);
    QCoreApplication::processEvents();

    // A long press with the pen opens the same menu; a short one none.
    QTest::mousePress(&view, Qt::LeftButton, {}, *at);
    ASSERT_TRUE(WaitFor([&] { return frame_->OpenPopup() != nullptr; }, 3000));
    EXPECT_EQ(lastItems().last(), "Edit Orion text");
    frame_->OpenPopup()->close();
    QTest::mouseRelease(&view, Qt::LeftButton, {}, *at);
    QCoreApplication::processEvents();
    QTest::mouseClick(&view, Qt::LeftButton, {}, *at);
    EXPECT_FALSE(view.Pen().LongPressPending()); // nothing is armed that could open one
    QCoreApplication::processEvents();
    EXPECT_EQ(frame_->OpenPopup(), nullptr);
}

TEST_F(NokraViewTapTest, HoldOverTheRemoteControlOpensTheMenuAndItsCommandsActThere)
{
    profile_.WriteProfileInt("SETTING", "POPUP", 1);
    CNokraView& view = MakeView();
    const QPoint at(view.State().m_chartLeft + view.State().m_chartRadius, view.State().m_chartRadius);
    view.Hold(at);
    ASSERT_NE(frame_->OpenPopup(), nullptr);
    EXPECT_EQ(view.State().m_popupPointX, at.x());
    frame_->OpenPopup()->close();
    // "Zoom In" turns the zoom view to the pressed point: the zenith.
    ASSERT_TRUE(frame_->Dispatch(32943));
    Settle();
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    ASSERT_TRUE(view.State().navigator);
    EXPECT_GE(view.State().navigator->height, 85);
    // "Set 1" puts mark 1 where the menu was opened.
    ASSERT_TRUE(frame_->Dispatch(32937));
    EXPECT_EQ(document_.GetMark(0).m_type, SkyType::MarkSet);
    ASSERT_TRUE(frame_->Dispatch(32940));
    EXPECT_EQ(document_.GetMark(0).m_type, SkyType::MarkCleared);
}

TEST_F(NokraViewTapTest, AUserTapRunsItsProgramWithoutAShell)
{
    const QString marker = dir_.filePath("ran");
    const QString script = dir_.filePath("show comet.sh");
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("#!/bin/sh\necho ran >> '%1'\n").arg(marker).toUtf8());
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    auto addTap = [&](const QString& text, double ra) {
        auto tap = std::make_unique<CSkyObject>();
        tap->SetSpectral("!TP!");
        tap->SetDesignation("     ");
        tap->m_type = 1;
        tap->m_ra = ra;
        tap->m_dec = 0.62;
        tap->SetText(WideToOem(text).constData());
        const CSkyObject* record = tap.get();
        document_.AddUserTap(std::move(tap));
        return record;
    };
    const QString injectedMarker = dir_.filePath("injected");
    const QString injected = dir_.filePath("missing; touch ") + injectedMarker;
    const CSkyObject* good = addTap(script, 2.0);
    const CSkyObject* bad = addTap(injected, 2.3);
    profile_.WriteProfileInt("TAPREG", "ENABLE", 1);
    MakeView();

    TapOn(bad);
    EXPECT_TRUE(prompts_.asked.contains("inform Can't find \"" + injected + "\""));

    // A program named by a tap runs only when the user says so, No being the
    // default answer: answered No, nothing runs; answered Yes, it runs once.
    prompts_.answerYes = false;
    TapOn(good);
    EXPECT_EQ(prompts_.asked.last(), "ask (No) Is the program executed ?\n" + QFileInfo(script).absoluteFilePath());
    prompts_.answerYes = true;
    TapOn(good);
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(marker); }, 10000));
    const auto runs = [&] {
        QFile file(marker);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_TRUE(WaitFor([&] { return runs() == "ran\n"; }, 10000)) << runs().toStdString();
    EXPECT_FALSE(QFile::exists(injectedMarker)); // the text of the first was never run
}

TEST_F(NokraViewTapTest, TheNavigatorPanelDrivesTheZoomView)
{
    profile_.WriteProfileInt("OPTION2", "ZOOM_TAP_FOCUS", 1);
    CNokraView& view = MakeView();
    ASSERT_TRUE(frame_->Dispatch(32860)); // the zoom view
    Settle();
    CZoomNavigatorDlg* panel = view.Navigator().Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry().right(), view.width() - 1);

    const int frames = view.Frames().FramesDrawn();
    const int zoom = view.State().navigator->zoom;
    QTest::mouseClick(panel->DrawButton(), Qt::LeftButton);
    Settle();
    QTest::mouseClick(panel->InButton(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(view.State().navigator->zoom, zoom + zoom / 10);
    EXPECT_GT(view.Frames().FramesDrawn(), frames + 1);

    // A new altitude moves the marker at once and redraws only with Draw.
    const int drawn = view.Frames().FramesDrawn();
    const std::optional<QPoint> before = view.Navigator().ZoomMark();
    panel->AltitudeField()->setValue(view.State().navigator->height + 10);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.Navigator().ZoomMark());
    EXPECT_NE(view.Navigator().ZoomMark(), before);
    EXPECT_EQ(view.Frames().FramesDrawn(), drawn);
    QTest::mouseClick(panel->DrawButton(), Qt::LeftButton);
    Settle();
    EXPECT_GT(view.Frames().FramesDrawn(), drawn);

    // Values the view's commands change show in the fields and offer Draw,
    // as values set from outside do: a zoom, a tilt.
    for (int command : {32883, 32882}) {
        ASSERT_FALSE(panel->DrawOffered());
        const ZoomNavigatorState navigatorBefore = *view.State().navigator;
        ASSERT_TRUE(frame_->Dispatch(command));
        Settle();
        EXPECT_NE(panel->Values().zoom * 1000 + panel->Values().height,
                  navigatorBefore.zoom * 1000 + navigatorBefore.height)
            << command;
        EXPECT_EQ(panel->ZoomField()->value(), view.State().navigator->zoom) << command;
        EXPECT_EQ(panel->AltitudeField()->value(), view.State().navigator->height) << command;
        EXPECT_TRUE(panel->DrawOffered()) << command;
        QTest::mouseClick(panel->DrawButton(), Qt::LeftButton);
        Settle();
    }

    // A tap hides the panel; the navigator command shows it again.
    view.Tap(QPoint(5, view.height() / 2));
    EXPECT_TRUE(view.NavigatorHidden());
    EXPECT_EQ(profile_.GetProfileInt("TAP", "ZOOM_DLG", 0), 1);
    ASSERT_TRUE(frame_->Dispatch(32862));
    EXPECT_FALSE(view.NavigatorHidden());
    EXPECT_EQ(profile_.GetProfileInt("TAP", "ZOOM_DLG", 1), 0);

    ASSERT_TRUE(frame_->Dispatch(32860)); // back: the panel goes
    Settle();
    EXPECT_EQ(view.Navigator().Panel(), nullptr);
}

TEST_F(NokraViewTapTest, TheSearchListTurnsTheZoomViewToTheObjectPicked)
{
    CNokraView& view = MakeView();
    prompts_.answerYes = true;
    QStringList offered;
    bool picked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CSearchDlg*>(QApplication::activeModalWidget());
        if (!dialog || picked)
            return;
        picked = true;
        for (int i = 0; i < dialog->List()->count(); ++i) {
            offered << dialog->List()->item(i)->text();
            if (offered.last().startsWith("BrSt:" + Name(*Star(2491)) + " "))
                dialog->List()->setCurrentRow(i);
        }
        dialog->accept();
    });
    poll.start(50);
    ASSERT_TRUE(frame_->Dispatch(32944));
    ASSERT_TRUE(WaitFor([&] { return picked; }, 5000));
    Settle();
    // Only what stands above 5 degrees, each with its altitude.
    EXPECT_FALSE(offered.isEmpty());
    // Each line ends its altitude with "deg" (Jupiter's line, as the program
    // writes it, has the number alone at its end).
    static const QRegularExpression altitudeText("(\\d+)deg( |$)|^  Jupitor  (\\d+)$");
    for (const QString& line : offered) {
        const QRegularExpressionMatch m = altitudeText.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        const int altitude = (m.captured(1).isEmpty() ? m.captured(3) : m.captured(1)).toInt();
        EXPECT_GT(altitude, 5) << line.toStdString();
        EXPECT_LE(altitude, 90) << line.toStdString();
    }
    const QString sirius = offered.filter("BrSt:" + Name(*Star(2491)) + " ").value(0);
    ASSERT_FALSE(sirius.isEmpty());
    EXPECT_TRUE(prompts_.asked.contains("ask " + sirius + " Moving ?"));
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    // Sirius stands in the south-west at this hour: the view angle lies
    // between south (270) and west (360).
    ASSERT_TRUE(view.State().navigator);
    const int angle = view.State().navigator->GetAngle();
    EXPECT_GT(angle, 270);
    EXPECT_LT(angle, 360);
}

} // namespace
} // namespace nokra
