#include "pool/CQuorvaneDoc.h"
#include "tests/guitest/ModalAnswer.h"
#include "tests/guitest/WidgetTest.h"
#include "ui/PoolCommands.h"

#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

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
    const std::function<bool()> reads[] = {[&] { return m_Commands.openFile(path); },
                                           [&] { return m_Commands.recover(path, "flawed"); }};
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
    ASSERT_TRUE(m_Commands.openFile(path));
    EXPECT_FALSE(anyDialog.answered());
}

// A file that could not be read whole opens empty under its name but without its path: the
// message says where it failed, and a save asks for a name instead of emptying the file.
TEST_F(PoolFileWarningTest, FileNotReadWholeIsNamedByLineAndFieldAndNeverSavedOver)
{
    m_Document.pool() = {SYSDNA("acgtacgt"), SYSDNA("ggccggcc")};
    m_Document.parameters() = {SYSDNAGenParameters(), SYSDNAGenParameters()};
    const QString path = m_Directory.filePath("damaged.pool");
    ASSERT_TRUE(m_Document.OnSaveDocument(path).ok());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    const qsizetype row = whole.indexOf("1\tggccggcc\t8\t");
    ASSERT_GT(row, 0);
    QByteArray badField = whole;
    badField.replace("ggccggcc\t8\t", "ggccggcc\tx\t");
    QByteArray badSalt = whole;
    badSalt.replace("SaltConcentration=", "SaltConcentration=salt");
    const struct {
        QByteArray bytes;
        QString place;
    } cases[] = {
        {badField, path + ":17: sequence No. 1: the field SeqLen cannot be read"},
        {whole.left(row + 12), path + ":17: sequence No. 1: the file ends before the field BaseStrandLen"},
        {whole.left(row), path + ":17: the table ends after 1 of the 2 rows that NumberOfSequences states"},
        {badSalt, path + ": the field SaltConcentration of [Pool] is not a number"},
        {QByteArray("\x7f"
                    "ELF\x02\x01\x01\0\0\0",
                    10),
         path + ": the field Version of [Header] is none of 1.0, 1.01, 1.01a and 1.01b"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        MessageBoxSeen seen;
        {
            ModalAnswer message(pressOkInMessageBox(seen));
            ASSERT_TRUE(m_Commands.openFile(path));
            EXPECT_TRUE(message.answered());
        }
        EXPECT_THAT(seen.text.toStdString(), ::testing::HasSubstr(c.place.toStdString()));
        EXPECT_EQ(m_Document.title(), "damaged.pool");
        EXPECT_TRUE(m_Document.pool().empty());

        ModalAnswer nameAsked(cancelDialog());
        EXPECT_FALSE(m_Commands.save());
        EXPECT_TRUE(nameAsked.answered()) << c.place.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.bytes);
        file.close();
    }
}

} // namespace
