// Times the real app's frames while peers on loopback load it: the debug link's server, and the publisher's server
// with a large promotion list or picture. See docs/performance.md.

#include <fcntl.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "app/App.h"
#include "desktop/Folders.h"
#include "desktop/StageDevice.h"
#include "desktop/Window.h"
#include "runtime/render/Surface.h"
#include "runtime/system/Files.h"
#include "runtime/system/Log.h"
#include "shell/debug/LinkFrames.h"
#include "shell/settings/GameInfo.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

constexpr int kSettleFrames = 300;
constexpr int kReferenceFrames = 180;
constexpr int kMaxLoadFrames = 1200;

/// A web server whose promotion list waits until it is released.
class PublisherPeer {
public:
    PublisherPeer(std::string reply, std::string picture) : m_reply(std::move(reply)), m_picture(std::move(picture)) {
        m_server.Get("/ad/get-ad.php", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_released.wait(lock, [this] { return m_open; });
            response.set_content(fmt::format(fmt::runtime(m_reply), address()), "text/plain");
        });
        m_server.Get("/icons", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(m_picture, "application/octet-stream");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~PublisherPeer() {
        release();
        m_server.stop();
        m_thread.join();
    }

    std::string address() const { return fmt::format("http://127.0.0.1:{}", m_port); }
    void release() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_released.notify_all();
    }

private:
    std::string m_reply, m_picture;
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_open = false;
};

/// The debug link's server: it listens on a free port, and counts the screenshots that come back.
class DebugPeer {
public:
    DebugPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* general = reinterpret_cast<sockaddr*>(&address);
        if (bind(m_listener, general, size) != 0 || listen(m_listener, 1) != 0 ||
            getsockname(m_listener, general, &size) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port = ntohs(address.sin_port);
    }
    ~DebugPeer() {
        close(m_peer);
        close(m_listener);
    }

    bool connected() {
        if (m_peer < 0) m_peer = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
        return m_peer >= 0;
    }
    void send(const std::string& bytes) const {
        if (::send(m_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
            throw std::runtime_error("the app does not take the commands");
    }
    /// Reads what has arrived.
    void receive() {
        char buffer[1 << 16];
        for (ssize_t count; m_peer >= 0 && (count = recv(m_peer, buffer, sizeof buffer, 0)) > 0;)
            answers += static_cast<int>(m_reader.read({buffer, buffer + count}).size());
    }

    int port = 0;
    int answers = 0;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_peer = -1;
    shell::LinkFrameReader m_reader;
};

/// LZW codes for a GIF's image data, least significant bit first, in counted blocks.
std::string EncodeGifPixels(const std::vector<std::uint8_t>& indices, int minimumCodeSize) {
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    std::string blocks, block;
    std::uint32_t bits = 0;
    int bitCount = 0, codeSize = minimumCodeSize + 1, next = end + 1;
    const auto put = [&](int code) {
        bits |= static_cast<std::uint32_t>(code) << bitCount;
        for (bitCount += codeSize; bitCount >= 8; bitCount -= 8, bits >>= 8) {
            block += static_cast<char>(bits & 0xff);
            if (block.size() == 255) blocks += static_cast<char>(255) + std::exchange(block, "");
        }
    };
    std::map<std::pair<int, int>, int> codes;
    put(clear);
    int prefix = indices.at(0);
    for (std::size_t i = 1; i < indices.size(); ++i) {
        if (const auto found = codes.find({prefix, indices[i]}); found != codes.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        codes[{prefix, indices[i]}] = next++;
        if (next > (1 << codeSize) && codeSize < 12) ++codeSize;
        if (next == 4095) {
            put(clear);
            codes.clear();
            codeSize = minimumCodeSize + 1;
            next = end + 1;
        }
        prefix = indices[i];
    }
    put(prefix);
    put(end);
    if (bitCount > 0) block += static_cast<char>(bits & 0xff);
    if (!block.empty()) blocks += static_cast<char>(block.size()) + block;
    return static_cast<char>(minimumCodeSize) + blocks + '\0';
}

/// An animation of frames of one colour each, which the format keeps small.
std::string AnimatedGif(int side, int frames) {
    const auto word = [](int value) {
        return std::string{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    };
    std::string gif = "GIF89a" + word(side) + word(side) + "\x81\0\0"s + "\xff\0\0\0\xff\0\0\0\xff\xff\xff\xff"s;
    std::string images[2];
    for (std::uint8_t colour = 0; colour < 2; ++colour)
        images[colour] = EncodeGifPixels(std::vector<std::uint8_t>(std::size_t(side) * side, colour), 2);
    for (int frame = 0; frame < frames; ++frame) {
        gif += "!\xf9\4\4"s + word(4) + "\0\0"s;
        gif += "," + word(0) + word(0) + word(side) + word(side) + '\0' + images[frame % 2];
    }
    return gif + ";";
}

/// A merged picture of rows of four cells, and a reply that links each cell.
std::pair<std::string, std::string> PromotionList(int links) {
    const int rows = std::max(1, (links + 3) / 4);
    rt::Pixels merged(1024, 256 * rows, 0xff2080c0);
    std::string reply = R"({{"errorCode":0,"result":"{}/icons)";
    for (int n = 0; n < links; ++n) reply += fmt::format(",https://game{}.example", n);
    return {reply + "\"}}", merged.EncodePng()};
}

/// Of this thread alone, which other programs on the machine take less from than the wall clock.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Frame {
    double wall = 0, thread = 0;
};

struct Figures {
    std::vector<Frame> reference, loaded;
    double endMs = 0;
    std::string note;
};

double Percentile(const std::vector<Frame>& frames, double Frame::*clock, int percent) {
    std::vector<double> times;
    for (const Frame& frame : frames) times.push_back(frame.*clock);
    if (times.empty()) return 0;
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, times.size() * percent / 100)];
}

