/*
 * One thread serves one client at a time: it gathers the bytes received, cuts them into whole
 * elements, records each and sends back what Answer() or the test's go-to script returns. Delayed
 * replies wait in a queue that the same thread looks through between its polls of the socket.
 * Scripts run on that thread too, which is why they may queue replies without a lock. The test's
 * own thread shares just the two atomic flags and, under the mutex, the record of received
 * elements.
 */
#pragma once

// A small INDI server of the tests' own, on a free loopback port and a thread
// of its own: it offers one telescope, "Scripted Mount", with the standard
// properties, and answers each new value as the test's script says. It speaks
// just enough of the INDI protocol (XML elements over TCP) for libindi's
// client: getProperties, the definitions, new and set vectors, messages.

#include "support/LoopbackListener.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nokra::test {

inline constexpr const char* kScriptedMount = "Scripted Mount";

class ScriptedIndiPeer {
public:
    // What the peer does with one element the client sent (its whole text):
    // returns the elements to send back; the default answers below. Close()
    // from the script ends the connection after the reply.
    using Script = std::function<std::string(ScriptedIndiPeer& peer, const std::string& element)>;

    struct Options {
        bool connects = true; // CONNECT is answered with Ok, or with Alert
        bool isTelescope = true; // the coordinates are defined once connected
        // A script replaces the default entirely: the stored position then stays as it is, and
        // nothing is queued unless the script calls Later().
        Script gotoReply; // EQUATORIAL_EOD_COORD; by default Busy, and Ok at the target 300 ms later
    };

    explicit ScriptedIndiPeer(Options options) : options_(std::move(options))
    {
        // Started in the body, when all members are built, so the thread never meets a listener or
        // a queue that does not exist yet.
        thread_ = std::thread([this] { Serve(); });
    }
    ~ScriptedIndiPeer()
    {
        // The serving loops test the flag between short waits, so the join is brief. It has to
        // come before the members go, because the thread uses them until it ends.
        stop_ = true;
        thread_.join();
    }

    int Port() const { return listener_.Port(); }
    // Ends the client's connection, as a server that went away.
    void Close() { closing_ = true; }
    // Sends elements ms from now (called from a script).
    void Later(std::string elements, int ms)
    {
        // No lock guards the queue, so a call from any thread but the serving one would race with
        // SendDue(). The delay counts from this call.
        later_.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), std::move(elements)});
    }
    // Ends the connection ms from now, as a server that dies (from a script).
    void CloseLater(int ms)
    {
        // An entry without text: SendDue() sends nothing for it and only raises the closing flag.
        later_.push_back({std::chrono::steady_clock::now() + std::chrono::milliseconds(ms), {}, true});
    }
    // The value of one element of a new number vector the client sent.
    static double NumberIn(const std::string& element, const char* name)
    {
        // XML allows either kind of quote around an attribute, so both are tried.
        std::size_t at = element.find(std::string("name=\"") + name + "\"");
        if (at == std::string::npos)
            at = element.find(std::string("name='") + name + "'");
        // The number starts after the '>' that ends the tag: in <oneNumber
        // name="RA">6.5</oneNumber> strtod reads 6.5 and stops at the '<'. It also skips leading
        // white space and line breaks. A name that is absent gives 0.0, the same as a real zero.
        const std::size_t value = at == std::string::npos ? at : element.find('>', at);
        return value == std::string::npos ? 0.0 : std::strtod(element.c_str() + value + 1, nullptr);
    }
    // Every element the client sent so far, in order.
    std::vector<std::string> Received()
    {
        // The result is a copy made under the lock, so the test can go through it while the peer
        // keeps recording.
        std::lock_guard lock(mutex_);
        return received_;
    }

    // The standard replies, for scripts to build on.
    static std::string SetNumbers(const char* name, const char* state, double ra, double dec)
    {
        // std::to_string writes six decimals, so 6.5 goes out as 6.500000. The right ascension is
        // in hours, the declination in degrees.
        return Tag("setNumberVector", name, state) + "<oneNumber name=\"RA\">" + std::to_string(ra)
               + "</oneNumber><oneNumber name=\"DEC\">" + std::to_string(dec) + "</oneNumber></setNumberVector>\n";
    }
    static std::string Message(const std::string& text)
    {
        // The text goes into the attribute unescaped, so it must not contain double quotes, '<' or
        // '&'.
        return std::string("<message device=\"") + kScriptedMount + "\" message=\"" + text + "\"/>\n";
    }
    static std::string SetState(const char* kind, const char* name, const char* state)
    {
        // The vector has no elements inside: it reports a new state and leaves the values the
        // client holds alone.
        return Tag(kind, name, state) + "</" + kind + ">\n";
    }

