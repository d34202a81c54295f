/*
 * Moves the values of an option page between its controls and m_Fields, which holds the request
 * and the constraints of a run. One exchange serves both directions: it walks the page's field
 * order, pairs each control with the address that targetOf gives, and lets the type of that
 * address pick the Transfer overload that shows or reads the value. Import and export work on a
 * copy of the fields, where a count or length that the page does not have can be replaced without
 * touching m_Fields.
 */
#include "ui/SeqWizOptionsPage.h"

#include "framework/ProgramInfo.h"
#include "pool/ParameterFile.h"
#include "ui/WizardTextFile.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace {

using Fields = SeqWizOptionsPage::Fields;

// Wraps the pointer so that a flag stays a type of its own in Target; a bare SYS_INT pointer there
// means a whole number.
struct Flag {
    SYS_INT* value;
};
// Where a field's value lives: a whole number of its type, a real or a flag.
using Target = std::variant<unsigned int*, SYS_INT*, SYS_DOUBLE*, Flag>;

// The one place that binds the page's fields to the request and the constraints.
Target targetOf(OptionField field, Fields& fields)
{
    // Needs a group to be there: initialFields and setFields both leave m_Fields with exactly one.
    GenerationGroup& group = fields.request.groups.front();
    GenerationConstraints& c = fields.constraints;
    switch (field) {
    case OptionField::NumberOfSequences:
        return &group.count;
    case OptionField::RandomSeed:
        return &fields.request.randomSeed;
    case OptionField::SequenceLength:
        return &group.length;
    case OptionField::BaseLength:
        return &group.baseLength;
    case OptionField::BaseGCMin:
        return &c.baseGCMin;
    case OptionField::BaseGCMax:
        return &c.baseGCMax;
    case OptionField::MaxHomology:
        return &c.maxHomology;
    case OptionField::GCMin:
        return &c.gcMin;
    case OptionField::GCMax:
        return &c.gcMax;
    case OptionField::TmMin:
        return &c.tmMin;
    case OptionField::TmMax:
        return &c.tmMax;
    case OptionField::NoGGG:
        return Flag{&c.noGGG};
    case OptionField::NoFraying:
        return Flag{&c.noFraying};
    case OptionField::NoAUG:
        return Flag{&c.noAUG};
    case OptionField::NoGUG:
        return Flag{&c.noGUG};
    case OptionField::NoUUG:
        return Flag{&c.noUUG};
    }
    // The switch returns for every enumerator; this gives the function a value on the path behind
    // it.
    return Flag{&c.noUUG};
}

// Both ends are allowed values.
struct Range {
    double min;
    double max;
};

// Without a range, a whole number is bounded by its type alone and a real has only to be finite.
// Flags have no use for one.
struct FieldSpec {
    OptionField field;
    const char* label;
    const char* objectName;
    std::optional<Range> range;
};

// GC contents and the homology are fractions, although the labels say "%".
const FieldSpec fieldSpecs[] = {
    {OptionField::NumberOfSequences, QT_TR_NOOP("Number of sequences to generate:"), "numberOfSequences", {}},
    {OptionField::RandomSeed, QT_TR_NOOP("Random seed:"), "randomSeed", {}},
    {OptionField::SequenceLength, QT_TR_NOOP("Sequence length:"), "sequenceLength", {}},
    {OptionField::BaseLength, QT_TR_NOOP("Base strand length:"), "baseLength", Range{1, 16}},
    {OptionField::BaseGCMin, QT_TR_NOOP("BSGC% min:"), "baseGCMin", Range{0, 1}},
    {OptionField::BaseGCMax, QT_TR_NOOP("BSGC% max.:"), "baseGCMax", Range{0, 1}},
    {OptionField::MaxHomology, QT_TR_NOOP("Max. homology:"), "maxHomology", Range{0, 1}},
    {OptionField::GCMin, QT_TR_NOOP("GC% min.:"), "gcMin", Range{0, 1}},
    {OptionField::GCMax, QT_TR_NOOP("GC% max.:"), "gcMax", Range{0, 1}},
    {OptionField::TmMin, QT_TR_NOOP("Tm min. (°C):"), "tmMin", {}},
    {OptionField::TmMax, QT_TR_NOOP("Tm max. (°C):"), "tmMax", {}},
    {OptionField::NoGGG, QT_TR_NOOP("No GGG"), "noGGG", {}},
    {OptionField::NoFraying, QT_TR_NOOP("No Fraying"), "noFraying", {}},
    {OptionField::NoAUG, QT_TR_NOOP("No AUG"), "noAUG", {}},
    {OptionField::NoGUG, QT_TR_NOOP("No GUG"), "noGUG", {}},
    {OptionField::NoUUG, QT_TR_NOOP("No UUG"), "noUUG", {}},
};

