/*
 * Runs the window's own web server for the phone remote and answers the dialog's questions about
 * it. Start builds the telescope, the server and the API in that order and then listens; Stop
 * takes them down again and also cleans up after a failed start. The device access is made at the
 * first Start and outlives Stop, so the code and the device list stay at hand. Settings are read
 * from the profile at each call, so a new address or port counts from the next Start.
 */
#include "app/PhoneRemoteSession.h"

#include "document/NokraDoc.h"
#include "platform/Profile.h"
#include "remote/RemoteAccess.h"
#include "remote/RemoteApi.h"
#include "remote/RemoteTelescope.h"
#include "remote/WebServer.h"

#include <QNetworkInterface>

namespace nokra {
namespace {

constexpr const char* kSection = "REMOTE";
constexpr int kDefaultPort = 8765;

} // namespace

PhoneRemoteSession::PhoneRemoteSession(CNokraDoc& document, Profile& profile, std::shared_ptr<MountOwner> owner)
    : document_(document), profile_(profile), owner_(std::move(owner))
{
}

PhoneRemoteSession::~PhoneRemoteSession() { Stop(); }

QString PhoneRemoteSession::StartWithWindow()
{
    QString error;
    if (StartsWithWindow() && !Start(error))
        return error;
    return {};
}

void PhoneRemoteSession::ShowDialog(QWidget* parent, TelescopeServersControl* servers)
{
    CPhoneRemoteDlg dialog(*this, parent, servers);
    // Set only while exec runs its event loop; that is when RefreshDialog has something to
    // refresh.
    dialog_ = &dialog;
    dialog.exec();
    dialog_ = nullptr;
}

void PhoneRemoteSession::RefreshDialog()
{
    if (dialog_)
        dialog_->Refresh();
}

bool PhoneRemoteSession::IsRunning() const { return server_ && server_->IsListening(); }

bool PhoneRemoteSession::Start(QString& error)
{
    if (IsRunning())
        return true;
    QHostAddress address = QHostAddress::AnyIPv4;
    // An empty address listens on every IPv4 interface. setAddress takes numeric addresses only,
    // so a host name is refused here.
    if (!Address().isEmpty() && !address.setAddress(Address())) {
        error = QStringLiteral("%1 is not an address").arg(Address());
        return false;
    }
    // Kept from an earlier Start when there was one, with its callbacks already set.
    if (!access_) {
        access_ = std::make_unique<RemoteAccess>(RemoteAccess::DefaultDevicesPath());
        access_->SetChanged([this] { RefreshDialog(); });
        access_->SetCodeRenewed([this](const QString&) { RefreshDialog(); });
    }
    telescope_ = std::make_unique<RemoteTelescope>(owner_);
    server_ = std::make_unique<WebServer>();
    api_ = std::make_unique<RemoteApi>(document_, profile_, *access_, *telescope_, false);
    api_->Serve(*server_);
    if (!server_->Listen(address, static_cast<quint16>(Port()), error)) {
        // Drops the half-started objects, so that the next Start builds them anew; the reason is
        // already in error.
        Stop();
        return false;
    }
    return true;
}

void PhoneRemoteSession::Stop()
{
    // Closed first, then the API goes before the server and telescope it was built with. Calling
    // this with nothing running does no harm.
    if (server_)
        server_->Close();
    api_.reset();
    server_.reset();
    telescope_.reset();
}

QString PhoneRemoteSession::Url() const
{
    if (!IsRunning())
        return {};
    QString host = Address();
    if (host.isEmpty()) {
        host = QStringLiteral("127.0.0.1");
        // The first IPv4 address other machines could reach, skipping 127.x and 169.254.x; this
        // machine's own address stays when there is none.
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() && !a.isLinkLocal()) {
                host = a.toString();
                break;
            }
    }
    return QStringLiteral("http://%1:%2/").arg(host).arg(server_->Port());
}

QString PhoneRemoteSession::Code() const { return access_ ? access_->Code() : QString(); }

std::vector<PairedDevice> PhoneRemoteSession::Devices() const
{
    if (access_)
        return access_->Devices();
    // Before the first Start a temporary object reads the same devices path, so pairings can be
    // listed without a server.
    return RemoteAccess(RemoteAccess::DefaultDevicesPath()).Devices();
}

bool PhoneRemoteSession::Revoke(const QString& id)
{
    if (access_)
        return access_->Revoke(id);
    return RemoteAccess(RemoteAccess::DefaultDevicesPath()).Revoke(id);
}

bool PhoneRemoteSession::StartsWithWindow() const { return profile_.GetProfileInt(kSection, "START", 0) != 0; }

QString PhoneRemoteSession::Address() const { return profile_.GetProfileString(kSection, "ADDRESS", QString()); }

int PhoneRemoteSession::Port() const
{
    const int port = profile_.GetProfileInt(kSection, "PORT", kDefaultPort);
    // Keeps the cast to quint16 in Start lossless: 0 or 70000 gives 8765.
    return port >= 1 && port <= 65535 ? port : kDefaultPort;
}

void PhoneRemoteSession::SetSettings(bool startWithWindow, const QString& address, int port)
{
    profile_.WriteProfileInt(kSection, "START", startWithWindow ? 1 : 0);
    profile_.WriteProfileString(kSection, "ADDRESS", address);
    profile_.WriteProfileInt(kSection, "PORT", port);
}

} // namespace nokra
