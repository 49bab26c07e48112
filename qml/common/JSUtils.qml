pragma Singleton
import QtQuick

// Small helpers shared by the pages (read as JS).
QtObject {
    // The text without a leading style block, without tags, trimmed.
    function stripHtml(text) {
        var result = String(text)
        var styleEnd = result.lastIndexOf("}")
        if (styleEnd >= 0)
            result = result.substring(styleEnd + 1)
        return result.replace(/<[^>]*(>|$)/g, "").trim()
    }
}
