#pragma once
// Tells a window when a user file whose list it shows (User.db, Ozenka.inf) was changed by another
// program: a second copy of the cookbook, a sync tool bringing the file from another machine, a
// hand edit. Both the file and its folder are watched, since a save replaces the file by a rename
// (a new file under the old name), which ends a watch on the file alone.
//
// The window's own changes do not count: the window passes View() to every reading and change of
// the file (core/UserFileUpdate.h), so the watch knows the version the list shows and speaks only
// when the file on disk is another.
#include "core/UserFileUpdate.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

class TUserFileWatch : public QObject {
    Q_OBJECT
public:
    // `name` is the file's name as the windows build it ("c:\broskar\User.db").
    TUserFileWatch(QObject* parent, std::string name);

    snedaria::FileView& View() { return view_; }
    // Looks at the file now, as a word from the system makes it look a moment later: emits Changed
    // when it is not the version the list shows. Also starts watching a file that appeared.
    void Check();

signals:
    void Changed();

private:
    void Watch();

    std::string name_;
    snedaria::FileView view_;
    QFileSystemWatcher watcher_;
    QTimer settle_; // a save is several steps (a temporary, a rename): one look after the last
};

// The entry (from 1) to choose again once a list is refilled with `titles`: the one chosen before at
// `chosenAt` (from 1, 0 for none) if it still stands there, else the first reading `chosen`; 0 when
// it is gone.
int PlaceToChooseAgain(const std::vector<std::string>& titles, const std::string& chosen, int chosenAt);
