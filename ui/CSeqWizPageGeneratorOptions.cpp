#include "ui/CSeqWizPageGeneratorOptions.h"

namespace {

// The order in which the fields are taken and checked: the first faulty one is reported.
const std::vector<std::string_view> exchangeOrder = {
    "randomSeed", "baseGCMax", "baseGCMin", "baseLength", "gcMax", "gcMin",          "maxHomology",
    "noAUG",      "noFraying", "noGGG",     "noGUG",      "noUUG", "sequenceLength", "numberOfSequences",
    "tmMax",      "tmMin",
};

} // namespace

CSeqWizPageGeneratorOptions::CSeqWizPageGeneratorOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 2 of 2"), tr("Generate sequences de novo and add to the pool:"),
                        exchangeOrder, parent)
{
}
