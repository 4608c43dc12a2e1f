/*
 * Puts together the texts shown for a catalogue record from its designation, constellation code,
 * type and name text. The three small functions each give one part, and TelescopeTargetName joins
 * them in a fixed order that depends on the type and the interface language.
 */
#include "interaction/RecordTexts.h"

#include "catalogue/ConstellationTable.h"
#include "catalogue/GreekLetters.h"
#include "catalogue/SkyKind.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"
#include "platform/UiLanguage.h"

namespace nokra {

QString DesignationLabel(const CSkyObject& record)
{
    const auto& d = record.m_designation;
    // Stops at the first zero or at the array's end, so a designation that fills its array needs
    // no closing zero.
    std::size_t length = 3;
    while (length < d.size() && d[length] != '\0')
        ++length;
    return OemToWide(d.data() + 3, length - 3);
}

QString ConstellationNameOf(const CSkyObject& record)
{
    // The lookup gets a zero-terminated copy of the three code characters.
    const char code[4] = {record.m_constellation[0], record.m_constellation[1], record.m_constellation[2], 0};
    QString name;
    FindConstellation(code, name);
    return name;
}

QString NameOf(const CSkyObject& record) { return NameText(record); }

QString TelescopeTargetName(const CSkyObject& record)
{
    if (IsSolarSystemKind(KindOf(record)))
        return OemToWide(record.m_designation.data(), record.m_designation.size());
    const bool english = CurrentUiLanguage() == UiLanguage::English;
    if (english && record.m_type == SkyType::Star && record.Text() != nullptr)
        return NameOf(record);
    QString name = GreekLetter(record.m_designation.data() + 3);
    const QString constellation = ConstellationNameOf(record);
    if (!constellation.isEmpty())
        name = constellation + (english ? QStringLiteral(" ") : QStringLiteral(" : ")) + name;
    name += DeepSkyKindText(record.m_type);
    // With no name text and nothing gathered so far the result stays empty, even if the record has
    // a label.
    if (record.Text() == nullptr && name.isEmpty())
        return name;
    if (record.m_type != SkyType::Star)
        name += DesignationLabel(record);
    if (english && !name.isEmpty() && !name.endsWith(QLatin1Char(' ')) && record.Text() != nullptr)
        name += QLatin1Char(' ');
    name += NameOf(record);
    return name;
}

} // namespace nokra
