pragma Singleton
import QtQuick
import TamselTypes 1.0
import Translation 1.0

// Small helpers shared by the pages (read as JS).
QtObject {
    readonly property var vec2: ({
        sub: function (a, b) {
            return [a[0] - b[0], a[1] - b[1]]
        },
        dot: function (a, b) {
            return a[0] * b[0] + a[1] * b[1]
        }
    })

    function interpolate(a, b, fractionOfA) {
        return a * fractionOfA + b * (1 - fractionOfA)
    }

    // [v, w, u]: the weights of b, c and a of the point p in the triangle.
    function barycentric(p, a, b, c) {
        var v0 = vec2.sub(b, a)
        var v1 = vec2.sub(c, a)
        var v2 = vec2.sub(p, a)
        var d00 = vec2.dot(v0, v0)
        var d01 = vec2.dot(v0, v1)
        var d11 = vec2.dot(v1, v1)
        var d20 = vec2.dot(v2, v0)
        var d21 = vec2.dot(v2, v1)
        var denominator = d00 * d11 - d01 * d01
        var v = (d11 * d20 - d01 * d21) / denominator
        var w = (d00 * d21 - d01 * d20) / denominator
        return [v, w, 1 - v - w]
    }

    function rectangleIntersection(r1, r2) {
        var left = Math.max(r1.x, r2.x)
        var top = Math.max(r1.y, r2.y)
        var right = Math.min(r1.x + r1.width, r2.x + r2.width)
        var bottom = Math.min(r1.y + r1.height, r2.y + r2.height)
        if (right <= left || bottom <= top)
            return Qt.rect(0, 0, 0, 0)
        return Qt.rect(left, top, right - left, bottom - top)
    }

    function isOdd(i) {
        return Math.abs(i % 2) === 1
    }

    function isEven(i) {
        return i % 2 === 0
    }

    // Objects already on the way down are not entered again, so that a cycle
    // (an item's parent and children) ends.
    function dumpObject(obj, ind, onlyOwnProps, target, visited) {
        if (obj === null || obj === undefined) {
            console.warn("JS.dumpObject: specified object is null; aborting")
            return
        }
        var level = ind === undefined ? 0 : ind
        var ownOnly = onlyOwnProps !== false
        var seen = visited === undefined ? [obj] : visited
        var indent = "    ".repeat(level)
        for (var key in obj) {
            if (ownOnly && !Object.prototype.hasOwnProperty.call(obj, key))
                continue
            var value = obj[key]
            var line = indent + key + ": " + value
            if (Array.isArray(target))
                target.push(line)
            else
                console.log(line)
            if (value !== null && typeof value === "object" && seen.indexOf(value) < 0) {
                seen.push(value)
                dumpObject(value, level + 1, ownOnly, target, seen)
            }
        }
    }

    function deleteObjectContents(obj) {
        for (var key of Object.keys(obj)) {
            var deleted = false
            try {
                deleted = delete obj[key]
            } catch (e) {
                deleted = false
            }
            if (deleted)
                console.log("deleting member", key)
            else
                console.log("could not delete member " + key)
        }
    }

    // Outside text (a name, a file) for a place that shows rich text: its
    // characters show as typed and never act as markup. Every other place
    // shows such text as plain text.
    function escapeHtml(text) {
        return String(text === undefined || text === null ? "" : text)
                .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    // The text without a leading style block, without tags, trimmed.
    function stripHtml(text) {
        var result = String(text)
        var styleEnd = result.lastIndexOf("}")
        if (styleEnd >= 0)
            result = result.substring(styleEnd + 1)
        return result.replace(/<[^>]*(>|$)/g, "").trim()
    }

    // SVG graphics centred on a pixel need an odd pixel count.
    function roundToOdd(number) {
        var floor = Math.floor(number)
        return isEven(floor) ? floor + 1 : floor
    }

    function numberToDb(num, numDecimals) {
        var text = Number(num).toFixed(numDecimals)
        var rounded = Number(text)
        if (rounded === 0)
            text = (0).toFixed(numDecimals)
        return (rounded > 0 ? "+" : "") + text + " dB"
    }

    // A dragged handle's value: back to 0 after a long move towards it, else
    // coarse steps for large moves and fine steps for small ones.
    function snapTo(from, to) {
        var moved = Math.abs(to - from)
        if ((Math.round(to) === 0 && moved > 1) || (Math.abs(to) < 0.75 && moved > 2))
            return 0
        var step = moved > 0.5 ? 0.5 : 0.1
        return Number((Math.round(to / step) * step).toFixed(1))
    }

    function homeviewIcon(name) {
        return "qrc:/assets/homeview/%1.svg".arg(name)
    }

    function validIPAddress(text, ipv6) {
        var parts = String(text).split(":")
        if (parts.length > 2)
            return false
        if (parts.length === 2 && !/^\d*$/.test(parts[1]))
            return false
        if (parts.length === 2 && parts[1].length > 0 && parseInt(parts[1], 10) > 65535)
            return false
        var numbers = parts[0].split(".")
        if (numbers.length !== (ipv6 ? 6 : 4))
            return false
        return numbers.every(function (n) {
            return /^\d{1,3}$/.test(n) && parseInt(n, 10) <= 255
        })
    }

    // Typed input cleaned as the user types: digits, dots and one colon; a
    // surplus dot or a second colon ends the input.
    function filterIPAddress(text, ipv6) {
        var maxDots = ipv6 ? 5 : 3
        var kept = ""
        var dots = 0
        var colon = false
        var input = String(text)
        for (var i = 0; i < input.length; ++i) {
            var c = input.charAt(i)
            if (c >= "0" && c <= "9") {
                kept += c
            } else if (c === ".") {
                if (colon || dots >= maxDots)
                    break
                ++dots
                kept += c
            } else if (c === ":") {
                if (colon)
                    break
                colon = true
                kept += c
            }
        }
        var clean = function (number, maximum) {
            if (number === "")
                return number
            var stripped = number.replace(/^0+(?=\d)/, "")
            return parseInt(stripped, 10) > maximum ? String(maximum) : stripped
        }
        var halves = kept.split(":")
        var address = halves[0].split(".").map(function (n) {
            return clean(n, 255)
        }).join(".")
        return halves.length > 1 ? address + ":" + clean(halves[1], 65535) : address
    }

    function filterTypeToString(filterType) {
        switch (filterType) {
        case FilterType.Kestro:
            return Translation.dt(qsTr("Tamsel Kestro"))
        case FilterType.BassManagement:
            return Translation.dt(qsTr("Bass Management"))
        case FilterType.BassControl:
            return Translation.dt(qsTr("Dazi Zavariv"))
        case FilterType.Veltra:
            return Translation.dt(qsTr("Sorvel"))
        case FilterType.Smartphone:
            return ""
        case FilterType.Unknown:
            return Translation.dt(qsTranslate("Filter Type", "Unknown"))
        default:
            return Translation.dt(qsTranslate("Filter Type", "Not calibrated"))
        }
    }
}
