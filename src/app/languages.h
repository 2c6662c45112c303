#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The interface languages: display names and locale codes in the order the
// language combo lists them (combo index = position + 1, index 0 being
// "[Select Language]").
namespace Languages {

const QStringList &languageNames();
const QStringList &languageCodes();

// The code chosen for a system locale name such as "pt_BR": the fixed
// replacements, any Arabic country to Arabic, Turkish to the Turkish entry,
// anything not offered to "en_US".
QString autoDetect(const QString &systemLocale);

bool isRightToLeft(const QString &code);
// The locale whose dates, numbers and sizes go with a language code (the
// Turkish and Arabic entries carry codes of their own).
QLocale locale(const QString &code);
// Makes a language's layout direction and locale those of the whole
// interface: the default locale, and that of every open window.
void applyToApplication(const QString &code);
// "pellory_<code>.qm": the built-in translation of a code.
QString translatorFile(const QString &code);
QString translatorResource(const QString &code);

} // namespace Languages
