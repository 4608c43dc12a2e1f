// Comets and asteroids in the window: Vesta imported, found by name, drawn,
// tapped, and still the tapped object after the frames that follow.
#include "BundledSkyWindow.h"
#include "catalogue/SkyObject.h"
#include "commands/CommandTable.h"
#include "overlays/MinorBodyLayer.h"
#include "support/BundledData.h"

#include <gtest/gtest.h>

namespace nokra {
namespace {

// 2027-01-03 21:00 at the default place (+9 h): Vesta near opposition,
// high in Taurus.
class NokraViewOrbitsTest : public BundledSkyWindowTest {
protected:
    NokraViewOrbitsTest() : BundledSkyWindowTest(astro::DateTime{2027, 1, 0, 3, 12, 0, 0, 0})
    {
        document_.ClearOrbits();
        summary_ = document_.ImportOrbits(OrbitSampleFile("mpcorb-sample.txt"));
    }

    std::optional<QPoint> DrawnVesta() const
    {
        const DrawnObjectList& list = view_->Frames().Drawn();
        for (int i = 0; i < list.Count() && list[i].record; ++i)
            if (AsMinorBody(*list[i].record) && NameText(*list[i].record) == QStringLiteral("(4) Vesta"))
                return QPoint(list[i].x, list[i].y);
        return std::nullopt;
    }

    QString summary_;
};

TEST_F(NokraViewOrbitsTest, VestaIsFoundDrawnAndTapped)
{
    EXPECT_TRUE(summary_.contains(QStringLiteral("小惑星 2"))) << summary_.toStdString();
    CNokraView& view = MakeView(480, 640);
    SettleStartUp();
    ASSERT_TRUE(view.Finder().FindAndShow(QStringLiteral("Vesta")));
    EXPECT_EQ(view.State().settings.m_screenMode, ScreenMode::Zoom);
    ASSERT_TRUE(WaitFor([&] { return view.Finder().PendingFound() == nullptr; }, 10000));
    Settle();
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("(4) Vesta"))) << view.InformationText().toStdString();
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("AU"))) << view.InformationText().toStdString();

    // The zoom view is turned on it: the frame draws it near the middle.
    const std::optional<QPoint> at = DrawnVesta();
    ASSERT_TRUE(at.has_value());
    EXPECT_LT((*at - QPoint(view.width() / 2, view.State().m_chartDiameter / 2)).manhattanLength(), 6);

    view.Tap(*at);
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    ASSERT_NE(AsMinorBody(*view.State().m_tapRecord), nullptr);
    EXPECT_TRUE(view.InformationText().contains(QStringLiteral("(4) Vesta")));
    // The frame's own record stays the tapped object after new frames.
    Redraw();
    Redraw();
    ASSERT_NE(view.State().m_tapRecord, nullptr);
    EXPECT_EQ(NameText(*view.State().m_tapRecord), QStringLiteral("(4) Vesta"));
}

// "Import orbits..." in the tool menu: the file chosen is imported, the
// window says what it holds, and the chart draws the new objects.
TEST_F(NokraViewOrbitsTest, TheToolMenusImportTellsWhatItRead)
{
    MakeView(480, 640);
    SettleStartUp();
    prompts_.chosenPath = OrbitSampleFile("comets-sample.txt");
    prompts_.asked.clear();
    ASSERT_TRUE(CommandTable::Standard().Execute(32974, *frame_));
    ASSERT_EQ(prompts_.asked.size(), 2);
    EXPECT_TRUE(prompts_.asked[0].startsWith(QStringLiteral("open "))) << prompts_.asked[0].toStdString();
    EXPECT_TRUE(prompts_.asked[1].startsWith(QStringLiteral("inform 彗星 4、小惑星 0 の軌道要素を読み込みました")))
        << prompts_.asked[1].toStdString();
    EXPECT_TRUE(prompts_.asked[1].contains(QStringLiteral("保存しているのは彗星 4、小惑星 2 です")))
        << prompts_.asked[1].toStdString();
    ASSERT_NE(document_.Orbits(), nullptr);
    EXPECT_EQ(document_.Orbits()->size(), 6u);

    // Cancelled: nothing read, nothing said.
    prompts_.chosenPath.clear();
    prompts_.asked.clear();
    ASSERT_TRUE(CommandTable::Standard().Execute(32974, *frame_));
    EXPECT_EQ(prompts_.asked.size(), 1); // the file dialog alone
    EXPECT_EQ(document_.Orbits()->size(), 6u);
}

} // namespace
} // namespace nokra
