/*
 * Projects the catalogue and the user's taps and draws them as symbols, star discs and labels.
 * DrawCatalogue and DrawUserTaps project each record and hand the visible ones to DrawObject,
 * which chooses a drawing function by the tap flag and the bits of m_type. Those functions have
 * two styles: fixed pixel symbols for the handheld's chart, and outlines or soft discs scaled to
 * the view where IsDetailedChart holds. Everything passes through the FrameContext: settings are
 * read from its view, and stars, Messier objects and taps are entered in its drawn-object list.
 * Labels are queued when ctx.labels is set and otherwise mostly drawn at once.
 */
#include "render/StarPlotter.h"

#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"
#include "render/ChartScale.h"
#include "render/DeepSkyShapes.h"
#include "render/KindSymbols.h"
#include "render/LabelLayout.h"
#include "render/Projection.h"
#include "settings/ColourTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace nokra {
namespace {

// Cuts towards zero, so 2.9 gives 2 and -1.46 gives -1; the star sizes below depend on this for
// negative magnitudes.
int Trunc(double v) { return static_cast<int>(v); }

// The half-size of the handheld's symbols, in pixels.
constexpr int kHandheldSymbolRadius = 3;

Colour Grey(int level) { return Rgb(level, level, level); }

// Text with its left edge at x, vertically centred on y.
void LabelAt(FrameContext& ctx, int x, int y, const QString& text)
{
    const TextSize size = ctx.dc.GetTextExtent(text);
    ctx.dc.TextOut(x, y - size.height / 2, text);
}

// A label for the frame's placement pass, on a large chart.
void QueueLabel(FrameContext& ctx, LabelRank rank, double order, int x, int y, int clearance, const QString& text,
                Colour colour, bool centred = false)
{
    // ctx.labels is used unchecked here, so a caller must first make sure that it is not null.
    ctx.labels->Add({text, Point{x, y}, clearance, rank, order, colour, centred});
}

// The leader line and label of taps and deep-sky objects; on a large chart
// the label goes to the placement pass with its rank, its object's radius
// and its order within the rank.
void LeaderLabel(FrameContext& ctx, int x, int y, const QString& text, Colour colour, std::optional<Colour> pen,
                 LabelRank rank, int clearance, double order)
{
    // With a placement pass nothing is drawn here, and the leader's own pen colour is not used.
    if (ctx.labels != nullptr) {
        QueueLabel(ctx, rank, order, x, y, clearance, text, colour);
        return;
    }
    ctx.dc.SetPen(PenStyle::Solid, pen.value_or(colour));
    ctx.dc.MoveTo(x + 2, y - 2);
    ctx.dc.LineTo(x + 7, y - 12);
    ctx.dc.SetTextColour(colour);
    LabelAt(ctx, x + 7, y - 12, text);
}

// A grid of three by three single pixels with a gap between neighbours, five pixels across.
void NinePixels(Surface& dc, int x, int y, Colour c)
{
    for (int dy : {-2, 0, 2})
        for (int dx : {-2, 0, 2})
            dc.SetPixel(x + dx, y + dy, c);
}

// The end points lie one pixel further out than the start points, -3 to +4 and -2 to +3; the arms
// are symmetrical about the centre where a line leaves out its last pixel.
void Cross(Surface& dc, int x, int y)
{
    dc.MoveTo(x - 3, y - 3);
    dc.LineTo(x + 4, y + 4);
    dc.MoveTo(x + 3, y - 3);
    dc.LineTo(x - 4, y + 4);
    dc.MoveTo(x - 2, y);
    dc.LineTo(x + 3, y);
    dc.MoveTo(x, y - 2);
    dc.LineTo(x, y + 3);
}

void VerticalBar(Surface& dc, int x, int y)
{
    dc.MoveTo(x, y - 2);
    dc.LineTo(x, y + 3);
}

// Here m_type selects the tap's shape: 0 a square, 1 a triangle pointing up, 2 a circle, 3 a
// triangle pointing down. Another value draws no shape, but the tap is still entered in the drawn
// list and labelled.
void TapSymbol(FrameContext& ctx, const CSkyObject& record, int x, int y)
{
    const ViewSettings& s = ctx.view.settings;
    Surface& dc = ctx.dc;
    const int r = SymbolRadius(ctx.view, kHandheldSymbolRadius);
    dc.SetPen(PenStyle::Solid, ForegroundColour(s, Slot::UserTap));
    dc.SetBrush(BrushStyle::Null, 0);
    switch (record.m_type) {
    case 0: dc.Rectangle(x - r, y - r, x + r, y + r); break;
    case 1:
        dc.MoveTo(x - r, y + r);
        dc.LineTo(x, y - r);
        dc.LineTo(x + r, y + r);
        dc.LineTo(x - r, y + r);
        break;
    case 2: dc.Ellipse(x - r, y - r, x + r, y + r); break;
    case 3:
        dc.MoveTo(x - r, y - r);
        dc.LineTo(x, y + r);
        dc.LineTo(x + r, y - r);
        dc.LineTo(x - r, y - r);
        break;
    default: break;
    }
    // Entered before the text option is tested, so that a tap without a shown label is in the list
    // too.
    ctx.drawn.AddDrawnObject(&record, x, y);
    if (s.m_userTapText == 0)
        return;
    QString text = OemToWide(record.Text());
    // "C:\SKY\M31.TXT" has its last backslash at 6 and becomes "M31.TXT"; a text without a
    // backslash gives -1 and stays whole. Type 3 keeps its text unchanged.
    if (record.m_type != 3) {
        // The file name of a device path: after the last backslash. A slash
        // is an ordinary character ("M31/M32" stays whole).
        const qsizetype cut = text.lastIndexOf('\\');
        if (cut >= 0)
            text = text.mid(cut + 1);
    }
    // The leader is drawn in the symbol's pen, the text in its own colour.
    LeaderLabel(ctx, x, y, text, ForegroundColour(s, Slot::UserTapText), ForegroundColour(s, Slot::UserTap),
                LabelRank::UserTap, r, 0);
}

// The handheld's pixel symbol of an NGC/IC type.
void HandheldDeepSkySymbol(Surface& dc, int type, int x, int y, Colour colour)
{
    // Types -1 to -7 and -11 use the same shapes as HandheldMessierSymbol, for instance -3 as the
    // globular cluster and -1 as the galaxy, so a change to one belongs in the other as well.
    // Types -8, -9 and -10 are just three, two and one loose pixels. An unknown type draws
    // nothing.
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Null, 0);
    switch (type) {
    case -3:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        dc.SetPixel(x, y, colour);
        break;
    case -2:
    case -7: NinePixels(dc, x, y, colour); break;
    case -5:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        VerticalBar(dc, x, y);
        break;
    case -4:
    case -11: Cross(dc, x, y); break;
    case -6:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        VerticalBar(dc, x, y);
        dc.MoveTo(x + 3, y);
        dc.LineTo(x - 2, y);
        break;
    case -1: dc.Ellipse(x - 2, y - 1, x + 3, y + 2); break;
    case -8:
        dc.SetPixel(x, y, colour);
        dc.SetPixel(x - 2, y - 2, colour);
        dc.SetPixel(x + 2, y + 2, colour);
        break;
    case -9:
        dc.SetPixel(x - 2, y - 2, colour);
        dc.SetPixel(x + 2, y + 2, colour);
        break;
    case -10: dc.SetPixel(x, y, colour); break;
    default: break;
    }
}

