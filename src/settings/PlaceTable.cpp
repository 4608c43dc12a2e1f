/*
 * Supplies the built-in observing places and translates a place between the signed numbers of
 * ViewSettings and the unsigned numbers with side flags that the location dialog edits.
 * PlaceFieldsFrom and ApplyPlaceFields are inverses: the first takes the sign off into a flag, the
 * second puts it back on. Both rely on degrees and minutes carrying the same sign, which is how a
 * place less than one degree south or west is kept. The named time zone travels along as text and
 * is checked only on the way back into the settings.
 */
#include "settings/PlaceTable.h"

#include "settings/PlaceTime.h"

#include <QCoreApplication>

namespace nokra {

// Rows hold name, longitude degrees and minutes, latitude degrees and minutes, then hours, so
// longitude comes before latitude. A row too many does not compile, but a row too few leaves a
// zeroed last entry with a null name, so kBuiltInPlaceCount must change together with the list.
// QT_TRANSLATE_NOOP only marks a name for the translation tools under the context "Place"; the
// table keeps the source text, and whoever shows a name has to translate it with that same
// context.
const std::array<BuiltInPlace, kBuiltInPlaceCount>& BuiltInPlaces()
{
    // Entries 1 and 5 are the same place, as the device's table has it.
    // Manila keeps UTC+8 (the Philippines have no other time).
    static constexpr std::array<BuiltInPlace, kBuiltInPlaceCount> kPlaces = {{
        {QT_TRANSLATE_NOOP("Place", "北海道札幌市中央区"), 141, 20, 43, 3, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道赤平市"), 142, 2, 43, 33, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道旭川市"), 142, 22, 43, 46, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道芦別市"), 142, 11, 43, 30, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道網走市"), 144, 16, 44, 1, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道赤平市"), 142, 2, 43, 33, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道石狩市"), 141, 19, 43, 10, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道小樽市"), 140, 59, 43, 11, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道千歳市"), 141, 39, 42, 49, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道函館市"), 140, 43, 41, 45, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道富良野市"), 142, 23, 43, 20, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道稚内市"), 141, 40, 45, 24, 9},
        {QT_TRANSLATE_NOOP("Place", "北海道積丹町"), 140, 36, 43, 17, 9},
        {QT_TRANSLATE_NOOP("Place", "青森県青森市"), 140, 45, 40, 49, 9},
        {QT_TRANSLATE_NOOP("Place", "青森県むつ市"), 141, 12, 41, 17, 9},
        {QT_TRANSLATE_NOOP("Place", "岩手県盛岡市"), 141, 9, 39, 41, 9},
        {QT_TRANSLATE_NOOP("Place", "宮城県仙台市"), 140, 52, 38, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "秋田県秋田市"), 140, 6, 39, 43, 9},
        {QT_TRANSLATE_NOOP("Place", "山形県山形市"), 140, 20, 38, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "福島県いわき市"), 140, 53, 37, 2, 9},
        {QT_TRANSLATE_NOOP("Place", "茨城県水戸市"), 140, 28, 36, 21, 9},
        {QT_TRANSLATE_NOOP("Place", "栃木県宇都宮市"), 139, 53, 36, 33, 9},
        {QT_TRANSLATE_NOOP("Place", "群馬県前橋市"), 139, 4, 36, 23, 9},
        {QT_TRANSLATE_NOOP("Place", "埼玉県浦和市"), 139, 38, 35, 51, 9},
        {QT_TRANSLATE_NOOP("Place", "埼玉県所沢市"), 139, 28, 35, 47, 9},
        {QT_TRANSLATE_NOOP("Place", "千葉県千葉市"), 140, 7, 35, 36, 9},
        {QT_TRANSLATE_NOOP("Place", "千葉県成田市"), 140, 19, 35, 46, 9},
        {QT_TRANSLATE_NOOP("Place", "千葉県館山市"), 139, 52, 34, 59, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都江東区"), 139, 49, 35, 40, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都八王子市"), 139, 19, 35, 39, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都府中市"), 139, 28, 35, 39, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都大島町"), 139, 21, 34, 44, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都新島町"), 139, 14, 34, 22, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都神津島町"), 139, 8, 34, 12, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都八丈町"), 139, 47, 33, 6, 9},
        {QT_TRANSLATE_NOOP("Place", "東京都小笠原村"), 142, 11, 27, 5, 9},
        {QT_TRANSLATE_NOOP("Place", "神奈川県鶴見区"), 139, 41, 35, 30, 9},
        {QT_TRANSLATE_NOOP("Place", "神奈川県川崎区"), 139, 42, 35, 31, 9},
        {QT_TRANSLATE_NOOP("Place", "神奈川県相模原市"), 139, 22, 35, 34, 9},
        {QT_TRANSLATE_NOOP("Place", "神奈川県鎌倉市"), 139, 33, 35, 18, 9},
        {QT_TRANSLATE_NOOP("Place", "神奈川県小田原市"), 139, 9, 35, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "新潟県新潟市"), 139, 2, 37, 54, 9},
        {QT_TRANSLATE_NOOP("Place", "富山県富山市"), 137, 13, 36, 41, 9},
        {QT_TRANSLATE_NOOP("Place", "石川県小松市"), 136, 27, 36, 24, 9},
        {QT_TRANSLATE_NOOP("Place", "福井県福井市"), 136, 13, 36, 3, 9},
        {QT_TRANSLATE_NOOP("Place", "長野県松本市"), 137, 58, 36, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "山梨県甲府市"), 138, 34, 35, 39, 9},
        {QT_TRANSLATE_NOOP("Place", "静岡県熱海市"), 139, 4, 35, 5, 9},
        {QT_TRANSLATE_NOOP("Place", "静岡県下田市"), 138, 56, 34, 40, 9},
        {QT_TRANSLATE_NOOP("Place", "静岡県御殿場市"), 138, 56, 35, 18, 9},
        {QT_TRANSLATE_NOOP("Place", "静岡県浜松市"), 137, 43, 34, 42, 9},
        {QT_TRANSLATE_NOOP("Place", "愛知県名古屋市"), 136, 54, 35, 9, 9},
        {QT_TRANSLATE_NOOP("Place", "岐阜県岐阜市"), 136, 45, 35, 25, 9},
        {QT_TRANSLATE_NOOP("Place", "三重県松坂市"), 136, 31, 34, 34, 9},
        {QT_TRANSLATE_NOOP("Place", "滋賀県彦根市"), 136, 14, 35, 16, 9},
        {QT_TRANSLATE_NOOP("Place", "京都府京都市"), 135, 46, 35, 1, 9},
        {QT_TRANSLATE_NOOP("Place", "奈良県奈良市"), 135, 48, 34, 40, 9},
        {QT_TRANSLATE_NOOP("Place", "大阪府大阪市"), 135, 30, 34, 39, 9},
        {QT_TRANSLATE_NOOP("Place", "兵庫県神戸市"), 135, 13, 34, 42, 9},
        {QT_TRANSLATE_NOOP("Place", "兵庫県赤穂市"), 134, 23, 34, 45, 9},
        {QT_TRANSLATE_NOOP("Place", "岡山県岡山市"), 133, 55, 34, 39, 9},
        {QT_TRANSLATE_NOOP("Place", "広島県広島市"), 132, 27, 34, 22, 9},
        {QT_TRANSLATE_NOOP("Place", "広島県尾道市"), 133, 12, 34, 24, 9},
        {QT_TRANSLATE_NOOP("Place", "鳥取県鳥取市"), 134, 14, 35, 29, 9},
        {QT_TRANSLATE_NOOP("Place", "島根県松江市"), 133, 3, 35, 27, 9},
        {QT_TRANSLATE_NOOP("Place", "山口県下関市"), 130, 56, 33, 57, 9},
        {QT_TRANSLATE_NOOP("Place", "徳島県阿南市"), 134, 39, 33, 55, 9},
        {QT_TRANSLATE_NOOP("Place", "香川県高松市"), 134, 2, 34, 20, 9},
        {QT_TRANSLATE_NOOP("Place", "愛媛県宇和島市"), 132, 33, 33, 13, 9},
        {QT_TRANSLATE_NOOP("Place", "高知県土佐市"), 133, 25, 33, 29, 9},
        {QT_TRANSLATE_NOOP("Place", "福岡県福岡市"), 130, 25, 33, 33, 9},
        {QT_TRANSLATE_NOOP("Place", "福岡県久留米市"), 130, 30, 33, 18, 9},
        {QT_TRANSLATE_NOOP("Place", "佐賀県伊万里市"), 129, 53, 33, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "長崎県福江市"), 128, 50, 32, 41, 9},
        {QT_TRANSLATE_NOOP("Place", "熊本県八代市"), 130, 36, 32, 30, 9},
        {QT_TRANSLATE_NOOP("Place", "大分県別府市"), 131, 29, 33, 16, 9},
        {QT_TRANSLATE_NOOP("Place", "宮崎県日南市"), 131, 22, 31, 35, 9},
        {QT_TRANSLATE_NOOP("Place", "鹿児島県指宿市"), 130, 38, 31, 14, 9},
        {QT_TRANSLATE_NOOP("Place", "鹿児島県徳之島町"), 129, 1, 27, 43, 9},
        {QT_TRANSLATE_NOOP("Place", "沖縄県名護市"), 127, 58, 26, 35, 9},
        {QT_TRANSLATE_NOOP("Place", "沖縄県宮古郡"), 125, 10, 24, 49, 9},
        {QT_TRANSLATE_NOOP("Place", "沖縄県八重山郡"), 123, 0, 24, 27, 9},
        {QT_TRANSLATE_NOOP("Place", "富士山"), 138, 43, 35, 21, 9},
        {QT_TRANSLATE_NOOP("Place", "ソウル"), 127, 0, 37, 30, 9},
        {QT_TRANSLATE_NOOP("Place", "台北"), 121, 30, 25, 6, 8},
        {QT_TRANSLATE_NOOP("Place", "上海"), 121, 30, 31, 12, 8},
        {QT_TRANSLATE_NOOP("Place", "香港"), 114, 18, 22, 30, 8},
        {QT_TRANSLATE_NOOP("Place", "マニラ"), 121, 0, 14, 30, 8},
        {QT_TRANSLATE_NOOP("Place", "シンガポール"), 103, 48, 1, 12, 8},
        {QT_TRANSLATE_NOOP("Place", "クアラルンプール"), 101, 42, 3, 6, 8},
        {QT_TRANSLATE_NOOP("Place", "バンコク"), 100, 30, 13, 42, 7},
        {QT_TRANSLATE_NOOP("Place", "イスラエル"), 35, 12, 31, 48, 2},
        {QT_TRANSLATE_NOOP("Place", "カイロ（エジプト）"), 31, 18, 30, 6, 2},
        {QT_TRANSLATE_NOOP("Place", "グアム島"), 144, 48, 13, 30, 10},
        {QT_TRANSLATE_NOOP("Place", "サイパン島"), 145, 42, 15, 12, 10},
    }};
    // The table has static storage, so the reference stays valid after the call and may be kept.
    return kPlaces;
}

