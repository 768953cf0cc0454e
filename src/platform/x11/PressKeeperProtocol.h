#pragma once

// What the program, its accessibility readers and the keeper of pressed
// commands' connections (see PressKeeper) say to each other. Every socket
// here keeps its messages apart (SOCK_SEQPACKET), and every message is one
// byte, with one descriptor or none. Plain C++, so that the keeper needs no
// Qt.
#include <cstdint>

namespace quillet::PressKeeperProtocol {

// Program → keeper, over the keeper's standard input: `channel`, with one
// end of a socket pair, over which one reader is to hand over the
// connection it presses a command over. The keeper answers `taken` once it
// holds that end, or `refused` when it holds as many open files as it may.
// The program's end closing means the program went; the keeper goes on
// while it holds any connection.
inline constexpr std::uint8_t channel = 1;
inline constexpr std::uint8_t taken = 1;
inline constexpr std::uint8_t refused = 0;

// Reader → keeper, over a channel: `connection`, with the connection to an
// application a command is about to be pressed over. The keeper reads
// nothing of it while the channel is open (the reader still waits for the
// press's answer on it), then reads and drops whatever the application
// sends, so that it never waits to send; it closes the connection once the
// application has closed it or ended.
inline constexpr std::uint8_t connection = 2;

}  // namespace quillet::PressKeeperProtocol
