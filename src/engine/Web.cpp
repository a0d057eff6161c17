#include "engine/Web.h"
#include "engine/ProcessState.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/MainThread.h"

namespace Engine {
namespace {

constexpr const char* kOpener = "xdg-open";
constexpr size_t kMaxBodyBytes = 16u << 20;  // an answer larger than this is refused
constexpr double kMaxTimeoutSeconds = 24.0 * 60.0 * 60.0;

// What the worker needs to know of a request. The callback stays on the main thread.
struct Request {
    Request(std::uint64_t id_, std::string url_, long timeoutMs_)
        : id(id_), url(std::move(url_)), timeoutMs(timeoutMs_), sent(std::chrono::steady_clock::now()) {}
    const std::uint64_t id;
    const std::string url;
    const long timeoutMs;
    const std::chrono::steady_clock::time_point sent;
    std::atomic<bool> cancelled{false};
    bool answered = false;  // under WebState::mutex: its result is on the way to the main thread
};

// One transfer in flight on the worker.
struct Transfer {
    std::shared_ptr<Request> request;
    CURL* easy = nullptr;
    std::string body;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

struct WebState {
    // Should the program end without Web::Shutdown, the worker is still stopped and joined.
    ~WebState() { StopWorker(); }
    void StopWorker();

    // Shared with the worker.
    std::mutex mutex;
    std::condition_variable answeredOne;  // a request was answered (see AwaitAnswers)
    std::deque<std::shared_ptr<Request>> incoming;
    bool stopping = false;
    CURLM* multi = nullptr;  // curl_multi_wakeup may be called from any thread
    std::thread worker;

