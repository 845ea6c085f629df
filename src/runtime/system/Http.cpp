/*
 * Runs each HTTP request on its own thread with a private libcurl multi handle, while the owner
 * polls for the reply and reads the progress from atomics. The constructor starts the thread; the
 * destructor flags it, wakes it and waits for it to leave. The body and the easy handle are used
 * by that thread alone while it runs, so they need no lock.
 */
#include "runtime/system/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <future>

namespace rt {
namespace {
constexpr long kMaxRedirects = 5;
constexpr int kIdleWaitMs = 200;
}  // namespace

bool IsWebAddress(std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); }

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        // The test for 128 keeps the locale from counting high bytes as letters. A blank becomes
        // "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
        const bool plain = (c < 128 && std::isalnum(c)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

class HttpTransfer::Worker {
public:
    explicit Worker(HttpRequest request) : m_request(std::move(request)) {
        // A static local is initialised once, even when several threads make transfers, so the
        // global set-up is not repeated.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi.reset(curl_multi_init());
        // Started last, when all members are built, since Run uses them from the new thread at
        // once.
        reply = std::async(std::launch::async, [this] { return Run(); });
    }

    ~Worker() {
        // The flag is set before the wake-up, so the loop finds it when the poll returns. The wait
        // then keeps the members alive until the thread is done; after Poll has taken the reply,
        // the future is no longer valid and there is nothing to wait for.
        m_cancelled = true;
        curl_multi_wakeup(m_multi.get());
        if (reply.valid()) reply.wait();
    }

    std::future<HttpReply> reply;
    std::atomic<std::size_t> loaded = 0;
    std::atomic<std::size_t> total = 0;

private:
    HttpReply Run() {
        m_easy.reset(curl_easy_init());
        if (!m_easy || !m_multi) return {.error = "cannot start a transfer"};
        Configure(m_easy.get());
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        const CURLcode result = Perform();
        curl_multi_remove_handle(m_multi.get(), m_easy.get());
        if (result == CURLE_OK) return {.body = std::move(m_body)};
        // A write error arises when Receive turns a chunk down, hence the wording.
        return {.error = result == CURLE_WRITE_ERROR ? "the reply is too long" : curl_easy_strerror(result)};
    }

    void Configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeoutMs));
        // Keeps libcurl from using signals for time-outs, which does not go with transfers on
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // A name look-up that hangs is left behind.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // Makes the request a POST. libcurl keeps only the pointer, so the string has to stay in
        // m_request until the transfer ends.
        if (m_request.form) curl_easy_setopt(easy, CURLOPT_POSTFIELDS, m_request.form->c_str());
    }

    CURLcode Perform() {
        for (int running = 1; !m_cancelled && curl_multi_perform(m_multi.get(), &running) == CURLM_OK;) {
            // `running` is merely a place for the counts; the finished message is what ends the
            // loop with a result.
            if (const CURLMsg* done = curl_multi_info_read(m_multi.get(), &running)) return done->data.result;
            curl_multi_poll(m_multi.get(), nullptr, 0, kIdleWaitMs, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* worker) {
        Worker& self = *static_cast<Worker*>(worker);
        // A body of exactly maxBytes still passes. With a limit of 1000 and 900 held, a chunk of
        // 101 is refused, and returning 0 makes libcurl fail the transfer.
        if (self.m_body.size() + count > self.m_request.maxBytes) return 0;
        self.loaded = self.m_body.append(bytes, count).size();
        curl_off_t length = 0;
        curl_easy_getinfo(self.m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl gives -1 for an unknown length, which becomes 0.
        self.total = length > 0 ? length : 0;
        return count;
    }

    HttpRequest m_request;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_easy{nullptr, curl_easy_cleanup};
    std::string m_body;
    std::atomic<bool> m_cancelled = false;
};

HttpTransfer::HttpTransfer(HttpRequest request) : m_worker(std::make_unique<Worker>(std::move(request))) {}
HttpTransfer::~HttpTransfer() = default;

std::optional<HttpReply> HttpTransfer::Poll() {
    auto& reply = m_worker->reply;
    if (!reply.valid() || reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
    // Taking the reply invalidates the future, so later calls give nothing.
    return reply.get();
}

// The two counts are separate atomics: bytes may already be loaded while the total still reads 0.
std::size_t HttpTransfer::BytesLoaded() const { return m_worker->loaded; }
std::size_t HttpTransfer::BytesTotal() const { return m_worker->total; }

}  // namespace rt
