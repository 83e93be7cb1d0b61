// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/WavePlayerMaker.h"

#include "sound/WavePlayer.h"

namespace obrotki {

namespace {

// Fits WavePlayer to the SoundPlayer interface: MakePlayer gives the caller sole ownership of a
// new PluginPlayer, which holds its WavePlayer and forwards Play to it.
class PluginPlayer final : public SoundPlayer {
public:
    int Play(const QString& resourcePath) override { return player_.Play(resourcePath); }

private:
    WavePlayer player_;
};

} // namespace

std::unique_ptr<SoundPlayer> WavePlayerMaker::MakePlayer() { return std::make_unique<PluginPlayer>(); }

} // namespace obrotki