    // Main thread only.
    std::unordered_map<std::uint64_t, Web::Callback> callbacks;
    // Lets Cancel reach a request the worker may already hold; the worker keeps its own
    // shared_ptr, so erasing an entry here never frees a Request in use.
    std::unordered_map<std::uint64_t, std::shared_ptr<Request>> inflight;
    // Ids are not reused, so a late result cannot reach the callback of a newer request.
    std::uint64_t nextId = 1;
    bool openUrlEnabled = false;
    std::vector<std::string> openedUrls;
    std::vector<pid_t> openers;
};

WebState& State() {
    static WebState state;
    return state;
}

// Main thread: runs the callback of a finished request unless it was cancelled meanwhile.
void Deliver(std::uint64_t id, const WebResult& result) {
    WebState& s = State();
    auto it = s.callbacks.find(id);
    if (it == s.callbacks.end()) return;
    // Moved out and erased before the call, because the callback may itself call Web::Get or
    // Web::Cancel and change the map under the iterator.
    Web::Callback callback = std::move(it->second);
    s.callbacks.erase(it);
    s.inflight.erase(id);
    if (callback) callback(result);
}

void PostResult(std::uint64_t id, WebResult result) {
    MainThread::Post([id, result = std::move(result)] { Deliver(id, result); });
}

// Worker: posts the result of a request it ran and tells AwaitAnswers.
void Answer(Request& request, WebResult result) {
    PostResult(request.id, std::move(result));
    WebState& s = State();
    {
        std::lock_guard lock(s.mutex);
        request.answered = true;
    }
    s.answeredOne.notify_all();
}

WebResult ErrorResult(WebError error, std::string text) {
    WebResult result;
    result.error = error;
    result.errorText = std::move(text);
    return result;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit; exactly 16777216 bytes
    // still pass.
    if (transfer->body.size() + bytes > kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A nonzero return makes curl abort the transfer, which ends a cancelled one even while
// curl_multi_perform is busy with it.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Request*>(user)->cancelled.load() ? 1 : 0;
}

WebError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT: return WebError::Timeout;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return WebError::Connection;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL: return WebError::BadRequest;
        default: return WebError::Transfer;
    }
}

// Worker: sets up a transfer and adds it to the multi handle; nullptr when curl refuses.
std::unique_ptr<Transfer> Begin(CURLM* multi, const std::shared_ptr<Request>& request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl_easy_init();
    if (!transfer->easy) return nullptr;
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are limited separately, so an http answer cannot send the transfer on to another
    // scheme.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, request->timeoutMs);
    // Without this, curl's own connect limit of 300 seconds would cut short a request that was
    // given more time.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, request->timeoutMs);
    // Keeps curl from using signals for timeouts, which would not work reliably off the main
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Woolvane");
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    // curl keeps these raw pointers until End. They stay valid because the Transfer lives on the
    // heap, where moving its unique_ptr does not move it, and because it holds a reference to the
    // Request.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, request.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        return nullptr;
    }
    return transfer;
}

void End(CURLM* multi, Transfer& transfer) {
    curl_multi_remove_handle(multi, transfer.easy);
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
}

// Must run before End, since it reads the easy handle, and it moves the body out of the transfer.
// A 404 is a completed transfer to curl: it gives WebError::Http, yet the body is kept for the
// caller.
WebResult MakeResult(Transfer& transfer, CURLcode code) {
    WebResult result;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
    if (code == CURLE_OK) {
        result.body = std::move(transfer.body);
        if (result.status >= 400) {
            result.error = WebError::Http;
            result.errorText = "HTTP status " + std::to_string(result.status);
        } else {
            result.ok = true;
            result.error = WebError::None;
        }
    } else if (transfer.tooLarge) {
        result.error = WebError::Transfer;
        result.errorText = "answer larger than " + std::to_string(kMaxBodyBytes) + " bytes";
    } else {
        result.error = Classify(code);
        result.errorText = transfer.error[0] ? transfer.error : curl_easy_strerror(code);
    }
    return result;
}

// The web worker: runs every transfer on one multi handle and hands results to the main thread.
// It never logs (the log belongs to the main thread); errors travel in the results.
void WorkerLoop(CURLM* multi) {
    WebState& s = State();
    std::vector<std::unique_ptr<Transfer>> active;
    for (;;) {
        std::deque<std::shared_ptr<Request>> fresh;
        {
            std::lock_guard lock(s.mutex);
            if (s.stopping) break;
            fresh.swap(s.incoming);
        }
        for (auto& request : fresh) {
            if (request->cancelled) continue;
            if (auto transfer = Begin(multi, request)) {
                active.push_back(std::move(transfer));
            } else if (!request->cancelled) {
                Answer(*request, ErrorResult(WebError::Transfer, "the request could not be set up"));
            }
        }
        // Cancelled transfers stop here at once; the progress callback covers those curl is inside.
        std::erase_if(active, [multi](const std::unique_ptr<Transfer>& transfer) {
            if (!transfer->request->cancelled) return false;
            End(multi, *transfer);
            return true;
        });

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            auto it = std::find_if(active.begin(), active.end(),
                                   [easy = message->easy_handle](const auto& t) { return t->easy == easy; });
            if (it == active.end()) continue;
            Transfer& transfer = **it;
            if (!transfer.request->cancelled) {
                Answer(*transfer.request, MakeResult(transfer, message->data.result));
            }
            End(multi, transfer);
            active.erase(it);
        }
        // Sleeps until curl has work or curl_multi_wakeup is called (new request, cancel, stop).
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& transfer : active) End(multi, *transfer);
}

bool EnsureWorker() {
    WebState& s = State();
    // StopWorker's join leaves the thread not joinable, so the first Get after a Shutdown starts a
    // fresh worker.
    if (s.worker.joinable()) return true;
    // Runs once per process; if it fails, each later call returns false as well.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!curlReady) return false;
    s.multi = curl_multi_init();
    if (!s.multi) return false;
    s.stopping = false;
    s.worker = std::thread(WorkerLoop, s.multi);
    return true;
}

void Wake() {
    WebState& s = State();
    // A wakeup sent while the worker is not polling makes its next poll return at once, so a
    // request queued between the swap and the poll is not left waiting.
    if (s.multi) curl_multi_wakeup(s.multi);
}

