#pragma once

// Open files handed from one process to another over a Unix socket, beside
// the bytes sent. Plain POSIX, so that the helper programs need no Qt.
#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace quillet::DescriptorPassing {

// Sends `size` bytes of `data` over `socket`, with `descriptor` unless it is
// -1; what sendmsg() returns. Never raises SIGPIPE.
ssize_t send(int socket, const void* data, std::size_t size, int descriptor);

// Receives at most `size` bytes into `buffer`, without waiting when
// `wait` is false; what recvmsg() returns. The descriptors that came with
// them are added to `descriptors`, closed on exec.
ssize_t receive(int socket, void* buffer, std::size_t size, std::vector<int>& descriptors, bool wait = true);

// Whether the other end of `socket` has closed. A socket that keeps its
// messages apart reads 0 bytes both for an empty message and for its end:
// only this tells them apart.
bool peerHasClosed(int socket);

}  // namespace quillet::DescriptorPassing
