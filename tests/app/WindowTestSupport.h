#pragma once

#include "app/NokraView.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>
#include <QThread>
#include <functional>
#include <optional>

// Handles events until the condition holds or the time is up.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return condition();
}

// Lets the window draw until no frame is pending any more.
inline bool SettleFrames(nokra::CNokraView& view)
{
    int last = -1;
    for (int i = 0; i < 20 && last != view.Frames().FramesDrawn(); ++i) {
        last = view.Frames().FramesDrawn();
        if (!WaitFor([&] { return !view.Frames().InProgress(); }))
            return false;
        for (int j = 0; j < 10; ++j)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Where the last frame drew a record, if it did.
inline std::optional<QPoint> DrawnAt(const nokra::CNokraView& view, const nokra::CSkyObject* record)
{
    const nokra::DrawnObjectList& list = view.Frames().Drawn();
    for (int i = 0; i < list.Count() && list[i].record; ++i)
        if (list[i].record == record)
            return QPoint(list[i].x, list[i].y);
    return std::nullopt;
}
