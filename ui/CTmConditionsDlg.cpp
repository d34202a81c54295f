#include "ui/CTmConditionsDlg.h"

#include "framework/ProgramInfo.h"
#include "sequence/ConcentrationCheck.h"
#include "sequence/TmMethod.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// In TmMethod order: a button's id is the method's code.
const char* const methodTexts[] = {
    QT_TR_NOOP("Automatic"),    QT_TR_NOOP("Wallace (2AT4GC)"), QT_TR_NOOP("GC%"), QT_TR_NOOP("n-n Breslauer (mod.)"),
    QT_TR_NOOP("n-n Sugimoto"), QT_TR_NOOP("n-n SantaLucia"),
};

// The rules of thumb work without the strand concentration.
bool usesSampleConc(int method)
{
    // A code without a button, such as -1, also counts as using it.
    return method != Wallace && method != GCPercent;
}

// The names of the concentrations in refusals, before the value and the reason.
const char* concentrationName(ConcentrationCheck::Kind kind)
{
    switch (kind) {
    case ConcentrationCheck::Kind::Sample:
        return QT_TRANSLATE_NOOP("CTmConditionsDlg", "The sample concentration");
    case ConcentrationCheck::Kind::Salt:
        return QT_TRANSLATE_NOOP("CTmConditionsDlg", "The salt concentration");
    case ConcentrationCheck::Kind::Formamide:
        break;
    }
    return QT_TRANSLATE_NOOP("CTmConditionsDlg", "The formamide concentration");
}

QLineEdit* numberEdit(const char* objectName)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(objectName));
    return edit;
}

} // namespace

CTmConditionsDlg::CTmConditionsDlg(QWidget* parent)
    : QDialog(parent),
      m_pMethods(new QButtonGroup(this)),
      m_pSampleConc(numberEdit("sampleConc")),
      m_pSaltConc(numberEdit("saltConc")),
      m_pFormamideConc(numberEdit("formamideConc"))
{
    setWindowTitle(tr("Set Tm conditions for the pool"));

    auto* methods = new QVBoxLayout;
    methods->addWidget(new QLabel(tr("Method:")));
    // The loop value picks the text and becomes the button's id, so methodTexts needs one entry
    // for each code from Automatic to NNSantaLucia, in order.
    for (int method = Automatic; method <= NNSantaLucia; ++method) {
        auto* button = new QRadioButton(tr(methodTexts[method]));
        m_pMethods->addButton(button, method);
        methods->addWidget(button);
    }
    methods->addStretch();
    // idClicked follows clicks by the user, not setChecked, which is why OnInitDialog sets the
    // edit's state itself.
    connect(m_pMethods, &QButtonGroup::idClicked, this, &CTmConditionsDlg::enableSampleConc);

    auto* edits = new QFormLayout;
    edits->addRow(tr("Sample Conc. (M) "), m_pSampleConc);
    edits->addRow(tr("Salt Conc. (M)"), m_pSaltConc);
    edits->addRow(tr("Formamide Conc. (M)"), m_pFormamideConc);
    auto* parameters = new QVBoxLayout;
    parameters->addWidget(new QLabel(tr("Parameters:")));
    parameters->addLayout(edits);
    parameters->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    buttons->button(QDialogButtonBox::Help)->setText(tr("&Help"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CTmConditionsDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTmConditionsDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, &CTmConditionsDlg::helpRequested);

    auto* columns = new QHBoxLayout;
    columns->addLayout(methods);
    columns->addSpacing(16);
    columns->addLayout(parameters);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

void CTmConditionsDlg::accept()
{
    if (exchangeData(Exchange::FromControls))
        QDialog::accept();
}

// A spontaneous show is the window system's (a window restored); the fields are shown once per
// opening.
void CTmConditionsDlg::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}

void CTmConditionsDlg::OnInitDialog()
{
    exchangeData(Exchange::ToControls);
    enableSampleConc(m_nMethod);
}

// The order decides which of several faulty edits is reported: formamide, salt, then sample. A
// concentration of 0 or below makes every Tm NaN, which every Tm bound lets pass; the sample
// concentration counts only for the methods that use it.
bool CTmConditionsDlg::exchangeData(Exchange direction)
{
    using Kind = ConcentrationCheck::Kind;
    const bool sampleUsed = usesSampleConc(m_pMethods->checkedId());
    if (!exchangeNumber(direction, *m_pFormamideConc, m_dFormamideConc, Kind::Formamide) ||
        !exchangeNumber(direction, *m_pSaltConc, m_dSaltConc, Kind::Salt) ||
        !exchangeNumber(direction, *m_pSampleConc, m_dSampleConc,
                        sampleUsed ? std::optional(Kind::Sample) : std::nullopt))
        return false;
    exchangeMethod(direction);
    return true;
}

bool CTmConditionsDlg::exchangeNumber(Exchange direction, QLineEdit& edit, double& value,
                                      std::optional<ConcentrationCheck::Kind> checked)
{
    if (direction == Exchange::ToControls) {
        edit.setText(QString::number(value, 'g', 15));
        return true;
    }
    bool ok = false;
    const double number = edit.text().toDouble(&ok);
    const std::optional<std::string> problem =
        ok && checked ? ConcentrationCheck::problem(*checked, number) : std::nullopt;
    if (!ok || problem) {
        QMessageBox::warning(this, QString::fromLatin1(ProgramInfo::name),
                             ok ? tr(concentrationName(*checked)) + QLatin1Char(' ') + edit.text().trimmed() +
                                      QLatin1Char(' ') + QString::fromStdString(*problem) + QLatin1Char('.')
                                : tr("Please enter a number."));
        edit.setFocus();
        edit.selectAll();
        return false;
    }
    value = number;
    return true;
}

// Buttons only uncheck while the group is not exclusive; a code without a button checks none.
void CTmConditionsDlg::exchangeMethod(Exchange direction)
{
    if (direction == Exchange::FromControls) {
        // checkedId is -1 while no button is checked, as after showing a code that has none.
        m_nMethod = m_pMethods->checkedId();
        return;
    }
    m_pMethods->setExclusive(false);
    for (QAbstractButton* button : m_pMethods->buttons())
        button->setChecked(m_pMethods->id(button) == m_nMethod);
    m_pMethods->setExclusive(true);
}

void CTmConditionsDlg::enableSampleConc(int method)
{
    m_pSampleConc->setEnabled(usesSampleConc(method));
}
