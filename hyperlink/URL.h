#pragma once

#include "hyperlink/URLExport.h"

#include <QWidget>

#include <memory>

class URLHyperlinkService;
class URLPrivate;
class URLPropertyStore;

// A one-line hyperlink: a caption that, when clicked, asks the host's hyperlink service to open
// the target address, a web address or a mail link. All that shows is the control's one child,
// the label "labURL", which covers the whole control. Hosts create the control through
// URLControlFactory (URLControlFactory.h) and reach its properties by name.
class URL_EXPORT URL : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString URL READ url WRITE setUrl)
    Q_PROPERTY(quint32 ForeColor READ foreColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ textFont WRITE setTextFont)
    Q_PROPERTY(qint16 Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(qint16 BorderStyle READ borderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ enabledFlag WRITE setEnabledFlag)

public:
    // The control starts as a newly placed instance.
    explicit URL(QWidget* parent = nullptr);
    ~URL() override;

    QString caption() const;
    void setCaption(const QString& caption);
    QString url() const;
    void setUrl(const QString& url);
    // A colour code of URLPropertyStore.h.
    quint32 foreColor() const;
    void setForeColor(quint32 code);
    QFont textFont() const;
    void setTextFont(const QFont& font);
    // 0 left, 1 right, 2 centred.
    qint16 alignment() const;
    void setAlignment(qint16 alignment);
    // 0 none, 1 fixed single line.
    qint16 borderStyle() const;
    void setBorderStyle(qint16 borderStyle);
    // Only kept for the host: neither the look nor clicks depend on it.
    bool enabledFlag() const;
    void setEnabledFlag(bool enabled);

    // Where clicks are sent; not owned. nullptr restores the desktop's handler.
    void setHyperlinkService(URLHyperlinkService* service);

    // A new instance placed by the host.
    void UserControl_InitProperties();
    // A stored instance loaded by the host. The entry "Enabled" sets both the label's enabled
    // state (missing: enabled) and the Enabled property (missing: false); a missing "Font" is
    // the ambient font, the one the control inherits from its host.
    void UserControl_ReadProperties(const URLPropertyStore& store);
    // Writes, in a fixed order, each stored value that differs from its default.
    void UserControl_WriteProperties(URLPropertyStore& store) const;

signals:
    // On every write of a property, with its name, so that the host stores it.
    void propertyChanged(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UserControl_Resize();
    void labURL_Click();

    std::unique_ptr<URLPrivate> const m_pPrivate;
};
