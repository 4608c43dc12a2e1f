// The phone remote as a plain client meets it: real sockets on 127.0.0.1,
// a free port, requests written by hand.
#include "document/DocumentPrompts.h"
#include "document/NokraDoc.h"
#include "platform/Profile.h"
#include "remote/RemoteAccess.h"
#include "remote/RemoteApi.h"
#include "remote/RemoteTelescope.h"
#include "remote/WebServer.h"
#include "support/BundledData.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace nokra {
namespace {

// Stands in for the user: no file is chosen, every question is answered no, and messages and exit
// requests have no effect, so a document runs without a window.
class QuietPrompts final : public DocumentPrompts {
public:
    QString ChooseFileToOpen(const QString&, const QString&) override { return {}; }
    void Inform(const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
    void RequestExit() override {}
};

// The status stays 0 when no status line arrived, so a test that expects a code fails on silence
// too.
struct Reply {
    int status = 0;
    QByteArray head;
    QByteArray body;
    bool closed = false; // the server closed the connection
};

// One exchange on a connection of its own: the reply as far as it came
// until the server answered in full or closed.
Reply Exchange(quint16 port, const QByteArray& request, int waitMs = 10000)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    Reply reply;
    QByteArray received;
    // A reply may arrive in several pieces, so they are gathered here and judged together by the
    // check below.
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [&] { reply.closed = true; });
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    // Whole means the head, its blank line and as many body bytes as Content-Length says: with the
    // blank line at 100 and a length of 25, 129 bytes are needed. The search is in lower case
    // because header names may come in either case, and 16 is the length of the text searched for.
    // Without the header the length counts as 0, and the head alone is enough.
    const auto whole = [&] {
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return false;
        const qsizetype at = received.toLower().indexOf("content-length: ");
        const qsizetype length = at >= 0 ? received.mid(at + 16, 12).split('\r').first().toLongLong() : 0;
        return received.size() >= end + 4 + length;
    };
    (void)QTest::qWaitFor([&] { return reply.closed || whole(); }, waitMs);
    // A timeout is not reported here; what came so far is taken apart, and the caller's checks on
    // the status or body fail if it is too little.
    const qsizetype end = received.indexOf("\r\n\r\n");
    reply.head = received.left(end);
    reply.body = end >= 0 ? received.mid(end + 4) : QByteArray();
    // In "HTTP/1.1 200 OK" the code is the three characters from index 9; an empty reply gives 0.
    reply.status = received.mid(9, 3).toInt();
    return reply;
}

// Writes a request by hand. The Authorization header is left out for an empty token, and the
// content headers for an empty body. Other tests replace the text of the Connection line to keep a
// connection open or to add a header, so that line must keep its exact form.
QByteArray Request(const QByteArray& method, const QByteArray& path, const QByteArray& body = {},
                   const QByteArray& token = {})
{
    QByteArray request = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!token.isEmpty())
        request += "Authorization: Bearer " + token + "\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    return request + "\r\n" + body;
}

// A body that is no JSON object gives an empty object, whose missing values then read as an empty
// string, 0 or false.
QJsonObject JsonOf(const Reply& reply) { return QJsonDocument::fromJson(reply.body).object(); }

