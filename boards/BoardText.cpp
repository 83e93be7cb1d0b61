// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boards/BoardText.h"

#include "core/OutsideText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace obrotki::boards {

namespace {

// Turns board sets into an editable text and back, and converts the same sets to and from their
// binary image. Reading goes line by line: ParseBoards picks a parser by each line's first word,
// fills a BoardSource in place and throws a SourceError with line and place at the first fault.
// Writing mirrors this cell by cell, with hex escapes for bytes that have no token, so unusual
// values survive a round trip. The order in a text is fixed: leading bytes, boards numbered from
// 1, then trailing bytes. LoadBoardSource chooses between the two forms by file extension.
constexpr std::string_view kBoardKeyword = "board";
constexpr std::string_view kLeadingKeyword = "leading";
constexpr std::string_view kTrailingKeyword = "trailing";
constexpr char kNoteMark = ';';
constexpr char kCommentMark = '#';
constexpr int kFirstFlagRow = 1; // junction row j sits beside cell row j, its blocks' top row
constexpr int kLastFlagRow = 8;
constexpr int kFlagColumns = 8;
// Shapes the output only: the reader takes any number of bytes on a trailing line and joins the
// lines.
constexpr int kTrailingBytesPerLine = 32;
constexpr int kCellEscapeDigits = 4; // {LLCC}: length byte, character byte
constexpr int kFlagEscapeDigits = 2; // {XX}
constexpr std::size_t kLeadingSize = sizeof(BoardSet::Leading);

const char* const kHexDigits = "0123456789ABCDEF";

std::string Hex(std::uint8_t byte) { return {kHexDigits[byte >> 4], kHexDigits[byte & 0xF]}; }

// Returns -1 for a character that is no hex digit, which callers test before combining digits.
// Lower case is accepted, though Hex writes upper case.
int HexValue(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    // The cast matters because toupper is undefined for a negative char, which a byte above 0x7F
    // can be.
    const int upper = std::toupper(static_cast<unsigned char>(ch));
    if (upper >= 'A' && upper <= 'F')
        return upper - 'A' + 10;
    return -1;
}

bool IsCellChar(char ch) { return (ch >= '0' && ch <= '9') || ch == '*'; }

// Removing '\r' as well lets texts with Windows line ends parse like others. The result is a view
// into the argument, valid only as long as the text behind it.
std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Runs of blanks count as one separator and no field is ever empty, so rows may be aligned freely.
// An escape must therefore hold no blank, or it would be split into two fields.
std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (true) {
        pos = line.find_first_not_of(" \t\r", pos);
        if (pos == std::string_view::npos)
            return fields;
        const auto end = line.find_first_of(" \t\r", pos);
        fields.push_back(line.substr(pos, end == std::string_view::npos ? end : end - pos));
        if (end == std::string_view::npos)
            return fields;
        pos = end;
    }
}

