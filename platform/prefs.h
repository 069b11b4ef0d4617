#pragma once

#include <string>
#include <string_view>

/// The key-value preferences, kept in `preferences.json` of the data folder.
///
/// A change is in a file when its call returns, so it outlives the app being killed. A thread of its own syncs it to
/// the disk a few milliseconds later, a burst of changes with one sync, and the normal end of the program syncs what is
/// left; a power loss costs at most the changes of those last moments, never the file. A `fork` first syncs what is
/// pending, so that the copy starts with nothing of it.
///
/// A key that is missing or holds another type reads as the fallback. A damaged file is kept aside and everything
/// starts from its default. Safe on any thread.
namespace platform::prefs {

bool has(std::string_view key);

int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);

void remove(std::string_view key);

/// Reads the file again, as the next start of the app would.
void reload();

}  // namespace platform::prefs
