#pragma once

// The numbers of the commands that code names outside their table row: the
// program's command numbers, which menus, tool bars, keys, the remote
// control and the settings of the added tool bar all share.
namespace nokra::CommandId {

inline constexpr int DateTime = 32776; // "Date,Time": the date and time dialog
inline constexpr int SetNow = 32777; // "Set Now"
inline constexpr int AutoUpdate = 32778; // "Auto update"
inline constexpr int ZoomNavigator = 32862; // "Zoom navigator": show it again
inline constexpr int TelescopeTrace = 32872; // "Trace": mark where the telescope points
inline constexpr int TurnLeft = 32879;
inline constexpr int TurnRight = 32880;
inline constexpr int TiltUp = 32881;
inline constexpr int TiltDown = 32882;
inline constexpr int ZoomIn = 32943; // "Zoom In" at the pressed point
inline constexpr int Find = 32970; // "Find..."
inline constexpr int Equipment = 32971; // "機材...": telescopes, eyepieces, finders, cameras
inline constexpr int NextField = 32972; // "視野": the next field of view, then none
inline constexpr int FitField = 32973; // "視野に合わせる": the zoom that fits the field
inline constexpr int ObservingLists = 32975; // "観測リスト...": the observing lists
inline constexpr int AddToList = 32976; // "観測リストに追加": the tapped object into the list in use
inline constexpr int ImportOrbits = 32974; // "軌道要素の読込": the user's comets and asteroids
inline constexpr int About = 57664; // "About Nokra..."
inline constexpr int Exit = 57665; // "exit program"

} // namespace nokra::CommandId
