#!/usr/bin/env python3
"""Writes the packaged picture books: one BookObject asset per book under assets/BookObjects/,
named with a two-digit prefix so that the shelf lists them in this order. Each book names its
cover sprite and each page its illustration sprite (drawn by generate_page_videos.sh under
assets/BookObjects/Art/). The output is deterministic: the same script writes the same files.

    generate_books.py            write the assets
    generate_books.py --pages    print "title<TAB>index<TAB>phrase<TAB>colour" per page instead
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "assets" / "BookObjects"

# title, author, level requirement, authored reading progress (0..1), cover colour, phrases. The
# books ship unread: what a player reads is kept in the preference store, never in the assets.
BOOKS = [
    ("The Cat Who Sat", "Mira Okonedo", 0, 0.0, "0x4076D6",
     ["The cat sat down.", "The cat saw a bird.", "The bird sang hello.", "The cat waved back."]),
    ("Good Morning", "Tobi Lindqvist", 1, 0.0, "0xE0922F",
     ["Good morning, sun!", "I wash my face.", "I eat my breakfast.", "I hug my mother.",
      "I am ready to go."]),
    ("The Rainy Day", "Ana Pereira Sol", 3, 0.0, "0x3A9E8C",
     ["Look, it is raining.", "I put on my boots.", "We jump in puddles.", "Now the sun is back."]),
    ("My Family", "Jun Ashby", 6, 0.0, "0xB0507A",
     ["This is my family.", "My father cooks.", "My sister reads.", "My brother plays.",
      "We eat together."]),
    ("At the Park", "Lena Moreau", 10, 0.0, "0x6A8F2E",
     ["We go to the park.", "The dog runs fast.", "I see a big tree.", "My friend is here.",
      "We play on the swing.", "Time to go home."]),
]


def slug(title):
    return re.sub(r"[^a-z0-9]+", "_", title.lower()).strip("_")


def book_asset(title, author, requirement, progress, phrases):
    name = slug(title)
    return {
        "title": title,
        "author": author,
        "coverImage": f"BookObjects/Art/{name}/cover",
        "levelRequirement": requirement,
        "progress": progress,
        "pages": [
            {"text": text, "image": f"BookObjects/Art/{name}/page_{i}", "pageNumber": i + 1}
            for i, text in enumerate(phrases)
        ],
    }


def main():
    if "--pages" in sys.argv[1:]:
        for title, _, _, _, colour, phrases in BOOKS:
            for i, text in enumerate(phrases):
                print(f"{title}\t{slug(title)}\t{i}\t{text}\t{colour}")
        return
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.json"):
        old.unlink()
    for n, (title, author, requirement, progress, _, phrases) in enumerate(BOOKS, start=1):
        path = OUT / f"{n:02d}_{slug(title)}.json"
        text = json.dumps(book_asset(title, author, requirement, progress, phrases), indent=2)
        path.write_text(text + "\n", encoding="utf-8")
    print(f"books in {OUT.relative_to(ROOT)}: {len(BOOKS)}")


if __name__ == "__main__":
    main()
