#pragma once

#include <QWizardPage>

class QButtonGroup;

// The wizard's first page: what the user wants to do.
class CSeqWizPageIntro : public QWizardPage {
    Q_OBJECT

public:
    enum Action { AddExisting = 0, CompleteTemplates = 1, GenerateDeNovo = 2 };

    explicit CSeqWizPageIntro(QWidget* parent = nullptr);

    // The action chosen when the user last went on with Next.
    int action() const { return m_nAction; }

    int nextId() const override;
    bool validatePage() override;

private:
    int m_nAction = AddExisting;
    QButtonGroup* const m_pActions;
};
