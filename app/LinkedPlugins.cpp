// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled into the programs that carry both plug-ins themselves (the tests): imports their
// static twins, which LoadPlugin then finds without looking for the plug-in files.

#include <QtPlugin>

Q_IMPORT_PLUGIN(WavePlayerMaker)
Q_IMPORT_PLUGIN(HistoryWindowMaker)
