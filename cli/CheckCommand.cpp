#include "cli/CheckCommand.h"

#include "cli/DuplicateStrands.h"
#include "cli/PoolInput.h"

#include <ostream>
#include <stdexcept>

CheckCommand::CheckCommand(CLI::App& app)
    : m_pCommand(app.add_subcommand("check", "Check that no base strand occurs twice in a pool"))
{
    m_pCommand->add_option("POOL", m_strPool, "Pool file, sequence list, FASTA or one sequence per line")
        ->required();
    m_pCommand->add_option("-k,--base-length", m_nBaseLength, "Base strand length")
        ->required()
        ->check(CLI::PositiveNumber);
}

bool CheckCommand::given() const
{
    return m_pCommand->parsed();
}

// Columns: the strand, the sequence's number and the window's start in it, whether the window
// is the strand itself or its reverse complement, and the sequence.
int CheckCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    PoolInput input;
    try {
        input = PoolInput::read(m_strPool);
    } catch (const std::runtime_error& error) {
        err << "quorvane-cli: " << error.what() << '\n';
        return 2;
    }
    const std::vector<DuplicateStrand> duplicates = findDuplicateStrands(input.pool, m_nBaseLength);
    if (duplicates.empty()) {
        err << "No base strand of length " << m_nBaseLength << " occurs twice in " << input.pool.size()
            << " sequences and their reverse complements.\n";
        return 0;
    }
    out << "Strand\tNo.\tPosition\tAs\tSequence\n";
    for (const DuplicateStrand& duplicate : duplicates)
        for (const StrandOccurrence& at : duplicate.occurrences)
            out << duplicate.strand << '\t' << at.sequence << '\t' << at.position << '\t'
                << (at.reverse ? "reverse complement" : "strand") << '\t' << input.pool[at.sequence].text() << '\n';
    err << duplicates.size() << " base strands of length " << m_nBaseLength << " occur more than once.\n";
    return 1;
}