class Bench {
public:
    Bench(const shell::BuildSettings& build, bool debugMode) {
        for (const auto& entry : fs::directory_iterator(desktop::ContentFolder(app::kName, app::kContentVariable)))
            fs::copy(entry.path(), m_appFolder.Path() / entry.path().filename(), fs::copy_options::recursive);
        if (debugMode) rt::WriteFileAtomically(m_appFolder.Path() / "ip.txt", "");
        m_runtime.emplace(rt::Runtime::Options{
            .contentFolder = m_appFolder.Path(), .dataFolder = m_dataFolder.Path(), .seed = 1, .clock = desktop::Now});
        m_surface = rt::Surface::Offscreen(800, 600);
        m_app.emplace(*m_runtime, m_device, build);
    }

    /// Ticks and draws, as the window does.
    Frame frame() {
        const double start = desktop::Now(), startThread = ThreadMilliseconds();
        m_runtime->Tick();
        m_surface->GetRenderer().Draw(m_runtime->GetStage());
        m_surface->GetRenderer().Finish();
        const Frame took{desktop::Now() - start, ThreadMilliseconds() - startThread};
        // At the window's pace, so that the peers' threads get on as they would.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(std::max(0.0, 1000.0 / 60 - took.wall)));
        return took;
    }
    void frames(int count, std::vector<Frame>* times = nullptr) {
        while (count-- > 0) {
            const Frame took = frame();
            if (times) times->push_back(took);
        }
    }
    /// The app's end, as the window's closing.
    double end() {
        const double start = desktop::Now();
        m_app.reset();
        return desktop::Now() - start;
    }

private:
    rt::TemporaryFolder m_appFolder, m_dataFolder;
    std::optional<rt::Runtime> m_runtime;
    std::unique_ptr<rt::Surface> m_surface;
    desktop::StageDevice m_device{[this]() -> rt::Renderer& { return m_surface->GetRenderer(); }};
    std::optional<app::App> m_app;
};

