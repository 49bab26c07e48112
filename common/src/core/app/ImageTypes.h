#pragma once

#include <map>
#include <string_view>

// Image format names under which device icons are decoded, by the MIME type
// the device announces. Exact, case-sensitive match.
inline const std::map<std::string_view, const char *> imageTypes{
    {"image/jpeg", "JPG"},
    {"image/png", "PNG"},
    {"image/svg+xml", "SVG"},
};

// The format name for a MIME type, or "" when the type is not in the table
// (the decoder then recognises the format from the data). Never null.
inline const char *imageFormatForMimeType(const char *mimeType) {
  if (mimeType == nullptr)
    return "";
  const auto entry = imageTypes.find(mimeType);
  return entry == imageTypes.end() ? "" : entry->second;
}
