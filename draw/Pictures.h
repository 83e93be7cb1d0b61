// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading the embedded pictures by their known format. Qt reads BMP and PNG itself; left to
// guess a file's format, it would first load every image-format plug-in to ask each of them,
// which costs the program's start-up time and memory.

#include <QImage>
#include <QString>

namespace obrotki {

// The picture at `path` read as `format` ("BMP", "PNG") only; a null image when it cannot be.
QImage ReadPicture(const QString& path, const char* format);

} // namespace obrotki
