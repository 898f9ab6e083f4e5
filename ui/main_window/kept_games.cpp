// What the main window keeps: the settings and a game in progress from one run to the next, and
// games saved to files and opened again.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

#include "game/saved_game.h"
#include "ui/kept/game_file_dialog.h"
#include "ui/kept/game_file_messages.h"
#include "ui/kept/kept_folder.h"
#include "ui/main_window/analysis_button.h"
#include "ui/main_window/main_window.h"
#include "ui/message_box.h"
#include "ui/window_placement.h"

namespace ui {

namespace fs = std::filesystem;

namespace {

// The path of a file name as the file system spells it.
fs::path FileSystemPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

}  // namespace

void MainWindow::KeepBetweenRuns(const fs::path& folder) {
    keptFolder_ = folder;
    std::string complaint;
    const RememberedSettings settings =
        ReadRememberedSettings(folder / kSettingsFileName, complaint);
    if (!complaint.empty()) std::fprintf(stderr, "%s\n", complaint.c_str());
    ApplySettings(settings);
}

void MainWindow::TakeUpKeptGame() {
    if (!keptFolder_) return;
    const fs::path keptGame = *keptFolder_ / kKeptGameFileName;
    game::SavedGame kept;
    const game::SavedGameError error = game::ReadSavedGameFile(keptGame, kept);
    if (!error.Failed()) {
        if (game_.TakeUp(kept)) FocusTheBoard();
    } else if (error.fault != game::SavedGameFault::NoFile) {
        std::fprintf(stderr, "kolomix: the game kept in %s is not taken up (line %d)\n",
                     keptGame.c_str(), error.line);
    }
}

RememberedSettings MainWindow::CurrentSettings() const {
    RememberedSettings settings;
    settings.level = game_.Level();
    settings.strategy = game_.Strategy();
    settings.firstMover = ChosenFirstMover();
    settings.analysis = IsAnalysisDown();
    settings.twoPlayers = game_.TwoPlayers();
    // Two players chosen for the run alone leave the choice remembered as it was.
    if (settings.twoPlayers && twoPlayersForTheRun_) settings.twoPlayers = rememberedTwoPlayers_;
    settings.windowPosition = rememberedPosition_;
    // The client area's place, which a window manager's frame does not shift.
    if (isVisible()) settings.windowPosition = WindowPosition{geometry().x(), geometry().y()};
    return settings;
}

void MainWindow::ApplySettings(const RememberedSettings& settings) {
    if (!game_.ApplySettings(settings.level, settings.strategy)) return;
    SetFirstMover(settings.firstMover);
    analysisButton_->setChecked(settings.analysis);
    game_.SetTwoPlayers(settings.twoPlayers);
    rememberedTwoPlayers_ = settings.twoPlayers;
    rememberedPosition_ = settings.windowPosition;
}

void MainWindow::ChooseTwoPlayersForTheRun() {
    if (!game_.CanChangeTwoPlayers()) return;
    game_.SetTwoPlayers(true);
    twoPlayersForTheRun_ = true;
}

// Where the window stood last time, when that is still on a screen; otherwise in the middle of
// the screen.
void MainWindow::PlaceOnScreen() {
    if (rememberedPosition_) {
        const QPoint topLeft(rememberedPosition_->x, rememberedPosition_->y);
        for (const QScreen* screen : QGuiApplication::screens()) {
            if (!screen->availableGeometry().contains(topLeft)) continue;
            setGeometry(QRect(topLeft, size()));
            return;
        }
    }
    CentreOnScreen(*this);
}

// The settings always; the game on the board while it goes on, and otherwise no kept game.
void MainWindow::KeepForNextRun() {
    const fs::path settingsFile = *keptFolder_ / kSettingsFileName;
    if (!SaveRememberedSettings(settingsFile, CurrentSettings()))
        std::fprintf(stderr, "kolomix: the settings could not be kept in %s\n",
                     settingsFile.c_str());

    const fs::path keptGame = *keptFolder_ / kKeptGameFileName;
    const game::SavedGame onBoard = game_.GameOnBoard();
    const bool inProgress =
        game_.HasGameOnBoard() && game::EndOfMoves(onBoard.moves) == game::MovesEnd::Open;
    std::error_code error;
    const bool there = fs::exists(fs::symlink_status(keptGame, error));
    if (there && !game::IsSavedGameFile(keptGame)) {
        // Not ours: left alone, and nothing is kept.
        if (inProgress)
            std::fprintf(stderr, "kolomix: the game could not be kept in %s\n", keptGame.c_str());
    } else if (inProgress) {
        if (!game::SaveSavedGameFile(keptGame, onBoard))
            std::fprintf(stderr, "kolomix: the game could not be kept in %s\n", keptGame.c_str());
    } else if (there) {
        fs::remove(keptGame, error);
    }
}

void MainWindow::OpenGame() {
    if (inputBlocked_ || !CanOpenGame()) return;
    const QString path = ChooseGameFile(this, GameFileDialog::Open, lastGameFile_);
    if (!path.isEmpty()) OpenGameFile(path);
}

void MainWindow::SaveGame() {
    if (inputBlocked_ || !CanSaveGame()) return;
    const QString path = ChooseGameFile(this, GameFileDialog::Save, lastGameFile_);
    if (!path.isEmpty()) SaveGameFile(path);
}

void MainWindow::OpenAtStart(const QString& path) {
    if (!OpenGameFile(path)) TakeUpKeptGame();
}

bool MainWindow::OpenGameFile(const QString& path) {
    if (!CanOpenGame()) return false;
    game::SavedGame saved;
    const game::SavedGameError error = game::ReadSavedGameFile(FileSystemPath(path), saved);
    if (error.Failed()) {
        ShowMessageBox(this, OpenFailureMessage(path, error));
        return false;
    }
    if (!game_.TakeUp(saved)) return false;
    FocusTheBoard();
    lastGameFile_ = QFileInfo(path).absoluteFilePath();
    return true;
}

bool MainWindow::SaveGameFile(const QString& path) {
    if (!CanSaveGame()) return false;
    // Only a file takes the game: a folder, a pipe or a device is never replaced.
    std::error_code error;
    const fs::file_status status = fs::status(FileSystemPath(path), error);
    const bool fileOrNothing = !fs::exists(status) || fs::is_regular_file(status);
    if (!fileOrNothing || !game::SaveSavedGameFile(FileSystemPath(path), game_.GameOnBoard())) {
        ShowMessageBox(this, SaveFailureMessage(path));
        return false;
    }
    lastGameFile_ = QFileInfo(path).absoluteFilePath();
    return true;
}

}  // namespace ui
