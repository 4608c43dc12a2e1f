#pragma once

#include "render/ViewState.h"

#include <QJsonObject>
#include <QString>
#include <functional>

namespace nokra {

class NameIndex;
struct NameMatch;

// One phone's own view of the shared sky: the screen mode, direction,
// height, zoom, field, orientation and instant, and whether the instant
// follows the clock.
struct ClientView {
    ViewState state;
    bool follow = true;
    QString object; // what the view was last turned on, by name
    // Counts the changes asked for: a frame drawn before the last one is no
    // longer what the phone shows.
    quint64 changes = 0;
};

// The view as GET /api/view gives it: mode, az, alt, zoom, viewWidth (at
// the given frame width), object, field, orientation, local, zone, follow.
QJsonObject ClientViewJson(const ClientView& view, int frameWidth, int frameHeight);

// What turning a view on a name needs of the shared sky: the best match,
// nothing when nothing is named so.
using FindName = std::function<std::optional<NameMatch>(const QString& name)>;

// Applies a POST /api/view body. Every field is checked (type and range)
// before any is applied: on a refusal the view stays as it was and error
// says why.
bool ApplyClientView(ClientView& view, const QJsonObject& body, const Equipment& equipment, const FindName& find,
                     QString& error);

// The view turned on a found object: the zoom view centred on it at the
// view's instant. False with a reason when it is below the horizon.
bool TurnClientViewOn(ClientView& view, const NameMatch& match, QString& error);

// The instant of a view that follows the clock, brought to now.
void FollowClock(ClientView& view);

} // namespace nokra
