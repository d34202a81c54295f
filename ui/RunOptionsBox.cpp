#include "ui/RunOptionsBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include <cmath>
#include <limits>

namespace {

struct StrategyChoice {
    DesignStrategy strategy;
    const char* caption;
};

const StrategyChoice kStrategies[] = {
    {DesignStrategy::Walk, QT_TR_NOOP("Random walk (reproducible from the seed)")},
    {DesignStrategy::Pruned, QT_TR_NOOP("Pruned search (fast under tight bounds)")},
    {DesignStrategy::Max, QT_TR_NOOP("Largest library")},
};

QLineEdit* numberEdit(const char* name, const QString& pattern, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setPlaceholderText(RunOptionsBox::tr("0: none"));
    return edit;
}

} // namespace

RunOptionsBox::RunOptionsBox(bool offerAsManyAsFit, QWidget* parent)
    : QGroupBox(tr("Search"), parent),
      m_pStrategy(new QComboBox(this)),
      m_pReferences(new QLabel(this)),
      m_pMaxSteps(numberEdit("maxSteps", QStringLiteral("[0-9]*"), this)),
      m_pTimeLimit(numberEdit("timeLimit", QStringLiteral("[0-9]*[.]?[0-9]*"), this))
{
    m_pStrategy->setObjectName(QStringLiteral("strategy"));
    for (const StrategyChoice& choice : kStrategies)
        m_pStrategy->addItem(tr(choice.caption), static_cast<int>(choice.strategy));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Strategy:"), m_pStrategy);
    if (offerAsManyAsFit) {
        m_pAsManyAsFit = new QCheckBox(tr("As many sequences as the base strands hold"), this);
        m_pAsManyAsFit->setObjectName(QStringLiteral("asManyAsFit"));
        connect(m_pAsManyAsFit, &QCheckBox::toggled, this, &RunOptionsBox::asManyAsFitToggled);
        form->addRow(QString(), m_pAsManyAsFit);
    }
    auto* references = new QHBoxLayout;
    m_pReferences->setObjectName(QStringLiteral("references"));
    m_pReferences->setWordWrap(true);
    references->addWidget(m_pReferences, 1);
    auto* choose = new QPushButton(tr("&Avoid..."), this);
    choose->setObjectName(QStringLiteral("chooseReferences"));
    choose->setAutoDefault(false);
    connect(choose, &QPushButton::clicked, this, &RunOptionsBox::chooseReferences);
    references->addWidget(choose);
    auto* clear = new QPushButton(tr("N&one"), this);
    clear->setObjectName(QStringLiteral("clearReferences"));
    clear->setAutoDefault(false);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_References.clear();
        showReferences();
    });
    references->addWidget(clear);
    form->addRow(tr("References to avoid:"), references);
    auto* limits = new QHBoxLayout;
    limits->addWidget(m_pMaxSteps);
    limits->addWidget(new QLabel(tr("steps or"), this));
    limits->addWidget(m_pTimeLimit);
    limits->addWidget(new QLabel(tr("seconds"), this));
    form->addRow(tr("Stop after:"), limits);
    showReferences();
}

void RunOptionsBox::setOptions(const RunOptions& options)
{
    m_pStrategy->setCurrentIndex(m_pStrategy->findData(static_cast<int>(options.strategy)));
    if (m_pAsManyAsFit)
        m_pAsManyAsFit->setChecked(options.asManyAsFit);
    m_References = options.references;
    showReferences();
    m_pMaxSteps->setText(options.limits.steps ? QString::number(options.limits.steps) : QString());
    m_pTimeLimit->setText(options.limits.seconds > 0 ? QString::number(options.limits.seconds, 'g', 15) : QString());
}

std::optional<QString> RunOptionsBox::take(RunOptions& options)
{
    bool ok = true;
    const QString steps = m_pMaxSteps->text();
    const std::uint64_t stepLimit = steps.isEmpty() ? 0 : steps.toULongLong(&ok);
    if (!ok) {
        m_pMaxSteps->setFocus();
        return tr("Steps: please enter a whole number from 0 to %1.").arg(std::numeric_limits<std::uint64_t>::max());
    }
    const QString seconds = m_pTimeLimit->text();
    const double timeLimit = seconds.isEmpty() ? 0.0 : seconds.toDouble(&ok);
    if (!ok || !std::isfinite(timeLimit) || timeLimit < 0) {
        m_pTimeLimit->setFocus();
        return tr("Seconds: please enter a number of seconds, 0 or more.");
    }
    options.strategy = static_cast<DesignStrategy>(m_pStrategy->currentData().toInt());
    options.asManyAsFit = m_pAsManyAsFit && m_pAsManyAsFit->isChecked();
    options.references = m_References;
    options.limits = {stepLimit, timeLimit};
    return std::nullopt;
}

void RunOptionsBox::chooseReferences()
{
    const QStringList files = QFileDialog::getOpenFileNames(
        this, tr("References to avoid"), m_References.isEmpty() ? QString() : QFileInfo(m_References.back()).path(),
        tr("Sequence files (*.fa *.fasta *.fna *.txt *.gz);;All Files (*)"));
    if (files.isEmpty())
        return;
    m_References = files;
    showReferences();
}

void RunOptionsBox::showReferences()
{
    QStringList names;
    for (const QString& path : m_References)
        names << QFileInfo(path).fileName();
    m_pReferences->setText(names.isEmpty() ? tr("none") : names.join(QStringLiteral(", ")));
    m_pReferences->setToolTip(m_References.join(QLatin1Char('\n')));
}
