/*
 * Builds the hyperlink control and sets its properties before the host receives it.
 */
#include "hyperlink/URLPlugin.h"

#include "hyperlink/URL.h"

QWidget* URLPlugin::createControl(const QUuid& classId, QWidget* parent, const URLPropertyStore* storedProperties) const
{
    if (classId != QUuid::fromString(QLatin1StringView(URLClassId)))
        return nullptr;
    auto* control = new URL(parent);
    // Even an empty store takes the read path; only null means new.
    if (storedProperties)
        control->UserControl_ReadProperties(*storedProperties);
    else
        control->UserControl_InitProperties();
    return control;
}
