#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of the fuzz harnesses: valid, short, long and damaged files.

records/: the input layout of RecordsHarness.h (a 14-byte header, then "Stat.dat", then
"Statx.dat"). boards/: the bytes of "Plansze.dat" as they are. sets/: a player's board set in
the text form.
Run from anywhere; the seeds are written beside this script.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

ROSTER_PRESENT, RANKING_PRESENT, UPPER_CASE, GAME_PENDING = 1, 2, 4, 8


def roster(count, players, size=484):
    data = bytearray(484)
    struct.pack_into('<i', data, 0, count)
    for slot, (name, seconds, last_board) in players.items():
        at = 4 + 16 * (slot - 1)
        data[at] = len(name) if isinstance(name, bytes) else name[0]
        raw = name if isinstance(name, bytes) else name[1]
        data[at + 1:at + 1 + len(raw)] = raw
        data[at + 9] = 0xA5  # the reserved byte, which must never change
        struct.pack_into('<Hi', data, at + 10, seconds, last_board)
    return bytes(data[:size]) + bytes((i * 7) & 0xFF for i in range(max(0, size - 484)))


def ranking(places, size=120):
    data = bytearray()
    for name, seconds in places:
        entry = bytearray(12)
        entry[0] = len(name) if isinstance(name, bytes) else name[0]
        raw = name if isinstance(name, bytes) else name[1]
        entry[1:1 + len(raw)] = raw
        entry[9] = 0x5A
        struct.pack_into('<H', entry, 10, seconds)
        data += entry
    return bytes(data[:size]) + bytes(0xEE for _ in range(max(0, size - 120)))


def fresh_ranking():
    return ranking([(b'x', 64000)] * 10)


def records(flags, roster_bytes, ranking_bytes, name=b'Ola', seconds=0):
    header = bytearray(14)
    header[0] = flags
    struct.pack_into('<H', header, 1, seconds)
    header[3] = len(name)
    header[4:4 + len(name)] = name
    struct.pack_into('<H', header, 12, len(roster_bytes))
    return bytes(header) + roster_bytes + ranking_bytes


def board_file(size=30604, bad_cell=None, long_cell=None):
    data = bytearray(30604)
    for n in range(1, 101):
        at = 4 + 306 * (n - 1)
        for r in range(11):
            for c in range(11):
                kind = (r * 5 + c * 3 + n) % 13
                cell = at + 22 * r + 2 * c
                if kind == 11:
                    data[cell:cell + 2] = b'\x01*'
                elif kind == 12:
                    data[cell:cell + 2] = b'\x00\x00'
                else:
                    data[cell:cell + 2] = bytes([1, ord('0') + kind % 10])
        for j in range(64):
            data[at + 242 + j] = (0, 1, 255, 0, 7)[(j + n) % 5]
    if bad_cell:
        n, r, c, ch = bad_cell
        data[4 + 306 * (n - 1) + 22 * r + 2 * c] = 1
        data[4 + 306 * (n - 1) + 22 * r + 2 * c + 1] = ord(ch)
    if long_cell:
        n, r, c = long_cell
        data[4 + 306 * (n - 1) + 22 * r + 2 * c] = 200
    return bytes(data[:size]) + bytes(0x33 for _ in range(max(0, size - 30604)))


def set_board(n, junction=None, cells=None):
    """One board of a set in the text form: a frame of stone, colour inside, one junction
    (junction 0: none)."""
    junction = (n - 1) % 64 + 1 if junction is None else junction
    rows = []
    for r in range(11):
        if cells and r in cells:
            row = cells[r]
        elif r in (0, 10):
            row = '0' * 11
        else:
            row = '0' + ''.join('123456789*.'[(r * 3 + c + n) % 11] for c in range(1, 10)) + '0'
        if 1 <= r <= 8:
            row += '  ' + ''.join('+' if (r - 1) * 8 + c + 1 == junction else '.' for c in range(8))
        rows.append(row)
    return 'board %d: Seed %d\n; a note\n%s\n' % (n, n, '\n'.join(rows))


def set_text(count, changes=None):
    """The text of a set of `count` boards; `changes` maps a board number to set_board's options."""
    changes = changes or {}
    boards = [set_board(n, **changes.get(n, {})) for n in range(1, count + 1)]
    return ('# A player\'s set\n\n' + '\n'.join(boards)).encode()


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), 'wb') as out:
        out.write(data)


def main():
    players = {1: (b'Ola', 1234, 57), 2: (b'\xaf\xf3\xb3\xe6', 9000, 100), 3: (b'Janek', 0, 0)}
    some_places = [(b'Ola', 3725), (b'Ewa', 4000), (b'x', 64000), (b'X', 100)] + [(b'x', 64000)] * 6
    both = ROSTER_PRESENT | RANKING_PRESENT
    write('records', 'valid', records(both, roster(3, players), ranking(some_places)))
    write('records', 'valid-upper-case-pending', records(both | UPPER_CASE | GAME_PENDING, roster(3, players),
                                                         fresh_ranking(), seconds=63999))
    write('records', 'missing-files', records(GAME_PENDING, b'', b'', name=b'Nowy', seconds=500))
    write('records', 'empty-files', records(both, b'', b''))
    write('records', 'short', records(both | GAME_PENDING, roster(3, players, size=483), ranking(some_places, size=60)))
    write('records', 'long', records(both | GAME_PENDING, roster(3, players, size=600), ranking(some_places, size=150),
                                     seconds=10))
    full = {slot: (b'Gracz%02d' % slot, slot * 10, slot % 101) for slot in range(1, 31)}
    write('records', 'full-roster', records(both, roster(30, full), fresh_ranking(), name=b'Trzydzie'))
    damaged = {1: ((200, b'ABCDEFGH'), 65535, -5), 2: ((9, b'12345678'), 1, 101), 30: (b'Z', 7, 100)}
    write('records', 'damaged-count-high', records(both | GAME_PENDING, roster(1000, damaged),
                                                   ranking([((255, b'zzzzzzzz'), 1)] * 10), seconds=0))
    write('records', 'damaged-count-negative', records(both, roster(-7, damaged), ranking([(b'', 0)] * 10)))
    write('boards', 'valid', board_file())
    write('boards', 'short', board_file(size=30603))
    write('boards', 'tiny', board_file(size=10))
    write('boards', 'long', board_file(size=30704))
    write('boards', 'bad-cell', board_file(bad_cell=(37, 4, 4, 'a')))
    write('boards', 'long-cell-length', board_file(long_cell=(1, 5, 5)))
    write('sets', 'two-boards', set_text(2))
    write('sets', 'hundred-boards', set_text(100))
    write('sets', 'escaped-cells', set_text(3, {2: {'cells': {4: '0{0141}{0000}{0135}......0'}}}))
    write('sets', 'bad-token', set_text(3, {3: {'cells': {5: '0...x.....0'}}}))
    write('sets', 'short-row', set_text(2, {1: {'cells': {9: '0........0'}}}))
    write('sets', 'no-junction', set_text(2, {2: {'junction': 0}}))
    write('sets', 'leading-and-trailing', b'leading 01 02 03 04\n' + set_text(100) + b'\ntrailing 00 FF\n')

if __name__ == '__main__':
    main()
