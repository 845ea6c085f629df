// The three requests, against a real server.

#include <fmt/core.h>

#include "runtime/content/Library.h"
#include "runtime/system/Store.h"
#include "shell/ShellTest.h"
#include "shell/WebServer.h"
#include "shell/api/Globals.h"
#include "shell/entry/AppFrameBase.h"
#include "shell/promotion/GiftBox.h"
#include "shell/promotion/PromotionEntryNative.h"
#include "shell/resources/ResLoader.h"
#include "shell/settings/GameInfo.h"

using namespace std::chrono_literals;
using namespace std::string_literals;

namespace shell {
namespace {

/// One image of a single colour, coded as an LZW coder writes it: every code stands for a run of that colour one
/// pixel longer than the one before. A side of 2048 takes some 4 KB.
std::string plainGifImage(int side, int colour) {
    // Codes 4 and 5 clear the table and end the data, so the first free code is 6, which stands
    // for a run of 2. For 6 pixels the codes are 4, the colour, 6, 7 and 5: runs of 1, 2 and 3.
    // The table is never cleared on the way, so its codes must fit into 12 bits. A side of 2048
    // takes 2896 runs and gets as far as code 2899, below the limit of 4096.
    std::string data, block;
    std::uint32_t bits = 0;
    int bitCount = 0, codeSize = 3, next = 6;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        // Codes are packed from the lowest bit up. At most 7 bits are left over from the code
        // before, so a 12-bit code fits easily.
        for (bitCount += codeSize; bitCount >= 8; bitCount -= 8, bits >>= 8) {
            block += static_cast<char>(bits & 0xff);
            // A GIF data block holds at most 255 bytes and is preceded by its length.
            if (block.size() == 255) data += static_cast<char>(255) + std::exchange(block, "");
        }
    };
    put(4);
    for (int left = side * side, run = 1;; ++run) {
        const int now = std::min(left, run);
        // A last run of a single pixel has no code of its own in the table and is sent as the
        // plain colour.
        put(now == 1 ? colour : 4 + now);
        if ((left -= now) == 0) break;
        // Widens in step with the decoder: after code 7 next is 9, past the 8 codes that 3 bits
        // can hold, so code 8 goes out with 4 bits.
        if (++next > (1 << codeSize) && codeSize < 12) ++codeSize;
    }
    put(5);
    if (bitCount > 0) block += static_cast<char>(bits & 0xff);
    if (!block.empty()) data += static_cast<char>(block.size()) + block;
    return "\2"s + data + '\0';
}

/// Frames of green and blue by turns.
std::string animatedGif(int side, int frames) {
    const auto word = [](int value) {
        return std::string{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    };
    std::string gif = "GIF89a" + word(side) + word(side) + "\x81\0\0\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff"s;
    // Both images are coded once and then repeated, so 1900 frames cost little more than copying
    // strings.
    const std::string images[] = {plainGifImage(side, 1), plainGifImage(side, 2)};
    for (int n = 0; n < frames; ++n)
        gif += "!\xf9\4\4\4\0\0\0,\0\0\0\0"s + word(side) + word(side) + '\0' + images[n % 2];
    return gif + ';';
}

}  // namespace

// Runs the app against a local WebServer that serves canned answers and records the requests.
// Tests set the answers before boot and then wait for the requests, which go on while frames run.
// The server outlives single runs, so its request lists grow across the startRun calls of a test.
class PublisherTest : public ShellTest {
protected:
    using Kind = WebServer::Answer::Kind;

    PublisherTest() {
        publisher.server = server.address();
        startRun();
    }
    // Ends the run here, while the server still exists; as a member of this class it is gone
    // before the base destructor runs.
    ~PublisherTest() override { context.reset(); }

    // Differs in red alone, so one pixel tells which cell it came from. The last of the eight,
    // 0xff8c8000, stays clear of the alpha byte.
    static std::uint32_t colourOfCell(int n) { return 0xff008000 + 0x140000 * n; }

    /// The picture has two rows of cells; the links are "game0", "https://game1" and so on by turns.
    void offerGames(int count) {
        // Four cells of 256 across and two down: cell 5 goes to column 1 of row 1, at {256, 256}.
        rt::Pixels merged(1024, 512);
        for (int n = 0; n < 8; ++n)
            merged.CopyFrom(rt::Pixels(256, 256, colourOfCell(n)), {0, 0, 256, 256}, n % 4 * 256, n / 4 * 256);
        server.answer("/icons", {merged.EncodePng()});
        std::string result = server.address() + "/icons";
        for (int n = 0; n < count; ++n) result += fmt::format(",{}game{}", n % 2 ? "https://" : "", n);
        server.answer(kPromotionPath, {promotionReply(result)});
    }

