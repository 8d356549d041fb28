#!/usr/bin/env python3
"""Builds the duplicate finder's benchmark trees, one shape per call:

  dup_shapes.py small  DIR   300,000 files of 1 B-256 KiB (log-uniform), 4-11
                             folders deep, about 35,000 groups of 2-3 copies
  dup_shapes.py multi  DIR   500 files of 1-64 MB (log-uniform) in groups of
                             2-6 of one size; every file but the first of a
                             group has, with even odds, one byte changed at a
                             random offset
  dup_shapes.py links  DIR   20,000 files of 1 B-1 MiB (log-uniform), a third
                             of their contents copied once or twice, and
                             40,000 hard links to them in other folders
  dup_shapes.py pair   DIR   4 files of 1 GiB of random bytes, two of them equal

Every shape is fixed by its seed, so two builds hold the same bytes. Content
comes from slices of one random pool at random offsets: two slices at
different offsets differ (the pool is random), the same slice is a copy.
"""
import math
import os
import random
import sys

KiB = 1 << 10
MiB = 1 << 20


def log_uniform(rng, lo, hi):
    return int(math.exp(rng.uniform(math.log(lo), math.log(hi + 1)))) if hi > lo else lo


def write(path, data):
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        view = memoryview(data)
        while view:
            view = view[os.write(fd, view):]
    finally:
        os.close(fd)


class Pool:
    def __init__(self, rng, size):
        self.data = rng.randbytes(size)
        self.rng = rng

    def slice(self, size):
        offset = self.rng.randrange(len(self.data) - size + 1)
        return self.data[offset:offset + size]


def place(rng, dirs, name, data):
    """Writes data as name in a folder picked from dirs; returns the path."""
    path = os.path.join(rng.choice(dirs), name)
    write(path, data)
    return path


def folders(rng, root, count, lo, hi, fanout):
    """count distinct folders lo..hi levels below root (created)."""
    seen = set()
    out = []
    while len(out) < count:
        depth = rng.randint(lo, hi)
        parts = ["%s%d" % ("abcdefghijklmnop"[i], rng.randrange(fanout)) for i in range(depth)]
        path = os.path.join(root, *parts)
        if path in seen:
            continue
        seen.add(path)
        os.makedirs(path, exist_ok=True)
        out.append(path)
    return out


def start(seed, pool_size, root, *tree):
    """The random source, content pool and folders (folders(root, *tree)) of one shape."""
    rng = random.Random(seed)
    pool = Pool(rng, pool_size)
    return rng, pool, folders(rng, root, *tree)


def small(root):
    rng, pool, dirs = start(32001, 64 * MiB, root, 15000, 4, 11, 4)
    contents = []  # (data, copies)
    for _ in range(35000):
        contents.append((pool.slice(log_uniform(rng, 1, 256 * KiB)), rng.randint(2, 3)))
    grouped = sum(c for _, c in contents)
    for _ in range(300000 - grouped):
        contents.append((pool.slice(log_uniform(rng, 1, 256 * KiB)), 1))
    n = 0
    for data, copies in contents:
        for _ in range(copies):
            n += 1
            place(rng, dirs, "f%06d.bin" % n, data)


def multi(root):
    rng, pool, dirs = start(32002, 80 * MiB, root, 40, 1, 3, 4)
    n = 0
    while n < 500:
        size = log_uniform(rng, 1 * MiB, 64 * MiB)
        k = min(rng.randint(2, 6), 500 - n)
        if k < 2:
            break
        base = pool.slice(size)
        for i in range(k):
            data = base
            if i > 0 and rng.random() < 0.5:
                changed = bytearray(base)
                at = rng.randrange(size)
                changed[at] ^= 1 + rng.randrange(255)
                data = bytes(changed)
            n += 1
            place(rng, dirs, "m%03d.dat" % n, data)


def links(root):
    rng, pool, dirs = start(32003, 8 * MiB, root, 1000, 2, 4, 6)
    paths = []
    n = 0
    while n < 20000:
        data = pool.slice(log_uniform(rng, 1, 1 * MiB))
        copies = 1 if rng.random() < 0.8 else rng.randint(2, 3)
        for _ in range(min(copies, 20000 - n)):
            n += 1
            paths.append(place(rng, dirs, "h%05d.dat" % n, data))
    for i in range(40000):
        os.link(rng.choice(paths), os.path.join(rng.choice(dirs), "l%05d.dat" % i))


def pair(root):
    rng = random.Random(32004)
    os.makedirs(root, exist_ok=True)
    GiB = 1 << 30
    chunk = 64 * MiB
    same = [rng.randbytes(chunk) for _ in range(GiB // chunk)]
    for name in ("a.img", "b.img"):
        with open(os.path.join(root, name), "wb") as fh:
            for block in same:
                fh.write(block)
    for name in ("c.img", "d.img"):
        with open(os.path.join(root, name), "wb") as fh:
            for _ in range(GiB // chunk):
                fh.write(rng.randbytes(chunk))


SHAPES = {"small": small, "multi": multi, "links": links, "pair": pair}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in SHAPES:
        sys.exit("usage: dup_shapes.py %s DIR" % "|".join(SHAPES))
    os.makedirs(sys.argv[2], exist_ok=True)
    SHAPES[sys.argv[1]](sys.argv[2])
