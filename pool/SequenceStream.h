#pragma once

#include "framework/SYSTypes.h"
#include "pool/InputStream.h"
#include "pool/PoolInput.h"
#include "sequence/FastaReader.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sequences of an input file as PoolInput::read reads them, handed on a batch at a time when
// the input is FASTA or one sequence per line, so that memory holds one batch whatever the input's size; an input of
// another kind is read whole. Refusals are those of PoolInput::read, word for word and in its
// order: when the input holds several faults, the one reported is the one that reading it whole
// reports (the file or its gzip data first, then bytes that no text holds, then the first fault
// of the FASTA layout, then the first refused letter), so the input is read to its end first.
class SequenceStream {
public:
    // The headers (of FASTA) and letters (checked under the rule) of consecutive records.
    class Batch {
    public:
        bool named() const { return m_bNamed; }
        SizeType first() const { return m_nFirst; }
        std::size_t size() const { return m_vecEnds.size(); }
        std::string_view header(std::size_t i) const { return part(m_headers, m_vecHeaderEnds, i); }
        std::string_view letters(std::size_t i) const { return part(m_letters, m_vecEnds, i); }
        std::size_t bases() const { return m_letters.size(); }

    private:
        friend class SequenceStream;
        static std::string_view part(const std::string& text, const std::vector<std::size_t>& ends, std::size_t i)
        {
            const std::size_t begin = i == 0 ? 0 : ends[i - 1];
            return std::string_view(text).substr(begin, ends[i] - begin);
        }
        void clear();

        SizeType m_nFirst = 0;
        bool m_bNamed = false;
        std::string m_headers;
        std::vector<std::size_t> m_vecHeaderEnds;
        std::string m_letters;
        std::vector<std::size_t> m_vecEnds;
    };
    using Visit = std::function<void(const Batch& batch)>;

    // Opens path ("-" for standard input) and reads as far as the kind of its text is told.
    SequenceStream(const std::string& path, const LetterRule& rule, std::size_t part = InputStream::kPart);

    // Whether forEach reads the input: FASTA or one sequence per line.
    bool streams() const { return m_bStreams; }
    // The rest read, and the whole as PoolInput::read gives it; once only, instead of forEach.
    PoolInput whole();
    // For an input that streams: visit(batch) for each batch in order. Throws, once the input has been read to its
    // end, the refusal that PoolInput::read gives; the batches after a refused letter are not
    // handed on.
    void forEach(const Visit& visit);

private:
    bool readMore();
    // The complete lines of m_buffer (all of them at the end), taken out of it.
    void takeLines(bool atEnd);
    void takeLine(std::string_view line, std::size_t number);
    void takeRecord(bool named);
    void handOn(const Visit& visit);

    std::string m_strShownPath;
    LetterRule m_rule;
    InputStream m_input;
    std::string m_buffer;
    bool m_bEnd = false;
    bool m_bStreams = false;
    bool m_bFasta = false;
    bool m_bBinary = false;
    std::optional<std::string> m_layoutFault;
    std::optional<std::string> m_letterFault;
    std::size_t m_nLines = 0;
    FastaReader m_reader;
    FastaRecord m_record;
    std::string m_letters;
    SizeType m_nRecords = 0;
    Batch m_batch;
};
