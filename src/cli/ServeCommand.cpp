/*
 * Serves the planetarium to browsers and, when asked, the same telescope to LX200 and Alpaca
 * clients, all from one process. RunServeCommand checks the options, loads settings and catalogue,
 * brings up the web server, the optional telescope servers and the pairing channel, then sits in
 * the Qt event loop until a signal quits it. The browsers' RemoteTelescope and both telescope
 * servers share one MountOwner, and the two telescope servers also share one ServedPlaceKeeper.
 * Malformed options are refused before any port is opened, and shutdown stops the telescope
 * servers before the mount is released.
 */
#include "cli/ServeCommand.h"

#include "cli/Arguments.h"
#include "document/DataFolder.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "mountserver/AlpacaServer.h"
#include "mountserver/Lx200Server.h"
#include "platform/Profile.h"
#include "remote/PairingChannel.h"
#include "remote/RemoteAccess.h"
#include "remote/RemoteApi.h"
#include "remote/RemoteTelescope.h"
#include "remote/SelfSignedCertificate.h"
#include "remote/WebServer.h"
#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <sys/signalfd.h>
#include <unistd.h>

namespace nokra {
namespace {

constexpr int kBadArguments = 2;
constexpr quint16 kDefaultPort = 8765;

// The failure exits of RunServeCommand go through here, so a bad option and a port that cannot be
// opened both end with status 2. Problems that let serving go on are written to err directly
// instead.
int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli serve: " << error << "\n";
    err.flush();
    return kBadArguments;
}

// Stands in for the user where the document would ask: no file is chosen, questions are answered
// no and messages are dropped. RequestExit does nothing either, so the document cannot end the
// command that way; RunServeCommand checks IsDataLoaded itself after loading.
class SilentPrompts final : public DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

// The address a phone uses: the one listened on, or for every address the
// first of this machine's that is not the loopback.
QString ReachableHost(const QHostAddress& listened)
{
    // The brackets keep the colons of an IPv6 address apart from the one before the port, as in
    // [::1]:8765.
    if (listened != QHostAddress::Any && listened != QHostAddress::AnyIPv4 && listened != QHostAddress::AnyIPv6)
        return listened.protocol() == QAbstractSocket::IPv6Protocol ? '[' + listened.toString() + ']'
                                                                    : listened.toString();
    // Link-local addresses (169.254.x.x) are passed over too. The result is only printed in the
    // URL; it does not change what is listened on.
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal())
            return address.toString();
    // With no network address to offer, the URL still works for a browser on this machine.
    return QStringLiteral("127.0.0.1");
}

// ADDRESS:PORT (an IPv6 address in brackets) of --lx200 and --alpaca.
bool ParseListen(const QString& text, QHostAddress& address, quint16& port)
{
    static const QRegularExpression form(QStringLiteral(R"(^\[?([^\[\]]+?)\]?:(\d{1,5})$)"));
    const QRegularExpressionMatch match = form.match(text);
    const int number = match.captured(2).toInt();
    // setAddress takes numeric addresses only, so a host name such as localhost is refused rather
    // than looked up. On failure port keeps its old value.
    if (!match.hasMatch() || number > 65535 || !address.setAddress(match.captured(1)))
        return false;
    port = static_cast<quint16>(number);
    return true;
}

