#pragma once

#include "ui/SeqWizOptionsPage.h"

// The options of a template run: the constraints of the completed sequences, whose number and lengths the templates
// give.
class CSeqWizPageFillTemplatesOptions : public SeqWizOptionsPage {
    Q_OBJECT

public:
    explicit CSeqWizPageFillTemplatesOptions(QWidget* parent = nullptr);
};