// The word must be followed by a blank or the end of the line, so "boards 3" and "board:" do not
// count as "board". Callers may then cut off the word's length without running past the end.
bool StartsWithWord(std::string_view line, std::string_view word)
{
    return line.substr(0, word.size()) == word
        && (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

// Reads the source one meaningful line at a time: comments and blank lines are skipped.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}

    // Moves to the next meaningful line and returns false at the end of the text. Skipped lines
    // are counted too, so Number() matches what an editor shows.
    bool Next()
    {
        // With <=, the empty piece after a final newline counts as a line: "a\n" ends with number_
        // at 2. The last step sets pos_ to size + 1, which ends the loop and makes further calls
        // return false without counting on.
        while (pos_ <= text_.size()) {
            const auto end = std::min(text_.find('\n', pos_), text_.size());
            line_ = text_.substr(pos_, end - pos_);
            pos_ = end + 1;
            ++number_;
            const auto trimmed = Trim(line_);
            if (!trimmed.empty() && trimmed.front() != kCommentMark) {
                line_ = trimmed;
                return true;
            }
        }
        return false;
    }
    // The next meaningful line, which must exist.
    std::string_view Require(Fault missing, SourcePlace place)
    {
        if (!Next())
            throw SourceError(number_, {missing, {}}, place);
        return line_;
    }
    std::string_view Line() const { return line_; }
    int Number() const { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view line_;
    int number_ = 0;
};

// One escaped byte group "{..}" of `digits` hex digits starting at text[pos].
std::vector<std::uint8_t> ParseEscape(std::string_view text, std::size_t& pos, int digits, int line)
{
    // The bound is tested before text[close] is read, and it also covers the digits in between, so
    // the loop below needs no check of its own.
    const std::size_t close = pos + 1 + digits;
    if (close >= text.size() || text[close] != kEscapeClose)
        throw SourceError(line, {Fault::EscapeDigits, {std::to_string(digits), ShortExcerpt(text.substr(pos))}});
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = pos + 1; i < close; i += 2) {
        const int high = HexValue(text[i]);
        const int low = HexValue(text[i + 1]);
        if (high < 0 || low < 0)
            throw SourceError(line, {Fault::NotHexDigit, {ShortExcerpt(text.substr(pos, close - pos + 1))}});
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
    }
    pos = close + 1;
    return bytes;
}

std::uint8_t ParseHexByte(std::string_view field, int line)
{
    if (field.size() != 2 || HexValue(field[0]) < 0 || HexValue(field[1]) < 0)
        throw SourceError(line, {Fault::NotHexByte, {ShortExcerpt(field)}});
    return static_cast<std::uint8_t>(HexValue(field[0]) * 16 + HexValue(field[1]));
}

// Reads one cell row from left to right, each token or escape filling one cell. It writes straight
// into `board`, so a throw leaves the row partly filled; the parse as a whole is given up then.
void ParseCells(std::string_view field, int number, int row, TBoard& board, int line)
{
    int col = 0;
    std::size_t pos = 0;
    while (pos < field.size()) {
        // Tested before the cell is taken, since a twelfth token would otherwise write outside the
        // row.
        if (col == kBoardSize)
            throw SourceError(line, {Fault::TooManyCells, {}}, {number, row, -1});
        // `col` already points to the next cell after this, which is why the error for an unknown
        // token names col - 1.
        TCell& cell = board.Cells[row][col++];
        const char ch = field[pos];
        if (ch == kEscapeOpen) {
            // ParseEscape moves `pos` itself, so the loop continues without the ++pos below. Any
            // two bytes pass here; whether such a cell is allowed on a board is left to the rules
            // of the board set.
            const auto bytes = ParseEscape(field, pos, kCellEscapeDigits, line);
            cell = {bytes[0], static_cast<char>(bytes[1])};
            continue;
        }
        if (ch == kEmptyToken)
            cell = {0, 0};
        else if (IsCellChar(ch))
            cell = {1, ch};
        else
            throw SourceError(line, {Fault::UnknownCellToken, {ShortExcerpt(std::string_view(&ch, 1))}}, {number, row, col - 1});
        ++pos;
    }
    if (col != kBoardSize)
        throw SourceError(line, {Fault::WrongCellCount, {std::to_string(col)}}, {number, row, -1});
}

// Works like ParseCells for the flags beside a cell row, which must be 1 ... 8. Faults carry no
// column, because the column of a SourcePlace is that of a cell.
void ParseFlags(std::string_view field, int number, int row, TBoard& board, int line)
{
    int col = 0;
    std::size_t pos = 0;
    while (pos < field.size()) {
        if (col == kFlagColumns)
            throw SourceError(line, {Fault::TooManyFlags, {}}, {number, row, -1});
        // Junctions lie row after row in one array, and cell row 1 holds the first of them: row 1
        // fills indexes 0 ... 7, row 3 fills 16 ... 23 and row 8 fills 56 ... 63.
        std::uint8_t& flag = board.Junctions[(row - 1) * kFlagColumns + col++];
        const char ch = field[pos];
        if (ch == kEscapeOpen) {
            // The escape keeps a flag byte other than 0 and 1, such as "{02}", as it is.
            flag = ParseEscape(field, pos, kFlagEscapeDigits, line)[0];
            continue;
        }
        if (ch == kInactiveToken)
            flag = 0;
        else if (ch == kActiveToken)
            flag = 1;
        else
            throw SourceError(line, {Fault::UnknownJunctionToken, {ShortExcerpt(std::string_view(&ch, 1))}}, {number, row, -1});
        ++pos;
    }
    if (col != kFlagColumns)
        throw SourceError(line, {Fault::WrongFlagCount, {std::to_string(col)}}, {number, row, -1});
}

// Rows 1 ... 8 need two fields, cells and flags; rows 0, 9 and 10 need the cells alone. Counting
// the fields first makes a missing or surplus field a fault of the row instead of a puzzling one
// about tokens.
void ParseRow(std::string_view text, int number, int row, TBoard& board, int line)
{
    const auto fields = Fields(text);
    const bool hasFlags = row >= kFirstFlagRow && row <= kLastFlagRow;
    const std::size_t expected = hasFlags ? 2 : 1;
    if (fields.size() != expected)
        throw SourceError(line, {hasFlags ? Fault::RowNeedsFlags : Fault::RowHoldsCellsOnly, {std::to_string(row)}},
                          {number, row, -1});
    ParseCells(fields[0], number, row, board, line);
    if (hasFlags)
        ParseFlags(fields[1], number, row, board, line);
}

std::string AfterMark(std::string_view text, std::size_t markSize)
{
    return std::string(Trim(text.substr(markSize)));
}

// Expects the reader to be on the "board" line and leaves it on the board's last cell row.
// `number` is the number the board must have, counted from 1, so boards can be neither skipped nor
// reordered.
void ParseBoard(LineReader& reader, int number, BoardSource& source)
{
    const auto header = reader.Line();
    const auto colon = header.find(':');
    // The number lies between the keyword and the first colon; later colons belong to the title.
    // The keyword is followed by a blank here, so the colon comes after it and the subtraction
    // cannot wrap.
    const auto numberText = Trim(header.substr(kBoardKeyword.size(),
        colon == std::string_view::npos ? std::string_view::npos : colon - kBoardKeyword.size()));
    // Compared as text, so "board 05" is refused where board 5 is due.
    if (numberText != std::to_string(number))
        throw SourceError(reader.Number(), {Fault::WrongBoardNumber, {std::to_string(number), ShortExcerpt(header)}},
                          {number, -1, -1});
    source.Titles[number - 1] = colon == std::string_view::npos ? "" : AfterMark(header, colon + 1);

    // Comments and blank lines may stand between the title, the note and the rows, as Require
    // skips them. An empty note still needs its line with the mark.
    const auto note = reader.Require(Fault::FileEndsBeforeNote, {number, -1, -1});
    if (note.front() != kNoteMark)
        throw SourceError(reader.Number(), {Fault::NoNoteLine, {}}, {number, -1, -1});
    source.Notes[number - 1] = AfterMark(note, 1);

    TBoard& board = source.Set.Board(number);
    for (int row = 0; row < kBoardSize; ++row) {
        const auto text = reader.Require(Fault::FileEndsBeforeRow, {number, row, -1});
        ParseRow(text, number, row, board, reader.Number());
    }
}

// Appends to `out`, so several lines add up to one run of bytes. `number` is the line's number for
// the error, not a board's.
void ParseByteLine(std::string_view line, std::size_t keywordSize, std::vector<std::uint8_t>& out, int number)
{
    for (const auto field : Fields(line.substr(keywordSize)))
        out.push_back(ParseHexByte(field, number));
}

// The inverse of one step of ParseCells. Both bytes must fit a token for it to be used: length 0
// with the character '5' is written "{0035}", since an empty token would lose the '5'.
std::string FormatCell(const TCell& cell)
{
    if (cell.Length == 0 && cell.Char == 0)
        return std::string(1, kEmptyToken);
    if (cell.Length == 1 && IsCellChar(cell.Char))
        return std::string(1, cell.Char);
    return kEscapeOpen + Hex(cell.Length) + Hex(static_cast<std::uint8_t>(cell.Char)) + kEscapeClose;
}

std::string FormatFlag(std::uint8_t flag)
{
    if (flag == 0)
        return std::string(1, kInactiveToken);
    if (flag == 1)
        return std::string(1, kActiveToken);
    return kEscapeOpen + Hex(flag) + kEscapeClose;
}

// Starts with a blank line to set the boards apart, which the reader skips. The space before a
// title or note is left out when that is empty, so no line ends in a blank.
void FormatBoard(const BoardSource& source, int number, std::ostream& out)
{
    const TBoard& board = source.Set.Board(number);
    const auto& title = source.Titles[number - 1];
    const auto& note = source.Notes[number - 1];
    out << '\n' << kBoardKeyword << ' ' << number << ':' << (title.empty() ? "" : " ") << title << '\n'
        << kNoteMark << (note.empty() ? "" : " ") << note << '\n';
    for (int row = 0; row < kBoardSize; ++row) {
        for (int col = 0; col < kBoardSize; ++col)
            out << FormatCell(board.Cells[row][col]);
        if (row >= kFirstFlagRow && row <= kLastFlagRow) {
            out << "  ";
            for (int col = 0; col < kFlagColumns; ++col)
                out << FormatFlag(board.Junctions[(row - 1) * kFlagColumns + col]);
        }
        out << '\n';
    }
}

// The last line takes what is left: 40 bytes at 32 a line give lines of 32 and 8. Nothing is
// written for size 0, not even the keyword.
void FormatHexLines(std::string_view keyword, const std::uint8_t* bytes, std::size_t size,
                    std::size_t perLine, std::ostream& out)
{
    for (std::size_t start = 0; start < size; start += perLine) {
        out << keyword;
        for (std::size_t i = start; i < std::min(size, start + perLine); ++i)
            out << ' ' << Hex(bytes[i]);
        out << '\n';
    }
}

// Board 0 means the fault belongs to no board, and a negative row or column means none is named.
// Rows and columns are given from 0, as in "board 3, cell (4, 0): ".
std::string PlaceName(const SourcePlace& place)
{
    if (place.Board == 0)
        return {};
    std::string name = "board " + std::to_string(place.Board);
    if (place.Col >= 0)
        name += ", cell (" + std::to_string(place.Row) + ", " + std::to_string(place.Col) + ")";
    else if (place.Row >= 0)
        name += ", cell row " + std::to_string(place.Row);
    return name + ": ";
}

// The boards of a text, at most 100, perhaps none, and the number of its last line.
struct ParsedText {
    BoardList List;
    int LastLine = 0;
};

// Accepts any count of boards up to 100 and leaves the lower limit to its callers, which differ in
// it. LastLine lets them report a count fault at the end of the text.
ParsedText ParseBoards(std::string_view text)
{
    ParsedText parsed;
    BoardSource& source = parsed.List.Source;
    // A reference into the result, so counting a board here also sets the list's Count.
    int& boards = parsed.List.Count;
    std::vector<std::uint8_t> leading;
    LineReader reader(text);
    while (reader.Next()) {
        const auto line = reader.Line();
        if (StartsWithWord(line, kBoardKeyword)) {
            // Tested before ParseBoard, which stores by board number and has no place for a board
            // 101.
            if (boards == kBoardCount)
                throw SourceError(reader.Number(), {Fault::TooManyBoards, {}}, {kBoardCount + 1, -1, -1});
            if (!source.Trailing.empty())
                throw SourceError(reader.Number(), {Fault::BoardAfterTrailing, {}});
            ParseBoard(reader, ++boards, source);
        } else if (StartsWithWord(line, kLeadingKeyword)) {
            if (boards > 0 || !leading.empty())
                throw SourceError(reader.Number(), {Fault::LeadingTwice, {}});
            ParseByteLine(line, kLeadingKeyword.size(), leading, reader.Number());
            // All four bytes must stand on one line, because a second leading line is refused
            // above.
            if (leading.size() != kLeadingSize)
                throw SourceError(reader.Number(), {Fault::LeadingSize, {}});
        } else if (StartsWithWord(line, kTrailingKeyword)) {
            // Trailing bytes belong to a full set, so a shorter list cannot carry any.
            if (boards != kBoardCount)
                throw SourceError(reader.Number(), {Fault::TrailingTooEarly, {}});
            ParseByteLine(line, kTrailingKeyword.size(), source.Trailing, reader.Number());
        } else {
            throw SourceError(reader.Number(), {Fault::NotABoardLine, {ShortExcerpt(line)}});
        }
    }
    parsed.LastLine = reader.Number();
    // `leading` holds either nothing or exactly kLeadingSize bytes here, so the copy cannot
    // overrun; without a leading line the field keeps its initial value.
    std::copy(leading.begin(), leading.end(), source.Set.Leading);
    return parsed;
}

} // namespace

