#pragma once

#include <string>

/// Number texts as the designer wants them shown.
namespace FrameworkUtil {

/// `Util::ShortStr`, rounded to the nearest, with decimals when `DataMgr::mShowDecimal` says so.
std::string ShortStr(double num);

}  // namespace FrameworkUtil
