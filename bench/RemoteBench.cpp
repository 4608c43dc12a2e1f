// The phone remote driven over loopback as phones drive it: nokra-cli serve
// on the bundled sky with the practice telescope, one and then eight paired
// clients on keep-alive connections. Prints the time of a 720x1600 frame
// (a 360x800 phone at a device pixel ratio of 2) rendered and encoded, of a
// tap, the server's memory per client and its processor time with no client.
//   remote_bench [CLIENTS_MAX=8] [FRAMES_PER_CLIENT=20]
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <numeric>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One keep-alive HTTP/1.1 connection with blocking reads.
class Client {
public:
    explicit Client(int port)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd_);
            // The value -1 marks a failed connection: Exchange then returns 0 without sending, and
            // the destructor has nothing to close.
            fd_ = -1;
        }
        // Small requests leave at once instead of waiting to be joined with later data, a delay
        // that would show up in the tap times.
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }
    ~Client()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would hold the same descriptor, and the first of the two to be destroyed would close
    // it under the other.
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The status and body of one exchange; 0 when the connection failed.
    int Exchange(const std::string& method, const std::string& path, const std::string& body, std::string& reply)
    {
        std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        if (!token_.empty())
            request += "Authorization: Bearer " + token_ + "\r\n";
        if (!body.empty())
            request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        request += "\r\n" + body;
        // MSG_NOSIGNAL turns a write to a connection the server has closed into an error return,
        // where SIGPIPE would end the benchmark. A partly sent request counts as a failure too.
        if (fd_ < 0
            || ::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            return 0;
        std::size_t end = std::string::npos;
        // One read may bring part of the header or run on into the body, so bytes gather in
        // buffer_ until the blank line shows up.
        while ((end = buffer_.find("\r\n\r\n")) == std::string::npos)
            if (!Fill())
                return 0;
        const std::string head = buffer_.substr(0, end);
        std::size_t length = 0;
        const std::size_t at = head.find("Content-Length: ");
        // The 16 skips the header name, colon and space. A reply without this header is taken to
        // have an empty body.
        if (at != std::string::npos)
            length = std::stoul(head.substr(at + 16));
        // The 4 is the blank line's two CR LF pairs. With a header of 150 bytes and a length of
        // 1000, reading goes on until 1154 bytes are held, so the caller's clock covers the last
        // byte of the body.
        while (buffer_.size() < end + 4 + length)
            if (!Fill())
                return 0;
        reply = buffer_.substr(end + 4, length);
        // Just this reply is removed; anything received after it stays for the next exchange on
        // the connection.
        buffer_.erase(0, end + 4 + length);
        // In "HTTP/1.1 200 OK" the three digits begin at offset 9.
        return std::stoi(head.substr(9, 3));
    }
    void SetToken(std::string token) { token_ = std::move(token); }

private:
    // Does one blocking read and appends what came. False means the server closed the connection
    // or the read failed, which Exchange reports as 0.
    bool Fill()
    {
        char chunk[65536];
        const ssize_t got = ::recv(fd_, chunk, sizeof chunk, 0);
        if (got <= 0)
            return false;
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    int fd_ = -1;
    std::string buffer_;
    // Empty until pairing succeeds, and while it is empty no Authorization header is sent.
    std::string token_;
};

// Resident memory in kB, or -1 when it can't be read: "VmRSS:   51234 kB" gives 51234.
long ResidentKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// User and system processor time of a process, in clock ticks.
long CpuTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or parentheses, so
    // splitting starts after the last one. Index 0 is then the process state, the third field of
    // the line, which puts user and system time, fields 14 and 15, at 11 and 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLong() + fields[12].toLong() : -1;
}

