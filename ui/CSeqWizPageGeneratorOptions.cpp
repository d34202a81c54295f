#include "ui/CSeqWizPageGeneratorOptions.h"

namespace {

// Where the request's fields are taken among the bounds and bans: the first faulty field is
// reported.
const std::vector<SeqWizOptionsPage::RequestPlace> requestPlaces = {
    {"randomSeed", {}},
    {"baseLength", "baseGCMin"},
    {"sequenceLength", "noUUG"},
    {"numberOfSequences", "sequenceLength"},
};

} // namespace

CSeqWizPageGeneratorOptions::CSeqWizPageGeneratorOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 2 of 2"), tr("Generate sequences de novo and add to the pool:"),
                        requestPlaces, parent)
{
}
