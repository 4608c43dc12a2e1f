/*
 * Lists what stands high enough at the shown instant and turns the zoom view to a chosen record.
 * BuildSearchList works out the sky once, passes each candidate through ListedAltitude and stores
 * its text with a SearchReference, which SearchRecord later resolves to the record. TurnZoomViewTo
 * converts that record's place to azimuth and altitude and leaves the change of the view to
 * AimZoomView. References are plain positions in the document's lists, so a search list should be
 * built anew when those lists change.
 */
#include "interaction/SearchList.h"

#include "astro/Angles.h"
#include "astro/SkyOfDate.h"
#include "astro/TimeArguments.h"
#include "catalogue/SkyObject.h"
#include "document/NokraDoc.h"
#include "interaction/HitTest.h"
#include "interaction/RecordTexts.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace nokra {
namespace {

constexpr int kLowestListed = 5;

// What the altitude formula needs of the place and instant, computed once per list because it is
// the same for each record. The angle theta is in radians, like the records' right ascension.
struct Sky {
    double sinLat;
    double cosLat;
    double theta;
};

Sky SkyAt(const ViewState& view)
{
    const ViewSettings& s = view.settings;
    const astro::SiderealState state = astro::SiderealStateAt(ShownUniversalTime(view), s.m_longDeg, s.m_longMin,
                                                              s.m_latDeg, s.m_latMin, s.m_halfOffset);
    return {std::sin(state.latitude), std::cos(state.latitude), state.siderealTime};
}

// Whole degrees above the horizon when listed (more than 5), else none.
std::optional<int> ListedAltitude(const Sky& sky, const CSkyObject& record)
{
    // The sine of the altitude from latitude, declination and hour angle, where the hour angle is
    // the sidereal time less the right ascension.
    const double s =
        sky.sinLat * std::sin(record.m_dec) + sky.cosLat * std::cos(record.m_dec) * std::cos(sky.theta - record.m_ra);
    // Written as a negated test so that a NaN is turned away together with the places below the
    // horizon.
    if (!(s >= 0))
        return std::nullopt;
    // Rounding can lift the sine a little above 1 near the zenith, where asin would give NaN. The
    // cast drops the fraction, so 5.9 degrees becomes 5 and is not listed, while 6.0 is.
    const int altitude = static_cast<int>(std::asin(std::min(s, 1.0)) * 180 / astro::kPi);
    if (altitude <= kLowestListed)
        return std::nullopt;
    return altitude;
}

QString Tr(const char* text) { return QCoreApplication::translate("SearchList", text); }

// The altitude with its mark: 'm' before a height below 20 degrees, a blank
// before the others ("m13deg", " 40deg"; in English "low 13°", " 40°").
QString MarkedAltitude(int altitude)
{
    if (altitude < 20)
        return Tr(QT_TRANSLATE_NOOP("SearchList", "m%1deg")).arg(altitude);
    return QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("SearchList", "%1deg")).arg(altitude);
}

QChar VisibilitySymbol(const CSkyObject& record, int altitude)
{
    // The cast cuts the fraction, so a magnitude of 7.9 still counts as 7 and can earn the double
    // circle from 46 degrees up. What misses that gets the circle from 15 degrees and the cross
    // below.
    if (static_cast<int>(record.m_mag) <= 7 && altitude >= 46)
        return QChar(0x25CE);
    return altitude >= 15 ? QChar(0x25CB) : QChar(0x00D7);
}

std::optional<QString> CatalogueLine(const CSkyObject& record, int altitude)
{
    const QString text = NameOf(record);
    // Labels are settled before the test for a name text, so they are not dropped by it.
    if (record.m_type == SkyType::Label)
        return QStringLiteral(" %1 %2").arg(text, MarkedAltitude(altitude));
    if (!record.Text())
        return std::nullopt;
    if (record.m_type == SkyType::Star) {
        if (!(record.m_mag < 2.0))
            return std::nullopt;
        return Tr(QT_TRANSLATE_NOOP("SearchList", "BrSt:"))
               + QStringLiteral("%1 %2 %3").arg(text, MarkedAltitude(altitude), ConstellationNameOf(record));
    }
    // Tenths are counted on the magnitude times ten, so that 8.2 (stored as
    // 8.19999...) shows as 8.2, not 8.1.
    const int whole = static_cast<int>(record.m_mag);
    const int tenth = static_cast<int>(std::fabs(record.m_mag) * 10 + 1e-6) % 10;
    // The five texts go in at one pass, so a percent sign and digit inside a name is not taken for
    // a place marker.
    return QStringLiteral("%1 %2 %3  %4 %5")
        .arg(DesignationLabel(record), QString(VisibilitySymbol(record, altitude)), text,
             Tr(QT_TRANSLATE_NOOP("SearchList", "%1.%2mag")).arg(whole).arg(tenth), MarkedAltitude(altitude));
}

} // namespace