// The place the telescope servers answer with, the window's; a client's
// place replaces it only when the user allows it (REMOTE/ACCEPT_SITE),
// otherwise it is noted on standard error.
class ServedPlaceKeeper {
public:
    ServedPlaceKeeper(const ViewSettings& settings, bool acceptSite) : acceptSite_(acceptSite)
    {
        // Minutes of arc become fractions of a degree, so 139 degrees 22 minutes is 139.3667; a
        // time zone of 9 becomes 540 minutes.
        place_.eastDeg = settings.m_longDeg + settings.m_longMin / 60.0;
        place_.northDeg = settings.m_latDeg + settings.m_latMin / 60.0;
        place_.utcOffsetMinutes = settings.m_timeZone * 60;
    }
    // The callbacks hold a pointer to this object, so it must outlive the servers that are given
    // the result. Results of separate calls share one place: when places are accepted, what an
    // LX200 client sends is also what Alpaca clients are answered with.
    ServedSky Sky()
    {
        ServedSky sky;
        sky.place = [this] {
            std::lock_guard lock(lock_);
            return place_;
        };
        sky.placeSent = [this](const ServedPlace& place) {
            if (!acceptSite_) {
                std::fprintf(stderr,
                             "nokra-cli serve: a client sent the place %.4f %.4f; kept ours "
                             "(REMOTE/ACCEPT_SITE is off)\n",
                             place.eastDeg, place.northDeg);
                return;
            }
            // Only the copy in memory is replaced; the place in the settings stays as the user
            // left it.
            std::lock_guard lock(lock_);
            place_ = place;
        };
        sky.timeSent = [](const QDateTime& utc) {
            std::fprintf(stderr, "nokra-cli serve: a client sent the time %s; the clock is kept\n",
                         qPrintable(utc.toString(Qt::ISODate)));
        };
        return sky;
    }

private:
    // Guards place_, so the callbacks may read and replace it from different threads. acceptSite_
    // needs no lock because it does not change after construction.
    std::mutex lock_;
    ServedPlace place_;
    bool acceptSite_;
};

} // namespace

