#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/PoolCommands.h"

#include <QTemporaryDir>

#include <fstream>
#include <functional>

namespace {

// A pool file that the desktop program reads as the format has it, letters dropped and rows read
// field by field, with a warning that names the file and the lines.
class PoolFileWarningTest : public WidgetTest {
protected:
    QString flawedFile()
    {
        for (const char* text : {"acgtacgt", "ggccggcc", "ttttaaaa"}) {
            m_Document.pool().push_back(SYSDNA(text));
            SYSDNAGenParameters record;
            record.m_nOrigin = AddedManually;
            m_Document.parameters().push_back(record);
        }
        const QString path = m_Directory.filePath("flawed.pool");
        EXPECT_TRUE(m_Document.OnSaveDocument(path).ok());
        std::string bytes;
        {
            std::ifstream in(path.toStdString(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        // The rows stand on lines 16 to 18.
        bytes.replace(bytes.find("acgtacgt"), 8, "acgtNNNNacgt");
        bytes.replace(bytes.find("ttttaaaa"), 8, "tttt|aaaa");
        bytes.replace(bytes.find("AddedManually\r\n1\t"), 17, "AddedManually\t1\t");
        std::ofstream(path.toStdString(), std::ios::binary) << bytes;
        m_Document.OnNewDocument();
        return path;
    }

    QTemporaryDir m_Directory;
    CQuorvaneDoc m_Document;
    QWidget m_Window;
    PoolCommands m_Commands{m_Document, &m_Window};
};

TEST_F(PoolFileWarningTest, OpenAndRecoverWarnOfDroppedLettersAndJoinedRowsByLine)
{
    const QString path = flawedFile();
    const std::function<bool()> reads[] = {[&] { return m_Commands.OpenFile(path); },
                                           [&] { return m_Commands.Recover(path, "flawed"); }};
    for (const auto& read : reads) {
        MessageBoxSeen seen;
        ModalAnswer message(pressOkInMessageBox(seen));
        ASSERT_TRUE(read());
        EXPECT_TRUE(message.answered());
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.text, "Letters other than a, c, g and t were dropped from the sequences on lines 16 and 17 "
                             "of file: " +
                                 path + "\nThe rows on line 16 of file: " + path +
                                 " do not stand one to a line; they were read field by field");
        ASSERT_EQ(m_Document.pool().size(), 3u);
        EXPECT_EQ(m_Document.pool()[0].text(), "acgtacgt");
        EXPECT_EQ(m_Document.pool()[2].text(), "ttttaaaa");
        m_Document.setModifiedFlag(false);
    }
}

TEST_F(PoolFileWarningTest, AFileAsItWasWrittenOpensWithoutAMessage)
{
    m_Document.pool().push_back(SYSDNA("acgtacgt"));
    m_Document.parameters().push_back(SYSDNAGenParameters());
    const QString path = m_Directory.filePath("clean.pool");
    ASSERT_TRUE(m_Document.OnSaveDocument(path).ok());
    ModalAnswer anyDialog(cancelDialog());
    ASSERT_TRUE(m_Commands.OpenFile(path));
    EXPECT_FALSE(anyDialog.answered());
}

} // namespace
