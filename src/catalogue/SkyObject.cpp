/*
 * Reads and writes the binary records of the sky and converts between their stored fields and what
 * people enter or see. Load accepts both serial forms while Store writes only the newer one, so a
 * fixed-text record changes form when it is stored again. The two must keep the same field order,
 * which is not the order of the class's members.
 */
#include "catalogue/SkyObject.h"

#include "catalogue/ArchiveReader.h"
#include "catalogue/ArchiveWriter.h"
#include "platform/OemText.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace nokra {
namespace {

constexpr std::size_t kFixedTextBytes = 60;
constexpr std::size_t kMaxStoredTextBytes = 255;

template <std::size_t N>
std::string FieldText(const std::array<char, N>& field)
{
    // strnlen stops at the array's end, so a field filled to its last byte is read correctly
    // without a closing zero.
    return std::string(field.data(), strnlen(field.data(), N));
}

template <std::size_t N>
void SetField(std::array<char, N>& field, const std::string& text)
{
    // Zeroed first so that a shorter text leaves nothing of the old one behind. A longer text is
    // cut by bytes: 12 bytes put into the 10 of m_designation keep the first 10.
    field.fill(0);
    std::memcpy(field.data(), text.data(), std::min(text.size(), N));
}

} // namespace

QString DeepSkyKindText(int type)
{
    switch (type) {
    case SkyType::GlobularCluster: return QCoreApplication::translate("SkyObject", "球状星団 ");
    case SkyType::OpenCluster: return QCoreApplication::translate("SkyObject", "散開星団 ");
    case SkyType::PlanetaryNebula: return QCoreApplication::translate("SkyObject", "惑星状星雲 ");
    case SkyType::DiffuseNebula: return QCoreApplication::translate("SkyObject", "散光星雲 ");
    case SkyType::SupernovaRemnant: return QCoreApplication::translate("SkyObject", "超新星残骸 ");
    case SkyType::NebulaWithGlobular: return QCoreApplication::translate("SkyObject", "星雲＋球状星団 ");
    case SkyType::Galaxy: return QCoreApplication::translate("SkyObject", "銀河 ");
    default: return {};
    }
}

QString DeclinationErrorText(CSkyObject::DeclinationCheck check)
{
    switch (check) {
    case CSkyObject::DeclinationCheck::AboveNinety: return QCoreApplication::translate("SkyObject", "DE error");
    case CSkyObject::DeclinationCheck::BelowMinusNinety: return QCoreApplication::translate("SkyObject", "DE error2");
    case CSkyObject::DeclinationCheck::Ok: break;
    }
    return {};
}

bool CSkyObject::Load(ArchiveReader& in, bool* knownVersion)
{
    std::int32_t version = 0;
    if (!in.ReadInt32(version))
        return false;
    const bool known = version == kSkyObjectVersion || version == kSkyObjectVersionFixedText;
    if (knownVersion)
        *knownVersion = known;
    // Any other version is a record of its version number alone; the object
    // keeps its defaults.
    if (!known)
        return true;

    if (!in.ReadDouble(m_dec) || !in.ReadDouble(m_mag) || !in.ReadDouble(m_ra) || !in.ReadInt16(m_number)
        || !in.ReadBytes(m_constellation.data(), m_constellation.size())
        || !in.ReadBytes(m_designation.data(), m_designation.size()))
        return false;

    if (version == kSkyObjectVersion) {
        std::uint8_t length = 0;
        if (!in.ReadUInt8(length))
            return false;
        // Store writes length 0 both for a missing text and for an empty one, so an empty text
        // comes back as no text.
        if (length == 0) {
            m_text.reset();
        } else {
            // The length is a single byte, 255 at most, so the buffer holds whatever length the
            // file gives.
            char bytes[256];
            if (!in.ReadBytes(bytes, length))
                return false;
            // The text is zero-terminated in memory: a zero byte inside ends it.
            m_text = std::string(bytes, strnlen(bytes, length));
        }
    } else {
        char bytes[kFixedTextBytes];
        if (!in.ReadBytes(bytes, sizeof bytes))
            return false;
        // The older form spends 60 bytes on the text whatever its length. A field of zeros gives
        // an empty text here, not a missing one.
        m_text = std::string(bytes, strnlen(bytes, sizeof bytes));
    }
    return in.ReadInt16(m_type) && in.ReadBytes(m_spectral.data(), m_spectral.size());
}

