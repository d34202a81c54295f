#pragma once

#include "hyperlink/URLControlFactory.h"

#include <QObject>

// The library's plugin instance: the factory that hosts ask for controls.
class URLPlugin : public QObject, public URLControlFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID URLControlFactory_iid)
    Q_INTERFACES(URLControlFactory)

public:
    QWidget* createControl(const QUuid& classId, QWidget* parent,
                           const URLPropertyStore* storedProperties) const override;
};
