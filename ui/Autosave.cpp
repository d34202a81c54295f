/*
 * Keeps a recovery copy of the document in a pool file beside the settings and the copy's title in
 * the settings. A repeating timer calls saveNow, which skips an unmodified document and an active
 * run, while follow drops the copy once nothing is unsaved. Both places come from a default
 * QSettings, so the application's and organization's names have to be set beforehand.
 */
#include "ui/Autosave.h"

#include "pool/CQuorvaneDoc.h"
#include "pool/PoolFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

namespace {

const QString titleKey = QStringLiteral("Autosave/Title");

} // namespace

Autosave::Autosave(const CQuorvaneDoc& document, QObject* parent)
    : QObject(parent), m_Document(document), m_pTimer(new QTimer(this))
{
    m_pTimer->setInterval(defaultInterval);
    connect(m_pTimer, &QTimer::timeout, this, &Autosave::saveNow);
    m_pTimer->start();
}

QString Autosave::path()
{
    return QDir(QFileInfo(QSettings().fileName()).absolutePath()).filePath(QStringLiteral("Quorvane.autosave.pool"));
}

QString Autosave::savedTitle()
{
    return QSettings().value(titleKey).toString();
}

bool Autosave::exists()
{
    return QFileInfo::exists(path());
}

void Autosave::setInterval(int milliseconds)
{
    // Starting a running timer begins its countdown anew.
    m_pTimer->start(milliseconds);
}

// The folder of the settings may not exist before anything was set.
void Autosave::saveNow()
{
    if (!m_Document.isModified() || m_Document.isRunActive())
        return;
    QDir().mkpath(QFileInfo(path()).absolutePath());
    // A failed write leaves the stored title as it was.
    if (PoolFileWriter::write(path(), m_Document.pool(), m_Document.parameters(), m_Document.tmConditions()).ok())
        QSettings().setValue(titleKey, m_Document.title());
}

void Autosave::discard()
{
    QFile::remove(path());
    QSettings().remove(titleKey);
}

void Autosave::follow()
{
    if (!m_Document.isModified())
        discard();
}
