#include "server/http/listener.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/eventfd.h>

namespace server {
namespace {

constexpr int kIdleMilliseconds = 15'000;
constexpr time_t kStallSeconds = 10;
constexpr std::string_view kBearer = "Bearer ";

/// Set when part of a body was left unread, which must not be taken for the connection's next request.
thread_local bool bodyLeftOver = false;

}  // namespace

class Listener::Engine : public httplib::Server {
public:
    Engine(int threads, Router router) : router_(std::move(router)) {
        new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        set_tcp_nodelay(true);
        set_payload_max_length(Router::kLargestBodyLimit);
        // The library's default would let a second server share the port unnoticed.
        set_socket_options([](socket_t socket) {
            int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        auto withBody = std::bind_front(&Engine::readAndAnswer, this);
        Post(".*", HandlerWithContentReader(withBody));
        Put(".*", HandlerWithContentReader(withBody));
        set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.method == "POST" || request.method == "PUT") return HandlerResponse::Unhandled;
            bodyLeftOver = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
            answer(request, {}, response);
            return HandlerResponse::Handled;
        });
    }

    ~Engine() override {
        eventfd_write(stopping_, 1);
        stop();
        if (acceptor_.joinable()) acceptor_.join();
        close(stopping_);
    }

    /// The port, or -1.
    int start(const std::string& host, int port) {
        int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        if (bound < 0) return bound;
        ::listen(svr_sock_, SOMAXCONN);  // the library asks for a backlog of five
        acceptor_ = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();  // until then `stop` would do nothing
        return bound;
    }

private:
    void answer(const httplib::Request& request, std::string body, httplib::Response& response) const {
        std::string authorization = request.get_header_value("Authorization");
        std::string bearer = authorization.starts_with(kBearer) ? authorization.substr(kBearer.size()) : "";
        HttpResponse answered = router_.answer({request.method, request.path, std::move(bearer), std::move(body)});
        response.status = static_cast<int>(answered.status);
        response.body = std::move(answered.body);
        response.set_header("Content-Type", answered.contentType);
        response.set_header("X-Content-Type-Options", "nosniff");
    }

    void readAndAnswer(const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& read) const {
        std::string body;
        // The library's own limit does not see a chunked or compressed body grow.
        auto receive = [&](const char* bytes, std::size_t count) {
            return body.append(bytes, count).size() <= Router::kLargestBodyLimit;
        };
        bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
        if (!hasBody || (!request.is_multipart_form_data() && read(receive))) {
            return answer(request, std::move(body), response);
        }
        bodyLeftOver = true;
        bool tooLarge =
            response.status == static_cast<int>(Status::TooLarge) || body.size() > Router::kLargestBodyLimit;
        response.status = static_cast<int>(tooLarge ? Status::TooLarge : Status::BadRequest);
    }

    bool awaitRequest(socket_t socket) const {
        pollfd watched[] = {{socket, POLLIN}, {stopping_, POLLIN}};
        return poll(watched, std::size(watched), kIdleMilliseconds) > 0 && watched[1].revents == 0;
    }

    /// Replaces the library's loop, which polls idle connections and keeps the server from stopping until they expire.
    bool process_and_close_socket(socket_t socket) override {
        bool closed = bodyLeftOver = false;
        auto serve = [&](httplib::Stream& stream) {
            return process_request(stream, false, closed, [](httplib::Request& request) { request.ranges.clear(); });
        };
        while (!closed && !bodyLeftOver && awaitRequest(socket)) {
            if (!httplib::detail::process_client_socket(socket, kStallSeconds, 0, kStallSeconds, 0, serve)) break;
        }
        shutdown(socket, SHUT_RDWR);
        return close(socket) == 0;
    }

    const Router router_;
    const int stopping_ = eventfd(0, EFD_CLOEXEC);
    std::thread acceptor_;
};

Listener::Listener(const std::string& host, int port, int threads, Router router)
    : engine_(std::make_unique<Engine>(threads, std::move(router))) {
    int bound = engine_->start(host, port);
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on port {} of {}", port, host));
    bool ipv6 = host.find(':') != host.npos;
    url_ = fmt::format("http://{}:{}", ipv6 ? '[' + host + ']' : host, bound);
}

Listener::~Listener() = default;

}  // namespace server
