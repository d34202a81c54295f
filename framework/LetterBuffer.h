#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A string of bytes that keeps up to 31 of them in place and longer ones on the heap, in 32
// bytes either way. Pools hold millions of short sequences; in place, a 20- or 30-mer costs no
// allocation and no pointer. Byte 31 tells the two layouts apart: in place it holds the size, on
// the heap kOnHeap, and bytes 0 to 15 hold the heap block's address, size and capacity.
class LetterBuffer {
public:
    static constexpr std::size_t kInPlace = 31;

    LetterBuffer() { m_bytes[kTag] = 0; }
    explicit LetterBuffer(std::string_view letters);
    LetterBuffer(std::size_t count, char letter);
    LetterBuffer(const LetterBuffer& other) : LetterBuffer(other.view()) {}
    LetterBuffer(LetterBuffer&& other) noexcept;
    LetterBuffer& operator=(const LetterBuffer& other);
    LetterBuffer& operator=(LetterBuffer&& other) noexcept;
    ~LetterBuffer() { release(); }

    std::size_t size() const { return onHeap() ? heap().size : m_bytes[kTag]; }
    bool empty() const { return size() == 0; }
    std::size_t capacity() const { return onHeap() ? heap().capacity : kInPlace; }
    char* data() { return onHeap() ? heap().data : reinterpret_cast<char*>(m_bytes); }
    const char* data() const { return onHeap() ? heap().data : reinterpret_cast<const char*>(m_bytes); }
    std::string_view view() const { return {data(), size()}; }

    void reserve(std::size_t count);
    // New bytes hold letter.
    void resize(std::size_t count, char letter);
    // New bytes hold whatever they held: for code that writes them all at once, without filling
    // them first.
    void resizeForOverwrite(std::size_t count);
    void push_back(char letter);
    void insert(std::size_t position, char letter);
    void erase(std::size_t position, std::size_t count);
    void clear() { setSize(0); }

private:
    struct Heap {
        char* data;
        std::uint32_t size;
        std::uint32_t capacity;
    };
    static constexpr std::size_t kTag = 31;
    static constexpr unsigned char kOnHeap = 0xFF;

    bool onHeap() const { return m_bytes[kTag] == kOnHeap; }
    Heap heap() const;
    void setHeap(const Heap& block);
    void setSize(std::size_t count);
    void release();

    alignas(Heap) unsigned char m_bytes[32];
};