// Relies on fieldSpecs having a row for each OptionField, so a new enumerator needs its row there
// as well as its case in targetOf.
const FieldSpec& specOf(OptionField field)
{
    return *std::find_if(std::begin(fieldSpecs), std::end(fieldSpecs),
                         [field](const FieldSpec& spec) { return spec.field == field; });
}

// The table holds the untranslated labels; the translation is looked up at each call.
QString labelOf(const FieldSpec& spec)
{
    return SeqWizOptionsPage::tr(spec.label);
}

// The label without its colon names the field in messages.
QString nameOf(const FieldSpec& spec)
{
    QString name = labelOf(spec);
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

QString realText(SYS_DOUBLE value)
{
    return QString::number(value, 'g', 15);
}

// A whole number of the member's type within the range; one too big for the type is refused,
// never wrapped.
template <class Integer>
std::optional<Integer> parseInteger(const QString& text, Range range)
{
    bool ok = false;
    // Sets ok to false for empty text and for numbers beyond 64 bits, so these are refused before
    // the range is looked at.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < range.min || value > range.max)
        return std::nullopt;
    // The cast cannot change the value, since the ranges passed in lie within the type. For a base
    // length, 16 gets here and 17 does not.
    return static_cast<Integer>(value);
}

// A field's own range comes first, then the limits of its type. For a 32-bit unsigned int these
// are 0 to 4294967295, which a double holds exactly.
template <class Integer>
Range integerRange(const std::optional<Range>& range)
{
    return range.value_or(Range{static_cast<double>(std::numeric_limits<Integer>::min()),
                                static_cast<double>(std::numeric_limits<Integer>::max())});
}

std::optional<SYS_DOUBLE> parseReal(const QString& text, const std::optional<Range>& range)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || (range && !(value >= range->min && value <= range->max)))
        return std::nullopt;
    return value;
}

// Moves one field between its control and its target; on a refused entry, says what it expects.
struct Transfer {
    // Has to be a QCheckBox for a Flag and a QLineEdit for the other targets, as createControl
    // makes them; the static casts below depend on it.
    QWidget& control;
    std::optional<Range> range;
    bool toControls;

    // A nonzero flag shows as checked, and a checked box is read back as 1. A box cannot hold a
    // wrong entry, so nothing is ever refused here.
    std::optional<QString> operator()(Flag flag) const
    {
        auto& box = static_cast<QCheckBox&>(control);
        if (toControls)
            box.setChecked(*flag.value != 0);
        else
            *flag.value = box.isChecked() ? 1 : 0;
        return std::nullopt;
    }

    std::optional<QString> operator()(SYS_DOUBLE* value) const
    {
        auto& edit = static_cast<QLineEdit&>(control);
        if (toControls) {
            edit.setText(realText(*value));
            return std::nullopt;
        }
        // The target is written only once the entry has passed, so a refused one leaves the old
        // value in place.
        const std::optional<SYS_DOUBLE> read = parseReal(edit.text(), range);
        if (!read)
            return range
                       ? SeqWizOptionsPage::tr("a number from %1 to %2").arg(realText(range->min), realText(range->max))
                       : SeqWizOptionsPage::tr("a number");
        *value = *read;
        return std::nullopt;
    }

    // Serves unsigned int and SYS_INT. For a SYS_DOUBLE pointer the overload above wins, because a
    // plain function is preferred to an equally good template.
    template <class Integer>
    std::optional<QString> operator()(Integer* value) const
    {
        auto& edit = static_cast<QLineEdit&>(control);
        if (toControls) {
            edit.setText(QString::number(*value));
            return std::nullopt;
        }
        const Range allowed = integerRange<Integer>(range);
        const std::optional<Integer> read = parseInteger<Integer>(edit.text(), allowed);
        // The limits are held as doubles; cast to whole numbers, large ones are written out in the
        // message instead of in exponent form.
        if (!read)
            return SeqWizOptionsPage::tr("a whole number from %1 to %2")
                .arg(static_cast<qlonglong>(allowed.min))
                .arg(static_cast<qlonglong>(allowed.max));
        *value = *read;
        return std::nullopt;
    }
};

} // namespace

