#pragma once

#include "hyperlink/URLPropertyStore.h"

#include <QMap>

#include <initializer_list>
#include <utility>

// A control's stored properties kept in memory, as a dialog holds them for the controls it
// creates.
class PropertyMap final : public URLPropertyStore {
public:
    PropertyMap(std::initializer_list<std::pair<QString, QVariant>> entries);

    QVariant readProperty(const QString& name) const override;
    void writeProperty(const QString& name, const QVariant& value) override;

private:
    QMap<QString, QVariant> m_mapEntries;
};
