#!/usr/bin/env python3
"""Writes the packaged levels, assets/Levels/1.json to 30.json.

Levels come in pairs that teach the same signs: the odd level of a pair is a regular level (some
of them play the sign video of each next bubble), the even level a signing level in which the
player signs to shoot. Difficulty grows along the list: more rows, colours, goals and blockers,
and fewer spare bubbles. Covers, blockers, boosters and the collectable are introduced one by one,
and every kind of tile and goal appears somewhere.

The output depends only on this file (a fixed pseudo-random generator, no clock), so running it
again gives the same bytes.  Usage: generate_levels.py [OUTPUT_FOLDER]
"""
import json
import os
import sys

COLUMNS = 10
LEVEL_COUNT = 30
# Points a popped or fallen bubble scores (the game configuration's default bubble score).
BUBBLE_SCORE = 10

# Colour values of the game's bubbles; 10 to 14 are the sign colours.
BLACK, BLUE, BROWN, GREEN, ORANGE, PINK, PURPLE, RED, WHITE, YELLOW = range(10)
SIGN_COLOURS = [10, 11, 12, 13, 14]
# The plain colours in an order where neighbours look clearly different.
PLAIN_COLOURS = [RED, BLUE, YELLOW, GREEN, PURPLE, ORANGE, PINK, WHITE, BROWN, BLACK]

NO_COVER, ICE, CLOUD = 0, 1, 2
STONE, IRON, VOID, STICKY = 0, 1, 2, 3
BOMB, HORIZONTAL_BOMB, COLOUR_BOMB = 0, 1, 2
FISH = 0

# The signs each pair of levels teaches, lower-case keys of the built-in vocabulary, with the
# vocabulary category each comes from (checked below).
PAIR_SIGNS = [
    ("Animals", ["cat", "dog", "fish"]),
    ("Food and Drink", ["apple", "milk", "juice"]),
    ("Toys", ["ball", "book", "balloon"]),
    ("People", ["mommy", "daddy", "baby", "friend"]),
    ("Action Words", ["eat", "drink", "sleep", "play"]),
    ("Clothing", ["hat", "shoe", "sock", "shirt"]),
    ("Descriptive Words", ["happy", "sad", "hungry", "tired"]),
    ("Vehicles", ["car", "bus", "train", "boat", "airplane"]),
    ("Animals", ["bird", "frog", "duck", "horse", "cow"]),
    ("Games and Routines", ["hello", "please", "thankyou", "yes", "no"]),
    ("Outside Things", ["sun", "rain", "snow", "tree", "flower"]),
    ("Action Words", ["jump", "run", "walk", "dance", "sing"]),
    ("Furniture and Rooms", ["bed", "chair", "table", "door", "window"]),
    ("Descriptive Words", ["big", "little", "hot", "cold", "dirty"]),
    ("Question Words", ["what", "where", "who", "when", "why"]),
]

