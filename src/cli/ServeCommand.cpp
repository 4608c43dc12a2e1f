#include "cli/ServeCommand.h"

#include "cli/Arguments.h"
#include "document/DataFolder.h"
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "platform/Profile.h"
#include "remote/PairingChannel.h"
#include "remote/RemoteAccess.h"
#include "remote/RemoteApi.h"
#include "remote/RemoteTelescope.h"
#include "remote/SelfSignedCertificate.h"
#include "remote/WebServer.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace nokra {
namespace {

constexpr int kBadArguments = 2;
constexpr quint16 kDefaultPort = 8765;

int Fail(QTextStream& err, const QString& error)
{
    err << "nokra-cli serve: " << error << "\n";
    err.flush();
    return kBadArguments;
}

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
    if (listened != QHostAddress::Any && listened != QHostAddress::AnyIPv4 && listened != QHostAddress::AnyIPv6)
        return listened.protocol() == QAbstractSocket::IPv6Protocol ? '[' + listened.toString() + ']'
                                                                    : listened.toString();
    for (const QHostAddress& address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback() && !address.isLinkLocal())
            return address.toString();
    return QStringLiteral("127.0.0.1");
}

} // namespace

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
    for (const QString& argument : arguments) {
        if (argument == "--tls")
            tls = true;
        else if (argument == "--practice")
            practice = true;
        else
            valued << argument;
    }
    QString error;
    const auto options = ParseOptions(valued, {"--listen", "--data", "--port", "--indi", "--device"}, error);
    if (!options)
        return Fail(err, error);
    const auto given = [&](const char* name) { return options->count(name) != 0; };
    if (practice && (given("--port") || given("--indi")))
        return Fail(err, "--practice, --port and --indi each name the telescope: give one");
    if (given("--port") && given("--indi"))
        return Fail(err, "--port and --indi each name the telescope: give one");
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
    RemoteTelescope::Choice choice;
    choice.practice = practice;
    if (given("--port"))
        choice.port = options->at("--port");
    if (given("--indi")) {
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
    const QString cataloguePath = given("--data")
                                      ? options->at("--data")
                                      : settings.GetProfileString("NOKRA", "NOKRA_DATA", DefaultCataloguePath());
    QTemporaryDir scratch;
    Profile documentProfile(scratch.filePath("serve.ini"));
    documentProfile.WriteProfileString("NOKRA", "NOKRA_DATA", cataloguePath);
    SilentPrompts prompts;
    CNokraDoc document(documentProfile, prompts);
    document.OnNewDocument();
    if (!document.IsDataLoaded())
        return Fail(err, "no catalogue found: looked for " + cataloguePath
                             + " (build the data with scripts/make-data.sh or name one with --data)");
    document.CreateSpecialObjects();

    RemoteAccess access(RemoteAccess::DefaultDevicesPath());
    if (!access.Problem().isEmpty())
        err << "nokra-cli serve: " << access.Problem() << "\n";
    // The one owner of the telescope; the phones hold it through theirs.
    RemoteTelescope telescope(std::make_shared<MountOwner>(RemoteTelescope::FactoryOf(settings, choice)));
    WebServer server;
    QString fingerprint;
    if (tls) {
        // Phones need HTTPS for their location and to keep the screen on:
        // a certificate of this machine's own, its fingerprint beside the
        // code so that the user can tell it is this one.
        const std::optional<ServerCertificate> certificate = EnsureServerCertificate(DefaultCertificateFolder(), error);
        QSslConfiguration configuration;
        if (!certificate || !LoadServerCertificate(*certificate, configuration, error))
            return Fail(err, error);
        server.UseTls(configuration);
        fingerprint = certificate->fingerprint;
    }
    RemoteApi api(document, settings, access, telescope, tls);
    api.Serve(server);
    if (!server.Listen(address, port, error))
        return Fail(err, error);

    const int endSignals = signalfd(-1, &stopSignals, SFD_CLOEXEC | SFD_NONBLOCK);
    if (endSignals < 0)
        return Fail(err, "cannot wait for the end endSignals");
    QSocketNotifier ending(endSignals, QSocketNotifier::Read);
    QObject::connect(&ending, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });

    PairingChannel channel([&access] { return access.RenewCode(); });
    if (!channel.Open(error))
        err << "nokra-cli serve: nokra-cli pair will not reach this server: " << error << "\n";
    out << "url: " << (server.Tls() ? "https://" : "http://") << ReachableHost(address) << ':' << server.Port()
        << "/\n";
    out << "pairing code: " << access.Code() << "\n";
    if (!fingerprint.isEmpty())
        out << "fingerprint: SHA-256 " << fingerprint << "\n";
    out.flush();
    err.flush();
    access.SetCodeRenewed([&out](const QString& code) {
        out << "pairing code: " << code << "\n";
        out.flush();
    });
    QCoreApplication::exec();
    server.Close();
    ::close(endSignals);
    return 0;
}

int RunPairCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    if (!arguments.isEmpty()) {
        err << "nokra-cli pair: takes no arguments\n";
        return kBadArguments;
    }
    QString error;
    const std::optional<QString> code = AskFreshPairingCode(error);
    if (!code) {
        err << "nokra-cli pair: " << error << "\n";
        return 1;
    }
    out << "pairing code: " << *code << "\n";
    return 0;
}

} // namespace nokra
