/*
 * Searches a list of directories for the hyperlink library and has its factory build the control.
 * Each call of create searches again in list order, and the first library that yields a factory
 * wins.
 */
#include "ui/URLControlLoader.h"

#include "hyperlink/URLControlFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

const QString libraryFile = QStringLiteral("libURL.so");

URLControlFactory* findFactory(const QStringList& directories)
{
    for (const QString& directory : directories) {
        const QString path = QDir(directory).filePath(libraryFile);
        if (!QFileInfo::exists(path))
            continue;
        // Destroying the loader does not unload the library, so the factory stays usable after the
        // return. A file that fails to load gives a null instance, and the search goes on.
        QPluginLoader loader(path);
        if (auto* factory = qobject_cast<URLControlFactory*>(loader.instance()))
            return factory;
    }
    return nullptr;
}

} // namespace

// The QCoreApplication must exist by now, since its directory is the base of the search.
URLControlLoader::URLControlLoader()
    : URLControlLoader({QCoreApplication::applicationDirPath(),
                        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUORVANE_URL_INSTALL_DIR)),
                        QStringLiteral(QUORVANE_URL_LIBRARY_DIR)})
{
}

URLControlLoader::URLControlLoader(QStringList directories) : m_lstDirectories(std::move(directories))
{
}

QWidget* URLControlLoader::create(const char* classId, const URLPropertyStore& stored, QWidget* parent) const
{
    URLControlFactory* factory = findFactory(m_lstDirectories);
    return factory ? factory->createControl(QUuid::fromString(QLatin1StringView(classId)), parent, &stored) : nullptr;
}
