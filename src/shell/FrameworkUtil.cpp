/*
 * Formats a number with the shared decimals switch, read anew at each call.
 */
#include "shell/FrameworkUtil.h"

#include "framework/util/Numbers.h"
#include "shell/DataMgr.h"

std::string FrameworkUtil::ShortStr(double num) {
    return Util::ShortStr(num, DataMgr::Instance().mShowDecimal, false);
}
