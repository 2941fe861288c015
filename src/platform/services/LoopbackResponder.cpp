/*
 * Answers HTTP requests one at a time on a thread of its own. The constructor creates a wake-up
 * pipe and a listening socket and starts the thread only when both are ready; otherwise the port
 * stays 0. The thread waits on both descriptors, reads a request head, asks the handler for a
 * reply and closes the connection. The destructor writes to the pipe to end the loop, and joins
 * before it closes the descriptors.
 */
#include "platform/services/LoopbackResponder.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kMaxRequestBytes = 8192;

const char* Reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

void SendAll(int fd, const std::string& text)
{
    std::size_t sent = 0;
    while (sent < text.size()) {
        // send may take only part of the text, so the loop resumes at the first unsent byte;
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE.
        ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackResponder::LoopbackResponder(Handler handler) : handler_(std::move(handler))
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        error_ = std::string("cannot create a pipe: ") + std::strerror(errno);
        return;
    }
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname reads it back into addr below.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        error_ = std::string("cannot listen on the loopback interface: ") + std::strerror(errno);
        return;
    }
    port_ = ntohs(addr.sin_port);
    // Started last, so Serve finds the descriptors already set.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackResponder::~LoopbackResponder()
{
    if (thread_.joinable()) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &byte, 1);
        thread_.join();
    }
    for (int fd : {listenFd_, wakeRead_, wakeWrite_})
        if (fd >= 0) ::close(fd);
}

void LoopbackResponder::Serve()
{
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Checked before the listening socket, so a stop wins over a waiting client.
        if (fds[1].revents) return;
        if (fds[0].revents & POLLIN) {
            int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }
}

void LoopbackResponder::Answer(int client)
{
    // A client that stalls must not hold the responder for long.
    timeval timeout{1, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string request;
    char buffer[1024];
    // The blank line that ends the head can be split between two reads, so the whole text is
    // searched again each time.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequestBytes) {
        ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    Reply reply{400, "bad request\n"};
    std::size_t end = request.find("\r\n");
    std::string line = request.substr(0, end);
    // For "GET /a HTTP/1.1" a is 3 and b is 6, so the path is the 2 characters from 4, "/a". With
    // a single space b equals a, and the 400 reply stands.
    std::size_t a = line.find(' '), b = line.rfind(' ');
    if (end != std::string::npos && a != std::string::npos && b > a) {
        std::string method = line.substr(0, a);
        if (method == "GET" || method == "HEAD")
            reply = handler_(line.substr(a + 1, b - a - 1));
        else
            reply = {405, "only GET is answered\n"};
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                       "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(reply.body.size()) +
                       "\r\nConnection: close\r\n\r\n";
    // HEAD gets the same headers as GET, the body's Content-Length included, but no body.
    SendAll(client, head + (line.rfind("HEAD", 0) == 0 ? std::string() : reply.body));
}

}  // namespace engine
