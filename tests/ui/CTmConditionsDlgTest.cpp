#include "ui/CTmConditionsDlg.h"

#include "sequence/TmMethod.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>

using ::testing::ElementsAre;

namespace {

// The name is matched against the object names of all descendants, so renaming an edit in the
// dialog means renaming it here too.
QLineEdit& edit(const QDialog& dialog, const char* name)
{
    return *dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

QLineEdit& sampleConc(const QDialog& dialog)
{
    return edit(dialog, "sampleConc");
}

// Needs the exact button text; a text without a match throws, which fails the test with the
// missing text in the message.
QRadioButton& radio(const QDialog& dialog, const QString& text)
{
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->text() == text)
            return *button;
    throw std::runtime_error("no radio button " + text.toStdString());
}

// Returns an empty string when no button is checked, which the opening cases with an unknown
// method compare with "".
QString checkedMethod(const QDialog& dialog)
{
    for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
        if (button->isChecked())
            return button->text();
    return {};
}

// Goes through the buddy link rather than the position, so it also proves that the label is tied
// to this edit.
QString labelOf(const QLineEdit& edit)
{
    for (const QLabel* label : edit.window()->findChildren<QLabel*>())
        if (label->buddy() == &edit)
            return label->text();
    return {};
}

// click() runs the connected slots before it returns, so callers can check the effect on the next
// line.
void press(const QDialog& dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox*>()->button(which)->click();
}

class CTmConditionsDlgTest : public WidgetTest {
protected:
    // These values are the baseline that later tests expect back unchanged. Wallace also means
    // that the sample edit starts disabled.
    CTmConditionsDlgTest()
    {
        m_dialog.m_nMethod = Wallace;
        m_dialog.m_dSampleConc = 2e-7;
        m_dialog.m_dSaltConc = 0.05;
        m_dialog.m_dFormamideConc = 0;
    }

    // Runs the dialog modally while the action works it; the action must close it.
    int run(const std::function<void(CTmConditionsDlg&)>& action)
    {
        // Must exist before exec(), which does not return until the dialog is closed.
        ModalAnswer answer([&](QWidget&) { action(m_dialog); });
        const int result = m_dialog.exec();
        EXPECT_TRUE(answer.answered());
        return result;
    }

    void expectFields(int method, double sample, double salt, double formamide) const
    {
        EXPECT_EQ(m_dialog.m_nMethod, method);
        EXPECT_DOUBLE_EQ(m_dialog.m_dSampleConc, sample);
        EXPECT_DOUBLE_EQ(m_dialog.m_dSaltConc, salt);
        EXPECT_DOUBLE_EQ(m_dialog.m_dFormamideConc, formamide);
    }

    CTmConditionsDlg m_dialog;
};

TEST_F(CTmConditionsDlgTest, ShowsTheFieldsUnderTheirTexts)
{
    m_dialog.show();

    EXPECT_EQ(m_dialog.windowTitle(), "Set Tm conditions for the pool");
    QList<QRadioButton*> buttonsTopDown = m_dialog.findChildren<QRadioButton*>();
    // findChildren() follows the object tree, not the screen, so the buttons are sorted by their y
    // position, which the layout has set once the dialog is shown.
    std::sort(buttonsTopDown.begin(), buttonsTopDown.end(),
              [](const auto* a, const auto* b) { return a->y() < b->y(); });
    QStringList methods;
    for (const QRadioButton* button : buttonsTopDown)
        methods << button->text();
    EXPECT_THAT(methods, ElementsAre("Automatic", "Wallace (2AT4GC)", "GC%", "n-n Breslauer (mod.)", "n-n Sugimoto",
                                     "n-n SantaLucia"));
    EXPECT_EQ(checkedMethod(m_dialog), "Wallace (2AT4GC)");

    QStringList labels;
    for (const QLabel* label : m_dialog.findChildren<QLabel*>())
        labels << label->text();
    // A superset is enough here because the labels of the edits are in the list too; those are
    // checked through their buddies below.
    EXPECT_THAT(labels, ::testing::IsSupersetOf({"Method:", "Parameters:"}));
    EXPECT_EQ(labelOf(sampleConc(m_dialog)), "Sample Conc. (M) ");
    EXPECT_EQ(labelOf(edit(m_dialog, "saltConc")), "Salt Conc. (M)");
    EXPECT_EQ(labelOf(edit(m_dialog, "formamideConc")), "Formamide Conc. (M)");
    // The number 2e-7 appears with a two-digit exponent.
    EXPECT_EQ(sampleConc(m_dialog).text(), "2e-07");
    EXPECT_EQ(edit(m_dialog, "saltConc").text(), "0.05");
    EXPECT_EQ(edit(m_dialog, "formamideConc").text(), "0");

    QStringList buttons;
    for (const QAbstractButton* button : m_dialog.findChild<QDialogButtonBox*>()->buttons())
        buttons << button->text();
    // The order of the buttons depends on the platform style, so only the set is compared.
    EXPECT_THAT(buttons, ::testing::UnorderedElementsAre("&OK", "&Cancel", "&Help"));
    m_dialog.close();
}

struct OpeningCase {
    const char* name;
    int method;
    const char* checked;
    bool sampleConcEnabled;
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const OpeningCase& row, std::ostream* os)
{
    *os << row.name;
}

class CTmConditionsDlgOpeningTest : public CTmConditionsDlgTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(CTmConditionsDlgOpeningTest, EnablesSampleConcUnlessWallaceOrGCPercent)
{
    // Replaces the fixture's Wallace and must come before show(), as the test expects the opening
    // state to reflect it.
    m_dialog.m_nMethod = GetParam().method;
    m_dialog.show();

