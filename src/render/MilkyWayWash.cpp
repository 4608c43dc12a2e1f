#include "render/MilkyWayWash.h"

#include "catalogue/MilkyWayBand.h"
#include "render/ChartScale.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>

namespace nokra {
namespace {

// The share of the Milky Way's colour at the band's edge and at its
// brightest level.
constexpr double kFaintestShare = 0.14;
constexpr double kBrightestShare = 0.34;

// What the wash mixes in: the Milky Way's colour, lifted so that its shares
// stay a glow over a dark sky.
Colour WashColour(const ViewSettings& s)
{
    if (s.m_blackBack)
        return Rgb(255, 255, 255);
    if (s.m_whiteBack)
        return Rgb(0, 0, 0);
    const Colour c = s.m_userColors[Slot::MilkyWay];
    const auto lift = [](int channel) { return std::min(255, channel * 6); };
    if (s.m_allRed)
        return Rgb(lift(std::max({RedOf(c), GreenOf(c), BlueOf(c)})), 0, 0);
    return Rgb(lift(RedOf(c)), lift(GreenOf(c)), lift(BlueOf(c)));
}

// Blurs the nodes' weights with a [1 2 1] kernel across and down, twice:
// the band's cells are sharp-edged levels, the sky's glow is not.
void Soften(LightGrid& grid)
{
    const auto at = [&grid](int i, int j) -> std::uint8_t& {
        i = std::clamp(i, 0, grid.columns - 1);
        j = std::clamp(j, 0, grid.rows - 1);
        return grid.weights[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.columns)
                            + static_cast<std::size_t>(i)];
    };
    std::vector<std::uint8_t> line;
    for (int pass = 0; pass < 2; ++pass) {
        line.resize(static_cast<std::size_t>(grid.columns));
        for (int j = 0; j < grid.rows; ++j) {
            for (int i = 0; i < grid.columns; ++i)
                line[static_cast<std::size_t>(i)] =
                    static_cast<std::uint8_t>((at(i - 1, j) + 2 * at(i, j) + at(i + 1, j) + 2) / 4);
            for (int i = 0; i < grid.columns; ++i)
                at(i, j) = line[static_cast<std::size_t>(i)];
        }
        line.resize(static_cast<std::size_t>(grid.rows));
        for (int i = 0; i < grid.columns; ++i) {
            for (int j = 0; j < grid.rows; ++j)
                line[static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>((at(i, j - 1) + 2 * at(i, j) + at(i, j + 1) + 2) / 4);
            for (int j = 0; j < grid.rows; ++j)
                at(i, j) = line[static_cast<std::size_t>(j)];
        }
    }
}

} // namespace

int BandWeight(double level)
{
    if (level <= 0)
        return 0;
    const double brightest = MilkyWayBand::kBrightest;
    const double share =
        level < 1
            ? kFaintestShare * level
            : kFaintestShare + (kBrightestShare - kFaintestShare) * (std::min(level, brightest) - 1) / (brightest - 1);
    return static_cast<int>(std::lround(255 * share));
}

void DrawMilkyWayBand(FrameContext& ctx, const MilkyWayBand& band)
{
    const ViewState& view = ctx.view;
    const int mode = view.settings.m_screenMode;
    const bool disc = mode == ScreenMode::AllSky || mode == ScreenMode::TopOfSky;
    LightGrid grid;
    // A node every fortieth of the chart, the wash interpolated between
    // nodes: a glow needs no finer grid, and each node is one projection.
    grid.step = std::clamp(view.m_chartDiameter / 40, 8, 32);
    int left = 0, top = 0, right = ctx.dc.Width(), bottom = ctx.dc.Height();
    if (disc) {
        grid.discRadius = view.m_chartRadius;
        grid.discX = ctx.dc.Width() / 2.0;
        grid.discY = view.m_chartRadius;
        left = static_cast<int>(grid.discX - grid.discRadius);
        right = static_cast<int>(grid.discX + grid.discRadius) + 1;
        bottom = std::min(bottom, view.m_chartDiameter + 1);
    }
    grid.left = left;
    grid.top = top;
    grid.columns = (right - left + grid.step - 1) / grid.step + 1;
    grid.rows = (bottom - top + grid.step - 1) / grid.step + 1;
    grid.weights.assign(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows), 0);
    const double reach = grid.discRadius + grid.step * 1.5; // nodes beyond it never reach a disc pixel
    for (int j = 0; j < grid.rows; ++j)
        for (int i = 0; i < grid.columns; ++i) {
            const int x = left + i * grid.step, y = top + j * grid.step;
            if (disc && std::hypot(x - grid.discX, y - grid.discY) > reach)
                continue;
            const EquatorialPlace place = ScreenToEquatorial(view, x, y);
            grid.weights[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.columns)
                         + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(BandWeight(band.LevelAt(place.ra, place.dec)));
        }
    Soften(grid);
    ctx.dc.Wash(grid, WashColour(view.settings));
}

} // namespace nokra
