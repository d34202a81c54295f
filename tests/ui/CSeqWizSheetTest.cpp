#include "ui/CSeqWizSheet.h"

#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/ModalAnswers.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"
#include "tests/ui/WizardSteps.h"
#include "ui/CSeqWizPageAddExisting.h"
#include "ui/CSeqWizPageFillTemplates.h"
#include "ui/CSeqWizPageFillTemplatesOptions.h"
#include "ui/CSeqWizPageGeneratorOptions.h"
#include "ui/CSeqWizPageIntro.h"
#include "ui/SeqWizPageId.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

using namespace WizardSteps;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

class CSeqWizSheetTest : public WidgetTest {
protected:
    // The sheet has to be on screen, since a button of a hidden window never counts as visible and
    // shows() would then be false throughout.
    CSeqWizSheetTest() { m_Sheet.show(); }
    ~CSeqWizSheetTest() override { m_Sheet.close(); }

    QString heading() const { return m_Sheet.currentPage()->title(); }
    bool shows(QWizard::WizardButton which) const
    {
        // A button can be visible yet greyed out, so both properties are needed to tell that the
        // user can press it.
        return m_Sheet.button(which)->isVisible() && m_Sheet.button(which)->isEnabled();
    }
    QPushButton& pageButton(const char* name) const
    {
        // The name has to belong to a button on the current page: findChild gives null otherwise,
        // and the result is dereferenced.
        return *m_Sheet.currentPage()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Searches the current page only, so the same helper serves the list of existing sequences and
    // the list of templates.
    QListWidget& listBox() const { return *m_Sheet.currentPage()->findChild<QListWidget*>(); }
    QStringList listLines() const
    {
        QStringList lines;
        for (int i = 0; i < listBox().count(); ++i)
            lines << listBox().item(i)->text();
        return lines;
    }
    // Works from the first page, where the actions are offered. A test that has already moved on
    // has to go back or restart the sheet first.
    void goTo(int action)
    {
        chooseAction(m_Sheet, action);
        next(m_Sheet);
    }

    QTemporaryDir m_Directory;
    CSeqWizSheet m_Sheet;
};

// Takes a range of elements that have text(), which lets it serve the sequences of both list
// pages.
std::vector<std::string> texts(const auto& sequences)
{
    std::vector<std::string> result;
    for (const auto& sequence : sequences)
        result.push_back(sequence.text());
    return result;
}

ModalAnswer::Action answerQuestion(QMessageBox::StandardButton which)
{
    // The wording and the icon are checked inside the answer, while the box is still open; the
    // click closes it.
    return [which](QWidget& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Remove all sequences?");
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        box->button(which)->click();
    };
}

QString contentOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Read without text mode, so the line ends stay as written and a test can tell \r\n from \n.
    return QString::fromLatin1(file.readAll());
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. The file is closed on
// leaving, so the content is complete before a test imports it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// One step of a walk through the wizard and where it leads.
struct Step {
    // The other members describe the state after this move, not before it.
    enum Move { Next, Back } move;
    int page;
    const char* caption;
    const char* heading;
};

struct PathCase {
    const char* name;
    int action;
    std::vector<Step> steps;
};

void PrintTo(const PathCase& row, std::ostream* os)
{
    *os << row.name;
}

class CSeqWizSheetPathTest : public CSeqWizSheetTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CSeqWizSheetPathTest, NextFollowsTheActionAndBackTheWayBack)
{
    EXPECT_EQ(m_Sheet.currentId(), IntroPage);
    EXPECT_EQ(m_Sheet.windowTitle(), "Sequence wizard - Step 1");
    EXPECT_FALSE(shows(QWizard::BackButton));
    EXPECT_TRUE(shows(QWizard::NextButton));
    EXPECT_FALSE(shows(QWizard::FinishButton));

