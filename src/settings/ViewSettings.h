#pragma once

#include "platform/Colour.h"

#include <QString>
#include <array>

namespace nokra {

inline constexpr int kUserColourSlots = 48;

// How the zoom view shows the sky: as the eye sees it, turned half round as
// a Newtonian or a straight-through refractor shows it, or mirrored left to
// right as a star diagonal shows it.
namespace Orientation {
inline constexpr int Sky = 0;
inline constexpr int Inverted = 1;
inline constexpr int Mirrored = 2;
} // namespace Orientation

// How high the direction view looks (SCREEN/ZOOM_H keeps these numbers): the
// altitudes 0-90, 30-90 ("60"), 15-75 ("45") and 0-60 ("30").
namespace ViewHeight {
enum Value : int { Low = -1, Full = 0, High = 1, Middle = 2 };
} // namespace ViewHeight

// Every persisted option of the view, under the view's field names, with its
// start value. The comment names the profile section and key.
struct ViewSettings {
    int m_zoomThisPoint = 500; // ZOOMINVIEW/THISPOINT
    int m_zoomMag = 6; // ZOOMINVIEW/MAG
    int m_zoomShift = -40; // ZOOMINVIEW/SHIFT
    int m_zoomUpTo = 400; // ZOOMINVIEW/UPTO
    int m_reduce = 0; // KOUGAI/REDUCE
    int m_gradation = 1; // BACKPAINT/GRADATION
    int m_milkyWay = 0; // SHOW/MILKEY
    bool m_seizeFiles = false; // MEMORY/SEIZE_FILES
    int m_noRedBack = 1; // REDSCR/NO_REDBACK
    int m_touchScreen = 0; // TOUCH/SCREEN: 0 as detected, 1 a touch screen, 2 pen and mouse
    int m_tapFontEnlarge = 0; // TAPFONT/ENLARGE
    int m_animDay = 0; // ANIME/DAY
    int m_animHour = 0; // ANIME/HOUR
    int m_animMin = 3; // ANIME/MIN
    int m_animSec = 0; // ANIME/SEC
    int m_zoomSavedDirection = 3; // SUPERZOOMSAVE/DIRECT
    int m_zoomSavedOffset = 3; // SUPERZOOMSAVE/DIRECTS
    int m_zoomFactor = 50; // SUPERZOOMSAVE/ZOOMING
    int m_zoomDeep = 900; // SUPERZOOMSAVE/DEEP: the zoom past 900 of a large chart, while ZOOMING is 900
    int m_zoomHeight = 45; // SUPERZOOMSAVE/HEIGHT
    bool m_popupTs = false; // SETTING/POPUPTS
    int m_userTapText = 1; // OPTION3/USR_TAP_TEXT
    int m_telescopeControl = 0; // OPTION3/TS_CTRL
    int m_actionFunc = 0; // CUR_SET/ACTION_FUNC
    int m_migoroNoa = 0; // OPTION3/MIGORO_NOA
    int m_quickMoonColor = 1; // OPTION3/QUICK_MOON_COLOR
    int m_zoomTapFocus = 0; // OPTION2/ZOOM_TAP_FOCUS
    int m_autoEnter = 1; // OPTION2/AUTO_ENTER
    int m_planetJpeg = 0; // OPTION2/PLANET_JPEG
    int m_realMoon = 0; // OPTION2/REAL_MOON
    int m_noPlanet = 0; // OPTION2/NO_PLANET
    int m_noSun = 0; // OPTION2/NO_SUN
    int m_noKansoku = 0; // OPTION2/NO_KANSOKU
    int m_quickMag2 = 0; // OPTION2/QUICK_MAG2
    int m_seizaeNotQuick = 0; // OPTION2/SEIZAE_NOT_QUICK
    int m_brightStarNames = 0; // BRSTAR/NAME
    int m_messierNumbers = 0; // MESSIE/NUMBER
    int m_zoomMark = 1; // ZOOM/MARK
    int m_horizontalMode = 0; // TOUEI/SUIHEI
    int m_cursorReverse = 0; // CURSOR/HANTEN
    int m_fontSize = 75; // FONT/SIZE
    bool m_allRed = false; // COLOR/ALLRED
    bool m_stretchBlt = false; // DC/STRETCHBLT
    bool m_messierJpeg = false; // MESSIE/ENABLE_JPEG
    bool m_addInEnable = false; // ADIN/ENABLE
    bool m_tapRegEnable = false; // TAPREG/ENABLE
    bool m_zoomNoNormal = false; // ZOOM/NONORMAL
    bool m_actionMenu = false; // ACTION/MENU
    bool m_tapNoDir = false; // TAP/NODIR
    bool m_screenEnd = false; // SCREEN/END
    int m_screenMode = 0; // VIEW/STATUS
    bool m_planetNames = false; // SCREEN/PLA_NAME
    bool m_equatorGrid = false; // SCREEN/SEKIDO_S
    int m_eclipticGrid = 0; // SCREEN/KOUDOU_S
    bool m_groundScale = false; // SCREEN/GRAND_S
    bool m_polar2 = false; // SCREEN/POLER2
    int m_viewHeight = ViewHeight::Full; // SCREEN/ZOOM_H, a ViewHeight
    int m_halfOffset = 0; // SCREEN/HALF
    int m_direction = 3; // SETTING/DIRECT
    bool m_constLines = false; // SEIZA/LINE
    bool m_constLinesSelected = false; // SEIZA/LINES
    bool m_rotateRight = false; // ROTATE/RIGHT
    bool m_sandClock = false; // PROC/SANDCLOCK
    int m_directWide = 13; // DIREC/WIDE
    int m_magnShift = 0; // MAGN/SHIFT
    bool m_showFigures = false; // SEIZA/PICT
    bool m_pictSmart = false; // SEIZA/PICT_SMART
    bool m_nameSmart = false; // SEIZA/NAME_SMART
    bool m_popup = false; // SETTING/POPUP
    bool m_popup2 = false; // SETTING/POPUP2
    bool m_showMessier = false; // SETTING/MESIE
    bool m_blackBack = false; // SETTING/BW
    bool m_whiteBack = false; // SETTING/WB
    int m_timeZone = 9; // SETTING/JISA
    bool m_noColor = false; // SETTING/NOCOLOR
    bool m_sunOption = false; // SETTING/SUN
    int m_magLimit = 4; // SETTING/MAGNIT
    bool m_bright = false; // SETTING/BRIGHT
    bool m_bright1 = false; // SETTING/BRIGHT1
    bool m_bright2 = false; // SETTING/BRIGHT2
    bool m_constellationNames = false; // SETTING/SEIZA
    bool m_realTime = true; // SETTING/REALTIME
    bool m_autoUpdate = false; // SETTING/MOVING
    int m_longDeg = 139; // LOCATION/TOUKEI
    int m_longMin = 22; // LOCATION/TOUKEIF
    int m_latDeg = 35; // LOCATION/HOKUI
    int m_latMin = 34; // LOCATION/HOKUIF
    QString m_locationName = QStringLiteral("神奈川県相模原市"); // LOCATION/NAME
    QString m_zone; // SETTING/ZONE: the place's IANA time zone, empty for the whole-hour difference
    QString m_fieldName; // EQUIPMENT/FIELD: the field of view drawn at the centre, empty for none
    int m_zoomOrientation = 0; // ZOOM/ORIENTATION: the zoom view as the sky, inverted or mirrored
    bool m_showPolar = false; // SETTING/SHOW_POLER
    bool m_cursorKey = false; // MACHINE/CURSORKEY
    // REMOTE/ACCEPT_SITE: a place or time an LX200 or Alpaca client sends
    // becomes the window's place and shown instant (otherwise it is only
    // answered and noted).
    bool m_acceptSite = false;
    // The deep-sky filter of a chart larger than the handheld's: the kinds
    // drawn, and how many magnitudes the limit that follows the field is
    // moved (positive: fainter objects too).
    bool m_deepGalaxies = true; // DEEPSKY/GALAXIES
    bool m_deepNebulae = true; // DEEPSKY/NEBULAE: bright and emission nebulae, remnants
    bool m_deepPlanetaries = true; // DEEPSKY/PLANETARIES
    bool m_deepClusters = true; // DEEPSKY/CLUSTERS
    bool m_deepDark = false; // DEEPSKY/DARK: dark nebulae, hidden unless chosen
    bool m_deepOthers = true; // DEEPSKY/OTHERS
    int m_deepShift = 0; // DEEPSKY/SHIFT
    std::array<Colour, kUserColourSlots> m_userColors{}; // USR_CLR/CLR00..CLR47

    // Written by SaveSettings() but never read back: they start like this in
    // every run.
    int m_fullScreen = 0; // OPTION3/FULL_SCREEN
    bool m_selectedConstOnly = false; // SETTING/SELECT
};

// Settings with every key at its default and the built-in colours.
ViewSettings DefaultViewSettings();

} // namespace nokra
