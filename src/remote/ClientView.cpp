/*
 * Gives a phone's view as JSON and changes it from a JSON body. ApplyClientView reads the fields
 * into optionals through NumberIn and TextOf, looks up the names, then works on a copy of the view
 * in a fixed order: place, zone, instant, clock, direction, object, field, zoom. Later steps read
 * what earlier ones set, so the order has to stay. FollowClock and TurnClientViewOn act on that
 * copy, which replaces the caller's view at the end.
 */
#include "remote/ClientView.h"

#include "astro/TimeArguments.h"
#include "catalogue/NameIndex.h"
#include "catalogue/TargetPlace.h"
#include "document/ValueText.h"
#include "interaction/SearchList.h"
#include "overlays/FieldOfViewLayer.h"
#include "platform/Clock.h"
#include "remote/RemoteFrame.h"
#include "render/ChartScale.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/PlaceTime.h"
#include "timestep/TimeSteps.h"

#include <QJsonValue>
#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// A name's position is the value kept in m_zoomOrientation: 0 sky, 1 inverted, 2 mirrored.
// Reordering the list would change what existing settings mean.
const QStringList& Orientations()
{
    static const QStringList names = {"sky", "inverted", "mirrored"};
    return names;
}

// The settings hold whole degrees counted from 90 degrees before azimuth 0: direction 2 with
// offset 45 is 225, less 90 gives azimuth 135. Adding 720 keeps the sum positive for fmod, so
// direction 0 with offset 0 gives 270 and not -90. The fraction of a fine aim counts only while
// its whole angle equals that of the settings; once they differ it belongs to an earlier
// direction.
double AzimuthOf(const ViewState& state)
{
    const ViewSettings& s = state.settings;
    const int angle = s.m_direction * 90 + s.m_halfOffset;
    const double fraction = state.m_fineAim && state.m_fineAim->angle == angle ? state.m_fineAim->angleFraction : 0.0;
    return std::fmod(angle + fraction - 90 + 720.0, 360.0);
}

double AltitudeOf(const ViewState& state)
{
    const ViewSettings& s = state.settings;
    // As with the azimuth, the fraction is used only while the fine aim was made for this whole
    // height.
    const double fraction =
        state.m_fineAim && state.m_fineAim->height == s.m_zoomHeight ? state.m_fineAim->heightFraction : 0.0;
    return s.m_zoomHeight + fraction;
}

QString LocalText(const astro::DateTime& t)
{
    // Seconds are cut, not rounded: 59.7 prints as 59, where rounding would give 60.
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             static_cast<int>(t.second));
}

// A number of the body within a range, or a refusal.
bool NumberIn(const QJsonObject& body, const char* name, double low, double high, std::optional<double>& out,
              QString& error)
{
    // A missing field passes and leaves out empty, which is how the caller tells "not given" from
    // a value. Both limits are allowed; a JSON null is refused, as it is no number.
    if (!body.contains(name))
        return true;
    const QJsonValue value = body.value(name);
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < low || value.toDouble() > high) {
        error = QStringLiteral("%1 must be a number from %2 to %3").arg(name).arg(low).arg(high);
        return false;
    }
    out = value.toDouble();
    return true;
}

bool TextOf(const QJsonObject& body, const char* name, int longest, std::optional<QString>& out, QString& error)
{
    if (!body.contains(name))
        return true;
    const QJsonValue value = body.value(name);
    // Null counts as given but empty, unlike a missing field: "field": null reaches the caller as
    // an empty text and takes the field off the view.
    if (value.isNull()) {
        out = QString();
        return true;
    }
    if (!value.isString() || value.toString().size() > longest) {
        error = QStringLiteral("%1 must be a text of at most %2 characters").arg(name).arg(longest);
        return false;
    }
    out = value.toString();
    return true;
}

} // namespace

QJsonObject ClientViewJson(const ClientView& view, int frameWidth, int frameHeight)
{
    // Scale and zoom depend on the frame size, so they come from a copy prepared for it, and the
    // stored view is not touched. A frame 360 pixels wide at 8 pixels a degree reports a viewWidth
    // of 45.
    const ViewState prepared = PreparedView(view.state, frameWidth, frameHeight);
    const ViewSettings& s = view.state.settings;
    const double perDegree = PixelsPerDegree(prepared);
    const int zoom = ShownZoom(prepared);
    return QJsonObject{
        {"mode", s.m_screenMode},
        {"az", std::round(AzimuthOf(view.state) * 100) / 100},
        {"alt", std::round(AltitudeOf(view.state) * 100) / 100},
        {"zoom", zoom},
        {"viewWidth", perDegree > 0 ? std::round(frameWidth / perDegree * 100) / 100 : 0.0},
        {"object", view.object.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(view.object)},
        {"field", view.state.m_field ? QJsonValue(view.state.m_field->name) : QJsonValue(QJsonValue::Null)},
        {"orientation", Orientations().value(s.m_zoomOrientation, "sky")},
        {"local", LocalText(ShownLocalTime(view.state))},
        {"zone", s.m_zone},
        {"follow", view.follow},
        {"red", s.m_allRed},
        {"lat", s.m_latDeg + s.m_latMin / 60.0},
        {"lon", s.m_longDeg + s.m_longMin / 60.0},
    };
}

