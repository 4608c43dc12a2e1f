#include "FakePrompts.h"
#include "app/NokraDoc.h"
#include "app/NokraView.h"
#include "frame/MainFrame.h"
#include "platform/Profile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nokra {
namespace {

class NokraViewTest : public ::testing::Test {
protected:
    NokraViewTest() : profile_(dir_.filePath("profile.ini")), document_(profile_, prompts_) {}

    QTemporaryDir dir_;
    Profile profile_;
    FakePrompts prompts_;
    CNokraDoc document_;
};

TEST_F(NokraViewTest, MainWindowIsTitledNokraAndTheViewFillsIt)
{
    CMainFrame frame;
    auto* view = new CNokraView(document_, prompts_);
    frame.setCentralWidget(view);
    frame.show();
    view->OnInitialUpdate();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Nokra"));
    EXPECT_EQ(view->Frame().size(), view->size());
    EXPECT_EQ(view->geometry(), frame.centralWidget()->geometry());
}

TEST_F(NokraViewTest, WithoutACatalogueTheUserIsAskedForTheDataFileLater)
{
    CNokraView view(document_, prompts_);
    view.OnInitialUpdate();
    EXPECT_TRUE(view.DataFileAskPending());
    EXPECT_TRUE(prompts_.asked.isEmpty()); // nothing is said at start
}

TEST_F(NokraViewTest, AnsweringNoToRetryLeavesAnEmptySky)
{
    CNokraView view(document_, prompts_);
    prompts_.answerYes = false;
    view.AskForDataFile();
    EXPECT_EQ(prompts_.asked,
              (QStringList{"inform Select the Data file", "open nokra.dat データ(*.dat)", "ask Retry ?"}));
    EXPECT_FALSE(view.DataFileAskPending());
    EXPECT_EQ(&document_.GetSpecialObject(3), &document_.GetSpecialObject(0)); // the dummy
}

TEST_F(NokraViewTest, AnsweringYesAsksAgainLater)
{
    CNokraView view(document_, prompts_);
    prompts_.answerYes = true;
    view.AskForDataFile();
    EXPECT_TRUE(view.DataFileAskPending());
}

} // namespace
} // namespace nokra
