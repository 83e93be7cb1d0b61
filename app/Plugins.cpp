// SPDX-FileCopyrightText: 2026 Obrotki developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Plugins.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QPluginLoader>
#include <QStaticPlugin>
#include <QtGlobal>

namespace obrotki {

namespace {

bool OfInterface(const QJsonObject& metaData, const char* iid)
{
    return metaData.value(QLatin1StringView("IID")).toString() == QLatin1StringView(iid);
}

QObject* LinkedPlugin(const char* iid)
{
    // The metadata can be read without creating the plug-in's object, so instance() is called on
    // the matching plug-in alone.
    for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        if (OfInterface(plugin.metaData(), iid))
            return plugin.instance();
    return nullptr;
}

} // namespace

QObject* LoadPlugin(const QString& baseName, const char* iid)
{
    if (QObject* linked = LinkedPlugin(iid))
        return linked;
    // The loader looks for lib<baseName>.so; the plug-in stays loaded until the program ends.
    QPluginLoader loader(QDir(QCoreApplication::applicationDirPath()).filePath(baseName));
    // This loads the library and creates its root object, or returns the existing one if the
    // plug-in is already loaded.
    QObject* instance = loader.instance();
    if (!instance) {
        qWarning("The plug-in %s cannot be loaded: %s", qPrintable(baseName), qPrintable(loader.errorString()));
        return nullptr;
    }
    // A library of the right name may still hold another plug-in. Its IID is compared here, so
    // that the caller gets null and a warning that names the file found.
    if (!OfInterface(loader.metaData(), iid)) {
        qWarning("The plug-in %s is not a %s", qPrintable(loader.fileName()), iid);
        return nullptr;
    }
    return instance;
}

std::unique_ptr<SoundPlayer> LoadSoundPlayer()
{
    auto* plugin = LoadPlugin<SoundPlayerPlugin>(QLatin1StringView(kSoundPlayerPlugin));
    // The plug-in object is shared, while the player made from it belongs to the caller. Null
    // means there is no player.
    return plugin ? plugin->MakePlayer() : nullptr;
}

} // namespace obrotki
