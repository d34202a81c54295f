/*
 * Builds the text of a bash completion script from the live option definitions, so new options and
 * subcommands appear in it by themselves. The app is walked once to collect the subcommand names
 * and one case branch of option words for each, and these are then spliced into a fixed shell
 * function.
 */
#include "cli/BashCompletion.h"

namespace {

// The option words of a command: each long name with --, each short one with -.
std::string optionWords(const CLI::App& command)
{
    std::string words;
    for (const CLI::Option* option : command.get_options()) {
        for (const std::string& name : option->get_lnames())
            words += (words.empty() ? "--" : " --") + name;
        for (const std::string& name : option->get_snames())
            words += (words.empty() ? "-" : " -") + name;
    }
    return words;
}

} // namespace

std::string BashCompletion::script(const CLI::App& app)
{
    std::string names;        // the subcommands, as compgen takes them
    std::string alternatives; // the same as a case pattern
    std::string cases;
    // The empty filter asks for all subcommands defined; the call without an argument would give
    // only those parsed on this run.
    for (const CLI::App* command : app.get_subcommands({})) {
        names += (names.empty() ? "" : " ") + command->get_name();
        alternatives += (alternatives.empty() ? "" : "|") + command->get_name();
        cases += "    " + command->get_name() + ") words=\"" + optionWords(*command) + "\" ;;\n";
    }
    // The part before the first hyphen names the function: "tool-cli" gives "_tool_cli". A name
    // without a hyphen is taken whole.
    const std::string function = "_" + app.get_name().substr(0, app.get_name().find('-')) + "_cli";
    // In the script, the loop covers the words after the tool's name and before the cursor, and
    // the last one that names a subcommand is kept. For "tool-cli check --n" the slice holds just
    // "check", so "--n" completes from the options of check.
    return "# bash completion for " + app.get_name() + "\n" + function +
           "()\n"
           "{\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} command= word words\n"
           "    for word in \"${COMP_WORDS[@]:1:COMP_CWORD-1}\"; do\n"
           "        case $word in " +
           alternatives + ") command=$word ;; esac\n" +
           "    done\n"
           "    case $command in\n" +
           cases + "    *) words=\"" + optionWords(app) +
           "\" ;;\n"
           "    esac\n"
           "    if [[ $cur == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$words\" -- \"$cur\"))\n"
           "    elif [[ -z $command ]]; then\n"
           "        COMPREPLY=($(compgen -W \"" +
           names +
           "\" -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -F " +
           function + " " + app.get_name() + "\n";
}
