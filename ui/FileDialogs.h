#pragma once

#include <QString>

class QWidget;

// The program's file dialogs. They are Qt's own, also where the platform has dialogs of its own,
// so that they behave alike everywhere. Each returns the chosen path, or an empty one when the
// user cancelled.
namespace FileDialogs {

// filter in Qt's form, e.g. "Text Files (*.txt);;All Files (*.*)"; suffix without the dot, added
// to a name typed without one. An empty title leaves Qt's own.
QString openFileName(QWidget* parent, const QString& filter, const QString& suffix, const QString& title = {});
// Asks before it overwrites a file that exists.
QString saveFileName(QWidget* parent, const QString& filter, const QString& suffix, const QString& proposedName = {});
// A save dialog with a title and a choice of filters; filter is the index of the one chosen.
QString saveFileNameWithFilter(QWidget* parent, const QString& title, const QStringList& filters, int& filter);

} // namespace FileDialogs