SeqWizOptionsPage::SeqWizOptionsPage(const QString& caption, const QString& heading, std::vector<OptionField> order,
                                     QWidget* parent)
    : QWizardPage(parent), m_vecOrder(std::move(order)), m_Fields(initialFields())
{
    setWindowTitle(caption);
    setTitle(heading);
    // Has to come before the exchange: createLayout fills m_Controls, in which the exchange looks
    // up each field of the page.
    setLayout(createLayout());
    exchange(Exchange::ToControls);
}

// The pages' own values differ from a new pool's request and a new generator's constraints.
SeqWizOptionsPage::Fields SeqWizOptionsPage::initialFields()
{
    Fields fields{{{GenerationGroup{10, 20, 6}}, 1234567}, {}};
    // The only constraint here that departs from the defaults of its type.
    fields.constraints.tmMax = 120.0;
    return fields;
}

bool SeqWizOptionsPage::has(OptionField field) const
{
    return std::find(m_vecOrder.begin(), m_vecOrder.end(), field) != m_vecOrder.end();
}

// Controls are made in the order in which they are laid out, which is their tab order.
QWidget* SeqWizOptionsPage::createControl(OptionField field)
{
    const FieldSpec& spec = specOf(field);
    QWidget* control = nullptr;
    // Here only the kind of target counts: a flag gets a check box, a number a line edit.
    const Target target = targetOf(field, m_Fields);
    if (std::holds_alternative<Flag>(target)) {
        auto* box = new QCheckBox(labelOf(spec));
        // Puts the box to the right of its text, as the line edits stand to the right of their
        // labels.
        box->setLayoutDirection(Qt::RightToLeft);
        control = box;
    } else {
        auto* edit = new QLineEdit;
        // Keeps signs and letters out while the user types, but lets the field be empty or out of
        // range; that is found when the value is read.
        if (!std::holds_alternative<SYS_DOUBLE*>(target))
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        control = edit;
    }
    control->setObjectName(QString::fromLatin1(spec.objectName));
    // The map does not own the control: the layout hands it to the page or a group box as its
    // parent.
    m_Controls[field] = control;
    return control;
}

QLayout* SeqWizOptionsPage::createLayout()
{
    // Leaves out the fields that the page's order lacks, so one layout serves pages with different
    // fields. The sequence here settles where a field stands; m_vecOrder settles when it is
    // checked.
    const auto addRows = [this](QFormLayout& form, std::initializer_list<OptionField> fields) {
        for (OptionField field : fields)
            if (has(field))
                form.addRow(labelOf(specOf(field)), createControl(field));
    };

    auto* top = new QFormLayout;
    addRows(*top, {OptionField::NumberOfSequences, OptionField::RandomSeed});

    auto* uniqueness = new QGroupBox(tr("Uniqueness"));
    // A layout constructed with the group box as parent becomes that box's layout and belongs to
    // it, so no pointer is kept.
    addRows(*new QFormLayout(uniqueness), {OptionField::SequenceLength, OptionField::BaseLength});
    auto* baseStrand = new QGroupBox(tr("Base strand properties"));
    addRows(*new QFormLayout(baseStrand), {OptionField::BaseGCMin, OptionField::BaseGCMax});
    auto* left = new QVBoxLayout;
    left->addWidget(uniqueness);
    left->addWidget(baseStrand);
    left->addStretch();

    auto* sequence = new QGroupBox(tr("Sequence properties"));
    auto* sequenceLayout = new QVBoxLayout(sequence);
    auto* bounds = new QFormLayout;
    addRows(*bounds,
            {OptionField::MaxHomology, OptionField::GCMin, OptionField::GCMax, OptionField::TmMin, OptionField::TmMax});
    sequenceLayout->addLayout(bounds);
    auto* bans = new QGridLayout;
    int index = 0;
    // The bans are made without asking has(), so they appear on every page. They go two to a row:
    // NoGUG has index 3 and lands in row 3 / 2 = 1, column 3 % 2 = 1.
    for (OptionField field :
         {OptionField::NoGGG, OptionField::NoFraying, OptionField::NoAUG, OptionField::NoGUG, OptionField::NoUUG})
        bans->addWidget(createControl(field), index / 2, index % 2, Qt::AlignLeft), ++index;
    sequenceLayout->addLayout(bans);

    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(sequence);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto [text, name, handler] : {std::tuple{tr("&Import..."), "import", &SeqWizOptionsPage::OnImport},
                                       std::tuple{tr("&Export..."), "export", &SeqWizOptionsPage::OnExport}}) {
        auto* button = new QPushButton(text);
        button->setObjectName(QString::fromLatin1(name));
        // Keeps Enter in a line edit from starting an import or export.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addLayout(buttons);
    // Still without a parent; setLayout in the constructor gives it and the widgets in it to the
    // page.
    return layout;
}

