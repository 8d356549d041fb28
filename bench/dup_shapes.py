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
  dup_shapes.py mixed  DIR   about 8,000 files and 5 GB: 250 files of 6-20 MiB of
                             sizes no other has, 1,000 originals with 1-2 copies,
                             300 sizes shared by 8 different files, small files
                             (bench/duplicates.sh's fixture)
  dup_shapes.py deep   DIR   80,000 files of 1 B-64 KiB in 2,000 folders 4-10
                             deep, about half of them in groups of 2-3
  dup_shapes.py deep20k DIR  the same with 20,000 files in 500 folders
  dup_shapes.py window DIR   400,000 files of 1 B-16 KiB in 8,000 folders,
                             60,000 pairs of equal files (a Documents folder
                             for the duplicate page: 60,000 copies ticked)

Shapes to delete from, each an original and its copies: the originals lie
under DIR/a, their copies under DIR/b, so that a tool that keeps the first
path by name keeps the originals; the originals were last read a year
before their copies, so the engine keeps them too. DIR.copies lists each
copy and its original, a tab between, one pair a line (outside the tree).
  dup_shapes.py del-small DIR  10,000 originals of 1 B-64 KiB with one copy
                               each, and 2,000 files of their own
  dup_shapes.py del-big   DIR  25 originals of 50 MB with 4 copies each
                               (100 copies, 6.25 GB in all)
  dup_shapes.py del-fuse  DIR  1,000 originals of 1 B-64 KiB with one copy
                               each, and 200 files of their own (for a
                               bindfs mount of DIR)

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


def place_all(rng, dirs, contents):
    """Writes each (data, copies) of contents copies times, f000001.bin on."""
    n = 0
    for data, copies in contents:
        for _ in range(copies):
            n += 1
            place(rng, dirs, "f%06d.bin" % n, data)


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
    place_all(rng, dirs, contents)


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


def mixed(root):
    """bench/duplicates.sh's fixture: about 8,000 files and 5 GB."""
    rng = random.Random(20240611)
    pool = rng.randbytes(64 << 20)
    count = 0

    def folder():
        parts = ["d%02d" % rng.randrange(20), "s%d" % rng.randrange(10)]
        if rng.random() < 0.4:
            parts.append("t%d" % rng.randrange(4))
        path = os.path.join(root, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def write(data, suffix=".dat"):
        nonlocal count
        count += 1
        with open(os.path.join(folder(), "f%05d%s" % (count, suffix)), "wb") as fh:
            fh.write(data)

    def slice_(size, offset=None):
        if offset is None:
            offset = rng.randrange(len(pool) - size + 1)
        return pool[offset:offset + size]

    def log_uniform(lo, hi):
        return int(math.exp(rng.uniform(math.log(lo), math.log(hi))))

    used = set()

    def unique_size(lo, hi):
        while True:
            size = rng.randrange(lo, hi)
            if size not in used:
                used.add(size)
                return size

    for _ in range(250):                       # large files of unique size
        write(slice_(unique_size(6 * MiB, 20 * MiB)), ".mov")
    for _ in range(1000):                      # originals and their copies
        data = slice_(log_uniform(1, 4 * MiB))
        for _ in range(rng.randrange(2, 4)):
            write(data, ".jpg")
    for klass in range(300):                   # same size, different content
        size = log_uniform(1024, 2 * MiB)
        head = tail = None
        for k in range(8):
            data = bytearray(slice_(size, (klass * 8 + k) * 4099 % (len(pool) - size)))
            if klass % 3 == 0 and size > 16384:
                if head is None:
                    head, tail = data[:4096], data[-4096:]
                data[:4096], data[-4096:] = head, tail
                data[size // 2] ^= k + 1
            write(bytes(data), ".doc")
    while count < 8000:                        # small files of random size
        write(slice_(log_uniform(1, MiB)), ".txt")


def grouped_small(root, seed, files, folder_count, lo, hi, max_size, groups=None, copies_each=None,
                  numbered=False):
    """files small files in folder_count folders lo..hi deep: groups of 2-3
    files (copies_each when given; groups of them, else about half of the
    files), the rest unique. Tiny contents drawn twice are equal, which
    merges groups, unless numbered: each content then starts with its own
    number."""
    rng, pool, dirs = start(seed, 64 * MiB, root, folder_count, lo, hi, 6)
    contents = []
    grouped = 0

    def content(n):
        size = log_uniform(rng, 1, max_size)
        return n.to_bytes(4, "little") + pool.slice(max(1, size - 4)) if numbered else pool.slice(size)

    while (len(contents) < groups) if groups is not None else (grouped < files // 2):
        copies = copies_each or rng.randint(2, 3)
        contents.append((content(len(contents)), copies))
        grouped += copies
    for _ in range(files - grouped):
        contents.append((content(len(contents)), 1))
    place_all(rng, dirs, contents)


def deep(root):
    grouped_small(root, 32005, 80000, 2000, 4, 10, 64 * KiB)


def deep20k(root):
    grouped_small(root, 32006, 20000, 500, 4, 10, 64 * KiB)


def window(root):
    grouped_small(root, 32007, 400000, 8000, 2, 6, 16 * KiB, groups=60000, copies_each=2, numbered=True)


# Access and modification times of the delete shapes: originals read a year
# before their copies.
ORIGINAL_TIMES = (1577836800, 1577836800)  # 2020-01-01
COPY_TIMES = (1609459200, 1577836800)      # read 2021-01-01, written 2020-01-01


def originals_and_copies(root, seed, originals, copies_each, own, size_of, pool_size):
    rng = random.Random(seed)
    pool = Pool(rng, pool_size)
    keep = folders(rng, os.path.join(root, "a"), max(1, originals // 10), 2, 4, 8)
    spare = folders(rng, os.path.join(root, "b"), max(1, originals // 10), 2, 4, 8)
    pairs = []
    # Each content starts with its own number: no two originals are equal.
    unique = lambda n: n.to_bytes(8, "little") + pool.slice(max(8, size_of(rng) - 8))
    for n in range(originals):
        data = unique(n)
        original = place(rng, keep, "o%05d.dat" % n, data)
        os.utime(original, ORIGINAL_TIMES)
        for c in range(copies_each):
            copy = place(rng, spare, "o%05d-%d.dat" % (n, c), data)
            os.utime(copy, COPY_TIMES)
            pairs.append((copy, original))
    for n in range(own):
        own_file = place(rng, keep, "u%05d.dat" % n, unique(originals + n))
        os.utime(own_file, ORIGINAL_TIMES)
    with open(root.rstrip("/") + ".copies", "w") as out:
        for copy, original in pairs:
            out.write("%s\t%s\n" % (copy, original))


def del_small(root):
    originals_and_copies(root, 32008, 10000, 1, 2000, lambda rng: log_uniform(rng, 1, 64 * KiB), 64 * MiB)


def del_big(root):
    originals_and_copies(root, 32009, 25, 4, 0, lambda rng: 50 * 1000 * 1000, 128 * MiB)


def del_fuse(root):
    originals_and_copies(root, 32010, 1000, 1, 200, lambda rng: log_uniform(rng, 1, 64 * KiB), 64 * MiB)


SHAPES = {"mixed": mixed, "small": small, "multi": multi, "links": links, "pair": pair, "deep": deep, "deep20k": deep20k,
          "window": window, "del-small": del_small, "del-big": del_big, "del-fuse": del_fuse}

if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in SHAPES:
        sys.exit("usage: dup_shapes.py %s DIR" % "|".join(SHAPES))
    os.makedirs(sys.argv[2], exist_ok=True)
    SHAPES[sys.argv[1]](sys.argv[2])
