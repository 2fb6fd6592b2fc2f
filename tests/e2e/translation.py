#!/usr/bin/python3
"""The translation of an English text of the program, read from its .ts file.

    translation.py TS_FILE ENGLISH [caption|menu]

Prints the translation of the first entry whose source is ENGLISH. "caption" prints it as a
window's caption shows a title: without its accelerator, also the "(&X)" that Japanese and
Chinese captions carry; "menu" as assistive technology reads a menu entry: without "&".
Exit code 1 when there is no finished translation."""

import re
import sys
import xml.etree.ElementTree as ET


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    ts, english = sys.argv[1], sys.argv[2]
    form = sys.argv[3] if len(sys.argv) == 4 else ""
    for message in ET.parse(ts).getroot().iter("message"):
        if message.findtext("source") != english:
            continue
        translation = message.find("translation")
        if translation is None or translation.get("type") or not translation.text:
            return 1
        text = translation.text
        if form == "caption":
            text = re.sub(r"\s*\(&[^)]\)", "", text).replace("&", "")
        elif form == "menu":
            text = text.replace("&", "")
        print(text)
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
