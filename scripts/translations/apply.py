#!/usr/bin/env python3
"""Fills the translation sources from the per-language text lists here.

sources.txt numbers every interface text ("N<TAB>text"); <code>.txt gives the
translation for those numbers ("N<TAB>translation" or "N|translation"). In both, "\\n" stands for
a line break and "\\t" for a tab; lines starting with "#" are comments. A text counted
with %n takes one translation per plural form of the language, in the order
of the .ts file's numerus forms, separated by "\\|".
common.txt lists the texts that stay the same in every language.

    apply.py --refresh   append texts found in the .ts files to sources.txt
                         (existing numbers never change)
    apply.py [code...]   write the translations into the .ts files
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

# Stands between the plural forms of a translation ("\\|" in the lists).
FORM_SEPARATOR = "\x1f"
HERE = os.path.dirname(os.path.abspath(__file__))
TS_DIR = os.path.join(HERE, "..", "..", "resources", "translations")
CODES = ["de_DE", "nl_NL", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR",
         "pt_PT", "sv_SE", "tk_TK", "zh_CN", "zh_TW", "ar_AR"]


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"n": "\n", "t": "\t", "\\": "\\", "|": FORM_SEPARATOR}.get(text[i + 1], "\\" + text[i + 1]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def read_table(path):
    table = {}
    if not os.path.exists(path):
        return table
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            match = re.match(r"(\d+)[\t|](.*)$", line)
            if not match:
                sys.exit(f"{path}:{lineno}: expected 'N<TAB>text' or 'N|text'")
            table[int(match.group(1))] = unescape(match.group(2))
    return table


def ts_path(code):
    return os.path.join(TS_DIR, f"pellory_{code}.ts")


def refresh():
    path = os.path.join(HERE, "sources.txt")
    table = read_table(path)
    known = set(table.values())
    next_number = max(table, default=0) + 1
    added = []
    for message in ET.parse(ts_path(CODES[0])).getroot().iter("message"):
        source = message.findtext("source") or ""
        if source not in known:
            known.add(source)
            added.append((next_number, source))
            next_number += 1
    with open(path, "a", encoding="utf-8") as f:
        for number, source in added:
            f.write(f"{number}\t{escape(source)}\n")
    print(f"{len(added)} new texts")


def check(source, translation):
    """Returns why a translation cannot be used, or None."""
    for n in range(1, 10):
        if (f"%{n}" in source) != (f"%{n}" in translation):
            return f"placeholder %{n} differs"
    if source.startswith(" ") != translation.startswith(" ") or \
            source.endswith(" ") != translation.endswith(" "):
        return "leading/trailing blanks differ"
    if source.count("<") != translation.count("<"):
        return "markup differs"
    return None


def apply(code, sources):
    # common.txt holds the texts every language keeps as they are (placeholders
    # only, key names, cipher names); a language file may still override them.
    table = read_table(os.path.join(HERE, "common.txt"))
    table.update(read_table(os.path.join(HERE, f"{code}.txt")))
    by_source = {sources[n]: text for n, text in table.items() if n in sources}
    path = ts_path(code)
    tree = ET.parse(path)
    done = total = 0
    for message in tree.getroot().iter("message"):
        source = message.findtext("source") or ""
        tr = message.find("translation")
        if tr is None:
            tr = ET.SubElement(message, "translation")
        if tr.get("type") in ("obsolete", "vanished"):
            continue
        total += 1
        text = by_source.get(source)
        if text is None:
            continue
        forms = tr.findall("numerusform") if message.get("numerus") == "yes" else []
        parts = text.split(FORM_SEPARATOR)
        if len(parts) != max(len(forms), 1):
            print(f"{code}: {len(parts)} forms where {max(len(forms), 1)} are needed: {source!r}",
                  file=sys.stderr)
            continue
        problem = next((p for p in (check(source, part) for part in parts) if p), None)
        if problem:
            print(f"{code}: {problem}: {source!r} -> {text!r}", file=sys.stderr)
            continue
        if forms:
            for form, part in zip(forms, parts):
                form.text = part
        else:
            tr.text = text
        tr.attrib.pop("type", None)
        done += 1
    ET.indent(tree, space="    ") if hasattr(ET, "indent") else None
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(body + "\n")
    print(f"{code}: {done} of {total} filled")


def main():
    args = sys.argv[1:]
    if args == ["--refresh"]:
        refresh()
        return
    sources = read_table(os.path.join(HERE, "sources.txt"))
    for code in args or CODES:
        apply(code, sources)


if __name__ == "__main__":
    main()
