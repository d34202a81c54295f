/*
 * Assembles the wizard from its five pages and registers each under the id by which other pages
 * name it as their successor. The sheet puts its own handler behind Back and copies the shown
 * page's caption to the window.
 */
#include "ui/CSeqWizSheet.h"

#include "ui/CSeqWizPageAddExisting.h"
#include "ui/CSeqWizPageFillTemplates.h"
#include "ui/CSeqWizPageFillTemplatesOptions.h"
#include "ui/CSeqWizPageGeneratorOptions.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/SeqWizPageId.h"

#include <QAbstractButton>

CSeqWizSheet::CSeqWizSheet(QWidget* parent)
    : QWizard(parent),
      m_pIntro(new CSeqWizPageIntro),
      m_pAddExisting(new CSeqWizPageAddExisting),
      m_pFillTemplates(new CSeqWizPageFillTemplates),
      m_pGeneratorOptions(new CSeqWizPageGeneratorOptions),
      m_pFillTemplatesOptions(new CSeqWizPageFillTemplatesOptions)
{
    setWindowTitle(tr("Sequence Wizard"));
    setWizardStyle(QWizard::ClassicStyle);
    // setPage makes the sheet the parent of the page, which is then deleted with it.
    setPage(IntroPage, m_pIntro);
    setPage(AddExistingPage, m_pAddExisting);
    setPage(FillTemplatesPage, m_pFillTemplates);
    setPage(GeneratorOptionsPage, m_pGeneratorOptions);
    setPage(FillTemplatesOptionsPage, m_pFillTemplatesOptions);
    setStartId(IntroPage);

    // Qt's Back leaves a page unchecked; this one checks it first.
    QAbstractButton* back = button(QWizard::BackButton);
    // Removes the wizard's own reaction to the button; left connected, it would go back as well,
    // whatever the check said.
    disconnect(back, nullptr, this, nullptr);
    connect(back, &QAbstractButton::clicked, this, &CSeqWizSheet::OnWizardBack);
    connect(this, &QWizard::currentIdChanged, this, &CSeqWizSheet::showPageCaption);
}

void CSeqWizSheet::OnWizardBack()
{
    if (currentPage() && currentPage()->validatePage())
        back();
}

void CSeqWizSheet::showPageCaption()
{
    // No page is current before the wizard has started, and currentPage is then null.
    if (currentPage())
        setWindowTitle(currentPage()->windowTitle());
}
