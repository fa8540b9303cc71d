#!/usr/bin/env python3
"""Writes the sign manifest, assets/Reference/manifest.csv: one row per sign of the vocabulary.

The vocabulary is the built-in table in app/dictionary/DictionaryWords.cpp (every word once, with
the first category that holds it) together with every sign that a packaged level uses. Each row
holds the sign key, its recogniser class, two scores, the paths of its reference and test videos
and its dictionary category. The output depends on nothing but those inputs, so running the tool
twice gives the same bytes.

    generate_manifest.py            write the manifest and the word lists SignWords and signs-list
    generate_manifest.py --check    exit 1 when the committed manifest is not what the tool writes
    generate_manifest.py --clips    print "file stem<TAB>display name<TAB>colour" per reference clip
"""

import csv
import glob
import hashlib
import io
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
VOCABULARY = os.path.join(ROOT, "app", "dictionary", "DictionaryWords.cpp")
LEVELS = os.path.join(ROOT, "assets", "Levels")
MANIFEST = os.path.join(ROOT, "assets", "Reference", "manifest.csv")
# The packaged word lists: one sign key per line, in manifest order.
WORD_LISTS = [os.path.join(ROOT, "assets", "SignWords.txt"), os.path.join(ROOT, "assets", "signs-list.txt")]

HEADER = ["sign", "class", "ref_score", "test_score", "ref_path", "test_path", "category"]
UNCATEGORIZED = "Miscellaneous"

# Background colours of the reference clips, picked per sign.
COLOURS = ["0x3a6ea5", "0x2e8b57", "0x8e44ad", "0xc0392b", "0xd35400", "0x16a085", "0x2c3e50",
           "0x7f8c8d", "0xb8860b", "0x1f618d"]


def read_vocabulary():
    """(category, [words]) in table order, read from the compiled-in table."""
    with open(VOCABULARY, encoding="utf-8") as f:
        source = f.read()
    table = source[source.index("table = {"):source.index("};", source.index("table = {"))]
    categories = []
    for name, body in re.findall(r'\{"([^"]+)",\s*\{([^}]*)\}\}', table):
        categories.append((name, re.findall(r'"([^"]*)"', body)))
    if not categories:
        sys.exit("no vocabulary table found in " + VOCABULARY)
    return categories


def read_level_signs():
    signs = []
    for path in sorted(glob.glob(os.path.join(LEVELS, "*.json"))):
        with open(path, encoding="utf-8") as f:
            signs.extend(json.load(f).get("LevelSigns", []))
    return signs


def recogniser_class(sign):
    """The class column: the key's letters and digits, closed up ("don't" -> "dont")."""
    return re.sub(r"[^0-9a-z]", "", sign.lower())


def capitalize(sign):
    """The display name the catalogue derives from a key (ASCII keys)."""
    return " ".join(w[:1].upper() + w[1:] for w in sign.lower().split(" "))


def unit(sign, salt):
    digest = hashlib.sha256((salt + ":" + sign).encode("utf-8")).digest()
    return int.from_bytes(digest[:4], "big") / 2**32


def scores(sign):
    ref = 0.70 + 0.29 * unit(sign, "ref")
    test = ref - 0.15 * unit(sign, "test")
    return "%.2f" % ref, "%.2f" % test


def rows():
    seen = {}
    ordered = []
    for category, words in read_vocabulary():
        for word in words:
            if word.lower() not in seen:
                seen[word.lower()] = (word, category)
                ordered.append(word.lower())
    for sign in read_level_signs():
        if sign.lower() not in seen:
            seen[sign.lower()] = (sign, UNCATEGORIZED)
            ordered.append(sign.lower())

    classes = {}
    result = []
    for key in sorted(ordered):
        sign, category = seen[key]
        cls = recogniser_class(sign)
        if not cls or sign != sign.strip() or "  " in sign:
            sys.exit("sign %r cannot be a manifest key" % sign)
        if cls in classes:
            sys.exit("signs %r and %r share the class %r" % (classes[cls], sign, cls))
        classes[cls] = sign
        ref, test = scores(sign)
        result.append([sign, cls, ref, test, "Videos/Reference/%s.mp4" % cls,
                       "Videos/Test/%s_test.mp4" % cls, category])
    return result


def manifest_text():
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(HEADER)
    writer.writerows(rows())
    return out.getvalue()


def word_list_text():
    return "".join(row[0] + "\n" for row in rows())


def outputs():
    """(path, text) of every file the tool writes."""
    words = word_list_text()
    return [(MANIFEST, manifest_text())] + [(path, words) for path in WORD_LISTS]


def main(argv):
    if "--check" in argv:
        stale = []
        for path, text in outputs():
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    current = f.read()
            except FileNotFoundError:
                current = None
            if current != text:
                stale.append(os.path.relpath(path, ROOT))
        if stale:
            print("%s out of date: run tools/manifest/generate_manifest.py" % ", ".join(stale),
                  file=sys.stderr)
            return 1
        return 0
    if "--clips" in argv:
        for row in rows():
            colour = COLOURS[int(unit(row[0], "colour") * len(COLOURS))]
            print("%s\t%s\t%s" % (row[1], capitalize(row[0]), colour))
        return 0
    for path, text in outputs():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        print("wrote %s" % os.path.relpath(path, ROOT))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