// The page keeps exactly one group.
void SeqWizOptionsPage::setFields(const GenerationRequest& request, const GenerationConstraints& constraints)
{
    m_Fields.request.randomSeed = request.randomSeed;
    // Groups after the first are dropped, and a request without groups gets the page's starting
    // group, so that targetOf can rely on front().
    m_Fields.request.groups = {request.groups.empty() ? initialFields().request.groups.front()
                                                      : request.groups.front()};
    m_Fields.constraints = constraints;
    // Showing values refuses nothing, so the result can be ignored.
    exchange(Exchange::ToControls);
}

bool SeqWizOptionsPage::validatePage()
{
    return exchange(Exchange::FromControls);
}

// Field by field: a failing field leaves those before it with their new values.
bool SeqWizOptionsPage::exchange(Exchange direction)
{
    // all_of stops at the first false, so the user gets one message at a time and later fields are
    // not read.
    return std::all_of(m_vecOrder.begin(), m_vecOrder.end(),
                       [this, direction](OptionField field) { return exchangeField(field, direction); });
}

bool SeqWizOptionsPage::exchangeField(OptionField field, Exchange direction)
{
    const Transfer transfer{*m_Controls.at(field), specOf(field).range, direction == Exchange::ToControls};
    // The address is asked for anew at every exchange and not stored with the control, because
    // setFields assigns the vector of groups, after which an old pointer into it might no longer
    // hold.
    const std::optional<QString> expected =
        std::visit([&transfer](auto target) { return transfer(target); }, targetOf(field, m_Fields));
    if (expected)
        refuse(field, *expected);
    return !expected;
}

void SeqWizOptionsPage::refuse(OptionField field, const QString& expected)
{
    // With 50 entered for the lowest GC content the text reads "GC% min.: please enter a number
    // from 0 to 1." Both parts are filled in by a single arg call, so a percent sign in the label
    // is not taken for a place marker.
    QMessageBox::warning(this, QString::fromLatin1(ProgramInfo::name),
                         tr("%1: please enter %2.").arg(nameOf(specOf(field)), expected));
    // The cast holds because flags are never refused, so the control is a line edit.
    auto* edit = static_cast<QLineEdit*>(m_Controls.at(field));
    edit->setFocus();
    // The next keystroke then replaces the refused entry.
    edit->selectAll();
}

// The values read are checked only when the fields are next taken from the controls. A page
// without the number of sequences and the sequence length reads and discards them.
void SeqWizOptionsPage::OnImport()
{
    // Reading into a copy leaves the page as it was when the import returns false.
    Fields read = m_Fields;
    if (!WizardTextFile::import(this,
                                [&read](std::istream& in) { ReadParameters(in, read.request, read.constraints); }))
        return;
    GenerationGroup& group = read.request.groups.front();
    // The page has no control to show or change this value, so the one it already holds replaces
    // the one from the file; the length below is treated the same way.
    if (!has(OptionField::NumberOfSequences))
        group.count = request().groups.front().count;
    if (!has(OptionField::SequenceLength))
        group.length = request().groups.front().length;
    setFields(read.request, read.constraints);
}

void SeqWizOptionsPage::OnExport()
{
    // Takes the entries from the controls first, so the file gets what the user sees. After a
    // refused entry nothing is written, though the fields before it keep their new values.
    if (!exchange(Exchange::FromControls))
        return;
    // The zeros below are meant for the file alone; m_Fields keeps its count and length.
    Fields written = m_Fields;
    GenerationGroup& group = written.request.groups.front();
    if (!has(OptionField::NumberOfSequences))
        group.count = 0;
    if (!has(OptionField::SequenceLength))
        group.length = 0;
    WizardTextFile::exportTo(
        this, [&written](std::ostream& out) { WriteParameters(out, written.request, written.constraints); });
}
