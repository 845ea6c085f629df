/*
 * Polls the debug link once a frame: it reads commands, sends a finished screenshot, then deals
 * with a waiting request. The picture is made by whoever hears "PHOTO" and comes back through
 * `save`.
 */
#include "shell/debug/ServerMgr.h"

#include <utility>

#include "shell/debug/Trace.h"

namespace shell {

void ServerMgr::start(const std::string& host) {
    if (m_socket && m_socket->IsConnected()) return;
    m_socket = std::make_unique<rt::Socket>(host, build().debugPort);
    // Half a frame left from the old connection must not be joined to the new one's bytes.
    m_reader = {};
    m_scope.Clear();
    m_scope.EveryFrame([this] { poll(); });
}

void ServerMgr::poll() {
    for (const LinkFrame& frame : m_reader.read(m_socket->Poll()))
        m_photoWanted |= frame.type == LinkFrame::kCommand && decodeLinkString(frame.body) == "photo";
    if (m_reader.isBroken()) m_socket->Close();
    if (m_socket->IsClosed()) {
        m_body = {};
        return m_scope.Clear();
    }
    if (m_body.valid() && m_body.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        // `get` rethrows an error from the making of the picture; it costs that photo, not the
        // link.
        try {
            save(m_body.get());
        } catch (const std::exception& error) {
            debug("no photo:", error.what());
        }
    }
    if (std::exchange(m_photoWanted, false)) askForPhoto();
}

void ServerMgr::askForPhoto() {
    if (m_socket->IsClosed()) return;
    // While a photo is under way the wish stays set, and `poll` tries again next frame.
    m_photoWanted = isAnswering();
    if (m_photoWanted) return;
    debug("take a photo");
    dispatch(*this, ServerEvent::PHOTO);
}

void ServerMgr::save(std::string bytes) {
    debug("length of body:" + std::to_string(bytes.size()));
    sendData(LinkFrame{LinkFrame::kScreenshot, std::move(bytes)}.encode());
}

}  // namespace shell
