/*
 * Checks the default answer and the icon of the real message boxes, with a helper that must be
 * created before the blocking prompt call it is to answer.
 */
#include "app/WidgetPrompts.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace nokra {
namespace {

// Presses Enter on the message box once it is open; reports whether No was
// its default button and which icon it showed.
class EnterOnTheBox {
public:
    // The prompt runs its own event loop until it is answered, so the key press has to come from a
    // timer firing inside that loop. Ticks before the box is open do nothing.
    EnterOnTheBox()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            // Stopped first, so that no second press follows; the default button and icon are read
            // before the key closes the box.
            poll_.stop();
            defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
            icon = box->icon();
            QTest::keyClick(box, Qt::Key_Return);
        });
        poll_.start(10);
    }
    bool defaultIsNo = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    QTimer poll_;
};

TEST(WidgetPrompts, EnterAnswersNoToAQuestionWhoseYesLosesData)
{
    WidgetPrompts prompts;
    {
        EnterOnTheBox enter;
        EXPECT_FALSE(prompts.AskYesNoDefaultNo(QStringLiteral("Delete the current data ?")));
        EXPECT_TRUE(enter.defaultIsNo);
    }
    {
        EnterOnTheBox enter;
        EXPECT_TRUE(prompts.AskYesNo(QStringLiteral("Retry ?")));
        EXPECT_FALSE(enter.defaultIsNo);
    }
}

TEST(WidgetPrompts, APlainMessageHasNoIconAndAnInformationOneHas)
{
    WidgetPrompts prompts;
    {
        EnterOnTheBox enter;
        prompts.Tell(QStringLiteral("Auto update."));
        EXPECT_EQ(enter.icon, QMessageBox::NoIcon);
    }
    {
        EnterOnTheBox enter;
        prompts.Inform(QStringLiteral("wrote."));
        EXPECT_EQ(enter.icon, QMessageBox::Information);
    }
}

} // namespace
} // namespace nokra
