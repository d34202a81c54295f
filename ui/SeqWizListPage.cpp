#include "ui/SeqWizListPage.h"

#include "framework/ProgramInfo.h"
#include "pool/PoolInput.h"
#include "ui/WizardTextFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString programName()
{
    return QString::fromLatin1(ProgramInfo::name);
}

} // namespace

SeqWizListPage::SeqWizListPage(const QString& caption, const QString& heading, QWidget* parent)
    : QWizardPage(parent), m_pNewSequence(new QPlainTextEdit), m_pList(new QListWidget)
{
    setWindowTitle(caption);
    setTitle(heading);

    m_pNewSequence->setObjectName(QStringLiteral("newSequence"));
    m_pNewSequence->setTabChangesFocus(true);
    m_pNewSequence->setFixedHeight(m_pNewSequence->fontMetrics().lineSpacing() * 3 + 2 * m_pNewSequence->frameWidth() +
                                   8);
    m_pList->setObjectName(QStringLiteral("sequenceList"));
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);

    struct Command {
        QString text;
        const char* name;
        void (SeqWizListPage::*handler)();
    };
    const Command commands[] = {
        {tr("&Add sequence"), "addSequence", &SeqWizListPage::onAddSequence},
        {tr("&Remove sequence"), "removeSequence", &SeqWizListPage::onRemoveSequence},
        {tr("&Clear list"), "clearList", &SeqWizListPage::onClearList},
        {tr("&Import..."), "import", &SeqWizListPage::onImport},
        {tr("&Export..."), "export", &SeqWizListPage::onExport},
    };
    auto* buttons = new QVBoxLayout;
    for (const Command& command : commands) {
        auto* button = new QPushButton(command.text);
        button->setObjectName(QString::fromLatin1(command.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.handler);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* label = new QLabel(tr("New sequence to add:"));
    label->setBuddy(m_pNewSequence);
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(m_pNewSequence, 1, 0);
    layout->addWidget(m_pList, 2, 0);
    layout->addLayout(buttons, 1, 1, 2, 1);
}

int SeqWizListPage::selectedIndex() const
{
    const QList<QListWidgetItem*> selected = m_pList->selectedItems();
    return selected.isEmpty() ? -1 : m_pList->row(selected.first());
}

// The list box shows the text as typed; the list holds only the letters of its alphabet.
void SeqWizListPage::onAddSequence()
{
    const QString text = m_pNewSequence->toPlainText();
    const int index = selectedIndex();
    if (text.isEmpty()) {
        QMessageBox::warning(this, programName(), tr("Missing sequence!"));
        return;
    }
    insertElement(index, text);
    m_pList->insertItem(index < 0 ? m_pList->count() : index, text);
    m_pNewSequence->clear();
    m_pNewSequence->setFocus();
}

void SeqWizListPage::onRemoveSequence()
{
    const int index = selectedIndex();
    if (index < 0) {
        QMessageBox::warning(this, programName(), tr("No sequence selected!"));
        return;
    }
    removeElement(index);
    delete m_pList->takeItem(index);
}

void SeqWizListPage::onClearList()
{
    if (QMessageBox::question(this, programName(), tr("Remove all sequences?"), QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    clearElements();
    m_pList->clear();
}

// Also after a cancelled or failed import the list box is rebuilt from the list, and from then
// on shows every sequence in its stored form.
void SeqWizListPage::onImport()
{
    WizardTextFile::import(this, [this](std::istream& in) { readElements(in); });
    refillListBox();
}

void SeqWizListPage::onExport()
{
    WizardTextFile::exportTo(this, [this](std::ostream& out) { writeElements(out); });
}

void SeqWizListPage::refillListBox()
{
    m_pList->clear();
    for (int i = 0; i < elementCount(); ++i)
        m_pList->addItem(elementText(i));
}

std::optional<std::vector<std::string>> SeqWizListPage::textsOtherThanList(const std::string& bytes)
{
    try {
        SequenceTexts texts = SequenceTexts::parse(bytes, {});
        if (texts.kind == PoolInput::Kind::SequenceList)
            return std::nullopt;
        // The texts are a member of a local object, which a plain return would copy.
        return std::move(texts.texts);
    } catch (const std::runtime_error&) {
        // A failed parse is no error for the user yet: readElements goes on to read the same bytes
        // as a sequence list.
        return std::nullopt;
    }
}
