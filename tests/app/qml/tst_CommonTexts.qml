import QtQuick
import QtTest
import CommonTexts 1.0
import TamselTest 1.0
import TamselTypes 1.0
import Translation 1.0

// The shared texts: every code's description, the date patterns and texts,
// fonts, licences and product names.
Item {
    TestMainWindow {
        id: testWindow
    }

    // The program's own type family, as the program registers it.
    FontLoader { id: regular; source: "qrc:/assets/fonts/Sans/OpenSans-Regular.ttf" }
    FontLoader { id: light; source: "qrc:/assets/fonts/Sans/OpenSans-Light.ttf" }
    FontLoader { id: semibold; source: "qrc:/assets/fonts/Sans/OpenSans-Semibold.ttf" }

    Text { id: defaultText; text: "Kestro"; font.family: CommonTexts.defaultFont }
    Text { id: thinText; text: "Kestro"; font.family: CommonTexts.thinFont }
    Text { id: boldText; text: "Kestro"; font.family: CommonTexts.boldFont }

    TestCase {
        name: "CommonTexts"
        when: windowShown

        function test_descriptionOfEveryCode_data() {
            return [
                { tag: "0", code: 0, text: "Success" },
                { tag: "1", code: 1, text: "General error" },
                { tag: "2", code: 2, text: "Invalid argument" },
                { tag: "3", code: 3, text: "Bad state error" },
                { tag: "4", code: 4, text: "Time out" },
                { tag: "5", code: 5, text: "Cancelled" },
                { tag: "6", code: 6, text: "Not ready" },
                { tag: "8", code: 8, text: "Version error" },
                { tag: "9", code: 9, text: "Authentication error" },
                { tag: "10", code: 10, text: "Device collision" },
                { tag: "11", code: 11, text: "Device missing" },
                { tag: "99", code: 99, text: "Not implemented" },
                { tag: "101", code: 101, text: "Soundcard error" },
                { tag: "102", code: 102, text: "Clipping error" },
                { tag: "103", code: 103, text: "Clockdrift error" },
                { tag: "104", code: 104, text: "Low volume error" },
                { tag: "105", code: 105, text: "Latency error" },
                { tag: "106", code: 106, text: "Low signal to noise ratio error" },
                { tag: "107", code: 107, text: "Missing samples error" },
                { tag: "108", code: 108, text: "Volume changed error" },
                { tag: "111", code: 111, text: "Measurement discontinuity error" },
                { tag: "1001", code: 1001, text: "Network error" },
                { tag: "1002", code: 1002, text: "Device busy" },
                { tag: "1003", code: 1003, text: "Device internal error" },
                { tag: "1004", code: 1004, text: "Device authorisation error" },
                { tag: "2000", code: 2000, text: "Recording endpoint general error" },
                { tag: "2001", code: 2001, text: "Recording endpoint FIFO overflow error" },
                { tag: "2002", code: 2002, text: "Recording endpoint data discontinuity error" },
                { tag: "2003", code: 2003, text: "Recording endpoint data frame error" },
                { tag: "9999", code: 9999, text: "Device operation not implemented" },
                { tag: "10001", code: 10001, text: "Program state invalid from earlier errors" },
                { tag: "10002", code: 10002, text: "UUID information error" },
                { tag: "100000", code: 100000, text: "TamselZazadiv Success" },
                { tag: "100001", code: 100001, text: "TamselZazadiv GeneralError" },
                { tag: "100002", code: 100002, text: "TamselZazadiv InvalidArgument" },
                { tag: "100004", code: 100004, text: "TamselZazadiv TimeOut" },
                { tag: "100005", code: 100005, text: "TamselZazadiv Cancelled" },
                { tag: "100006", code: 100006, text: "TamselZazadiv NotReadyError" },
                { tag: "100008", code: 100008, text: "TamselZazadiv VersionError" },
                { tag: "100009", code: 100009, text: "TamselZazadiv AuthError" },
                { tag: "100010", code: 100010, text: "TamselZazadiv Collision" },
                { tag: "100011", code: 100011, text: "TamselZazadiv NonExistentError" },
                { tag: "100012", code: 100012, text: "TamselZazadiv Tamsel Kestro version too old" },
                { tag: "100099", code: 100099, text: "TamselZazadiv NotImplemented" },
                { tag: "101001", code: 101001, text: "TamselZazadiv NetworkError" },
                { tag: "100013", code: 100013, text: "TamselZazadiv ValidationFailed" },
                { tag: "100014", code: 100014, text: "TamselZazadiv QuotaExceeded" },
                { tag: "100015", code: 100015, text: "TamselZazadiv CallbackError" },
                { tag: "100016", code: 100016, text: "TamselZazadiv ThirdPartyError" },
                { tag: "100017", code: 100017, text: "TamselZazadiv Not found error" },
                { tag: "200001", code: 200001, text: "Device not connected" },
                { tag: "200002", code: 200002, text: "Error creating UPnP session" },
                { tag: "200003", code: 200003, text: "UPnP query failed" },
                { tag: "200004", code: 200004, text: "Device data inconsistent or unsupported" },
                { tag: "200005", code: 200005, text: "Device does not support controlling master gain" },
                { tag: "300001", code: 300001, text: "Failed to initialise measurement" },
                { tag: "300002", code: 300002, text: "Blocked by previous measurement process" },
                { tag: "300003", code: 300003, text: "Failed to start measurement" },
                { tag: "300004", code: 300004, text: "Gain settings may be unsafe" },
                { tag: "400001", code: 400001, text: "Measurements not found" },
                { tag: "400002", code: 400002, text: "Filter design process not in correct start state" },
                { tag: "400003", code: 400003, text: "Filter design not initialised" },
                { tag: "400004", code: 400004, text: "Blocked by previous design process" },
                { tag: "400005", code: 400005, text: "Channel index out of bounds" },
                { tag: "500001", code: 500001, text: "Could not write data to file" },
                { tag: "500002", code: 500002, text: "Could not read data from file" },
                { tag: "500003", code: 500003, text: "Data belongs to a different TQ session" },
                { tag: "500004", code: 500004, text: "Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged." },
                { tag: "500005", code: 500005, text: "Session data belongs to a different device configuration" },
                { tag: "500006", code: 500006, text: "Projects are not transferable between mobile and desktop" },
                { tag: "500007", code: 500007, text: "Session data is corrupted" },
                { tag: "500008", code: 500008, text: "Session data is invalid" },
                { tag: "500009", code: 500009, text: "Session data belongs to a different device model" },
                { tag: "500010", code: 500010, text: "Session data is from a newer version of this program" },
                { tag: "500011", code: 500011, text: "Loading projects from versions of Tamsel Kestro before 2.0 is not supported." },
                { tag: "500012", code: 500012, text: "The chosen file was not recognised as a saved project." },
                { tag: "600000", code: 600000, text: "Unknown error 600000" },
                { tag: "600001", code: 600001, text: "Invalid parameter (recording endpoint)" },
                { tag: "600002", code: 600002, text: "Recording device index out of range" },
                { tag: "600003", code: 600003, text: "Recording device not found" },
                { tag: "600004", code: 600004, text: "Recording device already open" },
                { tag: "600005", code: 600005, text: "Recording sample rate not supported" },
                { tag: "600006", code: 600006, text: "Recording buffer size not supported" },
                { tag: "600007", code: 600007, text: "Recording device error" },
                { tag: "600008", code: 600008, text: "Recording device access denied" },
                { tag: "700000", code: 700000, text: "Could not access internet" },
                { tag: "700001", code: 700001, text: "Could not reach servers" },
                { tag: "700002", code: 700002, text: "Zazadivion test successful" },
                { tag: "800000", code: 800000, text: "Out of memory during allocation" },
                { tag: "800001", code: 800001, text: "Operation execution error" },
                { tag: "900000", code: 900000, text: "Quarn Proxy success" },
                { tag: "900001", code: 900001, text: "Quarn Proxy failed" },
                { tag: "900002", code: 900002, text: "Quarn Proxy invalid argument" },
                { tag: "123", code: 123, text: "Unknown error 123" },
                { tag: "-1", code: -1, text: "Unknown error -1" },
                { tag: "999999", code: 999999, text: "Unknown error 999999" },
                { tag: "text", code: "4", text: "Unknown error 4" }
            ]
        }

        function test_descriptionOfEveryCode(row) {
            compare(CommonTexts.defaultErrorDescription(row.code), row.text)
        }

        function test_descriptionsFollowALanguageSwitch() {
            // With no text from the translation layer, the description is
            // empty until the switch is over.
            var flag = Translation.languageRefreshWorkaround
            Translation.languageRefreshWorkaround = 0
            compare(CommonTexts.defaultErrorDescription(4), "")
            Translation.languageRefreshWorkaround = flag
            compare(CommonTexts.defaultErrorDescription(4), "Time out")
        }

        function test_datePatterns() {
            compare(CommonTexts.dateFormat, "yyyy-MM-dd")
            compare(CommonTexts.verboseDateTimeFormat, "dddd MMM d yyyy h:mm")
            compare(CommonTexts.timeFormat, "HH:mm")
        }

        function test_dateToText() {
            var now = new Date()
            var today = new Date(now.getFullYear(), now.getMonth(), now.getDate(), 9, 5)
            compare(CommonTexts.dateToText(today), "9:05")

            var otherDay = new Date(now.getFullYear(), now.getMonth() === 0 ? 11 : 0, 15, 9, 5)
            compare(CommonTexts.dateToText(otherDay), otherDay.toLocaleString(Qt.locale(), "MMMM d"))
            verify(CommonTexts.dateToText(otherDay).indexOf(String(now.getFullYear())) < 0)

            var lastYear = new Date(now.getFullYear() - 1, 2, 4, 9, 5)
            compare(CommonTexts.dateToText(lastYear), (now.getFullYear() - 1) + "-03-04")
        }

        function test_fontsAreFamiliesTheProgramShips() {
            for (var loader of [regular, light, semibold])
                tryCompare(loader, "status", FontLoader.Ready)
            // Each family name finds its own face, not a fallback.
            compare(defaultText.fontInfo.family, CommonTexts.defaultFont)
            compare(defaultText.fontInfo.styleName, "Regular")
            compare(thinText.fontInfo.family, CommonTexts.thinFont)
            compare(thinText.fontInfo.styleName, "Light")
            compare(boldText.fontInfo.family, CommonTexts.boldFont)
            compare(boldText.fontInfo.styleName, "Semibold")
        }

        function test_productNames_data() {
            return [
                { tag: "Kestro", tech: Correction.Kestro, name: "Kestro®" },
                { tag: "BC_Upmix", tech: Correction.BC_Upmix, name: "Bass management" },
                { tag: "BC_Full", tech: Correction.BC_Full, name: "Dazi Zavariv™" },
                { tag: "BC_Full_Deprecated", tech: Correction.BC_Full_Deprecated, name: "" },
                { tag: "Veltra", tech: Correction.Veltra, name: "Sorvel™" },
                { tag: "other", tech: 17, name: "" }
            ]
        }

        function test_productNames(row) {
            compare(CommonTexts.techToProductName(row.tech), row.name)
        }

        function test_licenseTexts() {
            var blocks = CommonTexts.licenseTexts
            verify(blocks.length > 3)
            verify(blocks[0].startsWith("<style>"))
            for (var colourClass of [".techName", ".licenseText", "a {"])
                verify(blocks[0].indexOf(colourClass) >= 0, colourClass)
            compare(blocks[1], "<b>LICENSES</b> These technologies are employed with the specified licenses:")
            for (var i = 2; i < blocks.length - 1; ++i) {
                verify(blocks[i].indexOf('class="techName"') >= 0, blocks[i])
                verify(blocks[i].indexOf('class="licenseText"') >= 0, blocks[i])
            }
            verify(blocks[blocks.length - 1].indexOf(".invalid") >= 0)
            verify(CommonTexts.eula.length > 200)
        }
    }
}
