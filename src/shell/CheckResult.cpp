/*
 * Turns a result into one line of text, without its payload.
 */
#include "shell/CheckResult.h"

std::string CheckResult::ToString() const {
    return fmt::format("mSuccess:{},mCheckStatus:{}", mSuccess ? "True" : "False", mCheckStatus);
}