    // The text goes into the JSON as it is, so it must contain no quotes or backslashes.
    static std::string promotionReply(const std::string& result) {
        return R"({"errorCode":"0","result":")" + result + "\"}";
    }
    bool awaitPromotion() {
        return runUntil([] { return GameInfo::getInstance().cpEnabled; });
    }
    bool awaitAllRequests() {
        return runUntil([this] {
            // An idle loader is not enough, as it may not have begun yet; the statistics entry in
            // the trace shows that the requests have got that far.
            return ResLoader::getInstance("DoubleThreading").state == ResLoaderState::Idle && timesTraced("统计") > 0;
        });
    }

    WebServer server;
};

TEST_F(PublisherTest, RequestsGoToTheServerOfTheLanguageWithEscapedFields) {
    WebServer chinese;
    // serverCN is given without the scheme, unlike server.
    publisher.serverCN = chinese.address().substr(std::string("http://").size());
    phone.info = {.os = "Linux 6&x=1", .language = "zh-CN"};
    startRun();
    GameInfo::getInstance().pubChannel = "a/b";
    boot();
    ASSERT_TRUE(awaitAllRequests());

    EXPECT_THAT(server.requests(kAdPath), IsEmpty());
    ASSERT_EQ(chinese.requests(kAdPath).size(), 3u) << "a failed request is tried three times";
    EXPECT_EQ(chinese.requests(kAdPath)[0].target, "/ad/get-app-ad.php?i=357&o=Linux%206%26x%3D1&l=zh-CN&v=3.1");
    // The slash of the channel is escaped too; it would otherwise go into the query as it stands.
    EXPECT_EQ(chinese.requests(kPromotionPath).at(0).target,
              "/ad/get-ad.php?i=357&o=Linux%206%26x%3D1&l=zh-CN&v=3.1&c=a%2Fb");
    ASSERT_EQ(chinese.requests(kStatisticsPath).size(), 1u);
    const WebServer::Request post = chinese.requests(kStatisticsPath)[0];
    EXPECT_EQ(post.method + " " + post.contentType, "POST application/x-www-form-urlencoded");
    EXPECT_EQ(post.body, "appID=357&newUser=true&cachePlayTimes=1");
    EXPECT_EQ(rt::Store("com.nuvo.357.analysis357").Data()["playTimes"], 1);
}

TEST_F(PublisherTest, LaunchesPileUpUntilTheServerConfirms) {
    // Each row has the server's reply to a launch and the fields that launch sends. A reply takes
    // effect one row later: "1st" confirms nothing, so the fourth launch sends 4, while "1\n" does
    // confirm, so the fifth is back at 1. The last reply empties the cache, and playTimes keeps
    // all 5.
    const std::pair<const char*, const char*> launches[] = {{"0", "true&cachePlayTimes=1"},
                                                            {"", "false&cachePlayTimes=2"},
                                                            {"1st", "false&cachePlayTimes=3"},
                                                            {"1\n", "false&cachePlayTimes=4"},
                                                            {"1", "false&cachePlayTimes=1"}};
    for (const auto& [reply, sent] : launches) {
        server.answer(kStatisticsPath, {reply});
        startRun();
        boot();
        ASSERT_TRUE(awaitAllRequests());
        EXPECT_EQ(server.requests(kStatisticsPath).back().body, std::string("appID=128&newUser=") + sent);
    }
    EXPECT_EQ(rt::Store("com.pelto128.analysis128").Data().dump(),
              R"({"cachePlayTimes":0,"newUser":false,"playTimes":5})");
}

