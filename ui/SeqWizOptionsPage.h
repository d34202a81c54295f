#pragma once

#include "generator/GenerationConstraints.h"
#include "generator/GenerationRequest.h"
#include "ui/RunOptionsBox.h"

#include <QWizardPage>

#include <map>
#include <string_view>
#include <vector>

// The wizard's two option pages: the request and the constraints of a run, which the user
// edits, imports from a parameter file or exports to one. The fields are taken from the controls
// field by field, each checked right after it is read, in the page's order, and the first field
// that fails stops the taking with a message that names it, and keeps the focus. A field is named
// as its control: numberOfSequences, randomSeed, sequenceLength and baseLength of the request,
// and the names of ConstraintTable's bounds and bans.
class SeqWizOptionsPage : public QWizardPage {
    Q_OBJECT

public:
    // A page's fields: the seed and one group, and the constraints.
    struct Fields {
        GenerationRequest request;
        GenerationConstraints constraints;
    };

    // The fields as last taken from the controls, or as last set. The request has one group;
    // a page without the number of sequences and the sequence length ignores them.
    const GenerationRequest& request() const { return m_Fields.request; }
    const GenerationConstraints& constraints() const { return m_Fields.constraints; }
    // Sets the fields from the request's first group and its seed, and shows them.
    void setFields(const GenerationRequest& request, const GenerationConstraints& constraints);
    // How the run searches; with as many as fit, the request's count is the most that the base
    // strands hold for its length.
    const RunOptions& runOptions() const { return m_RunOptions; }
    void setRunOptions(const RunOptions& options);

    // The names of the page's fields, in the order in which they are taken and checked.
    const std::vector<std::string_view>& fieldOrder() const { return m_vecOrder; }

    // Takes and checks the fields; false keeps the page open.
    bool validatePage() override;
    int nextId() const override { return -1; } // Finish stands in place of Next

    void onImport();
    void onExport();

    // The values that the pages show before the caller fills them.
    static Fields initialFields();

    // A field of the request that a page has, taken right after the field named `after`, or first
    // when that is empty. The bounds and bans of ConstraintTable are taken in the order of their
    // names.
    struct RequestPlace {
        std::string_view field;
        std::string_view after;
    };

protected:
    // A page without the number of sequences and the sequence length exports 0 for both.
    SeqWizOptionsPage(const QString& caption, const QString& heading, const std::vector<RequestPlace>& places,
                      QWidget* parent);

private:
    enum class Exchange { ToControls, FromControls };

    // The order in which a page with these request fields takes and checks its fields.
    static std::vector<std::string_view> exchangeOrder(const std::vector<RequestPlace>& places);

    bool has(std::string_view field) const;
    bool exchange(Exchange direction);
    bool exchangeField(std::string_view field, Exchange direction);
    void refuse(std::string_view field, const QString& expected);
    QWidget* createControl(std::string_view field);
    QLayout* createLayout();

    const std::vector<std::string_view> m_vecOrder;
    Fields m_Fields;
    RunOptions m_RunOptions;
    RunOptionsBox* m_pRunOptions = nullptr;
    std::map<std::string_view, QWidget*> m_Controls;
};
