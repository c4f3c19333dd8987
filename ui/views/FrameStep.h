#pragma once
// The frame step of start-up: the document, the main frame with its unit
// view, the window shown, the offer's calculation parameters and the company
// of offers without one. The program registers it before start-up runs.
namespace zan {

class CMainFrame;
class CZanStartup;

// Registers the frame step with start-up.
void RegisterFrameStep();
// What the step sets up before its window: the folders of the section
// pictures, layouts and bitmaps, the report views' dialogs, the status bar's
// progress bar and the report settings' profile. A frame made without the
// step (a benchmark's) needs the same to print as the program does.
void SetUpFrameServices(CZanStartup& app);
// The step itself; true when the window is shown (the event loop runs).
bool RunFrameStep(CZanStartup& app);
// The frame and the document of the step closed (the event loop's end).
void EndFrameStep();
// The frame the step made; null before it or after its end.
CMainFrame* FrameOfStep();

} // namespace zan
