/*
 * Draws one frame of the sky into an image in memory and writes it as a PNG. The options are
 * turned into a ViewState, starting from the default settings. A document is then opened on a
 * temporary profile that names the catalogue, and the frame is drawn from the view and the
 * document together. Every option is checked before the catalogue is loaded, and a catalogue that
 * is absent or incomplete ends the command before anything is drawn.
 */
#include "cli/RenderCommand.h"

#include "catalogue/ConstellationFiles.h"
#include "cli/Arguments.h"
#include "document/DataFolder.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "platform/Profile.h"
#include "platform/SafeWrite.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace nokra {
namespace {

// Nothing to ask on the command line: no file is chosen, nothing is shown.
class SilentPrompts final : public DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    // Every question is answered with no, so the document can never wait for input here.
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli render: " << error << "\n";
    return 2;
}

} // namespace

int RunRenderCommand(const QStringList& arguments, QTextStream&, QTextStream& err)
{
    // --set may be given many times; every other option at most once.
    QStringList single;
    QStringList overrides;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--set") {
            if (i + 1 >= arguments.size())
                return Fail(err, "missing value for --set");
            // Stepping over the value keeps it out of single, even when it begins with two dashes
            // itself.
            overrides << arguments[++i];
        } else {
            single << arguments[i];
        }
    }
    QString error;
    const auto options = ParseOptions(
        single, {"--out", "--size", "--local", "--tz", "--zone", "--lon", "--lat", "--mode", "--data"}, error);
    if (!options)
        return Fail(err, error);
    // Past this loop the three names are known to be present, so the at() calls below cannot
    // throw.
    for (const char* required : {"--out", "--size", "--local"})
        if (options->count(required) == 0)
            return Fail(err, QString("missing %1").arg(required));

    // Five digits at most keep toInt within range. "1280x720" gives 1280 and 720.
    static const QRegularExpression sizePattern(R"(^(\d{1,5})x(\d{1,5})$)");
    const QRegularExpressionMatch size = sizePattern.match(options->at("--size"));
    // Without a match both captures are empty and give 0, so the one test below covers a bad form
    // and a bad size.
    const int width = size.captured(1).toInt();
    const int height = size.captured(2).toInt();
    if (!size.hasMatch() || width < 16 || height < 16 || width > 10000 || height > 10000)
        return Fail(err, "--size must be WIDTHxHEIGHT, each 16 to 10000 pixels: " + options->at("--size"));

    ViewState view;
    view.settings = DefaultViewSettings();
    // The assignments are applied in the order given and before the options that follow, so --tz,
    // --zone, --lon, --lat and --mode win over a --set of the same field.
    for (const QString& assignment : overrides)
        if (!ApplySettingOverride(view.settings, assignment, error))
            return Fail(err, error);

    const auto local = ParseDateTime(options->at("--local"), true, error);
    if (!local)
        return Fail(err, error);
    view.m_dateTime = *local;
    if (auto it = options->find("--tz"); it != options->end()) {
        const auto tz = ParseInt(it->second, -12, 14, error);
        if (!tz)
            return Fail(err, error);
        view.settings.m_timeZone = *tz;
    }
    const std::optional<QString> zone = ReadZone(*options, error);
    if (!zone)
        return Fail(err, error);
    // A zone also replaces the hours given by --tz. The offset is worked out from view.settings
    // and the date, so m_zone and m_dateTime must both be set before it is asked for.
    if (!zone->isEmpty()) {
        view.settings.m_zone = *zone;
        view.settings.m_timeZone = WholeHourDifference(LocalUtcOffsetMinutes(view.settings, view.m_dateTime));
    }
    // Longitude and latitude are handled apart, so the one that is not given keeps its default or
    // its --set value.
    if (auto it = options->find("--lon"); it != options->end()) {
        const auto lon = ParseDegMin(it->second, 180, error);
        if (!lon)
            return Fail(err, error);
        view.settings.m_longDeg = lon->degrees;
        view.settings.m_longMin = lon->minutes;
    }
    if (auto it = options->find("--lat"); it != options->end()) {
        const auto lat = ParseDegMin(it->second, 90, error);
        if (!lat)
            return Fail(err, error);
        view.settings.m_latDeg = lat->degrees;
        view.settings.m_latMin = lat->minutes;
    }
    if (auto it = options->find("--mode"); it != options->end()) {
        // The text itself is compared, so "02" or "+2" is refused although toInt would read it as
        // 2.
        static const QStringList kModes = {"0", "1", "2", "11", "21", "22"};
        if (!kModes.contains(it->second))
            return Fail(err, "--mode must be one of 0, 1, 2, 11, 21, 22: " + it->second);
        view.settings.m_screenMode = it->second.toInt();
    }

    // A private profile: the document records its catalogue path there, never
    // in the user's settings.
    QTemporaryDir scratch;
    // Declared after scratch and so destroyed before it: the folder is removed only when the
    // profile and the document are gone.
    Profile profile(scratch.filePath("render.ini"));
    const auto data = options->find("--data");
    const QString cataloguePath = data != options->end() ? data->second : DefaultCataloguePath();
    // The document learns its catalogue path from this entry, so it must be written before
    // OnNewDocument.
    profile.WriteProfileString("NOKRA", "NOKRA_DATA", cataloguePath);
    SilentPrompts prompts;
    CNokraDoc document(profile, prompts);
    document.OnNewDocument();
    if (!document.IsDataLoaded()) {
        if (data != options->end())
            return Fail(err, "cannot read the catalogue " + data->second);
        return Fail(err, "no catalogue found: looked for " + cataloguePath
                             + " (build the data with scripts/make-data.sh or name one with --data)");
    }
    // A catalogue cut short can still count as loaded, so its completeness is tested apart.
    if (!document.IsCatalogueComplete())
        return Fail(err, QStringLiteral("the catalogue %1 is not a whole catalogue file: it ends before the %2 "
                                        "records it announces (%3 could be read)")
                             .arg(cataloguePath)
                             .arg(document.AnnouncedRecords())
                             .arg(document.Catalogue().size()));
    document.CreateSpecialObjects();

    UpdateGeometry(view, width, height);
    PrepareRefresh(view);
    view.milkyWayFile = document.GetDataFolder() + "Milkey.p92";
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before drawing.
    image.fill(Qt::black);
    auto drawn = std::make_unique<DrawnObjectList>();
    ConstellationFiles constellationFiles;
    constellationFiles.SetPaths(document.GetDataFolder() + "nokraline.dat",
                                document.GetDataFolder() + "nokraconste.dat");
    {
        // The block ends the surface's life before WritePng reads the image.
        ImageSurface surface(image);
        DrawFrame(surface, view, document, *drawn, &constellationFiles);
    }
    if (!WritePng(image, options->at("--out"))) {
        err << "nokra-cli render: cannot write " << options->at("--out") << "\n";
        return 1;
    }
    return 0;
}

} // namespace nokra