// Collects openers that have finished, without waiting for the others.
void ReapOpeners() {
    std::erase_if(State().openers, [](pid_t pid) {
        int status = 0;
        // 0 means still running, so the pid stays. A collected child and a failed waitpid both
        // drop it from the list.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

// The prefix must be lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

WebRequestHandle Web::Get(const std::string& url, double timeoutSeconds, Callback callback) {
    WebState& s = State();
    WebRequestHandle handle{s.nextId++};
    // Stored before the checks, because the failures below are also delivered through PostResult
    // and Deliver drops ids without an entry.
    s.callbacks[handle.id] = std::move(callback);
    if (!IsWebUrl(url)) {
        PostResult(handle.id, ErrorResult(WebError::BadRequest, "only http and https addresses are fetched"));
        return handle;
    }
    // The negated comparison also rejects NaN.
    if (!(timeoutSeconds > 0.0) || std::isnan(timeoutSeconds)) {
        PostResult(handle.id, ErrorResult(WebError::BadRequest, "the time limit must be positive"));
        return handle;
    }
    if (!EnsureWorker()) {
        PostResult(handle.id, ErrorResult(WebError::Transfer, "the web worker could not be started"));
        return handle;
    }
    // The lower bound matters because curl reads 0 as no limit: 0.0001 seconds rounds to 0 ms and
    // becomes 1. An infinite limit is capped to 86400000 ms, one day.
    long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, kMaxTimeoutSeconds) * 1000.0));
    auto request = std::make_shared<Request>(handle.id, url, timeoutMs);
    s.inflight[handle.id] = request;
    {
        std::lock_guard lock(s.mutex);
        s.incoming.push_back(std::move(request));
    }
    Wake();
    return handle;
}

void Web::AwaitAnswers(double maxSeconds) {
    WebState& s = State();
    const auto most = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(0.0, maxSeconds)));
    std::unique_lock lock(s.mutex);
    for (auto& [id, request] : s.inflight) {
        const auto until = request->sent + std::min(most, std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                               std::chrono::milliseconds(request->timeoutMs)));
        s.answeredOne.wait_until(lock, until, [&request] { return request->answered || request->cancelled; });
    }
}

void Web::Cancel(WebRequestHandle handle) {
    WebState& s = State();
    // Erased first, so a result already posted, or a rejected request that never entered inflight,
    // is silenced too.
    s.callbacks.erase(handle.id);
    auto it = s.inflight.find(handle.id);
    if (it == s.inflight.end()) return;
    it->second->cancelled = true;
    s.inflight.erase(it);
    Wake();
}

void WebState::StopWorker() {
    // Marked first, so the worker posts nothing more while it winds down.
    for (auto& [id, request] : inflight) request->cancelled = true;
    if (worker.joinable()) {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        if (multi) curl_multi_wakeup(multi);
        // The join has to come before curl_multi_cleanup, as the worker uses the handle until its
        // loop ends.
        worker.join();
    }
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
    incoming.clear();
    stopping = false;
}

void Web::Shutdown() {
    WebState& s = State();
    s.StopWorker();
    // Results still queued on the main thread find no callback after this and are dropped.
    s.callbacks.clear();
    s.inflight.clear();
    ReapOpeners();
}

bool Web::IsWebUrl(std::string_view url) {
    bool webScheme = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    bool hasRest = url.size() > (StartsWithNoCase(url, "https://") ? 8u : 7u);
    bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    return webScheme && hasRest && clean;
}

// The address is an argument of its own and goes to the program without a shell, so characters
// such as & or ; keep their plain meaning.
std::vector<std::string> Web::OpenUrlArguments(const std::string& url) { return {kOpener, url}; }

bool Web::OpenUrl(const std::string& url) {
    WebState& s = State();
    if (!IsWebUrl(url)) {
        Log::Warning("Not opening a web address that is not http or https");
        return false;
    }
    // While launching is disabled the address is only recorded for OpenedUrls, and the call still
    // reports success.
    if (!s.openUrlEnabled) {
        Log::Info("Open web address (not launched here): " + url);
        s.openedUrls.push_back(url);
        return true;
    }
    ReapOpeners();
    std::vector<std::string> arguments = OpenUrlArguments(url);
    std::vector<char*> argv;
    // argv points into the strings of arguments, which must stay unchanged until the spawn has
    // returned.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning(std::string("Cannot start ") + kOpener + " to open a web address: " + std::strerror(error));
        return false;
    }
    // Kept so that ReapOpeners can collect the child later; otherwise it would stay a zombie after
    // exiting.
    s.openers.push_back(pid);
    Log::Info("Opened web address: " + url);
    return true;
}

bool Web::OpenUrlEnabled() { return State().openUrlEnabled; }
void Web::SetOpenUrlEnabled(bool enabled) { State().openUrlEnabled = enabled; }
const std::vector<std::string>& Web::OpenedUrls() { return State().openedUrls; }
void Web::ClearOpenedUrls() { State().openedUrls.clear(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Web", [] {
    ::Engine::Web::Shutdown();
    ::Engine::Web::SetOpenUrlEnabled(false);
    ::Engine::Web::ClearOpenedUrls();
}};
}  // namespace

}  // namespace Engine
