/*
 * Turns the command's options into a ViewState, loads the sky and draws one frame into a PNG.
 * Settings build up in layers: the defaults, then --set, then the named options, so a later layer
 * wins. Time and place must be settled before the zoom view is aimed, because --object computes
 * where its target stands at that moment. RenderSky loads the document on first use and hands the
 * same one to the name lookup and to the drawing. The geometry is updated before the aiming and
 * again after it.
 */
#include "cli/RenderCommand.h"

#include "astro/TimeArguments.h"
#include "catalogue/ConstellationFiles.h"
#include "catalogue/NameIndex.h"
#include "catalogue/TargetPlace.h"
#include "cli/Arguments.h"
#include "document/DataFolder.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "interaction/SearchList.h"
#include "overlays/FieldOfViewLayer.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"
#include "platform/Profile.h"
#include "platform/SafeWrite.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/Equipment.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"

#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// Nothing to ask on the command line: no file is chosen, nothing is shown.
class SilentPrompts final : public DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    // A question from the document is answered no, so nothing that needs consent goes ahead in an
    // unattended run.
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

// Status 2 is for arguments and catalogues that cannot be used; a PNG that cannot be written
// returns 1 on its own path.
int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli render: " << error << "\n";
    return 2;
}

using OptionMap = std::map<QString, QString>;

// The sky of the frame, read once through the document: when --object
// looks a name up, else before the frame is drawn.
class RenderSky {
public:
    // The flag given tells whether the user named the catalogue; it only changes the wording of
    // the refusal.
    RenderSky(const QString& cataloguePath, bool given)
        : cataloguePath_(cataloguePath), given_(given), document_(cataloguePath, prompts_)
    {
    }

    // The document, read at the first call; null when its catalogue cannot
    // be used, the refusal said.
    CNokraDoc* Open(QTextStream& err)
    {
        // The attempt is marked before the reading, and its outcome is kept in usable_. A second
        // call therefore neither reads again nor repeats the message: it returns the same
        // document, or null.
        if (!opened_) {
            opened_ = true;
            document_.OnNewDocument();
            usable_ = Check(err);
            // The special objects are created only on a catalogue that passed both tests of Check.
            if (usable_)
                document_.CreateSpecialObjects();
        }
        return usable_ ? &document_ : nullptr;
    }

private:
    // Tells apart a catalogue that did not load from one that loaded with fewer records than it
    // announces. The second is refused as well, as a frame drawn from it would lack objects
    // without saying so.
    bool Check(QTextStream& err)
    {
        if (!document_.IsDataLoaded()) {
            if (given_)
                Fail(err, "cannot read the catalogue " + cataloguePath_);
            else
                Fail(err, "no catalogue found: looked for " + cataloguePath_
                              + " (build the data with scripts/make-data.sh or name one with --data)");
            return false;
        }
        if (!document_.IsCatalogueComplete()) {
            Fail(err, QStringLiteral("the catalogue %1 is not a whole catalogue file: it ends before the %2 "
                                     "records it announces (%3 could be read)")
                          .arg(cataloguePath_)
                          .arg(document_.AnnouncedRecords())
                          .arg(document_.Catalogue().size()));
            return false;
        }
        return true;
    }

    QString cataloguePath_;
    bool given_;
    // Declared before document_, which receives it in the constructor: members are built in this
    // order and destroyed in reverse, so the prompts outlive the document.
    SilentPrompts prompts_;
    CNokraDoc document_;
    bool opened_ = false;
    bool usable_ = false;
};

bool Given(const OptionMap& options, const char* name) { return options.count(name) != 0; }

