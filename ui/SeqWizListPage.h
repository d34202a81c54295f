#pragma once

#include "pool/SequenceListFile.h"

#include <QWizardPage>

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

class QListWidget;
class QPlainTextEdit;

// The wizard's two list pages: a list of sequences that the user types in, imports or exports.
// The list box shows one line per element; the element type is the subclass's.
class SeqWizListPage : public QWizardPage {
    Q_OBJECT

public:
    void onAddSequence();
    void onRemoveSequence();
    void onClearList();
    void onImport();
    void onExport();

protected:
    SeqWizListPage(const QString& caption, const QString& heading, QWidget* parent);

    // index -1 appends.
    virtual void insertElement(int index, const QString& text) = 0;
    virtual void removeElement(int index) = 0;
    virtual void clearElements() = 0;
    virtual int elementCount() const = 0;
    virtual QString elementText(int index) const = 0;
    virtual void readElements(std::istream& in) = 0;
    virtual void writeElements(std::ostream& out) const = 0;

    // The sequence texts of a FASTA file, a table with a "Sequence" column or one sequence per
    // line, told apart by content; nothing for a sequence list, or for a file that is none of
    // these, which is then read as a sequence list.
    static std::optional<std::vector<std::string>> textsOtherThanList(const std::string& bytes);

private:
    // The selected line, -1 when there is none.
    int selectedIndex() const;
    void refillListBox();

    QPlainTextEdit* const m_pNewSequence;
    QListWidget* const m_pList;
};

// A list page over one element type, SYSDNA or SYSDNAEx, built from text by its text
// constructor, which drops every character that is not one of its letters.
template <class Sequence>
class SeqWizListPageOf : public SeqWizListPage {
public:
    const SYSVector<Sequence>& sequences() const { return m_vecSequences; }

protected:
    using SeqWizListPage::SeqWizListPage;

    void insertElement(int index, const QString& text) override
    {
        Sequence element(text.toStdString().c_str());
        if (index < 0)
            m_vecSequences.push_back(std::move(element));
        else
            m_vecSequences.insert(m_vecSequences.begin() + index, std::move(element));
    }
    void removeElement(int index) override { m_vecSequences.erase(m_vecSequences.begin() + index); }
    void clearElements() override { m_vecSequences.clear(); }
    int elementCount() const override { return static_cast<int>(m_vecSequences.size()); }
    QString elementText(int index) const override
    {
        return QString::fromStdString(m_vecSequences[static_cast<std::size_t>(index)].text());
    }
    void readElements(std::istream& in) override
    {
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (const auto texts = textsOtherThanList(bytes)) {
            m_vecSequences.clear();
            for (const std::string& text : *texts)
                m_vecSequences.push_back(Sequence(text.c_str()));
            return;
        }
        std::istringstream list(bytes);
        ReadSequenceList(list, m_vecSequences);
    }
    void writeElements(std::ostream& out) const override { WriteSequenceList(out, m_vecSequences); }

private:
    SYSVector<Sequence> m_vecSequences;
};
