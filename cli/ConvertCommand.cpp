#include "cli/ConvertCommand.h"

#include "cli/PoolInput.h"
#include "cli/PoolOutput.h"

#include <ostream>
#include <stdexcept>

ConvertCommand::ConvertCommand(CLI::App& app)
    : m_pCommand(app.add_subcommand("convert", "Convert between pool files, sequence lists, FASTA, tables and order sheets")),
      m_orderOptions(*m_pCommand)
{
    m_pCommand->add_option("IN", m_strInput, "Pool file, sequence list, FASTA or one sequence per line")
        ->required();
    m_pCommand->add_option("OUT", m_strOutput, "Output file: .pool, .txt, .fasta, .fa, .csv, .tsv, .tubes.csv, .plate96.csv or .plate384.csv")->required();
}

bool ConvertCommand::given() const
{
    return m_pCommand->parsed();
}

int ConvertCommand::run(std::istream&, std::ostream&, std::ostream& err)
{
    try {
        const PoolInput input = PoolInput::read(m_strInput);
        PoolOutput::write(m_strOutput, input.pool, input.records, input.conditions.value_or(TmConditions{}), 0,
                          m_orderOptions.options());
    } catch (const std::runtime_error& error) {
        err << "quorvane-cli: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
