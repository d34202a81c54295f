/*
 * Creates controls through the factory that the library exports and examines them by property name
 * alone, so no control class is needed here. SetUp loads the factory before each test, and create
 * relies on it.
 */
#include "hyperlink/URLControlFactory.h"

#include "tests/guitest/WidgetTest.h"
#include "tests/hyperlink/FakePropertyStore.h"

#include <QPluginLoader>
#include <QWidget>

#include <memory>

namespace {

// Loads the library as a host does: from its file, by name, through the factory interface.
class URLPluginTest : public WidgetTest {
protected:
    void SetUp() override
    {
        // Destroying the loader does not unload the library, so the factory remains usable after
        // SetUp.
        QPluginLoader loader(QStringLiteral(URL_LIBRARY_FILE));
        m_pFactory = qobject_cast<URLControlFactory*>(loader.instance());
        ASSERT_NE(m_pFactory, nullptr) << loader.errorString().toStdString();
    }

    std::unique_ptr<QWidget> create(const QString& classId, const URLPropertyStore* stored)
    {
        // No parent is passed, so the unique_ptr is the only owner.
        return std::unique_ptr<QWidget>(m_pFactory->createControl(QUuid::fromString(classId), nullptr, stored));
    }

    URLControlFactory* m_pFactory = nullptr;
};

TEST_F(URLPluginTest, CreatesNewInstanceByClassId)
{
    // The lower-case form shows that the case of the class id does not matter.
    const auto control = create(QString::fromLatin1(URLClassId).toLower(), nullptr);

    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->property("Caption"), "http://");
    EXPECT_EQ(control->property("URL"), "http://");
}

TEST_F(URLPluginTest, LoadsControlFromStoredProperties)
{
    const FakePropertyStore stored{{"Caption", "Contact"}, {"URL", "mailto:a@example.org"}};

    const auto control = create(QString::fromLatin1(URLClassId), &stored);

    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->property("Caption"), "Contact");
    EXPECT_EQ(control->property("URL"), "mailto:a@example.org");
    // No alignment is stored, so 2 must come from the control's own default.
    EXPECT_EQ(control->property("Alignment").toInt(), 2);
}

TEST_F(URLPluginTest, CreatesNothingForAnotherClassId)
{
    EXPECT_EQ(create(QStringLiteral("{6424FB37-573A-11D4-8C6E-00A0244EEA3A}"), nullptr), nullptr);
}

} // namespace