# The categories of the built-in vocabulary that the pairs draw from.
VOCABULARY = {
    "Animals": "alligator cow horse puppy animal deer kitty rooster ant dog sheep bear donkey lion "
               "squirrel bee duck monkey teddybear bird elephant moose tiger bug fish mouse turkey "
               "bunny frog owl turtle butterfly giraffe penguin wolf cat goose pig zebra chicken "
               "hen pony",
    "Food and Drink": "apple melon pumpkin drink milk fish food nuts candy frenchfries orange "
                      "grapes cereal gum peas cheese toast chicken pizza chocolate icecream coffee "
                      "popsicle vitamins jelly potato water juice potatochip yogurt",
    "Toys": "ball bubbles glue puzzle balloon chalk pen story bat crayon pencil toy block doll "
            "playdough book game present",
    "People": "aunt cowboy lady petsname baby daddy mailman police babysitter doctor man sister "
              "fireman mommy teacher boy friend nurse uncle brother girl child grandma people "
              "clown grandpa person",
    "Action Words": "bite catch cry dump blow chase cut eat break clap dance fall bring clean draw "
                    "feed build climb drink find bump close drive finish buy cook drop fit carry "
                    "cover dry fix get listen see give look shake talk go love share taste hate "
                    "make show tear have open sing think throw hear paint sit tickle hide pick "
                    "skate touch hit play sleep wait hold pour slide wake hug pretend smile walk "
                    "hurry pull spill wash jump push splash watch kick put stand wipe kiss read "
                    "stay wish knock ride stop work rip sweep write lick run swim like say swing",
    "Clothing": "beads dress pajamas sneaker belt gloves pants snowsuit bib hat scarf sock boots "
                "jacket shirt sweater button jeans shoe tights shorts diaper necklace slipper "
                "zipper",
    "Descriptive Words": "allgone dry last scared asleep empty little sick awake fast long sleepy "
                         "bad fine loud slow better first mad soft big full naughty sticky black "
                         "gentle new stuck blue good nice thirsty broken green noisy tiny brown "
                         "happy old tired careful hard orange wet clean heavy poor white cold high "
                         "pretty windy cute hot quiet yellow dark hungry red yucky dirty hurt sad",
    "Vehicles": "airplane car sled bicycle firetruck stroller truck boat helicopter tractor bus "
                "motorcycle train",
    "Games and Routines": "bath gopotty thankyou breakfast hi peekaboo bye hello please "
                          "turnaround lunch yes dinner nap shopping givemefive nightnight snack "
                          "no sobig",
    "Outside Things": "backyard lawnmower sidewalk stone cloud moon sky street flag pool slide sun "
                      "flower rain snow swing garden rock snowman tree grass roof sprinkler water "
                      "hose sandbox star wind ladder shovel stick",
    "Furniture and Rooms": "basement crib playpen stairs bathroom door porch stove bathtub drawer "
                           "potty table bed dryer refrigerator tv bedroom garage rockingchair "
                           "washingmachine bench highchair room window chair kitchen shower "
                           "closet livingroom sink couch oven sofa",
    "Question Words": "how when which why what where who",
}

BACKGROUNDS = ["Sprites/Backgrounds/Meadow", "Sprites/Backgrounds/Reef",
               "Sprites/Backgrounds/Dusk", "Sprites/Backgrounds/Snow"]