// Splits each signed value into a magnitude and a flag. Each side flag must be set before its
// degrees and minutes, since they read it to decide whether to negate.
PlaceFields PlaceFieldsFrom(const ViewSettings& s)
{
    PlaceFields f;
    f.name = s.m_locationName;
    // Either part may show the side. A place at 0 degrees 30 minutes south is stored as 0 and -30,
    // so testing the degrees alone would put it in the north. Here the flag becomes 1 and the
    // fields become 0 and 30.
    f.latSide = s.m_latDeg < 0 || s.m_latMin < 0 ? 1 : 0;
    f.latDegrees = f.latSide ? -s.m_latDeg : s.m_latDeg;
    f.latMinutes = f.latSide ? -s.m_latMin : s.m_latMin;
    f.longSide = s.m_longDeg < 0 || s.m_longMin < 0 ? 1 : 0;
    // Longitude follows the same rule: -73 and -58 become side 1 with 73 and 58.
    f.longDegrees = f.longSide ? -s.m_longDeg : s.m_longDeg;
    f.longMinutes = f.longSide ? -s.m_longMin : s.m_longMin;
    f.zoneSign = s.m_timeZone < 0 ? 1 : 0;
    // The index is the size of the difference in hours: -5 gives sign 1 and index 5, and 0 gives
    // sign 0 and index 0.
    f.zoneIndex = f.zoneSign ? -s.m_timeZone : s.m_timeZone;
    f.zone = s.m_zone;
    return f;
}

