#include "app/DataLocationStartup.h"

#include "core/Cp1251.h"
#include "core/Errors.h"
#include "library/Settings.h"
#include "library/SettingsUserFiles.h"
#include "platform/Dialogs.h"

namespace snedaria {

void ReviewDataFolderSettings(std::ostream& notes) {
    AppState state; // the main window reads the settings again into the session
    SettingsFindings findings;
    try {
        findings = LocateAndReadSettings(state);
    } catch (const IoError&) {
        return;
    }
    if (findings.dataRootIgnored)
        notes << "snedaria: the data folder's Brosk.ini names the data folder \""
              << Cp1251ToUtf8(findings.namedDataRoot)
              << "\", which is outside it; the data folder itself is used\n";
    RunEvent([&] {
        const LeftBehindFiles files = FindLeftBehindFiles(findings, state);
        if (files.Empty())
            return;
        const std::string question = LeftBehindQuestion(files);
        const bool copy = !files.copy.empty() && MessageDlg(question, TMsgDlgType::mtConfirmation,
                                                            TMsgDlgButtons::mbYesNo) == TModalResult::mrYes;
        if (files.copy.empty())
            MessageDlg(question, TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
        if (copy)
            CopyLeftBehindFiles(files);
        RememberLeftBehindAnswer(files, copy);
    });
}

} // namespace snedaria
