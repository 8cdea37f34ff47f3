/*
 * Supplies the default constructor; a new history starts empty and not recording.
 */
#include "foundation/history_rec.h"

THistoryRec::THistoryRec() = default;