std::vector<SearchLine> BuildSearchList(const ViewState& view, CNokraDoc& document)
{
    const Sky sky = SkyAt(view);
    std::vector<SearchLine> lines;
    if (view.settings.m_userTapText) {
        const SkyObjectList& taps = document.UserTaps();
        for (std::size_t i = 0; i < taps.size(); ++i) {
            const CSkyObject& tap = *taps[i];
            // The value equals UserTapAction::ShowText. The reference keeps the tap's position in
            // the whole list, counting the skipped ones, because SearchRecord indexes that same
            // list.
            if (tap.m_type != 3)
                continue;
            if (const auto altitude = ListedAltitude(sky, tap)) {
                const QString text = NameOf(tap);
                lines.push_back(
                    {QStringLiteral("R:%1 %2").arg(text, Tr(QT_TRANSLATE_NOOP("SearchList", "%1deg")).arg(*altitude)),
                     {true, static_cast<int>(i)}});
            }
        }
    }
    const SkyObjectList& catalogue = document.Catalogue();
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CSkyObject& record = *catalogue[i];
        // Solar-system entries are left to the slot table below, which gives them their own order
        // and wording.
        if (IsSolarSystemEntry(record))
            continue;
        const auto altitude = ListedAltitude(sky, record);
        if (!altitude)
            continue;
        if (auto text = CatalogueLine(record, *altitude))
            lines.push_back({*text, {false, static_cast<int>(i)}});
    }
    struct Body {
        int slot;
        const char* format;
    };
    // The row order is the order in the list; slot is what SpecialIndex is asked for. The formats
    // are only marked for translation here, and Tr looks them up when a line is made, so the table
    // can stay constant.
    static constexpr Body kBodies[] = {{3, QT_TRANSLATE_NOOP("SearchList", "  Jupitor  %1")},
                                       {2, QT_TRANSLATE_NOOP("SearchList", "  Mars  %1deg")},
                                       {4, QT_TRANSLATE_NOOP("SearchList", "  Sattern  %1deg")},
                                       {1, QT_TRANSLATE_NOOP("SearchList", "  Vinus  %1deg")},
                                       {0, QT_TRANSLATE_NOOP("SearchList", "  Macury  %1deg")},
                                       {7, QT_TRANSLATE_NOOP("SearchList", "  Moon  %1deg")}};
    for (const Body& body : kBodies) {
        const int index = document.SpecialIndex(body.slot);
        // Index 0 is taken as no entry for this body, and an index past the catalogue's end is
        // skipped as well.
        if (index == 0 || index >= static_cast<int>(catalogue.size()))
            continue;
        if (const auto altitude = ListedAltitude(sky, *catalogue[static_cast<std::size_t>(index)]))
            lines.push_back({Tr(body.format).arg(*altitude), {false, index}});
    }
    return lines;
}

const CSkyObject* SearchRecord(CNokraDoc& document, const SearchReference& reference)
{
    const SkyObjectList& list = reference.userTap ? document.UserTaps() : document.Catalogue();
    // The sign is tested before the cast, which would turn a negative index into a huge one. The
    // pointer returned is borrowed: the document's list keeps the record.
    if (reference.index < 0 || reference.index >= static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<std::size_t>(reference.index)].get();
}

void TurnZoomViewTo(ViewState& view, const CSkyObject& record)
{
    const ViewSettings& s = view.settings;
    const astro::SiderealState sky = astro::SiderealStateAt(ShownUniversalTime(view), s.m_longDeg, s.m_longMin,
                                                            s.m_latDeg, s.m_latMin, s.m_halfOffset);
    // Where the chart draws it: a J2000 place turned into the sky of date.
    const astro::Equatorial seen = HoldsPlaceOfDate(record)
                                       ? astro::Equatorial{record.m_ra, record.m_dec}
                                       : astro::ApparentOfDate(astro::SkyOfDateAt(ShownUniversalTime(view)),
                                                               astro::Equatorial{record.m_ra, record.m_dec});
    const astro::Horizontal place = astro::EquatorialToHorizontal(seen.ra, seen.dec, sky.latitude, sky.siderealTime);
    AimZoomView(view, place.azimuth * 180 / astro::kPi, place.altitude * 180 / astro::kPi);
}

void AimZoomView(ViewState& view, double azimuthDegrees, double altitudeDegrees)
{
    ViewSettings& s = view.settings;
    // The way back is saved only on entering the zoom view, before the mode, direction and offset
    // are overwritten. Aiming again while zoomed keeps the first return place.
    if (s.m_screenMode != ScreenMode::Zoom) {
        view.m_aimReturn = ScreenReturn{s.m_screenMode, s.m_direction, s.m_halfOffset, s.m_viewHeight};
        view.m_prevScreenMode = s.m_screenMode;
        s.m_screenMode = ScreenMode::Zoom;
    }
    // From here the azimuth runs from -180 to 180 degrees.
    azimuthDegrees = std::remainder(azimuthDegrees, 360.0);
    const int azimuth = static_cast<int>(azimuthDegrees);
    const int altitude = static_cast<int>(altitudeDegrees);
    // The angle is the azimuth plus 90, brought into 0 to 359. An azimuth of 200 was folded to
    // -160 above, gives -70 here and so becomes 290.
    int angle = azimuth + 90;
    if (angle < 0)
        angle = azimuth + 450;
    // The whole degrees below are what the navigator shows; a large chart
    // adds the fractions, so that the place stands at the centre.
    const double exactAngle = azimuthDegrees + (azimuth + 90 < 0 ? 450 : 90);
    // The wrap is decided on the whole azimuth for both angles, so they cannot part by a full
    // turn. An azimuth of -90.5 is cut to -90, the angle is 0 and the fraction -0.5; fractions may
    // thus be negative.
    view.m_fineAim = FineAim{angle, altitude, exactAngle - angle, altitudeDegrees - altitude};
    // The angle is stored as a quarter and the degrees beyond it: 290 gives direction 3 and offset
    // 20.
    s.m_direction = angle / 90;
    s.m_halfOffset = angle % 90;
    // While a navigator exists it takes the angle and height, and m_zoomHeight keeps its old
    // value.
    if (view.navigator) {
        view.navigator->SetAngle(angle);
        view.navigator->height = altitude;
    } else {
        s.m_zoomHeight = altitude;
    }
}

} // namespace nokra
