/*
 * Draws the user's add-in files and the Milky Way onto the current frame. DrawAddInList and
 * DrawMilkyWay decide whether anything is shown and pass paths to DrawAddIn, which finds the
 * file's kind, reads the bytes and hands them to the drawing for that kind. The functions share
 * the frame's drawing context, so the raster operation and pen width changed for the Milky Way are
 * put back afterwards.
 */
#include "userdata/AddInDrawing.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/MilkyWayFile.h"
#include "render/ChartScale.h"
#include "render/FrameContext.h"
#include "render/MilkyWayWash.h"
#include "render/Projection.h"
#include "render/StarPlotter.h"
#include "settings/ColourTable.h"
#include "userdata/AddInFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace nokra {
namespace {

constexpr int kLineSpan = 500;
constexpr int kRowChars = 20;
// The largest add-in read: it is read again for every frame. The fixed
// layouts are far smaller (a line of 1000 points is 20 KB), a text is read
// only to 32767 bytes, and 1 MiB of objects is some 20,000 records.
constexpr qint64 kLargestAddInBytes = 1024 * 1024;

// A file that is refused or cannot be opened gives an empty array, which DrawAddIn treats as
// nothing to draw. The size is tested before the file is opened, so an oversized file is not read
// into memory.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!IsRegularFile(path) || QFileInfo(path).size() > kLargestAddInBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Returns the point DrawSkyPolyline reports, which DrawAddIn uses to place the caption of a short
// polyline.
ScreenPoint DrawLine(FrameContext& ctx, const Polyline& line, int span)
{
    return DrawSkyPolyline(ctx.dc, ctx.view, static_cast<int>(line.codes.size()), line.codes.data(), line.ra.data(),
                           line.dec.data(), span);
}

void DrawObjects(FrameContext& ctx, const QByteArray& file)
{
    QBuffer buffer;
    // ReadRecordFile reads from a device, so the bytes already in memory are wrapped in one. The
    // filter accepts every record.
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    const RecordFileResult list = ReadRecordFile(buffer, [](const CSkyObject&) { return true; });
    for (const auto& record : list.records) {
        double sinAlt = 0;
        const ScreenPoint p = ProjectScratchObject(ctx.found, *record, ctx.sinLat, ctx.cosLat, &sinAlt);
        if (p.visible)
            DrawObject(ctx, *record, p.x, p.y, false, sinAlt);
    }
}

// Three strokes, the widest darkest, OR-ed into the sky so the band is
// brightest along its middle.
void DrawMilkyWayStrokes(FrameContext& ctx, const Polyline& line)
{
    const ViewSettings& s = ctx.view.settings;
    const double scale = GetViewParameters(ctx.view).scale;
    const int grey = static_cast<int>(s.m_userColors[Slot::MilkyWay] & 0xFF);
    // The span grows as the scale shrinks: scale 0.5 gives 510 and scale 2 gives 127. The test
    // keeps a zero scale out of the division.
    const int span = scale > 0 ? static_cast<int>(255.0 / scale) : kLineSpan;
    ctx.dc.SetRasterOp(RasterOp::MergePen);
    for (int pass = 0; pass < 3; ++pass) {
        const int level = (pass * grey) % 256;
        Colour colour = Rgb(level, level, level);
        if (s.m_allRed)
            colour = Rgb(level, 0, 0);
        // Tested after m_allRed, so these background settings override the red pen, and
        // m_blackBack wins over m_whiteBack.
        if (s.m_blackBack)
            colour = Rgb(255, 255, 255);
        else if (s.m_whiteBack)
            colour = Rgb(0, 0, 0);
        ctx.dc.SetPen(PenStyle::Solid, colour);
        // The cast comes before the multiplication: scale 1 gives widths 9, 6 and 3, and scale 0.5
        // gives 3, 2 and 1. Below a scale of one third the product is 0, and the lower bound keeps
        // the pen at 1.
        ctx.dc.SetPenWidth(std::max(1, static_cast<int>(3.0 * scale) * (3 - pass)));
        DrawLine(ctx, line, span);
    }
    ctx.dc.SetPenWidth(LineWidth(ctx.view)); // the width of the chart's other lines
    // Without this, whatever is drawn next in the frame would still be merged with the sky instead
    // of replacing it.
    ctx.dc.SetRasterOp(RasterOp::CopyPen);
}

} // namespace

