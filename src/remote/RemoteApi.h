#pragma once

#include "catalogue/NameIndex.h"
#include "remote/ClientView.h"
#include "remote/RemoteFrame.h"
#include "remote/WebServer.h"
#include "settings/Equipment.h"

#include <QHash>
#include <QObject>
#include <map>
#include <memory>

class QWebSocket;
class QFileSystemWatcher;

namespace nokra {

class CNokraDoc;
class ConstellationFiles;
class Profile;
class RemoteAccess;
class RemoteTelescope;

// The phone remote's HTTP interface over the shared sky: the pairing, each
// paired device's own view, its frames and taps, Find, the shared state,
// the telescope, the lists and tonight's plan, and the events pushed to
// every WebSocket. It sees requests, never sockets (WebServer).
class RemoteApi : public QObject {
    Q_OBJECT
public:
    RemoteApi(CNokraDoc& document, Profile& profile, RemoteAccess& access, RemoteTelescope& telescope, bool secure);
    ~RemoteApi() override;

    // Hooks it to a server.
    void Serve(WebServer& server);

    HttpResponse Handle(const HttpRequest& request);
    std::optional<HttpResponse> CheckUpgrade(const HttpRequest& request);
    void Opened(QWebSocket* socket, const HttpRequest& request);

    // The document's name index.
    const NameIndex& Names();
    // Sends an event to every open WebSocket.
    void Broadcast(const QJsonObject& event);

private:
    std::optional<QString> DeviceOf(const HttpRequest& request) const;
    HttpResponse Page(const QString& path) const;
    HttpResponse Pair(const HttpRequest& request);
    HttpResponse View(const HttpRequest& request, ClientView& view);
    HttpResponse Frame(const HttpRequest& request, ClientView& view);
    HttpResponse Tap(const QJsonObject& body, ClientView& view);
    HttpResponse Find(const QJsonObject& body, ClientView& view);
    HttpResponse Names(const HttpRequest& request);
    HttpResponse State(const ClientView& view);
    HttpResponse Telescope(const QJsonObject& body, ClientView& view);
    HttpResponse Lists(const HttpRequest& request, const QString& rest, const QJsonObject& body);
    HttpResponse Plan(const HttpRequest& request, const QString& rest);
    ClientView& ViewOf(const QString& device);
    std::optional<NameMatch> FindName(const QString& name);
    QJsonObject TappedJson(const CSkyObject& record, const ClientView& view);
    // The name of an answer in the browser's language, where it is known.
    void NameForBrowser(QJsonObject& json, const CSkyObject* record) const;
    QString ListsFolder();
    void ListsChanged(const QString& name);
    // The telescope's place on a device's last frame, when it is on it.
    std::optional<QJsonObject> MarkerOf(const QString& device, const QJsonObject& telescope) const;
    void TelescopeChanged();

    CNokraDoc& document_;
    Profile& profile_;
    RemoteAccess& access_;
    RemoteTelescope& telescope_;
    bool secure_;
    ViewSettings shared_; // the window's settings: the place and the options
    Equipment equipment_;
    std::unique_ptr<ConstellationFiles> constellationFiles_;
    std::shared_ptr<const NameIndex> names_;
    std::map<QString, ClientView> views_;
    struct LastFrame {
        int width = 0, height = 0;
        quint64 changes = 0; // of the view it was drawn for
        std::shared_ptr<RemoteFrame> frame;
    };
    std::map<QString, LastFrame> frames_;
    std::map<QString, QString> selected_; // the last tapped or found object, by device
    QHash<QWebSocket*, QString> sockets_; // the device of each
    // The English names of the catalogue's records, for browsers that ask
    // for English while the catalogue shows Japanese ones; and whether the
    // request being answered asks for them.
    QHash<const CSkyObject*, QString> englishNames_;
    bool englishAnswer_ = false;
    std::unique_ptr<QFileSystemWatcher> listWatcher_;
};

} // namespace nokra