// Gives each test its own folder with a copy of the sky data, a document on it, and a server on a
// free port. The server lives on the test's thread, so it only answers while the event loop turns;
// a test that blocks would wait for itself.
class RemoteServerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(WebServer::Limits{}); }

    void Start(const WebServer::Limits& limits)
    {
        // A fatal failure here leaves only this function, but as it is called from SetUp, gtest
        // then skips the test body.
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(CopyBundledData(folder_.path()));
        profile_ = std::make_unique<Profile>(folder_.filePath("remote.ini"));
        // Written before the document is built on this profile, so that the path to the copied
        // catalogue is already there whenever the document looks for it.
        profile_->WriteProfileString("NOKRA", "NOKRA_DATA", folder_.filePath("nokra.dat"));
        document_ = std::make_unique<CNokraDoc>(*profile_, prompts_);
        ASSERT_TRUE(document_->OnNewDocument());
        document_->CreateSpecialObjects();
        access_ = std::make_unique<RemoteAccess>(folder_.filePath("phones.json"));
        telescope_ = std::make_unique<RemoteTelescope>(std::make_shared<MountOwner>(
            RemoteTelescope::FactoryOf(*profile_, RemoteTelescope::Choice{true, {}, {}, 0, {}})));
        server_ = std::make_unique<WebServer>(limits);
        api_ = std::make_unique<RemoteApi>(*document_, *profile_, *access_, *telescope_, false);
        api_->Serve(*server_);
        QString error;
        // Port 0 lets the system choose a free port, so runs side by side do not collide; the
        // number chosen is read back below.
        ASSERT_TRUE(server_->Listen(QHostAddress::LocalHost, 0, error)) << error.toStdString();
        port_ = server_->Port();
    }

    // Puts a server with other limits in place of the one from SetUp. The document and the paired
    // phones stay, but the port is a new one, so a connection must be made after this call. The
    // api goes before the server it was serving.
    void Restart(const WebServer::Limits& limits)
    {
        api_.reset();
        server_.reset();
        server_ = std::make_unique<WebServer>(limits);
        api_ = std::make_unique<RemoteApi>(*document_, *profile_, *access_, *telescope_, false);
        api_->Serve(*server_);
        QString error;
        ASSERT_TRUE(server_->Listen(QHostAddress::LocalHost, 0, error));
        port_ = server_->Port();
    }

    // Pairs one more phone with the code valid now. Pairing changes the code, so it is read anew
    // at each call, and repeated calls give separate phones. The check is an EXPECT because an
    // ASSERT cannot leave a function that returns a value; after a failure the token is empty and
    // Request sends none.
    QByteArray PairedToken()
    {
        const Reply reply =
            Exchange(port_, Request("POST", "/api/pair", "{\"code\":\"" + access_->Code().toLatin1() + "\"}"));
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return JsonOf(reply).value("token").toString().toLatin1();
    }

    // Members are destroyed from the last to the first: the api, then the server, then the objects
    // the api was built on, and the folder with their files at the end. A new member must be
    // placed with that order in mind.
    QTemporaryDir folder_;
    QuietPrompts prompts_;
    std::unique_ptr<Profile> profile_;
    std::unique_ptr<CNokraDoc> document_;
    std::unique_ptr<RemoteAccess> access_;
    std::unique_ptr<RemoteTelescope> telescope_;
    std::unique_ptr<WebServer> server_;
    std::unique_ptr<RemoteApi> api_;
    quint16 port_ = 0;
};

TEST_F(RemoteServerTest, WithoutATokenEveryApiPathButPairIsRefusedAndNothingChanges)
{
    // The last path does not exist and still gets 401, not 404: without a token a client does not
    // learn which paths there are.
    const std::vector<std::pair<QByteArray, QByteArray>> requests = {
        {"GET", "/api/view"},
        {"POST", "/api/view"},
        {"GET", "/api/frame?width=100&height=100"},
        {"POST", "/api/tap"},
        {"POST", "/api/find"},
        {"GET", "/api/names?q=Si"},
        {"GET", "/api/state"},
        {"POST", "/api/telescope"},
        {"GET", "/api/lists"},
        {"GET", "/api/lists/Tonight"},
        {"POST", "/api/lists/Tonight"},
        {"GET", "/api/plan/Tonight"},
        {"GET", "/api/plan/Tonight/plot"},
        {"GET", "/api/events"},
        {"GET", "/api/no-such-path"},
    };
    // One body holds the fields for tapping, finding and editing a list, so a POST that was let
    // through would have something to act on.
    const QByteArray body = R"({"action":"add","object":"Sirius","name":"M42","x":1,"y":1,"width":99,"height":99})";
    for (const auto& [method, path] : requests) {
        const Reply reply = Exchange(port_, Request(method, path, method == "POST" ? body : QByteArray()));
        EXPECT_EQ(reply.status, 401) << method.toStdString() << ' ' << path.toStdString();
        // A token that was never given is no better.
        const Reply forged = Exchange(port_, Request(method, path, {}, "0123456789abcdef0123456789abcdef"));
        // The forged token has the 32 characters of a real one, so it is refused for being unknown
        // and not for its form.
        EXPECT_EQ(forged.status, 401) << path.toStdString();
    }
    // The POST to a list left no folder behind, and the POST to the telescope connected nothing.
    EXPECT_FALSE(QDir(folder_.filePath("lists")).exists());
    EXPECT_FALSE(telescope_->IsConnected());
}

