#include "pool/AnalysisTable.h"
#include "pool/ExportFormat.h"
#include "pool/PoolInput.h"
#include "pool/SequenceStream.h"
#include "pool/StreamedExport.h"
#include "sequence/FastaReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Rng = std::mt19937;

std::size_t below(Rng& rng, std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(rng);
}

// The pieces FASTA files are made of, the awkward ones often: every line end, blank and comment
// lines, headers with blanks after them or none at all, u, IUPAC codes and bytes that no text
// holds among the letters, text before the first header, records without a letter.
std::string randomFasta(Rng& rng)
{
    static const std::vector<std::string> kEnds{"\n", "\r\n", "\r"};
    static const std::vector<std::string> kHeaders{"s", "seq 7 description", "", " ", "a\tb  ", "x,y"};
    static const std::string kLetters = "acgtACGTacgtacgtuUn- \t";
    std::string text = below(rng, 8) == 0 ? "\xEF\xBB\xBF" : "";
    if (below(rng, 20) == 0)
        text += "acgt" + kEnds[below(rng, 3)];
    const std::size_t records = below(rng, 12);
    for (std::size_t r = 0; r < records; ++r) {
        const std::string& end = kEnds[below(rng, 3)];
        text += ">" + kHeaders[below(rng, kHeaders.size())] + std::to_string(below(rng, 3) == 0 ? r : 0) + end;
        for (std::size_t line = below(rng, 4) + (below(rng, 25) != 0); line > 0; --line) {
            if (below(rng, 10) == 0)
                text += below(rng, 2) == 0 ? ";comment" + end : "  " + end;
            for (std::size_t i = below(rng, 40); i > 0; --i)
                text += below(rng, 60) == 0 ? kLetters[below(rng, kLetters.size())] : "acgt"[below(rng, 4)];
            text += end;
        }
    }
    if (below(rng, 40) == 0)
        text.insert(below(rng, text.size() + 1), 1, '\x01');
    if (below(rng, 3) == 0 && !text.empty())
        text.pop_back(); // no line end at the end, or half of a CR LF
    return text;
}

std::string gzipped(std::string_view text)
{
    z_stream z{};
    deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&z, static_cast<uLong>(text.size())) + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// One sequence a line, blanks around them and blank lines among them.
std::string randomLines(Rng& rng)
{
    static const std::vector<std::string> kLines{"acgt", "  ACGTacgt\t", "", " ", "acgu", "ac gt", "acgtn"};
    static const std::vector<std::string> kEnds{"\n", "\r\n", "\r"};
    std::string text = below(rng, 8) == 0 ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = below(rng, 12); i > 0; --i)
        text += kLines[below(rng, below(rng, 4) == 0 ? kLines.size() : 2)] + kEnds[below(rng, 3)];
    return text;
}

// FASTA or lines, plain, gzip in one member or two, or gzip cut short.
std::string randomFile(Rng& rng)
{
    const std::string text = below(rng, 3) == 0 ? randomLines(rng) : randomFasta(rng);
    switch (below(rng, 6)) {
    case 0:
        return gzipped(text);
    case 1:
        return gzipped(text.substr(0, text.size() / 2)) + gzipped(text.substr(text.size() / 2));
    case 2: {
        const std::string whole = gzipped(text);
        return whole.substr(0, below(rng, whole.size()));
    }
    default:
        return text;
    }
}

std::string contentOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void save(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The named table of analyze, in JSON.
std::string wholeAnalysis(const PoolInput& input)
{
    std::ostringstream out;
    AnalysisTable table(out, AnalysisTable::Format::Json, TmConditions{}, false, true);
    table.addAll(
        input.pool, 0,
        [&](SizeType i) { return i < input.names.size() ? std::string(fastaName(input.names[i])) : std::to_string(i); },
        {});
    table.finish();
    return out.str();
}

// The bytes of the file in format (nullptr: the analysis), or the refusal, of the input read whole.
std::string wholeResult(const std::string& path, const LetterRule& rule, const ExportFormat::Format* format)
{
    try {
        const PoolInput input = PoolInput::read(path, rule);
        if (!format)
            return wholeAnalysis(input);
        return ExportFormat::files(*format, {input.pool, input.records, input.names, TmConditions{}}).front();
    } catch (const std::runtime_error& error) {
        return std::string("refused: ") + error.what();
    }
}

void streamedResult(SequenceStream& stream, const std::string& path, const ExportFormat::Format* format,
                    std::ostream& out)
{
    if (format)
        StreamedExport::write(stream, path, *format, out);
    else
        StreamedExport::analyze(stream, out, AnalysisTable::Format::Json, TmConditions{}, false, true);
}

} // namespace

// Reads of a part of a few bytes put every line end, byte-order mark and gzip header across the
// parts' borders.
TEST(StreamedExportTest, MatchesTheWholeReadingOnRandomFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string input = folder.filePath("in.fa").toStdString();
    const std::string output = folder.filePath("out.fa").toStdString();
    const std::vector<LetterRule> rules{{}, {true, false, false}, {false, true, false}};
    const std::vector<const ExportFormat::Format*> formats{
        ExportFormat::formatNamed("fasta"), ExportFormat::formatNamed("fasta"), ExportFormat::formatNamed("csv"),
        ExportFormat::formatNamed("tsv"), nullptr};
    Rng rng(20240611);
    std::size_t streamed = 0;
    std::size_t refused = 0;
    for (int round = 0; round < 1000; ++round) {
        save(input, randomFile(rng));
        const LetterRule rule = rules[below(rng, rules.size())];
        const std::size_t part = below(rng, 3) == 0 ? InputStream::kPart : 1 + below(rng, 9);
        const ExportFormat::Format* format = formats[below(rng, formats.size())];
        const std::string expected = wholeResult(input, rule, format);
        save(output, "old");
        std::string got;
        std::ostringstream out;
        const bool toStandardOutput = !format || below(rng, 20) != 0; // the fsync of a file takes the time
        try {
            SequenceStream stream(input, rule, part);
            if (!stream.streams())
                continue;
            ++streamed;
            streamedResult(stream, toStandardOutput ? "-" : output, format, out);
            got = toStandardOutput ? out.str() : contentOf(output);
        } catch (const std::runtime_error& error) {
            got = std::string("refused: ") + error.what();
            ++refused;
            EXPECT_EQ(contentOf(output), "old");
            EXPECT_EQ(out.str(), "");
        }
        ASSERT_EQ(got, expected) << "round " << round << ", parts of " << part << " bytes, "
                                 << (format ? format->name : "analysis");
    }
    EXPECT_GT(streamed, 500u);
    EXPECT_GT(refused, 150u);
}

// A file that cannot be written leaves no part of itself, and is reported only after the input,
// whose refusal comes first as it does when the input is read whole.
TEST(StreamedExportTest, ReportsTheInputBeforeTheOutput)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string input = folder.filePath("in.fa").toStdString();
    const std::string missing = folder.filePath("no/such/folder/out.fa").toStdString();
    std::ostringstream out;
    const auto outcome = [&](const std::string& text) {
        save(input, text);
        try {
            SequenceStream stream(input, {});
            StreamedExport::write(stream, missing, *ExportFormat::formatNamed("fasta"), out);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(outcome(">a\nacgx\n"), input + ": sequence No. 0 (a): 'x' at position 4 is not one of a, c, g and t");
    EXPECT_EQ(outcome(">a\nacgt\n"),
              "couldn't open " + missing + ": No such file or directory (an old file of that name is left as it was)");
}
