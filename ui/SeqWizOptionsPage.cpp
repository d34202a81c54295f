#include "ui/SeqWizOptionsPage.h"

#include "framework/ProgramInfo.h"
#include "generator/ConstraintTable.h"
#include "generator/SequenceCount.h"
#include "pool/ParameterFile.h"
#include "ui/ScreenFittedPage.h"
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
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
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

using Range = ConstraintField::Range;

// What the page shows and checks of a field, and where its value lives.
struct PageField {
    QString label;
    std::optional<Range> range;
    Target target;
};

// The request's fields; the bounds and bans are those of ConstraintTable.
struct RequestField {
    std::string_view name;
    const char* label;
    std::optional<Range> range;
    Target (*target)(Fields&);
};

Target countOf(Fields& f)
{
    return &f.request.groups.front().count;
}
Target seedOf(Fields& f)
{
    return &f.request.randomSeed;
}
Target lengthOf(Fields& f)
{
    return &f.request.groups.front().length;
}
Target baseLengthOf(Fields& f)
{
    return &f.request.groups.front().baseLength;
}

const RequestField kRequestFields[] = {
    {"numberOfSequences", QT_TR_NOOP("Number of sequences to generate:"), {}, countOf},
    {"randomSeed", QT_TR_NOOP("Random seed:"), {}, seedOf},
    {"sequenceLength", QT_TR_NOOP("Sequence length:"), {}, lengthOf},
    {"baseLength", QT_TR_NOOP("Base strand length:"), Range{1, 16}, baseLengthOf},
};

// The one place that binds the page's fields, by their names, to the request and the constraints.
PageField pageField(std::string_view name, Fields& fields)
{
    for (const RequestField& field : kRequestFields)
        if (field.name == name)
            return {SeqWizOptionsPage::tr(field.label), field.range, field.target(fields)};
    const ConstraintField& field = ConstraintTable::named(name);
    GenerationConstraints& c = fields.constraints;
    return {QString::fromUtf8(field.label.data(), static_cast<qsizetype>(field.label.size())), field.range,
            field.isFlag() ? Target(Flag{field.flag(c)}) : Target(field.real(c))};
}

// The label without its colon names the field in messages.
QString nameOf(const PageField& field)
{
    QString name = field.label;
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
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < range.low || value > range.high)
        return std::nullopt;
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
    if (!ok || !std::isfinite(value) || (range && !(value >= range->low && value <= range->high)))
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
        const std::optional<SYS_DOUBLE> read = parseReal(edit.text(), range);
        if (!read)
            return range ? SeqWizOptionsPage::tr("a number from %1 to %2")
                               .arg(realText(range->low), realText(range->high))
                         : SeqWizOptionsPage::tr("a number");
        *value = *read;
        return std::nullopt;
    }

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
        if (!read)
            return SeqWizOptionsPage::tr("a whole number from %1 to %2")
                .arg(static_cast<qlonglong>(allowed.low))
                .arg(static_cast<qlonglong>(allowed.high));
        *value = *read;
        return std::nullopt;
    }
};

} // namespace

SeqWizOptionsPage::SeqWizOptionsPage(const QString& caption, const QString& heading,
                                     const std::vector<RequestPlace>& places, QWidget* parent)
    : QWizardPage(parent), m_vecOrder(exchangeOrder(places)), m_Fields(initialFields())
{
    setWindowTitle(caption);
    setTitle(heading);
    ScreenFittedPage::setContent(*this, createLayout());
    exchange(Exchange::ToControls);
}

std::vector<std::string_view> SeqWizOptionsPage::exchangeOrder(const std::vector<RequestPlace>& places)
{
    std::vector<std::string_view> order;
    for (const ConstraintField& field : ConstraintTable::fields())
        order.push_back(field.name);
    std::sort(order.begin(), order.end());
    for (const RequestPlace& place : places) {
        const auto after = std::find(order.begin(), order.end(), place.after);
        Q_ASSERT(place.after.empty() || after != order.end());
        order.insert(place.after.empty() ? order.begin() : std::next(after), place.field);
    }
    return order;
}

// The pages' own values differ from a new pool's request and a new generator's constraints.
SeqWizOptionsPage::Fields SeqWizOptionsPage::initialFields()
{
    Fields fields{{{GenerationGroup{10, 20, 6}}, 1234567}, {}};
    // The only constraint here that departs from the defaults of its type.
    fields.constraints.tmMax = 120.0;
    return fields;
}

bool SeqWizOptionsPage::has(std::string_view field) const
{
    return std::find(m_vecOrder.begin(), m_vecOrder.end(), field) != m_vecOrder.end();
}

// Controls are made in the order in which they are laid out, which is their tab order.
QWidget* SeqWizOptionsPage::createControl(std::string_view field)
{
    const PageField spec = pageField(field, m_Fields);
    QWidget* control = nullptr;
    const Target& target = spec.target;
    if (std::holds_alternative<Flag>(target)) {
        auto* box = new QCheckBox(spec.label);
        box->setLayoutDirection(Qt::RightToLeft);
        control = box;
    } else {
        auto* edit = new QLineEdit;
        if (!std::holds_alternative<SYS_DOUBLE*>(target))
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        control = edit;
    }
    control->setObjectName(QString::fromLatin1(field.data(), static_cast<qsizetype>(field.size())));
    m_Controls[field] = control;
    return control;
}

