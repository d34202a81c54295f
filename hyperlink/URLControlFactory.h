#pragma once

#include <QUuid>
#include <QtPlugin>

class QWidget;
class URLPropertyStore;

// The class id by which hosts ask for the hyperlink control.
inline constexpr char URLClassId[] = "{734E5278-7818-11D4-8C86-00A0244EEA3A}";

// How a host finds the control. The library libURL.so is a Qt plugin: there is no system
// registry of components to enter it in, so it exports no registration functions. A host loads
// the file with QPluginLoader from a directory it knows (its own, or one its build names),
// casts the instance to this interface and asks it for controls by class id. A host that cannot
// load the file must do without the control; nothing of the host links against the library.
class URLControlFactory {
public:
    virtual ~URLControlFactory() = default;

    // A new control of that class, or nullptr for a class id this library does not provide.
    // Without a store the control is placed as a new instance; with one it is loaded from it.
    virtual QWidget* createControl(const QUuid& classId, QWidget* parent,
                                   const URLPropertyStore* storedProperties) const = 0;
};

#define URLControlFactory_iid "org.quorvane.URLControlFactory/1.0"
Q_DECLARE_INTERFACE(URLControlFactory, URLControlFactory_iid)
