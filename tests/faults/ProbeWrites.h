// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The fault probe run in a process of its own, and the writes of the player's files it makes
// for the fault tests: the set export, the CSV export and the set save, each in two versions
// ("fault_probe export-set a"), and their temporary copies.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <fnmatch.h>
#include <ostream>
#include <string>
#include <vector>

namespace obrotki::test {

struct ProbeOutcome {
    int exitCode = -1;
    std::string output;
};

// Runs the probe in the working directory with `environment` and waits for its end.
inline ProbeOutcome RunFaultProbe(const QStringList& arguments,
                                  const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(OBROTKI_FAULT_PROBE, arguments);
    probe.waitForFinished(30000);
    return {probe.exitCode(), probe.readAllStandardOutput().trimmed().toStdString()};
}

// The environment that makes the write-fault shim disturb the writes to `files` as `mode` says.
inline QProcessEnvironment FaultEnvironment(const std::string& files, const std::string& mode)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", OBROTKI_FAULT_SHIM);
    environment.insert("OBROTKI_FAULT_FILE", QString::fromStdString(files));
    environment.insert("OBROTKI_FAULT_MODE", QString::fromStdString(mode));
    return environment;
}

struct ProbeWrite {
    const char* name;
    const char* command; // the probe's command; with "-loop" it writes until killed
    const char* target;  // the file it writes, relative to the working directory

    std::string TargetName() const { return std::filesystem::path(target).filename().string(); }
    // The shim's names for the target and its temporary copies.
    std::string FaultFiles() const { return TargetName() + "," + TargetName() + ".*.new"; }
};

inline void PrintTo(const ProbeWrite& write, std::ostream* out) { *out << write.name; }

inline const ProbeWrite kProbeWrites[] = {
    {"SetExport", "export-set", "Eksport.dat"},
    {"CsvExport", "export-csv", "ola.csv"},
    {"SetSave", "save-set", "Zestawy/ola.txt"},
};

// The temporary copies ("<name>.<pid>.new") of the target in its folder.
inline std::vector<std::string> CopiesOf(const ProbeWrite& write)
{
    const std::filesystem::path target(write.target);
    const std::string pattern = write.TargetName() + ".*.new";
    std::vector<std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path().empty() ? "." : target.parent_path()))
        if (::fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0)
            copies.push_back(entry.path().filename().string());
    return copies;
}

} // namespace obrotki::test
