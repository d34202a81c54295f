#pragma once

#include <QStringList>

class QWidget;
class URLPropertyStore;

// Creates controls of the hyperlink library libURL.so, which the program loads at run time and
// does not link. Without the library the program goes on without the controls.
class URLControlLoader {
public:
    // Looks next to the program first, then where the install puts the library beside the
    // program, then in the build's directory of the library.
    URLControlLoader();
    explicit URLControlLoader(QStringList directories);

    // The control of that class id loaded from the stored properties; nullptr when the library
    // is not found or does not provide the class.
    QWidget* create(const char* classId, const URLPropertyStore& stored, QWidget* parent) const;

private:
    QStringList m_lstDirectories;
};
