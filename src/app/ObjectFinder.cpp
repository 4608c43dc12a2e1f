// The view's finding by name: the "Find..." dialog, and the jump to the
// chosen object that the remote control's Find shares.
#include "app/ObjectFinder.h"

#include "app/FrameCycle.h"
#include "app/ViewServices.h"
#include "astro/MinorBodyPlace.h"
#include "astro/RiseSet.h"
#include "astro/SunMoon.h"
#include "astro/TimeArguments.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/NameIndex.h"
#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "catalogue/TargetPlace.h"
#include "dialogs/FindDlg.h"
#include "document/NokraDoc.h"
#include "interaction/SearchList.h"
#include "overlays/BodyAppearance.h"
#include "overlays/MinorBodyLayer.h"
#include "render/ChartScale.h"
#include "render/ShownInstant.h"
#include "render/ZoomDepth.h"
#include "settings/PlaceTime.h"

#include <QCoreApplication>
#include <QWidget>
#include <cmath>
#include <utility>

namespace nokra {
namespace {

// How far ahead a rise is looked for: beyond it an object "never rises".
constexpr int kRiseSearchDays = 40;

} // namespace

ObjectFinder::ObjectFinder(ViewServices& view, CNokraDoc& document, ShowInformation showInformation)
    : view_(view), document_(document), showInformation_(std::move(showInformation))
{
    // A found object about to leave the document is shown no more.
    QObject::connect(&document_, &CNokraDoc::RecordsLeaving, view_.Widget(), [this](LeavingRecords which) {
        if (document_.Leaves(pendingFound_, which))
            pendingFound_ = nullptr;
    });
}

void ObjectFinder::FindByName()
{
    const std::shared_ptr<const NameIndex> names = document_.Names();
    const NameIndex& index = *names;
    CFindDlg::Choose add;
    if (addToList_)
        add = [this](const NameMatch& match) { return addToList_(BestKnownName(match)); };
    CFindDlg dialog(
        index, [this](const NameMatch& match) { return ShowFound(match); }, view_.Widget(), add);
    RunDialog(runner_, dialog);
}

bool ObjectFinder::FindAndShow(const QString& name)
{
    // Refused before the index is built: a name never is that long.
    if (name.size() > NameIndex::kLongestQuery)
        return false;
    const std::vector<NameMatch> found = document_.Names()->Find(name, 1, NameIndex::Matching::Whole);
    if (found.empty())
        return false;
    const QString note = ShowFound(found.front());
    if (!note.isEmpty())
        view_.ShowStatus(note);
    return note.isEmpty();
}

namespace {

// On a chart larger than the handheld's, a zoom at which the found object
// shows: a planet's disc a tenth of the field, an object of a size three
// times across it; other objects keep the zoom.
void ZoomToShow(ViewState& state, const CSkyObject& record, int body, const CSkyObject& place,
                const astro::DateTime& utc)
{
    // The handheld's chart keeps its zoom; a larger one shows what was found.
    if (!IsDetailedChart(state))
        return;
    constexpr double kExtentsPerField = 3; // an object of a size: three times across
    constexpr double kDiscsPerField = 10; // a planet's disc: a tenth of the field
    double fieldDeg = 0;
    BodyAppearance look;
    if (body >= 0 && AppearanceOf(body, utc, {place.m_ra, place.m_dec}, astro::SunEquatorial(utc), look))
        fieldDeg = kDiscsPerField * look.diameter * 180 / astro::kPi;
    else if (record.m_majorArcmin > 0)
        fieldDeg = kExtentsPerField * record.m_majorArcmin / 60.0;
    if (fieldDeg <= 0)
        return;
    // Across the chart's diameter, the zoom view's shorter side.
    SetShownZoom(state, static_cast<int>(std::lround(1800.0 / fieldDeg)));
}

} // namespace

QString ObjectFinder::ShowFound(const NameMatch& match)
{
    const NameTarget& target = *match.target;
    ViewState& state = view_.State();
    const ViewSettings& s = state.settings;
    const astro::DateTime utc = ShownUniversalTime(state);
    const astro::Observer observer{s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin};
    // Seen from the place (the Moon topocentric); the next rise by the
    // almanac convention.
    const astro::PlaceOfDate place = SeenPlaceOfDateOf(target, observer);
    // A place that is no number is neither shown nor told.
    if (!astro::IsFinitePlace(place(utc)) || !astro::IsFinitePlace(ChartPlaceOf(target, observer, utc)))
        return QCoreApplication::translate("NokraViewFind", "%1 の位置を計算できません。").arg(match.name);
    if (astro::AltitudeAt(place, observer, utc) < 0) {
        const std::optional<astro::DateTime> rise =
            astro::NextRise(place, observer, utc, kRiseSearchDays, AlmanacHorizonOf(target, utc));
        if (!rise)
            return QCoreApplication::translate("NokraViewFind", "%1 はここでは昇りません。").arg(match.name);
        const astro::DateTime local = LocalTimeOf(s, *rise);
        return QCoreApplication::translate("NokraViewFind", "%1 は地平線の下です。次に昇るのは %2/%3 %4:%5 です。")
            .arg(match.name)
            .arg(local.month)
            .arg(local.day)
            .arg(local.hour, 2, 10, QLatin1Char('0'))
            .arg(local.minute, 2, 10, QLatin1Char('0'));
    }
    // The record the chart draws it as: the Sun, the Moon and the planets are
    // the document's solar-system entries.
    const CSkyObject* record = target.record;
    CSkyObject turnTo;
    state.m_foundOrbit.clear();
    if (target.minorBody) {
        // A comet or asteroid: a record of its own, where the chart draws
        // it, kept while the view points at it.
        const MinorBody& body = *target.minorBody;
        const astro::Equatorial chartPlace = ChartPlaceOf(target, observer, utc);
        found_ = MakeMinorBodyRecord(body, astro::SightingAt(body.orbit, astro::JulianDayTT(utc)), chartPlace);
        record = found_.get();
        state.m_foundOrbit = FullName(body);
        turnTo.m_ra = chartPlace.ra;
        turnTo.m_dec = chartPlace.dec;
    } else if (target.satellite >= 0) {
        // A moon of Jupiter: a record of its own where the zoom view draws
        // it (the frame's own record of it is matched by its number).
        const astro::Equatorial chartPlace = ChartPlaceOf(target, observer, utc);
        auto moon = std::make_shared<CSkyObject>();
        MakeJupiterMoon(*moon, target.satellite);
        moon->m_ra = chartPlace.ra;
        moon->m_dec = chartPlace.dec;
        moon->m_mag = target.mag;
        moon->SetDesignation(SatelliteName(target.satellite));
        found_ = moon;
        record = moon.get();
        turnTo.m_type = SkyType::PlanetMoon;
        turnTo.m_ra = chartPlace.ra;
        turnTo.m_dec = chartPlace.dec;
    } else if (record == nullptr && target.body < 0) {
        // A star or object of the deep catalogue, as the chart draws it.
        DeepSkyRecords* deep = document_.DeepSky();
        if (deep == nullptr)
            return {};
        // Pinned: the view points at it before any frame draws it.
        const DeepSkyRecords::Held held =
            target.deepStar >= 0 ? deep->Star(target.deepStar) : deep->Object(target.deepObject);
        deep->Pin(held.get());
        record = held.get();
        turnTo.m_ra = record->m_ra;
        turnTo.m_dec = record->m_dec;
    } else if (record == nullptr) {
        document_.CreateSpecialObjects();
        record = &document_.GetSpecialObject(target.body);
        // The Moon as seen from the place, as the chart draws it.
        const astro::Equatorial now = SeenPlaceOfDate(target, observer, utc);
        turnTo.m_type = record->m_type; // a place of date
        turnTo.m_ra = now.ra;
        turnTo.m_dec = now.dec;
    } else {
        turnTo.m_type = record->m_type;
        turnTo.m_ra = record->m_ra;
        turnTo.m_dec = record->m_dec;
    }
    TurnZoomViewTo(state, turnTo);
    ZoomToShow(state, *record, target.body, turnTo, utc);
    state.m_tapRecord = record;
    state.m_tapHit = true;
    pendingFound_ = record;
    pendingFoundAfter_ = view_.Frames().FramesBegun();
    view_.Refresh();
    return {};
}

void ObjectFinder::FrameShown()
{
    const CSkyObject* record = pendingFound_;
    if (record == nullptr)
        return;
    // A frame begun before the turn shows the old view, and the frame the
    // turn asked for follows it.
    if (view_.Frames().FramesBegun() <= pendingFoundAfter_)
        return;
    // Where the frame drew it; an object the chart's options leave out
    // stands at the middle of the zoom view turned on it.
    const DrawnObjectList& drawn = view_.Frames().Drawn();
    std::optional<QPoint> at;
    const auto sameMoon = [record](const CSkyObject* other) {
        return KindOf(*record) == SkyKind::JupiterMoon && KindOf(*other) == SkyKind::JupiterMoon
               && other->m_number == record->m_number;
    };
    for (int i = 0; i < drawn.Count() && !at; ++i)
        if (drawn[i].record == record || sameMoon(drawn[i].record))
            at = QPoint(drawn[i].x, drawn[i].y);
    pendingFound_ = nullptr;
    const QPoint point = at.value_or(QPoint(view_.Widget()->width() / 2, view_.Widget()->height() / 2));
    // As a tap on it: its information, and the point the telescope's "Slew"
    // and the controller aim at.
    showInformation_(*record, point);
    ViewState& state = view_.State();
    state.m_tapRecord = record;
    state.m_tapHit = true;
    state.m_tapPointX = state.m_popupPointX = point.x();
    state.m_tapPointY = state.m_popupPointY = point.y();
    if (auto then = std::exchange(afterShown_, {}))
        then();
}

} // namespace nokra
