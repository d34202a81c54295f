/*
 * Registers the letter options and the input file argument on a command, bound by reference, so
 * the InputOptions object and the caller's path must stay in place until the command line is
 * parsed.
 */
#include "cli/InputOptions.h"

InputOptions::InputOptions(CLI::App& command)
{
    command.add_flag("--drop-invalid", m_bDropInvalid,
                     "Drop letters other than a, c, g and t from input sequences instead of refusing them");
    command.add_flag("--rna", m_bRna, "Read u in input sequences as t");
}

void InputOptions::addInputFile(CLI::App& command, const std::string& name, std::string& path)
{
    command
        .add_option(name, path,
                    "Pool file, sequence list, FASTA, analysis table or one sequence per line (gzip or not); - is "
                    "standard input")
        ->required();
}
