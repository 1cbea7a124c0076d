#pragma once

#include "interface/overlay_menu.hpp"
#include "interface/stage_results.hpp"

namespace ixla {

/// The title, time and statistics that close a life, a stage or a run, above a menu. The room runs on behind it.
class ResultsPanel : public OverlayMenu {
 public:
  /// The player can die just as the stage ends. Only the first panel opens: a later one goes without a trace.
  void create() final;
  void drawGui() override;

 protected:
  struct Look {
    double panelAlpha = 0.8;
    // Of the title and the time.
    Colour top = c_white;
    Colour bottom = c_white;
  };

  ResultsPanel(MenuList list, double waitSeconds, const Look& panelLook)
      : OverlayMenu(std::move(list), waitSeconds), look(panelLook) {}

  /// Runs as the panel opens, once play has stopped.
  virtual void open() = 0;
  bool hasOpened() const { return opened; }

  std::string titleSt;
  std::string bestTimeLine;
  StageStats stat;
  int tempTS = 0;  ///< The stage's time in whole seconds.

 private:
  void drawPanels() const;
  void drawStatistics() const;

  Look look;
  bool opened = false;
};

/// The panel of a stage that was won: it keeps the records.
class StageEndPanel : public ResultsPanel {
 public:
  void onDestroy() override;

 protected:
  explicit StageEndPanel(MenuList list) : ResultsPanel(std::move(list), 3, {}) {}

  /// Records the stage's rating and time.
  void closeStage(int stage);
  void saveRecords() const;
  void grantRatingAchievements() const;

  int curLvL = 0;
  bool newBest = false;
};

}  // namespace ixla
