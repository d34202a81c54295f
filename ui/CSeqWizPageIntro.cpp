/*
 * Offers three radio buttons and turns the checked one into the id of the next page. Routing reads
 * the buttons directly, while the stored action changes only in validatePage.
 */
#include "ui/CSeqWizPageIntro.h"

#include "ui/SeqWizPageId.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CSeqWizPageIntro::CSeqWizPageIntro(QWidget* parent) : QWizardPage(parent), m_pActions(new QButtonGroup(this))
{
    setWindowTitle(tr("Sequence wizard - Step 1"));

    auto* group = new QGroupBox(tr("What would you like to do ?"));
    auto* buttons = new QVBoxLayout(group);
    const QString texts[] = {tr("Add existing sequences to the pool"),
                             tr("Complete existing sequences and add to the pool"),
                             tr("Generate sequences de novo and add to the pool")};
    // The action's value serves as both button id and index into texts, so the array must keep the
    // enum's order: 1 is CompleteTemplates.
    for (int action = AddExisting; action <= GenerateDeNovo; ++action) {
        auto* button = new QRadioButton(texts[action]);
        m_pActions->addButton(button, action);
        buttons->addWidget(button);
    }
    m_pActions->button(m_nAction)->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
}

int CSeqWizPageIntro::nextId() const
{
    // m_nAction would lag here: with button 1 newly checked it still holds 0 until validatePage
    // runs.
    switch (m_pActions->checkedId()) {
    case AddExisting:
        return AddExistingPage;
    case CompleteTemplates:
        return FillTemplatesPage;
    default:
        return GeneratorOptionsPage;
    }
}

bool CSeqWizPageIntro::validatePage()
{
    m_nAction = m_pActions->checkedId();
    return true;
}
