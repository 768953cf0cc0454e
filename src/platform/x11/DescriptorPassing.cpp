/*
 * Moves bytes over a Unix socket together with open file descriptors, which the kernel duplicates
 * into the receiving process. Sending and receiving return what the system call does, so a count
 * may be short of the size asked for, and a call that a signal interrupts is repeated.
 */
#include "platform/x11/DescriptorPassing.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillet::DescriptorPassing {

namespace {

// More than any message here carries: a message that brings more is cut
// short, and what did come is still handed to the caller to close.
constexpr std::size_t descriptorRoom = 4;

}  // namespace

// With a negative `descriptor` only the bytes go. The sender's own descriptor stays open and
// remains the caller's to close.
ssize_t send(int socket, const void* data, std::size_t size, int descriptor) {
    iovec bytes{const_cast<void*>(data), size};
    msghdr message{};
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (descriptor >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &descriptor, sizeof(int));
    }
    ssize_t sent;
    do {
        // Without MSG_NOSIGNAL, writing to a closed peer would raise SIGPIPE, which by default
        // ends the process; this way it is an EPIPE error.
        sent = sendmsg(socket, &message, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

ssize_t receive(int socket, void* buffer, std::size_t size, std::vector<int>& descriptors, bool wait) {
    iovec bytes{buffer, size};
    msghdr message{};
    message.msg_iov = &bytes;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(descriptorRoom * sizeof(int))];
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    do {
        // Close-on-exec is set as the descriptor arrives, so a program another thread starts
        // meanwhile cannot inherit it.
        got = recvmsg(socket, &message, MSG_CMSG_CLOEXEC | (wait ? 0 : MSG_DONTWAIT));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return got;
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level != SOL_SOCKET || header->cmsg_type != SCM_RIGHTS) continue;
        // The length counts the header too: with two descriptors, 8 bytes remain after it, and 8 /
        // 4 = 2.
        const std::size_t count = (header->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (std::size_t i = 0; i < count; ++i) {
            int descriptor;
            std::memcpy(&descriptor, CMSG_DATA(header) + i * sizeof(int), sizeof(int));
            descriptors.push_back(descriptor);
        }
    }
    return got;
}

bool peerHasClosed(int socket) {
    pollfd end{socket, POLLRDHUP, 0};
    int ready;
    do {
        ready = poll(&end, 1, 0);
    } while (ready < 0 && errno == EINTR);
    // A poll that fails counts as closed. POLLRDHUP also shows a peer that only shut down its
    // sending side, even with bytes still unread.
    return ready != 0 && (ready < 0 || (end.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL)));
}

}  // namespace quillet::DescriptorPassing
