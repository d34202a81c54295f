#include "cli/CheckCommand.h"

#include "cli/NumberValidator.h"
#include "cli/RepeatReport.h"
#include "cli/RunReport.h"
#include "cli/StreamedCheck.h"
#include "framework/AvailableMemory.h"
#include "generator/DuplicateStrands.h"
#include "generator/ReferenceMatches.h"
#include "pool/PoolInput.h"
#include "pool/ReferenceFile.h"
#include "pool/StreamedSequences.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

CheckCommand::CheckCommand(CLI::App& app)
    : CliCommand(app, "check", "Check that no base strand occurs twice in a pool"), m_inputOptions(*m_pCommand)
{
    m_pCommand->footer("Each occurrence of a repeated strand is one line: the strand (the smaller of its two "
                       "spellings), the sequence's No. (counted from 0, as in analyze and pool files) or, with "
                       "--names, its FASTA name, the window's position in the sequence (counted from 1), and "
                       "whether the window reads as the strand or as its reverse complement. Up to K = 16 a FASTA "
                       "file or one of a sequence per line is read in passes, in a bitmap of 4^K bits and the "
                       "repeats' occurrences; otherwise memory grows with the pool, not with K. A check that "
                       "cannot fit in the memory left to it is refused with its estimate. --min-hamming and --min-edit "
                       "list each pair of sequences closer than D on one line: both numbers, both FASTA names "
                       "(empty for inputs without names) and the distance; Hamming distance compares only "
                       "sequences of one length.\nExit status: 0 no repeat and no close pair, 1 repeats, close "
                       "pairs, a file that cannot be read or too little memory, 2 usage.");
    InputOptions::addInputFile(*m_pCommand, "POOL", m_strPool);
    m_pCommand->add_option("-k,--base-length", m_nBaseLength, "Base strand length (bases, 1 or more)")
        ->check(NumberValidator::wholeFrom<unsigned int>(1));
    m_pCommand->add_flag("--names", m_bNames, "Name sequences by their FASTA names instead of their numbers");
    m_pCommand->add_option("--avoid", m_vecAvoidFiles,
                           "References (FASTA or one sequence per line, gzip or not; repeatable): also list the "
                           "pool's windows that they hold in either orientation, with the first place there");
    m_distanceCheck.addOptions(*m_pCommand);
}

int CheckCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    if (m_nBaseLength == 0 && !m_distanceCheck.requested())
        return RunReport::usage(err, "check", "--base-length is required (or --min-hamming or --min-edit)");
    PoolInput input;
    try {
        const StreamedSequences sequences(m_strPool, m_inputOptions.rule());
        if (m_vecAvoidFiles.empty() && !m_distanceCheck.requested() && StreamedCheck::suits(sequences, m_nBaseLength))
            return StreamedCheck::run(sequences, m_nBaseLength, m_bNames, out, err);
        input = sequences.whole();
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "check", error.what());
    }
    for (const std::string& warning : input.warnings)
        RunReport::warn(err, "check", warning);
    ReferenceStrands references;
    if (!m_vecAvoidFiles.empty() && m_nBaseLength == 0)
        return RunReport::usage(err, "check", "--avoid needs --base-length");
    if (!m_vecAvoidFiles.empty() && m_nBaseLength > kLongestMatchedStrand)
        return RunReport::usage(err, "check",
                                "--avoid takes base lengths up to " + std::to_string(kLongestMatchedStrand));
    try {
        for (const std::string& path : m_vecAvoidFiles)
            ReferenceFile::read(path, references);
    } catch (const std::runtime_error& error) {
        return RunReport::fail(err, "check", error.what());
    }
    const int strandStatus = m_nBaseLength > 0 ? checkStrands(input, references, out, err) : ExitStatus::kSuccess;
    return m_distanceCheck.report(input, out, err) ? ExitStatus::kFailure : strandStatus;
}

int CheckCommand::checkStrands(const PoolInput& input, const ReferenceStrands& references, std::ostream& out,
                               std::ostream& err) const
{
    const std::uint64_t needed = leastMemoryOfRepeatedStrands(input.pool, m_nBaseLength);
    if (const std::uint64_t available = AvailableMemory::bytes(); needed > available)
        return RunReport::fail(err, "check", StreamedCheck::tooLittleMemory(needed, available, m_nBaseLength));
    const RepeatedStrands duplicates = findRepeatedStrands(input.pool, m_nBaseLength);
    const std::vector<ReferenceMatch> matches = m_vecAvoidFiles.empty()
                                                    ? std::vector<ReferenceMatch>{}
                                                    : findReferenceMatches(input.pool, references, m_nBaseLength);
    const SequenceNames allNames = m_bNames ? SequenceNames::of(input.names) : SequenceNames();
    const SequenceNames* names = m_bNames ? &allNames : nullptr;
    const std::string occurrenceColumns = std::string("Strand\t") + (m_bNames ? "Name" : "No.") + "\tPosition\tAs";
    if (duplicates.empty()) {
        err << "No base strand of length " << m_nBaseLength << " occurs twice in " << input.pool.size()
            << " sequences and their reverse complements.\n";
    } else {
        out << occurrenceColumns << '\n';
        RepeatReport::write(out, duplicates, names);
        err << duplicates.size() << " base strands of length " << m_nBaseLength << " occur more than once.\n";
    }
    if (!matches.empty()) {
        out << occurrenceColumns << "\tReference\tReference position\n";
        std::string line;
        for (const ReferenceMatch& match : matches) {
            line = match.strand;
            RepeatReport::appendOccurrence(line, match.occurrence, names);
            out << line << '\t' << references.records()[match.record].name << '\t' << match.position + 1 << '\n';
        }
        err << matches.size() << " windows of length " << m_nBaseLength << " occur in the references too.\n";
    }
    return duplicates.empty() && matches.empty() ? ExitStatus::kSuccess : ExitStatus::kFailure;
}
