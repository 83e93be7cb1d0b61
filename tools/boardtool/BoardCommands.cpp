// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/boardtool/BoardCommands.h"

#include "boards/BoardCheck.h"
#include "boards/BoardText.h"
#include "draw/BoardView.h"
#include "tools/boardtool/ContactSheet.h"

#include <filesystem>
#include <functional>
#include <map>

namespace obrotki::boardtool {

namespace {

namespace fs = std::filesystem;

// Maps a command word to its handler and the number of arguments it takes, then turns the outcome
// into an exit code. Handlers load a complete board set, convert, check or draw it, and signal
// failure by throwing; RunBoardTool catches the exceptions and returns kExitError. Only a finished
// check can return kExitViolations, so a caller can tell a broken rule from a command that could
// not run.
constexpr const char* kUsage =
    "usage: boardtool compile SRC OUT        source form to a board file\n"
    "       boardtool decompile DAT OUT      board file to source form, byte-exact\n"
    "       boardtool check [--boards-only] SRC|DAT\n"
    "                                        per-board report; exits 1 when a rule is broken\n"
    "       boardtool sheet SRC|DAT OUT.png  contact sheet of all boards\n"
    "A file whose name ends in .dat is a board file, anything else source text.\n";

constexpr const char* kDecompiledHeader =
    "Obrotki board set, decompiled by boardtool.\n"
    "\n"
    "Each board: 'board N: title', a note line starting with ';', then cell rows 0 ... 10.\n"
    "Cells: '0' ... '9' tiles, '*' a star hole, '.' an empty cell; {LLCC} any other cell as\n"
    "hex bytes (length, character). Rows 1 ... 8 end with the junction flags of the junctions\n"
    "whose blocks have their top-left cell in that row: '.' inactive, '+' 1, {XX} any other\n"
    "byte. 'leading' gives the file's first four bytes when they are not zero, 'trailing'\n"
    "any bytes after board 100. The full description heads data/boards.txt.";

using Args = std::vector<std::string>;

void EnsureParent(const fs::path& path)
{
    // A bare file name such as out.dat has an empty parent path, which names no folder to create.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path());
}

int Compile(const Args& args, std::ostream&)
{
    // SRC is read as text whatever its name ends in; the .dat distinction is not applied here.
    // Parsing ends before the output is touched, so an exception from it leaves an existing OUT as
    // it was.
    const boards::BoardSource source = boards::ParseBoardText(boards::ReadTextFile(args[0]));
    EnsureParent(args[1]);
    boards::WriteBinaryFile(args[1], boards::ToBytes(source));
    return kExitOk;
}

int Decompile(const Args& args, std::ostream&)
{
    const boards::BoardSource source = boards::FromBytes(boards::ReadBinaryFile(args[0]));
    EnsureParent(args[1]);
    boards::WriteTextFile(args[1], boards::FormatBoardText(source, kDecompiledHeader));
    return kExitOk;
}

int Check(Args args, std::ostream& out)
{
    boards::CheckOptions options;
    if (args.size() == 2 && args[0] == "--boards-only") {
        // Turns the set rules off and drops the flag, so that the file name is args[0] in both
        // forms of the command.
        options.SetRules = false;
        args.erase(args.begin());
    }
    const boards::BoardSource source = boards::LoadBoardSource(args.at(0));
    const boards::CheckResult result = boards::CheckBoardSet(source.Set, options);
    // The report is written whether or not the set passes; only the exit code differs.
    out << boards::FormatReport(result, {source.Titles.begin(), source.Titles.end()});
    return result.Passed() ? kExitOk : kExitViolations;
}

int Sheet(const Args& args, std::ostream&)
{
    const boards::BoardSource source = boards::LoadBoardSource(args[0]);
    const QImage sheet = RenderContactSheet(source, LoadSpriteSheet());
    EnsureParent(args[1]);
    // save() reports failure by returning false, so it is turned into an exception to reach the
    // same error path as the other commands. The format is given, so the output's extension does
    // not choose it.
    if (!sheet.save(QString::fromStdString(args[1]), "PNG"))
        throw std::runtime_error("cannot write " + args[1]);
    return kExitOk;
}

struct Command {
    std::size_t MinArgs;
    std::size_t MaxArgs;
    // Arguments arrive by const reference; Check takes them by value and so can erase its flag
    // from a copy.
    std::function<int(const Args&, std::ostream&)> Run;
};

// Hands out one map, built on the first call. RunBoardTool compares iterators from separate calls,
// which is valid only because they belong to the same map.
const std::map<std::string, Command>& Commands()
{
    static const std::map<std::string, Command> commands{
        {"compile", {2, 2, Compile}},
        {"decompile", {2, 2, Decompile}},
        {"check", {1, 2, Check}},
        {"sheet", {2, 2, Sheet}},
    };
    return commands;
}

} // namespace

int RunBoardTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const auto found = args.empty() ? Commands().end() : Commands().find(args[0]);
    // Without words there is nothing to skip, and begin() + 1 would pass the end.
    const Args rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    // The test against end() must come first, as the others dereference found. For example, "sheet
    // a.dat" leaves one argument where two are needed, so it prints the usage and returns 2.
    if (found == Commands().end() || rest.size() < found->second.MinArgs || rest.size() > found->second.MaxArgs) {
        err << kUsage;
        return kExitError;
    }
    try {
        return found->second.Run(rest, out);
    } catch (const boards::SourceError& e) {
        // rest[0] exists here because each command in the table needs at least one argument.
        err << "boardtool: " << rest[0] << ": " << e.what() << '\n';
    } catch (const std::exception& e) {
        err << "boardtool: " << e.what() << '\n';
    }
    return kExitError;
}

} // namespace obrotki::boardtool
