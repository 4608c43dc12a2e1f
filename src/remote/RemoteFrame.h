#pragma once

#include "render/DrawnObjectList.h"
#include "render/ViewState.h"

#include <QImage>
#include <memory>

namespace nokra {

class ConstellationFiles;
class SkyDocument;

// One frame for a phone: the picture, what it drew (for taps on it) and the
// view as the frame saw it (its projection).
struct RemoteFrame {
    QImage image;
    std::unique_ptr<DrawnObjectList> drawn;
    ViewState view;
};

// Draws a client's view at a size, headless, on the calling thread (the
// server's or a pool thread: it only reads the view and the sky, and the
// view carries the Milky Way file): the one place the phone remote asks
// the frame pipeline for a picture.
RemoteFrame DrawRemoteFrame(const ViewState& view, int width, int height, SkyDocument& sky,
                            ConstellationFiles* constellationFiles);

// The view as a frame of that size would have it (geometry, projection,
// the zoom navigator): for taps and fields without drawing.
ViewState PreparedView(const ViewState& view, int width, int height);

} // namespace nokra
