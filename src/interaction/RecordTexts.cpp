/*
 * Makes display texts from a record's fixed-size character fields, by OEM conversion or table
 * lookup.
 */
#include "interaction/RecordTexts.h"

#include "catalogue/ConstellationTable.h"
#include "catalogue/SkyObject.h"
#include "platform/OemText.h"

namespace nokra {

QString DesignationLabel(const CSkyObject& record)
{
    const auto& d = record.m_designation;
    std::size_t length = 3;
    // A full field may have no terminating zero, so the array size ends the loop too.
    while (length < d.size() && d[length] != '\0')
        ++length;
    return OemToWide(d.data() + 3, length - 3);
}

QString ConstellationNameOf(const CSkyObject& record)
{
    const char code[4] = {record.m_constellation[0], record.m_constellation[1], record.m_constellation[2], 0};
    QString name;
    FindConstellation(code, name);
    return name;
}

QString NameOf(const CSkyObject& record) { return NameText(record); }

} // namespace nokra