void FollowClock(ClientView& view)
{
    if (!view.follow)
        return;
    SetToClock(view.state, SystemClock().UtcNow());
}

bool TurnClientViewOn(ClientView& view, const NameMatch& match, QString& error)
{
    ViewState& state = view.state;
    const ViewSettings& s = state.settings;
    const astro::Observer observer{s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin};
    const astro::DateTime utc = ShownUniversalTime(state);
    const astro::Equatorial seen = ChartPlaceOfDate(*match.target, observer, utc);
    const astro::SiderealState place = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::Horizontal horizontal =
        astro::EquatorialToHorizontal(seen.ra, seen.dec, place.latitude, place.siderealTime);
    // Tested before anything is written, so a refusal leaves the view as it was. An altitude of
    // exactly 0 passes.
    if (horizontal.altitude < 0) {
        error = BestKnownName(match) + QStringLiteral(" is below the horizon then");
        return false;
    }
    // Radians become degrees, held to the heights the zoom view accepts; an object outside them is
    // not quite centred.
    const double altitude = std::clamp(horizontal.altitude * 180 / astro::kPi, double(ZoomNavigatorState::kMinAltitude),
                                       double(ZoomNavigatorState::kMaxSpunAltitude));
    AimZoomView(state, horizontal.azimuth * 180 / astro::kPi, altitude);
    view.object = BestKnownName(match);
    ++view.changes;
    return true;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
bool ApplyClientView(ClientView& view, const QJsonObject& body, const Equipment& equipment, const FindName& find,
                     QString& error)
{
    static const QStringList kKnown = {"mode",   "az",          "alt",   "zoom", "viewWidth", "object",
                                       "field",  "orientation", "local", "zone", "follow",    "width",
                                       "height", "red",         "lat",   "lon"};
    // An unknown name is refused rather than skipped, so a misspelt field does not look applied.
    // The name is cut to 40 characters to keep the message short.
    for (auto it = body.begin(); it != body.end(); ++it)
        if (!kKnown.contains(it.key())) {
            error = QStringLiteral("no view field is called %1").arg(it.key().left(40));
            return false;
        }
    std::optional<double> mode, az, alt, zoom, viewWidth, width, height, lat, lon;
    std::optional<QString> object, field, orientation, local, zone;
    // The chain stops at the first refusal, so error describes that field.
    if (!NumberIn(body, "mode", 0, 22, mode, error) || !NumberIn(body, "az", 0, 360, az, error)
        || !NumberIn(body, "alt", ZoomNavigatorState::kMinAltitude, ZoomNavigatorState::kMaxSpunAltitude, alt, error)
        || !NumberIn(body, "zoom", ZoomNavigatorState::kMinZoom, ZoomNavigatorState::kMaxDeepZoom, zoom, error)
        || !NumberIn(body, "viewWidth", 0.01, 360, viewWidth, error) || !NumberIn(body, "width", 16, 4096, width, error)
        || !NumberIn(body, "height", 16, 4096, height, error) || !NumberIn(body, "lat", -90, 90, lat, error)
        || !NumberIn(body, "lon", -180, 180, lon, error)
        || !TextOf(body, "object", NameIndex::kLongestQuery, object, error) || !TextOf(body, "field", 120, field, error)
        || !TextOf(body, "orientation", 20, orientation, error) || !TextOf(body, "local", 25, local, error)
        || !TextOf(body, "zone", 64, zone, error))
        return false;
    static const QList<int> kModes = {0, 1, 2, 11, 21, 22};
    // The range check lets 2.5 through, and cast to int it would pass as 2; the comparison with
    // floor refuses it.
    if (mode && (!kModes.contains(static_cast<int>(*mode)) || *mode != std::floor(*mode))) {
        error = QStringLiteral("mode must be one of 0, 1, 2, 11, 21, 22");
        return false;
    }
    for (const char* flag : {"follow", "red"})
        if (body.contains(flag) && !body.value(flag).isBool()) {
            error = QStringLiteral("%1 must be true or false").arg(flag);
            return false;
        }
    if (lat.has_value() != lon.has_value()) {
        error = QStringLiteral("give lat and lon together");
        return false;
    }
    if (zoom && viewWidth) {
        error = QStringLiteral("give zoom or viewWidth, not both");
        return false;
    }
    if (object && (az || alt)) {
        error = QStringLiteral("object says where to look: give it or az and alt, not both");
        return false;
    }
    if (orientation && !Orientations().contains(*orientation)) {
        error = QStringLiteral("orientation must be sky, inverted or mirrored");
        return false;
    }
    std::optional<astro::DateTime> instant;
    if (local && !local->isEmpty()) {
        QString parseError;
        QString text = *local;
        // "2024-05-01T21:30" has 16 characters and becomes "2024-05-01T21:30:00".
        if (text.size() == 16) // minutes only
            text += QStringLiteral(":00");
        instant = ParseDateTime(text, true, parseError);
        if (!instant) {
            error = QStringLiteral("local: ") + parseError;
            return false;
        }
    }
    if (zone && !zone->isEmpty() && !IsKnownZone(*zone)) {
        error = QStringLiteral("no time zone is called %1").arg(*zone);
        return false;
    }
    std::optional<FieldOfView> chosenField;
    if (field && !field->isEmpty()) {
        chosenField = FieldNamed(equipment, *field);
        if (!chosenField) {
            error = QStringLiteral("the equipment has no field called %1").arg(*field);
            return false;
        }
    }
    std::optional<NameMatch> target;
    // Only the name is looked up here. Whether the object is above the horizon depends on the new
    // place and instant, so that waits until they are set.
    if (object && !object->isEmpty()) {
        target = find(*object);
        if (!target) {
            error = QStringLiteral("nothing is named \"%1\"").arg(*object);
            return false;
        }
    }

    // Checked: applied on a copy, kept only when the whole of it went well.
    ClientView next = view;
    ViewState& state = next.state;
    ViewSettings& s = state.settings;
    if (mode)
        s.m_screenMode = static_cast<int>(*mode);
    if (body.contains("red"))
        s.m_allRed = body.value("red").toBool();
    if (lat) {
        // Whole minutes, the minutes with the sign of the degrees.
        const auto degMin = [](double value, int& degrees, int& minutes) {
            // Division and remainder both truncate towards zero, so the parts share a sign: -33.87
            // gives -2032 minutes, hence -33 and -52. For -0.5 the degrees are 0 and the minutes
            // -30, so the sign survives below one degree.
            const long total = std::lround(value * 60);
            degrees = static_cast<int>(total / 60);
            minutes = static_cast<int>(total % 60);
        };
        degMin(*lat, s.m_latDeg, s.m_latMin);
        degMin(*lon, s.m_longDeg, s.m_longMin);
    }
    if (zone) {
        // A zone keeps the shown local time.
        const astro::DateTime shown = ShownLocalTime(state);
        // The local time was read under the old zone, before this line replaces it. The offset is
        // then taken under the new zone, and showing the same local time again moves the instant.
        s.m_zone = *zone;
        s.m_timeZone = WholeHourDifference(LocalUtcOffsetMinutes(s, shown));
        ShowLocalTime(state, shown);
    }
    // Comes after the zone, so a local time sent with a new zone is read in that zone. Giving a
    // time stops the clock from being followed.
    if (instant) {
        ShowLocalTime(state, *instant);
        next.follow = false;
    }
    // Comes after the instant, so an explicit "follow": true wins over a local time in the same
    // body, and FollowClock then replaces that time with now.
    if (body.contains("follow"))
        next.follow = body.value("follow").toBool();
    FollowClock(next);
    // When only one of the two is given, the other keeps its present value.
    if (az || alt)
        AimZoomView(state, az.value_or(AzimuthOf(state)), alt.value_or(AltitudeOf(state)));
    // A view aimed by hand, or switched to a mode other than Zoom, is no longer turned on the
    // object. A new target writes its name again just below.
    if (az || alt || (mode && s.m_screenMode != ScreenMode::Zoom))
        next.object.clear();
    // This step can still refuse after all the checks, for an object below the horizon. Only the
    // copy has changed by then.
    if (target && !TurnClientViewOn(next, *target, error))
        return false;
    // An empty or null field leaves chosenField empty, which removes the field from the view.
    if (field)
        state.m_field = chosenField;
    // Zooms past 900 count on a chart larger than the handheld's: they are
    // held to the range of a frame of the size given (360 x 640 unless said).
    const int w = width ? static_cast<int>(*width) : 360;
    const int h = height ? static_cast<int>(*height) : 640;
    ViewState sized = PreparedView(state, w, h);
    sized.navigator.reset();
    // An explicit zoom goes before a view width, and either goes before the zoom that fits a newly
    // chosen field. The width's zoom is capped before rounding, since a very narrow view may ask
    // for more than the deepest zoom.
    if (zoom)
        SetShownZoom(sized, static_cast<int>(std::lround(*zoom)));
    else if (viewWidth)
        SetShownZoom(sized, static_cast<int>(std::lround(std::min(ZoomForViewWidth(sized, *viewWidth),
                                                                  double(ZoomNavigatorState::kMaxDeepZoom)))));
    else if (field && chosenField)
        SetShownZoom(sized, ZoomFittingField(PreparedView(state, w, h), *chosenField));
    // Only the two zoom values return from the sized copy; its other preparation for this frame
    // size stays out of the view. They are copied even when no zoom was asked for.
    s.m_zoomFactor = sized.settings.m_zoomFactor;
    s.m_zoomDeep = sized.settings.m_zoomDeep;
    if (orientation)
        s.m_zoomOrientation = static_cast<int>(Orientations().indexOf(*orientation));
    ++next.changes;
    view = next;
    return true;
}

} // namespace nokra
