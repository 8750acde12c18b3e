#pragma once

// The small text functions shared by every module, in one include.
#include "database/account_masks.h"
#include "database/analyzer_dates.h"
#include "database/bank_numbers.h"
#include "database/char_tests.h"
#include "database/competencia_months.h"
#include "database/ext_str_to_int.h"
#include "database/html_escape.h"
#include "database/padding.h"
#include "database/str_tran.h"
#include "database/str_zero.h"
