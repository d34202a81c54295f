#include "ui/HelpWindow.h"

#include "tests/guitest/QtPrinters.h"
#include "tests/guitest/WidgetTest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gmock/gmock.h>

using ::testing::Contains;

namespace {

class HelpWindowTest : public WidgetTest {
protected:
    HelpWindow window;
};

TEST_F(HelpWindowTest, TopicShowsItsPageAndAnUnknownOrEmptyOneTheContents)
{
    window.showTopic(QStringLiteral("tm"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.browser().source().toString(), "qrc:/help/tm.html");
    EXPECT_EQ(window.browser().documentTitle(), "Melting temperature");

    window.showTopic(QStringLiteral("no such topic"));
    EXPECT_EQ(window.browser().source().toString(), "qrc:/help/index.html");
    window.showTopic({});
    EXPECT_EQ(window.browser().source().toString(), "qrc:/help/index.html");
}

// Every page can be reached from the contents, and every link between pages leads to a page.
TEST_F(HelpWindowTest, EveryPageIsLinkedFromTheContentsAndNoLinkIsBroken)
{
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList();
    ASSERT_THAT(pages, Contains("index.html"));
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    QStringList linkedFromContents;
    for (const QString& page : pages) {
        QFile file(QStringLiteral(":/help/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& match : link.globalMatch(html)) {
            EXPECT_THAT(pages, Contains(match.captured(1))) << page.toStdString();
            if (page == "index.html")
                linkedFromContents << match.captured(1);
        }
    }
    for (const QString& page : pages) {
        if (page != "index.html") {
            EXPECT_THAT(linkedFromContents, Contains(page));
        }
    }
}

} // namespace
