/*
 * Listens on a loopback port and answers each connection on a thread of its own. Accept starts a
 * Serve thread per client; Serve reads the request headers, counts the path, copies its route and
 * sends what the route's mode calls for. One mutex guards the routes and counts, so a test can
 * change a route while the server runs. The destructor raises the stop flag, wakes the accepting
 * thread, and joins it before the client threads.
 */
#include "engine/assets/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace test {

namespace {

// No test waits longer than this for a stalled client.
constexpr auto kLongestStall = std::chrono::seconds(20);

// send may take just part of the bytes, so the loop goes on from the offset reached. MSG_NOSIGNAL
// turns a closed connection into an error return instead of a SIGPIPE that would end the test
// process; the rest is then dropped, as happens when a client cancels.
void SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

std::string Headers(int status, size_t length) {
    const char* text = status == 200 ? "OK" : "Not Found";
    return "HTTP/1.1 " + std::to_string(status) + " " + text + "\r\nContent-Length: " + std::to_string(length) +
           "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so test processes running side by side do not
    // collide; getsockname below reads back which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 64) != 0) {
        throw std::runtime_error("test server cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
}

TestHttpServer::~TestHttpServer() {
    // Set before the shutdown, so that when accept fails because of it, Accept sees the flag and
    // returns.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    // Joined before clients_ is walked, because this thread is the one that appends to it.
    acceptor_.join();
    ::close(listener_);
    for (auto& t : clients_) t.join();
}

std::string TestHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_); }

void TestHttpServer::Put(const std::string& path, std::string body, Mode mode) {
    std::lock_guard lock(mutex_);
    routes_[path] = {std::move(body), mode};
}

void TestHttpServer::SetMode(const std::string& path, Mode mode) {
    std::lock_guard lock(mutex_);
    // A path not yet known gets a route here, with an empty body.
    routes_[path].mode = mode;
}

int TestHttpServer::requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

void TestHttpServer::Accept() {
    while (!stopping_) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (stopping_) return;
            continue;
        }
        std::lock_guard lock(mutex_);
        clients_.emplace_back([this, client] {
            Serve(client);
            ::close(client);
        });
    }
}

void TestHttpServer::Serve(int client) {
    std::string request;
    char buffer[4096];
    // The blank line ending the headers may arrive split over several reads, so the whole text so
    // far is searched each time.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // The path lies between the first two spaces: "GET /a.txt HTTP/1.1" gives start 4 and
    // "/a.txt".
    const size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    Route route;
    bool found = false;
    {
        // The count comes before the lookup, so requests for unknown paths count too. The route is
        // copied so that sending, which may stall for seconds, happens without the lock.
        std::lock_guard lock(mutex_);
        ++requests_[path];
        if (const auto it = routes_.find(path); it != routes_.end()) {
            route = it->second;
            found = true;
        }
    }
    if (!found || route.mode == Mode::NotFound) {
        const std::string body = "not here";
        SendAll(client, Headers(404, body.size()) + body);
        return;
    }
    const std::string& body = route.body;
    switch (route.mode) {
        case Mode::Serve: SendAll(client, Headers(200, body.size()) + body); break;
        case Mode::WrongBytes: {
            std::string wrong = body;
            // Flipping bits changes each byte but keeps the length, so the length alone does not
            // give the damage away.
            for (char& c : wrong) c = static_cast<char>(c ^ 0x5a);
            SendAll(client, Headers(200, body.size()) + wrong);
            break;
        }
        // The headers promise the full length: a 10-byte body announces 10 and sends 5 before the
        // connection closes.
        case Mode::Cut: SendAll(client, Headers(200, body.size()) + body.substr(0, body.size() / 2)); break;
        case Mode::Stall: {
            SendAll(client, Headers(200, body.size()) + body.substr(0, body.size() / 2));
            // Holds the connection open until the client hangs up or the server stops.
            const auto until = std::chrono::steady_clock::now() + kLongestStall;
            while (!stopping_ && std::chrono::steady_clock::now() < until) {
                // Waits at most 50 ms at a time so that a stopping server is noticed soon. A read
                // of zero or less means the client is gone; other bytes are discarded.
                pollfd p{client, POLLIN, 0};
                if (::poll(&p, 1, 50) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) break;
            }
            break;
        }
        case Mode::NotFound: break;
    }
}

}  // namespace test
