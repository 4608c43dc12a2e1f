#pragma once

#include <QImage>
#include <QJsonObject>
#include <QPoint>
#include <QString>

namespace nokra {

// What the remote control asks of the sky view: its last frame, what a tap
// found, taps and long presses of its own, and a find by name.
class RemoteView {
public:
    virtual ~RemoteView() = default;
    // A copy of the last finished frame.
    virtual QImage FrameImage() = 0;
    // The information text shown next to a tapped object, or "".
    virtual QString InformationText() const = 0;
    // The object hit by the last pen-down: its name and its index in the
    // catalogue or among the user taps; empty when nothing was hit.
    virtual QJsonObject TappedObject() const = 0;
    // A pen tap and a long press at view client coordinates.
    virtual void Tap(QPoint point) = 0;
    virtual void Hold(QPoint point) = 0;
    // What choosing a name in "Find..." does, without the dialog: false when
    // nothing matches or the object is below the horizon (then the status
    // line says when it rises).
    virtual bool FindAndShow(const QString& name) = 0;
};

} // namespace nokra
