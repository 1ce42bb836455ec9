#pragma once
// HTTP(S) downloads on a thread of their own, so that a slow server never holds up a frame.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

struct TransferRequest {
    std::string url;
    // More bytes than this fail the transfer.
    std::int64_t maxBytes = 0;
    // A transfer below lowSpeedBytesPerSecond for lowSpeedSeconds has stalled, and so has one that
    // received nothing for lowSpeedSeconds.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 30;
    long connectTimeoutSeconds = 15;
};

struct TransferResult {
    bool ok = false;
    // Says what went wrong without naming the server.
    std::string error;
    // The HTTP status, or -1 when no response came.
    long responseCode = -1;
    std::string body;
};

class Transfer {
public:
    std::int64_t received() const { return received_.load(); }
    void Cancel() { cancelled_ = true; }

private:
    friend class Transfers;
    friend struct TransferAccess;
    TransferRequest request_;
    std::function<void(TransferResult)> done_;
    TransferResult result_;
    std::atomic<std::int64_t> received_{0};
    std::atomic<bool> cancelled_{false};
    bool tooLarge_ = false;
    bool stalled_ = false;
    // The cancel requests made before it started; a later request cancels it, an earlier one not.
    long long generation_ = 0;
    // When the last bytes came; transfer thread only.
    std::chrono::steady_clock::time_point lastBytes_;
    void* easy_ = nullptr;
};

class Transfers {
public:
    using Done = std::function<void(TransferResult)>;

    Transfers();
    ~Transfers();
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;

    // Starts a GET; `done` runs on the transfer thread once it ends, however it ends.
    std::shared_ptr<Transfer> Start(TransferRequest request, Done done);
    // Cancels every transfer and returns once all their `done` calls have returned.
    void CancelAllAndWait();
    void Stop();

private:
    void Loop();
    void Begin(const std::shared_ptr<Transfer>& transfer);
    void End(const std::shared_ptr<Transfer>& transfer, int code);

    void* multi_ = nullptr;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<Transfer>> incoming_;
    std::vector<std::shared_ptr<Transfer>> active_;  // transfer thread only
    int outstanding_ = 0;                            // started, and `done` not yet returned
    long long cancelRequests_ = 0;                   // each CancelAllAndWait adds one
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
