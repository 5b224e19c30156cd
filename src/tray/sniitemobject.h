#pragma once

#include <memory>

class QDBusVirtualObject;
class SniStatusItem;

// The names a StatusNotifierItem goes by on the bus.
namespace SniNames {
inline constexpr const char* ItemInterface = "org.kde.StatusNotifierItem";
inline constexpr const char* ItemPath = "/StatusNotifierItem";
inline constexpr const char* MenuPath = "/MenuBar";
inline constexpr const char* WatcherService = "org.kde.StatusNotifierWatcher";
} // namespace SniNames

// The item's object on the bus (its properties and the methods a panel
// calls), answering from the item's state.
std::unique_ptr<QDBusVirtualObject> MakeSniItemObject(SniStatusItem* item);