// Writes the dialog's values back with their signs. Nothing is clamped here, so degrees, minutes
// and hours must already lie within the limits of the settings table; a stored value outside them
// is replaced by its default at the next load.
void ApplyPlaceFields(const PlaceFields& f, ViewSettings& s)
{
    s.m_timeZone = f.zoneSign ? -f.zoneIndex : f.zoneIndex;
    s.m_locationName = f.name;
    // The sign goes on both parts, as PlaceFieldsFrom expects. South with 0 degrees and 0 minutes
    // is stored as plain zeros, and so comes back as north.
    s.m_latDeg = f.latSide ? -f.latDegrees : f.latDegrees;
    s.m_latMin = f.latSide ? -f.latMinutes : f.latMinutes;
    s.m_longDeg = f.longSide ? -f.longDegrees : f.longDegrees;
    s.m_longMin = f.longSide ? -f.longMinutes : f.longMinutes;
    s.m_zone = f.zone;
    // An empty zone is a normal choice, meaning that the whole-hour difference applies, and passes
    // without a warning. A name the system does not know is reported and removed, while the rest
    // of the place is kept.
    if (!f.zone.isEmpty() && !IsKnownZone(f.zone)) {
        qWarning("nokra: the place %s: unknown time zone %s is dropped", qPrintable(f.name), qPrintable(f.zone));
        // With the zone cleared, the place runs on the m_timeZone set above, which is why that
        // value is written even when a zone is given.
        s.m_zone.clear();
    }
}

} // namespace nokra
