#!/usr/bin/python3
"""Checks the translation sources of the game's shipped languages, ui/translations/*.ts.

    translations-check.py LUPDATE REPOSITORY

Fails (exit status 1, naming every fault) when a file holds an entry that is unfinished, empty,
vanished or obsolete; when a translation drops or adds a placeholder (%1, %n) or a mnemonic (&),
except that a plural form standing for one count alone may say the count in words (Arabic's
"نقلتان", two moves, with no %n);
when the moves and time labels lose their shape "<word>: N" and "<word>: M:SS" (the colon set off
by a no-break space where the language does so, as French does, the same in both); when French
punctuation that takes a no-break space before it (: ; ! ?) has an ordinary space or none; when a
number or a count's placeholder is parted from the noun after it by an ordinary space, where the
language binds them ("1 move", "%n moves", "4 x 4"); when a Polish one-letter word or a short
Russian preposition is left at a line's end, or a Russian dash at a line's start; when a
mnemonic's letter is not of its language's script (a Latin O in a Russian text); or when the files
are not what scripts/update-translations (lupdate) makes of the code as it stands, so a
text was added, changed or removed without refreshing them.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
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
# The languages that keep a number with the noun after it, each with the words that may follow a
# number across an ordinary space because they begin a phrase of their own ("la 2e au temps").
NUMBER_BINDS = {
    "de": {"nach", "und", "oder", "in", "im", "für", "bei", "von", "mit"},
    "fr": {"au", "aux", "et", "ou", "en", "pour", "de", "du", "des", "à", "par"},
    "es": {"en", "y", "o", "de", "para", "por", "con"},
    "it": {"per", "e", "o", "in", "di", "a", "con"},
    "pt_BR": {"em", "e", "ou", "de", "no", "na", "nos", "nas", "para", "por", "com"},
    "nl": {"voor", "en", "of", "in", "op", "bij", "van", "met"},
    "pl": {"w", "i", "a", "z", "lub", "na", "do", "za", "po"},
    "ru": {"по", "и", "а", "в", "на", "за", "из", "до", "от", "с"},
    "ja": set(),
    "zh_CN": set(),
    "ar": {"في", "و", "أو", "من", "إلى", "على"},
}
# A number standing alone (not the 3 of F3), or a placeholder, then an ordinary space and what
# follows it: a word, or the sign of "4 x 4".
NUMBER_THEN = re.compile(r"(?<![^\W\d_])(?:\d+|%n|%\d) ([^\W\d_]+|×)")
TIMES_THEN = re.compile(r"× (?=\d)")
# Words that a line may not end on, per language, in a text with its mnemonic's & taken out.
CLINGING = {
    "pl": re.compile(r"(?<!\w)([aiouwzAIOUWZ]) "),
    "ru": re.compile(r"(?<!\w)([вксуоиаВКСУОИА]|во|ко|со|об|от|по|на|за|из|до|Во|Ко|Со|Об|От|"
                     r"По|На|За|Из|До) "),
}
# The languages that keep a dash with the word before it, so that no line begins with one.
DASH_CLINGS = {"ru"}
# The script a mnemonic's letter must be of, a key of the language's own keyboard, where the
# text's own letters may not tell (Russian's "&OK" is all Latin). Elsewhere a mnemonic is Latin, as
# Japanese writes them ("OK(&O)"), or of the script of the text's other letters.
MNEMONIC_SCRIPT = {"ru": "CYRILLIC", "ar": "ARABIC"}


def mnemonics(text):
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def mnemonic_letter(text):
    match = re.search(r"&([^&])", text.replace("&&", ""))
    return match.group(1) if match else None


def script_of(letter):
    return unicodedata.name(letter, "UNKNOWN").split()[0]


def typography_faults(language, text):
    """The breaks a reader of `language` never makes, and a mnemonic outside its script."""
    faults = []
    if language in NUMBER_BINDS:
        for match in NUMBER_THEN.finditer(text):
            if match.group(1).lower() not in NUMBER_BINDS[language]:
                faults.append(f"an ordinary space parts {match.group()!r}; a no-break space "
                              "keeps a number with its noun")
        if TIMES_THEN.search(text):
            faults.append("an ordinary space after '×' parts the board's size")
    if language in CLINGING:
        for match in CLINGING[language].finditer(text.replace("&", "")):
            faults.append(f"{match.group(1)!r} before an ordinary space may end a line; a "
                          "no-break space keeps it with the next word")
    if language in DASH_CLINGS and " \u2014" in text:
        faults.append("an ordinary space before '\u2014' may begin a line with the dash")
    letter = mnemonic_letter(text)
    if letter is not None and letter.isalpha():
        wanted = mnemonic_scripts(language, text)
        if script_of(letter) not in wanted:
            faults.append(f"the mnemonic {letter!r} is {script_of(letter)}, not "
                          f"{' or '.join(sorted(wanted))}: the language's keyboard cannot type it")
    return faults


def mnemonic_scripts(language, text):
    """The scripts whose letters may be the mnemonic of `text` in `language`."""
    if language in MNEMONIC_SCRIPT:
        return {MNEMONIC_SCRIPT[language]}
    letters = [script_of(c) for c in re.sub(r"\(&.\)|&.", "", text) if c.isalpha()]
    own = max(set(letters), key=letters.count) if letters else "LATIN"
    return {"LATIN", own}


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
                if language != "en":
                    faults += [f"{where}: {text!r}: {fault}"
                               for fault in typography_faults(language, text)]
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
