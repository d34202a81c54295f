/*
 * Keeps properties in memory, with the current values in a map and the history of writes in a
 * list. Entries given at construction can be read but do not count as writes.
 */
#pragma once

#include "hyperlink/URLPropertyStore.h"

#include <QList>
#include <QMap>
#include <QPair>

// A property store that keeps entries by name and records every write in order.
class FakePropertyStore final : public URLPropertyStore {
public:
    FakePropertyStore() = default;
    FakePropertyStore(std::initializer_list<std::pair<QString, QVariant>> entries) : m_entries(entries) {}

    // An unknown name gives an invalid QVariant.
    QVariant readProperty(const QString& name) const override { return m_entries.value(name); }

    void writeProperty(const QString& name, const QVariant& value) override
    {
        // Writing a name again replaces its value here but adds another item to the history.
        m_entries.insert(name, value);
        m_writes.append({name, value});
    }

    const QMap<QString, QVariant>& entries() const { return m_entries; }
    QStringList writtenNames() const
    {
        QStringList names;
        for (const auto& write : m_writes)
            names << write.first;
        return names;
    }
    const QList<QPair<QString, QVariant>>& writes() const { return m_writes; }

private:
    QMap<QString, QVariant> m_entries;
    QList<QPair<QString, QVariant>> m_writes;
};
