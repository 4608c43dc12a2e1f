/*
 * Answers the phones' requests for the page, the sky and the telescope. Serve hooks the object to
 * a web server: Handle serves the page and, once the token is known, passes an API path to its
 * method, while TakeFrame hands frames to the pool. A device has its ClientView in views_ and its
 * last frame in frames_, which Tap and the telescope's marker read. Pool jobs work on a copy of
 * the view and queue their results back to this object's thread, where the frame is kept and the
 * reply given. HoldFrames stops the pool while the sky changes.
 */
#include "remote/RemoteApi.h"

#include "astro/TimeArguments.h"
#include "catalogue/ConstellationFiles.h"
#include "catalogue/DeepSkyRecords.h"
#include "catalogue/SkyNames.h"
#include "catalogue/SkyObject.h"
#include "document/NokraDoc.h"
#include "interaction/HitTest.h"
#include "interaction/ObjectInformation.h"
#include "interaction/RecordTexts.h"
#include "observing/ListEditing.h"
#include "observing/ListStore.h"
#include "observing/NightPlan.h"
#include "observing/PlanPlot.h"
#include "pipeline/FrameLayers.h"
#include "platform/ImageSurface.h"
#include "platform/Profile.h"
#include "platform/UiLanguage.h"
#include "remote/FoundObject.h"
#include "remote/PngWriter.h"
#include "remote/RemoteAccess.h"
#include "remote/RemoteTelescope.h"
#include "render/Projection.h"
#include "render/ShownInstant.h"
#include "settings/PlaceTime.h"
#include "settings/SettingsStore.h"
#include "telescope/ScopeEquinox.h"

#include <QBuffer>
#include <QFile>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>
#include <cmath>

// The page is compiled into this static library: its resources are
// registered by hand, as the linker keeps no unreferenced initialiser.
static void RegisterPageResources() { Q_INIT_RESOURCE(remote); }

