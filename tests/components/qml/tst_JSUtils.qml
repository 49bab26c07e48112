import QtQuick
import QtTest
import JS 1.0
import TamselTypes 1.0

// The JS utilities, each as a table of cases.
TestCase {
    name: "JSUtils"

    function test_numberToDb_data() {
        return [
            { tag: "rounds to zero without sign", num: 0.04, decimals: 1, expected: "0.0 dB" },
            { tag: "positive gets a plus", num: 0.06, decimals: 1, expected: "+0.1 dB" },
            { tag: "negative zero is zero", num: -0.04, decimals: 1, expected: "0.0 dB" },
            { tag: "negative", num: -3.256, decimals: 2, expected: "-3.26 dB" },
            { tag: "no decimals", num: 12.4, decimals: 0, expected: "+12 dB" },
            { tag: "zero", num: 0, decimals: 1, expected: "0.0 dB" }
        ]
    }
    function test_numberToDb(data) {
        compare(JS.numberToDb(data.num, data.decimals), data.expected)
    }

    function test_snapTo_data() {
        return [
            { tag: "long move towards zero", from: 3, to: 0.3, expected: 0 },
            { tag: "small move, fine step", from: 0.2, to: 0.26, expected: 0.3 },
            { tag: "near zero after more than 2", from: -2, to: 0.7, expected: 0 },
            { tag: "near zero after less than 1", from: 0.9, to: 0.4, expected: 0.4 },
            { tag: "medium move, half steps", from: 1, to: 2.2, expected: 2 },
            { tag: "medium move rounds up", from: 1, to: 1.8, expected: 2 },
            { tag: "no move", from: 1.23, to: 1.23, expected: 1.2 }
        ]
    }
    function test_snapTo(data) {
        fuzzyCompare(JS.snapTo(data.from, data.to), data.expected, 1e-9)
    }

    function test_validIPAddress_data() {
        return [
            { tag: "with port", text: "192.168.1.20:5000", ipv6: false, expected: true },
            { tag: "without port", text: "10.0.0.1", ipv6: false, expected: true },
            { tag: "empty port passes", text: "10.0.0.1:", ipv6: false, expected: true },
            { tag: "number above 255", text: "192.168.1.256", ipv6: false, expected: false },
            { tag: "three numbers", text: "1.2.3", ipv6: false, expected: false },
            { tag: "five numbers", text: "1.2.3.4.5", ipv6: false, expected: false },
            { tag: "port above 65535", text: "1.2.3.4:65536", ipv6: false, expected: false },
            { tag: "highest port", text: "1.2.3.4:65535", ipv6: false, expected: true },
            { tag: "letters in port", text: "1.2.3.4:50a", ipv6: false, expected: false },
            { tag: "two colons", text: "1.2.3.4:5:6", ipv6: false, expected: false },
            { tag: "four digits", text: "1.2.3.0001", ipv6: false, expected: false },
            { tag: "empty number", text: "1..3.4", ipv6: false, expected: false },
            { tag: "empty", text: "", ipv6: false, expected: false },
            { tag: "six numbers with ipv6", text: "1.2.3.4.5.6", ipv6: true, expected: true },
            { tag: "four numbers with ipv6", text: "1.2.3.4", ipv6: true, expected: false }
        ]
    }
    function test_validIPAddress(data) {
        compare(JS.validIPAddress(data.text, data.ipv6), data.expected)
    }

    function test_filterIPAddress_data() {
        return [
            { tag: "zeros and maxima", text: "192.168.001.300:70000", ipv6: false, expected: "192.168.1.255:65535" },
            { tag: "first number too big", text: "300.1.1.1", ipv6: false, expected: "255.1.1.1" },
            { tag: "letters dropped", text: "1a.2b.3c.4d", ipv6: false, expected: "1.2.3.4" },
            { tag: "surplus dot stops", text: "1.2.3.4.5", ipv6: false, expected: "1.2.3.4" },
            { tag: "second colon stops", text: "1.2.3.4:80:90", ipv6: false, expected: "1.2.3.4:80" },
            { tag: "dot after colon stops", text: "1.2.3.4:8.0", ipv6: false, expected: "1.2.3.4:8" },
            { tag: "unfinished typing kept", text: "192.168.", ipv6: false, expected: "192.168." },
            { tag: "a lone zero stays", text: "0.00.000.0", ipv6: false, expected: "0.0.0.0" },
            { tag: "ipv6 allows five dots", text: "1.2.3.4.5.6.7", ipv6: true, expected: "1.2.3.4.5.6" },
            { tag: "empty", text: "", ipv6: false, expected: "" }
        ]
    }
    function test_filterIPAddress(data) {
        compare(JS.filterIPAddress(data.text, data.ipv6), data.expected)
    }

    function test_stripHtml_data() {
        return [
            { tag: "style block up to the last brace", text: "<style>p { a: b } q { c: d }</style><p>Hello <b>you</b></p>", expected: "Hello you" },
            { tag: "plain", text: "  plain text ", expected: "plain text" },
            { tag: "unclosed tag to the end", text: "text <a href", expected: "text" },
            { tag: "number", text: 42, expected: "42" }
        ]
    }
    function test_stripHtml(data) {
        compare(JS.stripHtml(data.text), data.expected)
    }

    function test_roundToOdd_data() {
        return [
            { tag: "4.2", n: 4.2, expected: 5 },
            { tag: "5.9", n: 5.9, expected: 5 },
            { tag: "0", n: 0, expected: 1 },
            { tag: "-2.5", n: -2.5, expected: -3 },
            { tag: "-4", n: -4, expected: -3 }
        ]
    }
    function test_roundToOdd(data) {
        compare(JS.roundToOdd(data.n), data.expected)
    }

    function test_filterTypeToString_data() {
        return [
            { tag: "Kestro", type: FilterType.Kestro, expected: "Tamsel Kestro" },
            { tag: "BassManagement", type: FilterType.BassManagement, expected: "Bass Management" },
            { tag: "BassControl", type: FilterType.BassControl, expected: "Dazi Zavariv" },
            { tag: "Veltra", type: FilterType.Veltra, expected: "Sorvel" },
            { tag: "Smartphone", type: FilterType.Smartphone, expected: "" },
            { tag: "Unknown", type: FilterType.Unknown, expected: "Unknown" },
            { tag: "outside the enumeration", type: 17, expected: "Not calibrated" },
            { tag: "undefined", type: undefined, expected: "Not calibrated" }
        ]
    }
    function test_filterTypeToString(data) {
        compare(JS.filterTypeToString(data.type), data.expected)
    }

    function test_barycentric_data() {
        var a = [50, 0], b = [0, 100], c = [100, 100]
        return [
            { tag: "apex", p: a, a: a, b: b, c: c, expected: [0, 0, 1] },
            { tag: "bottom left", p: b, a: a, b: b, c: c, expected: [1, 0, 0] },
            { tag: "bottom right", p: c, a: a, b: b, c: c, expected: [0, 1, 0] },
            { tag: "middle of the base", p: [50, 100], a: a, b: b, c: c, expected: [0.5, 0.5, 0] },
            { tag: "centroid", p: [50, 200 / 3], a: a, b: b, c: c, expected: [1 / 3, 1 / 3, 1 / 3] }
        ]
    }
    function test_barycentric(data) {
        var weights = JS.barycentric(data.p, data.a, data.b, data.c)
        for (var i = 0; i < 3; ++i)
            fuzzyCompare(weights[i], data.expected[i], 1e-9)
    }

    function test_rectangleIntersection_data() {
        return [
            { tag: "overlap", r1: Qt.rect(0, 0, 10, 10), r2: Qt.rect(5, 5, 10, 10), expected: Qt.rect(5, 5, 5, 5) },
            { tag: "inside", r1: Qt.rect(0, 0, 10, 10), r2: Qt.rect(2, 3, 4, 5), expected: Qt.rect(2, 3, 4, 5) },
            { tag: "apart", r1: Qt.rect(0, 0, 10, 10), r2: Qt.rect(20, 0, 10, 10), expected: Qt.rect(0, 0, 0, 0) },
            { tag: "touching edges", r1: Qt.rect(0, 0, 10, 10), r2: Qt.rect(10, 0, 10, 10), expected: Qt.rect(0, 0, 0, 0) }
        ]
    }
    function test_rectangleIntersection(data) {
        compare(JS.rectangleIntersection(data.r1, data.r2), data.expected)
    }

    function test_smallArithmetic() {
        compare(JS.vec2.sub([5, 7], [2, 3]), [3, 4])
        compare(JS.vec2.dot([1, 2], [3, 4]), 11)
        fuzzyCompare(JS.interpolate(10, 20, 0.25), 17.5, 1e-12)
        verify(JS.isOdd(3) && JS.isOdd(-3) && !JS.isOdd(4))
        verify(JS.isEven(0) && JS.isEven(-4) && !JS.isEven(5))
        compare(JS.homeviewIcon("room"), "qrc:/assets/homeview/room.svg")
    }

    function test_dumpObject() {
        var lines = []
        JS.dumpObject({ a: 1, inner: { b: "x" } }, 0, true, lines)
        compare(lines, ["a: 1", "inner: [object Object]", "    b: x"])

        // A cycle ends instead of recursing for ever.
        var cyclic = { name: "c" }
        cyclic.self = cyclic
        lines = []
        JS.dumpObject(cyclic, 1, true, lines)
        compare(lines, ["    name: c", "    self: [object Object]"])

        ignoreWarning("JS.dumpObject: specified object is null; aborting")
        JS.dumpObject(null)
    }

    function test_deleteObjectContents() {
        var object = { a: 1, b: 2 }
        Object.defineProperty(object, "fixed", { value: 3, enumerable: true, configurable: false })
        JS.deleteObjectContents(object)
        compare(Object.keys(object), ["fixed"])
    }
}