// The base class is initialised before the members, so EnglishText reads `fault` before it is
// moved into fault_. Building the message after the move would lose its arguments.
SourceError::SourceError(int line, FaultDetail fault, SourcePlace place)
    : std::runtime_error("line " + std::to_string(line) + ": " + PlaceName(place) + EnglishText(fault)), line_(line),
      place_(place), fault_(std::move(fault))
{
}

namespace {

// %1, %2 and so on stand for the fault's arguments in order, so the number and order of arguments
// at each throw must match the words here. Without a default case, compilers can warn when a new
// Fault has no words.
const char* EnglishWords(Fault kind)
{
    switch (kind) {
    case Fault::FileEndsBeforeNote: return "the file ends where the board's note line was expected";
    case Fault::FileEndsBeforeRow: return "the file ends where a cell row was expected";
    case Fault::EscapeDigits: return "an escape needs %1 hex digits in {}: %2";
    case Fault::NotHexDigit: return "not a hex digit in %1";
    case Fault::NotHexByte: return "expected a byte as two hex digits, found %1";
    case Fault::TooManyCells: return "a row holds more than 11 cells";
    case Fault::UnknownCellToken: return "unknown cell token '%1'";
    case Fault::WrongCellCount: return "a row holds %1 cells, not 11";
    case Fault::TooManyFlags: return "a junction row holds more than 8 flags";
    case Fault::UnknownJunctionToken: return "unknown junction token '%1'";
    case Fault::WrongFlagCount: return "a junction row holds %1 flags, not 8";
    case Fault::RowNeedsFlags: return "cell row %1 needs its cells and its 8 junction flags";
    case Fault::RowHoldsCellsOnly: return "cell row %1 holds cells only";
    case Fault::WrongBoardNumber: return "expected board %1, found '%2'";
    case Fault::NoNoteLine: return "a board's title line is followed by its note line, starting with ';'";
    case Fault::TooManyBoards: return "more than 100 boards";
    case Fault::BoardAfterTrailing: return "a board after the trailing bytes";
    case Fault::LeadingTwice: return "the leading field comes once, before the first board";
    case Fault::LeadingSize: return "the leading field has exactly 4 bytes";
    case Fault::TrailingTooEarly: return "trailing bytes come after board 100";
    case Fault::NotABoardLine: return "expected 'board N: title', found '%1'";
    case Fault::NotHundredBoards: return "the file holds %1 boards, not 100";
    case Fault::NoBoard: return "the file holds no board";
    case Fault::BadCell: return "board %1: cell (%2, %3) is neither \"0\" ... \"9\", \"*\" nor empty";
    case Fault::NoJunction: return "board %1: no active junction";
    case Fault::FileTooLarge: return "'%1' is larger than %2 KiB; a set of 100 boards takes about 100 KiB";
    case Fault::NotAFile: return "'%1' is no regular file";
    case Fault::CannotRead: return "cannot read '%1': %2";
    case Fault::NoSuchSet: return "there is no set '%1'";
    case Fault::NotInFolder: return "'%1' is no regular file of the folder Zestawy";
    case Fault::WrongListSize: return "a set holds 1 to %1 boards";
    case Fault::CannotRemove: return "cannot remove '%1': %2";
    case Fault::CannotRename: return "cannot rename '%1': %2";
    }
    return "";
}

} // namespace

