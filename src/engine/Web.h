#pragma once
// Web requests and web addresses.
//
// Get runs an HTTP GET with a time limit on the web worker thread (several transfers at once);
// its result comes back on the main thread through MainThread::Post, so the callback runs at
// the start of a later frame and never on the worker. Only http and https addresses are used.
//
// OpenUrl hands an http or https address to the system's opener (xdg-open), started directly
// with the address as its single argument, never through a shell. It only launches anything
// once enabled (a window build); otherwise it logs and records the address.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"

namespace Engine {

enum class WebError {
    None,        // an answer with a status below 400
    BadRequest,  // not an http/https address or no positive time limit; nothing was sent
    Connection,  // the host could not be resolved or reached
    Timeout,     // the time limit ran out
    Http,        // the server answered with a status of 400 or more (status and body are kept)
    Transfer,    // anything else that broke the transfer
};

// ToString gives the error's name in lower case ("bad request"); "transfer" for a number that names none.

struct WebResult {
    bool ok = false;
    WebError error = WebError::Transfer;
    long status = 0;  // HTTP status of the answer, 0 when there was none
    std::string body;
    std::string errorText;
};

// Identifies one request; the default handle refers to nothing.
struct WebRequestHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(WebRequestHandle, WebRequestHandle) = default;
};

class Web {
public:
    using Callback = std::function<void(const WebResult&)>;

    // Main thread. The callback runs once, on the main thread at the start of a later frame,
    // unless the request is cancelled or Shutdown comes first. A bad address or time limit
    // gives a BadRequest result the same way, without any traffic.
    static WebRequestHandle Get(const std::string& url, double timeoutSeconds, Callback callback);
    // Main thread. After Cancel returns the callback never runs; the transfer is aborted.
    static void Cancel(WebRequestHandle handle);
    // Main thread. Waits in real time until every request in flight has been answered, each one holding the
    // wait at most its time limit or maxSeconds after it was sent, whichever is less. The headless run calls it
    // each frame, so an answer that comes within that reaches the game at the frame after its request, however
    // fast frames run (runs repeat).
    static void AwaitAnswers(double maxSeconds);
    // Aborts every transfer, joins the worker and drops every callback not yet run.
    static void Shutdown();

    // True for an address starting with http:// or https:// (any case) and free of control
    // characters.
    static bool IsWebUrl(std::string_view url);

    // False for any other address, or when the opener cannot be started.
    static bool OpenUrl(const std::string& url);
    // The argument list OpenUrl starts: the opener's name, then the address as one argument.
    static std::vector<std::string> OpenUrlArguments(const std::string& url);
    // Off by default: then OpenUrl only logs and records the address (see OpenedUrls).
    static bool OpenUrlEnabled();
    static void SetOpenUrlEnabled(bool enabled);
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::WebError> {
    using WebError = Engine::WebError;
    static constexpr const char* unknown = "transfer";
    static constexpr std::pair<WebError, const char*> rows[] = {
        {WebError::None, "none"}, {WebError::BadRequest, "bad request"}, {WebError::Connection, "connection"},
        {WebError::Timeout, "timeout"}, {WebError::Http, "http"}, {WebError::Transfer, "transfer"},
    };
};
