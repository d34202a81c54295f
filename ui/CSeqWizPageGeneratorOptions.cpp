#include "ui/CSeqWizPageGeneratorOptions.h"

namespace {

using F = OptionField;

// The order in which the fields are taken and checked: the first faulty one is reported.
const std::vector<OptionField> exchangeOrder = {
    F::RandomSeed, F::BaseGCMax, F::BaseGCMin, F::BaseLength, F::GCMax, F::GCMin,          F::MaxHomology,
    F::NoAUG,      F::NoFraying, F::NoGGG,     F::NoGUG,      F::NoUUG, F::SequenceLength, F::NumberOfSequences,
    F::TmMax,      F::TmMin,
};

} // namespace

CSeqWizPageGeneratorOptions::CSeqWizPageGeneratorOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 2 of 2"), tr("Generate sequences de novo and add to the pool:"),
                        exchangeOrder, parent)
{
}