TEST_F(RemoteServerTest, TheRightCodeGivesATokenCookieAndANewCode)
{
    // Kept from before the pairing, which replaces it; the checks below need the old code.
    const QString code = access_->Code();
    const Reply reply = Exchange(port_, Request("POST", "/api/pair", "{\"code\":\"" + code.toLatin1() + "\"}"));
    ASSERT_EQ(reply.status, 200);
    const QString token = JsonOf(reply).value("token").toString();
    EXPECT_EQ(token.size(), 32); // 128 bits in hexadecimal
    // HttpOnly keeps the cookie from scripts in the page, and SameSite=Strict keeps browsers from
    // sending it with requests that other sites start. With no access-control-allow header, a
    // browser does not let a page of another origin read the replies.
    EXPECT_TRUE(reply.head.contains("Set-Cookie: nokra_token=" + token.toLatin1()));
    EXPECT_TRUE(reply.head.contains("HttpOnly"));
    EXPECT_TRUE(reply.head.contains("SameSite=Strict"));
    EXPECT_FALSE(reply.head.toLower().contains("access-control-allow"));
    EXPECT_NE(access_->Code(), code);
    // The cookie serves as the token does.
    const Reply state = Exchange(port_, "GET /api/state HTTP/1.1\r\nHost: x\r\nConnection: close\r\nCookie: a=b; "
                                        "nokra_token="
                                            + token.toLatin1() + "\r\n\r\n");
    EXPECT_EQ(state.status, 200);
    // The old code pairs nobody else.
    EXPECT_EQ(Exchange(port_, Request("POST", "/api/pair", "{\"code\":\"" + code.toLatin1() + "\"}")).status, 403);
    // The token is kept (as its hash) and serves a new server.
    RemoteAccess again(folder_.filePath("phones.json"));
    EXPECT_TRUE(again.DeviceOf(token).has_value());
    EXPECT_FALSE(QFile(folder_.filePath("phones.json")).readAll().contains(token.toLatin1()));
    ASSERT_EQ(again.Devices().size(), 1U);
    EXPECT_TRUE(again.Revoke(again.Devices().front().id));
    // A further object reads the file afresh, so the revocation must have been written and not
    // only remembered.
    EXPECT_FALSE(RemoteAccess(folder_.filePath("phones.json")).DeviceOf(token).has_value());
}

TEST_F(RemoteServerTest, FiveWrongCodesLockTheAddressOutEvenForTheRightOne)
{
    for (int i = 0; i < RemoteAccess::kWrongCodesAllowed; ++i) {
        // Any fixed code could happen to be the right one, so the second is sent if the current
        // code equals the first.
        const QByteArray wrong = access_->Code() == "000000" ? "111111" : "000000";
        EXPECT_EQ(Exchange(port_, Request("POST", "/api/pair", "{\"code\":\"" + wrong + "\"}")).status, 403);
    }
    const Reply locked =
        Exchange(port_, Request("POST", "/api/pair", "{\"code\":\"" + access_->Code().toLatin1() + "\"}"));
    EXPECT_EQ(locked.status, 403);
    // The status is 403 for a wrong code as well; only the text tells the client that it is locked
    // out.
    EXPECT_TRUE(JsonOf(locked).value("error").toString().contains("try again"));
    EXPECT_TRUE(access_->Devices().empty());
}

