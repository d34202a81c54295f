#pragma once

#include "ui/SeqWizOptionsPage.h"

// The options of a de novo run: how many sequences of which length, and their constraints.
class CSeqWizPageGeneratorOptions : public SeqWizOptionsPage {
    Q_OBJECT

public:
    explicit CSeqWizPageGeneratorOptions(QWidget* parent = nullptr);
};
