/*
 * Implements a byte string that switches from in-place to heap storage as it grows. New blocks
 * come from reserve() alone; the growing methods call it first, then write the letters and set the
 * size last. The heap fields are copied in and out of the raw bytes with memcpy. Shrinking or
 * clearing a buffer on the heap keeps its block for later growth.
 */
#include "framework/LetterBuffer.h"

#include <algorithm>
#include <cstring>
#include <utility>

LetterBuffer::LetterBuffer(std::string_view letters) : LetterBuffer()
{
    reserve(letters.size());
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!letters.empty())
        std::memcpy(data(), letters.data(), letters.size());
    setSize(letters.size());
}

LetterBuffer::LetterBuffer(std::size_t count, char letter) : LetterBuffer()
{
    resize(count, letter);
}

LetterBuffer::LetterBuffer(LetterBuffer&& other) noexcept
{
    std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
    // The block now belongs to this buffer; marking the other as empty and in place keeps its
    // destructor from deleting it.
    other.m_bytes[kTag] = 0;
}

LetterBuffer& LetterBuffer::operator=(const LetterBuffer& other)
{
    // The copy is complete before the old letters are released, so a failed allocation leaves this
    // buffer unchanged.
    if (this != &other)
        *this = LetterBuffer(other);
    return *this;
}

LetterBuffer& LetterBuffer::operator=(LetterBuffer&& other) noexcept
{
    if (this != &other) {
        release();
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.m_bytes[kTag] = 0;
    }
    return *this;
}

LetterBuffer::Heap LetterBuffer::heap() const
{
    Heap block;
    std::memcpy(&block, m_bytes, sizeof block);
    return block;
}

void LetterBuffer::setHeap(const Heap& block)
{
    std::memcpy(m_bytes, &block, sizeof block);
    m_bytes[kTag] = kOnHeap;
}

void LetterBuffer::setSize(std::size_t count)
{
    if (onHeap()) {
        Heap block = heap();
        block.size = static_cast<std::uint32_t>(count);
        setHeap(block);
    } else {
        m_bytes[kTag] = static_cast<unsigned char>(count);
    }
}

void LetterBuffer::release()
{
    if (onHeap())
        delete[] heap().data;
    m_bytes[kTag] = 0;
}

void LetterBuffer::reserve(std::size_t count)
{
    if (count <= capacity())
        return;
    // Doubling keeps repeated push_back cheap: the 32nd letter asks for 32 and gets max(32, 62) =
    // 62, the 63rd gets 124.
    const std::size_t grown = std::max(count, 2 * capacity());
    const std::size_t length = size();
    char* block = new char[grown];
    if (length > 0)
        std::memcpy(block, data(), length);
    // Only now may the old block go, since data() pointed into it during the copy.
    release();
    setHeap({block, static_cast<std::uint32_t>(length), static_cast<std::uint32_t>(grown)});
}

void LetterBuffer::resize(std::size_t count, char letter)
{
    const std::size_t length = size();
    if (count > length) {
        reserve(count);
        std::memset(data() + length, letter, count - length);
    }
    setSize(count);
}

void LetterBuffer::resizeForOverwrite(std::size_t count)
{
    reserve(count);
    setSize(count);
}

void LetterBuffer::push_back(char letter)
{
    const std::size_t length = size();
    reserve(length + 1);
    data()[length] = letter;
    setSize(length + 1);
}

void LetterBuffer::insert(std::size_t position, char letter)
{
    const std::size_t length = size();
    reserve(length + 1);
    // Fetched after reserve(), which may have moved the letters.
    char* letters = data();
    std::memmove(letters + position + 1, letters + position, length - position);
    letters[position] = letter;
    setSize(length + 1);
}

void LetterBuffer::erase(std::size_t position, std::size_t count)
{
    const std::size_t length = size();
    char* letters = data();
    // Erasing 2 letters at position 1 of ACGTA moves 5 - 1 - 2 = 2 letters down and leaves ATA.
    // The range must lie within the string, or the unsigned length would wrap.
    std::memmove(letters + position, letters + position + count, length - position - count);
    setSize(length - count);
}
