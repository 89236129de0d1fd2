/*
 * Exercises the time manager against a UDP server on loopback, a device clock set by hand, and
 * networks that are absent or stuck. A network test lists the replies to give, points the settings
 * at the server's port, initializes the manager and runs frames until its update event has been
 * counted. The remaining tests pin day and week boundaries, the limits of 32-bit times, the timers
 * kept by key, the duration texts and the parsing of a server's packet.
 */
#include "helpers/TimeManager/QvTimeManager.h"

#include "engine/Device/System.h"
#include "helpers/TimeManager/Ntp.h"
#include "helpers/TimeManager/QvTimeSettings.h"
#include "helpers/Utils/QvSecurePlayerPrefs.h"
#include "platform/PosixNetwork.h"
#include "tests/support/EngineTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <thread>

namespace quillrun {
namespace {

using Datagram = Network::Datagram;

/// Wednesday 2025-06-11, 12:00 UTC.
constexpr int Noon = 1'749'643'200;
/// Noon of a day after this build, when time servers may answer.
const int AfterTheBuild =
    (System::buildTime() / QvTimeManager::OneDay + 2) * QvTimeManager::OneDay - 12 * 3600;

// Fills in just the first byte, the stratum and the transmit time of an NTP packet. The default
// 0x1C is 00 011 100 in bits: no leap warning, version 3, and mode 4, which marks a server.
Datagram Answer(int unixSeconds, std::uint8_t header = 0x1C, std::uint8_t stratum = 2) {
    Datagram packet(48);
    packet[0] = header;
    packet[1] = stratum;
    // NTP counts seconds from 1900, which is 2,208,988,800 more than Unix time, and puts the
    // highest byte first, so the shifts run 24, 16, 8, 0. The constant is too large for an int, so
    // the sum is formed in a wider type.
    for (int i = 0; i < 4; ++i)
        packet[40 + i] = static_cast<std::uint8_t>((unixSeconds + 2'208'988'800) >> (24 - 8 * i));
    return packet;
}

/// What a time server on loopback sends back to one request.
struct Reply {
    enum Sender {
        Server,    // the server asked, giving back the request's transmit time
        Forger,    // the server's address and port, but blind to the request
        Neighbour, // another port, which has seen the request
    };
    Datagram packet;
    Sender sender = Server;
};

/// A time server that answers each request with the next replies on the list. No reply is silence.
class Responder {
public:
    explicit Responder(std::vector<std::vector<Reply>> exchanges) {
        for (const int socket : {_socket, _neighbour}) {
            // The port is left at zero for the system to choose a free one; getsockname then reads
            // back which it was.
            sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
            EXPECT_EQ(bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        }
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        // Started last, when both sockets are bound. The replies are captured by value, because
        // the argument is gone once the constructor returns.
        _thread = std::thread([this, exchanges] {
            for (const std::vector<Reply>& replies : exchanges)
                Serve(replies);
        });
    }
    ~Responder() {
        // Ends a recvfrom that still waits for a request, without which the join could hang. The
        // sockets are closed only after the thread has finished with them.
        shutdown(_socket, SHUT_RDWR);
        _thread.join();
        close(_socket);
        close(_neighbour);
    }

    std::uint16_t port = 0;

private:
    void Serve(const std::vector<Reply>& replies) const {
        // Roomier than the 48 bytes expected, so that an overlong request shows in the size check.
        Datagram request(100);
        sockaddr peer{};
        socklen_t size = sizeof peer;
        // A failed receive gives -1, which becomes an empty request, as does the end of the
        // socket; both are left unanswered.
        request.resize(
            std::max<ssize_t>(recvfrom(_socket, request.data(), request.size(), 0, &peer, &size), 0));
        if (request.empty())
            return;
        EXPECT_EQ(request.size(), 48u);
        // 0x1B is 00 011 011 in bits: version 3 and mode 3, a client's request.
        EXPECT_EQ(request[0], 0x1B);
        for (Reply reply : replies) {
            // The request's transmit time, bytes 40 to 47, goes back as the answer's originate
            // time, bytes 24 to 31. That is how a client knows the answer is to its own request; a
            // forger's field stays zero.
            if (reply.sender != Reply::Forger)
                std::copy_n(request.begin() + 40, 8, reply.packet.begin() + 24);
            sendto(reply.sender == Reply::Neighbour ? _neighbour : _socket, reply.packet.data(),
                   reply.packet.size(), MSG_NOSIGNAL, &peer, size);
        }
    }

    int _socket = socket(AF_INET, SOCK_DGRAM, 0);
    int _neighbour = socket(AF_INET, SOCK_DGRAM, 0);
    std::thread _thread;
};

class QvTimeManagerTest : public EngineTest {
protected:
    QvTimeManagerTest() {
        platform.clock().setUtcNow(Noon);
        QvTimeManager::OnTimeManagerUpdated.Subscribe(_owner, [this] { ++updates; });
    }

    /// Frames of no length, so that the device's clock stands still meanwhile.
    void AwaitUpdate() {
        // Waits for the next event, not for one already counted, and has no time limit. The yield
        // gives the querying thread its turn.
        for (const int before = updates; updates == before; std::this_thread::yield())
            engine->RunFrame(0);
    }
    // Regaining the focus is what makes the manager ask the servers again.
    void Refocus() {
        engine->SetFocus(false);
        engine->SetFocus(true);
    }

    QvTimeManager& manager = QvTimeManager::Instance();
    int updates = 0;

private:
    Object _owner;
};

TEST_F(QvTimeManagerTest, TheFirstSoundServerCorrectsTheClockUntilAQueryFails) {
    platform.clock().setUtcNow(AfterTheBuild);
    // Six exchanges serve two queries of three servers each, the one responder playing all of them
    // in turn. The first query meets silence, then stratum 0, then a sound answer two hours ahead;
    // the second meets silence throughout.
    const Responder server(
        {{}, {{Answer(AfterTheBuild, 0x1C, 0)}}, {{Answer(AfterTheBuild + 7200)}}, {}, {}, {}});
    QvTimeSettings::Override({.ntpList = "127.0.0.1 127.0.0.1 127.0.0.1", .ntpPort = server.port});
    platform.setNetwork(std::make_shared<PosixNetwork>());
    manager.Initialize();
    AwaitUpdate();
    EXPECT_NEAR(QvTimeManager::UnixUtcNow(), AfterTheBuild + 7200, 30);

    // Three seconds must pass before the manager will ask again.
    platform.clock().Advance(3);
    Refocus();
    AwaitUpdate();
    // The failed query takes back the correction, leaving the device's clock, while the last time
    // received from a server stays stored.
    EXPECT_EQ(QvTimeManager::UnixUtcNow(), AfterTheBuild + 3);
    EXPECT_EQ(QvSecurePlayerPrefs::GetInt("zemra.tm.kdt"), AfterTheBuild + 7200);
}

/// Forged answers come first, each of which alone would move the clock. The true one that follows them is
/// taken, and a server that gives nothing better is left for the next.
TEST_F(QvTimeManagerTest, OnlyTheAnswerToItsOwnRequestCountsAndNeverOneBeforeTheBuild) {
    constexpr int Week = QvTimeManager::OneWeek;
    platform.clock().setUtcNow(AfterTheBuild);
    // Nothing in the first exchange may be taken: one reply lacks the request's time, one comes
    // from another port, and two genuine ones lie before the build, the last by a single second.
    // In the second exchange the forged reply must not end the wait, for the true one comes after
    // it.
    const Responder server(
        {{{Answer(AfterTheBuild - Week), Reply::Forger},
          {Answer(AfterTheBuild + 52 * Week), Reply::Neighbour},
          {Answer(1000)},
          {Answer(System::buildTime() - 1)}},
         {{Answer(AfterTheBuild + 52 * Week), Reply::Forger}, {Answer(AfterTheBuild + 60)}}});
    QvTimeSettings::Override({.ntpList = "127.0.0.1 127.0.0.1", .ntpPort = server.port});
    platform.setNetwork(std::make_shared<PosixNetwork>());
    manager.Initialize();
    AwaitUpdate();
    EXPECT_NEAR(QvTimeManager::UnixUtcNow(), AfterTheBuild + 60, 30);
    EXPECT_EQ(QvSecurePlayerPrefs::GetInt("zemra.tm.kdt"), AfterTheBuild + 60);
}

TEST_F(QvTimeManagerTest, WithoutANetworkItGetsReadyAndAsksAtMostEveryThreeSeconds) {
    manager.Initialize();
    // Even with nothing to wait for, the result arrives with a frame and not inside Initialize.
    EXPECT_FALSE(manager.IsReady());
    RunFrames();
    EXPECT_TRUE(manager.IsReady());
    // Too soon after the first query, so this request is dropped and not put off: 3.1 seconds
    // later the count is still 1.
    Refocus();
    RunSeconds(3.1f);
    EXPECT_EQ(updates, 1);
    Refocus();
    RunFrames();
    EXPECT_EQ(updates, 2);
}

// Were quitting to wait for the lookup, this would never end.
TEST_F(QvTimeManagerTest, QuittingDoesNotWaitForANameLookup) {
    struct StuckNetwork : Network {
        std::optional<Address> Resolve(const std::string&) override {
            // Tells the test that the lookup has begun, then blocks the calling thread until it is
            // released.
            asked = true;
            released.wait(false);
            return std::nullopt;
        }
        std::optional<Datagram> Exchange(Address, std::uint16_t, std::span<const std::uint8_t>, int,
                                         const Acceptor&) override {
            return std::nullopt;
        }
        std::atomic<bool> asked = false;
        std::atomic<bool> released = false;
    };
    const auto network = std::make_shared<StuckNetwork>();
    platform.setNetwork(network);
    manager.Initialize();
    // Restarting before the lookup is under way would prove nothing.
    while (!network->asked)
        std::this_thread::yield();

    RestartEngine();
    // Gives up the platform's reference, so that the count below can fall to the test's own.
    platform.setNetwork(nullptr);
    network->released = true;
    network->released.notify_all();
    // The count reaches 1 when the lookup's thread has let go of the network. The late result must
    // not make the new engine's manager ready, which has not been initialized.
    while (network.use_count() > 1)
        std::this_thread::yield();
    RunFrames();
    EXPECT_FALSE(QvTimeManager::Instance().IsReady());
}

TEST_F(QvTimeManagerTest, DaysAndWeeksTurnAtLocalMidnight) {
    platform.clock().setUtcOffset(9 * QvTimeManager::OneHour);
    // Noon falls on a Wednesday, day 20250 since 1970, so Saturday is day 20253. The week turns at
    // the start of the Sunday after it.
    const int saturday = Noon / QvTimeManager::OneDay + 3;
    const int sundayStart = (saturday + 1) * QvTimeManager::OneDay;
    // Days are counted in local time: taking off the offset of nine hours turns local midnight
    // into UTC, and one second less is still Saturday.
    platform.clock().setUtcNow(sundayStart - QvTimeManager::GmtTimeOffset() - 1);
    EXPECT_EQ(QvTimeManager::Days(), saturday);
    EXPECT_EQ(QvTimeManager::CurrentWeekTimestamp(), sundayStart - QvTimeManager::OneWeek);
    platform.clock().Advance(1);
    EXPECT_EQ(QvTimeManager::CurrentWeekTimestamp(), sundayStart);
}

TEST_F(QvTimeManagerTest, TimesBeyondThirtyTwoBitsStopAtTheEndsOfTheRange) {
    manager.Initialize();
    AwaitUpdate();
    manager.ResetTimestampForKey("gift");
    // The sums are formed as doubles, since as ints they would overflow.
    for (const double beyond : {double{INT_MAX} + 100, double{INT_MIN} - 100}) {
        platform.clock().setUtcNow(beyond);
        const int end = beyond > 0 ? INT_MAX : INT_MIN;
        EXPECT_EQ(QvTimeManager::UnixUtcNow(), end) << beyond;
        EXPECT_EQ(QvTimeManager::Days(), end / QvTimeManager::OneDay) << beyond;
        // The week that holds INT_MIN begins below the range, so the week numbers are compared and
        // not the exact starts.
        EXPECT_EQ(QvTimeManager::CurrentWeekTimestamp() / QvTimeManager::OneWeek,
                  end / QvTimeManager::OneWeek)
            << beyond;
        EXPECT_GE(manager.FireTimeForKey("gift", 60), 0) << beyond;
    }
    // From one end of the range to the other is 2^32 - 1 seconds, which has to stop at INT_MAX and
    // not wrap to -1.
    platform.clock().setUtcNow(INT_MIN);
    manager.ResetTimestampForKey("gift");
    platform.clock().setUtcNow(INT_MAX);
    EXPECT_EQ(manager.GetElapsedTimeForKey("gift"), INT_MAX);
    manager.ShiftTimestampForKey("gift", INT_MIN);
    EXPECT_EQ(manager.GetElapsedTimeForKey("gift"), INT_MAX);
}

TEST_F(QvTimeManagerTest, ATimerStartsOnceTheClockIsReady) {
    // Reset before the clock is ready, so the timer starts with the first update and the 100
    // seconds before it do not count. Of 60 seconds, 20 then pass and 40 remain.
    manager.ResetTimestampForKey("gift");
    platform.clock().Advance(100);
    manager.Initialize();
    AwaitUpdate();
    platform.clock().Advance(20);
    EXPECT_EQ(manager.FireTimeForKey("gift", 60), 40);
    // Moves the start 10 seconds into the future. The time left is held at the full 60 and does
    // not grow to 70.
    manager.ShiftTimestampForKey("gift", 30);
    EXPECT_EQ(manager.GetElapsedTimeForKey("gift"), -10);
    EXPECT_EQ(manager.FireTimeForKey("gift", 60), 60);
    EXPECT_EQ(manager.FireTimeForKey("never started", 60), 0);
}

TEST(QvTimeManagerDurations, ShowTheTwoLargestUnits) {
    // Smaller units are cut off, not rounded: 3725 seconds are 1 hour, 2 minutes and 5 seconds,
    // and the 5 is dropped. A second unit of zero is still shown.
    const std::pair<int, TimeText> cases[] = {{59, {"str.time.s", {"59"}}},
                                              {3599, {"str.time.ms", {"59", "59"}}},
                                              {3725, {"str.time.hm", {"1", "2"}}},
                                              {90000, {"str.time.dh", {"1", "1"}}},
                                              {604800, {"str.time.wd", {"1", "0"}}}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(QvTimeManager::SeparateTimeToLocalizedString(seconds), text) << seconds;
    // The short form keeps the seconds and pads to two digits below a day; from 86400 seconds on
    // it shows days and hours without padding.
    EXPECT_EQ(QvTimeManager::SeparateTimeToShortLocalizedString(3725),
              (TimeText{"str.time.hms", {"01", "02", "05"}}));
    EXPECT_EQ(QvTimeManager::SeparateTimeToShortLocalizedString(86400),
              (TimeText{"str.time.dh", {"1", "0"}}));
}

TEST(Ntp, OnlyASynchronisedServersAnswerCounts) {
    // Beyond the point in 2036 where the 32-bit count from 1900 wraps: 2,114,380,800 +
    // 2,208,988,800 exceeds 2^32 by 28,402,304, and that remainder is what the packet carries.
    constexpr int In2037 = 2'114'380'800;
    // 0x64 is 01 100 100 in bits: a leap second announced, version 4, mode 4. Stratum 15 is the
    // highest accepted.
    EXPECT_EQ(Ntp::ParseAnswer(Answer(Noon, 0x64, 15)), Noon);
    EXPECT_EQ(Ntp::ParseAnswer(Answer(In2037)), In2037);

    Datagram zeroStamp(48), cutShort = Answer(Noon);
    zeroStamp[0] = 0x1C;
    zeroStamp[1] = 2;
    cutShort.pop_back();
    // In turn: no transmit time, one byte short, a client's mode 3, the leap bits 11 of an
    // unsynchronised server, and a stratum on either side of 1 to 15.
    for (const Datagram& bad : {zeroStamp, cutShort, Answer(Noon, 0x1B), Answer(Noon, 0xDC),
                                Answer(Noon, 0x1C, 0), Answer(Noon, 0x1C, 16)})
        EXPECT_EQ(Ntp::ParseAnswer(bad), std::nullopt);
}

} // namespace
} // namespace quillrun
