#pragma once

#include "sequence/SYSDNA.h"
#include "ui/SeqWizListPage.h"

// Plain sequences that go into the pool as they are.
class CSeqWizPageAddExisting : public SeqWizListPageOf<SYSDNA> {
    Q_OBJECT

public:
    explicit CSeqWizPageAddExisting(QWidget* parent = nullptr);

    int nextId() const override;
};
