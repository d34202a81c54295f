/*
 * Keeps named values in memory; writing a name again replaces its value, and an unknown name reads
 * as an invalid QVariant.
 */
#include "ui/PropertyMap.h"

PropertyMap::PropertyMap(std::initializer_list<std::pair<QString, QVariant>> entries) : m_mapEntries(entries)
{
}

QVariant PropertyMap::readProperty(const QString& name) const
{
    return m_mapEntries.value(name);
}

void PropertyMap::writeProperty(const QString& name, const QVariant& value)
{
    m_mapEntries.insert(name, value);
}
