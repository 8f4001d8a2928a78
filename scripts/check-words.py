#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Check the built-in word lists before they are seeded into a player's store.

Every word must be playable on the 33-letter keyboard and fit the category's
rules, because the game cannot fix a bad entry once it has been seeded.

Usage: scripts/check-words.py [WORDS_DIR]   (default: src/store/words)
Exits 0 when every list passes, 1 otherwise, printing one line per fault.
"""

import os
import sys
import unicodedata

# The keyboard's letters, compared in lower case.
KEYBOARD = set("abcdefghijklmnopqrstuvwxyz") | set("áéüíñóú")
PLAIN = set("abcdefghijklmnopqrstuvwxyz")

# Case rules: how the words of a category are written.
CAPITALISED = "capitalised"      # every word starts with a capital
MOSTLY_LOWER = "mostly lower"    # nearly every word is all lower case
MOSTLY_CAPITAL = "mostly capital"  # most words start with a capital
MIXED = "mixed"                  # both capitalised and lower-case words
AS_WRITTEN = "as written"        # brands: their own spelling, some all capitals

# key: (count, shortest, longest, entries of the longest length or None for
#       any number, extra letters beyond a-z, case rule)
CATEGORIES = {
    "Laender": (164, 4, 11, 1, "áéíñóú", CAPITALISED),
    "Tiere": (50, 4, 11, 1, "áñóúü", MOSTLY_LOWER),
    "Promis": (95, 3, 11, 1, "", CAPITALISED),
    "Marken": (114, 2, 10, None, "é", AS_WRITTEN),
    "Nahrung": (53, 3, 9, None, "íñóú", MOSTLY_LOWER),
    "Staedte": (118, 4, 10, None, "áéíóú", CAPITALISED),
    "Chemie": (86, 3, 10, None, "íñóú", MIXED),
    "Sportler": (44, 3, 10, None, "", CAPITALISED),
    "Comics": (40, 3, 9, None, "á", MOSTLY_CAPITAL),
    "Musiker": (83, 3, 9, None, "", CAPITALISED),
}
TOTAL = 847


def read_words(path, faults):
    """Return the words of one file, recording faults of its raw form."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        faults.append("starts with a byte order mark")
        raw = raw[3:]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        faults.append(f"not valid UTF-8: {e}")
        return []
    if "\r" in text:
        faults.append("contains carriage returns (line ends must be LF)")
        text = text.replace("\r", "")
    if not text:
        faults.append("is empty")
        return []
    if not text.endswith("\n"):
        faults.append("does not end with a newline")
    else:
        text = text[:-1]
    lines = text.split("\n")
    for n, line in enumerate(lines, 1):
        if line == "":
            faults.append(f"line {n} is blank")
    return [(n, w) for n, w in enumerate(lines, 1) if w != ""]


def check_case(words, rule, faults):
    if not words:
        return
    starts_upper = [w for w in words if w[0].isupper()]
    all_lower = [w for w in words if w == w.lower()]
    if rule == CAPITALISED:
        for w in words:
            if not w[0].isupper():
                faults.append(f"'{w}' does not start with a capital")
    elif rule == MOSTLY_LOWER:
        if len(all_lower) < 0.9 * len(words):
            faults.append(f"only {len(all_lower)} of {len(words)} words are lower case")
    elif rule == MOSTLY_CAPITAL:
        if len(starts_upper) < 0.75 * len(words):
            faults.append(f"only {len(starts_upper)} of {len(words)} words are capitalised")
    elif rule == MIXED:
        if not starts_upper or len(starts_upper) == len(words):
            faults.append("is not in mixed case (needs capitalised and lower-case words)")
    elif rule == AS_WRITTEN:
        if not any(len(w) > 1 and w == w.upper() for w in words):
            faults.append("has no brand written in capitals only")


def check_category(key, path, rules):
    count, shortest, longest, longest_count, extras, case_rule = rules
    faults = []
    numbered = read_words(path, faults)
    words = [w for _, w in numbered]
    allowed = PLAIN | set(extras)

    if len(words) != count:
        faults.append(f"has {len(words)} words, expected {count}")

    seen = {}
    for n, w in numbered:
        where = f"line {n} '{w}'"
        if unicodedata.normalize("NFC", w) != w:
            faults.append(f"{where} is not in NFC")
        length = len(w)
        if not shortest <= length <= longest:
            faults.append(f"{where} has {length} characters, allowed {shortest} to {longest}")
        for ch in w:
            low = ch.lower()
            if low not in KEYBOARD:
                faults.append(f"{where} has {ch!r}, which is not on the keyboard")
            elif low not in allowed:
                faults.append(f"{where} has {ch!r}, not allowed in this category")
        folded = w.lower()
        if folded in seen:
            faults.append(f"{where} repeats line {seen[folded]} (case aside)")
        else:
            seen[folded] = n

    lengths = [len(w) for w in words]
    if words:
        if shortest not in lengths:
            faults.append(f"no word of the shortest length {shortest}")
        if longest not in lengths:
            faults.append(f"no word of the longest length {longest}")
        if longest_count is not None and lengths.count(longest) != longest_count:
            faults.append(
                f"has {lengths.count(longest)} words of {longest} characters, "
                f"expected {longest_count}")

    used = set("".join(words).lower())
    for ch in extras:
        if ch not in used:
            faults.append(f"never uses the letter {ch!r}")

    check_case(words, case_rule, faults)
    return len(words), faults


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "src", "store", "words")
    failed = False
    total = 0

    expected = {f"{key}.txt" for key in CATEGORIES}
    if os.path.isdir(folder):
        for name in sorted(set(os.listdir(folder)) - expected):
            if name.endswith(".txt"):
                print(f"{name}: not a category of the game")
                failed = True

    for key, rules in CATEGORIES.items():
        path = os.path.join(folder, f"{key}.txt")
        if not os.path.isfile(path):
            print(f"{key}.txt: missing")
            failed = True
            continue
        n, faults = check_category(key, path, rules)
        total += n
        for fault in faults:
            print(f"{key}.txt: {fault}")
        failed = failed or bool(faults)

    if total != TOTAL:
        print(f"{total} words in all, expected {TOTAL}")
        failed = True

    if failed:
        return 1
    print(f"all {len(CATEGORIES)} word lists pass ({total} words)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
