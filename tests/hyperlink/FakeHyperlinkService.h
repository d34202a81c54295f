/*
 * Lets tests see which navigations were asked for: nothing is opened, and the arguments are kept
 * in call order.
 */
#pragma once

#include "hyperlink/URLHyperlinkService.h"

#include <QStringList>

// A hyperlink service that records each navigation and answers with a fixed result.
class FakeHyperlinkService final : public URLHyperlinkService {
public:
    struct Navigation {
        QString target;
        QString location;
        QString frameName;
    };

    explicit FakeHyperlinkService(bool succeeds = true) : m_bSucceeds(succeeds) {}

    bool navigate(const QString& target, const QString& location, const QString& frameName) override
    {
        m_navigations.append({target, location, frameName});
        return m_bSucceeds;
    }

    // Refers to the live list, so a reference kept by a test also shows later calls.
    const QList<Navigation>& navigations() const { return m_navigations; }

private:
    bool m_bSucceeds;
    QList<Navigation> m_navigations;
};
