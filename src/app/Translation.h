#pragma once
// Qt's own texts in Russian: the standard dialogs (files, printing), the buttons of the message
// boxes and the parts that Qt's controls draw themselves (the tab bar's scroll buttons), so that
// they read and speak like the rest of the program.
class QCoreApplication;

// Loads Qt's Russian translation from Qt's translations folder into the application; call it before
// the first window is made. When the translation is not installed it says so on the standard error
// and returns false, and the program goes on with Qt's English.
bool InstallQtTranslation(QCoreApplication& app);
