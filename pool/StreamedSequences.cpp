#include "pool/StreamedSequences.h"

#include "pool/ChunkedLines.h"
#include "pool/InputFile.h"
#include "sequence/FastaReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace {

// A regular file that is not gzip, opened; -1 for every other input.
int openedPlainFile(const std::string& path)
{
    if (path == "-")
        return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    unsigned char magic[2] = {0, 0};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::pread(fd, magic, 2, 0) >= 0 &&
        !InputFile::isGzip(std::string_view(reinterpret_cast<const char*>(magic), 2)))
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

std::uint64_t sizeOf(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

// The kind of the text by its first line that is not blank.
PoolInput::Kind kindOf(ChunkedLines& lines)
{
    std::string_view line;
    while (lines.next(line))
        if (!PoolInput::trimmed(line).empty())
            return PoolInput::kindOf(line);
    return PoolInput::Kind::Lines;
}

} // namespace

StreamedSequences::StreamedSequences(const std::string& path, const LetterRule& rule)
    : m_strPath(path), m_strName(path == "-" ? "standard input" : path), m_rule(rule), m_nFd(openedPlainFile(path))
{
    if (m_nFd >= 0) {
        m_nBytes = sizeOf(m_nFd);
        ChunkedLines lines(m_nFd, m_strName);
        m_kind = kindOf(lines);
    } else {
        m_held = InputFile::read(path);
        m_nBytes = m_held.size();
        ChunkedLines lines{std::string_view(m_held)};
        m_kind = kindOf(lines);
    }
}

StreamedSequences::~StreamedSequences()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

PoolInput StreamedSequences::whole() const
{
    return m_nFd >= 0 ? PoolInput::read(m_strPath, m_rule) : PoolInput::parse(m_held, m_strName, m_rule);
}

void StreamedSequences::visitLines(ChunkedLines& lines, const Visit& visit, std::exception_ptr& refusal) const
{
    std::string letters;
    SizeType index = 0;
    // A refused letter is reported once the records of the whole text have been read, as
    // PoolInput reads them all before it checks their letters.
    const auto take = [&](std::string_view text, const std::string* header) {
        if (!refusal) {
            try {
                SequenceLetters::checkedInto(letters, text, m_rule, [&] {
                    return PoolInput::where(m_strName, index,
                                            header ? std::optional<std::string_view>(*header) : std::nullopt);
                });
                visit(index, letters, header);
            } catch (const InvalidLetter&) {
                refusal = std::current_exception();
            }
        }
        ++index;
    };
    std::string_view line;
    if (m_kind == PoolInput::Kind::Fasta) {
        FastaReader reader(m_strName);
        FastaRecord done;
        while (lines.next(line))
            if (reader.add(line, lines.number(), done))
                take(done.text, &done.header);
        if (reader.finish(done))
            take(done.text, &done.header);
    } else {
        while (lines.next(line))
            if (const std::string_view text = PoolInput::trimmed(line); !text.empty())
                take(text, nullptr);
    }
}

void StreamedSequences::forEach(const Visit& visit) const
{
    if (m_nFd >= 0 && ::lseek(m_nFd, 0, SEEK_SET) != 0)
        throw std::runtime_error("cannot read " + m_strName + ": the file cannot be read again");
    ChunkedLines lines = m_nFd >= 0 ? ChunkedLines(m_nFd, m_strName) : ChunkedLines(std::string_view(m_held));
    std::exception_ptr refusal;
    try {
        visitLines(lines, visit, refusal);
    } catch (const std::runtime_error&) {
        if (lines.readFailed())
            throw;
        lines.drain();
        if (!lines.isText())
            PoolInput::refuseBinary(m_strName);
        throw;
    }
    if (!lines.isText())
        PoolInput::refuseBinary(m_strName);
    if (m_nFd >= 0 && (lines.bytesRead() != m_nBytes || sizeOf(m_nFd) != m_nBytes))
        throw std::runtime_error("cannot read " + m_strName + ": the file changed while it was read");
    if (refusal)
        std::rethrow_exception(refusal);
}