TEST_F(RemoteServerTest, TheLockoutEndsAfterAMinute)
{
    // The access object takes its time from this variable, so the minute passes without waiting.
    // The fixture's server has no part in this test.
    qint64 now = 0;
    RemoteAccess access({}, [&] { return now; });
    const QHostAddress from(QStringLiteral("192.0.2.7"));
    for (int i = 0; i < RemoteAccess::kWrongCodesAllowed; ++i)
        access.Pair("wrong", from, {});
    // The right code, at the same instant as the wrong ones, is refused because of the address.
    EXPECT_EQ(access.Pair(access.Code(), from, {}).outcome, RemoteAccess::Outcome::LockedOut);
    // Another address is not locked out.
    EXPECT_EQ(access.Pair("wrong", QHostAddress(QStringLiteral("192.0.2.8")), {}).outcome,
              RemoteAccess::Outcome::WrongCode);
    // Exactly the length of the lockout later the address may pair again: the last millisecond is
    // not counted as locked.
    now += RemoteAccess::kLockoutMs;
    EXPECT_EQ(access.Pair(access.Code(), from, {}).outcome, RemoteAccess::Outcome::Paired);
}

TEST_F(RemoteServerTest, BadRequestsAreRefusedAtTheEdge)
{
    // With a valid token, a refusal below is for what the request says and not for who sends it.
    const QByteArray token = PairedToken();
    struct Case {
        QByteArray request;
        int status;
    };
    const QByteArray huge(70 * 1024, 'x');
    // Broken request lines and headers, a negative length and a chunked body are sent without a
    // token and still get their own codes, not 401, so the form is checked before the token. Next
    // come bodies that are no JSON object or hold a wrong type, then values out of range, such as
    // 30 February, an altitude of 200 or a tap at x = 500 in a width of 100. The list name with
    // encoded slashes must not lead out of the lists folder and gets 404.
    const std::vector<Case> cases = {
        {"GARBAGE\r\n\r\n", 400},
        {"GET nopath HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nno colon here\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nX-Big: " + QByteArray(17 * 1024, 'a') + "\r\n\r\n", 431},
        {"POST /api/find HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: "
             + QByteArray::number(huge.size()) + "\r\nAuthorization: Bearer " + token + "\r\n\r\n" + huge,
         413},
        {"POST /api/find HTTP/1.1\r\nContent-Length: -5\r\n\r\n", 400},
        {"POST /api/find HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {Request("POST", "/api/find", "{not json", token), 400},
        {Request("POST", "/api/find", "[1,2]", token), 400},
        {Request("POST", "/api/find", R"({"name":5})", token), 400},
        {Request("POST", "/api/find", R"({"name":"no such thing at all"})", token), 404},
        {Request("POST", "/api/view", R"({"zoom":"big"})", token), 400},
        {Request("POST", "/api/view", R"({"mode":5})", token), 400},
        {Request("POST", "/api/view", R"({"alt":200})", token), 400},
        {Request("POST", "/api/view", R"({"local":"2027-02-30T22:00"})", token), 400},
        {Request("POST", "/api/view", R"({"zone":"Mars/Olympus"})", token), 400},
        {Request("POST", "/api/view", R"({"launch":true})", token), 400},
        {Request("POST", "/api/tap", R"({"x":"a","y":1,"width":100,"height":100})", token), 400},
        {Request("POST", "/api/tap", R"({"x":500,"y":1,"width":100,"height":100})", token), 400},
        {Request("GET", "/api/frame?width=100000&height=10", {}, token), 400},
        {Request("GET", "/api/frame?width=100&height=100&format=gif", {}, token), 400},
        {Request("POST", "/api/telescope", R"({"action":"launch"})", token), 400},
        {Request("POST", "/api/telescope", R"({"action":"move","direction":"up","rate":1})", token), 400},
        {Request("POST", "/api/telescope", R"({"action":"goto","ra":400,"dec":0})", token), 400},
        {Request("POST", "/api/lists/Tonight", R"({"action":"burn"})", token), 400},
        {Request("GET", "/api/lists/..%2F..%2Fetc", {}, token), 404},
        {Request("GET", "/api/nothing", {}, token), 404},
        {Request("GET", "/nothing.html"), 404},
        {Request("DELETE", "/"), 405},
    };
    for (const Case& c : cases) {
        const Reply reply = Exchange(port_, c.request);
        // Only the start of the request is printed, since one of them carries a body of 70 KiB.
        EXPECT_EQ(reply.status, c.status) << c.request.left(120).toStdString() << " -> " << reply.body.toStdString();
    }
    // A body sent as a form is not taken for JSON.
    EXPECT_EQ(Exchange(port_, "POST /api/find HTTP/1.1\r\nAuthorization: Bearer " + token
                                  + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 6\r\n\r\n"
                                    "name=x")
                  .status,
              415);
    // The view stayed as it was through the refusals.
    const QJsonObject view = JsonOf(Exchange(port_, Request("GET", "/api/view", {}, token)));
    // Zoom 50 and mode 22 are what the fixture's document starts with; no refused change to the
    // view may have been applied in part.
    EXPECT_EQ(view.value("zoom").toInt(), 50);
    EXPECT_EQ(view.value("mode").toInt(), 22);
}

TEST_F(RemoteServerTest, ThePageIsServedWithoutATokenAndForbidsOtherOrigins)
{
    const Reply page = Exchange(port_, Request("GET", "/"));
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.head.contains("Content-Type: text/html"));
    // Under this policy a browser loads scripts and styles from this server only, which is why the
    // page names its script as a file of its own.
    EXPECT_TRUE(page.head.contains("Content-Security-Policy: default-src 'self'"));
    EXPECT_TRUE(page.body.contains("<script src=\"phone.js\">"));
    EXPECT_EQ(Exchange(port_, Request("GET", "/phone.js")).status, 200);
    EXPECT_EQ(Exchange(port_, Request("GET", "/phone.css")).status, 200);
}

TEST_F(RemoteServerTest, ASeventeenthClientIsTurnedAwayWith503)
{
    // The sockets send nothing: an open connection takes up a place even without a request.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int i = 0; i < 16; ++i) {
        held.push_back(std::make_unique<QTcpSocket>());
        held.back()->connectToHost(QHostAddress::LocalHost, port_);
    }
    // connectToHost only begins to connect. Without this wait the next request could be among the
    // first sixteen and be served.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_->ClientCount() == 16; }, 10000));
    const Reply refused = Exchange(port_, Request("GET", "/"));
    EXPECT_EQ(refused.status, 503);
    held.clear();
    // The server notices the closed sockets only as the event loop turns, so the places are free
    // once the count is back to 0.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server_->ClientCount() == 0; }, 10000));
    EXPECT_EQ(Exchange(port_, Request("GET", "/")).status, 200);
}

