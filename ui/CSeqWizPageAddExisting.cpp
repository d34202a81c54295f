#include "ui/CSeqWizPageAddExisting.h"

CSeqWizPageAddExisting::CSeqWizPageAddExisting(QWidget* parent)
    : SeqWizListPageOf<SYSDNA>(tr("Sequence wizard - Step 2 of 2"), tr("Add these sequences to the pool:"), parent)
{
}

int CSeqWizPageAddExisting::nextId() const
{
    return -1; // Finish stands in place of Next
}
