#pragma once

#include "astro/Instant.h"
#include "astro/SkyOfDate.h"
#include "settings/Equipment.h"
#include "settings/ViewSettings.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nokra {

class CSkyObject;

// Screen modes.
namespace ScreenMode {
inline constexpr int AllSky = 0;
inline constexpr int PolarAlignment = 1;
inline constexpr int PlanetScreen = 2;
inline constexpr int TopOfSky = 11;
inline constexpr int Direction = 21;
inline constexpr int Zoom = 22;
} // namespace ScreenMode

// The sky by the Sun's altitude, when the daylight option colours it.
namespace SkyState {
enum Value : int { Night = 0, Twilight = 1, Day = 2 };
} // namespace SkyState

// Catalogue index of the scratch slot for objects outside the catalogue.
inline constexpr int kScratchIndex = 19999;
inline constexpr int kObjectFlagCount = 20000;

struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The zoom navigator's three numbers, which the chart takes at every frame
// while the navigator exists, and its operations. The azimuth is counted
// from south through west (0 south, 90 west, 180 north, 270 east); the view
// angle is the azimuth from north plus 90 degrees.
struct ZoomNavigatorState {
    static constexpr int kMinZoom = 30;
    static constexpr int kMaxZoom = 900;
    static constexpr int kMinAltitude = 4;
    static constexpr int kMaxAltitude = 84; // what the steps reach
    static constexpr int kMaxSpunAltitude = 86; // what the altitude field takes
    // How deep a chart larger than the handheld's goes past kMaxZoom: views
    // about 0.1 degrees wide, where an eyepiece of a few millimetres fits.
    static constexpr int kMaxDeepZoom = 36000;

    int azimuthFromSouth = 0; // degrees, 0..359
    int height = 45; // altitude of the view centre, degrees
    int zoom = 50;
    // The zoom beyond kMaxZoom on a chart larger than the handheld's; it
    // counts while zoom is kMaxZoom, which is what the navigator shows.
    int deep = kMaxZoom;

    // The step of turning and tilting for the current zoom.
    int Step() const { return zoom < 70 ? 10 : zoom < 150 ? 5 : zoom < 250 ? 3 : zoom < 350 ? 2 : 1; }
    void ZoomIn()
    {
        if (zoom != kMaxZoom)
            zoom = std::min(zoom + zoom / 10, kMaxZoom);
        deep = kMaxZoom;
    }
    void ZoomOut()
    {
        if (zoom != kMinZoom)
            zoom = std::max(zoom - zoom / 11, kMinZoom);
        deep = kMaxZoom;
    }
    void AltitudeUp() { height = std::clamp(height + Step(), kMinAltitude, kMaxAltitude); }
    void AltitudeDown() { height = std::clamp(height - Step(), kMinAltitude, kMaxAltitude); }
    void SetAngle(int angle)
    {
        if (angle < 0)
            angle += 360;
        azimuthFromSouth = (angle + 90) % 360;
    }
    int GetAngle() const { return azimuthFromSouth - 90 < 0 ? azimuthFromSouth + 270 : azimuthFromSouth - 90; }
};

// Where a found object lies within the whole degrees the zoom view turns
// by: the fractions of a degree its centring adds to the view's angle and
// altitude, kept while the view still points at the whole degrees they
// refine (any turn or tilt leaves them behind).
struct FineAim {
    int angle = 0;
    int height = 0;
    double angleFraction = 0;
    double heightFraction = 0;
};

// The mode the view was in when it turned to an object in the zoom view,
// with that mode's direction, turn and height: when the view comes back to
// that mode, they come back with it.
struct ScreenReturn {
    int mode = 0;
    int direction = 0;
    int halfOffset = 0;
    int viewHeight = 0;
};

// The state a frame is drawn from: the view's options and fields under their
// names. The view keeps the live copy; a frame works on a copy of its own, so
// that a command never changes what a frame in progress reads.
struct ViewState {
    ViewSettings settings;

    ClientRect m_clientRect;
    int m_chartDiameter = 240;
    int m_chartRadius = 120;
    int m_chartLeft = 0;
    int m_logicalDpi = 96; // the screen's, for the size of the chart's texts
    int m_prevScreenMode = 0;
    double m_azimuthFrom = 0;
    double m_azimuthTo = 0;
    bool m_horizontalProjection = false;
    SkyState::Value m_skyState = SkyState::Night;

    // The displayed instant, in universal time; its local time is the
    // place's (render/ShownInstant.h).
    astro::Instant m_shownInstant;
    double m_siderealTime = 0; // set at the start of each frame
    double m_latitude = 0;
    // The turn of the catalogue's J2000 places into the sky of the instant,
    // set with the sidereal time: stars, the deep sky, lines and comets are
    // drawn where the Sun, Moon and planets of date are.
    astro::SkyOfDate m_skyOfDate;
    // That turn composed with the local sidereal time and latitude it was
    // made for: J2000 unit vectors to the horizon's north, east and zenith.
    struct HorizonTurn {
        astro::Matrix3 rows{};
        double siderealTime = 0;
        double latitude = 0;
        bool made = false;
    };
    HorizonTurn m_horizonTurn;
    double m_halfOffsetRad = 0;

    std::vector<std::uint8_t> m_objSelected = std::vector<std::uint8_t>(kObjectFlagCount, 0);
    // The constellation selection: zero-terminated abbreviations, empty
    // entries match nothing.
    std::array<std::array<char, 4>, 100> m_selectedConsts{};
    bool m_overWrite = false;
    bool m_animating = false; // the displayed instant steps every frame
    bool m_animStepPending = false;
    std::optional<ZoomNavigatorState> navigator;
    std::optional<FineAim> m_fineAim;
    std::optional<ScreenReturn> m_aimReturn;

    // The last pen-down and long press, which the popup menus' commands and
    // the telescope act on.
    int m_tapPointX = 0, m_tapPointY = 0;
    bool m_tapHit = false;
    const CSkyObject* m_tapRecord = nullptr; // record hit at the last pen-down
    // The add-in files of the list ("ADIN"/"f1".."fN") and the Milky Way
    // file, set by the view before each frame, so the drawing thread reads
    // no settings.
    std::vector<QString> addInFiles;
    QString milkyWayFile;
    // The field of view of EQUIPMENT/FIELD in the equipment of the profile,
    // set by the view before each frame like the add-ins.
    std::optional<FieldOfView> m_field;
    // The full name of the comet or asteroid found by name last: drawn
    // whatever the view's limit, so that the view turned on it shows it.
    QString m_foundOrbit;
    int m_popupPointX = 0, m_popupPointY = 0;
    bool m_savedTapNoDir = false; // m_tapNoDir while a user-tap dialog is pending
    QString m_tapConstName;
    QString m_tapConstCode;
};

} // namespace nokra
