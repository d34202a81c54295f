#include "ui/FileDialogs.h"

#include <QFileDialog>

namespace {

QString choose(QWidget* parent, QFileDialog::AcceptMode mode, const QString& filter,
               const QString& suffix, const QString& proposedName)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

QString FileDialogs::openFileName(QWidget* parent, const QString& filter, const QString& suffix)
{
    return choose(parent, QFileDialog::AcceptOpen, filter, suffix, {});
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& filter, const QString& suffix,
                                  const QString& proposedName)
{
    return choose(parent, QFileDialog::AcceptSave, filter, suffix, proposedName);
}
