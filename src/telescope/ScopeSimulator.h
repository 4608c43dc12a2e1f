#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace nokra {

// A practice telescope: answers the LX200 commands the program sends as an
// AutoStar hand controller would, over a pseudo-terminal or a TCP port. It
// keeps a place in the equinox of date, slews to a target at a set rate,
// moves while a direction is held, takes the target as its place on ":CM#",
// refuses a target below the horizon once it knows the place and time, and
// sends the two text lines that follow an accepted date a little later, as
// real controllers do.
class ScopeSimulator {
public:
    struct Options {
        double slewDegPerSecond = 3.0; // at the highest slew rate
        int dateLinesDelayMs = 1500; // "Updating Planetary Data#" after ":SC"
        double startRaDeg = 0.0;
        double startDecDeg = 90.0;
    };

    ScopeSimulator();
    explicit ScopeSimulator(Options options);
    ~ScopeSimulator();
    ScopeSimulator(const ScopeSimulator&) = delete;
    ScopeSimulator& operator=(const ScopeSimulator&) = delete;

    // Opens a pseudo-terminal; linkPath, when given, becomes a symbolic link
    // to its device. False with a reason when it cannot.
    bool OpenPseudoTerminal(const QString& linkPath, QString& error);
    // Listens on the loopback-and-every interface's TCP port (0: any free
    // port); one client is served at a time.
    bool ListenTcp(int port, QString& error);
    // The device path, or "127.0.0.1:PORT".
    QString PortName() const { return portName_; }

    // Serves until Stop(), on the calling thread or on a thread of its own.
    void Run();
    void Start();
    void Stop();

    // The place pointed at, degrees of the equinox of date.
    double RaDeg() const;
    double DecDeg() const;
    bool Slewing() const;
    // The bytes received so far (the last 64 KiB of them).
    QByteArray Log() const;

private:
    void Serve(int fd);
    void Handle(int fd, const QByteArray& command);
    void Advance();
    bool BelowHorizon(double raDeg, double decDeg) const;

    Options options_;
    QString portName_;
    QString linkPath_;
    QString terminalName_; // the pseudo-terminal the link leads to
    int master_ = -1;
    int slaveKeeper_ = -1; // keeps the pseudo-terminal alive between clients
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<bool> stop_{false};
    std::thread thread_;

    mutable std::mutex mutex_;
    QByteArray log_;
    double ra_ = 0.0, dec_ = 90.0;
    double targetRa_ = 0.0, targetDec_ = 0.0;
    bool slewing_ = false;
    char moving_ = 0;
    int rate_ = 4;
    bool highPrecision_ = false;
    std::int64_t lastAdvanceMs_ = 0;
    std::int64_t dateLinesAtMs_ = 0;
    // Site and time, once told.
    bool haveTime_ = false, haveDate_ = false, haveSite_ = false;
    int hour_ = 0, minute_ = 0, second_ = 0, month_ = 1, day_ = 1, year_ = 2000;
    double utcOffsetHours_ = 0.0;
    double westLongitudeDeg_ = 0.0, latitudeDeg_ = 0.0;
    std::int64_t timeSetMs_ = 0;
};

} // namespace nokra