    EXPECT_EQ(checkedMethod(m_dialog), GetParam().checked);
    EXPECT_EQ(sampleConc(m_dialog).isEnabled(), GetParam().sampleConcEnabled);
    EXPECT_TRUE(edit(m_dialog, "saltConc").isEnabled());
    EXPECT_TRUE(edit(m_dialog, "formamideConc").isEnabled());
    m_dialog.close();
}

// Codes outside the known methods, here -1 and 6, check no button and leave the sample edit
// enabled; only Wallace and GC% disable it.
INSTANTIATE_TEST_SUITE_P(, CTmConditionsDlgOpeningTest,
                         ::testing::Values(OpeningCase{"NoMethod", -1, "", true},
                                           OpeningCase{"Automatic", Automatic, "Automatic", true},
                                           OpeningCase{"Wallace", Wallace, "Wallace (2AT4GC)", false},
                                           OpeningCase{"GCPercent", GCPercent, "GC%", false},
                                           OpeningCase{"NNBreslauer", NNBreslauer, "n-n Breslauer (mod.)", true},
                                           OpeningCase{"NNSugimoto", NNSugimoto, "n-n Sugimoto", true},
                                           OpeningCase{"NNSantaLucia", NNSantaLucia, "n-n SantaLucia", true},
                                           OpeningCase{"UnknownCode", 6, "", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CTmConditionsDlgTest, ClickingAMethodSetsSampleConcState)
{
    m_dialog.show();
    // Confirms the disabled start under Wallace, without which the first click would prove
    // nothing.
    ASSERT_FALSE(sampleConc(m_dialog).isEnabled());

    radio(m_dialog, "n-n SantaLucia").click();
    EXPECT_TRUE(sampleConc(m_dialog).isEnabled());

    radio(m_dialog, "GC%").click();
    EXPECT_FALSE(sampleConc(m_dialog).isEnabled());
    m_dialog.close();
}

TEST_F(CTmConditionsDlgTest, OkStoresTheEditedValues)
{
    const int result = run([](CTmConditionsDlg& dialog) {
        sampleConc(dialog).setText("1e-6");
        edit(dialog, "saltConc").setText("0.5");
        edit(dialog, "formamideConc").setText(" 0.25 ");
        radio(dialog, "n-n Sugimoto").click();
        press(dialog, QDialogButtonBox::Ok);
    });

    EXPECT_EQ(result, QDialog::Accepted);
    expectFields(NNSugimoto, 1e-6, 0.5, 0.25);
}

// The numbers also survive the trip through their texts: 2e-7 is shown as 2e-07 and read back as
// the same value.
TEST_F(CTmConditionsDlgTest, OkWithoutAChosenMethodLeavesItUnchosen)
{
    m_dialog.m_nMethod = -1;

    EXPECT_EQ(run([](CTmConditionsDlg& dialog) { press(dialog, QDialogButtonBox::Ok); }), QDialog::Accepted);
    expectFields(-1, 2e-7, 0.05, 0);
}

TEST_F(CTmConditionsDlgTest, CancelAfterChangingEverythingChangesNothing)
{
    const int result = run([](CTmConditionsDlg& dialog) {
        sampleConc(dialog).setText("1");
        edit(dialog, "saltConc").setText("2");
        // Would be refused on OK; Cancel has to close the dialog without checking it.
        edit(dialog, "formamideConc").setText("not a number");
        radio(dialog, "Automatic").click();
        press(dialog, QDialogButtonBox::Cancel);
    });

    EXPECT_EQ(result, QDialog::Rejected);
    expectFields(Wallace, 2e-7, 0.05, 0);
}

TEST_F(CTmConditionsDlgTest, HelpAsksTheProgramAndKeepsTheDialogOpen)
{
    // The spy records only signals sent after its construction, so it precedes the click.
    QSignalSpy help(&m_dialog, &CTmConditionsDlg::helpRequested);
    m_dialog.show();

    press(m_dialog, QDialogButtonBox::Help);

    EXPECT_EQ(help.count(), 1);
    EXPECT_TRUE(m_dialog.isVisible());
    m_dialog.close();
}

// Texts typed into the edits; the edit reported is the first faulty one in the order formamide,
// salt, sample.
struct NonNumberCase {
    const char* name;
    // Edits not listed keep the valid fixture values. The map orders its keys by address, not by
    // spelling, which does not matter because all texts are set before OK is pressed.
    std::map<const char*, const char*> texts;
    const char* reported;
};

void PrintTo(const NonNumberCase& row, std::ostream* os)
{
    *os << row.name;
}

class CTmConditionsDlgNonNumberTest : public CTmConditionsDlgTest,
                                      public ::testing::WithParamInterface<NonNumberCase> {};

TEST_P(CTmConditionsDlgNonNumberTest, RefusesItAndKeepsTheDialogOpen)
{
    // Automatic keeps the sample edit enabled; under Wallace it would be disabled and could not
    // take the focus that is checked below.
    m_dialog.m_nMethod = Automatic;
    const int result = run([](CTmConditionsDlg& dialog) {
        for (const auto& [name, text] : GetParam().texts)
            edit(dialog, name).setText(QString::fromLatin1(text));
        MessageBoxSeen seen;
        // Has to be in place before OK is pressed, because the modal message box opens and closes
        // inside that click.
        ModalAnswer refusal(pressOkInMessageBox(seen));
        press(dialog, QDialogButtonBox::Ok);

        EXPECT_TRUE(refusal.answered());
        EXPECT_EQ(seen.text, "Please enter a number.");
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &edit(dialog, GetParam().reported));
        // The refusal leaves the dialog open, so without this exec() would never return.
        press(dialog, QDialogButtonBox::Cancel);
    });

    EXPECT_EQ(result, QDialog::Rejected);
    expectFields(Automatic, 2e-7, 0.05, 0);
}

// In SaltBeforeSample both texts are faulty, and the focus must land on the salt edit, which is
// checked first.
INSTANTIATE_TEST_SUITE_P(
    , CTmConditionsDlgNonNumberTest,
    ::testing::Values(NonNumberCase{"LettersInSalt", {{"saltConc", "abc"}}, "saltConc"},
                      NonNumberCase{"EmptySample", {{"sampleConc", ""}}, "sampleConc"},
                      NonNumberCase{"DecimalComma", {{"formamideConc", "0,5"}}, "formamideConc"},
                      NonNumberCase{"TrailingUnit", {{"sampleConc", "2e-7 M"}}, "sampleConc"},
                      NonNumberCase{"SaltBeforeSample", {{"sampleConc", "x"}, {"saltConc", "y"}}, "saltConc"}),
    [](const auto& info) { return info.param.name; });

// A concentration that would make every Tm NaN or meaningless, refused in the command-line tool's
// words; the sample concentration only under a method that uses it.
struct RangeCase {
    const char* name;
    int method;
    const char* field;
    const char* text;
    const char* refusal; // empty: accepted
};

void PrintTo(const RangeCase& row, std::ostream* os)
{
    *os << row.name;
}

class CTmConditionsDlgRangeTest : public CTmConditionsDlgTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(CTmConditionsDlgRangeTest, RefusesConcentrationsThatNoEstimateCanUse)
{
    const RangeCase& row = GetParam();
    m_dialog.m_nMethod = row.method;
    MessageBoxSeen seen;
    bool refused = false;
    const int result = run([&](CTmConditionsDlg& dialog) {
        edit(dialog, row.field).setText(QString::fromLatin1(row.text));
        ModalAnswer refusal(pressOkInMessageBox(seen));
        press(dialog, QDialogButtonBox::Ok);
        refused = refusal.answered();
        if (refused) {
            EXPECT_EQ(dialog.focusWidget(), &edit(dialog, row.field));
            press(dialog, QDialogButtonBox::Cancel);
        }
    });

    EXPECT_EQ(refused, *row.refusal != '\0');
    EXPECT_EQ(seen.text.toStdString(), row.refusal);
    EXPECT_EQ(result, refused ? QDialog::Rejected : QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(, CTmConditionsDlgRangeTest,
                         ::testing::Values(RangeCase{"SaltZero", Automatic, "saltConc", "0",
                                                     "The salt concentration 0 must be above 0 mol/l."},
                                           RangeCase{"SaltNegativeUnderWallace", Wallace, "saltConc", "-0.05",
                                                     "The salt concentration -0.05 must be above 0 mol/l."},
                                           RangeCase{"SampleNegative", NNSantaLucia, "sampleConc", "-1e-7",
                                                     "The sample concentration -1e-7 must be above 0 mol/l."},
                                           RangeCase{"SaltAboveTheMost", Automatic, "saltConc", "30",
                                                     "The salt concentration 30 must be at most 25 mol/l."},
                                           RangeCase{"FormamideNegative", Automatic, "formamideConc", "-1",
                                                     "The formamide concentration -1 must be 0 or more mol/l."},
                                           RangeCase{"SampleZeroUnusedByGCPercent", GCPercent, "sampleConc", "0", ""},
                                           RangeCase{"FormamideZero", Automatic, "formamideConc", "0", ""}),
                         [](const auto& info) { return info.param.name; });

} // namespace
