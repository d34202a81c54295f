/*
 * Registers the order sheet options bound to m_options, which must stay in place during parsing;
 * the values it holds at this point become the defaults shown in the help.
 */
#include "cli/OrderSheetOptions.h"

OrderSheetOptions::OrderSheetOptions(CLI::App& command)
{
    command
        .add_option("--name-prefix", m_options.namePrefix,
                    "Order sheets: a sequence's name is this and its number in the pool, from 0")
        ->capture_default_str();
    command.add_option("--scale", m_options.scale, "Order sheets: synthesis scale")->capture_default_str();
    command.add_option("--purification", m_options.purification, "Order sheets: purification")->capture_default_str();
}
