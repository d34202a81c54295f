#include "cli/GenerateCommand.h"

#include "cli/GeneratorRun.h"
#include "cli/RunReport.h"
#include "generator/SYSUniqueDNAGen.h"

#include <array>
#include <charconv>

namespace {

// COUNT,LENGTH,K as three unsigned decimal numbers; false for anything else.
bool parseGroup(const std::string& text, std::array<unsigned int, 3>& fields)
{
    const char* position = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto [next, error] = std::from_chars(position, end, fields[i]);
        if (error != std::errc() || next == position)
            return false;
        const bool last = i + 1 == fields.size();
        if (last ? next != end : next == end || *next != ',')
            return false;
        position = next + 1;
    }
    return true;
}

} // namespace

GenerateCommand::GenerateCommand(CLI::App& app)
    : m_pCommand(app.add_subcommand("generate", "Generate new unique DNA sequences de novo")), m_options(*m_pCommand)
{
    CLI::Option* count = m_pCommand->add_option("--count", m_nCount, "Number of sequences")->capture_default_str();
    CLI::Option* length = m_pCommand->add_option("--length", m_nLength, "Sequence length")->capture_default_str();
    m_pCommand
        ->add_option("--group", m_vecGroups,
                     "A group COUNT,LENGTH,K of the request (repeatable); replaces --count, --length, --base-length")
        ->excludes(count)
        ->excludes(length)
        ->excludes(m_options.baseLengthOption());
}

bool GenerateCommand::given() const
{
    return m_pCommand->parsed();
}

std::vector<GenerateCommand::Group> GenerateCommand::groups(std::string& problem) const
{
    if (m_vecGroups.empty())
        return {{m_nCount, m_nLength, m_options.baseLength()}};
    std::vector<Group> result;
    for (const std::string& text : m_vecGroups) {
        std::array<unsigned int, 3> fields{};
        if (!parseGroup(text, fields)) {
            problem = "invalid group '" + text + "' (expected COUNT,LENGTH,K)";
            return {};
        }
        if (fields[2] < 1 || fields[2] > 16) {
            problem = "group '" + text + "': the base length must be 1 to 16";
            return {};
        }
        result.push_back({fields[0], fields[1], fields[2]});
    }
    return result;
}

int GenerateCommand::run(std::istream&, std::ostream& out, std::ostream& err)
{
    std::string problem = m_options.problem().value_or("");
    const std::vector<Group> request = problem.empty() ? groups(problem) : std::vector<Group>{};
    for (const Group& group : request)
        if (problem.empty() && group.length < group.baseLength)
            problem = "the sequence length " + std::to_string(group.length) + " is below the base length " +
                      std::to_string(group.baseLength);
    if (!problem.empty())
        return RunReport::fail(err, "generate", problem);

    SYSVector<SYSDNA> pool;
    try {
        pool = m_options.readPool();
    } catch (const std::exception& error) {
        return RunReport::fail(err, "generate", error.what());
    }
    SYSUniqueDNAGen gen(&pool, nullptr, 1);
    m_options.configure(gen);
    SYSVector<unsigned int> counts, lengths, baseLengths;
    unsigned long long requested = 0;
    for (const Group& group : request) {
        counts.push_back(group.count);
        lengths.push_back(group.length);
        baseLengths.push_back(group.baseLength);
        requested += group.count;
    }
    gen.SetNoOfSeqs(counts);
    gen.SetSeqLength(lengths);
    gen.SetBaseLength(baseLengths);
    gen.SetFunction(0);

    const std::size_t before = pool.size();
    const GeneratorRun::Outcome outcome = GeneratorRun::execute(gen, m_options.showProgress(), "sequences", err);
    RunReport::printNew(out, pool, before);
    return RunReport::finish(err, "generate", outcome, {"added", "sequences", "fewer than requested", pool.size() - before, requested});
}
