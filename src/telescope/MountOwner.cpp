/*
 * Gives several clients one telescope by letting a single thread touch it. A public command packs
 * its work into a closure, OnThread queues it, Drain runs the queue in order on the mount's
 * thread, and the caller blocks until its own closure has finished. That wait is what lets the
 * closures capture the caller's locals by reference. Between jobs a timer on the same thread reads
 * the position while holders_ is above zero. Position, kind and equinox are copied under
 * stateLock_, so the getters queue nothing.
 */
#include "telescope/MountOwner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <chrono>

namespace nokra {
namespace {

// Counts from the steady clock's own start: good for the age of a reading, not for a time of day,
// and unmoved when the system clock is set.
qint64 SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

// The mount's host on its own thread: messages are kept for the client
// whose job it was, nobody is asked anything, and waiting handles the
// thread's own events (an INDI mount's answers), never a second job.
class MountOwner::QuietHost final : public TelescopeHost {
public:
    void Message(const QString& text, MessageIcon icon) override { messages.push_back({text, icon}); }
    // The events handled here can include a queued Drain or a poll tick; both return at once
    // because running_ is still set.
    void PumpMessages() override { QCoreApplication::processEvents(); }
    std::vector<MountMessage> messages;
};

MountOwner::MountOwner(const Factory& make, int pollMs) : pollMs_(pollMs), host_(std::make_unique<QuietHost>())
{
    // Lets PositionChanged carry its argument through queued connections to receivers on other
    // threads.
    qRegisterMetaType<nokra::MountPosition>();
    thread_.setObjectName(QStringLiteral("mount"));
    thread_.start();
    // Made without a parent, because moveToThread refuses an object that has one.
    worker_ = new QObject;
    worker_->moveToThread(&thread_);
    OnThread(
        [this, make] {
            mount_ = make(*host_);
            auto* poll = new QTimer(worker_);
            QObject::connect(poll, &QTimer::timeout, worker_, [this] {
                if (running_ || holders_ == 0)
                    return;
                // A job, too: none other starts while it waits.
                running_ = true;
                ReadAndPublish();
                running_ = false;
                // Jobs queued while the reading handled events had their Drain turned away by
                // running_. Without this call they would lie there, their callers waiting, until
                // something else drained the queue.
                Drain();
            });
            poll->start(pollMs_);
            std::lock_guard lock(stateLock_);
            kind_ = mount_ ? mount_->m_kind : MountKind::Lx200;
            epoch_ = mount_ ? mount_->m_epoch : 0;
        },
        false);
}

MountOwner::~MountOwner()
{
    // The mount goes on its own thread (an INDI mount's events live there).
    OnThread(
        [this] {
            mount_.reset();
            worker_->deleteLater(); // with the poll; when the thread ends
        },
        false);
    // Only after the job above has returned: Drain is called through this thread's event loop, so
    // ending the loop earlier would leave that job waiting.
    thread_.quit();
    thread_.wait();
}

void MountOwner::OnThread(std::function<void()> job, bool pump)
{
    // Already on the mount's thread, queueing and waiting would block the very thread that has to
    // run the job.
    if (QThread::currentThread() == &thread_) {
        job();
        return;
    }
    struct Done {
        std::mutex lock;
        std::condition_variable signal;
        bool done = false;
    };
    // Shared, because the caller can wake and return while the job's closure is still letting go
    // of the lock; the last of the two frees it.
    auto done = std::make_shared<Done>();
    {
        std::lock_guard lock(queueLock_);
        queue_.push_back([job = std::move(job), done] {
            job();
            std::lock_guard doneLock(done->lock);
            done->done = true;
            done->signal.notify_all();
        });
    }
    QMetaObject::invokeMethod(
        worker_, [this] { Drain(); }, Qt::QueuedConnection);
    std::unique_lock lock(done->lock);
    while (!done->done) {
        // Alternates one round of the caller's events with a wait of at most 2 ms. The lock is
        // dropped during the events so that the job can report its end, and testing done again
        // catches an end signalled in between.
        if (pump) {
            lock.unlock();
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            lock.lock();
            done->signal.wait_for(lock, std::chrono::milliseconds(2), [&] { return done->done; });
        } else {
            done->signal.wait(lock, [&] { return done->done; });
        }
    }
}

void MountOwner::Drain()
{
    // A job that waits handles this thread's events: the jobs after it
    // wait for it to end.
    if (running_)
        return;
    // Goes on until the queue is empty, which also picks up jobs whose own Drain call came while
    // another was running. The queue lock is released before the job starts, so clients can add
    // more meanwhile.
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard lock(queueLock_);
            if (queue_.empty())
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        running_ = true;
        job();
        running_ = false;
    }
}

std::vector<MountMessage> MountOwner::Run(const std::function<void(TelescopeMount&)>& job, bool pump)
{
    std::vector<MountMessage> said;
    OnThread(
        [&] {
            // With no mount the job is not run and the list comes back empty.
            if (!mount_)
                return;
            host_->messages.clear();
            job(*mount_);
            said = std::move(host_->messages);
            host_->messages.clear();
            // The job had the whole mount in its hands and may have changed either value, so both
            // are copied again.
            std::lock_guard lock(stateLock_);
            kind_ = mount_->m_kind;
            epoch_ = mount_->m_epoch;
        },
        pump);
    return said;
}

void MountOwner::Replace(const Factory& make)
{
    OnThread(
        [&] {
            // The new mount is made before the assignment destroys the old one, so the old link
            // has to be closed first.
            if (mount_)
                mount_->Disconnect();
            mount_ = make(*host_);
            if (mount_ && holders_ > 0)
                mount_->Connect();
            {
                std::lock_guard lock(stateLock_);
                kind_ = mount_ ? mount_->m_kind : MountKind::Lx200;
                epoch_ = mount_ ? mount_->m_epoch : 0;
            }
            PublishConnection();
        },
        false);
}

bool MountOwner::Usable() const
{
    return mount_ && mount_->IsConnected() && mount_->m_status != LinkStatus::NotConnected;
}

bool MountOwner::Acquire(QString* error, bool pump)
{
    bool ok = false;
    QString reason;
    OnThread(
        [&] {
            if (!mount_)
                return;
            // A client joining a usable connection only raises the count. A failed attempt adds no
            // hold, so it must not be paired with a Release.
            ok = Usable() || mount_->Connect();
            if (ok)
                ++holders_;
            else
                reason = mount_->OpenError();
            // Comes after the count is raised, since the published state needs holders_ above
            // zero. The reading that follows gives the new client a position without waiting for
            // the poll.
            PublishConnection();
            if (ok)
                ReadAndPublish();
        },
        pump);
    if (error)
        *error = reason;
    return ok;
}

void MountOwner::Release(bool pump)
{
    OnThread(
        [&] {
            // With two holders the first release leaves 1 and the link stays; the second reaches 0
            // and disconnects. At 0 a further call changes nothing.
            if (holders_ > 0 && --holders_ == 0 && mount_)
                mount_->Disconnect();
            PublishConnection();
        },
        pump);
}

bool MountOwner::IsConnected() const
{
    std::lock_guard lock(stateLock_);
    return position_.connected;
}

MountPosition MountOwner::Position() const
{
    std::lock_guard lock(stateLock_);
    return position_;
}

int MountOwner::Kind() const
{
    std::lock_guard lock(stateLock_);
    return kind_;
}

int MountOwner::Epoch() const
{
    std::lock_guard lock(stateLock_);
    return epoch_;
}

// Emits only when the state changes, and after stateLock_ is released: a directly connected slot
// may call Position(), which takes the same lock.
void MountOwner::PublishConnection()
{
    MountPosition position;
    {
        std::lock_guard lock(stateLock_);
        const bool connected = holders_ > 0 && Usable();
        if (position_.connected == connected)
            return;
        position_.connected = connected;
        // raDeg and decDeg keep their last values, so a reader has to look at known before using
        // them.
        if (!connected) {
            position_.known = false;
            position_.slewing = false;
        }
        position = position_;
    }
    emit PositionChanged(position);
}

void MountOwner::ReadAndPublish()
{
    if (!Usable()) {
        PublishConnection();
        return;
    }
    host_->messages.clear();
    // Whether it slews first: a place read after the slew's end is where it
    // ended.
    bool slewing = false;
    if (!mount_->QuerySlewing(slewing))
        slewing = false;
    QString text;
    const bool read = mount_->ReadPosition(text, false);
    host_->messages.clear();
    // One failed reading does not end the connection; if the mount still answers, the last
    // position stands and nothing is emitted.
    if (!read && !mount_->StillReachable(0)) {
        // The link is gone (unplugged, the peer closed it): no position
        // is made up.
        mount_->Disconnect();
        PublishConnection();
        return;
    }
    if (!read)
        return;
    MountPosition position;
    {
        std::lock_guard lock(stateLock_);
        position_.connected = true;
        position_.known = true;
        position_.raDeg = mount_->m_raDeg;
        position_.decDeg = mount_->m_decDeg;
        position_.slewing = slewing;
        position_.readAtMs = SteadyMs();
        position = position_;
    }
    emit PositionChanged(position);
}

MountOwner::Answer MountOwner::Goto(double ra, double dec) { return AtTarget(ra, dec, &TelescopeMount::GotoTarget); }

MountOwner::Answer MountOwner::Sync(double ra, double dec) { return AtTarget(ra, dec, &TelescopeMount::SyncToTarget); }

MountOwner::Answer MountOwner::AtTarget(double ra, double dec, bool (TelescopeMount::*act)())
{
    Answer answer;
    OnThread(
        [&] {
            if (!Usable()) {
                answer.error = QCoreApplication::translate("MountOwner", "The telescope is not connected");
                return;
            }
            mount_->SetTargetRa(ra);
            mount_->SetTargetDec(dec);
            // unique_ptr has no ->* operator, hence the plain pointer.
            answer.ok = (mount_.get()->*act)();
            // Copied before ReadAndPublish, which talks to the mount again and may even disconnect
            // it.
            answer.status = mount_->m_status;
            answer.error = mount_->m_lastError;
            host_->messages.clear();
            ReadAndPublish();
        },
        false);
    return answer;
}

void MountOwner::Stop()
{
    // Takes its turn in the queue, so it acts after the jobs already there.
    OnThread(
        [&] {
            if (!Usable())
                return;
            mount_->Stop();
            host_->messages.clear();
            ReadAndPublish();
        },
        false);
}

bool MountOwner::StartMove(char direction)
{
    bool ok = false;
    OnThread(
        [&] {
            ok = Usable() && mount_->StartMove(direction);
            host_->messages.clear();
        },
        false);
    return ok;
}

void MountOwner::EndMove(char direction)
{
    OnThread(
        [&] {
            if (Usable())
                mount_->EndMove(direction);
            host_->messages.clear();
        },
        false);
}

bool MountOwner::SetRate(int rate)
{
    bool ok = false;
    OnThread(
        [&] {
            if (!Usable())
                return;
            // 1 and anything below it select guiding; for higher numbers SetSlewRate decides.
            if (rate <= 1) {
                mount_->SetGuideRate();
                ok = true;
            } else {
                ok = mount_->SetSlewRate(rate);
            }
            host_->messages.clear();
        },
        false);
    return ok;
}

MountOwner::Answer MountOwner::SendSiteAndTime(const SiteAndTime& site)
{
    Answer answer;
    OnThread(
        [&] {
            if (!Usable()) {
                answer.error = QCoreApplication::translate("MountOwner", "The telescope is not connected");
                return;
            }
            answer.ok = mount_->SendSiteAndTime(site);
            answer.status = mount_->m_status;
            answer.error = mount_->m_lastError;
            host_->messages.clear();
        },
        false);
    return answer;
}

} // namespace nokra
