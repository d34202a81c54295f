#pragma once

#include <QString>

class QWidget;

// The program's file dialogs. They are Qt's own, also where the platform has dialogs of its own,
// so that they behave alike everywhere. Each returns the chosen path, or an empty one when the
// user cancelled.
namespace FileDialogs {

// filter in Qt's form, e.g. "Text Files (*.txt);;All Files (*.*)"; suffix without the dot, added
// to a name typed without one.
QString openFileName(QWidget* parent, const QString& filter, const QString& suffix);
// Asks before it overwrites a file that exists.
QString saveFileName(QWidget* parent, const QString& filter, const QString& suffix,
                     const QString& proposedName = {});

}  // namespace FileDialogs
