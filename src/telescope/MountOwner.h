#pragma once

#include "telescope/TelescopeMount.h"

#include <QObject>
#include <QStringList>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace nokra {

// A message the mount gave its host while a job ran.
struct MountMessage {
    QString text;
    MessageIcon icon = MessageIcon::None;
};

// Where the mount pointed when it was last asked, in its own equinox, and
// whether it slews; asked once for every client.
struct MountPosition {
    bool connected = false;
    bool known = false; // a position has been read since the connection
    double raDeg = 0.0;
    double decDeg = 0.0;
    bool slewing = false;
    qint64 readAtMs = 0; // the steady clock's milliseconds of the reading
};

// The one owner of the telescope that every client shares (the window, the
// phones, LX200 and Alpaca clients): the mount lives on a thread of its own
// and runs one command at a time, whole, whoever sent it; the position is
// asked there once for all and pushed (PositionChanged). A client that goes
// away leaves the mount as it is (a slew goes on); the connection stays
// while any client holds it.
class MountOwner final : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<TelescopeMount>(TelescopeHost&)>;
    // pollMs: between position readings while connected.
    explicit MountOwner(const Factory& make, int pollMs = 250);
    ~MountOwner() override;
    MountOwner(const MountOwner&) = delete;
    MountOwner& operator=(const MountOwner&) = delete;

    // Another mount (the settings chose another kind): the old one is
    // disconnected and the new one connected when clients hold the link.
    void Replace(const Factory& make);

    // Runs a job on the mount's thread, alone at the mount. The caller waits;
    // with pump set its own events are handled meanwhile (the window keeps
    // painting), without user input. What the mount said to its host comes
    // back.
    std::vector<MountMessage> Run(const std::function<void(TelescopeMount&)>& job, bool pump = false);

    // A client's hold on the connection: the first connects the mount, the
    // last one's release disconnects it. False (with the reason) when the
    // mount cannot be connected.
    bool Acquire(QString* error = nullptr, bool pump = false);
    void Release(bool pump = false);
    bool IsConnected() const;
    MountPosition Position() const;
    // The kind of mount (MountKind) and its equinox (kEpochOfDate/J2000).
    int Kind() const;
    int Epoch() const;

    // What a command came to: done, or the mount's status and failure text.
    struct Answer {
        bool ok = false;
        int status = LinkStatus::NotConnected;
        QString error;
    };
    // Targets in radians of the mount's equinox.
    Answer Goto(double ra, double dec);
    Answer Sync(double ra, double dec);
    void Stop();
    // A move in a direction ('n', 's', 'e', 'w') until EndMove.
    bool StartMove(char direction);
    void EndMove(char direction);
    // 1 guiding, 2 slow, 3 middle, 4 high.
    bool SetRate(int rate);
    Answer SendSiteAndTime(const SiteAndTime& site);

signals:
    void PositionChanged(const nokra::MountPosition& position);

private:
    class QuietHost;
    // Runs a function on the mount's thread after the jobs before it; the
    // caller waits (handling its own events with pump).
    void OnThread(std::function<void()> job, bool pump);
    void Drain();
    // Reads the position and whether it slews, and pushes it (mount's
    // thread).
    void ReadAndPublish();
    // Sets the target and runs one target command (go-to or sync) on the mount's thread.
    Answer AtTarget(double ra, double dec, bool (TelescopeMount::*act)());
    void PublishConnection();
    bool Usable() const; // mount's thread

    int pollMs_;
    QThread thread_;
    QObject* worker_ = nullptr; // lives on thread_: runs the jobs and the poll
    std::unique_ptr<QuietHost> host_;
    std::unique_ptr<TelescopeMount> mount_; // used on thread_ only
    int holders_ = 0; // thread_ only
    bool running_ = false; // a job runs (thread_ only)
    std::mutex queueLock_;
    std::deque<std::function<void()>> queue_;
    mutable std::mutex stateLock_;
    MountPosition position_;
    int kind_ = MountKind::Lx200;
    int epoch_ = 0;
};

} // namespace nokra

Q_DECLARE_METATYPE(nokra::MountPosition)
