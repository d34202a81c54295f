#include "ui/CSeqWizPageFillTemplatesOptions.h"

namespace {

// The order in which the fields are taken and checked: the first faulty one is reported.
const std::vector<std::string_view> exchangeOrder = {
    "baseGCMax", "baseGCMin", "baseLength", "gcMax", "gcMin",      "maxHomology", "noAUG",
    "noFraying", "noGGG",     "noGUG",      "noUUG", "randomSeed", "tmMax",       "tmMin",
};

} // namespace

CSeqWizPageFillTemplatesOptions::CSeqWizPageFillTemplatesOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 3 of 3"),
                        tr("Please provide parameters for sequences that should be completed:"), exchangeOrder, parent)
{
}
