#include "app/WidgetPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Presses Enter on the question box once it is open; reports the default
// button's text.
class EnterOnTheQuestion {
public:
    EnterOnTheQuestion()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            poll_.stop();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll_.start(10);
    }
    bool defaultIsNo = false;

private:
    QTimer poll_;
};

TEST(WidgetPrompts, EnterAnswersNoToAQuestionWhoseYesLosesData)
{
    WidgetPrompts prompts;
    {
        EnterOnTheQuestion enter;
        EXPECT_FALSE(prompts.AskYesNoDefaultNo(QStringLiteral("Delete the current data ?")));
        EXPECT_TRUE(enter.defaultIsNo);
    }
    {
        EnterOnTheQuestion enter;
        EXPECT_TRUE(prompts.AskYesNo(QStringLiteral("Retry ?")));
        EXPECT_FALSE(enter.defaultIsNo);
    }
}

} // namespace
} // namespace nokra