// The words with %1, %2 ... replaced by the arguments, each once, so that an argument holding
// "%2" stays as it is.
std::string EnglishText(const FaultDetail& fault)
{
    const std::string_view words = EnglishWords(fault.Kind);
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // "%1" gives index 0; 9 stands for "no placeholder" and works while a fault has fewer than
        // ten arguments. With arguments "3" and "board 4", "expected board %1, found '%2'" becomes
        // "expected board 3, found 'board 4'". A placeholder without an argument is copied as it
        // stands.
        const std::size_t arg = i + 1 < words.size() && words[i] == '%' ? static_cast<std::size_t>(words[i + 1] - '1') : 9;
        if (arg < fault.Args.size()) {
            text += fault.Args[arg];
            ++i;
        } else {
            text += words[i];
        }
    }
    return text;
}

// For a complete set: any count but 100 is a fault, reported at the last line.
BoardSource ParseBoardText(std::string_view text)
{
    ParsedText parsed = ParseBoards(text);
    if (parsed.List.Count != kBoardCount)
        throw SourceError(parsed.LastLine, {Fault::NotHundredBoards, {std::to_string(parsed.List.Count)}});
    return std::move(parsed.List.Source);
}

// For lists still being drawn: one board is enough, and ParseBoards keeps the upper limit.
BoardList ParseBoardList(std::string_view text)
{
    ParsedText parsed = ParseBoards(text);
    if (parsed.List.Count == 0)
        throw SourceError(parsed.LastLine, {Fault::NoBoard, {}});
    return std::move(parsed.List);
}

