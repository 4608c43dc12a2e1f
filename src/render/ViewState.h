#pragma once

#include "astro/DateTime.h"
#include "settings/ViewSettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace nokra {

// Screen modes.
namespace ScreenMode {
inline constexpr int AllSky = 0;
inline constexpr int PolarAlignment = 1;
inline constexpr int PlanetScreen = 2;
inline constexpr int TopOfSky = 11;
inline constexpr int Direction = 21;
inline constexpr int Zoom = 22;
} // namespace ScreenMode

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

// What the chart takes from the zoom navigator while it exists.
struct ZoomNavigatorState {
    int azimuthFromSouth = 0; // degrees, 0..359
    int height = 45;          // altitude of the view centre, degrees
    int zoom = 50;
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
    int m_prevScreenMode = 0;
    double m_azimuthFrom = 0;
    double m_azimuthTo = 0;
    bool m_horizontalProjection = false;
    int m_skyState = 0; // 0 night, 1 twilight, 2 day

    astro::DateTime m_dateTime; // the displayed instant, local time
    double m_siderealTime = 0;  // set at the start of each frame
    double m_latitude = 0;
    double m_halfOffsetRad = 0;

    std::vector<std::uint8_t> m_objSelected = std::vector<std::uint8_t>(kObjectFlagCount, 0);
    // The constellation selection: zero-terminated abbreviations, empty
    // entries match nothing.
    std::array<std::array<char, 4>, 100> m_selectedConsts{};
    bool m_overWrite = false;
    bool m_animating = false;       // the displayed instant steps every frame
    bool m_animStepPending = false;
    std::optional<ZoomNavigatorState> navigator;
};

} // namespace nokra
