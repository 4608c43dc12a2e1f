#include "remote/RemoteFrame.h"

#include "pipeline/SkyPipeline.h"
#include "pipeline/ViewGeometry.h"
#include "platform/ImageSurface.h"

namespace nokra {

ViewState PreparedView(const ViewState& view, int width, int height)
{
    ViewState prepared = view;
    // The navigator is made afresh from the client's settings each frame.
    prepared.navigator.reset();
    UpdateGeometry(prepared, width, height);
    PrepareRefresh(prepared);
    return prepared;
}

RemoteFrame DrawRemoteFrame(const ViewState& view, int width, int height, SkyDocument& sky,
                            ConstellationFiles* constellationFiles)
{
    RemoteFrame frame;
    frame.view = PreparedView(view, width, height);
    frame.image = QImage(width, height, QImage::Format_RGB32);
    frame.image.fill(Qt::black);
    frame.drawn = std::make_unique<DrawnObjectList>();
    ImageSurface surface(frame.image);
    // The frame only reads the view; what it worked out (the sidereal
    // time, the projection) goes into the frame's own copy, for the taps
    // and markers on it.
    const FrameResult result = DrawFrame(FrameInput{frame.view, sky, constellationFiles, frame.drawn.get()}, surface);
    TakeFrameResult(frame.view, result);
    return frame;
}

} // namespace nokra