// The zoom view's centre, zoom, field and orientation: --az and --alt (or
// --object, the place of what Find finds), --zoom (or the zoom that fits
// --fov), --orientation. 0, or the exit status of a refusal already said.
// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int AimZoomViewFromOptions(const OptionMap& options, ViewState& view, RenderSky& sky, QTextStream& err)
{
    static const char* const kZoomOptions[] = {"--az",  "--alt",         "--zoom",      "--object",
                                               "--fov", "--orientation", "--view-width"};
    // With none of these options the view keeps the aim from its settings, and the document is not
    // opened here.
    const bool any = std::any_of(std::begin(kZoomOptions), std::end(kZoomOptions),
                                 [&](const char* name) { return Given(options, name); });
    if (!any)
        return 0;
    ViewSettings& s = view.settings;
    // The mode tested is the final one, since --mode and --set have been applied before this call.
    if (s.m_screenMode != ScreenMode::Zoom)
        return Fail(err, "--az, --alt, --zoom, --view-width, --object, --fov and --orientation point the zoom view: "
                         "give --mode 22");
    if (Given(options, "--object") && (Given(options, "--az") || Given(options, "--alt")))
        return Fail(err, "--object says where to look: give it or --az and --alt, not both");
    QString error;
    // Reads an option as a number within inclusive limits, or leaves the message in error and
    // returns nothing. The option must be present, because at() throws for a missing key; hence
    // the Given test before each use. NaN needs the isfinite test, as it would pass both range
    // comparisons.
    const auto number = [&](const char* name, double low, double high) -> std::optional<double> {
        bool ok = false;
        const double value = options.at(name).toDouble(&ok);
        if (!ok || !std::isfinite(value) || value < low || value > high) {
            error = QString("%1 must be a number from %2 to %3: %4").arg(name).arg(low).arg(high).arg(options.at(name));
            return std::nullopt;
        }
        return value;
    };
    std::optional<double> azimuth;
    std::optional<double> altitude;
    // The assignment inside the condition is intended: it stores the value and refuses when there
    // is none.
    if (Given(options, "--az") && !(azimuth = number("--az", 0, 360)))
        return Fail(err, error);
    if (Given(options, "--alt")
        && !(altitude = number("--alt", ZoomNavigatorState::kMinAltitude, ZoomNavigatorState::kMaxSpunAltitude)))
        return Fail(err, error);
    if (Given(options, "--object")) {
        // This may be the first opening of the document. On failure Open has already said why, so
        // only the status is passed on.
        CNokraDoc* document = sky.Open(err);
        if (document == nullptr)
            return 2;
        const std::shared_ptr<const NameIndex> index = document->Names();
        const QString query = options.at("--object");
        // Only the best match is asked for, and whole names must match, so the beginning of a name
        // does not aim the view.
        const std::vector<NameMatch> matches = index->Find(query, 1, NameIndex::Matching::Whole);
        if (matches.empty())
            return Fail(err, "nothing is named \"" + query + "\"");
        const astro::Observer observer{s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin};
        // The moment comes from the view, so ShowLocalTime must have run before. The same instant
        // serves the object's place and the sidereal time, which keeps the two consistent.
        const astro::DateTime utc = ShownUniversalTime(view);
        const astro::Equatorial seen = ChartPlaceOfDate(*matches.front().target, observer, utc);
        if (!astro::IsFinitePlace(seen))
            return Fail(err, "the place of \"" + BestKnownName(matches.front()) + "\" cannot be computed");
        const astro::SiderealState place =
            astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
        // Turns the place on the sky into a direction for this observer; the angles come out in
        // radians, so zero is the horizon and the multiplication by 180 / pi below gives degrees.
        const astro::Horizontal horizontal =
            astro::EquatorialToHorizontal(seen.ra, seen.dec, place.latitude, place.siderealTime);
        if (horizontal.altitude < 0)
            return Fail(err, BestKnownName(matches.front()) + " is below the horizon then");
        azimuth = horizontal.azimuth * 180 / astro::kPi;
        altitude = horizontal.altitude * 180 / astro::kPi;
    }
    // One of --az and --alt may be given alone; the other is then filled from the settings. The
    // azimuth is made from the half offset and the direction: offset 0 with direction 2 gives 0 +
    // 180 + 270 = 450, which wraps to 90.
    if (azimuth || altitude)
        AimZoomView(view, azimuth.value_or(std::fmod(s.m_halfOffset + 90 * s.m_direction + 270, 360.0)),
                    altitude.value_or(s.m_zoomHeight));
    // Comes before the two zoom options, so that an explicit --zoom or --view-width replaces the
    // fitted zoom while the field is still drawn.
    if (Given(options, "--fov")) {
        // The equipment is read from the user's own profile, unlike the view settings, which start
        // from their defaults.
        const Equipment equipment = ReadEquipment(Profile(Profile::UserProfilePath("KOV", "Nokra")));
        view.m_field = FieldNamed(equipment, options.at("--fov"));
        if (!view.m_field) {
            // The refusal lists the names that would have been accepted, since they depend on the
            // user's equipment.
            QStringList names;
            for (const FieldOfView& field : FieldsOf(equipment))
                names << field.name;
            return Fail(err,
                        "no field is named \"" + options.at("--fov") + "\"; the equipment has: " + names.join(", "));
        }
        SetShownZoom(view, ZoomFittingField(view, *view.m_field));
    }
    if (Given(options, "--zoom") && Given(options, "--view-width"))
        return Fail(err, "--zoom and --view-width both set the zoom: give one");
    if (Given(options, "--view-width")) {
        // The widest view is the zoom of 30, the narrowest the chart's deepest zoom.
        const double widest = ViewWidthAtZoom(view, ZoomNavigatorState::kMinZoom);
        // Zoom and width run opposite ways: the deepest zoom gives the lower limit of the width
        // and the smallest zoom the upper one.
        const double narrowest = ViewWidthAtZoom(view, DeepestZoom(view));
        const auto width = number("--view-width", narrowest, widest);
        if (!width)
            return Fail(err, error);
        // The zoom is a whole number, so the width drawn may differ a little from the one asked
        // for.
        SetShownZoom(view, static_cast<int>(std::lround(ZoomForViewWidth(view, *width))));
    }
    if (Given(options, "--zoom")) {
        // A zoom given directly is checked against the fixed limits, not against DeepestZoom as
        // the width is.
        const auto zoom =
            ParseInt(options.at("--zoom"), ZoomNavigatorState::kMinZoom, ZoomNavigatorState::kMaxZoom, error);
        if (!zoom)
            return Fail(err, "--zoom: " + error);
        SetShownZoom(view, *zoom);
    }
    if (Given(options, "--orientation")) {
        static const QStringList kOrientations = {"sky", "inverted", "mirrored"};
        // The position in the list is the value stored: sky 0, inverted 1, mirrored 2. Reordering
        // the names would change what each one draws. The comparison is case-sensitive.
        const qsizetype orientation = kOrientations.indexOf(options.at("--orientation"));
        if (orientation < 0)
            return Fail(err, "--orientation must be sky, inverted or mirrored: " + options.at("--orientation"));
        s.m_zoomOrientation = static_cast<int>(orientation);
    }
    return 0;
}

} // namespace