    // The choice has to be made before the first Next, as it decides which page follows.
    chooseAction(m_Sheet, GetParam().action);
    for (const Step& step : GetParam().steps) {
        // Adds the page to the messages of a failure, since the same checks run for several steps.
        SCOPED_TRACE(step.page);
        step.move == Step::Next ? next(m_Sheet) : back(m_Sheet);
        EXPECT_EQ(m_Sheet.currentId(), step.page);
        EXPECT_EQ(m_Sheet.windowTitle(), step.caption);
        EXPECT_EQ(heading(), step.heading);
        // The first page is left out here because its buttons were checked at the beginning.
        if (step.page != IntroPage) {
            EXPECT_TRUE(shows(QWizard::BackButton));
            // Of the pages these walks reach after the first, only the template list has a
            // successor, so it offers Next and the others offer Finish.
            const bool last = step.page != FillTemplatesPage;
            EXPECT_EQ(shows(QWizard::FinishButton), last);
            EXPECT_EQ(shows(QWizard::NextButton), !last);
        }
    }
}

// The first page gives no total, because the number of steps depends on the action: 2 for adding
// or generating, 3 for completing templates.
constexpr const char* step1 = "Sequence wizard - Step 1";
constexpr const char* addHeading = "Add these sequences to the pool:";
constexpr const char* templatesHeading = "Complete these sequences and add to the pool:";
constexpr const char* templateOptionsHeading = "Please provide parameters for sequences that should be completed:";
constexpr const char* deNovoHeading = "Generate sequences de novo and add to the pool:";

