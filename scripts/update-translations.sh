#!/bin/sh
# Refreshes the translation sources from the texts in the code: new texts are
# added (untranslated, so they show in English), texts that are gone are kept
# as obsolete. Run after changing texts; then fill in what
# ./scripts/missing-translations.sh lists.
set -eu
cd "$(dirname "$0")/.."
for code in de_DE nl_NL es_ES fr_FR it_IT ja_JP ko_KR pt_PT sv_SE tk_TK zh_CN zh_TW ar_AR; do
    lupdate -silent -locations none -no-obsolete src -ts "src/app/translations/pellory_${code}.ts"
done
