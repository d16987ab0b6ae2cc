#pragma once

#include <cstddef>
#include <string_view>

#include "app/authoring/LudoHelperUtility.h"
#include "app/authoring/PositionFileStore.h"
#include "app/authoring/PositionsRecorder.h"
#include "app/authoring/StatusLog.h"
#include "app/authoring/TweenPatterns.h"
#include "app/authoring/YardMarkers.h"
#include "platform/input/Input.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/sequence/Scheduler.h"
#include "platform/services/Log.h"
#include "platform/tween/TweenSystem.h"

namespace ludo {

// The authoring scene, built in code: the board with the grid overlay, the yard markers, the
// die whose icon the harness animates, and the controls that start each operation.
//
//   Board          the origin of board units: the world origin, never scaled or turned, so
//                  the recorder's world positions are board units
//     Picture      the board picture; a tap on it puts the picked yard marker there
//     Grid         the grid overlay's cells "0" to "224"
//   YardMarkers    Marker0 .. Marker3, the recorder's pathTransforms
//   Die            the game's die; its click area is off
//   Controls       the buttons (see README) and the status line
//   Tools          LudoHelperUtility, PositionsRecorder, TweenPatterns
//   Templates      inactive holder of GridCell, the grid cell and marker template
//
// Markers the recorder places are top-level copies of GridCell.
class AuthoringScene {
public:
    struct Parts {
        platform::Scene& scene;
        platform::Scheduler& scheduler;
        platform::TweenSystem& tweens;
        platform::Input& input;
        platform::Log& log;
        PositionFileStore& positionFiles;
    };

    explicit AuthoringScene(const Parts& parts);
    ~AuthoringScene();
    AuthoringScene(const AuthoringScene&) = delete;
    AuthoringScene& operator=(const AuthoringScene&) = delete;

    // What runs when the scene starts: the grid is laid.
    void Start();
    // The checks of every frame: the harness's keys, the taps that place a yard marker.
    void Update();

    // What the controls do.
    void NextFile();   // the next lookup name; a yard file puts the markers on its yard
    void SaveYard();   // SaveHomePositions
    void ReadYard();   // ReadHomePositions
    void ReadCells();  // ReadMovablePositions
    void ReadRoute();  // ReadMovablePositionsIndex
    void ToggleGrid();
    void ClearMarkers();  // removes every marker the recorder placed
    void NextEase();      // the next easing of the harness's P key

    LudoHelperUtility& Grid() { return *grid_; }
    PositionsRecorder& Recorder() { return *recorder_; }
    TweenPatterns& Harness() { return *harness_; }
    YardMarkers& Markers() { return markers_; }
    platform::ObjectRef Board() const { return board_; }
    platform::ObjectRef Die() const { return die_; }
    platform::ObjectRef Controls() const { return controls_; }

private:
    void BuildGridCellTemplate();
    void BuildYardMarkers();
    void BuildControls();
    void SetLabel(const char* control, std::string_view text);
    void ShowFile();
    void ShowEase();

    platform::Scene& scene_;
    platform::Scheduler& scheduler_;
    platform::Input& input_;
    StatusLog status_;
    platform::ObjectRef board_;
    platform::ObjectRef boardPicture_;
    platform::ObjectRef gridParent_;
    platform::ObjectRef die_;
    platform::ObjectRef controls_;
    platform::ObjectRef tools_;
    platform::ObjectRef templates_;
    platform::ObjectRef gridCellTemplate_;
    platform::ObjectRef yardMarkers_;
    YardMarkers markers_;
    LudoHelperUtility* grid_ = nullptr;
    PositionsRecorder* recorder_ = nullptr;
    TweenPatterns* harness_ = nullptr;
    std::size_t fileIndex_ = 0;
    std::size_t easeIndex_ = 0;
};

}  // namespace ludo