void DeepSkySymbol(FrameContext& ctx, const CSkyObject& record, int x, int y)
{
    const Colour colour = ForegroundColour(ctx.view.settings, Slot::NgcIc);
    int radius = kHandheldSymbolRadius;
    if (IsDetailedChart(ctx.view)) {
        const DeepSkyShape shape = ShapeOf(record);
        if (!DeepSkyKindChosen(ctx.view, shape))
            return;
        radius = DrawDeepSkyOutline(ctx, shape, x, y, colour);
    } else {
        HandheldDeepSkySymbol(ctx.dc, record.m_type, x, y, colour);
    }
    if (LabelsAllowed(ctx.view)) {
        const QString label = DeepSkyLabel(record);
        LeaderLabel(ctx, x, y, label, colour, {}, DeepSkyRank(label), radius, record.m_mag);
    }
}

// The handheld's pixel symbol of a Messier kind.
void HandheldMessierSymbol(Surface& dc, int kind, int x, int y, Colour colour)
{
    dc.SetPen(PenStyle::Solid, colour);
    dc.SetBrush(BrushStyle::Null, 0);
    switch (kind) {
    case SkyType::GlobularCluster:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        dc.SetPixel(x, y, colour);
        break;
    case SkyType::OpenCluster: NinePixels(dc, x, y, colour); break;
    case SkyType::PlanetaryNebula:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        VerticalBar(dc, x, y);
        break;
    case SkyType::DiffuseNebula: Cross(dc, x, y); break;
    case SkyType::SupernovaRemnant:
        // The dashed pen is still selected on return; LeaderLabel sets a solid one of its own
        // before it draws its line.
        dc.SetPen(PenStyle::Dash, colour);
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        break;
    case SkyType::NebulaWithGlobular:
        dc.Ellipse(x - 2, y - 2, x + 3, y + 3);
        VerticalBar(dc, x, y);
        dc.MoveTo(x + 3, y);
        dc.LineTo(x - 2, y);
        break;
    case SkyType::Galaxy: dc.Ellipse(x - 2, y - 1, x + 3, y + 2); break;
    default: break;
    }
}

