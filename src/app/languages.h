#pragma once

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
// "pellory_<code>.qm": the built-in translation of a code.
QString translatorFile(const QString &code);
QString translatorResource(const QString &code);
// Makes the built-in translations available (a static library drops
// resources nobody refers to).
void registerTranslations();

} // namespace Languages