TEST_F(RemoteServerTest, ASilentClientAndOneSendingAByteAtATimeAreClosed)
{
    WebServer::Limits limits;
    // Longer than the 100 ms between two bytes below, so a server that began its idle time anew
    // with each byte would never close the slow client for idling.
    limits.idleMs = 400;
    Restart(limits);
    QTcpSocket silent;
    bool silentClosed = false;
    QObject::connect(&silent, &QTcpSocket::disconnected, [&] { silentClosed = true; });
    silent.connectToHost(QHostAddress::LocalHost, port_);
    // A byte every 100 ms: the request is never whole within the idle time.
    QTcpSocket slow;
    bool slowClosed = false;
    QObject::connect(&slow, &QTcpSocket::disconnected, [&] { slowClosed = true; });
    slow.connectToHost(QHostAddress::LocalHost, port_);
    // These are 54 bytes, so at one every 100 ms the request would take about 5.4 seconds, far
    // over the idle time but within the wait of 10 seconds.
    const QByteArray request = Request("GET", "/");
    int sent = 0;
    QTimer drip;
    QObject::connect(&drip, &QTimer::timeout, [&] {
        if (sent < request.size() && slow.state() == QAbstractSocket::ConnectedState)
            slow.write(request.mid(sent++, 1));
    });
    drip.start(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return silentClosed && slowClosed; }, 10000));
    // The request asks for the connection to be closed, so a full one would end in a close too.
    // That bytes were left over shows that the server cut it short.
    EXPECT_LT(sent, request.size());
}

