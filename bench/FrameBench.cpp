// One complete all-sky frame with the layers built so far, drawn into an
// image as the window does, at a handheld's 480 x 640 and at 1920 x 1080.
// The catalogue is the bundled one when the set-up has built it.
#include "app/DataFolder.h"
#include "app/DocumentPrompts.h"
#include "app/NokraDoc.h"
#include "app/SkyPipeline.h"
#include "app/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "platform/Profile.h"
#include "settings/SettingsStore.h"

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

class NoPrompts final : public nokra::DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

void AllSkyFrame(benchmark::State& state)
{
    QTemporaryDir scratch;
    nokra::Profile profile(scratch.filePath("bench.ini"));
    profile.WriteProfileString("NOKRA", "NOKRA_DATA", nokra::DefaultCataloguePath());
    NoPrompts prompts;
    nokra::CNokraDoc document(profile, prompts);
    document.OnNewDocument();
    document.CreateSpecialObjects();

    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    nokra::ViewState view;
    view.settings = nokra::DefaultViewSettings();
    nokra::astro::SetDateTime(view.m_dateTime, 2003, 3, 21, 21, 0, 0);
    nokra::UpdateGeometry(view, width, height);
    nokra::PrepareRefresh(view);
    QImage image(width, height, QImage::Format_RGB32);
    auto drawn = std::make_unique<nokra::DrawnObjectList>();
    for (auto _ : state) {
        nokra::ViewState frame = view;
        nokra::ImageSurface surface(image);
        nokra::DrawFrame(surface, frame, document, *drawn);
    }
    state.counters["catalogue"] = static_cast<double>(document.Catalogue().size());
}
BENCHMARK(AllSkyFrame)->Args({480, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