private:
    static std::string Tag(const char* kind, const char* name, const char* state)
    {
        // Leaves the element open; the caller adds the contents and a closing tag of the same
        // kind.
        return std::string("<") + kind + " device=\"" + kScriptedMount + "\" name=\"" + name + "\" state=\"" + state
               + "\">";
    }

    std::string Definitions() const
    {
        // These are the properties offered before a connection. They do not depend on the options,
        // so a peer with isTelescope off still describes its driver in the same way and lacks only
        // the definitions below.
        const std::string device = std::string(" device=\"") + kScriptedMount + "\"";
        return "<defTextVector" + device
               + " name=\"DRIVER_INFO\" label=\"Driver\" group=\"General\" state=\"Idle\" perm=\"ro\" timeout=\"0\">"
                 "<defText name=\"DRIVER_INTERFACE\" label=\"Interface\">5</defText></defTextVector>\n"
                 "<defSwitchVector"
               + device
               + " name=\"CONNECTION\" label=\"Connection\" group=\"Main\" state=\"Idle\" perm=\"rw\" "
                 "rule=\"OneOfMany\" timeout=\"60\"><defSwitch name=\"CONNECT\" label=\"Connect\">Off</defSwitch>"
                 "<defSwitch name=\"DISCONNECT\" label=\"Disconnect\">On</defSwitch></defSwitchVector>\n";
    }

    std::string TelescopeDefinitions() const
    {
        // The coordinates carry the current position, while site and time are fixed starting
        // values, since the peer does not store what the client sends for them.
        const std::string device = std::string(" device=\"") + kScriptedMount + "\"";
        const auto number = [](const char* name, double min, double max, double value) {
            return std::string("<defNumber name=\"") + name + "\" label=\"" + name + "\" format=\"%g\" min=\""
                   + std::to_string(min) + "\" max=\"" + std::to_string(max) + "\" step=\"0\">" + std::to_string(value)
                   + "</defNumber>";
        };
        return "<defNumberVector" + device
               + " name=\"EQUATORIAL_EOD_COORD\" label=\"Eq\" group=\"Main\" state=\"Idle\" perm=\"rw\" timeout=\"60\">"
               + number("RA", 0, 24, ra_) + number("DEC", -90, 90, dec_)
               + "</defNumberVector>\n"
                 "<defSwitchVector"
               + device
               + " name=\"ON_COORD_SET\" label=\"On set\" group=\"Main\" state=\"Idle\" perm=\"rw\" rule=\"OneOfMany\" "
                 "timeout=\"60\"><defSwitch name=\"TRACK\" label=\"Track\">On</defSwitch>"
                 "<defSwitch name=\"SLEW\" label=\"Slew\">Off</defSwitch></defSwitchVector>\n"
                 "<defNumberVector"
               + device
               + " name=\"GEOGRAPHIC_COORD\" label=\"Site\" group=\"Site\" state=\"Idle\" perm=\"rw\" timeout=\"60\">"
               + number("LAT", -90, 90, 0) + number("LONG", 0, 360, 0) + number("ELEV", -200, 10000, 0)
               + "</defNumberVector>\n"
                 "<defTextVector"
               + device
               + " name=\"TIME_UTC\" label=\"Time\" group=\"Site\" state=\"Idle\" perm=\"rw\" timeout=\"60\">"
                 "<defText name=\"UTC\" label=\"UTC\">2000-01-01T00:00:00</defText>"
                 "<defText name=\"OFFSET\" label=\"Offset\">0</defText></defTextVector>\n"
                 "<defSwitchVector"
               + device
               + " name=\"TELESCOPE_ABORT_MOTION\" label=\"Abort\" group=\"Main\" state=\"Idle\" perm=\"rw\" "
                 "rule=\"AtMostOne\" timeout=\"60\"><defSwitch name=\"ABORT\" label=\"Abort\">Off</defSwitch>"
                 "</defSwitchVector>\n";
    }

    static bool Names(const std::string& element, const char* kind, const char* name)
    {
        // rfind with position 0 tests only the start of the element. The name is compared with its
        // quotes, so "CONNECT" does not match "CONNECTION", but it may stand anywhere in the
        // element, inner tags included.
        return element.rfind(std::string("<") + kind, 0) == 0
               && (element.find(std::string("name=\"") + name + "\"") != std::string::npos
                   || element.find(std::string("name='") + name + "'") != std::string::npos);
    }

    std::string Answer(const std::string& element)
    {
        // A client that asks before connecting gets only the basic definitions; the telescope's
        // own follow with the answer to CONNECTION.
        if (element.rfind("<getProperties", 0) == 0)
            return Definitions() + (connected_ && options_.isTelescope ? TelescopeDefinitions() : std::string());
        if (Names(element, "newSwitchVector", "CONNECTION")) {
            // The message goes ahead of the Alert, so a client that acts on the Alert already has
            // the reason. connected_ stays false, and the coordinates are not defined.
            if (!options_.connects)
                return Message("[ERROR] The mount does not answer on its port")
                       + "<setSwitchVector device=\"Scripted Mount\" name=\"CONNECTION\" state=\"Alert\">"
                         "<oneSwitch name=\"CONNECT\">Off</oneSwitch><oneSwitch name=\"DISCONNECT\">On</oneSwitch>"
                         "</setSwitchVector>\n";
            connected_ = true;
            // The Ok comes before the definitions, so a client can see the device connected while
            // its coordinates are still unknown and has to wait for them.
            return std::string(
                       "<setSwitchVector device=\"Scripted Mount\" name=\"CONNECTION\" state=\"Ok\">"
                       "<oneSwitch name=\"CONNECT\">On</oneSwitch><oneSwitch name=\"DISCONNECT\">Off</oneSwitch>"
                       "</setSwitchVector>\n")
                   + (options_.isTelescope ? TelescopeDefinitions() : std::string());
        }
        if (Names(element, "newNumberVector", "EQUATORIAL_EOD_COORD")) {
            if (options_.gotoReply)
                return options_.gotoReply(*this, element);
            // Built before the position is overwritten, so Busy reports where the slew starts. A
            // first go-to to 10 h, 20 degrees sends Busy with 6 and 30, and 300 ms later Ok with
            // 10 and 20.
            const std::string slewing = SetNumbers("EQUATORIAL_EOD_COORD", "Busy", ra_, dec_);
            ra_ = NumberIn(element, "RA");
            dec_ = NumberIn(element, "DEC");
            Later(SetNumbers("EQUATORIAL_EOD_COORD", "Ok", ra_, dec_), 300);
            return slewing;
        }
        // This and the settings below are only acknowledged; their values can be checked through
        // Received().
        if (Names(element, "newSwitchVector", "ON_COORD_SET"))
            return SetState("setSwitchVector", "ON_COORD_SET", "Ok");
        if (Names(element, "newNumberVector", "GEOGRAPHIC_COORD"))
            return SetState("setNumberVector", "GEOGRAPHIC_COORD", "Ok");
        if (Names(element, "newTextVector", "TIME_UTC"))
            return SetState("setTextVector", "TIME_UTC", "Ok");
        if (Names(element, "newSwitchVector", "TELESCOPE_ABORT_MOTION"))
            return SetState("setSwitchVector", "TELESCOPE_ABORT_MOTION", "Ok");
        // For any other element the empty string makes Serve() send nothing.
        return {};
    }

    // Cuts whole top-level elements off the front of buffer.
    static std::vector<std::string> Elements(std::string& buffer)
    {
        std::vector<std::string> elements;
        for (;;) {
            // Whatever stands before the '<', such as the line break after the previous element,
            // is erased together with the element found.
            const std::size_t start = buffer.find('<');
            if (start == std::string::npos) {
                buffer.clear();
                return elements;
            }
            const std::size_t nameEnd = buffer.find_first_of(" />\n", start + 1);
            const std::size_t tagEnd = buffer.find('>', start);
            // The opening tag is not complete yet. It stays in the buffer, and the next bytes
            // received are appended to it.
            if (nameEnd == std::string::npos || tagEnd == std::string::npos)
                return elements;
            std::size_t end = std::string::npos;
            // A tag such as <getProperties version="1.7"/> closes itself and is complete at its
            // '>'.
            if (buffer[tagEnd - 1] == '/') {
                end = tagEnd + 1;
            } else {
                // The closing tag is made from the name: <newNumberVector device=... ends at
                // </newNumberVector>. The first match counts, which suffices because INDI vectors
                // do not contain others of their own kind.
                const std::string closing = "</" + buffer.substr(start + 1, nameEnd - start - 1) + ">";
                const std::size_t at = buffer.find(closing, tagEnd);
                // A vector split over two reads waits here whole until its end arrives.
                if (at == std::string::npos)
                    return elements;
                end = at + closing.size();
            }
            elements.push_back(buffer.substr(start, end - start));
            buffer.erase(0, end);
        }
    }

    void Serve()
    {
        while (!stop_) {
            const int client = listener_.Accept(50);
            if (client < 0)
                continue;
            // Clears a close left over from the previous client, which would otherwise end this
            // connection at once.
            closing_ = false;
            std::string buffer;
            while (!stop_ && !closing_) {
                // Runs before each wait, and the wait lasts at most 20 ms, so a delayed reply goes
                // out soon after it is due even when the client is silent.
                SendDue(client);
                pollfd readable{client, POLLIN, 0};
                if (::poll(&readable, 1, 20) <= 0)
                    continue;
                char bytes[4096];
                const ssize_t n = ::recv(client, bytes, sizeof bytes, 0);
                // 0 means the client closed its end, a negative value that the connection failed;
                // both lead back to accepting the next one.
                if (n <= 0)
                    break;
                buffer.append(bytes, static_cast<std::size_t>(n));
                // A close requested by a script does not interrupt this loop: the reply and the
                // other elements of the same read are still dealt with, and then the connection
                // ends.
                for (const std::string& element : Elements(buffer)) {
                    {
                        std::lock_guard lock(mutex_);
                        // Recorded before it is answered, so a test that has seen the reply finds
                        // the element in Received().
                        received_.push_back(element);
                    }
                    const std::string reply = Answer(element);
                    // MSG_NOSIGNAL matters here: sending to a client that has gone would otherwise
                    // raise SIGPIPE and end the whole test process.
                    if (!reply.empty())
                        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
                }
            }
            ::close(client);
            // The next client has to connect the device afresh, but the position is kept, as a
            // mount stays where it points.
            connected_ = false;
            // Replies still waiting were meant for the client that left and must not reach the
            // next one.
            later_.clear();
        }
    }

    void SendDue(int client)
    {
        const auto now = std::chrono::steady_clock::now();
        // Entries stand in the order they were queued, not by due time, so the whole list is
        // searched. Those due in the same pass go out in queue order.
        for (auto it = later_.begin(); it != later_.end();) {
            if (it->when > now) {
                ++it;
                continue;
            }
            ::send(client, it->elements.data(), it->elements.size(), MSG_NOSIGNAL);
            // Only sets the flag; Serve() closes the socket once it tests it, after this pass has
            // sent everything due.
            if (it->close)
                closing_ = true;
            it = later_.erase(it);
        }
    }

    Options options_;
    LoopbackListener listener_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> closing_{false};
    struct Timed {
        std::chrono::steady_clock::time_point when;
        std::string elements;
        bool close = false;
    };
    bool connected_ = false; // the serving thread's own, as the next three
    double ra_ = 6.0; // where the mount points: hours, degrees of date
    double dec_ = 30.0;
    std::vector<Timed> later_; // the serving thread's own
    // Guards received_ alone; the rest of the changing state belongs to the serving thread or is
    // atomic.
    std::mutex mutex_;
    std::vector<std::string> received_;
    std::thread thread_;
};

} // namespace nokra::test
