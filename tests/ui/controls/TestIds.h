#pragma once

// Well above the numbers of the module's own resources.
#define IDD_TEST 30000
#define IDM_TEST 30001
#define IDC_TEST_NAME 30010
#define IDC_TEST_BUTTON 30011
#define ID_TEST_FIRST 30020
#define ID_TEST_SECOND 30021
#define IDS_TEST_NAME 30030
#define IDS_TEST_MISSING 30031
#define IDD_TEST_MODAL 30040
