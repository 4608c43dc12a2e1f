#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace nokra {

class Profile;

// The observer's instruments, kept in the profile's EQUIPMENT section.
struct Telescope {
    QString name;
    double apertureMm = 0;
    double focalLengthMm = 0;
};

struct Eyepiece {
    QString name;
    double focalLengthMm = 0;
    double apparentFieldDeg = 0;
};

// A finder or a pair of binoculars: what it magnifies and shows.
struct Finder {
    QString name;
    double magnification = 0;
    double trueFieldDeg = 0;
};

struct Camera {
    QString name;
    double sensorWidthMm = 0;
    double sensorHeightMm = 0;
};

struct Equipment {
    std::vector<Telescope> telescopes;
    std::vector<Eyepiece> eyepieces;
    std::vector<Finder> finders;
    std::vector<Camera> cameras;
    int telescope = 0; // the one in use, an index of telescopes
    const Telescope* InUse() const;
};

// The ranges an instrument's two numbers are kept within: what exists,
// from a 10 mm camera lens to a 10 m mirror.
struct NumberRange {
    double low;
    double high;
};
inline constexpr NumberRange kApertureRange{1, 10000}; // mm
inline constexpr NumberRange kFocalLengthRange{10, 100000}; // mm
inline constexpr NumberRange kEyepieceFocalLengthRange{1, 100}; // mm
inline constexpr NumberRange kApparentFieldRange{10, 130}; // degrees
inline constexpr NumberRange kFinderMagnificationRange{1, 100};
inline constexpr NumberRange kFinderFieldRange{0.1, 30}; // degrees
inline constexpr NumberRange kSensorRange{1, 200}; // mm

// Whether an entry has a name and numbers within its instrument's range
// (what the profile keeps and reads back).
bool IsUsable(const Telescope& telescope);
bool IsUsable(const Eyepiece& eyepiece);
bool IsUsable(const Finder& finder);
bool IsUsable(const Camera& camera);

// A few instruments to start with: a 200 mm f/5 Newtonian and a Meade
// ETX-90, three eyepieces, an 8x50 finder and 10x50 binoculars, an APS-C
// camera.
Equipment DefaultEquipment();

// The stored equipment, or the starting one when none was ever stored.
// Entries that are not numbers within their instrument's range are left out.
Equipment ReadEquipment(const Profile& profile);
void WriteEquipment(Profile& profile, const Equipment& equipment);

// What an eyepiece gives in a telescope.
double Magnification(const Telescope& telescope, const Eyepiece& eyepiece);
double TrueFieldDeg(const Telescope& telescope, const Eyepiece& eyepiece); // apparent field / magnification
double ExitPupilMm(const Telescope& telescope, const Eyepiece& eyepiece); // aperture / magnification
// The faintest star the aperture shows to a practised eye on a dark night.
double LimitingMagnitude(const Telescope& telescope);
// A sensor's field on the sky, degrees, at the telescope's focal length.
double CameraFieldDeg(double sensorMm, double focalLengthMm);

// One field the chart can draw at its centre and fit its zoom to: circles
// (an eyepiece, a finder, the Telrad's three) or a camera's rectangle.
struct FieldOfView {
    QString name; // the instrument's, as chosen and looked up
    QString label; // drawn beside it: name, magnification and field
    std::vector<double> circleDiametersDeg;
    double widthDeg = 0; // a camera's frame; 0 for circles
    double heightDeg = 0;
    std::optional<double> limitingMagnitude; // of the telescope behind it
    // The largest extent, degrees.
    double ExtentDeg() const;
};

inline constexpr const char* kTelradName = "Telrad";

// Every field the equipment offers, in the order the field command cycles
// through them: the eyepieces and cameras in the telescope in use, the
// finders and binoculars, the Telrad.
std::vector<FieldOfView> FieldsOf(const Equipment& equipment);
// The field of that name (any case), if the equipment offers one.
std::optional<FieldOfView> FieldNamed(const Equipment& equipment, const QString& name);
// The name of the field after `current` ("" is none); "" after the last.
QString NextFieldName(const Equipment& equipment, const QString& current);

} // namespace nokra