bool CSkyObject::Store(ArchiveWriter& out)
{
    if (m_text && m_text->size() >= 5) {
        // "M31" with two blanks is 5 bytes and becomes "M31"; with one blank it is 4 bytes and
        // stays as it is. A text of blanks alone has no last non-blank and becomes empty.
        const std::size_t kept = m_text->find_last_not_of(' ');
        m_text->resize(kept == std::string::npos ? 0 : kept + 1);
    }
    // The length goes out as one byte, so a longer text must be cut before it is written. Trimming
    // comes first, so 250 letters followed by 10 blanks lose only the blanks.
    if (m_text && m_text->size() > kMaxStoredTextBytes)
        m_text->resize(static_cast<std::size_t>(
            OemPrefixLength(m_text->data(), static_cast<int>(m_text->size()), kMaxStoredTextBytes)));
    const std::size_t length = m_text ? m_text->size() : 0;

    out.WriteInt32(kSkyObjectVersion);
    out.WriteDouble(m_dec);
    out.WriteDouble(m_mag);
    out.WriteDouble(m_ra);
    out.WriteInt16(m_number);
    out.WriteBytes(m_constellation.data(), m_constellation.size());
    out.WriteBytes(m_designation.data(), m_designation.size());
    out.WriteUInt8(static_cast<std::uint8_t>(length));
    if (length > 0)
        out.WriteBytes(m_text->data(), length);
    out.WriteInt16(m_type);
    out.WriteBytes(m_spectral.data(), m_spectral.size());
    return !out.Failed();
}

CSkyObject::DeclinationCheck CSkyObject::SetDeclination(int degrees, int minutes, int seconds)
{
    // The parts are added as they stand, so a southern declination needs the minus on each part:
    // -5, -30, 0 gives -5.5 degrees, while -5, 30, 0 gives -4.5.
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    m_dec = value / 360.0 * 2.0 * std::numbers::pi;
    if (value > 90.0)
        return DeclinationCheck::AboveNinety;
    if (value < -90.0)
        return DeclinationCheck::BelowMinusNinety;
    return DeclinationCheck::Ok;
}

void CSkyObject::SetRightAscension(int hours, int minutes, double seconds)
{
    m_ra = (hours + minutes / 60.0 + seconds / 3600.0) / 24.0 * 2.0 * std::numbers::pi;
    // One subtraction is enough for 0 to 24 hours. 18 h is 3π/2 and becomes -π/2; 12 h is π and
    // stays.
    if (m_ra > std::numbers::pi)
        m_ra -= 2.0 * std::numbers::pi;
}

void CSkyObject::SetText(const char* text)
{
    // A std::string cannot be built from a null pointer, so null is turned into the missing text
    // that Text() gives back as null.
    if (text == nullptr)
        m_text.reset();
    else
        m_text = std::string(text);
}

QString NameText(const CSkyObject& record)
{
    if (record.m_unicodeText)
        return QString::fromStdString(*record.m_unicodeText);
    return record.Text() ? OemToWide(record.Text()) : QString();
}

QString WithoutAccents(const QString& name)
{
    // Only the marks of Latin letters: a kana's voicing mark stays.
    constexpr char16_t kLastLatin = 0x024F;
    QString text;
    char16_t base = 0;
    // Decomposition splits "ö" into "o" and a combining mark, which is dropped because its base is
    // Latin. "が" splits too, but its base lies above kLastLatin, so the mark stays and the final
    // composition joins the pair again. Marks do not change base, so several on one letter are
    // treated alike.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            base = c.unicode();
        else if (base <= kLastLatin)
            continue;
        text += c;
    }
    return text.normalized(QString::NormalizationForm_C);
}

std::string CSkyObject::Designation() const { return FieldText(m_designation); }
std::string CSkyObject::Constellation() const { return FieldText(m_constellation); }
std::string CSkyObject::Spectral() const { return FieldText(m_spectral); }
void CSkyObject::SetDesignation(const std::string& text) { SetField(m_designation, text); }
void CSkyObject::SetConstellation(const std::string& text) { SetField(m_constellation, text); }
void CSkyObject::SetSpectral(const std::string& text) { SetField(m_spectral, text); }

// Each test relies on the ones before it having failed, so the limits must stay in rising order. A
// limit itself belongs to the class after it: 0.58 gives G, as does 0.65. NaN fails every
// comparison and gives M.
char SpectralClassFromColour(double bv)
{
    if (bv < -0.30)
        return 'O';
    if (bv < -0.02)
        return 'B';
    if (bv < 0.30)
        return 'A';
    if (bv < 0.58)
        return 'F';
    if (bv < 0.81)
        return 'G';
    if (bv < 1.40)
        return 'K';
    return 'M';
}

} // namespace nokra
