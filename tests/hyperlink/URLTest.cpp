/*
 * Puts a URL control on a host widget and checks what its inner label shows, where a click
 * navigates and which entries it writes back. Stored values come from a fake property store and
 * navigation requests land in a fake service, so the tests can read both sides. A test starts a
 * control as new, loads it from stored entries or leaves it as constructed, then changes or clicks
 * it. Two states run through the tests: whether the label is enabled, which decides if a click
 * navigates, and the Enabled property, which can differ from it.
 */
#include "hyperlink/URL.h"

#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"
#include "tests/hyperlink/FakeHyperlinkService.h"
#include "tests/hyperlink/FakePropertyStore.h"

#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>
#include <memory>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Expected both for a new instance and for the stored code URLColor::navyBlue.
const QColor navy(0, 0, 128);

// Differs from the new-instance font in family and size. The size is fractional, so a path that
// rounded to whole points would fail the equality checks.
QFont storedFont()
{
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(11.5);
    font.setBold(true);
    return font;
}

// Names the Active group explicitly, so the answer does not change when the window loses focus or
// the label is disabled.
QColor textColor(const QLabel& label)
{
    return label.palette().color(QPalette::Active, QPalette::WindowText);
}

// Masks off the vertical flags, so a label that is also centred vertically still compares equal to
// a plain Qt::AlignRight.
Qt::Alignment horizontal(const QLabel& label)
{
    return label.alignment() & Qt::AlignHorizontal_Mask;
}

// The host owns the control as its parent. Members are destroyed in reverse order, so the host and
// its control go before the service that the control was given; keep m_service declared first.
class URLTest : public WidgetTest {
protected:
    // The fake service is set before any test body runs, so a click is recorded and does not open
    // anything on the desktop.
    void SetUp() override
    {
        m_pHost = std::make_unique<QWidget>();
        m_pControl = new URL(m_pHost.get());
        m_pControl->setHyperlinkService(&m_service);
    }

    URL& control() { return *m_pControl; }
    // The object name is what ties the tests to the control's inner label. findChild returns null
    // for an unknown name and the result is dereferenced unchecked, so renaming the label crashes
    // every test that looks at it.
    QLabel& label() { return *m_pControl->findChild<QLabel*>(QStringLiteral("labURL")); }

    URL& load(const FakePropertyStore& store)
    {
        m_pControl->UserControl_ReadProperties(store);
        return *m_pControl;
    }

    // Clicks the label; the text of the message box the click showed, if any, answered with OK.
    QString click()
    {
        // The label has its final geometry only after the host is first shown, and mouseClick aims
        // at the middle of the widget.
        m_pHost->show();
        MessageBoxSeen seen;
        // Must be in place before the click: a modal box runs its own event loop inside
        // mouseClick, which would not return until the box is answered.
        ModalAnswer answer(pressOkInMessageBox(seen));
        QTest::mouseClick(&label(), Qt::LeftButton);
        if (answer.answered()) {
            EXPECT_EQ(seen.icon, QMessageBox::Warning);
            EXPECT_EQ(seen.buttons, QMessageBox::Ok);
        }
        // Stays empty when no box appeared, which is how the tests recognise a click without a
        // warning.
        return seen.text;
    }

    // Targets in the order of the clicks; the location and frame name of each navigation are
    // dropped.
    QStringList navigatedTargets() const
    {
        QStringList targets;
        for (const auto& navigation : m_service.navigations())
            targets << navigation.target;
        return targets;
    }

    FakeHyperlinkService m_service;
    std::unique_ptr<QWidget> m_pHost;
    // Not owned here; the host deletes it.
    URL* m_pControl = nullptr;
};

