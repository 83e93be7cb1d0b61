# SPDX-FileCopyrightText: 2026 Obrotki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The number of jobs a build runs, sourced by the scripts that build: one for each of the
# machine's cores, and at least two.
obrotki_build_jobs() {
  local cores
  cores=$(nproc 2>/dev/null || echo 1)
  echo $((cores < 2 ? 2 : cores))
}
