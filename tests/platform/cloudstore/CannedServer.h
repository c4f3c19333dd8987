#pragma once
// A peer on 127.0.0.1 that answers each connection with the next of a list
// of canned answers, byte for byte (a redirect, a body cut short, a silence),
// and keeps the requests it read. The thread is joined by the destructor.
#include <QByteArray>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace cloudstoretest {

class CannedServer {
public:
    // An answer, and how long to wait after it before closing the connection.
    struct Answer {
        QByteArray bytes;
        int holdMs = 0;
    };

    explicit CannedServer(std::vector<Answer> answers) : m_answers(std::move(answers)) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~CannedServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_listen >= 0) ::close(m_listen);
    }
    CannedServer(const CannedServer&) = delete;
    CannedServer& operator=(const CannedServer&) = delete;

    int port() const { return m_port; }
    QByteArray url() const { return "http://127.0.0.1:" + QByteArray::number(m_port) + "/devstoreaccount1"; }
    // The request heads read so far (request line and headers).
    std::vector<QByteArray> requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    // Waits for `fd` to be readable, at most `ms`, giving up when stopped.
    bool Readable(int fd, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!m_stop && std::chrono::steady_clock::now() < end) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) return true;
        }
        return false;
    }

    void Serve() {
        for (const Answer& answer : m_answers) {
            if (!Readable(m_listen, 10000)) return;
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0) return;
            QByteArray head;
            char buffer[4096];
            while (!head.contains("\r\n\r\n") && Readable(fd, 5000)) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                head.append(buffer, qsizetype(n));
            }
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_requests.push_back(head.left(head.indexOf("\r\n\r\n")));
            }
            if (!answer.bytes.isEmpty())
                (void)::send(fd, answer.bytes.constData(), size_t(answer.bytes.size()), MSG_NOSIGNAL);
            for (int waited = 0; waited < answer.holdMs && !m_stop; waited += 20)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            ::close(fd);
        }
    }

    std::vector<Answer> m_answers;
    int m_listen = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_requests;
    std::thread m_thread;
};

} // namespace cloudstoretest
