#pragma once

#include <QString>

#include <functional>
#include <istream>
#include <ostream>

class QWidget;

// The plain text files of the wizard's Import and Export buttons: sequence lists and parameter
// files. Each function asks for the file's name first and does nothing when the user cancels;
// a file that cannot be opened is reported with "Unable to open file %s!".
namespace WizardTextFile {

// true when a file was read.
bool import(QWidget* parent, const std::function<void(std::istream&)>& read);
// true when a file was written.
bool exportTo(QWidget* parent, const std::function<void(std::ostream&)>& write);

} // namespace WizardTextFile
