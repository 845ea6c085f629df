/*
 * Plays the peer at the far end of the app's debug link, then checks the log file and its view on
 * the screen. The fixture opens a listening socket before the run starts, the booted app connects
 * to it, and the tests send command frames and gather the answers in frames. Neither socket
 * blocks, so accepts and receive are polled inside runUntil while the app goes on running.
 * LinkFrameReader is also tested alone, on a stream cut at each position.
 */
#include <netinet/in.h>
#include <sys/socket.h>

#include "runtime/audio/Audio.h"
#include "runtime/system/Decoding.h"
#include "shell/ShellTest.h"
#include "shell/debug/LinkFrames.h"
#include "shell/debug/LogImpl.h"
#include "shell/debug/ServerMgr.h"

using namespace std::string_literals;

namespace shell {
namespace {

// Two bytes of type, four of body length and the body, high bytes first: 7 is the string's two
// length bytes plus five letters, 13 bytes in all. The s suffix keeps the zeros, at which a plain
// C string would end.
const std::string kPhoto = "\0\1\0\0\0\7\0\5photo"s;

/// Listens on a free loopback port.
class DebugLinkTest : public ShellTest {
protected:
    DebugLinkTest() {
        // The port stays zero, so the kernel picks a free one, and getsockname writes it back here
        // for debugPort.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_listener, general, size) | listen(m_listener, 1) | getsockname(m_listener, general, &size), 0);
        publisher.debugPort = ntohs(address.sin_port);
        startRun();
    }
    ~DebugLinkTest() override {
        close(m_peer);
        close(m_listener);
    }

