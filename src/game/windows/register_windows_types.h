#pragma once
// Makes the window manager's types known to content.

namespace nelva {

void RegisterWindowsTypes();

}  // namespace nelva