std::string FormatBoardText(const BoardSource& source, std::string_view header)
{
    return FormatBoardList(source, kBoardCount, header);
}

// Writes boards 1 ... `count`, which must lie within what `source` holds. Header lines become
// comments, so reading the text back drops them, while titles, notes and board bytes return.
std::string FormatBoardList(const BoardSource& source, int count, std::string_view header)
{
    std::ostringstream out;
    std::istringstream headerLines{std::string(header)};
    for (std::string line; std::getline(headerLines, line);)
        out << kCommentMark << (line.empty() ? "" : " ") << line << '\n';
    const auto& leading = source.Set.Leading;
    // The field is written only when one of its bytes is not zero, which keeps the usual text free
    // of it.
    if (std::any_of(std::begin(leading), std::end(leading), [](std::uint8_t b) { return b != 0; })) {
        out << '\n';
        FormatHexLines(kLeadingKeyword, leading, kLeadingSize, kLeadingSize, out);
    }
    for (int number = 1; number <= count; ++number)
        FormatBoard(source, number, out);
    // ParseBoards takes trailing bytes only after board 100, so writing them for a shorter list
    // would make a text that cannot be read back.
    if (count == kBoardCount && !source.Trailing.empty()) {
        out << '\n';
        FormatHexLines(kTrailingKeyword, source.Trailing.data(), source.Trailing.size(),
                       kTrailingBytesPerLine, out);
    }
    return out.str();
}

