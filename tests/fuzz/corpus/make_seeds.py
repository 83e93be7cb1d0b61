#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 Obrotki developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of the fuzz harnesses: valid, short, long and damaged files.

records/: the input layout of RecordsHarness.h (a 14-byte header, then "Stat.dat", then
"Statx.dat"). boards/: the bytes of "Plansze.dat" as they are. sets/: a player's board set in
the text form. names/: a set's name. scramble/: a code's text, whose first bytes are also the
fields of ScrambleHarness.h. settings/: the settings file. history/: "Historia.db", made with
small pages so that damage reaches its tables. editor/: the commands of EditorHarness.h.
Run from anywhere; the seeds are written beside this script.
"""
import os
import sqlite3
import struct
import tempfile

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


# The history's schema, step by step: "PRAGMA user_version" is the last step a file has taken.
HISTORY_STEPS = [
    ["CREATE TABLE games (id INTEGER PRIMARY KEY, player TEXT NOT NULL, slot INTEGER NOT NULL,"
     " started_at TEXT NOT NULL, last_board INTEGER NOT NULL DEFAULT 0,"
     " total_seconds INTEGER NOT NULL DEFAULT 0, finished INTEGER NOT NULL DEFAULT 0 CHECK (finished IN (0, 1)))",
     "CREATE TABLE boards (id INTEGER PRIMARY KEY, player TEXT NOT NULL,"
     " board INTEGER NOT NULL CHECK (board BETWEEN 1 AND 100), seconds INTEGER NOT NULL CHECK (seconds >= 0),"
     " turns INTEGER NOT NULL CHECK (turns >= 0), solved_at TEXT NOT NULL,"
     " practice INTEGER NOT NULL CHECK (practice IN (0, 1)), game_id INTEGER REFERENCES games(id),"
     " CHECK ((practice = 1) = (game_id IS NULL)))",
     "CREATE INDEX boards_of_player ON boards(player, practice)",
     "CREATE INDEX games_of_player ON games(player, slot, finished)"],
    ["ALTER TABLE boards ADD COLUMN par INTEGER CHECK (par >= 0)",
     "ALTER TABLE boards ADD COLUMN par_proven INTEGER NOT NULL DEFAULT 0"
     " CHECK (par_proven IN (0, 1) AND (par_proven = 0 OR par IS NOT NULL))",
     "ALTER TABLE boards ADD COLUMN helped INTEGER NOT NULL DEFAULT 0 CHECK (helped IN (0, 1))"],
    ["ALTER TABLE boards ADD COLUMN daily TEXT CHECK (daily IS NULL OR practice = 1)",
     "ALTER TABLE boards ADD COLUMN board_set INTEGER CHECK (board_set >= 0)",
     "CREATE UNIQUE INDEX daily_of_player ON boards(player, daily) WHERE daily IS NOT NULL"],
    ["ALTER TABLE games ADD COLUMN folder TEXT NOT NULL DEFAULT ''",
     "ALTER TABLE boards ADD COLUMN folder TEXT NOT NULL DEFAULT ''",
     "DROP INDEX boards_of_player",
     "CREATE INDEX boards_of_player ON boards(folder, player, practice)",
     "DROP INDEX games_of_player",
     "CREATE INDEX games_of_player ON games(folder, player, slot, finished)",
     "DROP INDEX daily_of_player",
     "CREATE UNIQUE INDEX daily_of_player ON boards(folder, player, daily) WHERE daily IS NOT NULL"],
    ["ALTER TABLE boards ADD COLUMN counted INTEGER NOT NULL DEFAULT 1 CHECK (counted IN (0, 1))",
     "CREATE INDEX boards_of_game ON boards(game_id, board)",
     "UPDATE boards SET counted = 0 WHERE practice = 0 AND id NOT IN"
     " (SELECT MAX(id) FROM boards WHERE practice = 0 GROUP BY folder, player, game_id, board)",
     "CREATE TRIGGER board_written_again AFTER INSERT ON boards WHEN NEW.practice = 0 BEGIN"
     " UPDATE boards SET counted = 0 WHERE game_id = NEW.game_id AND board = NEW.board AND +player = NEW.player"
     " AND +folder = NEW.folder AND +practice = 0 AND +counted = 1 AND id < NEW.id; END",
     "CREATE INDEX counted_by_board ON boards(folder, player, practice, counted, board, seconds)",
     "CREATE INDEX counted_by_day ON boards(folder, player, counted, solved_at)",
     "CREATE INDEX games_by_total ON games(folder, player, finished, total_seconds)",
     "CREATE TABLE finished_games (folder TEXT NOT NULL, player TEXT NOT NULL, games INTEGER NOT NULL,"
     " PRIMARY KEY (folder, player)) WITHOUT ROWID",
     "INSERT INTO finished_games SELECT folder, player, COUNT(*) FROM games WHERE finished = 1 GROUP BY folder, player",
     "CREATE TRIGGER game_added AFTER INSERT ON games WHEN NEW.finished = 1 BEGIN"
     " INSERT INTO finished_games VALUES (NEW.folder, NEW.player, 1)"
     " ON CONFLICT (folder, player) DO UPDATE SET games = games + 1; END",
     "CREATE TRIGGER game_changed AFTER UPDATE OF finished, folder, player ON games"
     " WHEN OLD.finished IS NOT NEW.finished OR OLD.folder IS NOT NEW.folder OR OLD.player IS NOT NEW.player BEGIN"
     " UPDATE finished_games SET games = games - 1 WHERE OLD.finished = 1 AND folder = OLD.folder AND player = OLD.player;"
     " INSERT INTO finished_games SELECT NEW.folder, NEW.player, 1 WHERE NEW.finished = 1"
     " ON CONFLICT (folder, player) DO UPDATE SET games = games + 1; END",
     "CREATE TRIGGER game_removed AFTER DELETE ON games WHEN OLD.finished = 1 BEGIN"
     " UPDATE finished_games SET games = games - 1 WHERE folder = OLD.folder AND player = OLD.player; END"],
]


def history(steps, user_version=None, rows=True, wal=False, statements=()):
    """A history file after `steps` steps of the schema, with a finished game of Ola and a
    game and practice boards of Żółć."""
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'Historia.db')
        db = sqlite3.connect(path)
        db.execute('PRAGMA page_size = 512')
        for step in HISTORY_STEPS[:steps]:
            for statement in step:
                db.execute(statement)
        if rows and steps >= 1:
            games = "INSERT INTO games (id, player, slot, started_at, last_board, total_seconds, finished) VALUES "
            db.execute(games + "(1, 'Ola', 1, '2026-03-01 10:00:00', 100, 3725, 1)")
            db.execute(games + "(2, 'Żółć', 4, '2026-03-02 10:00:00', 2, 75, 0)")
            for board in range(1, 8):
                db.execute("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
                           " VALUES ('Ola', ?, ?, 3, '2026-03-01 10:00:00', 0, 1)", (board, 20 + board))
            db.execute("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
                       " VALUES ('Żółć', 2, 45, 4, '2026-03-02 10:01:00', 0, 2)")
            db.execute("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
                       " VALUES ('Żółć', 9, 12, 5, '2026-03-02 10:02:00', 1, NULL)")
            if steps >= 2:
                db.execute("UPDATE boards SET par = 3, par_proven = 1 WHERE board = 2")
            if steps >= 3:
                db.execute("UPDATE boards SET daily = '2026-03-02', board_set = 777 WHERE practice = 1")
            if steps >= 5:  # board 2 of Ola's game written again after a failed save
                db.execute("INSERT INTO boards (player, board, seconds, turns, solved_at, practice, game_id)"
                           " VALUES ('Ola', 2, 19, 3, '2026-03-01 10:05:00', 0, 1)")
        for statement in statements:
            db.execute(statement)
        db.execute('PRAGMA user_version = %d' % (steps if user_version is None else user_version))
        db.commit()
        if wal:
            db.execute('PRAGMA journal_mode = WAL')
        db.close()
        with open(path, 'rb') as f:
            return f.read()


def with_garbage(data, at, garbage):
    return data[:at] + garbage + data[at + len(garbage):]


CODE_SYMBOLS = '34679ACDEFGHJKMNPQRTUVWXY'


def scramble_code(board, fingerprint, seed, version=1):
    """The text of a scramble code, as core/ScrambleCode.cpp writes it."""
    mask64 = (1 << 64) - 1
    value = version << 61 | fingerprint << 39 | board << 32 | seed
    symbols = []
    rest = value
    for _ in range(14):
        symbols.insert(0, rest % 25)
        rest //= 25
    weighted, weight = 0, 1
    for digit in symbols:
        weight = weight * 2 % 25
        weighted = (weighted + weight * digit) % 25
    h = value
    h = ((h ^ (h >> 30)) * 0xBF58476D1CE4E5B9) & mask64
    h = ((h ^ (h >> 27)) * 0x94D049BB133111EB) & mask64
    h ^= h >> 31
    symbols += [weighted, h % 25]
    text = ''.join(CODE_SYMBOLS[d] for d in symbols)
    return ('%d-%s' % (board, '-'.join(text[i:i + 4] for i in range(0, 16, 4)))).encode()


# One of the editor's commands: its kind (EditorHarness.cpp, enum Command) and its argument bytes.
CHOOSE, BEGIN_STROKE, END_STROKE, PAINT, FILL, JUNCTION, REPLACE, ADD, REMOVE, UNDO, REDO, CHECK, OPEN = range(13)


def editor(*commands):
    return bytes(b for command in commands for b in command)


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

    names = {'plain': 'Mój zestaw', 'extension': 'a.txt', 'parent': '..', 'self': '.', 'hidden': '.ukryty',
             'backslash': 'a\\b', 'slash': 'a/b', 'longest': 'x' * 251, 'too-long': 'x' * 252, 'space': 'spacja ',
             'lines': 'pierwsza\ndruga', 'nul': '..\0a', 'control': 'a\x1bb'}
    for seed, name in names.items():
        write('names', seed, name.encode())

    code = scramble_code(37, 0x2A5F3C, 0xDEADBEEF)
    write('scramble', 'code', code)
    write('scramble', 'lower-no-dashes', scramble_code(100, 1, 7).replace(b'-', b'').lower())
    write('scramble', 'spaces-and-zeros', b' 00' + code.replace(b'-', b' ', 2) + b' ')
    write('scramble', 'board-mismatch', b'38' + code[2:])
    write('scramble', 'other-version', scramble_code(5, 0, 1, version=2))
    write('scramble', 'mistyped', code[:-1] + (b'3' if code[-1:] != b'3' else b'4'))
    write('scramble', 'fields', bytes([1, 0x12, 0x34, 0x15, 37, 1, 2, 3, 4, 5, 6]) + b'-AAAA')

    write('settings', 'all', '[General]\ncolourMarks=true\nshowPar=false\nlanguage=en\npracticeSet=Mój zestaw\n'
          'size=150\n\n[lastPlayer]\nslot=3\nname=Żółć\n'.encode())
    write('settings', 'out-of-range', b'[General]\ncolourMarks=1\nshowPar=yes\nlanguage=de\nsize=300\n'
          b'[lastPlayer]\nslot=31\nname=Bardzo dlugie imie\n')
    write('settings', 'long-name', '[lastPlayer]\nslot=3\nname=Żółć Żółć\n'.encode())
    write('settings', 'damaged', b'[General\ncolourMarks=\\x\n=\n[lastPlayer]slot=-1\nname="\n\xff\xfe\x00ok=1\n')
    write('settings', 'variants', b'[General]\ncolourMarks=@Variant(\\0\\0\\0\\x1\\x1)\n'
          b'language=@ByteArray(pl)\npracticeSet="a, b"\nsize=fit, 100\n[lastPlayer]\nslot=0x7\nname=\n')
    # A variant of type 0x41, a picture, which Qt makes only beside a GUI application.
    write('settings', 'picture-variant', b'[General]\ncolourMarks=@Variant(\\0\\0\\0A\\x\x01)\nlangut=0x\x00\x00*')

    current = history(3)
    write('history', 'empty', b'')
    write('history', 'current', current)
    write('history', 'current-wal', history(3, wal=True))
    write('history', 'no-tables', history(0, statements=['PRAGMA application_id = 7']))
    write('history', 'version-1', history(1))
    write('history', 'version-2', history(2))
    write('history', 'version-4', history(4))
    write('history', 'version-5', history(5))
    write('history', 'newer-than-5', history(5, user_version=6))
    write('history', 'newer', history(3, user_version=4))
    write('history', 'newest', history(0, user_version=0x7FFFFFFF))
    write('history', 'negative-version', history(3, user_version=-3))
    write('history', 'other-database', history(0, statements=['CREATE TABLE notes (text TEXT)']))
    write('history', 'wrong-columns', history(3, user_version=2))
    write('history', 'damaged-page', with_garbage(current, 3 * 512 + 8, b'\xde\xad\xbe\xef' * 4))
    write('history', 'damaged-index', with_garbage(history(2), 3029, b'\x01'))
    write('history', 'key-not-rowid', current.replace(b'id INTEGER PRIMARY KEY, player TEXT NOT NULL, board',
                                                      b'id INTEGER MRPAIRY KEY, player TEXT NOT NULL, board'))
    write('history', 'no-tables-cut', history(0, user_version=1)[:216])
    write('history', 'truncated', current[:len(current) // 2])
    write('history', 'not-a-database', b'SQLite format 3\x00' + b'\x00' * 84 + b'this is no history')

    write('editor', 'paint-undo-redo', editor([PAINT, 5, 5, 3], [PAINT, 6, 6, 240, 1, ord('a')], [UNDO], [UNDO],
                                              [REDO], [PAINT, 0, 0, 11], [CHECK]))
    write('editor', 'stroke-fill', editor([BEGIN_STROKE], [PAINT, 1, 1, 1], [FILL, 2, 2, 4], [UNDO], [END_STROKE],
                                          [UNDO], [REDO], [JUNCTION, 28], [CHECK]))
    write('editor', 'boards', editor([REPLACE, 3], [JUNCTION, 5], [ADD], [REPLACE, 9], [ADD], [CHOOSE, 1], [REMOVE],
                                     [UNDO], [CHOOSE, 200], [REMOVE], [REDO], [CHECK]))
    write('editor', 'open-playable', editor([OPEN, 3], [CHOOSE, 3], [PAINT, 4, 4, 0], [FILL, 5, 5, 10], [CHECK]))

if __name__ == '__main__':
    main()