TEST_F(RemoteServerTest, TheEventsSocketChecksTheTokenAndTheOrigin)
{
    const QByteArray token = PairedToken();
    // The blank line that ends the head is left off, so that each case can add its own headers
    // first.
    const QByteArray upgrade = "GET /api/events HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_)
                               + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n";
    const QByteArray origin = "Origin: http://127.0.0.1:" + QByteArray::number(port_) + "\r\n";
    // The right origin without a token is 401. With the token, a foreign origin and a missing one
    // are both 403, so neither check stands in for the other.
    EXPECT_EQ(Exchange(port_, upgrade + origin + "\r\n").status, 401);
    EXPECT_EQ(
        Exchange(port_, upgrade + "Authorization: Bearer " + token + "\r\nOrigin: http://evil.example\r\n\r\n").status,
        403);
    EXPECT_EQ(Exchange(port_, upgrade + "Authorization: Bearer " + token + "\r\n\r\n").status, 403);

    // The right token and origin: the socket opens and says hello.
    QWebSocket socket(QStringLiteral("http://127.0.0.1:%1").arg(port_));
    QStringList messages;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& m) { messages << m; });
    bool closed = false;
    QObject::connect(&socket, &QWebSocket::disconnected, [&] { closed = true; });
    // The origin was given to the socket's constructor; the token has to travel as a header of the
    // opening request.
    QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/api/events").arg(port_)));
    request.setRawHeader("Authorization", "Bearer " + token);
    socket.open(request);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 10000));
    // The text is compared as compact JSON, with no space after the colon.
    EXPECT_TRUE(messages.first().contains("\"type\":\"hello\""));
    // A message of the wrong kind closes it.
    socket.sendBinaryMessage("\x01\x02");
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
}