TEST_F(PublisherTest, APressedButtonHidesUntilTheListArrivesAndThenOpensTheWindow) {
    offerGames(2);
    boot();
    const auto gift = std::make_shared<GiftBox>();
    // Both ways of asking for the window are tried before the list is there; they hide the button
    // and the gift and open nothing.
    click(kPromotionButton);
    promote();
    EXPECT_FALSE(game->Child("moreGames")->Visible() || gift->Visible() || rt::GetStage().Find("promotion"));

    ASSERT_TRUE(awaitPromotion());
    EXPECT_TRUE(game->Child("moreGames")->Visible() && gift->Visible());
    int openings = 0, presses = 0;
    scope.On(rt::GetStage(), "showCrossPromotion", [&] { ++openings; });
    click(kPromotionButton);
    EXPECT_EQ(openings, 1) << "each press registers the button, but it has one listener";

    const rt::ClipRef window = rt::GetStage().Child("promotion");
    // Counts presses that get past the window. Those on the cells and on the button beneath it
    // must not, nor may the one that closes it.
    scope.On(rt::GetStage(), rt::event::kMouseDown, [&] { ++presses; });
    for (const rt::ClipRef& cell : window->Child("cells")->Children()) click(cell->StageBounds().Centre());
    click(kPromotionButton);
    EXPECT_THAT(phone.calls, ElementsAre("store game0", "browser https://game1"));
    EXPECT_EQ(presses, 0);
    ASSERT_TRUE(window->IsOnStage());

    click(window->Child("close")->StageBounds().Centre());
    click({400, 300});
    EXPECT_FALSE(window->IsOnStage());
    EXPECT_EQ(presses, 1);
    // Two cells and two places that offer promotion, yet the picture is fetched once.
    EXPECT_EQ(server.requests("/icons").size(), 1u);
}

TEST_F(PublisherTest, TheWindowShowsEightCutCellsFromARandomStart) {
    offerGames(12);
    std::set<int> starts;
    // Tries seeds until three different starts have been seen, and gives up after 19.
    for (seed = 1; starts.size() < 3 && seed < 20; ++seed) {
        startRun();
        boot();
        ASSERT_TRUE(awaitPromotion());
        promote();
        const auto& cells = rt::GetStage().Child("promotion.cells")->Children();
        ASSERT_EQ(cells.size(), 8u);
        const int start = std::stoi(dynamic_cast<PromotionEntryNative&>(*cells[0]->Children()[0]).link.substr(4));
        if (!starts.insert(start).second) continue;

        const rt::Pixels shot = AppFrameBase::screenshot();
        for (int i = 0; i < 8; ++i) {
            const rt::Rect area = cells[i]->StageBounds();
            EXPECT_NEAR(area.width, 111 * 336.0 / 330, 0.01) << "the board is 336 high between margins of 132";
            // The list wraps round: from start 8 the sixth cell shows game 1. Games 8 to 11 have
            // no cell in the picture and are white.
            const int n = (start + i) % 12;
            EXPECT_EQ(shot.At(static_cast<int>(area.Right() - 2), static_cast<int>(area.Bottom() - 2)),
                      n < 8 ? colourOfCell(n) : 0xffffffff);
        }
    }
    EXPECT_THAT(starts, ElementsAre(0, 4, 8));
}

