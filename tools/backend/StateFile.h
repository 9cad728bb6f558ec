#pragma once
// The stand-in's one state file: read whole at start, written whole after each change through a
// temporary file in the same folder that is flushed to disk and renamed over the old one, so a
// crash leaves the old or the new state, never half of one. The file is owner-only (0600).
#include <string>

namespace standin::StateFile {

// Reads the file into `text`. A missing file is not an error: `text` becomes "" and true is
// returned. False (with `error`) when the file exists but cannot be read.
bool Read(const std::string& path, std::string& text, std::string* error);
// Replaces the file with `text` as described above. False (with `error`) when any step failed;
// the old file is then left as it was.
bool Write(const std::string& path, const std::string& text, std::string* error);
// Appends one line to a file made owner-only when created. False (with `error`) on failure.
bool AppendLine(const std::string& path, const std::string& line, std::string* error);

}  // namespace standin::StateFile