TEST_F(RemoteServerTest, ATapIdentifiesWhatFindCentred)
{
    const QByteArray token = PairedToken();
    // A fixed moment keeps the sky, and so the result, independent of when the test runs.
    ASSERT_EQ(Exchange(port_, Request("POST", "/api/view", R"({"local":"2027-01-04T22:00"})", token)).status, 200);
    const Reply found = Exchange(port_, Request("POST", "/api/find", R"({"name":"Sirius"})", token));
    ASSERT_EQ(found.status, 200);
    EXPECT_TRUE(JsonOf(found).value("centred").toBool());
    // The tap sends the size of its picture along with the point, and (200, 200) of 400 by 400 is
    // the middle, where the find has just put Sirius.
    const Reply tapped =
        Exchange(port_, Request("POST", "/api/tap", R"({"x":200,"y":200,"width":400,"height":400})", token));
    ASSERT_EQ(tapped.status, 200) << tapped.body.toStdString();
    EXPECT_EQ(JsonOf(tapped).value("constellation").toString(), "CMa");
    EXPECT_TRUE(JsonOf(tapped).value("text").toString().contains("Canis Major"));
    const Reply frame = Exchange(port_, Request("GET", "/api/frame?width=320&height=200&format=jpeg", {}, token));
    EXPECT_EQ(frame.status, 200);
    EXPECT_TRUE(frame.head.contains("Content-Type: image/jpeg"));
    // A JPEG file begins with the bytes FF D8.
    EXPECT_TRUE(frame.body.startsWith("\xff\xd8"));
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

TEST_F(RemoteServerTest, NamesFollowTheBrowsersLanguage)
{
    // The star is asked for by its designation, so the language of the name in the answer can come
    // only from the request's header.
    const QByteArray token = PairedToken();
    struct Case {
        QByteArray language;
        QString name;
    };
    for (const Case& c : std::vector<Case>{{"en-GB,en;q=0.8", "Sirius"}, {"ja,en;q=0.5", "シリウス"}, {"", "Sirius"}}) {
        QByteArray request = Request("POST", "/api/find", R"({"name":"alpha CMa"})", token);
        // The header is slipped in behind the Connection line; with an empty language none is
        // sent, and the English name is expected.
        if (!c.language.isEmpty())
            request.replace("Connection: close\r\n", "Connection: close\r\nAccept-Language: " + c.language + "\r\n");
        const Reply reply = Exchange(port_, request);
        ASSERT_EQ(reply.status, 200);
        EXPECT_EQ(JsonOf(reply).value("name").toString(), c.name) << c.language.toStdString();
    }
}

} // namespace
} // namespace nokra

namespace nokra {
namespace {

// A request under way on a connection of its own, read as the event loop
// turns.
struct Pending {
    // The signals are connected before the socket starts, so none is missed. The request is
    // captured by copy because it is written later from the event loop, when the caller's
    // temporary may be gone. The lambdas hold this object's address, so it must stay where it was
    // made.
    explicit Pending(quint16 port, const QByteArray& request)
    {
        QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
        QObject::connect(&socket, &QTcpSocket::connected, [this, request] { socket.write(request); });
        socket.connectToHost(QHostAddress::LocalHost, port);
    }
    // The replies whole so far, in order.
    std::vector<Reply> Replies() const
    {
        // Reads everything received from the start at each call, so it can be asked again while
        // data still comes. A reply whose body is incomplete is left out; the closed flag is not
        // filled in here.
        std::vector<Reply> replies;
        qsizetype at = 0;
        for (;;) {
            const qsizetype end = received.indexOf("\r\n\r\n", at);
            if (end < 0)
                return replies;
            Reply reply;
            reply.head = received.mid(at, end - at);
            const qsizetype lengthAt = reply.head.toLower().indexOf("content-length: ");
            const qsizetype length = lengthAt >= 0 ? reply.head.mid(lengthAt + 16).split('\r').first().toLongLong() : 0;
            if (received.size() < end + 4 + length)
                return replies;
            reply.status = reply.head.mid(9, 3).toInt();
            reply.body = received.mid(end + 4, length);
            replies.push_back(reply);
            // The next reply starts right behind this body: a head of 100 bytes and a length of 25
            // put it at 129.
            at = end + 4 + length;
        }
    }
    QTcpSocket socket;
    QByteArray received;
};

TEST_F(RemoteServerTest, EightPhonesFramesAreDrawnAtOnceEachInItsOwnSize)
{
    // Held by pointer, because a Pending cannot be moved when the vector grows.
    std::vector<std::unique_ptr<Pending>> phones;
    for (int i = 0; i < 8; ++i) {
        const QByteArray token = PairedToken();
        // Phone 3, for example, asks for 320 by 360 as JPEG; those with an even number name no
        // format and get PNG.
        const QByteArray path = "/api/frame?width=" + QByteArray::number(200 + 40 * i)
                                + "&height=" + QByteArray::number(300 + 20 * i) + (i % 2 ? "&format=jpeg" : "");
        phones.push_back(std::make_unique<Pending>(port_, Request("GET", path, {}, token)));
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(phones.begin(), phones.end(), [](const auto& p) { return !p->Replies().empty(); }); },
        60000));
    for (int i = 0; i < 8; ++i) {
        const Reply reply = phones[static_cast<std::size_t>(i)]->Replies().front();
        ASSERT_EQ(reply.status, 200) << i << ' ' << reply.body.toStdString();
        EXPECT_TRUE(reply.head.contains(i % 2 ? "image/jpeg" : "image/png")) << i;
        const QImage image = QImage::fromData(reply.body);
        // No two phones asked for the same size, so a frame sent to the wrong phone would be found
        // here.
        EXPECT_EQ(image.size(), QSize(200 + 40 * i, 300 + 20 * i)) << i;
    }
}

