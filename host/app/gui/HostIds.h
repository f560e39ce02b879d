/*
 * Numbers the host's resources, dialog controls and menu commands for the code that loads or
 * handles them.
 */
#pragma once

#define IDI_HOST 1
#define IDR_MENU 100
#define IDR_SHORTCUTS 101
#define IDR_USER_GUIDE 102
#define IDD_CHANNEL 110
#define IDD_RENAME 111

#define IDC_CHANNEL 1000
#define IDC_NAME 1001
#define IDC_TABS 1002
#define IDC_TRACE 1003
#define IDC_STATUS 1004

#define IDM_NEW 200
#define IDM_OPEN 201
#define IDM_SAVE 202
#define IDM_SAVE_AS 203
#define IDM_EXIT 204
// KInsertMenu::Fill takes this command as the end of its own entries, so it must stay in that
// menu.
#define IDM_RENAME 210
#define IDM_REMOVE 211
#define IDM_NEXT_BLOCK 212
#define IDM_PREVIOUS_BLOCK 213
#define IDM_START 220
#define IDM_STOP 221
#define IDM_HEXADECIMAL 230
#define IDM_DECIMAL 231
#define IDM_BLOCK_HELP 240
#define IDM_USER_GUIDE 241
// The insert menu's entries are numbered from here.
#define IDM_FIRST_INSERT 300
