#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the download tests: each path serves its body, or
// fails in one of the ways a real server or network does.

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test {

class TestHttpServer {
public:
    enum class Mode {
        Serve,
        NotFound,
        Stall,       // headers and half the body, then nothing until the client gives up
        Cut,         // headers and half the body, then the connection closes
        WrongBytes,  // the full length, but with different bytes
    };

    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string url() const;
    void Put(const std::string& path, std::string body, Mode mode = Mode::Serve);
    void SetMode(const std::string& path, Mode mode);
    int requests(const std::string& path) const;

private:
    struct Route {
        std::string body;
        Mode mode = Mode::Serve;
    };
    void Accept();
    void Serve(int client);

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::map<std::string, int> requests_;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::vector<std::thread> clients_;
};

}  // namespace test
