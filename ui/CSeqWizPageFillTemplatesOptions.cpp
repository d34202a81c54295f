#include "ui/CSeqWizPageFillTemplatesOptions.h"

namespace {

// Where the request's fields are taken among the bounds and bans: the first faulty field is
// reported.
const std::vector<SeqWizOptionsPage::RequestPlace> requestPlaces = {
    {"baseLength", "baseGCMin"},
    {"randomSeed", "noUUG"},
};

} // namespace

CSeqWizPageFillTemplatesOptions::CSeqWizPageFillTemplatesOptions(QWidget* parent)
    : SeqWizOptionsPage(tr("Sequence wizard - Step 3 of 3"),
                        tr("Please provide parameters for sequences that should be completed:"), requestPlaces, parent)
{
}
