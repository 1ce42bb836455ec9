/*
 * Runs each download as a curl easy handle on one multi handle, driven by a single thread in Loop.
 * Start queues a transfer in incoming_ under mutex_; the thread moves it to active_ through Begin,
 * lets curl feed the body to Write, and finishes it in End, which calls `done` and lowers
 * outstanding_. Cancelling only sets flags or raises a counter, and the thread acts on them at its
 * next pass. Apart from curl_multi_wakeup, nothing touches the curl handles from another thread
 * while it runs.
 */
#include "engine/assets/Transfers.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {

// Longest wait for socket activity before cancellations are looked at again.
constexpr int kPollMilliseconds = 50;

std::string Describe(CURLcode code, long status) {
    switch (code) {
        case CURLE_HTTP_RETURNED_ERROR: return "HTTP " + std::to_string(status);
        case CURLE_OPERATION_TIMEDOUT: return "the transfer stalled";
        case CURLE_PARTIAL_FILE: return "the transfer was cut short";
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

// Reaches the private fields from the C callback.
struct TransferAccess {
    static size_t Write(char* data, size_t size, size_t count, void* user);
};

Transfers::Transfers() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Loop(); });
}

Transfers::~Transfers() {
    // The thread has to be joined first: it ends the transfers still open on the multi handle.
    Stop();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void Transfers::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        for (auto& t : incoming_) t->Cancel();
    }
    // The thread sleeps in one of two places, curl_multi_poll while transfers run and changed_
    // while none do, so both are woken.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

std::shared_ptr<Transfer> Transfers::Start(TransferRequest request, Done done) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request_ = std::move(request);
    transfer->done_ = std::move(done);
    {
        std::lock_guard lock(mutex_);
        // Before any cancel request this is 0; the first CancelAllAndWait raises the counter to 1,
        // and 0 < 1 cancels this transfer. One started after that request gets 1 and survives,
        // even if the thread picks up both in the same pass.
        transfer->generation_ = cancelRequests_;
        incoming_.push_back(transfer);
        ++outstanding_;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    changed_.notify_all();
    return transfer;
}

void Transfers::CancelAllAndWait() {
    {
        std::lock_guard lock(mutex_);
        for (auto& t : incoming_) t->Cancel();
        // active_ belongs to the transfer thread; it cancels those once it sees the request.
        ++cancelRequests_;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    changed_.notify_all();
    std::unique_lock lock(mutex_);
    // outstanding_ falls only after `done` returns, so this must not be called from a `done`: it
    // would wait for itself.
    changed_.wait(lock, [&] { return outstanding_ == 0; });
}

size_t TransferAccess::Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The limit itself is allowed: with maxBytes 1000 and 900 bytes held, 100 more pass, while 200
    // more make 1100 and are refused whole. Returning 0 for a non-empty chunk makes curl abort the
    // transfer.
    if (static_cast<std::int64_t>(t->result_.body.size() + n) > t->request_.maxBytes) {
        t->tooLarge_ = true;
        return 0;
    }
    t->result_.body.append(data, n);
    t->received_ += static_cast<std::int64_t>(n);
    t->lastBytes_ = std::chrono::steady_clock::now();
    return n;
}

void Transfers::Begin(const std::shared_ptr<Transfer>& t) {
    CURL* easy = curl_easy_init();
    t->easy_ = easy;
    const TransferRequest& r = t->request_;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Turns statuses of 400 and above into CURLE_HTTP_RETURNED_ERROR, so an error page is not
    // taken for the content.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, r.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, r.lowSpeedBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, r.lowSpeedSeconds);
    // Stops a body that is too large by its announced length, before it is received; Write catches
    // those that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &TransferAccess::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
    t->lastBytes_ = std::chrono::steady_clock::now();
    curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    active_.push_back(t);
}

