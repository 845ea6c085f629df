#include "shell/WebServer.h"

#include <httplib.h>

using namespace std::chrono_literals;

namespace shell {

struct WebServer::State {
    void handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back(
            {request.method, request.target, request.get_header_value("Content-Type"), request.body});
        if (!answers.contains(request.path)) {
            response.status = 404;
            return;
        }
        const Answer answer = answers[request.path];
        switch (answer.kind) {
            case Answer::Kind::Body:
                return response.set_content(answer.body, "text/plain");
            case Answer::Kind::Redirect:
                return response.set_redirect(answer.body);
            case Answer::Kind::Hang:
                return ending.wait(lock, [this] { return ended; });
            case Answer::Kind::Endless:
                return response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
                    const std::string blanks(1 << 16, ' ');
                    return sink.write(blanks.data(), blanks.size());
                });
        }
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable ending;
    bool ended = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Request>> requests;
};

WebServer::WebServer() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
        state.handle(request, response);
    };
    state.server.Get(".*", handle).Post(".*", handle);
    state.server.set_socket_options([](socket_t) {});  // By default two servers may share a port.
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0) throw std::runtime_error("No free port");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->ended = true;
    }
    m_state->ending.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

std::string WebServer::address() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

void WebServer::answer(const std::string& path, Answer answer) {
    const std::lock_guard lock(m_state->mutex);
    m_state->answers[path] = std::move(answer);
}

std::vector<WebServer::Request> WebServer::requests(const std::string& path) const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->requests[path];
}

}  // namespace shell