namespace nokra {
namespace {

// Bounds the memory a request can ask for: 4096x4096 pixels at four bytes each are 64 MiB.
constexpr int kLargestFrameSide = 4096;
constexpr int kSmallestFrameSide = 16;
constexpr char kCookie[] = "nokra_token";

double Degrees(double radians) { return radians * 180.0 / astro::kPi; }

// An empty body counts as an empty object, so that a GET passes through the same code as a POST.
// Nothing is returned only after refusal has been filled with the answer to send.
std::optional<QJsonObject> JsonBody(const HttpRequest& request, HttpResponse& refusal)
{
    if (request.body.isEmpty())
        return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(request.body, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        refusal = HttpResponse::Error(400, QStringLiteral("the body must be a JSON object"));
        return std::nullopt;
    }
    return json.object();
}

// The Authorization header goes before the cookie. Without either the result is empty, which
// RemoteAccess::DeviceOf turns down by its length.
QString TokenOf(const HttpRequest& request)
{
    const QByteArray authorization = request.Header("authorization");
    if (authorization.startsWith("Bearer "))
        return QString::fromLatin1(authorization.mid(7).trimmed());
    for (const QByteArray& part : request.Header("cookie").split(';')) {
        const QByteArray cookie = part.trimmed();
        // sizeof counts the closing zero of kCookie, which makes up for the equals sign: 11
        // letters and 1 are 12, so mid(12) starts at the first character of the token.
        if (cookie.startsWith(QByteArray(kCookie) + '='))
            return QString::fromLatin1(cookie.mid(static_cast<qsizetype>(sizeof kCookie)));
    }
    return {};
}

// Seconds are cut off, not rounded, and no zone is written: 21:14:50 on 5 March 2030 gives
// 2030-03-05T21:14.
QString LocalMinuteOf(const ViewSettings& place, const astro::DateTime& utc)
{
    const astro::DateTime local = LocalTimeOf(place, utc);
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d", local.year, local.month, local.day, local.hour, local.minute);
}

// Qt turns a PNG quality q into zlib level (100 - q) * 9 / 91: 80 is level 1
// (90 and above, level 0, writes a 720x1600 frame unpacked at 3.4 MB). For
// the plan's plot; the charts go through PngOf, four times faster.
constexpr int kPngQuality = 80;
constexpr int kJpegQuality = 85;

// Called on the pool's threads as well as on this object's, so it works on its arguments alone and
// touches no shared state.
HttpResponse Encoded(const QImage& image, bool jpeg)
{
    HttpResponse response;
    if (!jpeg) {
        response.body = PngOf(image);
        response.contentType = "image/png";
        return response;
    }
    QBuffer buffer(&response.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", kJpegQuality);
    response.contentType = "image/jpeg";
    return response;
}

} // namespace

RemoteApi::RemoteApi(CNokraDoc& document, Profile& profile, RemoteAccess& access, RemoteTelescope& telescope,
                     bool secure)
    : document_(document), profile_(profile), access_(access), telescope_(telescope), secure_(secure),
      shared_(LoadViewSettings(profile)), equipment_(ReadEquipment(profile)),
      constellationFiles_(std::make_unique<ConstellationFiles>())
{
    // Has to come before Page opens a path that starts with ":/remote".
    RegisterPageResources();
    // The English names as the loader read them, when the catalogue shows
    // its own.
    if (CurrentUiLanguage() != UiLanguage::English) {
        // The names are keyed by the record's address, found through its index. Names read for
        // more records than the catalogue holds are left out as a whole; otherwise an index below
        // english->records is also a valid place in the catalogue.
        if (const std::optional<SkyNames>& english = document_.Sky().EnglishNames();
            english && english->records <= static_cast<int>(document_.Catalogue().size()))
            for (const auto& [index, name] : english->names)
                if (index >= 0 && index < english->records)
                    englishNames_.insert(document_.Catalogue()[static_cast<std::size_t>(index)].get(), name);
    }
    const SkyFiles files = document_.Files();
    // This set serves the frames drawn on this object's own thread, in Frame and Tap; the pool
    // gets the same two paths and makes a set for each of its threads.
    constellationFiles_->SetPaths(files.ConstellationLines(), files.ConstellationFigures());
    telescope_.SetChanged([this] { TelescopeChanged(); });
    pool_ = std::make_unique<FramePool>(files.ConstellationLines(), files.ConstellationFigures());
    // The window changes the sky on this thread: no frame draws meanwhile.
    connect(&document_, &CNokraDoc::RecordsLeaving, this, [this] { HoldFrames(true); });
    connect(&document_, &CNokraDoc::RecordsChanging, this, [this] { HoldFrames(false); });
    // A list changed by another program shows within a second.
    listWatcher_ = std::make_unique<QFileSystemWatcher>();
    const QString folder = ListsFolder();
    if (!folder.isEmpty()) {
        listWatcher_->addPath(folder);
        // The watcher tells that the folder changed but not which list, so the event goes out
        // without a name.
        connect(listWatcher_.get(), &QFileSystemWatcher::directoryChanged, this, [this] { ListsChanged({}); });
    }
}

RemoteApi::~RemoteApi()
{
    // The pool's threads end before anything they read.
    pool_.reset();
    // The telescope is held by reference and its callback captures this, so it must not be called
    // once this object is gone.
    telescope_.SetChanged({});
}

// The four handlers capture this, so the server must not call them after this object has ended.
void RemoteApi::Serve(WebServer& server)
{
    server.SetHandler([this](const HttpRequest& request) { return Handle(request); });
    server.SetDeferredHandler(
        [this](const HttpRequest& request, const WebServer::Reply& reply) { return TakeFrame(request, reply); });
    server.SetUpgradeCheck([this](const HttpRequest& request) { return CheckUpgrade(request); });
    server.SetSocketOpened([this](QWebSocket* socket, const HttpRequest& request) { Opened(socket, request); });
}

const NameIndex& RemoteApi::Names()
{
    // The document's index, built once per change of its data; held here
    // while a request uses the matches it gives.
    names_ = document_.Names();
    return *names_;
}

// Only a whole name counts, and just the first match is looked at. Its place is tested at the
// system clock's instant, not at the one the phone's view shows. A name that is too long gives
// nothing, like an unknown one.
std::optional<NameMatch> RemoteApi::FindName(const QString& name)
{
    if (name.size() > NameIndex::kLongestQuery)
        return std::nullopt;
    const std::vector<NameMatch> found = Names().Find(name, 1, NameIndex::Matching::Whole);
    // A place that cannot be computed (a damaged orbit) is as good as none.
    if (found.empty() || !PlaceIsKnown(found.front(), UniversalTimeNow()))
        return std::nullopt;
    return found.front();
}

std::optional<QString> RemoteApi::DeviceOf(const HttpRequest& request) const
{
    return access_.DeviceOf(TokenOf(request));
}

// The first request of a device makes its view from the shared settings; later ones get the same
// entry, brought up to date by FollowClock at each call. Callers must pass on this very reference,
// not a copy: Frame, Tap and Find learn the device's id by comparing the view's address with the
// entries of views_.
ClientView& RemoteApi::ViewOf(const QString& device)
{
    auto it = views_.find(device);
    if (it == views_.end()) {
        ClientView view;
        view.state.settings = shared_;
        // A phone starts on the zoom view, which its fingers pan and zoom.
        view.state.settings.m_screenMode = ScreenMode::Zoom;
        view.follow = true;
        it = views_.emplace(device, view).first;
    }
    FollowClock(it->second);
    return it->second;
}

// The path is only a key of this table and is not made into a file name, so nothing but the listed
// files can be read through it.
HttpResponse RemoteApi::Page(const QString& path) const
{
    static const std::map<QString, std::pair<QString, QByteArray>> kFiles = {
        {"/", {":/remote/page/index.html", "text/html; charset=utf-8"}},
        {"/index.html", {":/remote/page/index.html", "text/html; charset=utf-8"}},
        {"/phone.css", {":/remote/page/phone.css", "text/css; charset=utf-8"}},
        {"/phone.js", {":/remote/page/phone.js", "text/javascript; charset=utf-8"}},
    };
    const auto it = kFiles.find(path);
    if (it == kFiles.end())
        return HttpResponse::Error(404, QStringLiteral("not found"));
    QFile file(it->second.first);
    if (!file.open(QIODevice::ReadOnly))
        return HttpResponse::Error(500, QStringLiteral("the page is missing from the program"));
    HttpResponse response;
    response.contentType = it->second.second;
    response.body = file.readAll();
    // Nothing but the page's own files: no script of another origin runs.
    response.headers.emplace_back("Content-Security-Policy",
                                  "default-src 'self'; img-src 'self' blob: data:; connect-src 'self' ws: wss:; "
                                  "style-src 'self'; script-src 'self'; frame-ancestors 'none'");
    return response;
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
HttpResponse RemoteApi::Handle(const HttpRequest& request)
{
    // Served without a token, since a browser has to load the page before it can pair.
    if (!request.path.startsWith(QLatin1String("/api/"))) {
        if (request.method != "GET" && request.method != "HEAD")
            return HttpResponse::Error(405, QStringLiteral("only GET serves the page"));
        return Page(request.path);
    }
    HttpResponse refusal;
    // Compared by its beginning, so that "application/json; charset=utf-8" passes too. A POST
    // without a body needs no type, as JsonBody reads it as an empty object.
    if (request.method == "POST" && !request.body.isEmpty()
        && !request.Header("content-type").toLower().startsWith("application/json"))
        return HttpResponse::Error(415, QStringLiteral("send JSON (Content-Type: application/json)"));
    // Comes before the token is asked for: a device that pairs has none yet.
    if (request.path == QLatin1String("/api/pair")) {
        if (request.method != "POST")
            return HttpResponse::Error(405, QStringLiteral("POST the code"));
        return Pair(request);
    }
    const std::optional<QString> device = DeviceOf(request);
    if (!device)
        return HttpResponse::Error(401, QStringLiteral("pair this device first"));
    // Names as the browser reads them: Japanese when it prefers Japanese.
    englishAnswer_ = !request.Header("accept-language").trimmed().toLower().startsWith("ja");
    // Parsed ahead of the choice of method, so a damaged body is refused with 400 whatever the
    // path. It also comes before ViewOf, so such a request makes no view.
    const std::optional<QJsonObject> body = JsonBody(request, refusal);
    if (!body)
        return refusal;
    ClientView& view = ViewOf(*device);
    const QString path = request.path;
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (path == QLatin1String("/api/view") && (get || post))
        return View(request, view);
    if (path == QLatin1String("/api/frame") && get)
        return Frame(request, view);
    if (path == QLatin1String("/api/tap") && post)
        return Tap(*body, view);
    if (path == QLatin1String("/api/find") && post)
        return Find(*body, view);
    if (path == QLatin1String("/api/names") && get)
        return Names(request);
    if (path == QLatin1String("/api/state") && get)
        return State(view);
    if (path == QLatin1String("/api/telescope") && post)
        return Telescope(*body, view);
    // Both mid(10) calls cut differently. "/api/lists" is ten characters without a closing slash,
    // so "/api/lists/Spring" leaves "/Spring", and Lists drops the slash itself. "/api/plan/" is
    // ten with it, so "/api/plan/Spring/plot" leaves "Spring/plot".
    if ((path == QLatin1String("/api/lists") || path.startsWith(QLatin1String("/api/lists/"))) && (get || post))
        return Lists(request, path.mid(10), *body);
    if (path.startsWith(QLatin1String("/api/plan/")) && get)
        return Plan(request, path.mid(10));
    // A WebSocket's opening request is judged by CheckUpgrade; an ordinary request for this path
    // ends here.
    if (path == QLatin1String("/api/events"))
        return HttpResponse::Error(400, QStringLiteral("open the events as a WebSocket"));
    // Reached with one of these paths only when its method did not fit above, so the answer is 405
    // and not 404.
    static const QStringList kPaths = {"/api/view",  "/api/frame", "/api/tap",      "/api/find",
                                       "/api/names", "/api/state", "/api/telescope"};
    if (kPaths.contains(path))
        return HttpResponse::Error(405, QStringLiteral("that method is not served here"));
    return HttpResponse::Error(404, QStringLiteral("not found"));
}

HttpResponse RemoteApi::Pair(const HttpRequest& request)
{
    HttpResponse refusal;
    const std::optional<QJsonObject> body = JsonBody(request, refusal);
    if (!body)
        return refusal;
    const QJsonValue code = body->value("code");
    // The limit is above six so that spaces around the digits do no harm: they are trimmed before
    // the code is compared.
    if (!code.isString() || code.toString().size() > 16)
        return HttpResponse::Error(400, QStringLiteral("code must be the six digits shown"));
    const QString name = QString::fromUtf8(request.Header("user-agent")).left(120);
    const RemoteAccess::PairResult result = access_.Pair(code.toString().trimmed(), request.peer, name);
    // Seconds are rounded up, so that the phone is not told to come back too early: 40001 ms give
    // 41 s, and 1 ms gives 1 s and not 0.
    if (result.outcome == RemoteAccess::Outcome::LockedOut)
        return HttpResponse::Error(
            403, QStringLiteral("too many wrong codes: try again in %1 s").arg((result.lockedForMs + 999) / 1000));
    if (result.outcome == RemoteAccess::Outcome::WrongCode)
        return HttpResponse::Error(403, QStringLiteral("that is not the code"));
    HttpResponse response = HttpResponse::Json(200, {{"token", result.token}});
    // The token goes out twice: in the body for a client that sends it as a Bearer header, and in
    // a cookie that the page's script cannot read. Max-Age is 3650 days in seconds, as the token
    // itself has no end until it is revoked.
    QByteArray cookie =
        QByteArray(kCookie) + '=' + result.token.toLatin1() + "; Path=/; HttpOnly; SameSite=Strict; Max-Age=315360000";
    // Added only under https, because a browser would not send such a cookie back over plain http.
    if (secure_)
        cookie += "; Secure";
    response.headers.emplace_back("Set-Cookie", cookie);
    return response;
}

HttpResponse RemoteApi::View(const HttpRequest& request, ClientView& view)
{
    // A missing or unreadable number reads as 0. Sizes here are bent to fit, not refused as in
    // CheckFrame: a width of 5000 becomes 4096, and one of 10 falls below the smallest side and
    // becomes 360 further down.
    const int width = std::clamp(request.query.queryItemValue("width").toInt(), 0, kLargestFrameSide);
    const int height = std::clamp(request.query.queryItemValue("height").toInt(), 0, kLargestFrameSide);
    if (request.method == "POST") {
        HttpResponse refusal;
        const std::optional<QJsonObject> body = JsonBody(request, refusal);
        if (!body)
            return refusal;
        QString error;
        // The lookup is passed in, so that names in the body go through FindName and its test of
        // the place.
        if (!ApplyClientView(
                view, *body, equipment_, [this](const QString& name) { return FindName(name); }, error))
            return HttpResponse::Error(400, error);
    }
    const int w = width >= kSmallestFrameSide ? width : 360;
    const int h = height >= kSmallestFrameSide ? height : 640;
    // GET and POST share this answer, so a phone that changed its view gets back the view as it
    // now stands.
    return HttpResponse::Json(200, ClientViewJson(view, w, h));
}

// Fills ask and returns nothing when the request is good, otherwise returns the refusal. Frame and
// TakeFrame share it, so both hold a frame to the same limits. A missing width or height fails
// like an unreadable one, while a missing format means PNG.
std::optional<HttpResponse> RemoteApi::CheckFrame(const HttpRequest& request, FrameAsk& ask)
{
    bool wideOk = false;
    bool highOk = false;
    ask.width = request.query.queryItemValue("width").toInt(&wideOk);
    ask.height = request.query.queryItemValue("height").toInt(&highOk);
    if (!wideOk || !highOk || ask.width < kSmallestFrameSide || ask.height < kSmallestFrameSide
        || ask.width > kLargestFrameSide || ask.height > kLargestFrameSide)
        return HttpResponse::Error(
            400,
            QStringLiteral("width and height must be %1 to %2 pixels").arg(kSmallestFrameSide).arg(kLargestFrameSide));
    const QString format = request.query.queryItemValue("format");
    if (!format.isEmpty() && format != QLatin1String("png") && format != QLatin1String("jpeg"))
        return HttpResponse::Error(400, QStringLiteral("format must be png or jpeg"));
    ask.jpeg = format == QLatin1String("jpeg");
    return std::nullopt;
}

// Has to run on this object's thread, before a job is posted, because it may add to the catalogue
// that the pool's threads read. The result is a copy, so the phone's view can change while the
// frame is being drawn.
ViewState RemoteApi::FrameState(const ClientView& view)
{
    // Made here, so that a frame on a pool thread never grows the catalogue.
    document_.CreateSpecialObjects();
    ViewState state = view.state;
    state.milkyWayFile = document_.Files().MilkyWayOutline();
    return state;
}

// Tickets are numbered in the order of asking, while pool threads may finish in another. When
// frame 8 of a device is kept first, frame 7 is passed over. framesLeftBefore_ is the last ticket
// given before records left: with 12 there, a frame still on its way with ticket 11 is not kept.
void RemoteApi::KeepFrame(const QString& device, const FrameAsk& ask, quint64 changes, quint64 ticket,
                          std::shared_ptr<RemoteFrame> frame)
{
    // Kept for the taps on it; the image itself is not needed for them.
    frame->image = QImage();
    LastFrame& last = frames_[device];
    // A frame drawn before records left may point at them.
    if (ticket > framesLeftBefore_ && ticket >= last.ticket)
        last = LastFrame{ask.width, ask.height, changes, ticket, std::move(frame)};
}

HttpResponse RemoteApi::Frame(const HttpRequest& request, ClientView& view)
{
    FrameAsk ask;
    if (std::optional<HttpResponse> refusal = CheckFrame(request, ask))
        return *refusal;
    auto frame = std::make_shared<RemoteFrame>(
        DrawRemoteFrame(FrameState(view), ask.width, ask.height, document_, constellationFiles_.get()));
    // Encoded before KeepFrame, which throws the image away.
    HttpResponse response = Encoded(frame->image, ask.jpeg);
    // The view is found by its address, since the device's id is not passed in. The ticket is
    // drawn here so that this frame takes its turn among those of the pool.
    for (const auto& [device, v] : views_)
        if (&v == &view)
            KeepFrame(device, ask, view.changes, ++frameTickets_, frame);
    return response;
}

// Returns true once the reply has been promised, to be given later on this thread. False means
// that reply was not used: a request with a wrong size or without a valid token is left to Handle,
// which makes the same checks and words the refusal.
bool RemoteApi::TakeFrame(const HttpRequest& request, const WebServer::Reply& reply)
{
    if (request.path != QLatin1String("/api/frame") || request.method != "GET" || !pool_)
        return false;
    const std::optional<QString> device = DeviceOf(request);
    FrameAsk ask;
    if (!device || CheckFrame(request, ask))
        return false;
    const ClientView& view = ViewOf(*device);
    // Both are read now and travel with the job: they tell which state of the view the frame shows
    // and when it was asked for, however long the drawing takes.
    const quint64 changes = view.changes;
    const quint64 ticket = ++frameTickets_;
    // The pool thread works on its own copy of the view and reads the sky,
    // which changes only on this thread while the pool is held.
    auto job = [this, state = FrameState(view), ask, changes, ticket, device = *device,
                reply](ConstellationFiles& files) {
        if (frameGate_)
            frameGate_();
        auto frame = std::make_shared<RemoteFrame>(DrawRemoteFrame(state, ask.width, ask.height, document_, &files));
        HttpResponse response = Encoded(frame->image, ask.jpeg);
        // Back to this object's thread through its event loop, because frames_ and reply are used
        // there without a lock.
        QMetaObject::invokeMethod(
            this,
            [this, device, ask, changes, ticket, frame = std::move(frame), response = std::move(response), reply] {
                KeepFrame(device, ask, changes, ticket, frame);
                reply(response);
            },
            Qt::QueuedConnection);
    };
    // Post and Hold call this on the thread they run on, which may be inside this very method.
    // Queuing the reply puts it off until the event loop runs again, after TakeFrame has returned.
    auto dropped = [this, reply] {
        QMetaObject::invokeMethod(
            this,
            [reply] {
                reply(HttpResponse::Error(
                    503, QStringLiteral("the frame was not drawn (a newer one was asked for, or the sky is "
                                        "changing): ask again")));
            },
            Qt::QueuedConnection);
    };
    // The device is the pool's client, so it has one waiting frame at most. While a finger drags
    // the sky, a newer request replaces the waiting one, whose reply is then the 503 above; a
    // frame already being drawn is finished and sent.
    pool_->Post(*device, std::move(job), std::move(dropped));
    return true;
}

void RemoteApi::HoldFrames(bool recordsLeave)
{
    // What the frames drew may be about to go: taps draw anew.
    if (recordsLeave) {
        // Done before the early return below, since the signal that records leave may come when
        // the pool is already held. Raising framesLeftBefore_ also shuts out finished frames whose
        // results still wait in the event loop.
        frames_.clear();
        framesLeftBefore_ = frameTickets_;
    }
    // One hold covers all signals until the timer fires, so that the single Resume matches it.
    if (!pool_ || framesHeld_)
        return;
    // Blocks until the frames being drawn are done; waiting ones are answered with 503.
    pool_->Hold();
    framesHeld_ = true;
    // The change runs on this thread now; the pool goes on after it.
    QTimer::singleShot(0, this, [this] {
        framesHeld_ = false;
        if (pool_)
            pool_->Resume();
    });
}

// englishAnswer_ belongs to the request that Handle is answering, so this is of use only within
// one. A record without an English name keeps the name already in json.
void RemoteApi::NameForBrowser(QJsonObject& json, const CSkyObject* record) const
{
    if (!englishAnswer_ || record == nullptr)
        return;
    if (const auto it = englishNames_.constFind(record); it != englishNames_.constEnd())
        json["name"] = it.value();
}

QJsonObject RemoteApi::TappedJson(const CSkyObject& record, const ClientView& view)
{
    const astro::DateTime utc = ShownUniversalTime(view.state);
    const astro::DateTime local = ShownLocalTime(view.state);
    // The tapped record by the name Find knows it by, for the same fields.
    QStringList candidates;
    const QString label = DesignationLabel(record).trimmed();
    const QString constellation = QString::fromLatin1(record.Constellation().c_str()).trimmed();
    candidates << NameOf(record).trimmed() << label;
    if (!label.isEmpty() && !constellation.isEmpty())
        candidates << label + ' ' + constellation;
    // Tries the record's own name, then its designation, then the designation with the
    // constellation, which tells apart objects that share a designation. Several things can bear
    // one name, so up to eight matches are compared. A match counts when it points at this very
    // record, or when it has no record and its name is exact.
    for (const QString& name : candidates) {
        if (name.isEmpty())
            continue;
        for (const NameMatch& match : Names().Find(name, 8, NameIndex::Matching::Whole))
            if (match.target->record == &record || (match.target->record == nullptr && match.exact)) {
                QJsonObject json = FoundObjectJson(match, view.state.settings, utc, local);
                NameForBrowser(json, &record);
                return json;
            }
    }
    // The fallback when the index knows the record by none of these names: fewer fields, taken
    // from the record itself. The right ascension is brought into 0 to 360 degrees, so -10 becomes
    // 350, and a magnitude of 90 or more is sent as null.
    return QJsonObject{{"name", !NameOf(record).isEmpty() ? NameOf(record) : label},
                       {"kind", QJsonValue::Null},
                       {"constellation", constellation.isEmpty() ? QJsonValue(QJsonValue::Null) : constellation},
                       {"mag", record.m_mag < 90 ? QJsonValue(std::round(record.m_mag * 100) / 100) : QJsonValue()},
                       {"ra", std::round(std::fmod(Degrees(record.m_ra) + 360, 360) * 1e4) / 1e4},
                       {"dec", std::round(Degrees(record.m_dec) * 1e4) / 1e4}};
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
HttpResponse RemoteApi::Tap(const QJsonObject& body, ClientView& view)
{
    for (const char* name : {"x", "y", "width", "height"})
        if (!body.value(name).isDouble() || !std::isfinite(body.value(name).toDouble()))
            return HttpResponse::Error(400, QStringLiteral("give x, y, width and height as numbers"));
    // toInt gives the -1 for a number with a fraction, such as 360.5, so the range test below
    // refuses it.
    const int width = body.value("width").toInt(-1);
    const int height = body.value("height").toInt(-1);
    const double tx = body.value("x").toDouble();
    const double ty = body.value("y").toDouble();
    if (width < kSmallestFrameSide || height < kSmallestFrameSide || width > kLargestFrameSide
        || height > kLargestFrameSide || tx < 0 || ty < 0 || tx >= width || ty >= height)
        return HttpResponse::Error(400, QStringLiteral("the tap must lie on a frame of %1 to %2 pixels")
                                            .arg(kSmallestFrameSide)
                                            .arg(kLargestFrameSide));
    // Stays empty only if the view is not an entry of views_; ViewOf gives out references to its
    // entries, so the device is found.
    QString device;
    for (auto& [id, v] : views_)
        if (&v == &view)
            device = id;
    // The frame the phone shows, when it is of that size; else drawn anew.
    std::shared_ptr<RemoteFrame> frame;
    // The kept frame serves only if it has the tap's size and the view has not been changed since.
    // Otherwise a point on it could belong to another part of the sky than the one touched.
    if (auto it = frames_.find(device); it != frames_.end() && it->second.width == width && it->second.height == height
                                        && it->second.changes == view.changes)
        frame = it->second.frame;
    if (!frame) {
        frame = std::make_shared<RemoteFrame>(
            DrawRemoteFrame(FrameState(view), width, height, document_, constellationFiles_.get()));
        // Kept as well, so that a second tap on the same picture does not draw it again.
        KeepFrame(device, FrameAsk{width, height, false}, view.changes, ++frameTickets_, frame);
    }
    int x = static_cast<int>(tx);
    int y = static_cast<int>(ty);
    // A finger is wider than a pen: a few pixels around the tap are tried
    // from the nearest out.
    const CSkyObject* record = nullptr;
    // On a 720x1600 frame this is 720 / 40 = 18 pixels, so the rings lie at 0, 4, 8, 12 and 16.
    // Small frames still get one ring at 4.
    const int reach = std::max(4, std::min(width, height) / 40);
    for (int r = 0; r <= reach && record == nullptr; r += 4)
        for (int dy = -r; dy <= r && record == nullptr; dy += 4)
            for (int dx = -r; dx <= r && record == nullptr; dx += 4) {
                // Only the edge of the square is tried, as its inside was covered by the smaller
                // rings: at r = 8 that leaves 16 of the 25 points. The loops stop at the first
                // hit, so a nearer ring wins over a farther one.
                if (std::max(std::abs(dx), std::abs(dy)) != r)
                    continue;
                int hx = x + dx;
                int hy = y + dy;
                record = FindObjectAt(*frame->drawn, view.state.settings.m_tapRegEnable, hx, hy);
                if (record) {
                    x = hx;
                    y = hy;
                }
            }
    if (record == nullptr)
        return HttpResponse::Error(404, QStringLiteral("nothing is there"));
    if (DeepSkyRecords* deep = document_.DeepSky())
        deep->Pin(record);
    QJsonObject json = TappedJson(*record, view);
    // The text the window shows beside a tapped object.
    QImage scratchImage(width, height, QImage::Format_RGB32);
    // The picture drawn here is thrown away; DrawObjectInformation is called for the lines of text
    // it returns.
    scratchImage.fill(Qt::black);
    ImageSurface surface(scratchImage);
    DrawnObjectList scratch;
    // Taken from the frame and not from the client's view, so that the text fits the instant of
    // the picture that was tapped. It is a copy, so the layers run below cannot alter the kept
    // frame.
    ViewState state = frame->view;
    FrameContext ctx{surface, state, document_, scratch, nullptr};
    layers::SiderealTime(ctx);
    layers::CharacterCell(ctx);
    layers::LatitudeTrig(ctx);
    const ObjectInformation info = DrawObjectInformation(ctx, *record, Point{x, y});
    json["text"] = info.lines.join('\n');
    // These may differ from the point that was sent, when the object was found on one of the rings
    // around it.
    json["x"] = x;
    json["y"] = y;
    selected_[device] = json.value("name").toString();
    return HttpResponse::Json(200, json);
}

HttpResponse RemoteApi::Find(const QJsonObject& body, ClientView& view)
{
    const QJsonValue name = body.value("name");
    // Spaces alone are refused as an empty name. The length is tested before trimming, so the
    // spaces count towards the limit.
    if (!name.isString() || name.toString().trimmed().isEmpty() || name.toString().size() > NameIndex::kLongestQuery)
        return HttpResponse::Error(400, QStringLiteral("give the name to find"));
    const std::optional<NameMatch> match = FindName(name.toString().trimmed());
    if (!match)
        return HttpResponse::Error(404, QStringLiteral("nothing is named \"%1\"").arg(name.toString()));
    const astro::DateTime utc = ShownUniversalTime(view.state);
    QJsonObject json = FoundObjectJson(*match, view.state.settings, utc, ShownLocalTime(view.state));
    NameForBrowser(json, match->target->record);
    QString error;
    // A found object that the view cannot be turned to is still a success: the answer is 200 with
    // its data, centred is false and note says why.
    const bool turned = TurnClientViewOn(view, *match, error);
    json["centred"] = turned;
    if (!turned)
        json["note"] = error;
    for (auto& [id, v] : views_)
        if (&v == &view)
            selected_[id] = json.value("name").toString();
    return HttpResponse::Json(200, json);
}

HttpResponse RemoteApi::Names(const HttpRequest& request)
{
    // An empty or overlong query gives an empty list and no error, which suits a field that asks
    // while the user types.
    const QString query = request.query.queryItemValue("q", QUrl::FullyDecoded).trimmed();
    QJsonArray names;
    if (!query.isEmpty() && query.size() <= NameIndex::kLongestQuery) {
        // A missing limit reads as 0 and becomes 1; 50 becomes 20.
        const int limit = std::clamp(request.query.queryItemValue("limit").toInt(), 1, 20);
        QStringList seen;
        // Twice the limit is asked for because different matches can carry the same name and are
        // then listed once. With a limit of 10, 20 matches are looked through and the first 10
        // different names are kept.
        for (const NameMatch& match : Names().Find(query, limit * 2))
            if (!seen.contains(match.name) && seen.size() < limit)
                seen << match.name;
        for (const QString& name : seen)
            names.append(name);
    }
    return HttpResponse::Json(200, {{"names", names}});
}

HttpResponse RemoteApi::State(const ClientView& view)
{
    // Place and telescope come from the shared settings, and only the last field from the phone's
    // own view. Degrees and minutes are joined to one number: 139 and 45 give 139.75.
    const ViewSettings& s = shared_;
    QJsonObject place{{"lon", s.m_longDeg + s.m_longMin / 60.0},
                      {"lat", s.m_latDeg + s.m_latMin / 60.0},
                      {"zone", s.m_zone},
                      {"timeZone", s.m_timeZone}};
    QJsonArray fields;
    for (const FieldOfView& field : FieldsOf(equipment_))
        fields.append(field.name);
    // The view is described for 360x640 pixels, the size View also falls back to.
    return HttpResponse::Json(200, {{"place", place},
                                    {"fields", fields},
                                    {"telescope", telescope_.State(shared_)},
                                    {"view", ClientViewJson(view, 360, 640)}});
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
HttpResponse RemoteApi::Telescope(const QJsonObject& body, ClientView& view)
{
    // A missing action, or one that is not a string, reads as empty and reaches the refusal at the
    // end of the chain.
    const QString action = body.value("action").toString();
    QString error;
    bool done = false;
    // Turns the body into a J2000 position in radians for goto and sync. When it returns false,
    // error holds the reason and the position must not be used.
    const auto place = [&](astro::Equatorial& j2000) -> bool {
        const bool byName = body.contains("object");
        const bool byPlace = body.contains("ra") || body.contains("dec");
        // Equal in both bad cases, when neither form is given and when both are, so one test
        // covers them. A lone ra counts as a place and is refused below for its missing dec.
        if (byName == byPlace) {
            error = QStringLiteral("give object, or ra and dec");
            return false;
        }
        if (byPlace) {
            const QJsonValue ra = body.value("ra");
            const QJsonValue dec = body.value("dec");
            if (!ra.isDouble() || !dec.isDouble() || !(ra.toDouble() >= 0 && ra.toDouble() < 360)
                || !(dec.toDouble() >= -90 && dec.toDouble() <= 90)) {
                error = QStringLiteral("ra is 0 to 360 and dec -90 to 90 degrees (J2000)");
                return false;
            }
            j2000 = {ra.toDouble() * astro::kDeg, dec.toDouble() * astro::kDeg};
            return true;
        }
        if (!body.value("object").isString()) {
            error = QStringLiteral("object must be a name");
            return false;
        }
        const std::optional<NameMatch> match = FindName(body.value("object").toString());
        if (!match) {
            error = QStringLiteral("nothing is named \"%1\"").arg(body.value("object").toString());
            return false;
        }
        // No local instant is passed, as only ra and dec are read from the answer. They come in
        // degrees and are turned into radians like the numbers of a request.
        const QJsonObject found =
            FoundObjectJson(*match, view.state.settings, ShownUniversalTime(view.state), std::nullopt);
        j2000 = {found.value("ra").toDouble() * astro::kDeg, found.value("dec").toDouble() * astro::kDeg};
        return true;
    };
    if (action == QLatin1String("connect"))
        done = telescope_.Connect(error);
    else if (action == QLatin1String("disconnect")) {
        telescope_.Disconnect();
        done = true;
    } else if (action == QLatin1String("goto") || action == QLatin1String("sync")) {
        // A position that cannot be made out is the request's mistake and gets 400. What the
        // telescope itself turns down gets 409 below.
        astro::Equatorial j2000{};
        if (!place(j2000))
            return HttpResponse::Error(400, error);
        done = action == QLatin1String("goto") ? telescope_.GoTo(j2000, error) : telescope_.Sync(j2000, error);
    } else if (action == QLatin1String("stop"))
        done = telescope_.Stop(error);
    else if (action == QLatin1String("move")) {
        const QString direction = body.value("direction").toString();
        static const QStringList kDirections = {"n", "s", "e", "w", "north", "south", "east", "west"};
        const QJsonValue rate = body.value("rate");
        const QJsonValue ms = body.value("ms");
        // The comparison with floor lets whole rates through only, so 1.5 is refused. ms may be
        // left out and is then 500, but when it is given it must be a number in the range.
        if (!kDirections.contains(direction) || !rate.isDouble() || rate.toDouble() < 0 || rate.toDouble() > 3
            || rate.toDouble() != std::floor(rate.toDouble())
            || (!ms.isUndefined() && (!ms.isDouble() || ms.toDouble() < 50 || ms.toDouble() > 2000)))
            return HttpResponse::Error(400, QStringLiteral("direction is n, s, e or w, rate 0 (guide) to 3 (high), "
                                                           "ms 50 to 2000"));
        // Only the first letter is passed on, so "north" and "n" are the same command.
        done = telescope_.Move(direction[0].toLatin1(), rate.toInt(), ms.isUndefined() ? 500 : ms.toInt(), error);
    } else
        return HttpResponse::Error(400, QStringLiteral("action is connect, disconnect, goto, stop, sync or move"));
    if (!done)
        return HttpResponse::Error(409, error);
    // The new state is in the answer, so the phone need not ask for it after a command.
    return HttpResponse::Json(200, {{"telescope", telescope_.State(shared_)}});
}

QString RemoteApi::ListsFolder() { return nokra::ListsFolder(document_.GetDataFolder()); }

// An empty name leaves out the "list" field: something in the folder changed, and it is not known
// what.
void RemoteApi::ListsChanged(const QString& name)
{
    QJsonObject event{{"type", "lists"}};
    if (!name.isEmpty())
        event["list"] = name;
    Broadcast(event);
}

// NOLINTNEXTLINE(readability-function-cognitive-complexity): still to be split into steps
HttpResponse RemoteApi::Lists(const HttpRequest& request, const QString& rest, const QJsonObject& body)
{
    const QString folder = ListsFolder();
    // An empty rest is the path "/api/lists" itself, which names no list and can only be read.
    if (rest.isEmpty()) {
        if (request.method != "GET")
            return HttpResponse::Error(405, QStringLiteral("GET the lists"));
        QJsonArray names;
        for (const QString& name : ListNames(folder))
            names.append(name);
        return HttpResponse::Json(200, {{"lists", names}});
    }
    // Drops the slash that Handle left in front. Refusing another slash keeps the name to one part
    // of a path, so it cannot lead into another folder.
    const QString name = rest.mid(1);
    if (name.isEmpty() || name.size() > kLongestListName || name.contains('/'))
        return HttpResponse::Error(404, QStringLiteral("no such list"));
    QString error;
    if (request.method == "POST") {
        const QString action = body.value("action").toString();
        const QString object = body.value("object").toString();
        const QString note = body.value("note").toString();
        if (object.size() > NameIndex::kLongestQuery || note.size() > 2000)
            return HttpResponse::Error(400, QStringLiteral("the object or note is too long"));
        bool done = false;
        if (action == QLatin1String("add")) {
            done = AddToList(folder, name, Names(), object, note, error);
        } else if (action == QLatin1String("seen")) {
            // The time is the one shown on the phone's view and the place is the shared one.
            // DeviceOf can be dereferenced here because Handle lets only a request with a valid
            // token through.
            done = MarkSeen(folder, name, object,
                            SightingAt(shared_, ShownUniversalTime(ViewOf(*DeviceOf(request)).state), note), error);
        } else if (action == QLatin1String("remove")) {
            std::optional<ObservingList> list = LoadList(folder, name, error);
            // When the list cannot be loaded, done stays false and the error from LoadList is sent
            // below.
            if (list) {
                const int index = EntryIndex(*list, object);
                if (index < 0)
                    error = QStringLiteral("%1 is not in the list").arg(object);
                else {
                    list->entries.erase(list->entries.begin() + index);
                    done = SaveList(folder, *list, error);
                }
            }
        } else if (action == QLatin1String("next")) {
            // Only reads: it returns from here with the first entry not yet seen, or null when
            // none is left, so no change is broadcast.
            const std::optional<ObservingList> list = LoadList(folder, name, error);
            if (!list)
                return HttpResponse::Error(404, error);
            for (const ListEntry& entry : list->entries)
                if (!entry.seen)
                    return HttpResponse::Json(200, {{"next", entry.name}});
            return HttpResponse::Json(200, {{"next", QJsonValue::Null}});
        } else {
            return HttpResponse::Error(400, QStringLiteral("action is add, seen, remove or next"));
        }
        // The status hangs on the wording: an error text that contains "named" becomes 404, any
        // other 409. Rewording such a message can therefore change what the phone is told.
        if (!done)
            return HttpResponse::Error(error.contains(QLatin1String("named")) ? 404 : 409, error);
        ListsChanged(name);
    }
    // A GET comes straight here. After a change the list is read again, so the answer shows what
    // the file now holds and not what was meant to be written.
    const std::optional<ObservingList> list = LoadList(folder, name, error);
    if (!list)
        return HttpResponse::Error(404, error);
    HttpResponse response;
    response.contentType = "application/json";
    response.body = ListFileText(*list);
    return response;
}

HttpResponse RemoteApi::Plan(const HttpRequest& request, const QString& rest)
{
    // "/plot" has five characters, so "Spring/plot" leaves "Spring". A slash that is still there
    // afterwards is refused, as in Lists.
    const bool plot = rest.endsWith(QLatin1String("/plot"));
    const QString name = plot ? rest.chopped(5) : rest;
    if (name.isEmpty() || name.size() > kLongestListName || name.contains('/'))
        return HttpResponse::Error(404, QStringLiteral("no such list"));
    QString error;
    const std::optional<ObservingList> list = LoadList(ListsFolder(), name, error);
    if (!list)
        return HttpResponse::Error(404, error);
    // The value is there, since Handle has already refused requests without a valid token.
    const std::optional<QString> device = DeviceOf(request);
    const ClientView& view = ViewOf(*device);
    // The date of the phone's shown local time picks the night, while the place comes from the
    // shared settings.
    const astro::DateTime date = ShownLocalTime(view.state);
    double minAltitude = 30;
    if (request.query.hasQueryItem("minAlt")) {
        bool ok = false;
        minAltitude = request.query.queryItemValue("minAlt").toDouble(&ok);
        if (!ok || !(minAltitude >= 0 && minAltitude <= 89))
            return HttpResponse::Error(400, QStringLiteral("minAlt is 0 to 89 degrees"));
    }
    const NightPlan plan = PlanNight(*list, Names(), shared_, date.year, date.month, date.day, minAltitude);
    if (plot) {
        // The plot, any format it is drawn in, through Qt's writer.
        HttpResponse response;
        QBuffer buffer(&response.body);
        buffer.open(QIODevice::WriteOnly);
        PlanPicture(plan, shared_).save(&buffer, "PNG", kPngQuality);
        response.contentType = "image/png";
        return response;
    }
    // The best time is given in local time to the minute and the altitude to a tenth of a degree:
    // 56.27 becomes 56.3.
    QJsonArray objects;
    for (const PlanItem& item : plan.items)
        objects.append(QJsonObject{{"name", item.name},
                                   {"best", LocalMinuteOf(shared_, item.best)},
                                   {"altitude", std::round(item.bestAltitudeDeg * 10) / 10},
                                   {"minutesAbove", item.minutesAbove}});
    QJsonArray never, unplaced;
    for (const QString& n : plan.neverAbove)
        never.append(n);
    for (const QString& n : plan.unplaced)
        unplaced.append(n);
    // dusk and dawn are null when the plan has none for this night.
    return HttpResponse::Json(
        200, {{"list", list->name},
              {"date", QString::asprintf("%04d-%02d-%02d", date.year, date.month, date.day)},
              {"dusk", plan.dark.dusk ? QJsonValue(LocalMinuteOf(shared_, *plan.dark.dusk)) : QJsonValue()},
              {"dawn", plan.dark.dawn ? QJsonValue(LocalMinuteOf(shared_, *plan.dark.dawn)) : QJsonValue()},
              {"minAlt", minAltitude},
              {"objects", objects},
              {"neverAbove", never},
              {"unplaced", unplaced}});
}

// Nothing returned means that the socket may open; otherwise the refusal is sent.
std::optional<HttpResponse> RemoteApi::CheckUpgrade(const HttpRequest& request)
{
    if (request.path != QLatin1String("/api/events"))
        return HttpResponse::Error(404, QStringLiteral("not found"));
    if (!DeviceOf(request))
        return HttpResponse::Error(401, QStringLiteral("pair this device first"));
    // Only the page this server served may open it.
    const QByteArray origin = request.Header("origin");
    const QByteArray host = request.Header("host");
    const QByteArray expected = (secure_ ? "https://" : "http://") + host;
    if (origin.isEmpty() || host.isEmpty() || origin != expected)
        return HttpResponse::Error(403, QStringLiteral("the WebSocket must come from this server's page"));
    return std::nullopt;
}

void RemoteApi::Opened(QWebSocket* socket, const HttpRequest& request)
{
    const QString device = DeviceOf(request).value_or(QString());
    sockets_.insert(socket, device);
    // sockets_ holds plain pointers that TelescopeChanged and Broadcast write to, so a closed
    // socket has to leave it.
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { sockets_.remove(socket); });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket, device](const QString& message) {
        // Revoked meanwhile: the socket goes.
        if (!access_.Devices().empty()
            && std::none_of(access_.Devices().begin(), access_.Devices().end(),
                            [&](const PairedDevice& d) { return d.id == device; })) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
            return;
        }
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(message.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !json.isObject()) {
            // A message that is no JSON object is answered with an error and the socket stays
            // open. An object of a type other than "ping" gets no answer.
            socket->sendTextMessage(
                QString::fromUtf8(QJsonDocument(QJsonObject{{"type", "error"}, {"error", "messages are JSON objects"}})
                                      .toJson(QJsonDocument::Compact)));
            return;
        }
        if (json.object().value("type").toString() == QLatin1String("ping"))
            socket->sendTextMessage(QStringLiteral("{\"type\":\"pong\"}"));
    });
    // Sent at once, so that the page knows the telescope's state before its first change.
    const QJsonObject hello{{"type", "hello"}, {"telescope", telescope_.State(shared_)}};
    socket->sendTextMessage(QString::fromUtf8(QJsonDocument(hello).toJson(QJsonDocument::Compact)));
}

std::optional<QJsonObject> RemoteApi::MarkerOf(const QString& device, const QJsonObject& telescope) const
{
    const auto it = frames_.find(device);
    if (it == frames_.end() || !telescope.value("connected").toBool() || !telescope.value("ra").isDouble())
        return std::nullopt;
    const ViewState& view = it->second.frame->view;
    const ViewSettings& s = view.settings;
    // The instant and the place are those of the drawn frame, not of the phone's present view, so
    // that the marker falls on the right spot of the picture on its screen.
    const astro::DateTime utc = ShownUniversalTime(view);
    // The telescope's place is turned from degrees to radians and from J2000 to the equinox of the
    // date, because the sidereal time used below to get azimuth and altitude belongs to that date.
    const astro::Equatorial ofDate = ToScopeEquinox(
        {telescope.value("ra").toDouble() * astro::kDeg, telescope.value("dec").toDouble() * astro::kDeg}, utc,
        kEpochOfDate);
    const astro::SiderealState sky = astro::SiderealStateAt(utc, s.m_longDeg, s.m_longMin, s.m_latDeg, s.m_latMin, 0);
    const astro::Horizontal horizontal =
        astro::EquatorialToHorizontal(ofDate.ra, ofDate.dec, sky.latitude, sky.siderealTime);
    const ScreenPoint point = ProjectHorizontal(view, horizontal.azimuth, horizontal.altitude, false);
    // A point outside the picture gives no marker. The frame's size goes out with a valid one, so
    // that the page can scale it to the size it shows.
    if (!point.visible || IsRejected(point) || point.x < 0 || point.y < 0 || point.x >= it->second.width
        || point.y >= it->second.height)
        return std::nullopt;
    return QJsonObject{{"x", point.x}, {"y", point.y}, {"width", it->second.width}, {"height", it->second.height}};
}

// The state is asked for once and is the same for all sockets, but the marker is worked out for
// each, as it depends on the device's own last frame. A missing marker is sent as null and not
// left out, so that the page can tell that there is none now.
void RemoteApi::TelescopeChanged()
{
    const QJsonObject telescope = telescope_.State(shared_);
    for (auto it = sockets_.begin(); it != sockets_.end(); ++it) {
        QJsonObject event{{"type", "telescope"}, {"telescope", telescope}};
        const std::optional<QJsonObject> marker = MarkerOf(it.value(), telescope);
        event["marker"] = marker ? QJsonValue(*marker) : QJsonValue(QJsonValue::Null);
        it.key()->sendTextMessage(QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact)));
    }
}

// Made into text once, as each socket gets the same message.
void RemoteApi::Broadcast(const QJsonObject& event)
{
    const QString text = QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
    for (auto it = sockets_.begin(); it != sockets_.end(); ++it)
        it.key()->sendTextMessage(text);
}

} // namespace nokra
