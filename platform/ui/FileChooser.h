#pragma once
// The save-file chooser the model asks for a target path. The window layer
// installs one that shows the toolkit's file dialog; headless and under test
// the default takes the proposed path as it stands, and a test can script
// the answers (a path, or a cancel) and read the requests.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace zan {

struct SaveFileRequest {
    QString proposedPath;     // folder and file name offered
    QString defaultExtension; // without the dot: "xlsx"
    QString filter;           // "Excel Files (*.xlsx)"
    bool confirmOverwrite = true;
};

// The chosen path, or nothing when the user cancelled.
using SaveFileChooser = std::function<std::optional<QString>(const SaveFileRequest&)>;

std::optional<QString> ChooseSaveFile(const SaveFileRequest& request);
// Installs a chooser and returns the previous one; an empty one restores the
// default (the proposed path).
SaveFileChooser SetSaveFileChooser(SaveFileChooser chooser);

// For tests: a chooser for the lifetime of the object that answers from a
// script (a path, or std::nullopt for a cancel) and then with the proposed
// path, keeping every request.
class ScopedSaveFileChooser {
public:
    ScopedSaveFileChooser();
    ~ScopedSaveFileChooser();
    ScopedSaveFileChooser(const ScopedSaveFileChooser&) = delete;
    ScopedSaveFileChooser& operator=(const ScopedSaveFileChooser&) = delete;

    void scriptAnswer(std::optional<QString> answer) { script_.push_back(std::move(answer)); }
    const std::vector<SaveFileRequest>& requests() const { return requests_; }

private:
    std::deque<std::optional<QString>> script_;
    std::vector<SaveFileRequest> requests_;
    SaveFileChooser previous_;
};

} // namespace zan