const CliHelp kServeHelp{"serve [--listen ADDRESS:PORT] [--tls] [--data nokra.dat]\n"
                         "      [--practice | --port PATH|HOST:PORT | --indi HOST:PORT --device NAME]\n"
                         "      [--lx200 ADDRESS:PORT] [--alpaca ADDRESS:PORT] [--allow NETS] [--discovery-port N]",
                         "Serves the planetarium to the browsers of phones and tablets (the phone remote) until\n"
                         "SIGINT or SIGTERM, then exits 0. --listen chooses the address and port (every IPv4\n"
                         "address and port 8765 unless given); it prints \"url: http://...\" and\n"
                         "\"pairing code: NNNNNN\" when it listens, and each new code after a pairing. The\n"
                         "telescope is the window's, the practice telescope (--practice), an LX200 controller\n"
                         "(--port) or an INDI server's telescope (--indi, --device). Exit status 2 for bad\n"
                         "arguments, a port that is taken, an address that is not this machine's or no catalogue.\n"
                         "--lx200 also serves the telescope to LX200 clients (SkySafari, Stellarium Mobile; port\n"
                         "4030 is the one Wi-Fi adapters use) and --alpaca to ASCOM Alpaca clients (with UDP\n"
                         "discovery on port 32227 of that address, or --discovery-port), one connection shared by\n"
                         "every client; both are off unless given, and take clients only from --allow's networks\n"
                         "(\"192.168.4.0/24,10.0.0.7\"; by default this machine's own). A client's place is taken\n"
                         "only with REMOTE/ACCEPT_SITE=1 in the settings. They print \"lx200: ADDRESS:PORT\" and\n"
                         "\"alpaca: http://ADDRESS:PORT\".\n"};

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
int RunServeCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // SIGINT and SIGTERM end the event loop and the server closes cleanly:
    // blocked before any thread starts (the mount's), so that every thread
    // leaves them to the loop's signal descriptor.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    bool tls = false;
    bool practice = false;
    QStringList valued;
    // The two flags take no value, so they are picked out first; ParseOptions is left with names
    // that are each followed by a value.
    for (const QString& argument : arguments) {
        if (argument == "--tls")
            tls = true;
        else if (argument == "--practice")
            practice = true;
        else
            valued << argument;
    }
    QString error;
    const auto options = ParseOptions(
        valued,
        {"--listen", "--data", "--port", "--indi", "--device", "--lx200", "--alpaca", "--allow", "--discovery-port"},
        error);
    if (!options)
        return Fail(err, error);
    const auto given = [&](const char* name) { return options->count(name) != 0; };
    if (practice && (given("--port") || given("--indi")))
        return Fail(err, "--practice, --port and --indi each name the telescope: give one");
    if (given("--port") && given("--indi"))
        return Fail(err, "--port and --indi each name the telescope: give one");
    // Either one alone is refused. This also catches --practice with --device, since --indi is
    // then absent.
    if (given("--indi") != given("--device"))
        return Fail(err, "--indi HOST:PORT goes with --device NAME");

    QHostAddress address = QHostAddress::AnyIPv4;
    quint16 port = kDefaultPort;
    if (given("--listen")) {
        static const QRegularExpression listen(QStringLiteral(R"(^\[?([^\[\]]+?)\]?:(\d{1,5})$)"));
        const QRegularExpressionMatch match = listen.match(options->at("--listen"));
        const int number = match.captured(2).toInt();
        if (!match.hasMatch() || number > 65535 || !address.setAddress(match.captured(1)))
            return Fail(err, "--listen must be ADDRESS:PORT (0.0.0.0:8765, 192.168.1.5:8765, [::1]:8765): "
                                 + options->at("--listen"));
        port = static_cast<quint16>(number);
    }
    // The telescope servers, off unless asked for.
    TelescopeServerOptions lx200Options, alpacaOptions;
    if (given("--lx200") && !ParseListen(options->at("--lx200"), lx200Options.address, lx200Options.port))
        return Fail(err, "--lx200 must be ADDRESS:PORT (192.168.1.5:4030): " + options->at("--lx200"));
    if (given("--alpaca") && !ParseListen(options->at("--alpaca"), alpacaOptions.address, alpacaOptions.port))
        return Fail(err, "--alpaca must be ADDRESS:PORT (192.168.1.5:11111): " + options->at("--alpaca"));
    if (given("--allow")) {
        // The list is parsed once and copied, so both telescope servers admit the same networks.
        // Without --allow each keeps the default of its own options.
        if (!ClientAccess::FromList(options->at("--allow"), lx200Options.access, error))
            return Fail(err, "--allow: " + error);
        alpacaOptions.access = lx200Options.access;
    }
    std::optional<int> discoveryPort = kAlpacaDiscoveryPort;
    // The assignment inside the condition is intended: a failed parse leaves discoveryPort empty
    // and returns here, so it can be dereferenced without a check when the Alpaca server is made.
    if (given("--discovery-port") && !(discoveryPort = ParseInt(options->at("--discovery-port"), 0, 65535, error)))
        return Fail(err, "--discovery-port: " + error);

    RemoteTelescope::Choice choice;
    choice.practice = practice;
    if (given("--port"))
        choice.port = options->at("--port");
    if (given("--indi")) {
        // The host is everything before the last colon. Unlike the listening addresses it is not
        // parsed as a number here, so a name is accepted as well.
        static const QRegularExpression server(QStringLiteral("^(.+):(\\d{1,5})$"));
        const QRegularExpressionMatch match = server.match(options->at("--indi"));
        if (!match.hasMatch() || match.captured(2).toInt() > 65535)
            return Fail(err, "--indi must be HOST:PORT: " + options->at("--indi"));
        choice.indiHost = match.captured(1);
        choice.indiPort = match.captured(2).toInt();
        choice.indiDevice = options->at("--device");
    }

    // The window's settings (place, options, equipment, telescope); the
    // catalogue from --data, else the window's.
    Profile settings(Profile::UserProfilePath("KOV", "Nokra"));
    // --data comes first, then the path stored in the settings, then the default path, which is
    // used only when the settings hold none.
    const QString cataloguePath = given("--data")
                                      ? options->at("--data")
                                      : settings.GetProfileString("NOKRA", "NOKRA_DATA", DefaultCataloguePath());
    // The document of that catalogue, which never writes the settings.
    SilentPrompts prompts;
    CNokraDoc document(cataloguePath, prompts);
    document.OnNewDocument();
    // The prompts are silent, so a missing catalogue shows only in this test; without it the
    // server would go on with an empty document.
    if (!document.IsDataLoaded())
        return Fail(err, "no catalogue found: looked for " + cataloguePath
                             + " (build the data with scripts/make-data.sh or name one with --data)");
    document.CreateSpecialObjects();

    RemoteAccess access(RemoteAccess::DefaultDevicesPath());
    // Trouble with the devices file is reported but does not stop the server.
    if (!access.Problem().isEmpty())
        err << "nokra-cli serve: " << access.Problem() << "\n";
    // The one owner of the telescope; the phones hold it through theirs.
    const auto owner = std::make_shared<MountOwner>(RemoteTelescope::FactoryOf(settings, choice));
    RemoteTelescope telescope(owner);
    WebServer server;
    QString fingerprint;
    if (tls) {
        // Phones need HTTPS for their location and to keep the screen on:
        // a certificate of this machine's own, its fingerprint beside the
        // code so that the user can tell it is this one.
        const std::optional<ServerCertificate> certificate = EnsureServerCertificate(DefaultCertificateFolder(), error);
        QSslConfiguration configuration;
        // The certificate is tested first, so it is not dereferenced when there is none. Failure
        // ends the command instead of falling back to plain HTTP, which the user did not ask for.
        if (!certificate || !LoadServerCertificate(*certificate, configuration, error))
            return Fail(err, error);
        server.UseTls(configuration);
        fingerprint = certificate->fingerprint;
    }
    RemoteApi api(document, settings, access, telescope, tls);
    // The API is attached, and TLS set up, before Listen, so no browser can connect to a server
    // that is only half prepared.
    api.Serve(server);
    if (!server.Listen(address, port, error))
        return Fail(err, error);

    // LX200 and Alpaca clients drive the same mount; it is connected for
    // them from the start (without it the LX200 server closes each new
    // connection and Alpaca says "not connected").
    const ViewSettings served = LoadViewSettings(settings);
    // Declared before the two servers because their callbacks point into it; locals are destroyed
    // in reverse order, so it outlives them on the early returns as well.
    ServedPlaceKeeper place(served, served.m_acceptSite);
    std::unique_ptr<Lx200Server> lx200;
    std::unique_ptr<AlpacaServer> alpaca;
    // Remembers whether Acquire succeeded, so that Release at the end is called only for a hold
    // that was really taken. A failed Acquire is just a warning: the servers below are started all
    // the same.
    bool holding = false;
    if (given("--lx200") || given("--alpaca")) {
        holding = owner->Acquire(&error);
        if (!holding)
            err << "nokra-cli serve: the telescope is not connected: " << error << "\n";
    }
    if (given("--lx200")) {
        lx200 = std::make_unique<Lx200Server>(owner, place.Sky(), lx200Options);
        if (!lx200->Listen(error))
            return Fail(err, error);
    }
    if (given("--alpaca")) {
        alpaca =
            std::make_unique<AlpacaServer>(owner, place.Sky(), alpacaOptions, static_cast<quint16>(*discoveryPort));
        if (!alpaca->Listen(error))
            return Fail(err, error);
    }

    // A signal descriptor receives only what is blocked, hence the mask set at the top. A signal
    // that came during the start is still pending and ends the loop as soon as it runs.
    const int endSignals = signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (endSignals < 0)
        return Fail(err, "cannot wait for the end endSignals");
    QSocketNotifier ending(endSignals, QSocketNotifier::Read);
    // The signal is not read from the descriptor, as the first one already ends the loop.
    QObject::connect(&ending, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });

    // Lets another process have the pairing code renewed. If the channel cannot be opened,
    // browsers are still served with the code printed below.
    PairingChannel channel([&access] { return access.RenewCode(); });
    if (!channel.Open(error))
        err << "nokra-cli serve: nokra-cli pair will not reach this server: " << error << "\n";
    // Printed only once the servers listen, so a script that reads these lines can connect at
    // once. The port is the one the server reports, not the one from the options.
    out << "url: " << (server.Tls() ? "https://" : "http://") << ReachableHost(address) << ':' << server.Port()
        << "/\n";
    out << "pairing code: " << access.Code() << "\n";
    if (!fingerprint.isEmpty())
        out << "fingerprint: SHA-256 " << fingerprint << "\n";
    if (lx200)
        out << "lx200: " << lx200Options.address.toString() << ':' << lx200->Port() << "\n";
    if (alpaca)
        out << "alpaca: http://" << alpacaOptions.address.toString() << ':' << alpaca->Port() << "\n";
    out.flush();
    err.flush();
    // Set after the first code has been printed. The callback holds out by reference, which stays
    // valid while the event loop runs inside this function.
    access.SetCodeRenewed([&out](const QString& code) {
        out << "pairing code: " << code << "\n";
        out.flush();
    });
    QCoreApplication::exec();
    // Both telescope servers go first, so that no client can still command the mount once this
    // hold on it is released.
    alpaca.reset();
    lx200.reset();
    if (holding)
        owner->Release();
    // Closed explicitly because api, declared after server, is destroyed before it; no request may
    // arrive in between.
    server.Close();
    ::close(endSignals);
    return 0;
}

} // namespace nokra
