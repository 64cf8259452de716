#pragma once
// Another copy of the cookbook may already be running on the same working folder (a second click
// on the menu entry, a second session of the same user). The two run side by side: their saves of
// the personal cookbook and of the ratings take turns and their lists follow each other's changes,
// so the copy that comes second only says once, as it starts, that the first is there.
//
// Each running copy holds a shared lock on "snedaria.lck" in the working folder; a copy that cannot
// take it alone, even for a moment, knows that another holds it. A copy that ends or is killed lets
// its lock go with its process.
#include <memory>
#include <string>

class SingleInstance {
public:
    // Marks this copy as running on `workDir` (a folder as the windows name it, "c:\broskar\").
    explicit SingleInstance(const std::string& workDir);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool AnotherRuns() const { return anotherRuns_; }
    // The notice of the second copy, once the event loop runs (the main window is up by then).
    void TellIfAnotherRuns() const;

    // The copy started on the working folder of the settings, with its notice on the way.
    static std::unique_ptr<SingleInstance> Start();

private:
    int fd_ = -1;
    bool anotherRuns_ = false;
};