void MessierSymbol(FrameContext& ctx, const CSkyObject& record, int x, int y)
{
    const ViewSettings& s = ctx.view.settings;
    if (!s.m_showMessier)
        return;
    const Colour colour = ForegroundColour(s, Slot::Messier);
    int radius = kHandheldSymbolRadius;
    const bool detailed = IsDetailedChart(ctx.view);
    // A Messier object is drawn whatever the deep-sky filter says.
    if (detailed)
        radius = DrawDeepSkyOutline(ctx, ShapeOf(record), x, y, colour);
    else
        HandheldMessierSymbol(ctx.dc, record.m_type & 0xF, x, y, colour);
    // The entry does not depend on the number option, so an unlabelled Messier object is in the
    // list as well.
    ctx.drawn.AddDrawnObject(&record, x, y);
    if (s.m_messierNumbers != 0 && NamesAllowed(ctx.view)) {
        const std::string designation = record.Designation();
        // The handheld's label drops the first three characters of the designation: five
        // characters leave the last two. With three or fewer the label is empty, which also keeps
        // the offset inside the string.
        const QString label = detailed                 ? MessierLabel(record)
                              : designation.size() > 3 ? OemToWide(designation.c_str() + 3)
                                                       : QString();
        LeaderLabel(ctx, x, y, label, colour, {}, LabelRank::Messier, radius, record.m_mag);
    }
}

void ConstellationLabel(FrameContext& ctx, const CSkyObject& record, int x, int y)
{
    if (!ctx.view.settings.m_constellationNames)
        return;
    const QString text = NameText(record);
    // Trailing spaces would count in the text's width and push a centred name to the left. "ORION
    // " has size 8 and end stops at 5; a name of spaces alone ends as an empty text.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    if (ctx.labels != nullptr) {
        QueueLabel(ctx, LabelRank::Constellation, 0, x, y, 0, text.left(end),
                   ForegroundColour(ctx.view.settings, Slot::ConstellationName), true);
        return;
    }
    TextCentredOn(ctx.dc, x, y, text.left(end));
}

// The faintest star a large chart names: magnitude 2 at 5.5 pixels a degree
// (the all-sky chart 1000 pixels across), a magnitude more for each doubling
// of the scale, so that a field shows the names it has room for.
double NamedStarMagnitude(const ViewState& view)
{
    // At 5.5 pixels a degree the logarithm is 0 and the limit 2.0; at 22 it is 2 and the limit
    // 4.0. At 2.75 the sum would be 1.0, so the lower bound of 1.2 applies. The 0.1 keeps a scale
    // of zero out of the logarithm.
    return std::max(1.2, 2.0 + std::log2(std::max(PixelsPerDegree(view), 0.1) / 5.5));
}

