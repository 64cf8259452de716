#pragma once
// Creates all windows of the program on a small data folder, with every message box answered by
// the test, and destroys them afterwards.
#include "app/Forms.h"
#include "core/AppState.h"
#include "platform/Dialogs.h"
#include "support/DataFolder.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        snedaria::App() = snedaria::AppState{};
        CopyShippedFonts();
    }
    void TearDown() override { DestroyForms(); }

    // The program's own fonts, so that their registration says nothing.
    void CopyShippedFonts() {
        namespace fs = std::filesystem;
        fs::path fonts = fs::path(SNEDARIA_SHIPPED_DATA) / "font";
        std::error_code ec;
        if (fs::is_directory(fonts, ec))
            fs::copy(fonts, data.Root() / "font", fs::copy_options::recursive, ec);
    }

    void Start() {
        CreateForms();
        QApplication::processEvents();
    }

    testing_support::DataFolder data;
    MessageAnswerer answers{{TModalResult::mrYes}};
};
