#!/usr/bin/env python3
"""Writes the predefined level lists (assets/levels/default.json, new.json) and the easy level
(assets/levels/easy.json).

Levels 0 and 1 of both lists are the tutorial levels: level 0 is won by the one move from
manikin 0 to manikin 1, and level 1 stays winnable after the tutorial's moves 0->2 and 1->0.
The other levels are dealt at random (fixed seeds, so the output is repeatable), measured by a
breadth-first search over positions, and picked so that difficulty rises along the list:
first by the number of colours, then, within a colour count, by the length of the shortest
win and the share of reachable positions that are dead ends.

    python3 tools/make_levels.py          # rewrites the three assets
"""
import json
import math
import os
import random
from collections import deque

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
LAYERS = 4


def run_and_room(src, dst):
    """The game's move rule: (from_bottom, from_top, to_bottom, to_top, colour) or None."""
    i = a = c = 0
    for k in range(len(src) - 1, -1, -1):
        v = src[k]
        if v in (0, -1):
            continue
        if i == 0:
            c, a, i = v, k, 1
        elif v == c:
            i += 1
        else:
            break
    j = d = e = 0
    for k in range(len(dst) - 1, -1, -1):
        v = dst[k]
        if v == -1:
            continue
        if v == 0:
            j += 1
            d = k
            continue
        e = v
        break
    if i == 0 or j == 0 or (e != 0 and e != c):
        return None
    n = min(i, j)
    return (a - n + 1, a, d, d + n - 1, c)


def completed(s, empty_ok):
    for x, y in zip(s, s[1:]):
        if x != y or (x == 0 and not empty_ok):
            return False
    return True


def empty(s):
    return all(v in (0, -1) for v in s)


def solved(pos):
    return all(completed(s, True) or empty(s) for s in pos)


def moves(pos):
    for i, src in enumerate(pos):
        if completed(src, False):
            continue
        for j, dst in enumerate(pos):
            if i == j or completed(dst, False):
                continue
            p = run_and_room(src, dst)
            if p is None:
                continue
            a = list(src)
            b = list(dst)
            for k in range(p[0], p[1] + 1):
                a[k] = 0
            for k in range(p[2], p[3] + 1):
                b[k] = p[4]
            nxt = list(pos)
            nxt[i] = tuple(a)
            nxt[j] = tuple(b)
            yield (i, j), tuple(nxt)


def key(pos):
    return tuple(sorted(pos))


def measure(pos, limit=400_000):
    """(shortest win in moves or None, reachable positions, trap share) or None past limit.

    The trap share is the share of reachable positions from which the level can no longer be
    won: the chance that a wandering player paints themselves into a corner."""
    start = key(tuple(tuple(s) for s in pos))
    depth = {start: 0}
    parents = {start: []}
    queue = deque([start])
    best = None
    wins = []
    while queue:
        cur = queue.popleft()
        if solved(cur):
            wins.append(cur)
            if best is None:
                best = depth[cur]
            continue
        for _, nxt in moves(cur):
            k = key(nxt)
            if k not in depth:
                depth[k] = depth[cur] + 1
                parents[k] = []
                queue.append(k)
                if len(depth) > limit:
                    return None
            parents[k].append(cur)
    alive = set(wins)
    queue = deque(wins)
    while queue:
        for p in parents[queue.popleft()]:
            if p not in alive:
                alive.add(p)
                queue.append(p)
    return best, len(depth), 1.0 - len(alive) / len(depth)


def play(pos, seq):
    cur = tuple(tuple(s) for s in pos)
    for i, j in seq:
        for (a, b), nxt in moves(cur):
            if (a, b) == (i, j):
                cur = nxt
                break
        else:
            raise SystemExit(f"tutorial move {i}->{j} refused in {pos}")
    return cur


def deal_full(rng, colours, empties):
    """As the game's generator: colours full stacks dealt from a bag, then empty stacks."""
    while True:
        ids = rng.sample(range(1, 10), colours)
        bag = [c for c in ids for _ in range(LAYERS)]
        rng.shuffle(bag)
        stacks = [bag[m * LAYERS:(m + 1) * LAYERS] for m in range(colours)]
        if any(completed(s, False) for s in stacks):
            continue
        return stacks + [[0] * LAYERS for _ in range(empties)]