// A star of effective magnitude m on a large chart: a soft disc in its
// spectral tint, pale as stars look, its size and brightness by magnitude.
void DetailedStar(FrameContext& ctx, const CSkyObject& record, int x, int y, double m, bool solarSystem)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    const StarDisc disc = StarDiscFor(v, m);
    double r = 255, g = 255, b = 255;
    if (s.m_allRed) {
        g = b = 0;
    } else if (v.m_skyState == SkyState::Night && !s.m_noColor) {
        const std::string spectral = record.Spectral();
        // The search covers the whole string, so a pair with a giant in either component stays
        // white.
        if (spectral.find("III") == std::string::npos) {
            bool greyCentre = false;
            // Only the first letter counts here, and greyCentre is not used. A K star starts at
            // 255 each and comes back as 255, 127.5, 78.5; the mix with white below makes it 255,
            // 178.5, 149. A star fainter than 3.0 comes back unchanged and stays white.
            SpectralTint(v, spectral.empty() ? '\0' : spectral[0], record.m_mag, r, g, b, greyCentre);
            // Three parts tint to two of white.
            r = (3 * r + 2 * 255) / 5, g = (3 * g + 2 * 255) / 5, b = (3 * b + 2 * 255) / 5;
        }
    }
    const double k = disc.intensity;
    // The planets stand out a little from stars of their brightness.
    const double diameter = disc.diameter * (solarSystem ? 1.25 : 1.0);
    ctx.dc.SoftDisc(x, y, diameter, Rgb(Trunc(r * k), Trunc(g * k), Trunc(b * k)));
    ctx.drawn.AddDrawnObject(&record, x, y);
    // The catalogue magnitude decides who is named, so twilight or light pollution does not change
    // the set of names. The dimmed magnitude m only serves as the order in the queue.
    const bool named = NamesAllowed(v) && record.m_mag <= NamedStarMagnitude(v);
    if (s.m_brightStarNames != 0 && named && record.Text() && ctx.labels != nullptr)
        QueueLabel(ctx, LabelRank::BrightStar, m, x, y, static_cast<int>(std::ceil(diameter / 2)), NameText(record),
                   ForegroundColour(s, Slot::StarName));
}

// A star on a plain black or white chart: a disc of the other colour.
void PlainBackgroundStar(FrameContext& ctx, const CSkyObject& record, int x, int y, double m0)
{
    // Uses the shifted catalogue magnitude without any sky dimming, and draws neither tint nor
    // name. When both background options are set, black wins and the stars are white.
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    Surface& dc = ctx.dc;
    if (IsDetailedChart(v)) {
        dc.SoftDisc(x, y, StarDiscFor(v, m0).diameter, s.m_blackBack ? Rgb(255, 255, 255) : Rgb(0, 0, 0));
        ctx.drawn.AddDrawnObject(&record, x, y);
        return;
    }
    // The two bright options set the size of a magnitude 0 star: 3 with neither, 4 or 5 with one,
    // 7 with both. With neither, magnitude 2.6 gives 3 - 2 = 1, a single pixel; with both, -1.4
    // gives 7 + 1 = 8, a disc of half-size 4.
    const int n = s.m_bright && s.m_bright1 ? 7 : (s.m_bright1 ? 5 : (s.m_bright ? 4 : 3));
    const int size = std::max(1, n - Trunc(m0));
    const Colour colour = s.m_blackBack ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
    if (size < 3) {
        dc.SetPixel(x, y, colour);
    } else {
        const int h = size / 2;
        dc.SetPen(PenStyle::Solid, colour);
        dc.SetBrush(BrushStyle::Solid, colour);
        dc.Ellipse(x - h, y - h, x + h, y + h);
    }
    ctx.drawn.AddDrawnObject(&record, x, y);
}

// The magnitude a star is drawn at: dimmed by light pollution near the
// horizon and by the twilight or day sky (which also takes the bright
// option away), brightened on the polar alignment screen.
double SeenMagnitude(FrameContext& ctx, double m, double sinAlt, bool& bright)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    const int reduce = s.m_reduce;
    // Up to step 10 the loss grows from nothing at sine 0.5, which is 30 degrees up, to half the
    // step at the horizon: step 10 adds 5 magnitudes there.
    if (reduce <= 10 && sinAlt < 0.5)
        m += (0.5 - sinAlt) * reduce;
    // From step 11 the loss at the horizon is 8 magnitudes and the step sets how high the dimming
    // reaches: t is 0.545 at step 11 and 1.0, the zenith, at step 21. At step 21 an object at sine
    // 0.5 loses (1.0 - 0.5) / 1.0 * 8 = 4 magnitudes.
    if (reduce >= 11) {
        const double t = 0.5 + 0.5 * (reduce - 10) / 11.0;
        if (sinAlt < t)
            m += (t - sinAlt) / t * 8;
    }
    bright = s.m_bright;
    if (s.m_sunOption && m > -4) {
        if (v.m_skyState == SkyState::Twilight) {
            m += 1.0;
            bright = false;
        } else if (v.m_skyState == SkyState::Day) {
            m += 2.5;
            bright = false;
        }
    } else {
        ctx.found.m_skyState = SkyState::Night;
    }
    // Taken off last, after any dimming: a star that came out at 4.0 is drawn as one of -1.0.
    if (s.m_screenMode == ScreenMode::PolarAlignment)
        m -= 5;
    return m;
}

