/*
 * Runs modal Qt file dialogs and returns the picked path; openFileName and saveFileName share the
 * helper choose, while saveFileNameWithFilter sets up its own dialog because it also reports the
 * filter.
 */
#include "ui/FileDialogs.h"

#include <QFileDialog>

namespace {

QString choose(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter, const QString& suffix,
               const QString& proposedName, const QString& title = {})
{
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening demands a file that exists; saving must also accept a name that does not exist yet.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString FileDialogs::openFileName(QWidget* parent, const QString& filter, const QString& suffix, const QString& title)
{
    return choose(parent, QFileDialog::AcceptOpen, filter, suffix, {}, title);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& filter, const QString& suffix,
                                  const QString& proposedName)
{
    return choose(parent, QFileDialog::AcceptSave, filter, suffix, proposedName);
}

// filter goes in as the index to preselect and comes out as the index picked; on cancel it keeps
// its value. No default suffix is set, so a name typed without one comes back as typed.
QString FileDialogs::saveFileNameWithFilter(QWidget* parent, const QString& title, const QStringList& filters,
                                            int& filter)
{
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(filter));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    filter = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return dialog.selectedFiles().value(0);
}