QLayout* SeqWizOptionsPage::createLayout()
{
    const auto addRows = [this](QFormLayout& form, std::initializer_list<std::string_view> fields) {
        for (std::string_view field : fields)
            if (has(field))
                form.addRow(pageField(field, m_Fields).label, createControl(field));
    };

    auto* top = new QFormLayout;
    addRows(*top, {"numberOfSequences", "randomSeed"});

    auto* uniqueness = new QGroupBox(tr("Uniqueness"));
    addRows(*new QFormLayout(uniqueness), {"sequenceLength", "baseLength"});
    auto* baseStrand = new QGroupBox(tr("Base strand properties"));
    addRows(*new QFormLayout(baseStrand), {"baseGCMin", "baseGCMax"});
    auto* left = new QVBoxLayout;
    left->addWidget(uniqueness);
    left->addWidget(baseStrand);
    auto* structure = new QGroupBox(tr("Structure"));
    addRows(*new QFormLayout(structure), {"maxHairpin", "maxPalindrome", "maxDimer", "maxRCRepeat", "maxRun"});
    left->addWidget(structure);
    left->addStretch();

    auto* sequence = new QGroupBox(tr("Sequence properties"));
    auto* sequenceLayout = new QVBoxLayout(sequence);
    auto* bounds = new QFormLayout;
    addRows(*bounds, {"maxHomology", "gcMin", "gcMax", "tmMin", "tmMax"});
    sequenceLayout->addLayout(bounds);
    auto* bans = new QGridLayout;
    int index = 0;
    for (std::string_view field : {"noGGG", "noFraying", "noAUG", "noGUG", "noUUG"})
        bans->addWidget(createControl(field), index / 2, index % 2, Qt::AlignLeft), ++index;
    sequenceLayout->addLayout(bans);
    auto* distances = new QGroupBox(tr("Distance to every other sequence"));
    addRows(*new QFormLayout(distances), {"minHamming", "minEdit"});
    sequenceLayout->addWidget(distances);

    auto* groups = new QHBoxLayout;
    groups->addLayout(left);
    groups->addWidget(sequence);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto [text, name, handler] : {std::tuple{tr("&Import..."), "import", &SeqWizOptionsPage::onImport},
                                       std::tuple{tr("&Export..."), "export", &SeqWizOptionsPage::onExport}}) {
        auto* button = new QPushButton(text);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }

    m_pRunOptions = new RunOptionsBox(has("numberOfSequences"));
    if (has("numberOfSequences"))
        connect(m_pRunOptions, &RunOptionsBox::asManyAsFitToggled, m_Controls.at("numberOfSequences"),
                [control = m_Controls.at("numberOfSequences")](bool on) { control->setEnabled(!on); });

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addLayout(groups);
    layout->addWidget(m_pRunOptions);
    layout->addLayout(buttons);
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

void SeqWizOptionsPage::setRunOptions(const RunOptions& options)
{
    m_RunOptions = options;
    m_pRunOptions->setOptions(options);
}

bool SeqWizOptionsPage::validatePage()
{
    if (!exchange(Exchange::FromControls))
        return false;
    if (const std::optional<QString> problem = m_pRunOptions->take(m_RunOptions)) {
        QMessageBox::warning(this, QString::fromLatin1(ProgramInfo::name), *problem);
        return false;
    }
    GenerationGroup& group = m_Fields.request.groups.front();
    if (m_RunOptions.asManyAsFit)
        group.count = SequenceCount::asManyAsPossible(group.length, group.baseLength);
    return true;
}

// Field by field: a failing field leaves those before it with their new values.
bool SeqWizOptionsPage::exchange(Exchange direction)
{
    return std::all_of(m_vecOrder.begin(), m_vecOrder.end(),
                       [this, direction](std::string_view field) { return exchangeField(field, direction); });
}

bool SeqWizOptionsPage::exchangeField(std::string_view field, Exchange direction)
{
    const PageField spec = pageField(field, m_Fields);
    const Transfer transfer{*m_Controls.at(field), spec.range, direction == Exchange::ToControls};
    const std::optional<QString> expected =
        std::visit([&transfer](auto target) { return transfer(target); }, spec.target);
    if (expected)
        refuse(field, *expected);
    return !expected;
}

void SeqWizOptionsPage::refuse(std::string_view field, const QString& expected)
{
    QMessageBox::warning(this, QString::fromLatin1(ProgramInfo::name),
                         tr("%1: please enter %2.").arg(nameOf(pageField(field, m_Fields)), expected));
    auto* edit = static_cast<QLineEdit*>(m_Controls.at(field));
    edit->setFocus();
    edit->selectAll();
}

// The values read are checked only when the fields are next taken from the controls. A page
// without the number of sequences and the sequence length reads and discards them.
void SeqWizOptionsPage::onImport()
{
    Fields read = m_Fields;
    if (!WizardTextFile::import(this,
                                [&read](std::istream& in) { ReadParameters(in, read.request, read.constraints); }))
        return;
    GenerationGroup& group = read.request.groups.front();
    if (!has("numberOfSequences"))
        group.count = request().groups.front().count;
    if (!has("sequenceLength"))
        group.length = request().groups.front().length;
    setFields(read.request, read.constraints);
}

void SeqWizOptionsPage::onExport()
{
    if (!exchange(Exchange::FromControls))
        return;
    Fields written = m_Fields;
    GenerationGroup& group = written.request.groups.front();
    if (!has("numberOfSequences"))
        group.count = 0;
    if (!has("sequenceLength"))
        group.length = 0;
    WizardTextFile::exportTo(
        this, [&written](std::ostream& out) { WriteParameters(out, written.request, written.constraints); });
}
