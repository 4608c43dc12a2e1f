#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace nokra {

class ArchiveReader;
class ArchiveWriter;

// Type codes of CSkyObject::m_type.
namespace SkyType {
inline constexpr std::int16_t Star = 1;
inline constexpr std::int16_t GlobularCluster = 2;
inline constexpr std::int16_t OpenCluster = 3;
inline constexpr std::int16_t PlanetaryNebula = 4;
inline constexpr std::int16_t DiffuseNebula = 5;
inline constexpr std::int16_t SupernovaRemnant = 6;
inline constexpr std::int16_t NebulaWithGlobular = 7;
inline constexpr std::int16_t Galaxy = 8;
inline constexpr std::int16_t Label = 256;
inline constexpr std::int16_t MarkSet = 999;
inline constexpr std::int16_t MarkCleared = 0;
// Records of this type and above are dropped when the catalogue loads.
inline constexpr std::int16_t FirstUnloadable = 10000;

// Solar-system entry k (0..9), created by the document.
constexpr std::int16_t SolarSystem(int k) { return static_cast<std::int16_t>(0x2000 + 16 * k + 1); }
// Io, Europa, Ganymede and Callisto as the zoom view draws them beside
// Jupiter; m_number is the moon (0..3).
inline constexpr std::int16_t PlanetMoon = 0x2400;
// A comet (m_number 0) or an asteroid (1) of the user's orbits, as a frame
// draws it.
inline constexpr std::int16_t MinorBody = 0x2500;
} // namespace SkyType

// The kind of a Messier object as the information text names it ("銀河 " for
// type 8); empty for every other type.
QString DeepSkyKindText(int type);

// Serial form versions.
inline constexpr std::int32_t kSkyObjectVersionFixedText = 1000;
inline constexpr std::int32_t kSkyObjectVersion = 1001;

// One object of the sky: a catalogue star, deep-sky object or constellation
// label, a user tap, a user mark or a solar-system entry. Angles are radians
// (right ascension and declination, J2000 as the catalogue gives them).
class CSkyObject {
public:
    enum class DeclinationCheck { Ok, AboveNinety, BelowMinusNinety };

    CSkyObject() = default;

    // Reads one record of either version. False when the data ended inside
    // the record; the fields read before that keep their values. A record
    // of any other version is its four bytes alone (knownVersion false).
    bool Load(ArchiveReader& in, bool* knownVersion = nullptr);
    // Writes version 1001. A text of 5 or more bytes first loses its trailing
    // blanks (in the record too); a text longer than 255 bytes is cut to 255
    // without splitting a double-byte character.
    bool Store(ArchiveWriter& out);

    // m_dec = (d + m/60 + s/3600) degrees; a sum above 90 or below -90 is
    // stored all the same and reported ("DE error" / "DE error2").
    DeclinationCheck SetDeclination(int degrees, int minutes, int seconds);
    // m_ra = (h + m/60 + s/3600) hours, wrapped to -pi..pi.
    void SetRightAscension(int hours, int minutes, double seconds);

    // The text as the device held it: null or zero-terminated Shift-JIS.
    const char* Text() const { return m_text ? m_text->c_str() : nullptr; }
    void SetText(const char* text);
    void SetText(std::optional<std::string> text) { m_text = std::move(text); }

    // The fixed character fields up to their first zero byte.
    std::string Designation() const;
    std::string Constellation() const;
    std::string Spectral() const;
    void SetDesignation(const std::string& text);
    void SetConstellation(const std::string& text);
    void SetSpectral(const std::string& text);

    std::int16_t m_number = 0;
    std::array<char, 10> m_designation{};
    std::array<char, 4> m_constellation{};
    double m_ra = 0.0;
    double m_dec = 0.0;
    double m_mag = 0.0;
    std::optional<std::string> m_text;
    // The name in UTF-8 where m_text, which Shift-JIS limits, holds only its
    // unaccented fallback ("Boötes" beside "Bootes"), and for the catalogue's
    // records the name decoded once when the sky loader read them; never
    // stored in a file.
    std::optional<std::string> m_unicodeText;
    // A deep-sky object's axes in arcminutes where known (0 otherwise), from
    // the sizes file beside the catalogue; never stored in a record.
    float m_majorArcmin = 0;
    float m_minorArcmin = 0;
    // Its major axis's position angle, degrees from north through east,
    // where the sizes file gives one; below 0 when unknown.
    float m_angleDeg = -1;
    // In memory only, from the builder's sources: another designation the
    // record is known by (a Messier object's NGC or IC number, a star's HIP
    // number), written to the designations file beside the catalogue.
    std::string m_otherDesignation;
    std::array<char, 21> m_spectral{};
    std::int16_t m_type = SkyType::Star;
};

// The name a record shows: its UTF-8 name where it has one, else its
// Shift-JIS text; empty without a text.
QString NameText(const CSkyObject& record);

// A name as a Shift-JIS record can hold it: accented Latin letters lose
// their accents ("Boötes" becomes "Bootes") rather than become '?'; other
// scripts are left as they are.
QString WithoutAccents(const QString& name);

// The message shown for a declination out of range, empty when it is fine.
QString DeclinationErrorText(CSkyObject::DeclinationCheck check);

// The spectral class letter that a B-V colour index stands for on the main
// sequence: O below -0.30, B to -0.02, A to 0.30, F to 0.58, G to 0.81, K to
// 1.40, M above (the data builder's colour classes and the deep catalogue's
// star tints).
char SpectralClassFromColour(double bv);

} // namespace nokra
