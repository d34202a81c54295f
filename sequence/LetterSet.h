#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The bytes that a letter rule accepts, as a 256-entry table built once by asking the rule about
// every byte. Text is checked or filtered against the table, never going back to the rule.
class LetterSet {
public:
    // How text is looked up: byte by byte, or by vector shuffles of 16 or 32 bytes.
    enum class Lookup { ByTable, By16Nibbles, By32Nibbles };

    // The lookup is the widest up to widest that the processor and the table allow.
    template <class Rule>
    explicit LetterSet(Rule accepts, Lookup widest = Lookup::By32Nibbles)
    {
        for (std::size_t byte = 0; byte < m_arrAccepted.size(); ++byte)
            m_arrAccepted[byte] = accepts(static_cast<char>(byte));
        splitIntoNibbles(widest);
    }

    Lookup lookup() const { return m_lookup; }

    bool contains(char letter) const { return m_arrAccepted[static_cast<unsigned char>(letter)]; }
    // Writes the accepted bytes of text, in order, from out on; returns the end of what it wrote.
    // out may be text's own first byte. Text that is all accepted, the common case, is copied a
    // block at a time as it is checked.
    char* copyAccepted(std::string_view text, char* out) const;

private:
    // The table as two 16-entry ones, so that a vector shuffle can look up 16 bytes at once: the
    // rows of the table (bytes with the same high nibble) that accept anything are sorted into
    // at most 8 kinds by the low nibbles they accept; a byte is accepted exactly when its low
    // nibble's entry and its high nibble's entry share a kind bit. Tables with more kinds of rows
    // are only looked up byte by byte.
    void splitIntoNibbles(Lookup widest);
    char* copyAcceptedByTable(std::string_view text, char* out) const;
    // 64 bytes a step, 16 or 32 at a time.
    char* copyAcceptedBy16Nibbles(std::string_view text, char* out) const;
    char* copyAcceptedBy32Nibbles(std::string_view text, char* out) const;
    static constexpr std::size_t kBlock = 64;

    std::array<bool, 256> m_arrAccepted{};
    alignas(16) std::array<std::uint8_t, 16> m_arrLowNibble{};
    alignas(16) std::array<std::uint8_t, 16> m_arrHighNibble{};
    Lookup m_lookup = Lookup::ByTable;
};
