/*
 * Opens URLs through one replaceable function, which starts out as the desktop's own URL handler.
 */
#include "ui/main_window/url_opener.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

namespace ui {

namespace {

void OpenInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

UrlOpener& CurrentOpener() {
    static UrlOpener opener = OpenInBrowser;
    return opener;
}

}  // namespace

void OpenUrl(const QUrl& url) {
    CurrentOpener()(url);
}

UrlOpener ReplaceUrlOpener(UrlOpener opener) {
    // Calling an empty `std::function` throws, so the stored opener is kept callable.
    if (!opener) opener = OpenInBrowser;
    return std::exchange(CurrentOpener(), std::move(opener));
}

}  // namespace ui
