/*
 * A single-producer, single-consumer byte ring: Put moves only the write position, Take and Clear
 * only the read position. Each side publishes its position after its copying is done, which
 * replaces a lock.
 */
#include "telescope/ReceiveRing.h"

#include <algorithm>

namespace nokra {

namespace {
constexpr std::size_t kSlots = ReceiveRing::kCapacity + 1;
}

std::size_t ReceiveRing::Put(const char* bytes, std::size_t length)
{
    std::size_t write = writePos_.load(std::memory_order_relaxed);
    const std::size_t read = readPos_.load(std::memory_order_acquire);
    // Adding kSlots first keeps the unsigned difference from going below zero: write 2 and read
    // 16380 give 7 unread.
    const std::size_t unread = (write + kSlots - read) % kSlots;
    const std::size_t room = kCapacity - unread;
    const std::size_t kept = std::min(room, length);
    for (std::size_t i = 0; i < kept; ++i) {
        ring_[write] = bytes[i];
        write = (write + 1) % kSlots;
    }
    // Release order makes the bytes visible before the new position that Take acquires.
    writePos_.store(write, std::memory_order_release);
    return kept;
}

std::size_t ReceiveRing::Take(char* buffer, std::size_t capacity)
{
    std::size_t read = readPos_.load(std::memory_order_relaxed);
    const std::size_t write = writePos_.load(std::memory_order_acquire);
    const std::size_t count = std::min(capacity, (write + kSlots - read) % kSlots);
    if (count == 0) {
        if (capacity > 0)
            buffer[0] = 0;
        return 0;
    }
    for (std::size_t i = 0; i < count; ++i) {
        buffer[i] = ring_[read];
        read = (read + 1) % kSlots;
    }
    readPos_.store(read, std::memory_order_release);
    return count;
}

std::size_t ReceiveRing::Unread() const { return (writePos_.load() + kSlots - readPos_.load()) % kSlots; }

// This moves the read position, so it belongs to the consuming side.
void ReceiveRing::Clear() { readPos_.store(writePos_.load()); }

} // namespace nokra
