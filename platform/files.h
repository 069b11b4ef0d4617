#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole files as strings of bytes. Nothing here throws; safe on any thread.
namespace platform::files {

using Path = std::filesystem::path;

enum class Access { Normal, OwnerOnly };

/// Empty when `path` is not a readable regular file.
std::optional<std::string> read(const Path& path);

/// Replaces the file atomically and makes the folders above it. A failure is logged and leaves the old file.
bool write(const Path& path, std::string_view bytes, Access access = Access::Normal);

/// Like `write`, but without waiting for the disk, which can take milliseconds. The new file is whole for every reader
/// at once and outlives the process being killed; after a power loss it may be empty, cut short or the old one again.
bool writeUnsynced(const Path& path, std::string_view bytes, Access access = Access::Normal);

/// Like `write`, but only into a folder that is there already, and the folder is synced after the rename: when it
/// returns true, a power loss keeps the new file, and every rename and removal that came before it in that folder.
bool writeDurably(const Path& path, std::string_view bytes, Access access = Access::Normal);

/// Whether `path` is a regular file.
bool exists(const Path& path);

/// True when the file is gone afterwards.
bool remove(const Path& path);

/// Renames a file that cannot be understood to `<path>.damaged`, so that a fresh one does not destroy it.
void keepAside(const Path& path);

/// A relative path from outside without leading and doubled slashes. Empty when it names nothing or could leave its
/// folder: a part is "." or "..", or it holds a backslash or a control character.
std::optional<std::string> safeRelativePath(std::string_view path);

/// Whether `name` is a single part of a safe path.
bool isSafeName(std::string_view name);

/// `folder / relative`, if `relative` is safe.
std::optional<Path> inside(const Path& folder, std::string_view relative);

}  // namespace platform::files
