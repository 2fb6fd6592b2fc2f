#!/usr/bin/env python3
"""Writes the English of translations/settings_*.ts anew from the code and the stored layout.

    scripts/update_translations.py

The code's strings (tr(), QT_TR_NOOP, QT_TRANSLATE_NOOP) are found by Qt's lupdate; the stored
layout's shown texts by this script, each under the path of its component in the layout
("MainForm.DCInPanel.DCInCombo"), which is also the context the program looks them up under.
Translations already made are kept; a text that is new or changed is left unfinished for the
translator, and one that is gone is marked vanished, as lupdate does with the code's.
Run it after changing a text in the code or the layout, then translate with Qt Linguist.
"""

import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
TRANSLATIONS = ROOT / "translations"
LAYOUT = ROOT / "assets" / "template.lfm"
LANGUAGES = ["de", "fr", "es", "ja", "zh_CN"]
LUPDATE = "/usr/lib/qt6/bin/lupdate"
CODE_FOLDERS = ["src"]

# The properties whose values the page shows, as the layout reader notes them: every
# component's Caption and Hint and the lines of its string lists, and what a class names as
# its shown texts (a highlight's Title, the supporter's CallHow).
SHOWN_PROPERTIES = {"Caption", "Hint", "Strings", "Title", "CallHow"}
# Names that are not words stay as printed on the board: "VEXT", "VBUS", the model.
NOT_A_WORD = re.compile(r"^[A-Z0-9][A-Z0-9-]*$")


def layout_string(text):
    """The value of a layout string: quoted parts with '' for a quote, and #nnn characters."""
    value = []
    for quoted, code in re.findall(r"'((?:[^']|'')*)'|#(\d+)", text):
        value.append(chr(int(code)) if code else quoted.replace("''", "'"))
    return "".join(value)


def layout_texts():
    """(context, text, property, line, places) for every shown text of the layout, in its order,
    each text once: under the first component that holds it; places are all that hold it."""
    texts = []
    nesting = []
    in_list = None
    for number, line in enumerate(LAYOUT.read_text(encoding="utf-8").splitlines(), start=1):
        stripped = line.strip()
        if in_list is not None:
            if stripped.startswith("'") or stripped.startswith("#"):
                closing = stripped.endswith(")")
                texts.append((".".join(nesting), layout_string(stripped.rstrip(")")), in_list,
                              number))
                if closing:
                    in_list = None
            elif stripped.startswith(")"):
                in_list = None
            continue
        match = re.match(r"(object|inherited|inline)\s+(\w+)\s*:", stripped)
        if match:
            nesting.append(match.group(2))
            continue
        if stripped == "end":
            nesting.pop()
            continue
        match = re.match(r"([\w.]+)\s*=\s*(.*)$", stripped)
        if not match:
            continue
        prop, value = match.group(1), match.group(2)
        last = prop.split(".")[-1]
        if last not in SHOWN_PROPERTIES:
            continue
        if value == "(":
            in_list = prop
        elif value.startswith("'") or value.startswith("#"):
            texts.append((".".join(nesting), layout_string(value), prop, number))
    texts = [t for t in texts if t[1] and not NOT_A_WORD.match(t[1])]
    # The program looks a text up under the first component that holds it, as here; the others
    # are named for the translator.
    first = {}
    for context, source, prop, line in texts:
        first.setdefault(source, (context, source, prop, line, []))[4].append(context)
    return list(first.values())


def read_messages(ts):
    """(context, source) -> <message> element of an existing .ts file."""
    messages = {}
    if ts.exists():
        for context in ET.parse(ts).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                messages[(name, message.findtext("source"))] = message
    return messages


def layout_message(source, prop, line, places, old):
    message = ET.Element("message")
    location = ET.SubElement(message, "location")
    location.set("filename", os.path.relpath(LAYOUT, TRANSLATIONS))
    location.set("line", str(line))
    ET.SubElement(message, "source").text = source
    comment = f"{prop} in the stored layout"
    if len(places) > 1:
        comment += "; also shown by " + ", ".join(places[1:])
    ET.SubElement(message, "extracomment").text = comment
    translation = ET.SubElement(message, "translation")
    if old is not None and old.find("translation") is not None:
        kept = old.find("translation")
        translation.text = kept.text
        if kept.get("type") in ("unfinished",):
            translation.set("type", "unfinished")
        if old.findtext("translatorcomment"):
            comment = ET.Element("translatorcomment")
            comment.text = old.findtext("translatorcomment")
            message.insert(2, comment)
    else:
        translation.set("type", "unfinished")
    return message


def update(language, texts):
    ts = TRANSLATIONS / f"settings_{language}.ts"
    old = read_messages(ts)
    scratch = TRANSLATIONS / f".settings_{language}.scratch.ts"
    if ts.exists():
        shutil.copyfile(ts, scratch)
    try:
        subprocess.run([LUPDATE, "-silent", "-locations", "relative", "-target-language",
                        language, *[str(ROOT / f) for f in CODE_FOLDERS], "-ts", str(scratch)],
                       check=True)
        tree = ET.parse(scratch)
    finally:
        scratch.unlink(missing_ok=True)
    root = tree.getroot()
    layout_contexts = {place for _, _, _, _, places in texts for place in places}
    # The layout's contexts are written anew below; lupdate sees them only as vanished.
    for context in list(root.iter("context")):
        if context.findtext("name") in layout_contexts:
            root.remove(context)
    by_context = {}
    for context, source, prop, line, places in texts:
        element = by_context.get(context)
        if element is None:
            element = ET.SubElement(root, "context")
            ET.SubElement(element, "name").text = context
            by_context[context] = element
        element.append(layout_message(source, prop, line, places, old.get((context, source))))
    ET.indent(tree, space="    ")
    with open(ts, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(root, encoding="unicode"))
        out.write("\n")


def main():
    if not os.access(LUPDATE, os.X_OK):
        sys.exit(f"{LUPDATE} is missing (Debian: qt6-l10n-tools)")
    texts = layout_texts()
    for language in LANGUAGES:
        update(language, texts)


if __name__ == "__main__":
    main()