// A faint star's fixed pixel pattern by its effective magnitude, around
// its centre pixel.
void StarPattern(Surface& dc, int x, int y, double m, Colour c2)
{
    // The patterns for 0.4 to 2.8 leave out the centre, so Star must have set that pixel first.
    // Below -0.3 four more pixels extend the full block; a star fainter than 2.8 adds nothing and
    // stays a single pixel.
    if (m <= 0.4) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                dc.SetPixel(x + dx, y + dy, c2);
        if (m < -0.3) {
            dc.SetPixel(x - 2, y, c2);
            dc.SetPixel(x + 2, y, c2);
            dc.SetPixel(x, y - 2, c2);
            dc.SetPixel(x, y + 2, c2);
        }
    } else if (m <= 1.4) {
        dc.SetPixel(x - 1, y, c2);
        dc.SetPixel(x + 1, y, c2);
        dc.SetPixel(x, y - 1, c2);
        dc.SetPixel(x, y + 1, c2);
    } else if (m <= 2.8) {
        dc.SetPixel(x + 1, y, c2);
        dc.SetPixel(x, y + 1, c2);
        dc.SetPixel(x + 1, y + 1, c2);
    }
}

// The disc of a bright star or a planet, sized by the catalogue magnitude.
void StarDisc(Surface& dc, const CSkyObject& record, int x, int y, double m0, bool solarSystemDim, Colour c2, Colour c1,
              bool greyCentre)
{
    // The catalogue magnitude picks the step and the shifted m0 gives the size. Without a shift,
    // 1.2 gives 4.3, 0.8 gives 4.2 and 0.3 gives 4.2, all cut to 4, while -1.46 gives 4 + 1 = 5. A
    // dimmed solar-system body ignores the shift.
    int size;
    if (solarSystemDim)
        size = 4 - Trunc(record.m_mag);
    else if (record.m_mag > 1.0)
        size = Trunc(5.5 - m0);
    else if (record.m_mag > 0.5)
        size = Trunc(5.0 - m0);
    else if (record.m_mag > 0)
        size = Trunc(4.5 - m0);
    else
        size = 4 - Trunc(m0);
    size = std::max(size, 1);
    // Halving makes sizes 4 and 5 the same disc, boxed from x - 2 to x + 3.
    if (size > 1) {
        const int h = size / 2;
        dc.SetPen(PenStyle::Solid, c2);
        dc.SetBrush(BrushStyle::Solid, c2);
        dc.Ellipse(x - h, y - h, x + h + 1, y + h + 1);
        if (greyCentre)
            dc.SetPixel(x, y, c1);
    } else {
        dc.SetPixel(x, y, c2);
    }
}

// The grey of a star by its effective magnitude and the bright options.
double StarGrey(const ViewSettings& s, double m, bool bright)
{
    // Magnitude 3 gives 105, and with both bright options 105 + 15 + 64 = 184. Below 1 the
    // quotient is too large, negative or, at 0, infinite, so it must be replaced before the
    // options are added.
    double grey = 225 / m + 30;
    if (m < 1)
        grey = 255;
    if (bright)
        grey += 15;
    if (s.m_bright1)
        grey += 64;
    if (grey > 255 || grey < 0)
        grey = 255;
    return grey;
}

// The night chart's colour by the spectral class (of each component of a
// pair), unless the star is a giant; c1 becomes the centre's colour of a
// pair.
void SpectralColour(const ViewState& v, const CSkyObject& record, double& r, double& g, double& bl, Colour& c1,
                    bool& greyCentre)
{
    const std::string spectral = record.Spectral();
    if (spectral.find("III") != std::string::npos)
        return;
    // An empty class passes a zero character, which has no tint.
    SpectralTint(v, spectral.empty() ? '\0' : spectral[0], record.m_mag, r, g, bl, greyCentre);
    const std::size_t plus = spectral.find('+');
    if (plus != std::string::npos) {
        // The letter straight after the plus counts, K in "G2+K1", and its tint is applied on top
        // of the first. A plus at the end of the string passes a zero character and adds no tint.
        SpectralTint(v, plus + 1 < spectral.size() ? spectral[plus + 1] : '\0', record.m_mag, r, g, bl, greyCentre);
        greyCentre = true;
        c1 = Rgb(Trunc(r), Trunc(g), Trunc(bl));
    }
}