def deal_spread(rng, colours, stacks_count):
    """Layers spread over stacks_count stacks, the free room scattered over the stacks' tops."""
    while True:
        ids = rng.sample(range(1, 10), colours)
        bag = [c for c in ids for _ in range(LAYERS)]
        rng.shuffle(bag)
        heights = [0] * stacks_count
        for _ in range(len(bag)):
            heights[rng.choice([m for m in range(stacks_count) if heights[m] < LAYERS])] += 1
        stacks, at = [], 0
        for h in heights:
            stacks.append(bag[at:at + h] + [0] * (LAYERS - h))
            at += h
        if any(completed(s, False) for s in stacks) or all(h == LAYERS for h in heights):
            continue
        return stacks


def difficulty(m):
    best, states, dead_share = m
    return best + 40 * dead_share + math.log(states)


def pick(rng, deal, count_needed, tries, lo, hi):
    """count_needed solvable levels from tries deals, spread from the lo to the hi quantile."""
    found = []
    for _ in range(tries):
        pos = deal(rng)
        m = measure(pos)
        if m is None or m[0] is None or m[0] < 4:
            continue
        found.append((difficulty(m), pos))
    found.sort(key=lambda t: t[0])
    if len(found) < count_needed:
        raise SystemExit("not enough solvable deals")
    picks = []
    for n in range(count_needed):
        q = lo + (hi - lo) * (n / max(1, count_needed - 1))
        picks.append(found[min(len(found) - 1, int(q * (len(found) - 1)))][1])
    return picks


TUTORIAL_0 = [[1, 1, 0, 0], [1, 1, 0, 0]]
TUTORIAL_1 = [[1, 1, 2, 2], [2, 2, 1, 1], [0, 0, 0, 0]]


def check_tutorials(levels):
    assert solved(play(levels[0], [(0, 1)])), "level 0 must be won by 0->1"
    after = play(levels[1], [(0, 2), (1, 0)])
    m = measure([list(s) for s in after])
    assert m and m[0] is not None, "level 1 must stay winnable after 0->2, 1->0"


def default_list():
    rng = random.Random(20240611)
    levels = [TUTORIAL_0, TUTORIAL_1]
    plan = [(3, 3), (4, 5), (5, 8), (6, 8), (7, 4)]  # (colours, how many levels)
    for colours, n in plan:
        levels += pick(rng, lambda r: deal_full(r, colours, 2), n, 60 if colours < 7 else 30, 0.15, 0.95)
    return levels


def new_list():
    rng = random.Random(77031)
    levels = [TUTORIAL_0, TUTORIAL_1]
    plan = [(3, 5, 3), (4, 6, 5), (5, 7, 8), (6, 8, 8), (7, 9, 4)]  # (colours, stacks, levels)
    for colours, stacks, n in plan:
        levels += pick(rng, lambda r: deal_spread(r, colours, stacks), n, 60 if colours < 7 else 30, 0.2, 1.0)
    return levels


def easy_level():
    rng = random.Random(31)
    return pick(rng, lambda r: deal_full(r, 4, 2), 1, 40, 0.0, 0.0)[0]


def text(level):
    return json.dumps({"Manikins": level}, separators=(",", ":"))


def write_list(path, levels):
    check_tutorials(levels)
    body = ",\n".join("  " + json.dumps(text(level)) for level in levels)
    with open(path, "w") as f:
        f.write('{"RawLevels": [\n' + body + "\n]}\n")


def main():
    out = os.path.join(ROOT, "assets", "levels")
    os.makedirs(out, exist_ok=True)
    write_list(os.path.join(out, "default.json"), default_list())
    write_list(os.path.join(out, "new.json"), new_list())
    with open(os.path.join(out, "easy.json"), "w") as f:
        f.write(text(easy_level()) + "\n")


if __name__ == "__main__":
    main()
