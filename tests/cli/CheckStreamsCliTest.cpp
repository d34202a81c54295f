#include "cli/RepeatReport.h"
#include "cli/RunReport.h"
#include "cli/SequenceNames.h"
#include "cli/StreamedCheck.h"
#include "generator/DuplicateStrands.h"
#include "pool/PoolInput.h"
#include "pool/StreamedSequences.h"
#include "tests/cli/CliFixture.h"

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The check as it runs with the whole pool in memory: the oracle of the check that streams.
CliOutput checkInMemory(const std::string& bytes, const std::string& name, unsigned k, bool names,
                        const LetterRule& rule = {})
{
    std::ostringstream out, err;
    int status = ExitStatus::kFailure;
    try {
        const PoolInput input = PoolInput::parse(bytes, name, rule);
        const RepeatedStrands repeats = findRepeatedStrands(input.pool, k);
        const SequenceNames allNames = SequenceNames::of(input.names);
        if (repeats.empty()) {
            err << "No base strand of length " << k << " occurs twice in " << input.pool.size()
                << " sequences and their reverse complements.\n";
            status = ExitStatus::kSuccess;
        } else {
            out << "Strand\t" << (names ? "Name" : "No.") << "\tPosition\tAs\n";
            RepeatReport::write(out, repeats, names ? &allNames : nullptr);
            err << repeats.size() << " base strands of length " << k << " occur more than once.\n";
        }
    } catch (const std::runtime_error& error) {
        RunReport::fail(err, "check", error.what());
    }
    return {status, {}, err.str(), out.str()};
}

class CheckStreamsCliTest : public CliFixture {
protected:
    // Checks bytes as a file and on standard input, each against the in-memory check.
    void expectSameCheck(const std::string& bytes, unsigned k, const std::string& options = "",
                         const LetterRule& rule = {})
    {
        std::ofstream(m_dir / "pool", std::ios::binary) << bytes;
        ASSERT_TRUE(StreamedCheck::suits(StreamedSequences((m_dir / "pool").string(), rule), k));
        const bool names = options.find("--names") != std::string::npos;
        const std::string arguments = " -k " + std::to_string(k) + " " + options;
        const CliOutput file = run("check pool" + arguments);
        const CliOutput expected = checkInMemory(bytes, "pool", k, names, rule);
        EXPECT_EQ(file.status, expected.status);
        EXPECT_EQ(file.text, expected.text);
        EXPECT_EQ(file.err, expected.err);
        const CliOutput piped = run("check -" + arguments, bytes);
        const CliOutput expectedPiped = checkInMemory(bytes, "standard input", k, names, rule);
        EXPECT_EQ(piped.status, expectedPiped.status);
        EXPECT_EQ(piped.text, expectedPiped.text);
        EXPECT_EQ(piped.err, expectedPiped.err);
    }
};

std::string reverseComplementOf(const std::string& text)
{
    std::string reverse(text.rbegin(), text.rend());
    for (char& letter : reverse)
        letter = "tgcaTGCA"[std::string_view("acgtACGT").find(letter)];
    return reverse;
}

// Random pools as FASTA (names with descriptions, records over several lines, comments) and one
// per line, with copies, reverse complements and palindromes, of mixed lengths and case, under
// every line end.
TEST_F(CheckStreamsCliTest, ReportsAsTheInMemoryCheckOnRandomPools)
{
    std::mt19937 random(2024);
    for (int round = 0; round < 24; ++round) {
        const bool fasta = round % 2 == 0;
        const std::string lineEnd = round % 3 == 0 ? "\n" : round % 3 == 1 ? "\r\n" : "\r";
        std::vector<std::string> texts;
        std::string bytes;
        for (int s = 0; s < 300; ++s) {
            std::string text(random() % 30, 'a');
            for (char& letter : text)
                letter = "acgtACGT"[random() % (round % 4 == 0 ? 2 : 8)];
            if (random() % 5 == 0)
                text += "GAATTC";
            if (!texts.empty() && random() % 3 == 0)
                text += reverseComplementOf(texts[random() % texts.size()]);
            if (text.empty())
                text = "acg";
            texts.push_back(text);
            if (fasta) {
                bytes += ">s" + std::to_string(s) + (s % 3 == 0 ? " a description" : "") + lineEnd;
                bytes += text.substr(0, text.size() / 2) + lineEnd + (s % 7 == 0 ? ";note" + lineEnd : "");
                bytes += text.substr(text.size() / 2) + lineEnd;
            } else {
                bytes += (s % 5 == 0 ? "  " : "") + text + lineEnd + (s % 4 == 0 ? lineEnd : "");
            }
        }
        expectSameCheck(bytes, 1 + round % 8, round % 4 < 2 ? "--names" : "");
    }
}

// Refusals name the first fault that the in-memory reading meets: a byte that no text holds
// anywhere, then the structure of the FASTA records, then the first letter that is no base.
TEST_F(CheckStreamsCliTest, RefusesAsTheInMemoryCheck)
{
    const std::vector<std::string> inputs{
        ">a\nacgtn\n>b\n",                // an empty record after a refused letter
        ">a\nacgtn\n>b\nac\x01gt\n",      // a control byte after a refused letter
        "acgt\nacgx\nac\x7f\n",           // the same in plain lines
        " >a\nacgt\n",                    // text before the first header
        ">a\nacgt\n>b\nac gx\n>c x\nn\n", // the first refused letter, counted without blanks
        "\xEF\xBB\xBF>a d\r\nacgtacgt\r\n>b\racgtac\r",
        "\n\n",
        ">a\n;only a comment\n",
    };
    for (const std::string& input : inputs)
        expectSameCheck(input, 3, "--names");
}

TEST_F(CheckStreamsCliTest, LetterRulesApplyAsInMemory)
{
    expectSameCheck(">a\nacgunnacgu\n>b\nACGU\n", 3, "--rna --drop-invalid", {true, true, false});
}

// More than a piece of the file's reading: lines and CR LF pairs cut between two pieces, and a
// control byte far after a refused letter.
TEST_F(CheckStreamsCliTest, ReadsLinesAcrossThePiecesOfALargeFile)
{
    std::mt19937 random(7);
    for (const std::string lineEnd : {"\r\n", "\r"}) {
        std::string bytes;
        while (bytes.size() < 3 * (std::size_t{1} << 20)) {
            std::string text(20 + random() % 20, 'a');
            for (char& letter : text)
                letter = "acgt"[random() % 4];
            bytes += ">r" + std::to_string(bytes.size()) + lineEnd + text + lineEnd;
        }
        expectSameCheck(bytes, 9);
        expectSameCheck(">bad\nacgtz\n" + bytes + "\x02", 9);
    }
}

} // namespace
