#pragma once

#include <QWizard>

class CSeqWizPageAddExisting;
class CSeqWizPageFillTemplates;
class CSeqWizPageFillTemplatesOptions;
class CSeqWizPageGeneratorOptions;
class CSeqWizPageIntro;

// The sequence wizard: what to do, then the sequences or the options for it. It changes
// nothing itself; the caller fills the option pages, runs it and, after Finish, reads the
// chosen action and the pages of its path. Back follows the path the user came by; leaving a
// page by Back, like Next and Finish, takes and checks its fields, and a failing check keeps the
// page open. Each page's caption is the window's title while the page is shown.
class CSeqWizSheet : public QWizard {
    Q_OBJECT

public:
    explicit CSeqWizSheet(QWidget* parent = nullptr);

    CSeqWizPageIntro& intro() const { return *m_pIntro; }
    CSeqWizPageAddExisting& addExisting() const { return *m_pAddExisting; }
    CSeqWizPageFillTemplates& fillTemplates() const { return *m_pFillTemplates; }
    CSeqWizPageGeneratorOptions& generatorOptions() const { return *m_pGeneratorOptions; }
    CSeqWizPageFillTemplatesOptions& fillTemplatesOptions() const { return *m_pFillTemplatesOptions; }

private:
    void OnWizardBack();
    void showPageCaption();

    CSeqWizPageIntro* const m_pIntro;
    CSeqWizPageAddExisting* const m_pAddExisting;
    CSeqWizPageFillTemplates* const m_pFillTemplates;
    CSeqWizPageGeneratorOptions* const m_pGeneratorOptions;
    CSeqWizPageFillTemplatesOptions* const m_pFillTemplatesOptions;
};
