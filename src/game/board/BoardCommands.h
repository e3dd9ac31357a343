#pragma once

namespace qv {

// What the board is: the editor, or the play screen built on it.
constexpr int kBoardEditor = 1;
constexpr int kBoardPlay = 2;

// Commands that reach the board from its popups, dialogs, boxes and buttons.
constexpr int kCommandTool = 2;  // value: a part kind 0..24 or one of the tools below
constexpr int kCommandGoalApply = 7;
constexpr int kCommandGoalCancel = 8;
constexpr int kCommandNextLevel = 9;
constexpr int kCommandReplay = 10;
constexpr int kCommandLoadSlot = 29;  // value: slot 0..9
constexpr int kCommandSaveSlot = 30;  // value: slot 0..9
constexpr int kCommandFileCancel = 31;
constexpr int kCommandExitYes = 32;
constexpr int kCommandExitNo = 33;
constexpr int kCommandStartButton = 34;
constexpr int kCommandOpenParts = 35;
constexpr int kCommandMenuButton = 36;
constexpr int kCommandCongratsOk = 40;

// Tool values of kCommandTool besides the part kinds.
constexpr int kToolClose = -1;
constexpr int kToolSave = 300;
constexpr int kToolLoad = 301;
constexpr int kToolRotate = 303;
constexpr int kToolExit = 304;
constexpr int kToolLock = 305;
constexpr int kToolUnlock = 306;
constexpr int kToolGoals = 307;
constexpr int kToolDelete = 308;
constexpr int kToolTask = 309;

// Icon numbers of the tools in the icon table.
constexpr int kIconSave = 25;
constexpr int kIconLoad = 16;
constexpr int kIconStretch = 31;
constexpr int kIconRotate = 24;
constexpr int kIconDelete = 34;
constexpr int kIconGoals = 37;
constexpr int kIconUnlock = 36;
constexpr int kIconLock = 35;
constexpr int kIconExit = 10;
constexpr int kIconTask = 38;

}  // namespace qv