void Star(FrameContext& ctx, const CSkyObject& record, int x, int y, double sinAlt)
{
    const ViewState& v = ctx.view;
    const ViewSettings& s = v.settings;
    Surface& dc = ctx.dc;
    const int shift = IsDeepZoom(v) ? s.m_zoomShift : s.m_magnShift;
    // The shift is in tenths of a magnitude: 5 turns magnitude 2.0 into 2.5, so a positive shift
    // makes stars fainter.
    const double m0 = record.m_mag + shift / 10.0;
    const bool solarSystem = IsSolarSystemKind(KindOf(record));

    // Plain charts branch off before SeenMagnitude, which is why the state of the sky has no
    // effect on them.
    if (s.m_blackBack || s.m_whiteBack) {
        PlainBackgroundStar(ctx, record, x, y, m0);
        return;
    }

    bool bright = false;
    const double m = SeenMagnitude(ctx, m0, sinAlt, bright);
    if (IsDetailedChart(v)) {
        DetailedStar(ctx, record, x, y, m, solarSystem);
        return;
    }

    const double grey = StarGrey(s, m, bright);
    double r = grey, g = grey, bl = grey;
    // Taken before the tint, so that a class that sets greyCentre shows the untinted grey in the
    // middle of its coloured disc.
    Colour c1 = Grey(Trunc(grey));
    bool greyCentre = false;

    if (s.m_allRed)
        g = bl = 0;
    else if (v.m_skyState == SkyState::Night && !s.m_noColor)
        SpectralColour(v, record, r, g, bl, c1, greyCentre);
    const Colour c2 = Rgb(Trunc(r), Trunc(g), Trunc(bl));
    // Must come before StarPattern, which for most magnitudes only adds pixels around this one.
    dc.SetPixel(x, y, c2);
    ctx.drawn.AddDrawnObject(&record, x, y);

    // A solar-system body gets a disc whatever the bright option says. For stars, SeenMagnitude
    // clears bright in twilight and by day, which turns them from discs back into patterns.
    if (!bright && !solarSystem)
        StarPattern(dc, x, y, m, c2);
    else
        StarDisc(dc, record, x, y, m0, solarSystem && !bright, c2, c1, greyCentre);

    // LabelsAllowed is enough here: the all-sky names that NamesAllowed adds belong to large
    // charts, which have already returned through DetailedStar.
    if (s.m_brightStarNames != 0 && LabelsAllowed(v) && record.Text()) {
        const Colour colour = ForegroundColour(s, Slot::StarName);
        dc.SetPen(PenStyle::Solid, colour);
        dc.MoveTo(x + 1, y - 1);
        dc.LineTo(x + 7, y - 9);
        dc.SetTextColour(colour);
        LabelAt(ctx, x + 7, y - 9, NameText(record));
    }
}

} // namespace

bool LabelsAllowed(const ViewState& view)
{
    const int mode = view.settings.m_screenMode;
    // Modes are excluded by name, so a new screen mode has labels unless it is added here.
    return mode != ScreenMode::AllSky && mode != ScreenMode::PolarAlignment && mode != ScreenMode::PlanetScreen;
}

bool NamesAllowed(const ViewState& view)
{
    return LabelsAllowed(view) || (view.settings.m_screenMode == ScreenMode::AllSky && IsDetailedChart(view));
}

void SpectralTint(const ViewState& view, char letter, double mag, double& r, double& g, double& b, bool& greyCentre)
{
    if (mag > 3.0)
        return;
    double fr = 1, fg = 1, fb = 1;
    switch (letter) {
    case 'O':
    case 'B':
        // Leaves before greyCentre is set, so without the option these stars are plain grey
        // throughout.
        if (!view.settings.m_bright2)
            return;
        fr = 0.3, fg = 0.3, fb = 1.5;
        greyCentre = true;
        break;
    case 'F':
        fr = 1.3, fg = 1.3, fb = 0.7;
        greyCentre = true;
        break;
    case 'G': fr = 1.3, fg = 1.3, fb = 0.4; break;
    case 'K': fr = 1.3, fg = 0.65, fb = 0.4; break;
    case 'M': fr = 1.4, fg = 0.5, fb = 0.5; break;
    // Replaces the colour with the user's Moon colour instead of multiplying it; the factors stay
    // 1, so the star's grey has no influence.
    case 'T': {
        const Colour moon = view.settings.m_userColors[Slot::Moon];
        r = RedOf(moon), g = GreenOf(moon), b = BlueOf(moon);
        break;
    }
    default: return;
    }
    r *= fr;
    g *= fg;
    b *= fb;
    // One divisor for all three keeps the hue, where clipping each alone would shift it. A G star
    // of grey 200 becomes 260, 260, 80 and is scaled to 255, 255, 78.5.
    const double largest = std::max({r, g, b});
    if (largest > 255) {
        const double scale = largest / 255;
        r /= scale, g /= scale, b /= scale;
    }
    r = std::min(r, 255.0), g = std::min(g, 255.0), b = std::min(b, 255.0);
}

