#pragma once

#include <memory>
#include <string>

#include "runtime/display/Scope.h"
#include "runtime/system/Http.h"

namespace shell {

enum class ResState { Idle = 1, LoadInProgress, LoadComplete, Error };

/// What resources and their queues emit. An error carries its reason as the event's text.
struct ResEvent {
    static constexpr std::string_view START = "start";
    static constexpr std::string_view DISPOSE = "dispose";
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view IO_ERROR = "ioError";
    static constexpr std::string_view SECURITY_ERROR = "securityError";
};

/// One file or web address, and the bytes that came from it. A file arrives on the tick after it is asked for.
class Res : public rt::EventDispatcher, public std::enable_shared_from_this<Res> {
public:
    explicit Res(std::string itsPath);

    /// One attempt. It ends in "complete", or in an error that leaves the resource `Idle` if another may help.
    void startLoad();
    /// Completes on the next frame with these bytes, without fetching.
    void complete(std::string bytes);
    void markAsVisited();
    /// Stops any fetch.
    virtual bool dispose();

    /// From the path's last dot on.
    std::string extension() const;
    std::size_t bytesLoaded() const { return m_transfer ? m_transfer->BytesLoaded() : data.size(); }
    std::size_t bytesTotal() const { return m_transfer ? m_transfer->BytesTotal() : data.size(); }
    /// For listeners that are to last as long as the resource.
    rt::Scope& scope() { return m_scope; }

    const std::string path;
    std::string url;
    ResState state = ResState::Idle;
    int retired = -1;  ///< Attempts started, less one.
    bool cacheable = true;
    int numVisited = 0;
    double lastVisited = 0;
    std::string data;

protected:
    /// The bytes are in `data`. A kind does its own work on them, and then calls `finish` or `reject`.
    virtual void completeHandler() { finish(); }
    void finish();
    /// Fails for good: the bytes are of no use, and are not fetched again.
    void reject(const std::string& reason);
    /// Runs the call at the start of a later tick, unless the resource is disposed of first.
    void after(double milliseconds, rt::Callback call) { m_pending = m_scope.After(milliseconds, std::move(call)); }

    std::size_t m_maxBytes = 8 << 20;  ///< Of a reply from the web.

private:
    void readFile();
    void pollTransfer();
    void receive(std::string bytes);
    void emit(ResState newState, std::string_view type, const std::string& text = "");

    std::unique_ptr<rt::HttpTransfer> m_transfer;
    std::size_t m_reportedBytes = 0;
    rt::Listener m_pending;
    rt::Scope m_scope;
};

using ResRef = std::shared_ptr<Res>;

}  // namespace shell
