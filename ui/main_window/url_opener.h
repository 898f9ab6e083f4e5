#pragma once

#include <functional>

class QUrl;

namespace ui {

// Opens `url` in the user's default browser; the result is not looked at. The logo's link goes
// through here.
void OpenUrl(const QUrl& url);

// What OpenUrl runs: by default QDesktopServices::openUrl. Tests put a recorder in its place, so
// that none of them starts a browser and each can count the opens.
using UrlOpener = std::function<void(const QUrl& url)>;
// Makes `opener` the one OpenUrl runs and returns the one it replaces. An empty function restores
// QDesktopServices::openUrl.
UrlOpener ReplaceUrlOpener(UrlOpener opener);

}  // namespace ui
