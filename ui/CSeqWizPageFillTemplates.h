#pragma once

#include "sequence/SYSDNAEx.h"
#include "ui/SeqWizListPage.h"

// Template sequences, in IUPAC ambiguity codes, whose open positions the generator fills.
class CSeqWizPageFillTemplates : public SeqWizListPageOf<SYSDNAEx> {
    Q_OBJECT

public:
    explicit CSeqWizPageFillTemplates(QWidget* parent = nullptr);

    int nextId() const override;
};
