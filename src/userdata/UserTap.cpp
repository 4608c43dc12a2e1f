/*
 * Turns the dialog's values into a sky object's fixed byte fields and back. MakeUserTap sets the
 * number and place, then leaves the rest to ApplyUserTapFields, which also rewrites a tap already
 * registered and does not touch its number or place. The mark written there into m_spectral is
 * what IsUserTap looks for. Strings become OEM bytes on the way in and wide text on the way out,
 * so the limits here count bytes, not characters.
 */
#include "userdata/UserTap.h"

#include "platform/OemText.h"

#include <QCoreApplication>
#include <algorithm>

namespace nokra {
namespace {

constexpr double kUserTapMagnitude = -100.0;
constexpr int kNameBytes = 10; // byte 9 always zero
constexpr int kTextBytes = 60; // byte 59 always zero

} // namespace

QStringList UserTapActions()
{
    return {QCoreApplication::translate("UserTap", "ShowJPEG"), QCoreApplication::translate("UserTap", "Execute Prog."),
            QCoreApplication::translate("UserTap", "Show Adin"), QCoreApplication::translate("UserTap", "Show Text")};
}

QStringList UserTapWords()
{
    return QCoreApplication::translate(
               "UserTap",
               "綺麗 とっても それなり ダメだ 望遠鏡が やっぱり それでも 最高 貧弱 暗い シーイングが 良い 悪い "
               "正しい 青 赤 黄色 緑 写真 ﾃﾞｼﾞｶﾒ 倍率 高倍率 低倍率 視野 、 。 観望 月が 邪魔 精度 無い "
               "有る 二重星 ！ ？ 次回 前回 F; X: 低い")
        .split(' ');
}

QString UserTapName(int number) { return QString::asprintf("T%05d", number); }

bool IsUserTap(const CSkyObject& record) { return std::string_view(record.m_spectral.data(), 4) == "!TP!"; }

void ApplyUserTapFields(CSkyObject& tap, const UserTapFields& fields)
{
    tap.m_type = static_cast<std::int16_t>(std::clamp(fields.action, 0, 3));
    tap.m_mag = kUserTapMagnitude;
    // Cleared first, so a shorter name leaves no rest of the old one, and a name of 11 bytes,
    // which is not copied, leaves the field empty.
    tap.m_designation.fill(0);
    const QByteArray name = WideToOem(fields.name);
    if (name.size() <= kNameBytes)
        std::copy_n(name.constData(), std::min<qsizetype>(name.size(), kNameBytes - 1), tap.m_designation.begin());
    // The text must fit its 60-byte buffer with the terminator; a text that
    // does not is stored as the conversion error the device showed.
    const QByteArray text = WideToOem(fields.text);
    // Thirty kanji of two bytes each make 60 bytes and are refused here, though the dialog counts
    // them as 30 characters.
    if (text.size() < kTextBytes)
        tap.SetText(std::string(text.constData(), static_cast<std::size_t>(text.size())));
    else
        tap.SetText(WideToOem(QStringLiteral("変換エラー")).toStdString());
    tap.m_constellation.fill(0);
    tap.m_spectral.fill(0);
    std::copy_n("!TP!", 4, tap.m_spectral.begin());
}

std::unique_ptr<CSkyObject> MakeUserTap(int number, const UserTapFields& fields, double ra, double dec)
{
    auto tap = std::make_unique<CSkyObject>();
    tap->m_number = static_cast<std::int16_t>(number);
    tap->m_ra = ra;
    tap->m_dec = dec;
    ApplyUserTapFields(*tap, fields);
    return tap;
}

UserTapFields UserTapFieldsOf(const CSkyObject& tap)
{
    UserTapFields fields;
    fields.name = OemToWide(tap.m_designation.data(), tap.m_designation.size());
    fields.text = tap.Text() ? OemToWide(tap.Text()) : QString();
    fields.action = std::clamp<int>(tap.m_type, 0, 3);
    return fields;
}

} // namespace nokra
