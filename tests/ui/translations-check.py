#!/usr/bin/python3
"""Checks the translation sources of the game's shipped languages, ui/translations/*.ts.

    translations-check.py LUPDATE REPOSITORY

Fails (exit status 1, naming every fault) when a file holds an entry that is unfinished, empty,
vanished or obsolete; when a translation drops or adds a placeholder (%1, %n) or a mnemonic (&),
except that a plural form standing for one count alone may say the count in words (Arabic's
"نقلتان", two moves, with no %n);
when the moves and time labels lose their shape "<word>: N" and "<word>: M:SS" (the colon set off
by a no-break space where the language does so, as French does, the same in both); when French
punctuation that takes a no-break space before it (: ; ! ?) has an ordinary space or none; or when
the files are not what scripts/update-translations (lupdate) makes of the code as it stands, so a
text was added, changed or removed without refreshing them.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
NO_BREAK = "\u00a0\u202f"
# The labels whose shape the game keeps in every language, with the word shown alone.
SHAPES = {"Moves: %1": "Moves", "Time: %1": "Time"}
# What may stand between the word and the colon of those labels: nothing, or a no-break space.
SHAPE_SPACES = ("", "\u00a0", "\u202f")
# The plural forms, by their place in a language's list, that each stand for one count alone and
# so may name it in words rather than with %n: Arabic's for none, one and two.
WORDED_COUNTS = {"ar": {0, 1, 2}}


def mnemonics(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [form.text or "" for form in forms] if forms else [translation.text or ""]


def french_faults(text):
    faults = []
    for match in re.finditer(r"[:;!?]", text):
        at = match.start()
        if match.group() == ":" and (at + 1 >= len(text) or text[at + 1] != " "):
            continue  # a colon inside a time or a key name, not punctuation
        if at == 0 or text[at - 1] not in NO_BREAK:
            faults.append(f"'{match.group()}' without a no-break space before it")
    # A guillemet that stands alone (the one closing the quotation around the name box) has
    # nothing to keep its distance from.
    if re.search(r"« |«(?=[^\u00a0\u202f])| »|(?<=[^\u00a0\u202f])»", text):
        faults.append("guillemets without no-break spaces inside")
    return faults


def check_file(path):
    faults = []
    root = ET.parse(path).getroot()
    language = root.get("language", "")
    words = {}
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.find("source").text or ""
            translation, texts = translations_of(message)
            where = f"{os.path.basename(path)}: {context.find('name').text}: {source!r}"
            kind = translation.get("type")
            if kind is not None:
                faults.append(f"{where} is {kind}")
            worded = WORDED_COUNTS.get(language, set()) if len(texts) > 1 else set()
            for index, text in enumerate(texts):
                if not text:
                    faults.append(f"{where} has an empty translation")
                    continue
                found = set(PLACEHOLDER.findall(text))
                if index in worded:
                    found |= {"%n"} & set(PLACEHOLDER.findall(source))
                if sorted(found) != sorted(set(PLACEHOLDER.findall(source))):
                    faults.append(f"{where}: the placeholders of {text!r} differ")
                if mnemonics(text) != mnemonics(source):
                    faults.append(f"{where}: {text!r} has {mnemonics(text)} mnemonics")
                if language.startswith("fr"):
                    faults += [f"{where}: {text!r}: {fault}" for fault in french_faults(text)]
            words[source] = texts[0]
    return faults + shape_faults(os.path.basename(path), words)


def shape_faults(name, words):
    """The moves and time labels read "<word>: %1", the word the one shown alone, with the same
    space, or none, before both colons."""
    faults = []
    spaces = set()
    for shape, word in SHAPES.items():
        if shape not in words or word not in words:
            continue
        text, shown = words[shape], words[word]
        space = text[len(shown):-len(": %1")] if text.startswith(shown) else None
        if space not in SHAPE_SPACES or text != shown + space + ": %1":
            faults.append(f"{name}: {shape!r} reads {text!r}, not {shown + ': %1'!r} "
                          "(a no-break space may stand before the colon)")
        else:
            spaces.add(space)
    if len(spaces) > 1:
        faults.append(f"{name}: the moves and time labels differ before their colons")
    return faults


def check_up_to_date(lupdate, repository, folder):
    with tempfile.TemporaryDirectory() as scratch:
        for name in os.listdir(folder):
            shutil.copy(os.path.join(folder, name), scratch)
        environment = dict(os.environ, LUPDATE=lupdate, TS_FOLDER=scratch)
        result = subprocess.run([os.path.join(repository, "scripts", "update-translations")],
                                env=environment, capture_output=True, text=True)
        if result.returncode != 0:
            return [f"scripts/update-translations failed: {result.stderr.strip()}"]
        faults = []
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), "rb") as kept, \
                    open(os.path.join(scratch, name), "rb") as made:
                if kept.read() != made.read():
                    faults.append(f"{name} is not up to date with the code: run "
                                  "scripts/update-translations and translate what it marks")
        return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, repository = sys.argv[1], os.path.abspath(sys.argv[2])
    folder = os.path.join(repository, "ui", "translations")
    files = sorted(name for name in os.listdir(folder) if name.endswith(".ts"))
    faults = []
    for name in files:
        faults += check_file(os.path.join(folder, name))
    faults += check_up_to_date(lupdate, repository, folder)
    for fault in faults:
        print(f"translations check: {fault}", file=sys.stderr)
    if faults:
        return 1
    print(f"translations check passed: {', '.join(files)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