// Initialising is a different start from loading an empty store: the text is left aligned and navy
// here, but centred and in the highlight colour there. The property reads false, yet the click
// navigates because the label itself is enabled.
TEST_F(URLTest, NewInstanceShowsHttpInNavyUnderlinedAndTargetsHttp)
{
    control().UserControl_InitProperties();

    EXPECT_EQ(label().text(), "http://");
    EXPECT_EQ(control().url(), "http://");
    EXPECT_EQ(textColor(label()), navy);
    EXPECT_EQ(horizontal(label()), Qt::AlignLeft);
    EXPECT_EQ(label().frameShape(), QFrame::NoFrame);
    EXPECT_FALSE(control().enabledFlag());
    // The family is asked for by name and may be replaced; size and underline stay.
    EXPECT_EQ(label().font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(label().font().pointSizeF(), 7.8);
    const QFontInfo shown(label().font());
    // The font database may round to whole pixels. At 96 dots per inch a pixel is 72 / 96 = 0.75
    // points: 7.8 points are 10.4 pixels, and 10 pixels give 7.5 points, which is within the
    // tolerance.
    EXPECT_NEAR(shown.pointSizeF(), 7.8, 0.75) << "within a pixel";
    EXPECT_TRUE(shown.underline());

    EXPECT_EQ(click(), QString());
    // Stops the test here if nothing was recorded, since front() on an empty list is undefined.
    ASSERT_EQ(m_service.navigations().size(), 1);
    const auto& navigation = m_service.navigations().front();
    EXPECT_EQ(navigation.target, "http://");
    EXPECT_EQ(navigation.location, QString());
    EXPECT_EQ(navigation.frameName, QString());
}

TEST_F(URLTest, LoadedFromEmptyStoreShowsEmptyCentredHighlightTextAndTargetsHttp)
{
    // Set on the host, not the control: without a Font entry the label has to pick it up from its
    // surroundings.
    m_pHost->setFont(storedFont());
    load({});

    EXPECT_EQ(label().text(), QString());
    EXPECT_EQ(horizontal(label()), Qt::AlignHCenter);
    EXPECT_EQ(textColor(label()), control().palette().color(QPalette::Highlight));
    EXPECT_EQ(label().font(), storedFont()) << "the ambient font";
    EXPECT_EQ(label().frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(label().isEnabled());
    EXPECT_FALSE(control().enabledFlag());

    EXPECT_EQ(click(), QString());
    EXPECT_THAT(navigatedTargets(), ElementsAre("http://"));
}

// The label state and the property have separate expectations because a missing entry splits them:
// the label is enabled while the property is false. An invalid QVariant stands for the missing
// entry.
struct EnabledCase {
    const char* name;
    QVariant stored;
    bool labelEnabled;
    bool enabledProperty;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of its raw bytes.
void PrintTo(const EnabledCase& row, std::ostream* os)
{
    *os << row.name;
}

class URLEnabledEntryTest : public URLTest, public ::testing::WithParamInterface<EnabledCase> {};

TEST_P(URLEnabledEntryTest, SetsLabelStateAndPropertyFromOneEntry)
{
    // A known text colour is stored so that the greyed colour of a disabled label can be told
    // apart from it.
    FakePropertyStore store{{"ForeColor", URLColor::navyBlue}};
    if (GetParam().stored.isValid())
        store.writeProperty("Enabled", GetParam().stored);
    load(store);

    EXPECT_EQ(label().isEnabled(), GetParam().labelEnabled);
    EXPECT_EQ(control().enabledFlag(), GetParam().enabledProperty);
    if (!GetParam().labelEnabled) {
        EXPECT_NE(label().palette().color(QPalette::Disabled, QPalette::WindowText), navy)
            << "a disabled label is greyed";
    }

    EXPECT_EQ(click(), QString());
    // Qt does not deliver mouse clicks to a disabled widget, so a disabled label records nothing
    // and shows no message box either.
    EXPECT_EQ(m_service.navigations().size(), GetParam().labelEnabled ? 1 : 0);
}

// The lambda turns the row name into the test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, URLEnabledEntryTest,
                         ::testing::Values(EnabledCase{"StoredFalse", false, false, false},
                                           EnabledCase{"StoredTrue", true, true, true},
                                           EnabledCase{"Missing", QVariant(), true, false}),
                         [](const auto& info) { return info.param.name; });

// Loading sets both the label and the property, but a later write changes the property alone, so
// the label keeps its loaded state and the link still works.
TEST_F(URLTest, ClearingEnabledAtRunTimeDoesNotStopClick)
{
    load({{"Enabled", true}, {"URL", "mailto:someone@example.org"}});

    // setProperty returns false when the name is not a declared property, so a misspelt name fails
    // here and cannot pass unnoticed.
    ASSERT_TRUE(control().setProperty("Enabled", false));

    EXPECT_TRUE(label().isEnabled());
    EXPECT_EQ(click(), QString());
    EXPECT_THAT(navigatedTargets(), ElementsAre("mailto:someone@example.org"));
}

TEST_F(URLTest, LabelFillsControlOnEveryResize)
{
    EXPECT_EQ(control().size(), QSize(264, 22));
    EXPECT_EQ(label().geometry(), QRect(0, 0, 260, 20)) << "design size until the first resize";

    // Showing the host delivers the first resize event, which replaces the 260 by 20 design size
    // with the control's full 264 by 22.
    m_pHost->show();
    EXPECT_EQ(label().geometry(), control().rect());

    // Doubling only the width, 2 * 264 = 528, shows that the label follows later resizes too.
    control().resize(2 * control().width(), control().height());
    EXPECT_EQ(control().width(), 528);
    EXPECT_EQ(label().geometry(), control().rect());
}

TEST_F(URLTest, LabelShowsColourCodesAsRgbOrSystemColours)
{
    const QPalette palette = control().palette();
    // A plain code holds red in its high byte: 0xFF8040 splits into 0xFF, 0x80 and 0x40, that is
    // 255, 128 and 64. A code with the system flag is looked up in the palette, so its expected
    // colour is taken from the control and not written out.
    const std::pair<quint32, QColor> cases[] = {
        {URLColor::navyBlue, navy},
        {0xFF8040, QColor(255, 128, 64)},
        {URLColor::highlight, palette.color(QPalette::Highlight)},
        {URLColor::systemFlag | 0x08, palette.color(QPalette::Text)},
    };
    for (const auto& [code, expected] : cases) {
        control().setForeColor(code);
        EXPECT_EQ(textColor(label()), expected) << std::hex << code;
    }
}

TEST_F(URLTest, WritingAPropertyByNameNotifiesTheHost)
{
    // The values are wrapped in the exact types the properties return, such as qint16, because
    // they are compared with the value read back as a QVariant.
    const std::pair<const char*, QVariant> cases[] = {
        {"Caption", QStringLiteral("Home")},
        {"URL", QStringLiteral("https://example.org")},
        {"ForeColor", QVariant::fromValue(quint32(0x123456))},
        {"Font", QVariant::fromValue(storedFont())},
        {"Alignment", QVariant::fromValue(qint16(1))},
        {"BorderStyle", QVariant::fromValue(qint16(1))},
        {"Enabled", true},
    };
    QSignalSpy changed(&control(), &URL::propertyChanged);
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(control().setProperty(name, value));
        EXPECT_EQ(control().property(name), value);
        // takeLast needs a non-empty list. The last signal is the one examined, so a write may
        // raise more than one.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.takeLast().at(0).toString(), name);
    }
    // Shows that the writes by name also reached the label: code 1 means right aligned for
    // Alignment and a box for BorderStyle.
    EXPECT_EQ(horizontal(label()), Qt::AlignRight);
    EXPECT_EQ(label().frameShape(), QFrame::Box);
}

// Stored entries, then changes at run time; what a write stores, and that it loads back.
struct WriteCase {
    const char* name;
    // A function, so that a store holding a QFont is built inside the running test and not while
    // the parameters are being registered.
    std::function<FakePropertyStore()> stored;
    std::function<void(URL&)> change;
    // Names in the order they must be written; the comparison is sensitive to order and to
    // repeats.
    QStringList written;
};

void PrintTo(const WriteCase& row, std::ostream* os)
{
    *os << row.name;
}

class URLWriteTest : public URLTest, public ::testing::WithParamInterface<WriteCase> {};

// Saves the changed control, then loads the result into a second one and compares the two, so an
// entry left out as a default must also read back as that default.
TEST_P(URLWriteTest, WritesOnlyWhatDiffersFromTheDefaultsInOrder)
{
    load(GetParam().stored());
    GetParam().change(control());

    FakePropertyStore written;
    control().UserControl_WriteProperties(written);
    EXPECT_THAT(written.writtenNames(), ElementsAreArray(GetParam().written));

    // Shares the host so that both controls see the same ambient font. As a local it is destroyed
    // before the host and leaves its parent's child list, so it is not deleted twice.
    URL reloaded(m_pHost.get());
    reloaded.UserControl_ReadProperties(written);
    for (const char* name : {"Caption", "URL", "ForeColor", "Font", "Alignment", "BorderStyle", "Enabled"})
        EXPECT_EQ(reloaded.property(name), control().property(name)) << name;
    // The label's state cannot be reached through a property, so it is compared separately.
    const auto* reloadedLabel = reloaded.findChild<QLabel*>(QStringLiteral("labURL"));
    EXPECT_EQ(reloadedLabel->isEnabled(), label().isEnabled());
}

// For rows that test loading and writing alone.
const auto keep = [](URL&) {};

INSTANTIATE_TEST_SUITE_P(
    , URLWriteTest,
    ::testing::Values(WriteCase{"EmptyStore", [] { return FakePropertyStore{}; }, keep, {}},
                      WriteCase{"StoredDefaults",
                                [] {
                                    // Each entry equals what the control assumes when it is
                                    // absent, such as alignment 2 for centred, so nothing is
                                    // written back.
                                    return FakePropertyStore{{"Caption", QString()},
                                                             {"ForeColor", URLColor::highlight},
                                                             {"BorderStyle", QVariant::fromValue(qint16(0))},
                                                             {"URL", "http://"},
                                                             {"Alignment", QVariant::fromValue(qint16(2))}};
                                },
                                keep,
                                {}},
                      WriteCase{"SomeDifferences",
                                [] {
                                    // Alignment 2 is the default and drops out, which leaves two
                                    // of the three entries.
                                    return FakePropertyStore{{"Caption", "Home"},
                                                             {"URL", "https://example.org"},
                                                             {"Alignment", QVariant::fromValue(qint16(2))}};
                                },
                                keep,
                                {"Caption", "URL"}},
                      WriteCase{"AllDifferInTableOrder",
                                [] {
                                    // Stored in a different order from the expected one, so the
                                    // order written must come from the control. Enabled appears
                                    // once: the disabled label differs from its default of true,
                                    // but the false property matches its own default.
                                    return FakePropertyStore{{"Alignment", QVariant::fromValue(qint16(0))},
                                                             {"URL", "mailto:a@example.org"},
                                                             {"BorderStyle", QVariant::fromValue(qint16(1))},
                                                             {"Font", QVariant::fromValue(storedFont())},
                                                             {"Enabled", false},
                                                             {"ForeColor", URLColor::navyBlue},
                                                             {"Caption", "Contact"}};
                                },
                                keep,
                                {"Caption", "ForeColor", "Enabled", "Font", "BorderStyle", "URL", "Alignment"}},
                      WriteCase{"EnabledPropertySetAtRunTime",
                                [] { return FakePropertyStore{}; },
                                [](URL& control) { control.setEnabledFlag(true); },
                                {"Enabled"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(URLTest, NewInstanceWritesItsDesignValues)
{
    control().UserControl_InitProperties();

    FakePropertyStore written;
    control().UserControl_WriteProperties(written);

    EXPECT_THAT(written.writtenNames(), ElementsAre("Caption", "ForeColor", "Font", "Alignment"));
}

// The label's state and the property go to the same entry: the later write wins.
TEST_F(URLTest, WritesBothEnabledEntriesToTheSameName)
{
    // Disables the label and clears the property; the next line sets only the property. Both now
    // differ from their defaults, true for the label and false for the property, so both are
    // written.
    load({{"Enabled", false}});
    control().setEnabledFlag(true);

    FakePropertyStore written;
    control().UserControl_WriteProperties(written);

    EXPECT_THAT(written.writes(),
                ElementsAre(QPair<QString, QVariant>("Enabled", false), QPair<QString, QVariant>("Enabled", true)));
}

struct FailureCase {
    const char* name;
    QString target;
    bool realService;
};

void PrintTo(const FailureCase& row, std::ostream* os)
{
    *os << row.name;
}

class URLNavigationFailureTest : public URLTest, public ::testing::WithParamInterface<FailureCase> {};

// A refused navigation must show the warning and change neither the caption nor the address, so
// the faulty address can still be read.
TEST_P(URLNavigationFailureTest, ShowsInvalidOrEmptyUrlAndLeavesControlUnchanged)
{
    FakeHyperlinkService failing(false);
    // The bad addresses go to the control's own service, which has to refuse them itself. The
    // well-formed address goes to the failing fake, so no browser is started.
    control().setHyperlinkService(GetParam().realService ? nullptr : &failing);
    load({{"Caption", "Home"}, {"URL", GetParam().target}});

    EXPECT_EQ(click(), "Invalid or empty URL");
    EXPECT_EQ(label().text(), "Home");
    EXPECT_EQ(control().url(), GetParam().target);
}

// The rows fail for different reasons: no text, a space inside the host name, no scheme, and a
// valid address that the service reports it could not open.
INSTANTIATE_TEST_SUITE_P(, URLNavigationFailureTest,
                         ::testing::Values(FailureCase{"EmptyAddress", "", true},
                                           FailureCase{"MalformedAddress", "http://exa mple.org", true},
                                           FailureCase{"RelativeAddress", "www.example.org", true},
                                           FailureCase{"NoHandler", "https://example.org", false}),
                         [](const auto& info) { return info.param.name; });

} // namespace
