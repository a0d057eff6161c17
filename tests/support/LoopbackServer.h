#pragma once
// A tiny HTTP server on 127.0.0.1 with an ephemeral port, run on its own thread, for tests of web
// requests: it either answers every request with one fixed response (or with a status of a
// sequence, request by request) or accepts connections and never answers. ClosedPort gives a
// loopback port with nobody listening (a refused connection).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace TestSupport {

class LoopbackServer {
public:
    // Hang still accepts and reads, so a client that gives up waiting is noticed and counted.
    enum class Mode { Answer, Hang };

    explicit LoopbackServer(Mode mode, int status = 200, std::string body = "hello")
        : LoopbackServer(mode, std::vector<int>{status}, std::move(body)) {}
    // Answers the n-th request with the n-th status, every later one with the last.
    LoopbackServer(Mode mode, std::vector<int> statuses, std::string body = "hello")
        : _mode(mode), _statuses(std::move(statuses)), _body(std::move(body)) {
        _listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (::bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listen, 8) != 0) {
            ADD_FAILURE() << "loopback server cannot listen";
            return;
        }
        socklen_t length = sizeof address;
        ::getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Run(); });
    }

    ~LoopbackServer() {
        _stop = true;
        // The loop checks _stop between rounds, so an idle server ends within about one 20 ms poll
        // timeout. After the join nothing else touches _clients, so the descriptors can be closed
        // here without a lock.
        if (_thread.joinable()) _thread.join();
        for (auto& client : _clients) ::close(client.fd);
        ::close(_listen);
    }

    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Accepted() const { return _accepted; }
    int Answered() const { return _answered; }
    // Connections whose other end has gone away.
    int ClosedByClient() const { return _closedByClient; }

private:
    struct Client {
        int fd;
        std::string received;
    };

    void Run() {
        while (!_stop) {
            std::vector<pollfd> fds{{_listen, POLLIN, 0}};
            for (auto& client : _clients) fds.push_back({client.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 20) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                int fd = ::accept(_listen, nullptr, nullptr);
                if (fd >= 0) {
                    _clients.push_back({fd, {}});
                    ++_accepted;
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                Client& client = _clients[i - 1];
                char buffer[4096];
                ssize_t n = ::read(client.fd, buffer, sizeof buffer);
                if (n <= 0) {
                    ++_closedByClient;
                    ::close(client.fd);
                    client.fd = -1;
                    continue;
                }
                client.received.append(buffer, static_cast<size_t>(n));
                if (_mode == Mode::Answer && client.received.find("\r\n\r\n") != std::string::npos) {
                    const int status = _statuses[std::min<size_t>(static_cast<size_t>(_answered.load()),
                                                                  _statuses.size() - 1)];
                    std::string response = "HTTP/1.1 " + std::to_string(status) +
                                           " Whatever\r\nContent-Type: text/plain\r\nContent-Length: " +
                                           std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
                    // Counted before it is sent: a client may read the answer, and a test look at the
                    // count, before this thread runs again.
                    ++_answered;
                    ssize_t written = ::write(client.fd, response.data(), response.size());
                    (void)written;
                    ::close(client.fd);
                    client.fd = -1;
                }
            }
            std::erase_if(_clients, [](const Client& c) { return c.fd < 0; });
        }
    }

    Mode _mode;
    std::vector<int> _statuses;
    std::string _body;
    int _listen = -1;
    int _port = 0;
    std::vector<Client> _clients;  // server thread only
    std::atomic<bool> _stop{false};
    std::atomic<int> _accepted{0};
    std::atomic<int> _answered{0};
    std::atomic<int> _closedByClient{0};
    std::thread _thread;
};

// A loopback port with nobody listening.
inline int ClosedPort() {
    // Binding without listening makes the kernel pick a free port, and closing releases it again,
    // so a connection to it finds no listener.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace TestSupport
