#pragma once

#include "telescope/ScopeSimulator.h"
#include "telescope/TelescopeLink.h"

#include <memory>

namespace nokra {

// The practice telescope built into the program ("TS"/"KIND" 2): the
// simulated AutoStar of ScopeSimulator on a pseudo-terminal of its own,
// driven through the same LX200 link as a real controller, so that a
// newcomer tries go-to, moves and sync without a telescope. It slews at a
// rate the eye can follow ("TS"/"PRACTICE_RATE", degrees per second) and
// keeps its place between connections for as long as the program runs.
class PracticeMount final : public CTelescopeLink {
public:
    explicit PracticeMount(TelescopeHost& host);
    ~PracticeMount() override;
    PracticeMount(const PracticeMount&) = delete;
    PracticeMount& operator=(const PracticeMount&) = delete;

    // Starts the simulated controller on first use, then connects to it.
    bool Connect() override;
    QString OpenError() const override;
    QString LostReason() const override;

    // The simulated controller, once started (tests look at it).
    const ScopeSimulator* Simulator() const { return simulator_.get(); }

private:
    std::unique_ptr<ScopeSimulator> simulator_;
    QString startError_;
};

} // namespace nokra