void DrawTextBlock(FrameContext& ctx, int x, int y, const QString& text)
{
    const ViewSettings& s = ctx.view.settings;
    ctx.dc.SetTextColour(ForegroundColour(s, Slot::AddInText));
    const int h = ctx.dc.GetTextExtent(QStringLiteral("W")).height;
    // Rows are cut by character count, not at words: 45 characters give rows of 20, 20 and 5. An
    // empty text draws nothing. The extra 1 leaves a gap between rows.
    for (int row = 0; row * kRowChars < text.size(); ++row)
        ctx.dc.TextOut(x, y + row * (h + 1), text.mid(row * kRowChars, kRowChars));
}

void DrawAddIn(FrameContext& ctx, const QString& path, bool allowMilkyWay)
{
    const AddInKind kind = AddInKindOf(path);
    // Settled before the file is read, so a kind that will not be drawn costs no reading.
    if (kind == AddInKind::Nothing || (kind == AddInKind::MilkyWay && !allowMilkyWay))
        return;
    const QByteArray file = ReadFile(path);
    if (file.isEmpty())
        return;
    const ViewSettings& s = ctx.view.settings;
    switch (kind) {
    case AddInKind::MilkyWay:
        // A line with a coordinate that is not finite is dropped as a whole rather than drawn in
        // part.
        if (const auto line = ReadLongPolylineFile(file); line && line->AllFinite())
            DrawMilkyWayStrokes(ctx, *line);
        return;
    case AddInKind::Objects: DrawObjects(ctx, file); return;
    case AddInKind::Text: DrawTextBlock(ctx, 5, 10, ReadAddInText(file).text); return;
    case AddInKind::LongPolyline:
        if (const auto line = ReadLongPolylineFile(file); line && line->AllFinite()) {
            ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(s, Slot::AddInLine));
            DrawLine(ctx, *line, kLineSpan);
        }
        return;
    case AddInKind::ShortPolyline:
        if (const auto line = ReadShortPolyline(file)) {
            ctx.dc.SetPen(PenStyle::Solid, ForegroundColour(s, Slot::AddInLine));
            const ScreenPoint last = DrawLine(ctx, line->line, kLineSpan);
            // The caption hangs on the line's last point, so it is left out when that point is not
            // visible.
            if (!line->caption.isEmpty() && last.visible)
                DrawTextBlock(ctx, last.x, last.y, line->caption);
        }
        return;
    case AddInKind::Nothing: return;
    }
}

void DrawAddInList(FrameContext& ctx)
{
    const int mode = ctx.view.settings.m_screenMode;
    if (!ctx.view.settings.m_addInEnable || mode == ScreenMode::PolarAlignment || mode == ScreenMode::PlanetScreen)
        return;
    // Files are drawn in list order, later ones over earlier ones. Passing false means a Milky Way
    // file in this list draws nothing; DrawMilkyWay is the caller that allows that kind.
    for (const QString& path : ctx.view.addInFiles)
        if (!path.isEmpty())
            DrawAddIn(ctx, path, false);
}

// The filled band needs both its levels and a detailed chart. If either is lacking, the outline
// file is drawn, and with no outline path set nothing appears.
void DrawMilkyWay(FrameContext& ctx)
{
    if (!ctx.view.settings.m_milkyWay)
        return;
    // A large chart fills the band; the handheld's chart, or a data folder
    // without the band's levels, draws the outline.
    if (const MilkyWayBand* band = ctx.document.MilkyWayLevels(); band && IsDetailedChart(ctx.view))
        DrawMilkyWayBand(ctx, *band);
    else if (!ctx.view.milkyWayFile.isEmpty())
        DrawAddIn(ctx, ctx.view.milkyWayFile, true);
}

} // namespace nokra
