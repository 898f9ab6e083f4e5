#pragma once

#include <string_view>

#include "halloffame/hof_services.h"

class QWidget;

namespace ui {

// The hall of fame's messages as modal message boxes over the hall-of-fame window.
class QtHofMessages : public halloffame::HofMessages {
  public:
    // `owner` must outlive this object; its caption titles the boxes.
    explicit QtHofMessages(QWidget& owner) : owner_(owner) {}
    void ShowMessage(std::string_view text) override;
    void ShowSetAside(const std::filesystem::path& movedTo) override;

  private:
    QWidget& owner_;
};

// The local date from the system's clock and time zone.
class QtHofCalendar : public halloffame::HofCalendar {
  public:
    double Today() override;
};

}  // namespace ui
