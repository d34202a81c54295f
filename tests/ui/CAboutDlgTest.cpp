/*
 * Checks the text of the about dialog and its two links in both of their forms. When the library
 * loads, each link is a control of class URL with a navy, underlined label inside; when it does
 * not, each is a plain label with the same caption. Helpers find the widgets by object name, and
 * the two parameterised suites run one row per link and one row per way of failing to load. Both
 * forms use the same object names, so the same lookup serves both suites.
 */
#include "ui/CAboutDlg.h"

#include "framework/ProgramInfo.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/URLControlLoader.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <functional>

using ::testing::Contains;

namespace {

const QColor navy(0, 0, 128);

// The name must belong to a widget in the dialog: findChild gives null for others, and a reference
// is returned.
QWidget& link(const QDialog& dialog, const char* name)
{
    return *dialog.findChild<QWidget*>(QString::fromLatin1(name));
}

// The label named labURL exists just in the library's control, so finding none in the dialog tells
// that plain text took its place.
QLabel& linkLabel(const QWidget& link)
{
    return *link.findChild<QLabel*>(QStringLiteral("labURL"));
}

QStringList texts(const QDialog& dialog)
{
    QStringList result;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        result << label->text();
    return result;
}

// The bottom and right of a QRect are its last row and column, hence <=: top 10 and height 5 give
// rows 10 to 14. The area is used as pixel coordinates, which fits a grab at a device pixel ratio
// of 1.
int navyPixels(const QImage& image, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y) == navy ? 1 : 0;
    return count;
}

using CAboutDlgTest = WidgetTest;

TEST_F(CAboutDlgTest, ShowsNameVersionAndMakersAndClosesOnOk)
{
    CAboutDlg dialog;

    EXPECT_EQ(dialog.windowTitle(), "About Quorvane");
    EXPECT_THAT(texts(dialog), Contains(QStringLiteral("Quorvane Version ") + ProgramInfo::version));
    // Has to exist before exec, which returns only once the button has been clicked.
    ModalAnswer answer([](QWidget& box) { box.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(answer.answered());
}

struct LinkCase {
    // Serves as the object name to look up and as the test's name, so it must be letters, digits
    // or underscores.
    const char* name;
    QString caption;
    QString address;
};

// GoogleTest finds this by argument type and prints the row's name in its messages instead of the
// raw bytes.
void PrintTo(const LinkCase& row, std::ostream* os)
{
    *os << row.name;
}

class CAboutDlgLinkTest : public WidgetTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CAboutDlgLinkTest, LinkFromTheLibraryIsCentredNavyAndUnderlined)
{
    CAboutDlg dialog;
    dialog.show();
    const QWidget& control = link(dialog, GetParam().name);

    // The class comes from the library at run time and has no header here, so its name and
    // properties are read through the meta-object.
    EXPECT_STREQ(control.metaObject()->className(), "URL");
    EXPECT_EQ(control.property("Caption"), GetParam().caption);
    EXPECT_EQ(control.property("URL"), GetParam().address);
    const QLabel& label = linkLabel(control);
    EXPECT_EQ(label.text(), GetParam().caption);
    // The mask drops the vertical flags, so the test doesn't depend on them.
    EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(label.palette().color(QPalette::Active, QPalette::WindowText), navy);
    EXPECT_EQ(label.font().family(), "MS Sans Serif");
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 8.25);
    EXPECT_EQ(label.font().weight(), QFont::Normal);
    EXPECT_TRUE(label.font().underline());
    // A label's geometry is relative to its parent and rect() starts at 0,0, so equality means
    // that the label fills the control.
    EXPECT_EQ(label.geometry(), control.rect());

    const QImage shot = dialog.grab().toImage();
    // The palette alone doesn't prove that anything is painted. One exact pixel is enough, since
    // smoothed edges of letters may have blended colours.
    EXPECT_GT(navyPixels(shot, control.geometry()), 0) << "the link is drawn in navy";
    dialog.close();
}

// The prefix is left empty, and each test is named after its row.
INSTANTIATE_TEST_SUITE_P(, CAboutDlgLinkTest,
                         ::testing::Values(LinkCase{"homepageLink", "https://quorvane.org", "https://quorvane.org"},
                                           LinkCase{"contactLink", "Contact",
                                                    QStringLiteral("mailto:contact@quorvane.org?subject=Quorvane%20") +
                                                        ProgramInfo::version}),
                         [](const auto& info) { return info.param.name; });

// Where the library cannot be loaded; each gets an empty temporary directory to look in.
struct MissingLibraryCase {
    const char* name;
    // A function, not a list, because the temporary directory exists only once the test runs; it
    // may also put files there.
    std::function<QStringList(const QString& directory)> searched;
};

void PrintTo(const MissingLibraryCase& row, std::ostream* os)
{
    *os << row.name;
}

class CAboutDlgWithoutLibraryTest : public WidgetTest, public ::testing::WithParamInterface<MissingLibraryCase> {};

TEST_P(CAboutDlgWithoutLibraryTest, ShowsTheLinksAsPlainText)
{
    const QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());

    CAboutDlg dialog(URLControlLoader(GetParam().searched(directory.path())));

    for (const auto& [name, caption] :
         {std::pair{"homepageLink", "https://quorvane.org"}, std::pair{"contactLink", "Contact"}}) {
        // The cast gives null unless the widget itself is a QLabel, which the library's control,
        // with its label inside, is not.
        const auto* text = qobject_cast<const QLabel*>(&link(dialog, name));
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->text(), caption);
        EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("labURL")), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , CAboutDlgWithoutLibraryTest,
    ::testing::Values(MissingLibraryCase{"NowhereToLook", [](const QString&) { return QStringList(); }},
                      MissingLibraryCase{"NotInTheDirectory",
                                         [](const QString& directory) { return QStringList{directory}; }},
                      MissingLibraryCase{"FileIsNoLibrary",
                                         [](const QString& directory) {
                                             // Here a file is found but cannot be loaded. It is
                                             // closed when the function returns, so its content is
                                             // written before the loader looks.
                                             QFile file(directory + "/libURL.so");
                                             file.open(QIODevice::WriteOnly);
                                             file.write("not a library");
                                             return QStringList{directory};
                                         }}),
    [](const auto& info) { return info.param.name; });

} // namespace
