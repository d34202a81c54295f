#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

// What sequence text read from a user's file may hold. A sequence is read from the letters
// a, c, g and t in either case, white space ignored; by default any other character refuses it,
// since dropping one silently would join its neighbours into windows that are not in the input.
struct LetterRule {
    bool dropInvalid = false; // drop other characters instead, as typed sequences are read
    bool rna = false;         // read u and U as t and T
    bool ambiguity = false;   // also the IUPAC codes of templates (n, r, y, ...)
};

// A character that the rule refuses, with its place.
class InvalidLetter : public std::runtime_error {
public:
    InvalidLetter(const std::string& where, char letter, std::size_t position);

    char letter() const { return m_cLetter; }
    std::size_t position() const { return m_nPosition; }

private:
    char m_cLetter;
    std::size_t m_nPosition;
};

class SequenceLetters {
public:
    // The letters of text under the rule, white space removed and u turned into t with rna.
    // Throws InvalidLetter for the first refused character, its position counted from 1 among
    // the characters that are not white space; where names the sequence in the message.
    static std::string checked(std::string_view text, const LetterRule& rule, const std::string& where);
    // The same into letters, whose room is kept for the next text; the name is made only when a
    // character is refused.
    static void checkedInto(std::string& letters, std::string_view text, const LetterRule& rule,
                            const std::function<std::string()>& where);
};
