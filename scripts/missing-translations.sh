#!/bin/sh
# Lists, for every language, how many texts are not translated yet and which.
# An untranslated text shows in English. -q prints the counts only.
set -eu
cd "$(dirname "$0")/.."
quiet=0
[ "${1:-}" = "-q" ] && quiet=1
python3 - "$quiet" resources/translations/*.ts <<'PY'
import sys, xml.etree.ElementTree as ET
quiet = sys.argv[1] == "1"
for path in sys.argv[2:]:
    root = ET.parse(path).getroot()
    missing = []
    total = 0
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            tr = message.find("translation")
            if tr is not None and tr.get("type") in ("obsolete", "vanished"):
                continue
            total += 1
            # A text counted with %n needs every plural form of the language.
            texts = [f.text for f in tr.findall("numerusform")] if tr is not None else []
            texts = texts or [tr.text if tr is not None else None]
            if tr is None or tr.get("type") == "unfinished" or not all((t or "").strip() for t in texts):
                missing.append((name, message.findtext("source")))
    print(f"{path.split('/')[-1]}: {len(missing)} of {total} not translated")
    if not quiet:
        for name, source in missing:
            print(f"    [{name}] {source!r}")
PY
