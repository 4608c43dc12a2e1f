#pragma once

#include "catalogue/NameIndex.h"
#include "remote/ClientView.h"
#include "remote/FramePool.h"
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
    // Takes a frame request to draw and encode on the frame pool, answered
    // on this thread when done; false for anything else (Handle answers it,
    // the refusals too).
    bool TakeFrame(const HttpRequest& request, const WebServer::Reply& reply);
    std::optional<HttpResponse> CheckUpgrade(const HttpRequest& request);
    void Opened(QWebSocket* socket, const HttpRequest& request);

    // Runs on the pool's thread before each frame: tests hold a frame in
    // progress with it. Set while no frame is drawn.
    void SetFrameGate(std::function<void()> gate) { frameGate_ = std::move(gate); }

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
    struct FrameAsk {
        int width = 0, height = 0;
        bool jpeg = false;
    };
    // The frame's size and format, or the refusal.
    static std::optional<HttpResponse> CheckFrame(const HttpRequest& request, FrameAsk& ask);
    // The view as a frame of it is drawn, with what the frame reads beside it.
    ViewState FrameState(const ClientView& view);
    void KeepFrame(const QString& device, const FrameAsk& ask, quint64 changes, quint64 ticket,
                   std::shared_ptr<RemoteFrame> frame);
    // The sky the frames read is about to change on this thread: the pool
    // stops drawing until this turn of the event loop is over.
    void HoldFrames(bool recordsLeave);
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
        quint64 ticket = 0; // the order it was asked in: a later one replaces it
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
    std::function<void()> frameGate_;
    quint64 frameTickets_ = 0;
    quint64 framesLeftBefore_ = 0; // frames of these tickets and before are not kept
    bool framesHeld_ = false;
    // Last: its threads end first, while all they read is still there.
    std::unique_ptr<FramePool> pool_;
};

} // namespace nokra
