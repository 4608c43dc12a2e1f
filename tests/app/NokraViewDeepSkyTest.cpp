/*
 * Checks the faint "HIP" stars and other deep catalogue objects in the zoom view, on a real window
 * with the bundled data. The fixture turns the view to the Orion Nebula, sets a zoom and redraws;
 * the tests then read the list of objects drawn in that frame. They compare the stars' magnitudes
 * with the limit for the shown state, tap a star at its drawn place and find an object by name.
 * The list and the shown state describe the latest frame, so they are read after the redraw.
 */
#include "BundledSkyWindow.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandTable.h"
#include "render/DeepSkyPlotter.h"
#include "settings/ViewSettings.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

// 2003-03-21 21:00 at the default place (+9 h): Orion in the west.
class NokraViewDeepSkyTest : public BundledSkyWindowTest {
protected:
    // Noon universal time, nine hours behind the local 21:00; the 5 is the weekday, a Friday.
    NokraViewDeepSkyTest() : BundledSkyWindowTest(astro::DateTime{2003, 3, 5, 21, 12, 0, 0, 0}) {}

    // The zoom view on the Orion Nebula at a zoom.
    void ZoomOnOrion(int zoom)
    {
        ASSERT_TRUE(view_->FindAndShow(QStringLiteral("M42")));
        ASSERT_TRUE(view_->State().navigator);
        // Set after the find, which creates the navigator if need be and may pick a zoom of its
        // own.
        view_->State().navigator->zoom = zoom;
        Redraw();
    }

    // The drawn deep stars ("HIP n") and the faintest of them.
    std::pair<int, double> DeepStarsDrawn() const
    {
        // A greater magnitude is a fainter star, so the maximum is the faintest. With no deep star
        // drawn the result is {0, 0}.
        int count = 0;
        double faintest = 0;
        const DrawnObjectList& drawn = view_->Frames().Drawn();
        for (int i = 0; i < drawn.Count(); ++i) {
            const CSkyObject* record = drawn[i].record;
            // Entries may lack a record or a text, so both are tested first; rfind from position 0
            // matches at the start only.
            if (record && record->Text() && std::string(record->Text()).rfind("HIP ", 0) == 0) {
                ++count;
                faintest = std::max(faintest, record->m_mag);
            }
        }
        return {count, faintest};
    }
};

TEST_F(NokraViewDeepSkyTest, TheZoomViewShowsDeepStarsToALimitThatGrowsWithTheZoom)
{
    CNokraView& view = MakeView();
    ZoomOnOrion(50);
    EXPECT_EQ(DeepStarsDrawn().first, 0); // at zoom 50 the main catalogue's sky alone
    ZoomOnOrion(200);
    const auto [at200, faintest200] = DeepStarsDrawn();
    EXPECT_GT(at200, 50);
    // The limit comes from the frame on show, so it has to be asked before the next zoom replaces
    // that frame.
    EXPECT_LE(faintest200, DeepStarLimit(view.Frames().Shown()));
    EXPECT_NEAR(DeepStarLimit(view.Frames().Shown()), 8.5, 0.02);
    ZoomOnOrion(380);
    const auto [at380, faintest380] = DeepStarsDrawn();
    EXPECT_GT(faintest380, faintest200);
    EXPECT_LE(faintest380, DeepStarLimit(view.Frames().Shown()));
    // Beyond the limit of about 8.5 at zoom 200, so these stars cannot have been drawn there.
    EXPECT_GT(faintest380, 9.0);
}

TEST_F(NokraViewDeepSkyTest, ADeepStarIsIdentifiedByATapLikeACatalogueStar)
{
    CNokraView& view = MakeView();
    ZoomOnOrion(300);
    const DrawnObjectList& drawn = view.Frames().Drawn();
    std::optional<QPoint> at;
    QString hip;
    for (int i = 0; i < drawn.Count() && !at; ++i) {
        const CSkyObject* record = drawn[i].record;
        if (record && record->Text() && std::string(record->Text()).rfind("HIP ", 0) == 0 && record->m_mag > 8) {
            // A star with nothing brighter drawn near it.
            bool alone = true;
            // Any other drawn object counts, whatever its magnitude: it has to be more than 8
            // pixels away across or down. One 3 across and 9 down does not disturb, one 8 across
            // and 8 down does.
            for (int j = 0; j < drawn.Count(); ++j)
                alone =
                    alone && (j == i || std::abs(drawn[j].x - drawn[i].x) > 8 || std::abs(drawn[j].y - drawn[i].y) > 8);
            if (alone) {
                at = QPoint(drawn[i].x, drawn[i].y);
                hip = QString::fromLatin1(record->Text());
            }
        }
    }
    ASSERT_TRUE(at);
    view.Tap(*at);
    EXPECT_TRUE(view.InformationText().contains(hip)) << view.InformationText().toStdString();
    EXPECT_TRUE(view.InformationText().contains("Mg")) << view.InformationText().toStdString();
}

TEST_F(NokraViewDeepSkyTest, FindTurnsToAnObjectOfTheDeepCatalogue)
{
    CNokraView& view = MakeView();
    ASSERT_TRUE(view.FindAndShow(QStringLiteral("NGC 1999")));
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    // The first three characters are the designation's number column; the catalogue's name
    // follows, and 1999 is kept in m_number.
    EXPECT_EQ(view.State().m_tapRecord->Designation().substr(3), "NGC");
    EXPECT_EQ(view.State().m_tapRecord->m_number, 1999);
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
}

} // namespace
} // namespace nokra
