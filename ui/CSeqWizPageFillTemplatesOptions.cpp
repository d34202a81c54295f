#include "ui/CSeqWizPageFillTemplatesOptions.h"

namespace {

using F = OptionField;

// The order in which the fields are taken and checked: the first faulty one is reported.
const std::vector<OptionField> exchangeOrder = {
    F::BaseGCMax, F::BaseGCMin, F::BaseLength, F::GCMax, F::GCMin,      F::MaxHomology, F::NoAUG,
    F::NoFraying, F::NoGGG,     F::NoGUG,      F::NoUUG, F::RandomSeed, F::TmMax,       F::TmMin,
};

} // namespace

CSeqWizPageFillTemplatesOptions::CSeqWizPageFillTemplatesOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 3 of 3"),
                        tr("Please provide parameters for sequences that should be completed:"), exchangeOrder, parent)
{
}
