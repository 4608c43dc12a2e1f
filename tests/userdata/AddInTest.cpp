/*
 * Follows add-in files from their path and bytes to the calls they cause on a drawing surface. The
 * first tests read polylines and texts from bytes in memory, including damaged ones. The drawing
 * tests write files to a temporary folder, draw them through DrawAddIn, DrawAddInList or
 * DrawMilkyWay, and count the call texts that a RecordingSurface has kept. That record grows until
 * it is cleared, so a count covers everything drawn since the last Clear.
 */
#include "catalogue/MilkyWayBand.h"
#include "catalogue/MilkyWayFile.h"
#include "pipeline/FrameLayers.h"
#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/OemText.h"
#include "platform/RecordingSurface.h"
#include "render/FrameContext.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/SettingsStore.h"
#include "support/ByteBuilder.h"
#include "support/FakeSkyDocument.h"
#include "userdata/AddInDrawing.h"
#include "userdata/AddInFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>

namespace nokra {
namespace {

// A call counts when its text begins with the prefix, so the prefix sets how strict a check is:
// "LineTo" takes lines to anywhere, while "TextOut 5 " with its final space leaves out x = 50.
int Count(const RecordingSurface& dc, const std::string& prefix)
{
    return static_cast<int>(std::count_if(dc.Calls().begin(), dc.Calls().end(),
                                          [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }));
}

// Segments of non-zero length: a stroke's first point is a MoveTo and a
// LineTo to the same pixel, which draws nothing.
int Segments(const RecordingSurface& dc)
{
    int segments = 0;
    // Holds the coordinates of the latest MoveTo, without the seven characters of the call's name.
    // A LineTo is compared with these, not with the end of the LineTo before it.
    std::string moveTo;
    for (const std::string& call : dc.Calls()) {
        if (call.rfind("MoveTo ", 0) == 0)
            moveTo = call.substr(7);
        else if (call.rfind("LineTo ", 0) == 0 && call.substr(7) != moveTo)
            ++segments;
    }
    return segments;
}

TEST(AddInFile, TheKindComesFromTheLowerCasedPath)
{
    struct Case {
        const char* path;
        AddInKind kind;
    };
    // Besides the case of the letters this fixes the odd paths: an unlisted ending such as .txt
    // counts as a short polyline, .p95 as nothing, and a path with both .p90 and .p99 as a long
    // polyline.
    const Case cases[] = {
        {"/a/line.P90", AddInKind::ShortPolyline},  {"/a/Ori.p91", AddInKind::Text},
        {"/a/Milkey.P92", AddInKind::MilkyWay},     {"/a/list.p93", AddInKind::Objects},
        {"/a/x.p95", AddInKind::Nothing},           {"/a/long.p99", AddInKind::LongPolyline},
        {"/a/plain.txt", AddInKind::ShortPolyline}, {"/a/b.p90.p99", AddInKind::LongPolyline},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddInKindOf(c.path), c.kind) << c.path;
}

TEST(AddInFile, ShortPolylinesSurviveDamagedCountsAndCaptions)
{
    Polyline line{{0, 2, 0}, {0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}};
    const QByteArray good = BuildShortPolyline(line, QStringLiteral("M31 へ"));
    // The fixed part is 4 bytes of count, 50 × 4 of codes, 2 × 50 × 8 of coordinates and 2 of
    // caption length, 1006 in all. The caption adds 5 UTF-16 units of 2 bytes.
    ASSERT_EQ(good.size(), 1006 + 2 * 5);
    const auto read = ReadShortPolyline(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->line.codes, line.codes);
    EXPECT_EQ(read->caption, QStringLiteral("M31 へ"));

    QByteArray tooMany = good;
    qToLittleEndian<qint32>(5000, tooMany.data());
    EXPECT_EQ(ReadShortPolyline(tooMany)->line.codes.size(), 50u); // clamped to the array
    QByteArray negative = good;
    qToLittleEndian<qint32>(-7, negative.data());
    EXPECT_TRUE(ReadShortPolyline(negative)->line.codes.empty());
    QByteArray longCaption = good;
    qToLittleEndian<qint16>(30000, longCaption.data() + 1004);
    EXPECT_EQ(ReadShortPolyline(longCaption)->caption, QStringLiteral("M31 へ")); // what the file holds
    // One byte less than the fixed part gives no result at all, unlike the wrong counts above,
    // which are limited to what can be read.
    EXPECT_FALSE(ReadShortPolyline(good.left(1005)));
}

// A ".p90" laid out by hand: the count, 50 codes, 50 right ascensions, 50
// declinations (radians), the caption's length in UTF-16 units at offset 1004,
// then the caption.
TEST(AddInFile, AHandBuiltShortPolylineReadsAsLaidOut)
{
    ByteBuilder file;
    file.Int32(2);
    file.Int32(0).Int32(2);
    // The arrays keep their 50 places whatever the count says, so the unused 48 are filled to
    // bring the next array to its offset.
    for (int i = 2; i < 50; ++i)
        file.Int32(0);
    file.Double(0.25).Double(0.5);
    for (int i = 2; i < 50; ++i)
        file.Double(0);
    file.Double(-0.125).Double(1.0);
    for (int i = 2; i < 50; ++i)
        file.Double(0);
    ASSERT_EQ(file.Data().size(), 1004);
    // The length 6 is given because the bytes contain zeros, which would end the string early. The
    // literal is split after "M\0" because "\03" would be read as one octal escape.
    file.Int16(3).Bytes(std::string("M\0"
                                    "3\0"
                                    "\x78\x30",
                                    6)); // "M3" and HIRAGANA LETTER HE
    const auto read = ReadShortPolyline(file.Data());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->line.codes, (std::vector<std::int32_t>{0, 2}));
    EXPECT_EQ(read->line.ra, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(read->line.dec, (std::vector<double>{-0.125, 1.0}));
    EXPECT_EQ(read->caption, QStringLiteral("M3へ"));
}

TEST(AddInFile, HandBuiltTextsReadInTheirEncoding)
{
    // FF FE, then UTF-16LE: "座"; without the mark, Shift-JIS: "オリオン".
    const AddInText unicode = ReadAddInText(QByteArray("\xFF\xFE\xA7\x5E", 4));
    EXPECT_TRUE(unicode.unicode);
    EXPECT_EQ(unicode.text, QStringLiteral("座"));
    const AddInText oem = ReadAddInText(QByteArray("\x83\x49\x83\x8A\x83\x49\x83\x93"));
    EXPECT_FALSE(oem.unicode);
    EXPECT_EQ(oem.text, QStringLiteral("オリオン"));
}

TEST(AddInFile, TextsAreUnicodeAfterTheirMarkAndShiftJisOtherwise)
{
    const QString text = QStringLiteral("オリオン座 Orion");
    const AddInText unicode = ReadAddInText(BuildAddInText(text, true));
    EXPECT_TRUE(unicode.unicode);
    EXPECT_EQ(unicode.text, text);
    const AddInText oem = ReadAddInText(WideToOem(text));
    EXPECT_FALSE(oem.unicode);
    EXPECT_EQ(oem.text, text);
    // Long texts: everything up to 32767 bytes.
    const AddInText big = ReadAddInText(QByteArray(40000, 'a'));
    // Without the mark each 'a' is one byte and one character, so the 40000 bytes are cut to the
    // limit itself.
    EXPECT_EQ(big.text.size(), kLargestAddInText);
    // Writing has a tighter limit than reading: 3000 characters come out as 2000 bytes.
    EXPECT_EQ(BuildAddInText(QString(3000, 'b'), false).size(), 2000);
}

// Gives each drawing test a 480 × 640 view at a fixed time, an empty recording and a folder of its
// own, which QTemporaryDir removes afterwards.
class AddInDrawingTest : public ::testing::Test {
protected:
    AddInDrawingTest() : dc_(480, 640), ctx_{dc_, view_, document_, drawn_}
    {
        view_.settings = DefaultViewSettings();
        ShowLocalTime(view_, 2003, 3, 21, 21, 0, 0);
        UpdateGeometry(view_, 480, 640);
        PrepareRefresh(view_);
        // Both layers run before any drawing: NearZenith needs the sidereal time, and projecting a
        // point needs the sine and cosine of the latitude from ctx_.
        layers::SiderealTime(ctx_);
        layers::LatitudeTrig(ctx_);
    }
    // A place d degrees east of the zenith along the equator's direction.
    std::pair<double, double> NearZenith(double d) const
    {
        // A point whose right ascension equals the sidereal time is on the meridian, and with a
        // declination equal to the latitude it is at the zenith. Adding d degrees in radians moves
        // it east, about 0.087 for d = 5.
        return {view_.m_siderealTime + d * astro::kPi / 180, view_.m_latitude};
    }
    QString Write(const QString& name, const QByteArray& bytes)
    {
        // The QFile closes when it goes out of scope, so the bytes are on disk before a caller
        // uses the path.
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Takes one code for each of the three points, at 0, 5 and 10 degrees from the zenith, near
    // enough to be in view.
    Polyline ThreePoints(std::vector<std::int32_t> codes)
    {
        Polyline line;
        line.codes = std::move(codes);
        for (double d : {0.0, 5.0, 10.0}) {
            const auto [ra, dec] = NearZenith(d);
            line.ra.push_back(ra);
            line.dec.push_back(dec);
        }
        return line;
    }

    QTemporaryDir dir_;
    RecordingSurface dc_;
    ViewState view_;
    FakeSkyDocument document_;
    DrawnObjectList drawn_;
    // Declared last because it is built from the members above, and members are initialised in the
    // order of their declaration.
    FrameContext ctx_;
};

TEST_F(AddInDrawingTest, ABrokenStrokeDrawsOneSegmentAndTheCaptionAtTheLastPoint)
{
    // Three points without a break make two segments, as in the Milky Way test below; the code 2
    // on the middle one leaves a single segment.
    const Polyline line = ThreePoints({0, 2, 0});
    const QString path = Write("route.p90", BuildShortPolyline(line, QStringLiteral("here")));
    DrawAddIn(ctx_, path, false);
    EXPECT_EQ(Segments(dc_), 1);
    // The expected pixel is worked out by projecting the last point with the same view and
    // latitude values as the drawing, so the test holds no fixed coordinates.
    CSkyObject last;
    last.m_ra = line.ra[2];
    last.m_dec = line.dec[2];
    last.m_mag = -30;
    const ScreenPoint p = ProjectScratchObject(view_, last, ctx_.sinLat, ctx_.cosLat);
    ASSERT_TRUE(p.visible);
    EXPECT_EQ(Count(dc_, "TextOut " + std::to_string(p.x) + " " + std::to_string(p.y) + " here"), 1);
}

TEST_F(AddInDrawingTest, TextsAreDrawnInRowsOfTwentyAtTheTopLeft)
{
    const QString path = Write("Ori.p91", BuildAddInText(QString(45, 'x'), true));
    DrawAddIn(ctx_, path, false);
    EXPECT_EQ(Count(dc_, "TextOut 5 10 " + std::string(20, 'x')), 1);
    // 45 characters make rows of 20, 20 and 5, all at x = 5. The first is at y = 10, and the next
    // line shows that the other two are not.
    EXPECT_EQ(Count(dc_, "TextOut 5 "), 3);
    EXPECT_EQ(Count(dc_, "TextOut 5 ") - Count(dc_, "TextOut 5 10 "), 2);
}

TEST_F(AddInDrawingTest, TheMilkyWayIsDrawnOnlyThroughItsSwitchWithThreeWideStrokes)
{
    const QString path = Write("Milkey.p92", BuildLongPolylineFile(ThreePoints({0, 0, 0})));
    // Listed and enabled like an ordinary add-in, the .p92 file still draws no line; it needs
    // milkyWayFile and the m_milkyWay switch set below.
    view_.addInFiles = {path};
    view_.settings.m_addInEnable = true;
    DrawAddInList(ctx_);
    EXPECT_EQ(Count(dc_, "LineTo"), 0);

    view_.milkyWayFile = path;
    view_.settings.m_milkyWay = 1;
    DrawMilkyWay(ctx_);
    EXPECT_EQ(Segments(dc_), 6); // two segments, three passes
    EXPECT_EQ(Count(dc_, "SetRasterOp merge"), 1);
    EXPECT_EQ(Count(dc_, "SetPenWidth"), 4); // three passes and the return to one pixel
}

// A large chart fills the band where the data folder has its levels; the
// handheld's chart keeps the outline, whatever the data folder holds.
TEST_F(AddInDrawingTest, ALargeChartWashesTheBandAndTheHandheldDrawsTheOutline)
{
    // All 4 × 2 cells are at the brightest level, so there is something to wash wherever the view
    // points. The document keeps only a pointer, so the band has to outlive the drawing calls.
    const MilkyWayBand everywhere(4, 2, std::vector<std::uint8_t>(8, MilkyWayBand::kBrightest));
    document_.milkyWayBand = &everywhere;
    view_.milkyWayFile = Write("Milkey.p92", BuildLongPolylineFile(ThreePoints({0, 0, 0})));
    view_.settings.m_milkyWay = 1;
    DrawMilkyWay(ctx_);
    EXPECT_EQ(Count(dc_, "Wash"), 1);
    EXPECT_EQ(Count(dc_, "LineTo"), 0);

    dc_.Clear();
    // The band is still set in the document, so the small size alone brings back the outline, with
    // two segments in each of three passes.
    UpdateGeometry(view_, 240, 320);
    DrawMilkyWay(ctx_);
    EXPECT_EQ(Count(dc_, "Wash"), 0);
    EXPECT_EQ(Segments(dc_), 6);

    dc_.Clear();
    view_.settings.m_milkyWay = 0;
    // Back at the size that was washed before, so the empty record is due to the switch and not to
    // the geometry.
    UpdateGeometry(view_, 480, 640);
    DrawMilkyWay(ctx_);
    EXPECT_TRUE(dc_.Calls().empty());
}

TEST_F(AddInDrawingTest, MissingAndDamagedAddInsDrawNothing)
{
    view_.settings.m_addInEnable = true;
    // Four ways to draw nothing: no file, a file of only 100 bytes, a polyline whose count reads
    // as -1 and so has no points, and a kind that is not drawn.
    view_.addInFiles = {dir_.filePath("missing.p99"), Write("short.p99", QByteArray(100, '\x01')),
                        Write("bad.p90", QByteArray(1006, '\xFF')), Write("none.p95", QByteArray(10, 'a'))};
    DrawAddInList(ctx_);
    EXPECT_EQ(Count(dc_, "LineTo"), 0);
    EXPECT_EQ(Count(dc_, "TextOut"), 0);
}

// An add-in is read for every frame: past 1 MiB it is not read at all.
TEST_F(AddInDrawingTest, AnAddInLargerThanOneMebibyteIsNotDrawn)
{
    const QByteArray text = BuildAddInText(QStringLiteral("note"), false);
    // Fills the file to exactly 1048576 bytes, the largest size that is still read; the second
    // file is one byte longer.
    const QByteArray padding(1024 * 1024 - text.size(), '\0');
    DrawAddIn(ctx_, Write("largest.p91", text + padding), false);
    EXPECT_EQ(Count(dc_, "TextOut 5 10 note"), 1);
    DrawAddIn(ctx_, Write("larger.p91", text + padding + '\0'), false);
    // The record was not cleared, so the count of 1 is still the first drawing and the larger file
    // has added nothing.
    EXPECT_EQ(Count(dc_, "TextOut 5 10 note"), 1);
}

} // namespace
} // namespace nokra