class Rng:
    """A small xorshift generator, so the levels never depend on the interpreter's own."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n

    def chance(self, p):
        return self.next() / 4294967296.0 < p

    def pick(self, items):
        return items[self.below(len(items))]


def width(row):
    return COLUMNS if row % 2 == 0 else COLUMNS - 1


def neighbours(row, col):
    if row % 2 == 0:
        offsets = [(-1, -1), (-1, 0), (0, -1), (0, 1), (1, -1), (1, 0)]
    else:
        offsets = [(-1, 0), (-1, 1), (0, -1), (0, 1), (1, 0), (1, 1)]
    return [(row + dr, col + dc) for dr, dc in offsets]


# Board shapes: which cells below the top rows hold a bubble. t runs from 0 just below the
# always-full top rows to 1 at the last row, so a shape fits boards of any height.
def depth_of(r, rows):
    return max(0.0, (r - 2) / max(1, rows - 3))


def shape_full(r, c, rows):
    return True


def shape_pillars(r, c, rows):
    return r < 3 or (c // 2) % 2 == 0 or depth_of(r, rows) < 0.3


def shape_funnel(r, c, rows):
    half = (width(r) - 1) / 2.0
    return r < 3 or abs(c - half) <= half * (1 - 0.7 * depth_of(r, rows)) + 0.5


def shape_holes(r, c, rows):
    return r < 2 or (r * 3 + c) % 7 not in (0, 1)


def shape_wings(r, c, rows):
    half = (width(r) - 1) / 2.0
    return r < 3 or abs(c - half) >= half * 0.7 * depth_of(r, rows) - 0.5


SHAPES = [shape_full, shape_holes, shape_pillars, shape_funnel, shape_wings]


class Plan:
    """What one level asks for, decided from its place in the list."""

    def __init__(self, number):
        self.number = number
        self.pair = (number - 1) // 2          # 0 .. 14
        self.signing = number % 2 == 0
        progress = (number - 1) / (LEVEL_COUNT - 1)  # 0 at level 1, 1 at level 30
        self.progress = progress
        category, signs = PAIR_SIGNS[self.pair]
        self.category = category
        # The first signing level starts gently, with two signs.
        self.signs = signs[:2] if number == 2 else list(signs)
        self.rows = 6 + round(progress * 8) - (1 if self.signing and number > 2 else 0)
        # Share of the board the player gets as bubbles: generous first, tight last.
        self.bubble_share = 0.7 - 0.3 * progress + (0.1 if self.signing else 0)


def colours_for(plan):
    n = len(plan.signs)
    if plan.signing:
        start = plan.pair % len(SIGN_COLOURS)
        return [SIGN_COLOURS[(start + i) % len(SIGN_COLOURS)] for i in range(n)]
    start = (plan.pair * 3) % len(PLAIN_COLOURS)
    return [PLAIN_COLOURS[(start + i) % len(PLAIN_COLOURS)] for i in range(n)]


def features_for(number):
    """The tile kinds a level may use; each one arrives at a fixed level and stays."""
    unlocked = {
        "random": 3, "ice": 5, "stone": 6, "bomb": 7, "cloud": 9, "fish": 10, "iron": 11,
        "horizontal": 13, "void": 15, "sticky": 17, "colourbomb": 19,
    }
    return {name for name, level in unlocked.items() if number >= level}


def bubble(colour, cover=NO_COVER):
    return {"kind": "BubbleTileInfo", "Type": colour, "CoverType": cover}


def random_bubble(slot, cover=NO_COVER):
    return {"kind": "RandomBubbleTileInfo", "Type": slot, "CoverType": cover}


def build_board(plan, colours, rng):
    features = features_for(plan.number)
    shape = SHAPES[plan.pair % len(SHAPES)] if plan.number > 2 else shape_full
    rows = plan.rows
    grid = [[None] * width(r) for r in range(rows)]
    colour_at = {}
    # Colour clusters: a cell often repeats a neighbour's colour above or to the left.
    for r in range(rows):
        for c in range(width(r)):
            if not shape(r, c, rows):
                continue
            links = [colour_at[n] for n in neighbours(r, c)[:3] if n in colour_at]
            if links and rng.chance(0.4):
                colour = rng.pick(links)
            else:
                colour = rng.below(len(colours))
            colour_at[(r, c)] = colour
            use_random = "random" in features and r > 0 and rng.chance(0.25)
            grid[r][c] = ("random" if use_random else "plain", colour)

    def cells_in(first_row, last_row):
        return [(r, c) for r in range(first_row, min(last_row, rows))
                for c in range(width(r)) if grid[r][c] is not None]

    def put_special(tile, count, first_row, last_row=rows):
        spots = [(r, c) for r, c in cells_in(first_row, last_row) if grid[r][c][0] != "special"]
        for _ in range(count):
            if not spots:
                return
            r, c = spots.pop(rng.below(len(spots)))
            grid[r][c] = ("special", tile)

    depth = plan.progress
    if "stone" in features:
        put_special({"kind": "BlockerTileInfo", "BubbleType": STONE}, 2 + round(depth * 4), 2)
    if "iron" in features:
        put_special({"kind": "BlockerTileInfo", "BubbleType": IRON}, 1 + round(depth * 3), 3)
    if "void" in features:
        put_special({"kind": "BlockerTileInfo", "BubbleType": VOID}, 1 + round(depth * 2), 2)
    if "sticky" in features:
        put_special({"kind": "BlockerTileInfo", "BubbleType": STICKY}, 2 + round(depth * 2), 3)
    if "bomb" in features:
        put_special({"kind": "BoosterTileInfo", "BubbleType": BOMB}, 1, 2, rows - 1)
    if "horizontal" in features:
        put_special({"kind": "BoosterTileInfo", "BubbleType": HORIZONTAL_BOMB}, 1, 3)
    if "colourbomb" in features:
        put_special({"kind": "BoosterTileInfo", "BubbleType": COLOUR_BOMB}, 1, 2)
    if "fish" in features and (not plan.signing or plan.number >= 16):
        put_special({"kind": "CollectableTileInfo", "Type": FISH}, 3 + round(depth * 3), rows // 2)

    # Covers on colour tiles, more of them further down the list.
    for r, c in cells_in(0, rows):
        kind, value = grid[r][c]
        if kind == "special":
            continue
        cover = NO_COVER
        if "ice" in features and rng.chance(0.05 + 0.1 * depth):
            cover = ICE
        elif "cloud" in features and rng.chance(0.04 + 0.08 * depth):
            cover = CLOUD
        grid[r][c] = (kind, value, cover)

    # Only what hangs from the top row at the start stays; the rest would fall at once.
    attached = set((0, c) for c in range(width(0)) if grid[0][c] is not None)
    stack = list(attached)
    while stack:
        cell = stack.pop()
        for n in neighbours(*cell):
            r, c = n
            if 0 <= r < rows and 0 <= c < width(r) and grid[r][c] is not None and n not in attached:
                attached.add(n)
                stack.append(n)
    for r, c in cells_in(0, rows):
        if (r, c) not in attached:
            grid[r][c] = None

    tiles = []
    counts = {"fish": 0, "cells": 0, "colour": [0] * len(colours)}
    for r in range(rows):
        row = []
        for c in range(width(r)):
            cell = grid[r][c]
            if cell is None:
                row.append(None)
                continue
            counts["cells"] += 1
            if cell[0] == "special":
                row.append(cell[1])
                if cell[1]["kind"] == "CollectableTileInfo":
                    counts["fish"] += 1
            elif cell[0] == "random":
                # The slot stands for the colour at that index of the level's colour list.
                counts["colour"][cell[1]] += 1
                row.append(random_bubble(cell[1], cell[2]))
            else:
                counts["colour"][cell[1]] += 1
                row.append(bubble(colours[cell[1]], cell[2]))
        tiles.append({"Tiles": row})
    return tiles, counts


def goals_for(plan, colours, tiles, counts, rng):
    top_row = tiles[0]["Tiles"]
    top_full = all(t is not None and t["kind"] in ("BubbleTileInfo", "RandomBubbleTileInfo")
                   for t in top_row)
    goals = []
    plain_counts = counts["colour"]
    most = max(range(len(colours)), key=lambda i: plain_counts[i])

    def collect_colour(index):
        amount = max(5, (plain_counts[index] * 6 // 10) // 5 * 5)
        return {"kind": "CollectBubblesGoal", "Type": colours[index], "Amount": amount}

    n = plan.number
    if n <= 2:
        return [collect_colour(most)]
    # A rotating main goal, so that every kind appears early and again later.
    main = ["random", "toprow", "colour", "leaves"][(plan.pair + (1 if plan.signing else 0)) % 4]
    if main == "toprow" and top_full:
        goals.append({"kind": "ClearTopRowGoal"})
    elif main == "leaves" and top_full:
        goals.append({"kind": "CollectLeavesGoal", "Amount": 4 + round(plan.progress * 6)})
    elif main == "random":
        slot = rng.below(len(colours))
        goals.append({"kind": "CollectRandomBubblesGoal", "Type": slot, "ConcreteType": 0,
                      "Amount": 8 + round(plan.progress * 12)})
    else:
        goals.append(collect_colour(most))
    if counts["fish"] > 0:
        goals.append({"kind": "CollectCollectablesGoal", "Type": FISH, "Amount": counts["fish"]})
    if n >= 9 and len(goals) < 3:
        second = (most + 1) % len(colours)
        if plain_counts[second] >= 8 and not any(g.get("Type") == colours[second]
                                                 and g["kind"] == "CollectBubblesGoal"
                                                 for g in goals):
            goals.append(collect_colour(second))
    return goals


def make_level(number):
    plan = Plan(number)
    rng = Rng(number)
    colours = colours_for(plan)
    tiles, counts = build_board(plan, colours, rng)
    goals = goals_for(plan, colours, tiles, counts, rng)
    cells = counts["cells"]

    def stars(share):
        return max(50, round(cells * share * BUBBLE_SCORE / 50) * 50)

    return {
        "Number": number,
        "Rows": plan.rows,
        "Columns": COLUMNS,
        "NumBubbles": max(15, round(cells * plan.bubble_share)),
        "Star1Score": stars(0.35),
        "Star2Score": stars(0.55),
        "Star3Score": stars(0.8),
        "BackgroundSprite": BACKGROUNDS[plan.pair % len(BACKGROUNDS)],
        "Tiles": tiles,
        "AvailableColors": colours,
        "LevelSigns": plan.signs,
        "Goals": goals,
        "IsSuperAimAvailable": number >= 3,
        "IsRainbowBombAvailable": number >= 5,
        "IsHorizontalBombAvailable": number >= 7,
        "IsCircleBombAvailable": number >= 9,
        # Some regular levels play the sign video of each next bubble.
        "IsZanth": number % 4 == 3,
        "IsZanthAI": plan.signing,
    }


def check(levels):
    """The promises the content makes; a broken promise stops the generator."""
    seen = set()
    for level in levels:
        number = level["Number"]
        category = PAIR_SIGNS[(number - 1) // 2][0]
        words = VOCABULARY[category].split()
        assert 2 <= len(level["LevelSigns"]) <= 5, number
        assert len(level["LevelSigns"]) == len(level["AvailableColors"]), number
        for sign in level["LevelSigns"]:
            assert sign in words, (number, sign)
        if level["IsZanthAI"]:
            assert len(level["AvailableColors"]) <= 5, number
            assert all(c in SIGN_COLOURS for c in level["AvailableColors"]), number
        assert level["IsZanthAI"] == (number % 2 == 0) and not (level["IsZanth"] and level["IsZanthAI"])
        assert len(level["Tiles"]) == level["Rows"]
        for r, row in enumerate(level["Tiles"]):
            assert len(row["Tiles"]) == width(r), (number, r)
            for tile in row["Tiles"]:
                if tile is None:
                    continue
                kind = tile["kind"]
                if kind in ("BubbleTileInfo", "RandomBubbleTileInfo"):
                    seen.add(("cover", tile["CoverType"]))
                    if kind == "BubbleTileInfo":
                        assert tile["Type"] in level["AvailableColors"], number
                seen.add((kind, tile.get("BubbleType", tile.get("Type")) if kind in
                          ("BlockerTileInfo", "BoosterTileInfo", "CollectableTileInfo") else 0))
        for goal in level["Goals"]:
            seen.add((goal["kind"], 0))
            if goal["kind"] == "CollectRandomBubblesGoal":
                assert goal["Type"] < len(level["AvailableColors"]), number
    wanted = ({("cover", v) for v in (NO_COVER, ICE, CLOUD)}
              | {("BubbleTileInfo", 0), ("RandomBubbleTileInfo", 0)}
              | {("BlockerTileInfo", v) for v in (STONE, IRON, VOID, STICKY)}
              | {("BoosterTileInfo", v) for v in (BOMB, HORIZONTAL_BOMB, COLOUR_BOMB)}
              | {("CollectableTileInfo", FISH)}
              | {(k, 0) for k in ("ClearTopRowGoal", "CollectBubblesGoal", "CollectCollectablesGoal",
                                  "CollectLeavesGoal", "CollectRandomBubblesGoal")})
    missing = wanted - seen
    assert not missing, sorted(missing)
    first = levels[0]
    assert first["Rows"] == 6 and len(first["AvailableColors"]) == 3 and len(first["Goals"]) == 1


def to_text(level):
    """One field a line and one board row a line, so that diffs of a level stay readable."""
    lines = ["{"]
    keys = list(level)
    for i, key in enumerate(keys):
        end = "," if i + 1 < len(keys) else ""
        if key == "Tiles":
            rows = [json.dumps(row, separators=(", ", ": ")) for row in level[key]]
            lines.append('  "Tiles": [')
            lines.extend("    " + row + ("," if j + 1 < len(rows) else "") for j, row in enumerate(rows))
            lines.append("  ]" + end)
        elif key == "Goals":
            goals = [json.dumps(goal, separators=(", ", ": ")) for goal in level[key]]
            lines.append('  "Goals": [' + ", ".join(goals) + "]" + end)
        else:
            lines.append("  " + json.dumps(key) + ": " + json.dumps(level[key]) + end)
    lines.append("}")
    return "\n".join(lines) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Levels")
    levels = [make_level(n) for n in range(1, LEVEL_COUNT + 1)]
    check(levels)
    os.makedirs(out, exist_ok=True)
    for level in levels:
        with open(os.path.join(out, "%d.json" % level["Number"]), "w", newline="\n") as f:
            f.write(to_text(level))
    print("generate_levels: wrote %d levels to %s" % (len(levels), os.path.normpath(out)))


if __name__ == "__main__":
    main()
