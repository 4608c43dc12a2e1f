/*
 * Draws a plan of the solar system from the heliocentric longitudes at the frame's instant. One
 * pass over a fixed table gives each body a circle and a character on it; the Sun's character and
 * the local date and time follow. The spacing of the circles is schematic, and only the direction
 * of a body is computed.
 */
#include "overlays/PlanetScreen.h"

#include "astro/Angles.h"
#include "astro/Planets.h"
#include "settings/ColourTable.h"

#include <QCoreApplication>
#include <cmath>

namespace nokra {
namespace {

struct Ring {
    // Radius in thirteenths of the chart's radius, so that even ring 12 stays inside the chart.
    int ring;
    int element; // index into the heliocentric longitudes
    const char* character; // the planet's one-character name
};

// From the outside in.
constexpr Ring kRings[] = {
    {12, astro::Saturn, QT_TRANSLATE_NOOP("PlanetScreen", "土")},
    {8, astro::Jupiter, QT_TRANSLATE_NOOP("PlanetScreen", "木")},
    {4, astro::Mars, QT_TRANSLATE_NOOP("PlanetScreen", "火")},
    {3, 9, QT_TRANSLATE_NOOP("PlanetScreen", "地")},
    {2, astro::Venus, QT_TRANSLATE_NOOP("PlanetScreen", "金")},
    {1, astro::Mercury, QT_TRANSLATE_NOOP("PlanetScreen", "水")},
};

} // namespace

void DrawPlanetScreen(FrameContext& ctx)
{
    const ViewState& v = ctx.view;
    Surface& dc = ctx.dc;
    std::array<double, 10> longitudes{};
    std::array<double, 10> latitudes{};
    astro::PlanetsHeliocentric(ctx.utc, longitudes, latitudes);

    dc.SetTextColour(v.settings.m_userColors[Slot::PlanetScreenText]);
    const int r = v.m_chartRadius;
    const int left = v.m_chartLeft;
    for (const Ring& ring : kRings) {
        const double longitude = longitudes[static_cast<std::size_t>(ring.element)];
        // The array starts zeroed, so a longitude of exactly 0 counts as not filled in, and both
        // circle and character are left out.
        if (longitude == 0.0)
            continue;
        // With r = 120, Saturn's ring gets 12 * 120 / 13 = 110 pixels and the Earth's 27. The pen
        // and brush are the caller's; should the brush fill, the smaller rings must come after the
        // larger ones.
        const int f = ring.ring * r / 13;
        dc.Ellipse(left + r - f, r - f, left + r + f, r + f);
        // The half turn puts longitude 0 below the centre, because y is measured upwards from it
        // by the cosine.
        const double a = longitude + astro::kPi;
        const int x = r + static_cast<int>(std::sin(a) * f);
        const int y = static_cast<int>(r - std::cos(a) * f);
        TextCentredOn(dc, left + x, y, QCoreApplication::translate("PlanetScreen", ring.character));
    }

    dc.SetTextColour(ForegroundColour(v.settings, Slot::Text));
    TextCentredOn(dc, left + r, r, QCoreApplication::translate("PlanetScreen", "日"));

    // The displayed local date and time.
    const astro::DateTime& t = ctx.local;
    const QString date =
        QCoreApplication::translate("PlanetScreen", "%1年%2月%3日").arg(t.year).arg(t.month).arg(t.day);
    const QString time = QCoreApplication::translate("PlanetScreen", "%1時%2分").arg(t.hour).arg(t.minute);
    const TextSize dateSize = dc.GetTextExtent(date);
    const TextSize timeSize = dc.GetTextExtent(time);
    // Both lines end at the right edge; the date stands one line higher, with 2 pixels between
    // them.
    dc.TextOut(v.m_clientRect.right - dateSize.width, v.m_clientRect.bottom - 2 * dateSize.height - 2, date);
    dc.TextOut(v.m_clientRect.right - timeSize.width, v.m_clientRect.bottom - timeSize.height, time);
    dc.SetTextColour(ForegroundColour(v.settings, Slot::Text));
}

} // namespace nokra