Figures Photos(int commands) {
    DebugPeer peer;
    Bench bench({.debugPort = peer.port}, true);
    Figures figures;
    bench.frames(kSettleFrames);
    if (!peer.connected()) throw std::runtime_error("the app did not connect");
    bench.frames(kReferenceFrames, &figures.reference);
    std::string photos;
    for (int i = 0; i < commands; ++i) photos += shell::LinkFrame{1, shell::encodeLinkString("photo")}.encode();
    peer.send(photos);
    // Until the answers stop.
    for (int quiet = 0; quiet < 120 && figures.loaded.size() < kMaxLoadFrames; ++quiet) {
        const int before = peer.answers;
        figures.loaded.push_back(bench.frame());
        peer.receive();
        if (peer.answers != before) quiet = 0;
    }
    figures.note = fmt::format("commands={} bytes={} answers={}", commands, photos.size(), peer.answers);
    figures.endMs = bench.end();
    return figures;
}

Figures Promotion(const std::string& reply, const std::string& picture, int endAfter) {
    PublisherPeer peer(reply, picture);
    Bench bench({.server = peer.address()}, false);
    Figures figures;
    bench.frames(kSettleFrames);
    bench.frames(kReferenceFrames, &figures.reference);
    peer.release();
    const double start = desktop::Now();
    int framesToOn = -1;
    for (int n = 0; n < kMaxLoadFrames && n < endAfter; ++n) {
        figures.loaded.push_back(bench.frame());
        if (framesToOn < 0 && shell::GameInfo::getInstance().cpEnabled) {
            framesToOn = n + 1;
            endAfter = std::min(endAfter, n + 121);
        }
    }
    figures.note = fmt::format("picture_bytes={} promotion_on_frame={} reply_to_end_ms={:.0f}", picture.size(),
                               framesToOn, desktop::Now() - start);
    figures.endMs = bench.end();
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    int photos = 0, links = 0, gifFrames = 0, gifSide = 2048, endAfter = kMaxLoadFrames;
    CLI::App cli("Times the app's frames while a peer on loopback loads it.");
    cli.add_option("--photos", photos, "The debug server sends this many photo commands at once");
    cli.add_option("--links", links, "The promotion list has this many links");
    cli.add_option("--gif-frames", gifFrames, "The promotion picture is an animated GIF of this many frames");
    cli.add_option("--gif-side", gifSide, "Of the GIF's frames")->capture_default_str();
    cli.add_option("--end-after", endAfter, "Frames after the promotion list, before the app ends");
    CLI11_PARSE(cli, argc, argv);
    setenv("no_proxy", "*", 1);
    if (!getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    rt::SetLogSink([](const std::string&) {});

    Figures figures;
    if (photos > 0) {
        figures = Photos(photos);
    } else if (gifFrames > 0) {
        const auto [reply, unused] = PromotionList(1);
        figures = Promotion(reply, AnimatedGif(gifSide, gifFrames), endAfter);
    } else {
        const auto [reply, picture] = PromotionList(std::max(links, 1));
        figures = Promotion(reply, picture, endAfter);
    }
    const auto& usual = figures.reference;
    const auto& loaded = figures.loaded;
    fmt::print("usual_p99_ms={:.1f} usual_max_ms={:.1f} loaded_p99_ms={:.1f} loaded_max_ms={:.1f} ",
               Percentile(usual, &Frame::wall, 99), Percentile(usual, &Frame::wall, 100),
               Percentile(loaded, &Frame::wall, 99), Percentile(loaded, &Frame::wall, 100));
    fmt::print("thread: usual_max_ms={:.1f} loaded_max_ms={:.1f} ", Percentile(usual, &Frame::thread, 100),
               Percentile(loaded, &Frame::thread, 100));
    fmt::print("end_ms={:.0f} {}\n", figures.endMs, figures.note);
}