    // Poll it until it succeeds and then no more, since a further call would overwrite the peer's
    // descriptor.
    bool accepts() { return (m_peer = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; }
    void transmit(const std::string& bytes) const {
        EXPECT_EQ(send(m_peer, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }
    /// False once the app has hung up.
    bool receive() {
        char buffer[1 << 16];
        // Zero marks the end of the stream, while -1, the usual result when nothing has arrived
        // yet, counts as still connected. A picture may need several calls; m_reader keeps the
        // unfinished frame between them.
        const ssize_t count = recv(m_peer, buffer, sizeof buffer, 0);
        if (count > 0) std::ranges::copy(m_reader.read({buffer, buffer + count}), std::back_inserter(frames));
        return count != 0;
    }

    std::vector<LinkFrame> frames;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_peer = -1;
    LinkFrameReader m_reader;
};

TEST_F(DebugLinkTest, APhotoCommandAndF2AreAnsweredWithTheScreenAndAnOverlongFrameClosesTheLink) {
    screenSize = {400, 200};
    startRun();
    writeAppFile("ip.txt", "");
    boot();
    ASSERT_TRUE(runUntil([&] { return accepts(); }));
    // Ahead of the good command come one in capitals, one of type 2, one whose string claims 6
    // bytes but has 5, and one with a body of a single byte. The link has to survive them all.
    transmit("\0\1\0\0\0\7\0\5PHOTO"s + "\0\2\0\0\0\7\0\5photo"s + "\0\1\0\0\0\7\0\6photo"s + "\0\1\0\0\0\1\0"s +
             kPhoto);
    ASSERT_TRUE(runUntil([&] { return receive() && frames.size() == 1; }));
    rt::GetStage().Key(rt::key::kF2, true);
    rt::GetStage().Key(rt::key::kF2, false);
    ASSERT_TRUE(runUntil([&] { return receive() && frames.size() == 2; }));
    transmit("\0\1\xff\xff\xff\xff"s);
    ASSERT_TRUE(runUntil([&] { return !receive(); }));

    ASSERT_EQ(frames.size(), 2u);
    // Octal 24 is 20, the length of the name, so the picture starts at byte 22 of the body.
    const std::string appID = "\0\24com.plimsoft.tandolo"s;
    EXPECT_EQ(frames[0].type, 2u);
    EXPECT_EQ(frames[0].body.substr(0, appID.size()), appID);
    const rt::Pixels shot = rt::DecodePicture(frames[0].body.substr(appID.size())).value();
    ASSERT_EQ(rt::Vec2(shot.width, shot.height), screenSize);
    EXPECT_EQ(shot.At(48, 32), 0xff000000) << "the button, squeezed with the stage";
    EXPECT_EQ(shot.At(52, 35), kGameBlue);
}

TEST_F(DebugLinkTest, CommandsThatComeTogetherOrWhileAPictureIsUnderWayAreAnsweredOnce) {
    writeAppFile("ip.txt", "");
    boot();
    ASSERT_TRUE(runUntil([&] { return accepts(); }));
    std::vector<long> photosTaken;
    scope.On(ServerMgr::getInstance(), ServerEvent::PHOTO, [&] { photosTaken.push_back(runtime->Ticks()); });
    std::string many;
    for (int i = 0; i < 200; ++i) many += kPhoto;

    transmit(many);
    ASSERT_TRUE(runUntil([&] { return !photosTaken.empty(); }));
    receive();
    EXPECT_THAT(frames, IsEmpty()) << "the picture is sent on a later frame";
    // The first picture is still unsent here, so 200 more commands and F2 may add just one answer
    // between them.
    transmit(many);
    rt::GetStage().Key(rt::key::kF2, true);
    rt::GetStage().Key(rt::key::kF2, false);
    ASSERT_TRUE(runUntil([&] { return receive() && frames.size() == 2; }));
    // Gives a surplus third picture time to turn up before the count is checked.
    for (int i = 0; i < 30; ++i) {
        tick();
        usleep(1000);
        receive();
    }
    EXPECT_EQ(frames.size(), 2u);
    ASSERT_EQ(photosTaken.size(), 2u);
    EXPECT_LT(photosTaken[0], photosTaken[1]);
}

TEST_F(DebugLinkTest, NothingConnectsWithoutTheSwitchFileOrOnIOS) {
    // The first pass has no ip.txt and writes it at its end, so the second has the file and is
    // held back by the version alone.
    for (const char* version : {"AND 1,0", "IOS 1,0"}) {
        phone.info.version = version;
        startRun();
        boot();
        tick(10);
        EXPECT_FALSE(accepts());
        writeAppFile("ip.txt", "");
    }
}

TEST(LinkFrameReader, AFrameCountsOnceItsLastByteIsIn) {
    // 13 + 6 + 9 = 28 bytes: two whole frames, the second with no body and type 9 (octal 11), and
    // the start of a third that never completes. A first part of 12 bytes yields no frame, one of
    // 13 yields the first.
    const std::string stream = kPhoto + "\0\11\0\0\0\0"s + kPhoto.substr(0, 9);
    for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
        LinkFrameReader reader;
        std::vector<LinkFrame> frames = reader.read(stream.substr(0, cut));
        EXPECT_EQ(frames.empty(), cut < kPhoto.size());
        std::ranges::copy(reader.read(stream.substr(cut)), std::back_inserter(frames));
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(decodeLinkString(frames[0].body), "photo");
        EXPECT_EQ(frames[1].type, 9u);
    }
}

using LogTest = ShellTest;

TEST_F(LogTest, ALaunchEmptiesTheDaysFileExceptOnWindows) {
    // Two launches per system: the second Linux one leaves a single line, the second Windows one
    // adds to the first, in the app folder instead of the data folder.
    for (const char* os : {"Linux", "Linux", "Windows 7", "Windows 7"}) {
        phone.info.os = os;
        startRun();
        LogImpl::getInstance().log({"a", "b"});
    }
    const std::string file = "log/" + LogImpl::getFormattedDateTime() + "/pelto-log.txt";
    EXPECT_EQ(rt::ReadFile(dataFolder.Path() / file), "a b\r");
    EXPECT_EQ(rt::ReadFile(appFolder.Path() / file), "a b\ra b\r");
}

TEST_F(LogTest, TheScreenShowsTheLatestLinesEvenWithoutAFile) {
    // A plain file of this name prevents a folder log from being made, so no log file can be
    // opened.
    rt::WriteFileAtomically(dataFolder.Path() / "log", "in the way");
    const auto field = rt::TextField::Create();
    // 399 line ends before and 399 after: the new line pushes out the oldest.
    field->SetText("first\rsecond\r" + std::string(397, '\r'));
    LogImpl::getInstance().setGUIOutput(field);
    LogImpl::getInstance().log({"last"});
    EXPECT_EQ(field->Text(), "second\r" + std::string(397, '\r') + "last\r");
    EXPECT_EQ(field->ClipRect(), (rt::Rect{0, field->Size().y - 100, 100, 100}));
}

}  // namespace
}  // namespace shell
