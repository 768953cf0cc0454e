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
// connection it presses a command over. The keeper answers each request in
// turn: `taken` once it holds that end, or `refused` when it cannot (it
// holds as many open files as it may, or the end did not come with the
// request). The program's end closing means the program went; the keeper
// goes on while it holds any connection.
inline constexpr std::uint8_t channel = 1;
inline constexpr std::uint8_t taken = 1;
inline constexpr std::uint8_t refused = 0;

// Reader → keeper, over a channel: `connection`, with the connection to an
// application a command is about to be pressed over. The keeper reads
// nothing of it while the reader may still wait for the press's answer on
// it.
inline constexpr std::uint8_t connection = 2;

// Program → keeper, over the same channel, whose other end the program
// keeps: `readerGone` once the press is made, after which the keeper reads
// and drops whatever the application sends, so that it never waits to send;
// `letGo` where the program lets go of the connection (the oldest of too
// many of one application's), and the keeper closes it. A channel that
// closes without `letGo` (the program went) leaves its connection held
// until the application closes it or ends: closed while the application
// may still be inside the command, it would hang it. The keeper closes the
// channel once the application has closed the connection.
inline constexpr std::uint8_t readerGone = 3;
inline constexpr std::uint8_t letGo = 4;

}  // namespace quillet::PressKeeperProtocol
