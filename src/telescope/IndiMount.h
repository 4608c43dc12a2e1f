#pragma once

#include "telescope/TelescopeMount.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace nokra {

// What the client has seen of the server and of the chosen device. The
// INDI thread fills a copy and hands it to the user-interface thread as a
// queued event; the mount reads only the user-interface thread's copy.
struct IndiView {
    bool serverUp = false;
    bool deviceSeen = false; // the server has the device
    bool connected = false; // its CONNECTION is on
    bool haveCoordinates = false; // it offers the standard telescope properties
    double raHours = 0.0; // EQUATORIAL_EOD_COORD
    double decDeg = 0.0;
    // The state (IPState: 0 idle, 1 ok, 2 busy, 3 alert) and the number of
    // updates of each property of the device.
    std::map<std::string, int> states;
    std::map<std::string, int> updates;
    std::string lastMessage;
    int messages = 0; // messages of the device so far
    QStringList telescopes; // devices of the server whose drivers are telescopes
};

// A go-to mount of an INDI server, driven through INDI's standard telescope
// properties with libindi's client: connection, site and time, go-to in the
// equinox of date, position, manual moves, slew rates and abort.
class IndiMount final : public TelescopeMount {
public:
    struct Limits {
        int serverSeconds = 3; // connecting to the server
        int deviceMs = 10000; // the device appearing and connecting
        int answerMs = 5000; // a property's answer to a new value
    };

    explicit IndiMount(TelescopeHost& host);
    IndiMount(TelescopeHost& host, Limits limits);
    ~IndiMount() override;

    bool Connect() override;
    void Disconnect() override;
    bool IsConnected() const override;
    QString OpenError() const override { return openError_; }
    QString WithConnectReason(const QString& text) const override { return text + QStringLiteral("\n") + openError_; }

    bool SendSiteAndTime(const SiteAndTime& site) override;
    bool ReadPosition(QString& text, bool showErrors) override;
    bool GotoTarget() override;
    // ON_COORD_SET to SYNC, then the target as EQUATORIAL_EOD_COORD.
    bool SyncToTarget() override;
    bool Move(char direction, int milliseconds = 1000) override;
    bool StartMove(char direction) override;
    void EndMove(char direction) override;
    bool SetSlewRate(int rate) override;
    void SetGuideRate() override;
    void Stop() override;
    bool QuerySlewing(bool& slewing) override;
    bool StillReachable(int waitMs) override;
    QString LostReason() const override;

    // The devices of a server that offer the standard telescope properties;
    // empty with a reason when the server cannot be reached.
    static QStringList ListTelescopes(const QString& host, int port, QString& error);

    class Client;

private:
    // Handles the INDI events waiting for this thread until the condition
    // holds or the time is up.
    bool WaitFor(const std::function<bool()>& condition, int milliseconds);
    // Sends a property and waits for the server's answer: true when it is
    // not Alert; otherwise the status and the failure text say why.
    bool AwaitAnswer(const char* property, int updatesBefore);
    bool Usable(bool showErrors);
    int Updates(const char* property) const;
    void Fail(int status, const QString& text, bool show = true);
    bool SelectSwitch(const char* property, const char* element);
    bool SelectSwitch(const char* property, int index);

    Limits limits_;
    std::unique_ptr<QObject> receiver_; // lives on the user-interface thread
    std::unique_ptr<Client> client_;
    IndiView seen_;
    QString openError_;
};

} // namespace nokra