const CliHelp kRenderHelp{
    "render --out FILE.png --size WxH --local YYYY-MM-DDTHH:MM:SS [--tz H | --zone ID] [--lon D:M] [--lat D:M]\n"
    "       [--mode 0|1|2|11|21|22] [--set SECTION/KEY=VALUE]... [--data nokra.dat]\n"
    "       [--az D --alt D | --object NAME] [--zoom N | --view-width DEG] [--fov NAME]\n"
    "       [--orientation sky|inverted|mirrored]",
    "Draws one frame of the sky into a PNG, headless, with the window's drawing.\n"
    "Modes: 0 all-sky chart, 1 polar alignment, 2 planets, 11 top of the sky,\n"
    "21 direction view, 22 zoom view. Settings start from their defaults.\n"
    "With --mode 22 only: --az (0-360, from north through east) and --alt (4-86) point\n"
    "the zoom view, --object at what find finds; --zoom 30-900, or --view-width in degrees\n"
    "(to about 0.1 above the handheld's chart); --fov draws that field of\n"
    "the equipment (\"25mm 52°\", \"Telrad\") and fits the zoom to it; --orientation\n"
    "shows the view as the eyepiece does.\n"};

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int RunRenderCommand(const QStringList& arguments, QTextStream&, QTextStream& err)
{
    // --set may be given many times; every other option at most once.
    QStringList single;
    QStringList overrides;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // The --set pairs are taken out first so that ParseOptions sees only options that may
        // occur once. The argument after --set is taken as its value whatever it looks like, and
        // the index moves past it.
        if (arguments[i] == "--set") {
            if (i + 1 >= arguments.size())
                return Fail(err, "missing value for --set");
            overrides << arguments[++i];
        } else {
            single << arguments[i];
        }
    }
    QString error;
    const auto options =
        ParseOptions(single,
                     {"--out", "--size", "--local", "--tz", "--zone", "--lon", "--lat", "--mode", "--data", "--az",
                      "--alt", "--zoom", "--object", "--fov", "--orientation", "--view-width"},
                     error);
    if (!options)
        return Fail(err, error);
    // Checked here so that the at() calls on these three options further down cannot throw.
    for (const char* required : {"--out", "--size", "--local"})
        if (options->count(required) == 0)
            return Fail(err, QString("missing %1").arg(required));

    static const QRegularExpression sizePattern(R"(^(\d{1,5})x(\d{1,5})$)");
    const QRegularExpressionMatch size = sizePattern.match(options->at("--size"));
    // If the pattern did not match, the captured texts are empty and both numbers are 0; the test
    // below refuses that. Five digits at most keep the conversion within an int: 1920x1080 gives
    // 1920 and 1080, while 100000x50 does not match at all.
    const int width = size.captured(1).toInt();
    const int height = size.captured(2).toInt();
    if (!size.hasMatch() || width < 16 || height < 16 || width > 10000 || height > 10000)
        return Fail(err, "--size must be WIDTHxHEIGHT, each 16 to 10000 pixels: " + options->at("--size"));

    ViewState view;
    view.settings = DefaultViewSettings();
    // The overrides are applied in the order given, so the last one for a key wins, and the first
    // that is refused ends the command.
    for (const QString& assignment : overrides)
        if (!ApplySettingOverride(view.settings, assignment, error))
            return Fail(err, error);

    // Parsed before the zone is handled, because the offset of a zone depends on the date. It is
    // put into the view only after the place and the zone are final.
    const auto local = ParseDateTime(options->at("--local"), true, error);
    if (!local)
        return Fail(err, error);
    if (auto it = options->find("--tz"); it != options->end()) {
        const auto tz = ParseInt(it->second, -12, 14, error);
        if (!tz)
            return Fail(err, error);
        view.settings.m_timeZone = *tz;
    }
    const std::optional<QString> zone = ReadZone(*options, error);
    // No value means a refused zone; an empty string means that none was given, and the time zone
    // then stays as set so far.
    if (!zone)
        return Fail(err, error);
    if (!zone->isEmpty()) {
        view.settings.m_zone = *zone;
        // The zone must be stored first, since the offset is looked up from these settings at the
        // given local time. The hour field is then set to agree with it.
        view.settings.m_timeZone = WholeHourDifference(LocalUtcOffsetMinutes(view.settings, *local));
    }
    if (auto it = options->find("--lon"); it != options->end()) {
        const auto lon = ParseDegMin(it->second, 180, error);
        if (!lon)
            return Fail(err, error);
        // A place moved by its coordinates alone is named by them.
        if (lon->degrees != view.settings.m_longDeg || lon->minutes != view.settings.m_longMin)
            view.settings.m_locationName.clear();
        view.settings.m_longDeg = lon->degrees;
        view.settings.m_longMin = lon->minutes;
    }
    if (auto it = options->find("--lat"); it != options->end()) {
        const auto lat = ParseDegMin(it->second, 90, error);
        if (!lat)
            return Fail(err, error);
        // Latitude and longitude are compared separately, and a change in either clears the name.
        // Coordinates equal to the present ones keep it.
        if (lat->degrees != view.settings.m_latDeg || lat->minutes != view.settings.m_latMin)
            view.settings.m_locationName.clear();
        view.settings.m_latDeg = lat->degrees;
        view.settings.m_latMin = lat->minutes;
    }
    if (auto it = options->find("--mode"); it != options->end()) {
        // The text itself is compared, so 01 is refused although it is the number 1, and the
        // conversion below cannot fail.
        static const QStringList kModes = {"0", "1", "2", "11", "21", "22"};
        if (!kModes.contains(it->second))
            return Fail(err, "--mode must be one of 0, 1, 2, 11, 21, 22: " + it->second);
        view.settings.m_screenMode = it->second.toInt();
    }

    // The local time given, at the place as the options leave it.
    ShowLocalTime(view, *local);
    const auto data = options->find("--data");
    // The document of the catalogue named, which never touches the user's
    // settings; read once, for --object and the frame alike.
    RenderSky sky(data != options->end() ? data->second : DefaultCataloguePath(), data != options->end());
    // The view needs the frame's size before the aiming, which works out zooms and view widths
    // from the view.
    UpdateGeometry(view, width, height);
    if (const int status = AimZoomViewFromOptions(*options, view, sky, err); status != 0)
        return status;
    // Returns the document already read if --object was used, and reads it now otherwise.
    CNokraDoc* document = sky.Open(err);
    if (document == nullptr)
        return 2;

    // Repeated because the aiming may have changed the direction and the zoom since the first
    // call.
    UpdateGeometry(view, width, height);
    PrepareRefresh(view);
    const SkyFiles files = document->Files();
    view.milkyWayFile = files.MilkyWayOutline();
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before anything is drawn.
    image.fill(Qt::black);
    ConstellationFiles constellationFiles;
    // Lines and figures come from the document's own data folder. The frame gets only a pointer to
    // this object, so it has to live until the drawing is done.
    constellationFiles.SetPaths(files.ConstellationLines(), files.ConstellationFigures());
    {
        // The inner block ends the surface's life before the image is written, so nothing is still
        // painting on it then.
        ImageSurface surface(image);
        DrawFrame(FrameInput{view, *document, &constellationFiles}, surface);
    }
    // The only failure with status 1: the arguments and the catalogue were good, but the result
    // could not be saved.
    if (!WritePng(image, options->at("--out"))) {
        err << "nokra-cli render: cannot write " << options->at("--out") << "\n";
        return 1;
    }
    return 0;
}

} // namespace nokra