// The way back is part of each walk. For the templates it leads through the list page again, so
// Back must not jump from the options to the start. The first page has an empty heading.
INSTANTIATE_TEST_SUITE_P(
    , CSeqWizSheetPathTest,
    ::testing::Values(PathCase{"AddExisting",
                               CSeqWizPageIntro::AddExisting,
                               {{Step::Next, AddExistingPage, "Sequence wizard - Step 2 of 2", addHeading},
                                {Step::Back, IntroPage, step1, ""}}},
                      PathCase{"CompleteTemplates",
                               CSeqWizPageIntro::CompleteTemplates,
                               {{Step::Next, FillTemplatesPage, "Sequence wizard - Step 2 of 3", templatesHeading},
                                {Step::Next, FillTemplatesOptionsPage, "Sequence wizard - Step 3 of 3",
                                 templateOptionsHeading},
                                {Step::Back, FillTemplatesPage, "Sequence wizard - Step 2 of 3", templatesHeading},
                                {Step::Back, IntroPage, step1, ""}}},
                      PathCase{"GenerateDeNovo",
                               CSeqWizPageIntro::GenerateDeNovo,
                               {{Step::Next, GeneratorOptionsPage, "Sequence wizard - Step 2 of 2", deNovoHeading},
                                {Step::Back, IntroPage, step1, ""}}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CSeqWizSheetTest, OpensWithItsOwnCaptionAndTheFirstActionChosen)
{
    // The fixture's sheet has been shown and its caption already names the step, so the initial
    // caption can only be read from a sheet that was not shown.
    CSeqWizSheet fresh;
    EXPECT_EQ(fresh.windowTitle(), "Sequence Wizard");
    EXPECT_EQ(m_Sheet.intro().action(), CSeqWizPageIntro::AddExisting);
    QStringList actions;
    for (const QAbstractButton* button : m_Sheet.currentPage()->findChildren<QRadioButton*>())
        actions << button->text() + (button->isChecked() ? "*" : "");
    EXPECT_THAT(actions,
                ElementsAre("Add existing sequences to the pool*", "Complete existing sequences and add to the pool",
                            "Generate sequences de novo and add to the pool"));
}

TEST_F(CSeqWizSheetTest, ShowsThePagesOwnValuesBeforeTheCallerFillsThem)
{
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    QStringList values;
    // Read before setFields is called, so these are the values a page holds by itself. The order
    // of the names matches the list of expected texts below.
    for (const char* name : {"numberOfSequences", "randomSeed", "sequenceLength", "baseLength", "baseGCMin",
                             "baseGCMax", "maxHomology", "gcMin", "gcMax", "tmMin", "tmMax"})
        values << edit(m_Sheet, name).text();
    EXPECT_THAT(values, ElementsAre("10", "1234567", "20", "6", "0", "1", "1", "0", "1", "0", "120"));
    for (const QCheckBox* box : m_Sheet.currentPage()->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
}

// A field's text and whether the page takes it.
struct FieldCase {
    const char* name;
    const char* field;
    const char* text;
    bool accepted;
    const char* named; // the field as the refusal names it
};

void PrintTo(const FieldCase& row, std::ostream* os)
{
    *os << row.name;
}

class CSeqWizSheetFieldTest : public CSeqWizSheetTest, public ::testing::WithParamInterface<FieldCase> {
protected:
    // Leaves the de novo options page with the move; returns the message shown, if any.
    std::optional<MessageBoxSeen> leaveWith(void (*move)(CSeqWizSheet&))
    {
        goTo(CSeqWizPageIntro::GenerateDeNovo);
        setField(m_Sheet, GetParam().field, GetParam().text);
        // A refusal shows its message while the button is being pressed.
        MessageBoxSeen seen;
        ModalAnswer message(pressOkInMessageBox(seen));
        move(m_Sheet);
        // An unanswered message means that no box appeared, so the page took the field.
        if (!message.answered())
            return std::nullopt;
        return seen;
    }

    void expectRefusedHere(const std::optional<MessageBoxSeen>& seen) const
    {
        ASSERT_TRUE(seen.has_value());
        EXPECT_THAT(seen->text.toStdString(), HasSubstr(GetParam().named));
        EXPECT_EQ(seen->icon, QMessageBox::Warning);
        EXPECT_EQ(m_Sheet.currentId(), GeneratorOptionsPage);
        // The focus has to be in the faulty field, so that the user can correct it at once.
        EXPECT_EQ(m_Sheet.focusWidget(), &edit(m_Sheet, GetParam().field));
    }
};

TEST_P(CSeqWizSheetFieldTest, FinishTakesTheFieldOnlyWithinItsRange)
{
    const std::optional<MessageBoxSeen> seen = leaveWith(&finish);

    if (GetParam().accepted) {
        EXPECT_FALSE(seen.has_value()) << seen->text.toStdString();
        // Since the sheet is not run modally, its result is read here directly once Finish has
        // closed it.
        EXPECT_EQ(m_Sheet.result(), QDialog::Accepted);
    } else {
        expectRefusedHere(seen);
        EXPECT_TRUE(m_Sheet.isVisible());
    }
}

// Going back also takes the fields, so a faulty one holds the user on the page just as Finish
// does.
TEST_P(CSeqWizSheetFieldTest, BackTakesTheFieldOnlyWithinItsRange)
{
    const std::optional<MessageBoxSeen> seen = leaveWith(&back);

    if (GetParam().accepted) {
        EXPECT_FALSE(seen.has_value()) << seen->text.toStdString();
        EXPECT_EQ(m_Sheet.currentId(), IntroPage);
    } else {
        expectRefusedHere(seen);
    }
}

// The rows sit on both sides of the limits: 1 to 16 for the base strand length, up to 2^32 - 1 =
// 4294967295 for the count and 2^31 - 1 = 2147483647 for the seed. The count of 23 digits exceeds
// even 64 bits. A Tm may be negative but has to be finite. The row names become test names, so
// GCMax1_5 has an underscore in place of the point.
INSTANTIATE_TEST_SUITE_P(, CSeqWizSheetFieldTest,
                         ::testing::Values(FieldCase{"BaseLength0", "baseLength", "0", false, "Base strand length"},
                                           FieldCase{"BaseLength1", "baseLength", "1", true, ""},
                                           FieldCase{"BaseLength16", "baseLength", "16", true, ""},
                                           FieldCase{"BaseLength17", "baseLength", "17", false, "Base strand length"},
                                           FieldCase{"GCMax1_5", "gcMax", "1.5", false, "GC% max."},
                                           FieldCase{"GCMinNegative", "gcMin", "-0.1", false, "GC% min."},
                                           FieldCase{"BaseGCMinNoNumber", "baseGCMin", "half", false, "BSGC% min"},
                                           FieldCase{"MaxHomology1", "maxHomology", "1", true, ""},
                                           FieldCase{"TmMax500", "tmMax", "500", true, ""},
                                           FieldCase{"TmMinNegative", "tmMin", "-20", true, ""},
                                           FieldCase{"TmMaxNotFinite", "tmMax", "inf", false, "Tm max. (°C)"},
                                           FieldCase{"TmMinEmpty", "tmMin", "", false, "Tm min. (°C)"},
                                           FieldCase{"CountLargest", "numberOfSequences", "4294967295", true, ""},
                                           FieldCase{"CountTooBig", "numberOfSequences", "4294967296", false,
                                                     "Number of sequences"},
                                           FieldCase{"CountFarTooBig", "numberOfSequences", "99999999999999999999999",
                                                     false, "Number of sequences"},
                                           FieldCase{"SeedLargest", "randomSeed", "2147483647", true, ""},
                                           FieldCase{"SeedTooBig", "randomSeed", "2147483648", false, "Random seed"},
                                           FieldCase{"LengthEmpty", "sequenceLength", "", false, "Sequence length"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(CSeqWizSheetTest, RefusalNamesTheFieldAndItsRange)
{
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    MessageBoxSeen seen;
    // Three forms of the message: a whole number with a range, a real number with a range, and a
    // real number without one.
    for (const auto& [field, text, message] :
         {std::tuple{"baseLength", "17", "Base strand length: please enter a whole number from 1 to 16."},
          std::tuple{"gcMax", "1.5", "GC% max.: please enter a number from 0 to 1."},
          std::tuple{"tmMax", "x", "Tm max. (°C): please enter a number."}}) {
        setField(m_Sheet, field, text);
        ModalAnswer answer(pressOkInMessageBox(seen));
        finish(m_Sheet);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(seen.text, message);
        // 1 is valid in all three fields, so the next round meets only the fault it sets itself.
        setField(m_Sheet, field, "1");
    }
}

// The fields are taken in the page's order; the first faulty one stops the taking, and those
// before it hold their new values.
TEST_F(CSeqWizSheetTest, FirstFaultyFieldInThePagesOrderIsReported)
{
    struct Row {
        int action;
        int page;
        const char* reported;
        // The seed the page holds after the refusal. The generator page takes the seed before the
        // base strand length, so it already has 42; the templates page takes it afterwards and
        // keeps 1234567.
        SYS_INT seedAfter;
    };
    for (const Row& row :
         {Row{CSeqWizPageIntro::GenerateDeNovo, GeneratorOptionsPage, "Base strand length", 42},
          Row{CSeqWizPageIntro::CompleteTemplates, FillTemplatesOptionsPage, "Base strand length", 1234567}}) {
        // The second round needs the first page again, since goTo chooses an action there.
        m_Sheet.restart();
        goTo(row.action);
        // The templates have their list page in between, so the options are one step further on.
        if (row.page == FillTemplatesOptionsPage)
            next(m_Sheet);
        ASSERT_EQ(m_Sheet.currentId(), row.page);
        setField(m_Sheet, "randomSeed", "42");
        setField(m_Sheet, "baseGCMax", "0.75");
        // Two fields are faulty, this one and gcMax. Only this one may be reported, since it comes
        // earlier in the order of both pages.
        setField(m_Sheet, "baseLength", "0");
        setField(m_Sheet, "gcMax", "1.5");
        MessageBoxSeen seen;
        ModalAnswer answer(pressOkInMessageBox(seen));
        finish(m_Sheet);

        EXPECT_TRUE(answer.answered());
        EXPECT_THAT(seen.text.toStdString(), HasSubstr(row.reported));
        // The downcast relies on the page id asserted above: both of the pages in the rows are
        // options pages.
        const auto& page = static_cast<const SeqWizOptionsPage&>(*m_Sheet.currentPage());
        EXPECT_EQ(page.constraints().baseGCMax, 0.75);
        // Still the old value, because the taking stopped before it got here.
        EXPECT_EQ(page.constraints().gcMax, 1.0);
        EXPECT_EQ(page.request().randomSeed, row.seedAfter);
    }
}

// Each page takes every one of its fields once, in its own order.
TEST_F(CSeqWizSheetTest, PagesTakeTheirFieldsInTheirOrder)
{
    const std::vector<std::string_view> deNovo{
        "randomSeed",  "baseGCMax",     "baseGCMin",   "baseLength", "gcMax",          "gcMin",
        "maxDimer",    "maxHairpin",    "maxHomology", "maxPalindrome", "maxRCRepeat", "maxRun",
        "minEdit",     "minHamming",    "noAUG",       "noFraying",     "noGGG",       "noGUG",      "noUUG",          "sequenceLength",
        "numberOfSequences", "tmMax",   "tmMin"};
    const std::vector<std::string_view> templates{
        "baseGCMax", "baseGCMin",     "baseLength",  "gcMax",  "gcMin",      "maxDimer",   "maxHairpin",
        "maxHomology", "maxPalindrome", "maxRCRepeat", "maxRun", "minEdit", "minHamming", "noAUG", "noFraying", "noGGG",
        "noGUG",     "noUUG",         "randomSeed",  "tmMax",  "tmMin"};
    EXPECT_EQ(CSeqWizPageGeneratorOptions().fieldOrder(), deNovo);
    EXPECT_EQ(CSeqWizPageFillTemplatesOptions().fieldOrder(), templates);
}

TEST_F(CSeqWizSheetTest, DigitsOnlyEditsTakeDigitsAlone)
{
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    for (const char* name : {"numberOfSequences", "randomSeed", "sequenceLength", "baseLength"}) {
        QLineEdit& digits = edit(m_Sheet, name);
        digits.clear();
        // Typed key by key, so the edit can reject single characters: the letters, the dash, the
        // point and the blank go, and 1, 2, 3 and 4 remain.
        QTest::keyClicks(&digits, "1a-2.3 e4");
        EXPECT_EQ(digits.text(), "1234") << name;
    }
    QLineEdit& real = edit(m_Sheet, "gcMax");
    real.clear();
    // The fields for real numbers have to let a letter and a sign through, because 5e-1 is a way
    // to write 0.5.
    QTest::keyClicks(&real, "5e-1");
    EXPECT_EQ(real.text(), "5e-1");
}

TEST_F(CSeqWizSheetTest, CallersFieldsAreShownAndTakenBack)
{
    GenerationConstraints constraints;
    constraints.gcMin = 0.4;
    constraints.tmMax = 75.5;
    constraints.noFraying = 1;
    // A check box knows only on and off, so the 7 is shown as checked and comes back as 1, which
    // the expectation below allows for.
    constraints.noUUG = 7;
    // The negative seed cannot be typed into a field that takes digits alone, but one set by the
    // caller is shown and has to survive Finish unchanged.
    m_Sheet.generatorOptions().setFields({{{55, 30, 9}}, -3}, constraints);
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    EXPECT_EQ(edit(m_Sheet, "gcMin").text(), "0.4");
    EXPECT_EQ(edit(m_Sheet, "randomSeed").text(), "-3");

    finish(m_Sheet);

    ASSERT_EQ(m_Sheet.result(), QDialog::Accepted);
    const CSeqWizPageGeneratorOptions& page = m_Sheet.generatorOptions();
    EXPECT_EQ(page.request(), (GenerationRequest{{{55, 30, 9}}, -3}));
    constraints.noUUG = 1;
    EXPECT_EQ(page.constraints(), constraints);
}

TEST_F(CSeqWizSheetTest, AddAppendsWithoutASelectionAndInsertsBeforeTheSelectedLine)
{
    goTo(CSeqWizPageIntro::AddExisting);
    for (const char* text : {"aaaa", "cccc", "gggg", "tttt"})
        addSequence(m_Sheet, text);
    // Row 2 is "gggg", so the next sequence goes in front of it and becomes row 2 itself.
    listBox().setCurrentRow(2);

    addSequence(m_Sheet, "ac gt\nxy");

    EXPECT_THAT(listLines(), ElementsAre("aaaa", "cccc", "ac gt\nxy", "gggg", "tttt"));
    // The list shows the text as typed, while the stored sequence is "acgt": the blank is dropped
    // and nothing of the second line is kept. Both lists must still match line by line.
    EXPECT_THAT(texts(m_Sheet.addExisting().sequences()), ElementsAre("aaaa", "cccc", "acgt", "gggg", "tttt"));
    EXPECT_TRUE(m_Sheet.currentPage()->findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
}

TEST_F(CSeqWizSheetTest, AddOfAnEmptyTextWarnsAndATextWithoutLettersAddsAnEmptySequence)
{
    goTo(CSeqWizPageIntro::AddExisting);
    MessageBoxSeen seen;
    {
        // The block ends the answer's life before the next addition, which must not raise a box.
        ModalAnswer answer(pressOkInMessageBox(seen));
        addSequence(m_Sheet, "");
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(seen.text, "Missing sequence!");
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_TRUE(m_Sheet.addExisting().sequences().empty());

    // The warning depends on the text and not on the resulting sequence: "123" is not empty, so it
    // is added although no letters remain.
    addSequence(m_Sheet, "123");
    EXPECT_THAT(texts(m_Sheet.addExisting().sequences()), ElementsAre(""));
    EXPECT_THAT(listLines(), ElementsAre("123"));
}

TEST_F(CSeqWizSheetTest, RemoveTakesTheSelectedLineAndWarnsWithoutOne)
{
    goTo(CSeqWizPageIntro::CompleteTemplates);
    for (const char* text : {"acgn", "nnnn", "tgca"})
        addSequence(m_Sheet, text);
    MessageBoxSeen seen;
    {
        ModalAnswer answer(pressOkInMessageBox(seen));
        // Adding lines does not select one, so the button has nothing to remove and has to leave
        // all three in place.
        pageButton("removeSequence").click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(seen.text, "No sequence selected!");
    EXPECT_EQ(m_Sheet.fillTemplates().sequences().size(), 3u);

    // The middle line is taken, so that a mix-up of positions between the shown list and the
    // stored sequences would be noticed.
    listBox().setCurrentRow(1);
    pageButton("removeSequence").click();

    EXPECT_THAT(listLines(), ElementsAre("acgn", "tgca"));
    EXPECT_THAT(texts(m_Sheet.fillTemplates().sequences()), ElementsAre("acgn", "tgca"));
}

TEST_F(CSeqWizSheetTest, ClearEmptiesTheListOnYesOnly)
{
    goTo(CSeqWizPageIntro::AddExisting);
    addSequence(m_Sheet, "acgt");
    {
        // No comes first, so that the same entry is still there for the second question.
        ModalAnswer no(answerQuestion(QMessageBox::No));
        pageButton("clearList").click();
        EXPECT_TRUE(no.answered());
    }
    EXPECT_EQ(listBox().count(), 1);
    {
        ModalAnswer yes(answerQuestion(QMessageBox::Yes));
        pageButton("clearList").click();
        EXPECT_TRUE(yes.answered());
    }
    EXPECT_EQ(listBox().count(), 0);
    EXPECT_TRUE(m_Sheet.addExisting().sequences().empty());
}

TEST_F(CSeqWizSheetTest, ListExportedFromTheAddPageIsReadAsTemplates)
{
    const QString path = m_Directory.filePath("list.txt");
    goTo(CSeqWizPageIntro::AddExisting);
    for (const char* text : {"acgt acgt", "ggcc"})
        addSequence(m_Sheet, text);
    {
        ModalAnswer save(chooseFileInDialog(path));
        pageButton("export").click();
        EXPECT_TRUE(save.answered());
    }
    // The stored form is written, so "acgt acgt" loses its blank. The first line holds the count,
    // and the lines end with \r\n.
    EXPECT_EQ(contentOf(path), "Number of sequences: 2\r\nacgtacgt\r\nggcc\r\n");

    // The templates are reached through the first page, and both pages have to agree on the file's
    // format.
    back(m_Sheet);
    goTo(CSeqWizPageIntro::CompleteTemplates);
    ModalAnswer open(chooseFileInDialog(path));
    pageButton("import").click();

    EXPECT_TRUE(open.answered());
    EXPECT_THAT(texts(m_Sheet.fillTemplates().sequences()), ElementsAre("acgtacgt", "ggcc"));
    EXPECT_THAT(listLines(), ElementsAre("acgtacgt", "ggcc"));
}

TEST_F(CSeqWizSheetTest, CancelledImportShowsTheStoredFormOfTheList)
{
    goTo(CSeqWizPageIntro::AddExisting);
    addSequence(m_Sheet, "ac gt");
    ASSERT_THAT(listLines(), ElementsAre("ac gt"));

    ModalAnswer cancel(cancelDialog());
    pageButton("import").click();

    EXPECT_TRUE(cancel.answered());
    // The list is rebuilt from the stored sequences even though no file was chosen, which turns
    // the typed "ac gt" into "acgt".
    EXPECT_THAT(listLines(), ElementsAre("acgt"));
}

// Import reads what the command-line tool reads, told apart by content whatever the name; a file
// that starts as a sequence list is read as one, also when it ends early.
TEST_F(CSeqWizSheetTest, ImportReadsFastaAndOneSequencePerLineAsWellAsSequenceLists)
{
    // The FASTA case joins the lines of a record, acgt and ac giving acgtac, and mixes both kinds
    // of line end. The second case has a blank line that must not become a sequence. The last
    // announces 3 sequences and holds 1, which is still accepted.
    const struct {
        const char* name;
        int action;
        const char* content;
        std::vector<std::string> expected;
    } cases[] = {
        {"fasta", CSeqWizPageIntro::AddExisting, ">first\nacgt\nac\n>second\r\nggg\r\n", {"acgtac", "ggg"}},
        {"lines", CSeqWizPageIntro::CompleteTemplates, "acgn\n\nrykm\n", {"acgn", "rykm"}},
        {"list ended early", CSeqWizPageIntro::AddExisting, "Number of sequences: 3\r\nacgt\r\n", {"acgt"}},
    };
    for (const auto& c : cases) {
        const QString path = m_Directory.filePath(QString::fromLatin1(c.name) + ".txt");
        writeFile(path, c.content);
        goTo(c.action);
        ModalAnswer open(chooseFileInDialog(path));
        pageButton("import").click();
        EXPECT_TRUE(open.answered()) << c.name;
        const std::vector<std::string> read = c.action == CSeqWizPageIntro::AddExisting
                                                  ? texts(m_Sheet.addExisting().sequences())
                                                  : texts(m_Sheet.fillTemplates().sequences());
        // The third case returns to the page that the first one filled and expects its own
        // sequence alone, so the imported list must not be added to an earlier one.
        EXPECT_EQ(read, c.expected) << c.name;
        EXPECT_EQ(listLines().size(), static_cast<qsizetype>(c.expected.size())) << c.name;
        // Brings the wizard back to its first page, where the next round starts.
        back(m_Sheet);
    }
}

TEST_F(CSeqWizSheetTest, TemplatesPageExportsNoCountAndLengthAndTheGeneratorPageImportsThem)
{
    const QString path = m_Directory.filePath("parameters.txt");
    goTo(CSeqWizPageIntro::CompleteTemplates);
    next(m_Sheet);
    setField(m_Sheet, "gcMax", "0.55");
    setField(m_Sheet, "randomSeed", "99");
    m_Sheet.currentPage()->findChild<QCheckBox*>("noGGG")->setChecked(true);
    {
        ModalAnswer save(chooseFileInDialog(path));
        pageButton("export").click();
        EXPECT_TRUE(save.answered());
    }
    const QString written = contentOf(path);
    // The templates bring their own number and lengths, so the page has nothing to write for these
    // two entries and puts 0.
    EXPECT_THAT(written.toStdString(), HasSubstr("NumberOfSequences   = 0\r\nSequenceLength      = 0\r\n"));
    EXPECT_THAT(written.toStdString(), HasSubstr("GCMax               = 0.550000\r\n"));

    // Two steps back are needed, over the template list to the first page.
    back(m_Sheet);
    back(m_Sheet);
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    ModalAnswer open(chooseFileInDialog(path));
    pageButton("import").click();

    EXPECT_TRUE(open.answered());
    // The zeros are shown as read; the import does not replace them by the page's own 10 and 20.
    EXPECT_EQ(edit(m_Sheet, "numberOfSequences").text(), "0");
    EXPECT_EQ(edit(m_Sheet, "sequenceLength").text(), "0");
    // Written as 0.550000 and shown in its short form again, so the value survives the way through
    // the file.
    EXPECT_EQ(edit(m_Sheet, "gcMax").text(), "0.55");
    EXPECT_EQ(edit(m_Sheet, "randomSeed").text(), "99");
    EXPECT_TRUE(m_Sheet.currentPage()->findChild<QCheckBox*>("noGGG")->isChecked());
}

TEST_F(CSeqWizSheetTest, ImportedValuesAreCheckedOnlyWhenTaken)
{
    const QString path = m_Directory.filePath("wide.txt");
    writeFile(path, "NumberOfSequences = 5\nSequenceLength = 30\nBaseLength = 40\nGCMin = 0.1\n");
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    {
        ModalAnswer open(chooseFileInDialog(path));
        pageButton("import").click();
        EXPECT_TRUE(open.answered());
    }
    // 40 lies outside the range of 1 to 16 and is shown all the same. The import only fills the
    // fields; the range is applied when Finish takes them.
    EXPECT_EQ(edit(m_Sheet, "baseLength").text(), "40");
    EXPECT_EQ(edit(m_Sheet, "gcMax").text(), "1"); // after the failing line: unchanged

    MessageBoxSeen seen;
    ModalAnswer refusal(pressOkInMessageBox(seen));
    finish(m_Sheet);
    EXPECT_TRUE(refusal.answered());
    EXPECT_THAT(seen.text.toStdString(), HasSubstr("Base strand length"));
}

TEST_F(CSeqWizSheetTest, ExportWithAFaultyFieldStopsBeforeTheFileDialog)
{
    goTo(CSeqWizPageIntro::GenerateDeNovo);
    setField(m_Sheet, "gcMin", "2");
    MessageBoxSeen seen;
    // The second answer would cancel a file dialog. It is there so that the count of 1 proves that
    // no such dialog opened after the refusal.
    ModalAnswers answers({pressOkInMessageBox(seen), cancelDialog()});

    pageButton("export").click();

    EXPECT_EQ(answers.answered(), 1u);
    EXPECT_THAT(seen.text.toStdString(), HasSubstr("GC% min."));
}

TEST_F(CSeqWizSheetTest, ExportToAFileThatCannotBeCreatedWarns)
{
    const QString path = m_Directory.filePath("no such folder/list.txt");
    goTo(CSeqWizPageIntro::AddExisting);
    addSequence(m_Sheet, "ttaa");
    MessageBoxSeen seen;
    // The file dialog accepts the path, and the failure shows only when the file is to be created,
    // so the message comes second.
    ModalAnswers answers({chooseFileInDialog(path), pressOkInMessageBox(seen)});

    pageButton("export").click();

    EXPECT_EQ(answers.answered(), 2u);
    // The file dialog makes its own full path of a folder that does not exist.
    EXPECT_THAT(seen.text.toStdString(), ::testing::MatchesRegex("Unable to open file /.*/no such folder/list\\.txt!"));
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

} // namespace
