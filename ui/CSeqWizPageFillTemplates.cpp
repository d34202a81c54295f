/*
 * Captions the list page for template sequences and sends the wizard on to the options page of a
 * template run.
 */
#include "ui/CSeqWizPageFillTemplates.h"

#include "ui/SeqWizPageId.h"

CSeqWizPageFillTemplates::CSeqWizPageFillTemplates(QWidget* parent)
    : SeqWizListPageOf<SYSDNAEx>(tr("Sequence wizard - Step 2 of 3"),
                                 tr("Complete these sequences and add to the pool:"), parent)
{
}

int CSeqWizPageFillTemplates::nextId() const
{
    return FillTemplatesOptionsPage;
}
