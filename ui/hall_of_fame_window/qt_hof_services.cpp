#include "ui/hall_of_fame_window/qt_hof_services.h"

#include <QDate>
#include <QFile>
#include <QString>

#include "ui/message_box.h"
#include "ui/translated_text.h"

namespace ui {

void QtHofMessages::ShowMessage(std::string_view text) {
    ShowMessageBox(&owner_, TranslatedText("halloffame", text));
}

void QtHofMessages::ShowSetAside(const std::filesystem::path& movedTo) {
    // The path as the file system spells it, in the locale's encoding.
    ShowMessageBox(&owner_, TranslatedText("halloffame", halloffame::kSetAsideMessage)
                                .arg(QFile::decodeName(movedTo.c_str())));
}

double QtHofCalendar::Today() {
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

}  // namespace ui
