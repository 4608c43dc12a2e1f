#include "telescope/PracticeMount.h"

#include <QCoreApplication>

namespace nokra {
namespace {

// The simulated controller answers at once: the link need not wait long
// between looks at its replies.
ReplyLimits PracticeLimits()
{
    ReplyLimits limits;
    limits.pollMs = 5;
    return limits;
}

} // namespace

PracticeMount::PracticeMount(TelescopeHost& host) : CTelescopeLink(host, PracticeLimits())
{
    m_kind = MountKind::Practice;
}

// The link closes before the controller it leads to goes.
PracticeMount::~PracticeMount() { Disconnect(); }

bool PracticeMount::Connect()
{
    m_kind = MountKind::Practice;
    if (!simulator_) {
        ScopeSimulator::Options options;
        options.slewDegPerSecond = m_practiceRate;
        options.dateLinesDelayMs = 300;
        auto simulator = std::make_unique<ScopeSimulator>(options);
        QString error;
        if (!simulator->OpenPseudoTerminal({}, error)) {
            startError_ = error;
            return false;
        }
        simulator->Start();
        simulator_ = std::move(simulator);
    }
    m_portPath = simulator_->PortName();
    return CTelescopeLink::Connect();
}

QString PracticeMount::OpenError() const { return simulator_ ? CTelescopeLink::OpenError() : startError_; }

QString PracticeMount::LostReason() const
{
    return QCoreApplication::translate("PracticeMount", "the practice telescope stopped");
}

} // namespace nokra
