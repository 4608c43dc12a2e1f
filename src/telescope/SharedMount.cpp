/*
 * Passes one client's mount calls on to the mount that the MountOwner keeps. Commands go through
 * Forward(), which loads this client's values into that mount, runs the command and copies the
 * outcome back, all within a single Run() job, so another client's values do not get in between.
 * holding_ says whether this client has a hold on the connection: Connect() takes it, Disconnect()
 * or the destructor gives it back, and without it Forward() sends nothing. Questions about reasons
 * and reachability go to Run() directly and need no hold.
 */
#include "telescope/SharedMount.h"

namespace nokra {

SharedMount::SharedMount(TelescopeHost& host, std::shared_ptr<MountOwner> owner)
    : TelescopeMount(host), owner_(std::move(owner))
{
}

SharedMount::~SharedMount()
{
    if (holding_)
        owner_->Release();
}

void SharedMount::CopySettingsTo(TelescopeMount& mount) const
{
    mount.m_type = m_type;
    mount.m_comPort = m_comPort;
    mount.m_portPath = m_portPath;
    mount.m_epoch = m_epoch;
    mount.m_indiHost = m_indiHost;
    mount.m_indiPort = m_indiPort;
    mount.m_indiDevice = m_indiDevice;
    mount.m_practiceRate = m_practiceRate;
}

bool SharedMount::Connect()
{
    // A second call while connected takes no second hold, since holding_ can account for one only.
    if (holding_ && owner_->IsConnected()) {
        m_status = LinkStatus::Idle;
        return true;
    }
    // The connection has dropped under the hold. The hold is given back first, or Acquire() would
    // add one that holding_ could not account for.
    if (holding_) {
        owner_->Release(true);
        holding_ = false;
    }
    // The settings this client holds are the ones the mount connects with
    // when it is the first.
    owner_->Run([this](TelescopeMount& mount) { CopySettingsTo(mount); }, true);
    holding_ = owner_->Acquire(&openError_, true);
    if (holding_)
        m_status = LinkStatus::Idle;
    return holding_;
}

void SharedMount::Disconnect()
{
    if (holding_)
        owner_->Release(true);
    holding_ = false;
    m_status = LinkStatus::NotConnected;
}

bool SharedMount::IsConnected() const { return holding_ && owner_->IsConnected(); }

QString SharedMount::WithConnectReason(const QString& text) const
{
    QString withReason = text;
    owner_->Run([&](TelescopeMount& mount) { withReason = mount.WithConnectReason(text); }, true);
    return withReason;
}

bool SharedMount::Forward(const std::function<bool(TelescopeMount&)>& command)
{
    if (!holding_)
        return false;
    bool result = false;
    // Odd while the command runs: a trace step that comes meanwhile waits.
    m_status = LinkStatus::Waiting;
    // The lambda and the callers' commands capture locals by reference, so they rely on Run()
    // returning only after the job is done.
    const std::vector<MountMessage> said = owner_->Run(
        [&](TelescopeMount& mount) {
            CopySettingsTo(mount);
            mount.m_raText = m_raText;
            mount.m_decText = m_decText;
            mount.m_targetRa = m_targetRa;
            mount.m_targetDec = m_targetDec;
            // Carried in as well as out: a command that sets no failure text then leaves this
            // client's own, not another client's.
            mount.m_lastError = m_lastError;
            result = command(mount);
            m_status = mount.m_status;
            m_lastError = mount.m_lastError;
            m_raDeg = mount.m_raDeg;
            m_decDeg = mount.m_decDeg;
        },
        true);
    // Shown after the job has ended, so a message waiting for the user does not keep the owner's
    // mount occupied.
    for (const MountMessage& message : said)
        host_.Message(message.text, message.icon);
    return result;
}

bool SharedMount::SendSiteAndTime(const SiteAndTime& site)
{
    return Forward([&](TelescopeMount& mount) { return mount.SendSiteAndTime(site); });
}

// Adds to text instead of replacing it, and does so on failure too with whatever was read.
bool SharedMount::ReadPosition(QString& text, bool showErrors)
{
    QString read;
    const bool ok = Forward([&](TelescopeMount& mount) { return mount.ReadPosition(read, showErrors); });
    text += read;
    return ok;
}

bool SharedMount::GotoTarget()
{
    return Forward([](TelescopeMount& mount) { return mount.GotoTarget(); });
}

bool SharedMount::SyncToTarget()
{
    return Forward([](TelescopeMount& mount) { return mount.SyncToTarget(); });
}

bool SharedMount::Move(char direction, int milliseconds)
{
    return Forward([&](TelescopeMount& mount) { return mount.Move(direction, milliseconds); });
}

bool SharedMount::StartMove(char direction)
{
    return Forward([&](TelescopeMount& mount) { return mount.StartMove(direction); });
}

void SharedMount::EndMove(char direction)
{
    Forward([&](TelescopeMount& mount) {
        mount.EndMove(direction);
        return true;
    });
}

bool SharedMount::SetSlewRate(int rate)
{
    return Forward([&](TelescopeMount& mount) { return mount.SetSlewRate(rate); });
}

void SharedMount::SetGuideRate()
{
    Forward([](TelescopeMount& mount) {
        mount.SetGuideRate();
        return true;
    });
}

void SharedMount::Stop()
{
    Forward([](TelescopeMount& mount) {
        mount.Stop();
        return true;
    });
}

bool SharedMount::QuerySlewing(bool& slewing)
{
    return Forward([&](TelescopeMount& mount) { return mount.QuerySlewing(slewing); });
}

void SharedMount::FinishPendingLines()
{
    Forward([](TelescopeMount& mount) {
        mount.FinishPendingLines();
        return true;
    });
}

// Asks without Forward(), so m_status and the settings stay untouched; the answer is false unless
// the job sets it.
bool SharedMount::StillReachable(int waitMs)
{
    bool reachable = false;
    owner_->Run([&](TelescopeMount& mount) { reachable = mount.StillReachable(waitMs); }, true);
    return reachable;
}

QString SharedMount::LostReason() const
{
    QString reason;
    owner_->Run([&](TelescopeMount& mount) { reason = mount.LostReason(); }, true);
    return reason;
}

} // namespace nokra
