/*
 * Builds and draws the information shown for a tapped object, and tells the caller what is left to
 * do. DrawObjectInformation sets the font and colour, then takes one of three paths: user taps and
 * minor bodies return early, while all other records gather one or two lines that DrawLines places
 * on the surface. On the way it may draw the moon icon or a constellation's figure and lines. The
 * result carries the lines, a user tap's action and text, and the path of a picture, which is not
 * loaded here.
 */
#include "interaction/ObjectInformation.h"

#include "astro/Planets.h"
#include "catalogue/ConstellationTable.h"
#include "catalogue/GreekLetters.h"
#include "catalogue/SkyObject.h"
#include "interaction/HitTest.h"
#include "interaction/RecordTexts.h"
#include "overlays/MinorBodyLayer.h"
#include "overlays/MoonPhase.h"
#include "platform/LabelFont.h"
#include "platform/OemText.h"
#include "platform/UiLanguage.h"
#include "render/ChartScale.h"
#include "render/ConstellationLayer.h"
#include "settings/ColourTable.h"

#include <QCoreApplication>
#include <optional>

namespace nokra {
namespace {

constexpr std::int16_t kMoonType = SkyType::SolarSystem(7);
constexpr int kTextRowLength = 20;
constexpr int kBoxMargin = 3;

QString DesignationText(const CSkyObject& record)
{
    return OemToWide(record.m_designation.data(), record.Designation().size());
}

QString MagnitudeText(const CSkyObject& record) { return QString::asprintf(" %3.1fMg", record.m_mag + 0.05); }

// The constellation's Latin name followed by the star's Greek letter; empty
// name when the abbreviation is not in the table.
QString NameWithGreekLetter(const CSkyObject& record, bool* found = nullptr)
{
    QString text = GreekLetter(record.m_designation.data() + 3);
    // Copied into a buffer with a closing zero, so the lookup gets a C string from the three bare
    // letters.
    const char abbreviation[4] = {record.m_constellation[0], record.m_constellation[1], record.m_constellation[2], 0};
    const bool known = FindConstellation(abbreviation, text) >= 0;
    if (found)
        *found = known;
    return text;
}

// A picture named by a catalogue label stays in the data folder.
QString PictureIn(const QString& folder, const QString& name)
{
    // A separator or a dot name could lead out of the folder, so such a label gives an empty path,
    // meaning no picture. The folder is joined as it stands and must end in its own separator.
    if (name.isEmpty() || name.contains('/') || name.contains('\\') || name == "." || name == "..")
        return {};
    return folder + name + ".jpg";
}

// On a large chart each line of the information stands on a box of the
// background's colour, so that no label of the frame beneath runs through it.
void DrawLines(Surface& dc, const QStringList& lines, Point at, std::optional<Colour> box)
{
    std::vector<TextSize> sizes;
    int total = 0;
    for (const QString& line : lines) {
        sizes.push_back(dc.GetTextExtent(line));
        total += sizes.back().height;
    }
    // Near the bottom the lines move up so that the last one stays inside.
    int y = at.y;
    if (y + total > dc.Height())
        y = std::max(0, dc.Height() - total);
    for (std::size_t i = 0; i < static_cast<std::size_t>(lines.size()); ++i) {
        int x = at.x;
        // Each line is shifted left on its own, so a long line may begin further left than its
        // neighbours.
        if (x + sizes[i].width > dc.Width())
            x = dc.Width() - sizes[i].width;
        if (box)
            dc.FillRect(x - kBoxMargin, y, x + sizes[i].width + kBoxMargin, y + sizes[i].height, *box);
        dc.TextOut(x, y, lines[static_cast<qsizetype>(i)]);
        y += sizes[i].height;
    }
}

void DrawTextRows(Surface& dc, const QString& text)
{
    int y = 22;
    // Rows are cut every 20 characters without regard to words: a text of 45 gives rows of 20, 20
    // and 5. An empty text draws nothing.
    for (qsizetype start = 0; start < text.size(); start += kTextRowLength) {
        const QString row = text.mid(start, kTextRowLength);
        dc.TextOut(10, y, row);
        y += dc.GetTextExtent(row).height + 1;
    }
}

} // namespace

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
ObjectInformation DrawObjectInformation(FrameContext& ctx, const CSkyObject& record, Point at)
{
    const ViewSettings& s = ctx.view.settings;
    Surface& dc = ctx.dc;
    ObjectInformation info;
    // The enlarged size is cut to a whole number: 12 gives 15.6 and so 15.
    const int fontSize = s.m_tapFontEnlarge ? static_cast<int>(s.m_fontSize * 1.3) : s.m_fontSize;
    // The size of the chart's labels, or larger.
    dc.SetTextScale(ChartTextScale(ctx.view.m_chartDiameter, ctx.view.m_logicalDpi));
    dc.SetFontSize(fontSize);
    dc.SetTextColour(ForegroundColour(s, Slot::Marker));
    const QString text = NameOf(record);

    // Every user tap ends here. Its action and text go back to the caller, and only ShowText also
    // draws something and fills the lines.
    if (IsUserTap(record)) {
        info.userTapAction = record.m_type;
        info.userTapText = text;
        if (record.m_type == UserTapAction::ShowText) {
            dc.SetTextColour(ForegroundColour(s, Slot::AddInText));
            DrawTextRows(dc, text);
            info.lines << text;
        }
        return info;
    }

    std::optional<Colour> box;
    // Left empty on other charts, where DrawLines then paints no background.
    if (IsDetailedChart(ctx.view))
        box = s.m_whiteBack ? Rgb(255, 255, 255) : Rgb(0, 0, 0);
    if (const MinorBodyRecord* body = AsMinorBody(record)) {
        // A comet or asteroid: its name, magnitude and distances now.
        info.lines << text
                   << QCoreApplication::translate("ObjectInformation", "%1等  太陽から %2 AU  地球から %3 AU")
                          .arg(record.m_mag, 0, 'f', 1)
                          .arg(body->sunDistance, 0, 'f', 2)
                          .arg(body->earthDistance, 0, 'f', 2);
        DrawLines(dc, info.lines, at, box);
        return info;
    }

    QString line;
    const bool solar = IsSolarSystemEntry(record);
    if (solar) {
        line = TranslatedText("Planet", DesignationText(record));
        // A planet says its brightness of the instant.
        if (record.m_type >= SkyType::SolarSystem(0) && record.m_type <= SkyType::SolarSystem(astro::kPlanetCount - 1))
            line += QString::asprintf(" %.1fMg", record.m_mag);
        // DrawMoonIcon both draws the icon and returns the age in the text, so in the all-sky mode
        // the moon has neither.
        if (record.m_type == kMoonType && s.m_screenMode != ScreenMode::AllSky) {
            const double age = DrawMoonIcon(ctx);
            line += QCoreApplication::translate("ObjectInformation", ":月齢%1").arg(age, 0, 'f', 1);
        }
    } else if (s.m_pictSmart || s.m_nameSmart || s.m_constLinesSelected) {
        // With a smart setting on, the tap adds only what the chart does not already show: figure,
        // lines or name. An abbreviation missing from the table adds none of these.
        bool found = false;
        const QString name = NameWithGreekLetter(record, &found);
        if (found) {
            const char* abbreviation = record.m_constellation.data();
            if (s.m_pictSmart && !s.m_showFigures)
                DrawConstellationFigure(ctx, abbreviation);
            if (s.m_constLinesSelected && !s.m_constLines)
                DrawConstellationLines(ctx, abbreviation);
            if (s.m_nameSmart && !s.m_constellationNames)
                info.lines << name + MagnitudeText(record);
        }
    } else {
        // With no smart setting on, this line is added even when the constellation is not in the
        // table.
        info.lines << NameWithGreekLetter(record) + MagnitudeText(record);
    }

    if (!solar)
        line.clear();
    line += DeepSkyKindText(record.m_type);
    // A record without a text of its own and with nothing gathered so far adds no second line.
    if (record.m_text || !line.isEmpty()) {
        // A solar-system line already starts with the translated designation, and a plain star's
        // was given through its Greek letter, so neither gets the label here.
        if (record.m_type != SkyType::Star && !solar)
            line += DesignationLabel(record);
        // The designation and the name stay two words ("M42 Orion Nebula").
        if (!line.isEmpty() && !text.isEmpty() && !line.endsWith(' '))
            line += ' ';
        line += text;
        info.lines << line;
    }
    // Set again because the moon icon and the constellation drawing work on the same surface and
    // may leave another colour behind.
    dc.SetTextColour(ForegroundColour(s, Slot::Marker));
    DrawLines(dc, info.lines, at, box);

    // The range test relies on the deep-sky types lying together from GlobularCluster to Galaxy; a
    // type added between them would be given a picture path too.
    if (s.m_messierJpeg && record.m_type >= SkyType::GlobularCluster && record.m_type <= SkyType::Galaxy)
        info.pendingPicturePath = PictureIn(ctx.document.GetDataFolder(), DesignationLabel(record));
    return info;
}

QString PlanetPicturePath(const QString& dataFolder, const CSkyObject& record)
{
    // Uses the untranslated designation, so the file name does not depend on the language of the
    // interface.
    return PictureIn(dataFolder, DesignationText(record));
}

} // namespace nokra
