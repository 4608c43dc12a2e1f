#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace nokra {

// The serial link's receive ring: 16,384 bytes written only by the reader
// thread and read only where the owner drains it (also on the reader
// thread), so the two positions need no lock. When the ring is full the
// newest bytes are dropped; the telescope's replies are a few bytes long.
class ReceiveRing {
public:
    static constexpr std::size_t kCapacity = 16384;

    // Appends what fits; returns the number of bytes kept.
    std::size_t Put(const char* bytes, std::size_t length);
    // Moves min(capacity, unread) bytes into buffer, wrapping at the ring's
    // end; with an empty ring stores a zero byte in buffer[0] (when there is
    // room) and returns 0.
    std::size_t Take(char* buffer, std::size_t capacity);
    std::size_t Unread() const;
    void Clear();

private:
    // One slot stays free so that equal positions always mean empty.
    std::array<char, kCapacity + 1> ring_{};
    std::atomic<std::size_t> readPos_{0};
    std::atomic<std::size_t> writePos_{0};
};

} // namespace nokra
