/*
 * Fetches the bytes of one address, by a polled web transfer or a file read, and reports the steps
 * as events. Starting a load only schedules the work; both ways end in receive, which stores the
 * bytes and leaves it to completeHandler to finish or reject. One pending slot holds the next
 * scheduled step, which is how dispose can cancel it.
 */
#include "shell/resources/Res.h"

#include <utility>

#include "runtime/system/Files.h"
#include "shell/resources/ResManager.h"

namespace shell {

Res::Res(std::string itsPath) : path(std::move(itsPath)), url(ResManager::getInstance().getAbsoluteURL(path)) {}

void Res::startLoad() {
    // The count begins at -1, so it is 0 during the first attempt and 1 during the second.
    ++retired;
    if (rt::IsWebAddress(url)) {
        m_transfer = std::make_unique<rt::HttpTransfer>(rt::HttpRequest{.url = url, .maxBytes = m_maxBytes});
        after(0, [this] { pollTransfer(); });
    } else {
        after(0, [this] { readFile(); });
    }
    // The work is scheduled before this event goes out, so a listener that disposes of the
    // resource here cancels the work as well.
    emit(ResState::LoadInProgress, ResEvent::START);
}

void Res::readFile() {
    constexpr std::string_view kFileScheme = "file://";
    const bool isFileAddress = url.starts_with(kFileScheme);
    if (!isFileAddress && ResManager::isAbsolute(url))
        return emit(ResState::Idle, ResEvent::SECURITY_ERROR, "such addresses are not allowed");
    auto bytes = rt::ReadFile(applicationDirectory() / url.substr(isFileAddress ? kFileScheme.size() : 0));
    if (!bytes) return emit(ResState::Idle, ResEvent::IO_ERROR, "the file cannot be read");
    receive(std::move(*bytes));
}

void Res::pollTransfer() {
    auto reply = m_transfer->Poll();
    if (!reply) {
        // The next poll is set up before the event, so that a listener's dispose can still cancel
        // it. Progress is emitted only when the byte count differs from the last one seen.
        after(0, [this] { pollTransfer(); });
        const std::size_t loaded = bytesLoaded();
        if (loaded != std::exchange(m_reportedBytes, loaded)) emit(state, ResEvent::PROGRESS);
        return;
    }
    // While a transfer exists, the byte counts are read from it. Without it they come from the
    // stored data.
    m_transfer.reset();
    if (!reply->error.empty()) return emit(ResState::Idle, ResEvent::IO_ERROR, reply->error);
    receive(std::move(reply->body));
}

void Res::complete(std::string bytes) {
    // Leaving Idle at once keeps a queue from picking this resource again before the bytes arrive.
    state = ResState::LoadInProgress;
    after(0, [this, bytes = std::move(bytes)] { receive(bytes); });
}

void Res::receive(std::string bytes) {
    // A progress listener may drop the last other reference, and completeHandler still has to run
    // on this object.
    const ResRef self = shared_from_this();
    data = std::move(bytes);
    emit(state, ResEvent::PROGRESS);
    completeHandler();
}

void Res::finish() { emit(ResState::LoadComplete, ResEvent::COMPLETE); }
void Res::reject(const std::string& reason) { emit(ResState::Error, ResEvent::IO_ERROR, reason); }

void Res::emit(ResState newState, std::string_view type, const std::string& text) {
    const ResRef self = shared_from_this();  // The queue may let go of it.
    state = newState;
    dispatch(*this, type, text);
}

void Res::markAsVisited() {
    ++numVisited;
    lastVisited = rt::Runtime::Get().Milliseconds();
}

bool Res::dispose() {
    m_pending.Remove();
    m_transfer.reset();
    emit(state, ResEvent::DISPOSE);
    return true;
}

// "a/b.png" gives ".png". Without a dot, rfind returns npos, which min turns into the path's size,
// so the result is empty.
std::string Res::extension() const { return path.substr(std::min(path.rfind('.'), path.size())); }

}  // namespace shell