TEST_F(PublisherTest, ABadPictureLeavesPromotionOff) {
    // The file exists and is a valid picture, so a refusal must come from where it lies, named
    // directly or reached by the redirect.
    writeAppFile("local.png", rt::Pixels(4, 4).EncodePng());
    const std::string local = "file://" + (appFolder.Path() / "local.png").string();
    server.answer("/away", {local, Kind::Redirect});
    server.answer("/endless", {.kind = Kind::Endless});
    server.answer("/huge", {rt::Pixels(2100, 2100).EncodePng()});
    // A picture address must not bring in a library: if this were loaded, fromServer would become
    // known.
    server.answer("/code.movie", {"clip fromServer\n  empty"});
    server.answer("/drawing.png", {R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)"});
    // Every element has to be a const char* for the list to have one type, hence c_str().
    for (const std::string picture :
         {"local.png", local.c_str(), "/away", "/endless", "/huge", "/code.movie", "/drawing.png"}) {
        SCOPED_TRACE(picture);
        server.answer(kPromotionPath,
                      {promotionReply((picture.starts_with('/') ? server.address() : "") + picture + ",game")});
        startRun();
        boot();
        ASSERT_TRUE(awaitAllRequests());
        EXPECT_FALSE(GameInfo::getInstance().cpEnabled);
        EXPECT_FALSE(runtime->GetLibrary().Has("fromServer"));
    }
}

TEST_F(PublisherTest, ABadServerHoldsUpNeitherTheStartNorAFrameNorTheEnd) {
    publisher.server = "";
    startRun();
    boot();
    // The yardstick: with each bad server below, boot has to take exactly as many frames.
    const long offlineTicks = runtime->Ticks();

    // An empty optional stands for a refused connection, and its type gives the list below its
    // element type.
    const std::optional<WebServer::Answer> refusal;
    for (const auto& answer :
         {refusal, {{std::string(60000, '[')}}, {{.kind = Kind::Endless}}, {{.kind = Kind::Hang}}}) {
        publisher.server = answer ? server.address() : "127.0.0.1:1";
        for (const char* path : {kAdPath, kPromotionPath, kStatisticsPath})
            server.answer(path, answer.value_or(WebServer::Answer()));
        // Earlier passes have posted to the same server, so a new post shows only as growth.
        const std::size_t postsBefore = server.requests(kStatisticsPath).size();
        startRun();
        boot();
        EXPECT_EQ(runtime->Ticks(), offlineTicks);
        // With a server that hangs the loader does not become idle, so the arrival of the post has
        // to do as the signal.
        const bool hangs = answer && answer->kind == Kind::Hang;
        ASSERT_TRUE(hangs ? runUntil([&] { return server.requests(kStatisticsPath).size() > postsBefore; })
                          : awaitAllRequests());
        EXPECT_FALSE(GameInfo::getInstance().cpEnabled);

        const auto start = std::chrono::steady_clock::now();
        // 600 frames and the shutdown share two seconds, so waiting for the hanging server in
        // either would show.
        tick(600);
        context.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    }
}

TEST_F(PublisherTest, CellsAreCutAFewAFrameAndThoseBeyondThePictureAreWhite) {
    publisher.server = "";
    startRun();
    // Needed for the picture alone; the entries below ask for it themselves.
    offerGames(0);
    boot();
    std::vector<std::shared_ptr<PromotionEntryNative>> entries;
    for (int n = 0; n < 64; ++n) entries.push_back(PromotionEntryNative::create(server.address() + "/icons", "game"));
    bool ready = false;
    PromotionEntryNative::whenCut([&] { ready = true; });
    // An entry gets its first child when its cell is cut, so this counts the finished ones.
    const auto cut = [&] {
        return std::ranges::count_if(entries, [](const auto& entry) { return !entry->Children().empty(); });
    };

    ASSERT_TRUE(runUntil([&] { return cut() > 0; }));
    std::vector<long> counts{cut()}, expected;
    // Sixteen counts are expected, 4 to 64 in steps of 4. The limit of 20 ends the loop if ready
    // never comes, and a ready that came a frame late would add a second 64.
    while (!ready && counts.size() < 20) {
        tick();
        counts.push_back(cut());
    }
    for (int n = 4; n <= 64; n += 4) expected.push_back(n);
    EXPECT_EQ(counts, expected);
    const auto colour = [&](int n) {
        const auto& cell = dynamic_cast<const rt::Bitmap&>(*entries[n]->Children().at(0)->GetPicture());
        // The middle of a cell of 256 by 256.
        return cell.GetPixels().At(128, 128);
    };
    EXPECT_EQ(colour(5), colourOfCell(5));
    EXPECT_EQ(colour(63), 0xffffffff);
}

TEST_F(PublisherTest, ALongAnimationIsDecodedAsFarAsItShowsAndTheEndWaitsForNoDecoding) {
    // Decoded whole, these 7 MB would take seconds.
    server.answer("/icons", {animatedGif(2048, 1900)});
    server.answer(kPromotionPath, {promotionReply(server.address() + "/icons,game")});
    boot();
    ASSERT_TRUE(awaitPromotion());
    promote();
    const rt::Rect cell = rt::GetStage().Child("promotion.cells")->Children().at(0)->StageBounds();
    // Green is the first image of the animation.
    EXPECT_EQ(AppFrameBase::screenshot().At(static_cast<int>(cell.Centre().x), static_cast<int>(cell.Centre().y)),
              0xff00ff00);

    startRun();
    boot();
    // The first run's request is still in the server's list, so the second run's makes two.
    ASSERT_TRUE(runUntil([&] { return server.requests("/icons").size() == 2; }));
    // Time enough for the bytes to arrive, and not for all the images to be decoded.
    const auto arrived = std::chrono::steady_clock::now() + 1s;
    ASSERT_TRUE(runUntil([&] { return std::chrono::steady_clock::now() > arrived; }));
    const auto start = std::chrono::steady_clock::now();
    // Decoding may still be going on, and the end of the run has to cut it short instead of
    // waiting.
    context.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
}

TEST(HttpTransfer, GivesUpOnASilentServer) {
    // Keeps a proxy from the environment out of the way of the local server.
    setenv("no_proxy", "*", 1);
    WebServer server;
    server.answer("/", {.kind = WebServer::Answer::Kind::Hang});
    // Needs no stage or frames: the transfer is polled directly, and its reply stays empty until
    // the 50 ms are over and then carries an error.
    rt::HttpTransfer transfer({.url = server.address() + "/", .timeoutMs = 50});
    std::optional<rt::HttpReply> reply;
    while (!(reply = transfer.Poll())) usleep(1000);
    EXPECT_THAT(reply->error, HasSubstr("Timeout"));
}

}  // namespace shell