// The set's memory is the file's content, followed by the trailing bytes. Changing the order, size
// or padding of BoardSet's members therefore changes the binary format. Titles and notes have no
// place in it and are dropped.
std::vector<std::uint8_t> ToBytes(const BoardSource& source)
{
    const auto* set = reinterpret_cast<const std::uint8_t*>(&source.Set);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(sizeof(BoardSet) + source.Trailing.size());
    bytes.insert(bytes.end(), set, set + sizeof(BoardSet));
    bytes.insert(bytes.end(), source.Trailing.begin(), source.Trailing.end());
    return bytes;
}

// The inverse of ToBytes: what exceeds a BoardSet becomes Trailing, which is empty for a file of
// just that size. The size is checked first because memcpy would read past a shorter buffer.
BoardSource FromBytes(const std::vector<std::uint8_t>& bytes)
{
    if (bytes.size() < sizeof(BoardSet))
        throw std::runtime_error("a board file holds at least " + std::to_string(sizeof(BoardSet))
                                 + " bytes, this one " + std::to_string(bytes.size()));
    BoardSource source;
    std::memcpy(&source.Set, bytes.data(), sizeof(BoardSet));
    source.Trailing.assign(bytes.begin() + sizeof(BoardSet), bytes.end());
    return source;
}

// Binary mode keeps every byte as it is, which ReadBinaryFile relies on; Trim deals with the '\r'
// this leaves in texts.
std::string ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An existing file is emptied on opening, so its old content is gone even when the write then
// fails.
void WriteTextFile(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // One check covers opening, writing and flushing, since a stream that failed earlier stays
    // failed. Without the flush, an error in writing the buffer would surface only in the
    // destructor, which reports nothing.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> ReadBinaryFile(const std::filesystem::path& path)
{
    const std::string text = ReadTextFile(path);
    return {text.begin(), text.end()};
}

void WriteBinaryFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    WriteTextFile(path, std::string(bytes.begin(), bytes.end()));
}

// ".dat" in any case of letters is read as binary, and everything else, a name without extension
// included, as text. The text must hold all 100 boards; the binary form is checked for its size
// only.
BoardSource LoadBoardSource(const std::filesystem::path& path)
{
    std::string extension = path.extension().string();
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (extension == ".dat")
        return FromBytes(ReadBinaryFile(path));
    return ParseBoardText(ReadTextFile(path));
}

} // namespace obrotki::boards
