#pragma once

// A test of the whole window on the bundled sky: the data files copied once
// per test program from the run's bundled sky, a profile in a folder of the test's own, the document
// loaded from them, and the main window with its view made on demand.

#include "WindowTestSupport.h"
#include "app/NokraView.h"
#include "app/PhoneRemoteSession.h"
#include "app/TelescopeServing.h"
#include "document/NokraDoc.h"
#include "frame/MainFrame.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "support/BundledData.h"
#include "support/FakePrompts.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class BundledSkyWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (data_ == nullptr) {
            data_ = new QTemporaryDir;
            ASSERT_TRUE(CopyBundledData(data_->path()));
        }
    }
    static void TearDownTestSuite()
    {
        delete data_;
        data_ = nullptr;
    }

    explicit BundledSkyWindowTest(nokra::astro::DateTime now)
        : profile_(dir_.filePath("profile.ini")), document_(profile_, prompts_), clock_(now)
    {
        profile_.WriteProfileString("NOKRA", "NOKRA_DATA", data_->filePath("nokra.dat"));
        document_.OnNewDocument();
    }

    // The main window with a chart of width × height, after its first frames;
    // beforeStart sees the view before its first update, as the program's
    // start does.
    nokra::CNokraView& MakeView(int width = 480, int height = 480,
                                const std::function<void(nokra::CNokraView&)>& beforeStart = {})
    {
        frame_ = std::make_unique<nokra::CMainFrame>(profile_, clock_, prompts_);
        view_ = new nokra::CNokraView(document_, profile_, prompts_, clock_);
        frame_->AttachView(view_);
        if (beforeStart)
            beforeStart(*view_);
        frame_->resize(width, height + 80);
        frame_->show();
        view_->OnInitialUpdate();
        Settle();
        return *view_;
    }
    // "Phone remote..." opens the phone remote's dialog with the telescope
    // servers' page, as the window's own start wires it.
    void AttachPhoneRemote()
    {
        phones_ = std::make_unique<nokra::PhoneRemoteSession>(document_, profile_, view_->Scope().Owner());
        telescopeServers_ =
            std::make_unique<nokra::TelescopeServing>(*frame_, profile_, clock_, view_->Scope().Owner());
        frame_->SetPhoneRemote([this] { phones_->ShowDialog(frame_.get(), telescopeServers_.get()); });
    }
    void Settle() { ASSERT_TRUE(SettleFrames(*view_)); }
    // Past the redraws of the first second (the bars settling, a first paint
    // that found no frame), after which only the test's own frames come.
    void SettleStartUp()
    {
        ASSERT_TRUE(WaitFor([&] { return !frame_->StartUpPending() && !view_->StartUpRefreshPending(); }));
        Settle();
    }
    void Redraw()
    {
        view_->Refresh();
        Settle();
    }
    std::optional<QPoint> DrawnAt(const nokra::CSkyObject* record) const { return ::DrawnAt(*view_, record); }

    static inline QTemporaryDir* data_ = nullptr;
    QTemporaryDir dir_;
    nokra::Profile profile_;
    FakePrompts prompts_;
    nokra::CNokraDoc document_;
    nokra::SettableClock clock_;
    std::unique_ptr<nokra::CMainFrame> frame_;
    nokra::CNokraView* view_ = nullptr;
    std::unique_ptr<nokra::PhoneRemoteSession> phones_;
    std::unique_ptr<nokra::TelescopeServing> telescopeServers_;
};