struct Figures {
    std::vector<double> ms;
    void Print(const char* what) const
    {
        if (ms.empty()) {
            std::printf("%-44s no answers\n", what);
            return;
        }
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
        // With 20 samples the median is the one at index 10 and p90 the one at index 18; a single
        // sample serves as both.
        std::printf("%-44s mean %7.2f ms  median %7.2f ms  p90 %7.2f ms  (%zu)\n", what, mean,
                    sorted[sorted.size() / 2], sorted[sorted.size() * 9 / 10], sorted.size());
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Text that isn't a number reads as 0 and is raised to 1, so at least one client runs.
    const int most = argc > 1 ? std::max(1, std::atoi(argv[1])) : 8;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    QProcess server;
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the system pick a free port, which is then read from the server's output.
    server.start(QStringLiteral(NOKRA_CLI_BINARY), {"serve", "--listen", "127.0.0.1:0", "--practice", "--data",
                                                    NOKRA_BENCH_DATA_HOME "/nokra/nokra.dat"});
    QByteArray out;
    std::vector<std::string> codes;
    int port = 0;
    // Reads what the server has printed and takes complete lines from it; an unfinished line stays
    // in out for the next call. A url line ending in ":40123/" sets port to 40123.
    const auto readOut = [&](int waitMs) {
        server.waitForReadyRead(waitMs);
        out += server.readAllStandardOutput();
        for (qsizetype at; (at = out.indexOf('\n')) >= 0;) {
            const QByteArray line = out.left(at);
            out.remove(0, at + 1);
            if (line.startsWith("url: "))
                port = line.mid(line.lastIndexOf(':') + 1).chopped(1).toInt();
            if (line.startsWith("pairing code: "))
                codes.push_back(line.mid(14).toStdString());
        }
    };
    // The wait ends at the first pairing code, so the url line has to have arrived by that same
    // read for port to be set.
    while (codes.empty() && server.state() != QProcess::NotRunning)
        readOut(30000);
    if (port == 0) {
        std::fprintf(stderr, "remote_bench: nokra-cli serve did not start\n");
        return 1;
    }
    const qint64 pid = server.processId();
    std::printf("nokra-cli serve on 127.0.0.1:%d, the bundled sky, the practice telescope\n", port);

    // No client: the processor time over two seconds.
    const long idleStart = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // At 100 ticks a second, a result of 3 means 30 ms of processor time in the two seconds, or
    // 1.5 percent of one core.
    const long idleTicks = CpuTicks(pid) - idleStart;
    std::printf("%-44s %ld ticks of %ld in 2 s\n", "processor time with no client", idleTicks, sysconf(_SC_CLK_TCK));
    const long baseKb = ResidentKb(pid);

    // Clients paired one by one, each with the newest code.
    std::vector<std::unique_ptr<Client>> clients;
    for (int i = 0; i < most; ++i) {
        auto client = std::make_unique<Client>(port);
        std::string reply;
        // Counted before pairing, so that the loop below can tell when a further code has been
        // printed for the next client.
        const std::size_t before = codes.size();
        if (client->Exchange("POST", "/api/pair", "{\"code\":\"" + codes.back() + "\"}", reply) != 200) {
            std::fprintf(stderr, "remote_bench: pairing refused\n");
            return 1;
        }
        const std::size_t at = reply.find("\"token\":\"");
        // The 9 skips the searched text itself; the token is the 32 characters after it.
        client->SetToken(reply.substr(at + 9, 32));
        client->Exchange("POST", "/api/view", R"({"local":"2027-01-04T22:00","object":"M42"})", reply);
        clients.push_back(std::move(client));
        while (codes.size() == before)
            readOut(5000);
    }

    const auto run = [&](int count, Figures& png, Figures& jpeg, Figures& tap) {
        // Each thread writes to its own Figures, so no lock is needed; they are merged after the
        // threads have been joined.
        std::vector<Figures> pngs(count), jpegs(count), taps(count);
        std::vector<std::thread> threads;
        for (int c = 0; c < count; ++c)
            threads.emplace_back([&, c] {
                std::string reply;
                for (int f = 0; f < frames; ++f) {
                    auto t0 = Clock::now();
                    // Failed requests add no sample, so the count printed in parentheses shows how
                    // many were answered.
                    if (clients[c]->Exchange("GET", "/api/frame?width=720&height=1600&format=png", {}, reply) == 200)
                        pngs[c].ms.push_back(Ms(Clock::now() - t0));
                    t0 = Clock::now();
                    if (clients[c]->Exchange("GET", "/api/frame?width=720&height=1600&format=jpeg", {}, reply) == 200)
                        jpegs[c].ms.push_back(Ms(Clock::now() - t0));
                    t0 = Clock::now();
                    const int status = clients[c]->Exchange("POST", "/api/tap",
                                                            R"({"x":360,"y":360,"width":720,"height":1600})", reply);
                    // A 404 is also a complete answer from the server, so its time counts.
                    if (status == 200 || status == 404)
                        taps[c].ms.push_back(Ms(Clock::now() - t0));
                }
            });
        for (std::thread& t : threads)
            t.join();
        for (int c = 0; c < count; ++c) {
            png.ms.insert(png.ms.end(), pngs[c].ms.begin(), pngs[c].ms.end());
            jpeg.ms.insert(jpeg.ms.end(), jpegs[c].ms.begin(), jpegs[c].ms.end());
            tap.ms.insert(tap.ms.end(), taps[c].ms.begin(), taps[c].ms.end());
        }
    };
    for (const int count : {1, most}) {
        Figures png, jpeg, tap;
        // By the second run all clients are paired and the first has already drawn its frames, so
        // the growth from here belongs to the others.
        const long kbBefore = ResidentKb(pid);
        run(count, png, jpeg, tap);
        std::printf("-- %d client%s, %d rounds each\n", count, count == 1 ? "" : "s", frames);
        png.Print("720x1600 frame, PNG (request to last byte)");
        jpeg.Print("720x1600 frame, JPEG (request to last byte)");
        tap.Print("tap on the last frame");
        std::printf("%-44s %ld kB (before: %ld kB, no client: %ld kB)\n", "server resident memory after",
                    ResidentKb(pid), kbBefore, baseKb);
        // Growth of 14000 kB with 8 clients is shared by the 7 new ones, giving 2000 kB each. The
        // condition also avoids dividing by zero.
        if (count > 1)
            std::printf("%-44s %.0f kB\n", "beyond the first, per client",
                        static_cast<double>(ResidentKb(pid) - kbBefore) / (count - 1));
    }
    // The connections are closed before the server is asked to end.
    clients.clear();
    server.terminate();
    server.waitForFinished(30000);
    return 0;
}
