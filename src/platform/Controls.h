#pragma once
// The standard controls the windows are laid out with, for a window that uses many of them. Each has
// its own header; a file that needs one or two includes those.
#include "platform/Bevel.h"
#include "platform/BitBtn.h"
#include "platform/ListBox.h"
#include "platform/Memo.h"
#include "platform/Panel.h"
#include "platform/TabbedNotebook.h"
#include "platform/WindowLayout.h"