void Transfers::End(const std::shared_ptr<Transfer>& t, int code) {
    TransferResult result = std::move(t->result_);
    if (auto* easy = static_cast<CURL*>(t->easy_)) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        result.responseCode = status > 0 ? status : -1;
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
        t->easy_ = nullptr;
    }
    const auto curlCode = static_cast<CURLcode>(code);
    // A transfer cancelled after its last byte still counts as failed, though curl reported
    // success.
    result.ok = curlCode == CURLE_OK && !t->cancelled_ && !t->stalled_;
    if (t->cancelled_) {
        result.error = "cancelled";
    } else if (t->stalled_) {
        result.error = Describe(CURLE_OPERATION_TIMEDOUT, result.responseCode);
    } else if (t->tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
        result.error = "the server sent more bytes than expected";
    } else if (!result.ok) {
        result.error = Describe(curlCode, result.responseCode);
    }
    if (!result.ok) result.body.clear();
    // Runs without mutex_ held, so a `done` may call Start; clearing it afterwards lets go of
    // whatever it captured.
    if (t->done_) t->done_(std::move(result));
    t->done_ = nullptr;
    {
        std::lock_guard lock(mutex_);
        --outstanding_;
    }
    changed_.notify_all();
}

void Transfers::Loop() {
    auto* multi = static_cast<CURLM*>(multi_);
    long long cancelsSeen = 0;
    while (true) {
        std::vector<std::shared_ptr<Transfer>> fresh;
        bool cancelAll = false;
        bool stopping = false;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] {
                return stopping_ || cancelRequests_ != cancelsSeen || !incoming_.empty() || !active_.empty();
            });
            fresh.swap(incoming_);
            stopping = stopping_;
            cancelAll = stopping_ || cancelRequests_ != cancelsSeen;
            cancelsSeen = cancelRequests_;
        }
        // A request cancels what had started before it; one that the thread sees late must not
        // cancel a transfer started after it.
        for (auto& t : fresh) {
            if (stopping || t->generation_ < cancelsSeen) t->Cancel();
            // Cancelled ones begin too: they join active_, and the sweep below ends them before
            // curl_multi_perform runs, so their `done` is called and outstanding_ comes down
            // again.
            Begin(t);
        }
        if (cancelAll) {
            for (auto& t : active_) {
                if (stopping || t->generation_ < cancelsSeen) t->Cancel();
            }
        }
        // Cancelled and silent ones end at once. Curl's own low-speed check averages over several
        // seconds, so a transfer that stops dead after a burst would outlive its limit.
        const auto now = std::chrono::steady_clock::now();
        for (auto& t : active_) {
            if (now - t->lastBytes_ > std::chrono::seconds(t->request_.lowSpeedSeconds)) t->stalled_ = true;
        }
        for (size_t i = 0; i < active_.size();) {
            if (active_[i]->cancelled_ || active_[i]->stalled_) {
                // A copy of the pointer, since erasing from active_ may drop the last other
                // reference while curl and End still use the transfer.
                auto t = active_[i];
                active_.erase(active_.begin() + static_cast<long>(i));
                End(t, CURLE_ABORTED_BY_CALLBACK);
            } else {
                ++i;
            }
        }
        if (active_.empty()) {
            // A `done` called above may have queued another transfer, so incoming_ is checked
            // again before the thread leaves.
            std::lock_guard lock(mutex_);
            if (stopping_ && incoming_.empty()) return;
            continue;
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            const auto it = std::find_if(active_.begin(), active_.end(),
                                         [&](const auto& t) { return t->easy_ == message->easy_handle; });
            if (it == active_.end()) continue;
            auto t = *it;
            active_.erase(it);
            // The result code is read before End removes the handle, which makes `message`
            // invalid.
            End(t, message->data.result);
        }
        // A single Transfer::Cancel wakes nobody; it is noticed once this wait ends, after about
        // 50 ms at most.
        if (!active_.empty()) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
}

}  // namespace engine
