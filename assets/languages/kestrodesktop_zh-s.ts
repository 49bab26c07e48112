<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>构建 %1</translation>
    </message>
    <message>
        <source>Tamsel Kestro %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessibilityDialogue</name>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>自定义设置</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>三色视觉</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dddd MMM d yyyy h:mm</source>
        <extracomment>Date and time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>Time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans</source>
        <extracomment>Font family of ordinary text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <extracomment>Font family of thin text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <extracomment>Font family of bold text.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv GeneralError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv InvalidArgument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv TimeOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv NotReadyError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv VersionError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv AuthError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv Collision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv NonExistentError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv Tamsel Kestro version too old</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv NotImplemented</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv NetworkError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv ValidationFailed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv QuotaExceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv CallbackError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv ThirdPartyError</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TamselZazadiv Not found error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazi Zavariv™</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel™</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the GNU Lesser General Public License, version 3. The Qt libraries are linked dynamically and can be replaced by the user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Designsystem</name>
    <message>
        <source>Open Sans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignsystemDebug</name>
    <message>
        <source>Designsystem Debug</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro Dazi Zavariv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick-select with (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spread</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bass control</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>id:&lt;help text SelectRecordDevice&gt; %1 %2 %3 %4 %5 %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text VolumeCalibration&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text UserLogin&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectDevice&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectArrangement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Measurement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text FilterDesign&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ImpulseResponse&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ExportFilter&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SoundscapeEditor&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Environment&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help text not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation type="unfinished">登录</translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished">退出登录</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished">无障碍</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished">语言</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation type="unfinished">服务器区域</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished">关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">设置</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HomeviewThemeBase</name>
    <message>
        <source>Open Sans Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoBar</name>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JSUtils</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation type="unfinished">Tamsel Kestro</translation>
    </message>
    <message>
        <source>Bass Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazi Zavariv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabeledDoubleCheckbox</name>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Updating filter calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>项目另存为</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>加载项目</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>恢复上次会话</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>极小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>服务器区域</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>China</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure processing measurement (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished">保存项目</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auditorium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished">小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished">大</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeakerUtils</name>
    <message>
        <source>Atmos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished">小</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Spinbox</name>
    <message>
        <source>%1 %2 dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextStyle</name>
    <message>
        <source>Open Sans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>DejaVu Sans ExtraLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>More info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished">登录</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set gain</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