TEST_F(RemoteServerTest, RequestsSentBehindAFrameOnOneConnectionAreAnsweredInTheirOrder)
{
    const QByteArray token = PairedToken();
    QByteArray keepAlive = Request("GET", "/api/frame?width=300&height=200", {}, token);
    // In HTTP/1.1 a connection stays open unless a side asks to close it; with the line left in,
    // the second request might go unanswered.
    keepAlive.replace("Connection: close\r\n", "");
    // Both requests go out in one write, so the second is there before the frame is drawn. Its
    // answer needs no drawing, yet must wait its turn, because a client matches replies to
    // requests by order alone.
    Pending phone(port_, keepAlive + Request("GET", "/api/state", {}, token));
    ASSERT_TRUE(QTest::qWaitFor([&] { return phone.Replies().size() == 2; }, 30000));
    const std::vector<Reply> replies = phone.Replies();
    EXPECT_TRUE(replies[0].head.contains("image/png"));
    EXPECT_EQ(QImage::fromData(replies[0].body).size(), QSize(300, 200));
    EXPECT_TRUE(JsonOf(replies[1]).contains("telescope")) << replies[1].body.toStdString();
}

// The server runs on the window's thread in the window: while a large
// frame is drawn that thread turns on, and taps are answered.
TEST_F(RemoteServerTest, TheServersThreadTurnsAndTapsAreAnsweredWhileALargeFrameIsDrawn)
{
    const QByteArray token = PairedToken();
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    // Only the first frame is held. A second call must not reach set_value, which throws when a
    // promise is already fulfilled.
    std::atomic<bool> first{true};
    api_->SetFrameGate([&] {
        if (!first.exchange(false))
            return;
        started.set_value();
        // Bounded: a server that drew on its own thread would stop here.
        (void)released.wait_for(std::chrono::seconds(20));
    });
    Pending phone(port_, Request("GET", "/api/frame?width=2048&height=4096", {}, token));
    // Polled with a wait of zero while the event loop turns; a blocking wait would stop the
    // server, which shares this thread, and the frame would never start.
    std::future<void> inProgress = started.get_future();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return inProgress.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000));

    // The ticks come from this thread's event loop, so they count up only if the held frame does
    // not block it.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 10000));
    const Reply tapped =
        Exchange(port_, Request("POST", "/api/tap", R"({"x":100,"y":100,"width":200,"height":200})", token));
    // Either status is an answer to the tap, which is all that matters here; what lies at that
    // point of the sky is left open.
    EXPECT_TRUE(tapped.status == 200 || tapped.status == 404) << tapped.status;
    // Checked after the tap's reply, this shows that the tap overtook the frame and did not wait
    // for it.
    EXPECT_TRUE(phone.Replies().empty()) << "the frame was held in progress";

    release.set_value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !phone.Replies().empty(); }, 60000));
    EXPECT_EQ(QImage::fromData(phone.Replies().front().body).size(), QSize(2048, 4096));
    // The gate refers to local variables of this test, while the api lives until the fixture ends,
    // so the gate is taken off before they go.
    api_->SetFrameGate({});
}

} // namespace
} // namespace nokra
