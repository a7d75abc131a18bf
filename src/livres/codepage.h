// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>

// The DOS code page of the other reading program's exchange files, as this program has always
// converted it: a fixed table of accented letters and quotes, close to code pages 850 and 437,
// with a few approximations of its own. Bytes outside the table pass unchanged, and each byte
// is converted once (a converted byte is never converted again).
namespace norva {

// DOS bytes to Windows-1252 text (import).
std::string depuisdos(std::string_view dos);
// Windows-1252 text to DOS bytes (export). A character that several rows give goes to the byte
// of the first row (À to B7); a space stays a space.
std::string versdos(std::string_view windows);

}
