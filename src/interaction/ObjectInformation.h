#pragma once

#include "platform/Surface.h"
#include "render/FrameContext.h"

#include <QString>
#include <QStringList>

namespace nokra {

class CSkyObject;

// User-tap actions, as the user-tap dialog names them.
namespace UserTapAction {
inline constexpr int ShowJpeg = 0;
inline constexpr int ExecuteProgram = 1;
inline constexpr int ShowAddIn = 2;
inline constexpr int ShowText = 3;
} // namespace UserTapAction

// What the information display of a tapped object drew and what it leaves
// for the view to do.
struct ObjectInformation {
    QStringList lines; // the text shown next to the object
    int userTapAction = -1; // a user tap's action, -1 for other records
    QString userTapText; // a user tap's text (a path or free text)
    QString pendingPicturePath; // a deep-sky picture to show a moment later
};

// Draws what is known of a tapped record next to its drawn point at: for a
// user tap its text rows (action "Show Text") and nothing else; for a
// solar-system entry its name (the Moon with its age and phase picture
// outside the all-sky chart); for any other record the constellation name
// with the Greek letter and magnitude, then the kind, label and name. Lines
// that would leave the surface on the right or at the bottom are moved in.
// ctx.view supplies the options; the constellation options may draw the
// tapped star's constellation figure or lines.
ObjectInformation DrawObjectInformation(FrameContext& ctx, const CSkyObject& record, Point at);

// The picture of a solar-system entry, shown under its information when
// OPTION2/PLANET_JPEG is on: the data folder, its name and ".jpg".
QString PlanetPicturePath(const QString& dataFolder, const CSkyObject& record);

} // namespace nokra