void DrawObject(FrameContext& ctx, const CSkyObject& record, int x, int y, bool tapSymbol, double sinAlt)
{
    const ViewState& v = ctx.view;
    // In a window shorter than the chart the picture moves up so that its lower edge stays in
    // view: with a height of 200 and a diameter of 240, y loses 40. A point at 30 would land above
    // the window and is dropped before it is drawn or entered in the list.
    if (v.m_clientRect.Height() < v.m_chartDiameter && v.settings.m_screenMode != ScreenMode::AllSky) {
        y -= v.m_chartDiameter - v.m_clientRect.Height();
        if (y < 0)
            return;
    }
    // Must come before the type tests, because a tap's types 0 to 3 are shapes and would be read
    // as catalogue kinds below.
    if (tapSymbol) {
        TapSymbol(ctx, record, x, y);
        return;
    }
    const int type = record.m_type;
    // Negative types must go first: -1 has all its bits set and would match the masks that follow.
    if (type < 0) {
        DeepSkySymbol(ctx, record, x, y);
        return;
    }
    if (type & SkyType::Label) {
        ConstellationLabel(ctx, record, x, y);
        return;
    }
    // Low four bits from 2 to 15 mean a Messier kind. What is left has 0 or 1 there: 1 is a star,
    // 0 draws nothing.
    if (type & 0xE) {
        MessierSymbol(ctx, record, x, y);
        return;
    }
    if ((type & 0xF) == 1)
        Star(ctx, record, x, y, sinAlt);
}

void DrawCatalogue(FrameContext& ctx)
{
    // The quick all-sky chart draws to magnitude 2 for this layer only.
    ViewSettings& s = ctx.found.settings;
    // Put back after the loop. A return added in between would leave the lower limit in the
    // frame's settings for whatever is drawn next.
    const int keptLimit = s.m_magLimit;
    if (s.m_quickMag2 != 0 && s.m_screenMode == ScreenMode::AllSky)
        s.m_magLimit = 2;
    const SkyObjectList& catalogue = ctx.document.Catalogue();
    // The altitude is asked for only when light pollution needs it; otherwise 1.0 stands in, and
    // SeenMagnitude adds nothing for a reduction of 0.
    const bool reduce = s.m_reduce != 0;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CSkyObject& record = *catalogue[i];
        const int index = static_cast<int>(i);
        if (record.m_type == SkyType::Star) {
            double sinAlt = 1.0;
            const ScreenPoint p =
                ProjectObject(ctx.view, index, record, ctx.sinLat, ctx.cosLat, reduce ? &sinAlt : nullptr);
            if (p.visible)
                DrawObject(ctx, record, p.x, p.y, false, reduce ? sinAlt : 1.0);
        } else if (record.m_type < 15) {
            // Takes in the negative deep-sky types and the Messier kinds; records of type 15 and
            // above are not drawn by this loop. No altitude is needed, since only stars are dimmed
            // by it.
            const ScreenPoint p = ProjectObject(ctx.view, index, record, ctx.sinLat, ctx.cosLat);
            if (p.visible)
                DrawObject(ctx, record, p.x, p.y, false, 1.0);
        }
    }
    s.m_magLimit = keptLimit;
}

void DrawUserTaps(FrameContext& ctx)
{
    // Taps have no catalogue index, so they are projected through the scratch function, which
    // takes ctx.found. The altitude of 1.0 is a filler that TapSymbol does not receive.
    for (const auto& tap : ctx.document.UserTaps()) {
        const ScreenPoint p = ProjectScratchObject(ctx.found, *tap, ctx.sinLat, ctx.cosLat);
        if (p.visible)
            DrawObject(ctx, *tap, p.x, p.y, true, 1.0);
    }
}

} // namespace nokra
