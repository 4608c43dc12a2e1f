#pragma once

#include "app/ViewMessages.h"

#include <QJsonObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <memory>

class QImage;

namespace nokra {

class CNokraDoc;
class CSkyObject;
class ConstellationFiles;
class DocumentPrompts;
class UserDataSession;
class ViewServices;
struct ObjectInformation;

// What is known of a tapped object, shown over a copy of the frame on the
// window until the repaint timer: its information text, its picture a
// moment later, and the action of a user tap.
class TapInformation {
public:
    TapInformation(ViewServices& view, CNokraDoc& document, DocumentPrompts& prompts,
                   ConstellationFiles& constellationFiles, UserDataSession& userData, const ViewDelays& delays);

    // The object drawn under the point, or null; with draw, its information
    // is shown.
    const CSkyObject* ShowObjectInfoAt(QPoint point, bool draw);
    // The information of a record drawn at a point of the shown frame.
    void ShowInformationOf(const CSkyObject& record, QPoint at);
    // The information text shown next to a tapped object, or "".
    QString Text() const { return lines_.join('\n'); }
    void Clear() { lines_.clear(); }
    // The tapped object: its name and its index in the catalogue or among
    // the user taps; empty when nothing was hit.
    QJsonObject TappedObject() const;
    // The picture of the tapped object, shown a moment after its text.
    bool PicturePending() const { return picture_.isActive(); }

private:
    void RunUserTapAction(const ObjectInformation& info);
    // Draws a JPEG picture over a picture of the window: stretched to it
    // when DC/STRETCHBLT asks for it, else 1:1 at the top-left corner.
    // Nothing when the file is missing or cannot be decoded.
    void DrawPicture(QImage& target, const QString& path) const;
    void ShowPendingPicture();

    ViewServices& view_;
    CNokraDoc& document_;
    DocumentPrompts& prompts_;
    ConstellationFiles& constellationFiles_;
    UserDataSession& userData_;
    const ViewDelays& delays_;
    QStringList lines_;
    // The last tapped record that a frame made and held, kept past it.
    std::shared_ptr<const CSkyObject> tappedFrameRecord_;
    QString pendingPicture_;
    QTimer picture_; // 905
};

} // namespace nokra
