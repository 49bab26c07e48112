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
        <translation>Tamsel Kestro %1</translation>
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
        <translation>红绿</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>蓝黄</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>单色视觉</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>无色盲</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>第一型色弱</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>红色弱</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>第一型色盲</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>红色盲</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>第二型色弱</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>绿色弱</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>第二型色盲</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>绿色盲</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>第三型色弱</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>蓝色弱</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>第三型色盲</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>蓝色盲</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>蓝锥细胞单色视觉</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>仅蓝锥细胞</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>红锥细胞单色视觉</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>仅红锥细胞</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>绿锥细胞单色视觉</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>仅绿锥细胞</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>全色盲</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>仅视杆细胞</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在下方列表中选择您的色盲类型，即可应用预设的颜色补偿方案。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;您也可以在颜色选择器中手动调整程序所用的色调，使其更易于辨识。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>声道 %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>已连接的扬声器</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>获取滤波器槽位数据</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>%1 个测量位置</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>中心位置</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>前方左</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>前方右</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>后方右</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>后方左</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>左边缘中点</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>前边缘中点</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>右边缘中点</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>后边缘中点</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>中心右后方</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>中心右前方</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>中心左前方</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>中心左后方</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>第 3 步，共 3 步：优化低频扬声器与对称组</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>第 2 步，共 3 步：优化对称组</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>组 %1（%2）</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>正在计算 Dazi Zavariv 滤波器</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>恢复到 %1</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>于 %1 计算的滤波器</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>创建快照</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>计算结果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>正在使用设备中的校准</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>使用设备中的校准</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>从文件加载</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>无校准</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>无麦克风校准</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>主位置</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>前方右上</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>前方左上</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>前方右下</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>前方左下</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>后方右上</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>后方左上</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>后方右下</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>后方左下</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>低频声道</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>低频声道</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>串联组</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>对称组 %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>组 </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>搁架</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>控制点</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>声道</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>声道：%1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>隐藏声道</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>显示声道</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>dddd MMM d yyyy h:mm</source>
        <extracomment>Date and time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>yyyy年M月d日 dddd H:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>Time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <extracomment>Font family of ordinary text.</extracomment>
        <translation>Open Sans</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <extracomment>Font family of thin text.</extracomment>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <extracomment>Font family of bold text.</extracomment>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>一般错误</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效参数</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>状态错误</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>未就绪</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>版本错误</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>身份验证错误</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>设备冲突</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>设备缺失</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>未实现</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>声卡错误</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>削波错误</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>时钟漂移错误</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>音量过低错误</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>延迟错误</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>信噪比过低错误</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>采样丢失错误</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>音量变更错误</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>测量不连续错误</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>设备忙</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>设备内部错误</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>设备授权错误</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>录音端点一般错误</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>录音端点 FIFO 溢出错误</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>录音端点数据不连续错误</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>录音端点数据帧错误</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>设备操作未实现</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>先前的错误导致程序状态无效</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>UUID 信息错误</translation>
    </message>
    <message>
        <source>TamselZazadiv Success</source>
        <translation>TamselZazadiv Success</translation>
    </message>
    <message>
        <source>TamselZazadiv GeneralError</source>
        <translation>TamselZazadiv GeneralError</translation>
    </message>
    <message>
        <source>TamselZazadiv InvalidArgument</source>
        <translation>TamselZazadiv InvalidArgument</translation>
    </message>
    <message>
        <source>TamselZazadiv TimeOut</source>
        <translation>TamselZazadiv TimeOut</translation>
    </message>
    <message>
        <source>TamselZazadiv Cancelled</source>
        <translation>TamselZazadiv Cancelled</translation>
    </message>
    <message>
        <source>TamselZazadiv NotReadyError</source>
        <translation>TamselZazadiv NotReadyError</translation>
    </message>
    <message>
        <source>TamselZazadiv VersionError</source>
        <translation>TamselZazadiv VersionError</translation>
    </message>
    <message>
        <source>TamselZazadiv AuthError</source>
        <translation>TamselZazadiv AuthError</translation>
    </message>
    <message>
        <source>TamselZazadiv Collision</source>
        <translation>TamselZazadiv Collision</translation>
    </message>
    <message>
        <source>TamselZazadiv NonExistentError</source>
        <translation>TamselZazadiv NonExistentError</translation>
    </message>
    <message>
        <source>TamselZazadiv Tamsel Kestro version too old</source>
        <translation>TamselZazadiv Tamsel Kestro 版本过旧</translation>
    </message>
    <message>
        <source>TamselZazadiv NotImplemented</source>
        <translation>TamselZazadiv NotImplemented</translation>
    </message>
    <message>
        <source>TamselZazadiv NetworkError</source>
        <translation>TamselZazadiv NetworkError</translation>
    </message>
    <message>
        <source>TamselZazadiv ValidationFailed</source>
        <translation>TamselZazadiv ValidationFailed</translation>
    </message>
    <message>
        <source>TamselZazadiv QuotaExceeded</source>
        <translation>TamselZazadiv QuotaExceeded</translation>
    </message>
    <message>
        <source>TamselZazadiv CallbackError</source>
        <translation>TamselZazadiv CallbackError</translation>
    </message>
    <message>
        <source>TamselZazadiv ThirdPartyError</source>
        <translation>TamselZazadiv ThirdPartyError</translation>
    </message>
    <message>
        <source>TamselZazadiv Not found error</source>
        <translation>TamselZazadiv Not found error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>设备未连接</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>创建 UPnP 会话时出错</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>UPnP 查询失败</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>设备数据不一致或不受支持</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>设备不支持控制主增益</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>初始化测量失败</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>被先前的测量过程阻止</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>启动测量失败</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>增益设置可能不安全</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>未找到测量数据</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>滤波器设计过程未处于正确的起始状态</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>滤波器设计未初始化</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>被先前的设计过程阻止</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>声道索引超出范围</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>无法将数据写入文件</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>无法从文件读取数据</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>数据属于其他 TQ 会话</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>会话数据是在同型号的另一台设备上创建的。只要其他设置未改变，这不会造成问题。</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>会话数据属于其他设备配置</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>项目无法在移动版与桌面版之间迁移</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>会话数据已损坏</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>会话数据无效</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>会话数据属于其他设备型号</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>会话数据来自本程序的更新版本</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>不支持加载 2.0 之前版本的 Tamsel Kestro 项目。</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>所选文件未被识别为已保存的项目。</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>无效参数（录音端点）</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>录音设备索引超出范围</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>未找到录音设备</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>录音设备已打开</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>不支持该录音采样率</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>不支持该录音缓冲区大小</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>录音设备错误</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>录音设备访问被拒绝</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>无法访问互联网</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>无法连接服务器</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>连接测试成功</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>分配时内存不足</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>操作执行错误</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy 成功</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy 失败</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy 无效参数</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>未知错误 %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>低音管理</translation>
    </message>
    <message>
        <source>Dazi Zavariv™</source>
        <translation>Dazi Zavariv™</translation>
    </message>
    <message>
        <source>Sorvel™</source>
        <translation>Sorvel™</translation>
    </message>
    <message>
        <source>Used under the GNU Lesser General Public License, version 3. The Qt libraries are linked dynamically and can be replaced by the user.</source>
        <translation>依据 GNU 宽通用公共许可证第 3 版（GNU Lesser General Public License, version 3）使用。Qt 库为动态链接，用户可以自行替换。</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>依据 Apache 许可证 2.0 版使用。</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>依据 BSD 三条款许可证使用。</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>依据 curl 许可证（一种 MIT 风格的宽松许可证）使用。</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>依据 ISC 许可证使用。</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>依据 PortAudio 许可证（一种 MIT 风格的宽松许可证）使用。</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>依据 GNU 通用公共许可证第 3 版使用。</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>依据 Boost 软件许可证 1.0 版使用。</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>依据 MIT 许可证使用。</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>依据 GNU 通用公共许可证第 2 版或更高版本使用。</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>字体依据 Apache 许可证 2.0 版使用。</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>字体依据 Bitstream Vera 字体许可证使用，部分属于公有领域。</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;许可证&lt;/b&gt; 以下技术依据各自注明的许可证使用：</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;如上述许可证赋予您获取某组件源代码（包括对其所做的任何修改）的权利，您可在本程序发布后三年内发送邮件至 &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; 索取副本。请注明程序名称、版本及组件名称。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;最终用户许可协议&lt;/h3&gt;&lt;p&gt;本协议由您与 Tamsel 就 Tamsel Kestro（以下简称“本程序”）的使用而订立。安装或使用本程序即表示您接受本协议。&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 许可。&lt;/b&gt;您可以在您拥有或控制的计算机上安装和使用本程序，用于测量房间，以及为您有权使用的音频设备设计和传输校正滤波器。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 限制。&lt;/b&gt;您不得出售、出租或再许可本程序，也不得删除其中的声明。依据开源许可证提供的组件仍受相应许可证约束，这些许可证列于“关于”对话框中。&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. 在线服务。&lt;/b&gt;部分功能使用 Tamsel 的在线服务，需要账户和互联网连接。Tamsel 可能变更或终止这些服务。&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 安全。&lt;/b&gt;测量时会以您设定的音量播放测试信号。请将音量保持在对扬声器和听力安全的水平。&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 不提供担保。&lt;/b&gt;在法律允许的范围内，本程序按“原样”提供，不附带任何形式的担保。&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 责任。&lt;/b&gt;在法律允许的范围内，Tamsel 不对因使用本程序而产生的间接损失或后果性损失承担责任。&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. 期限。&lt;/b&gt;当您停止使用本程序或违反本协议条款时，本协议终止；届时您必须删除本程序。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Designsystem</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>DesignsystemDebug</name>
    <message>
        <source>Designsystem Debug</source>
        <translation>设计系统调试</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>获取主增益</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>获取测量模式</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>切换滤波</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>环境</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>创建房间</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>设备：%1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>声景：%1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>重命名房间</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>编辑声景</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>配置房间设置</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>删除房间</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>正在导出声景</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>您的声景已准备就绪</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>这可能需要几分钟...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>正在停止...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>校正后</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未校准</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Kestro 房间校正</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Kestro 低音管理</translation>
    </message>
    <message>
        <source>Kestro Dazi Zavariv</source>
        <translation>Kestro Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
    <message>
        <source>Quick-select with (%1)</source>
        <translation>快速选择（%1）</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>启用滤波器：</translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>一次只能启用一个滤波器</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>擦除滤波器</translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation>滤波器设计</translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation>滤波器设计</translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation>脉冲响应</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>保存目标曲线</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>加载目标曲线</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>恢复默认目标</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>重置幕帘</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>恢复 %1 的默认峰值</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>请在幕帘之间添加控制点</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>控制点必须与幕帘保持一小段距离</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>控制点的频率应彼此隔开</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>将搁架转换为控制点</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>添加控制点到 </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>重置缩放</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>已完全缩小</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>重置辅助范围下限</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>将目标曲线保存到文件</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>选择已保存的目标曲线</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Kestro 目标曲线</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>所有组</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>低频组</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>设置默认目标曲线</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>停用延迟/增益</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>启用延迟/增益</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>设置目标</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>搁架</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>为所有组使用搁架。</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>控制点</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>为所有组使用控制点。</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>未管理的声道</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>低音增益</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>高音增益</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms，电平 %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation>组颜色</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>离散范围</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>目标曲线</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>显示滤波器</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>幕帘</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>检测范围</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>显示延迟</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>一次只能对一个声道隐藏延迟</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>分开显示曲线</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>密集网格</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>光标坐标</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>重试相位校正</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>应用到当前声景</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>另存为新声景</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>分配的辅助扬声器数量超出了 %1 支持的数量。</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>组 %1 没有辅助扬声器。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>正在预处理</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>正在初始化</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
正在创建声道 %1（%2）</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
正在计算声道 %1（%2）</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
正在对声道 %1（%2）进行功率校正</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
正在移除声道 %1（%2）</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>正在设计相位校正滤波器 - 全频段</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>正在设计相位校正滤波器 - 限定频段</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>正在设计延迟和增益</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>正在设计幅度响应滤波器</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>删除控制点</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>分频点</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>相位校正</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>延迟/增益设计</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>功率校正</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>初始化低频控制</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>低频控制</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>正在预处理</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>正在设计相位校正滤波器 - 全频段</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>正在设计相位校正滤波器 - 限定频段</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>正在设计延迟和增益</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>正在设计幅度响应滤波器</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>正在初始化低频控制</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>正在设计低频控制滤波器</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>正在创建 Sorvel 声道 %1</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>正在计算 Sorvel 声道 %1</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>正在对 Sorvel 声道 %1 进行功率校正</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>正在移除 Sorvel 声道 %1</translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation>滤波器导出</translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation>滤波器导出</translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation>&lt;获取数据出错&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>yyyy年M月d日 HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>%1 上的滤波器</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>槽位 %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>在左侧列表中选择一个槽位以导出滤波器</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>导出到 %2 的槽位 %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>替换现有滤波器</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>导出滤波器</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>正在准备传输</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>正在准备导出</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>正在将滤波器 %1 传输到
 %3 的槽位 %2</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>正在将滤波器 %1 导出到
 %3 的槽位 %2</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>导出有时需要较长时间处理，请耐心等待。</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>激活滤波器</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>右侧（近）</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>右侧（远）</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>左侧（近）</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>左侧（远）</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>%1成功。</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>录音端点错误</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>测量被未知原因中断。

这种情况通常由 Tamsel Kestro 以外的问题引起，例如驱动程序、物理接口或其他软件的干扰。请重启设备和/或操作系统，更新或禁用相关设备驱动程序后重试。如果错误仍然存在，请联系客户支持，并提供代码 %1（%2）以及以下会话 ID：</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>录音时缓冲区数据丢失</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>在%1请求期间检测到采样丢失。报告的具体错误为 %2（%3）。</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>系统错误</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>应用程序所依赖的系统中的某项操作发生了未指明的错误。

这种情况通常由 Tamsel Kestro 以外的问题引起，可能来自第三方系统或系统环境。请重启应用程序、设备和/或操作系统后重试。如果错误仍然存在，请联系客户支持，并提供代码 %1（%2）以及以下会话 ID：</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>请求格式错误</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>随%1请求提供的数据格式错误或无效，无法执行。

这可能是由会话损坏、系统意外情况或软件、设备问题引起的。请重启应用程序、设备和计算机。如果错误仍然存在，请联系客户支持，并提供代码 %2（%3）以及以下会话 ID：</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>%1请求超时。请检查设备和网络后重试。</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>%1已取消。</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>程序状态不适合执行该操作</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>程序当前状态无法执行%1，无法继续。这可能是软件缺陷所致。
请重启程序后重试。</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>应用程序版本过旧</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>您使用的软件所用的通信协议版本低于服务器支持的版本。

请将应用程序更新到最新版本。</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>%1请求被拒绝</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>无法验证用户身份。</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>无法验证账户身份。重置会话可能有所帮助。</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>您可以登录 Tamsel 账户后重试，也可以尝试重置匿名会话。请注意，使用被清除的会话保存的项目可能会丢失。已导出到设备的滤波器将会保留。</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>账户已存在</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>已存在使用相同电子邮件地址的账户，新账户注册已取消。如果这是您的地址，说明它已注册，您可以用它登录。否则，请使用其他地址重试。</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>未找到资源</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>未找到%1所需的信息。</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>不支持的操作</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>请求的操作因未实现而被拒绝。请检查 Tamsel Kestro 应用程序是否有更新。</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>%1期间网络故障。请检查网络是否正常运行且可以访问，并确认您的 %2 已连接到同一网络，然后重试。</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>无法访问或连接 Tamsel 服务。如果问题仍然存在，请检查网络和防火墙设置。</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>无法访问互联网。使用 Tamsel Kestro 需要互联网连接。请检查网络是否正常运行且可以访问，然后重试。</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>先前的错误导致请求的操作无法执行。</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>先前的操作使会话数据处于损坏状态，无法从当前状态继续。

请开始新会话或加载以前保存的会话。您可能需要重启应用程序和/或设备。</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>%1未获授权</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>%1请求因未获授权被拒绝，未得到处理。</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>请尝试退出登录后重新登录。您也可以尝试重启应用程序并重置设备。</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>请登录您的 Tamsel 账户后重试。</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>无法连接到设备</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>%1 未响应通信请求。请检查设备是否仍连接在网络上。您也可以重启应用程序并重新连接以刷新连接。</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>声卡错误</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>%1期间声卡出错。
您可以尝试在操作系统设置中选择其他声卡。您可能还需要重启计算机以重置声卡。</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>检测到削波</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>输入信号超出了可录制的范围，录音时有数据丢失。
请在测量电平步骤中调整输出或输入增益：降低引起错误的扬声器的音量（播放增益）、系统的主播放增益或录音设备的录音增益。</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>录音与播放未对齐</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>播放与录音的时序和速度不同步或不匹配，导致录音长度错误，无法得到良好的结果。这通常是硬件问题所致，例如声卡以不同的时钟速度运行。
这也可能与操作系统或所用硬件的设置有关。如果是这样，可能需要检查硬件和操作系统设置，也可能需要重启计算机和/或设备。如果是硬件问题，您可能需要更换声卡或改用其他声卡。问题也可能出在 %1 上，这种情况下请联系 %2 的客户支持。</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>录音信号过低</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>录制信号的电平不足，无法进行有效处理。
请在测量电平步骤中调整输出或输入增益：提高电平较低的扬声器的音量（播放增益）、整个系统的主播放增益或录音设备的录音增益。</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>扬声器之间的延迟过大</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>检测到的声道间延迟过长，会导致测量结果不可靠。这通常是播放设备的问题。
请检查 %1 中与声道播放延迟相关的设置，或尝试重启它。如果问题仍然存在，请联系 %2 的客户支持。</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>信噪比过低</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>录音中的噪声过多，质量过低，无法得到良好的结果。这通常是由录音环境中的环境噪声或突发噪声引起的，有时也可能是设备本身的电气嗡声或故障所致。在尽可能安静的测量环境中才能获得最佳信号。
请关闭空调、冰箱、风扇，或关上门窗，以减少背景噪声。避免在周围有人走动或发出声音时进行测量。您也可以提高播放增益，使信号高于背景噪声。请特别留意特定频率（例如市电频率）的噪声，这可能帮助您找到噪声源。
如果仍无帮助，并且麦克风连接在电脑上，录音中可能存在故障：请为电脑连接充电器，避免其在节能模式下运行；尝试退出可能占用电脑资源的其他应用程序；并尝试将麦克风连接到其他 USB 端口。</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>录音时采样丢失</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>部分录音缺失。这通常是由于设定的扬声器数量与实际数量不符、播放设备与录音设备之间的冲突或不兼容，或设备故障所致。
请检查所有扬声器是否已连接并正在发声。请确认 %1 上仅启用了连接扬声器的声道。如果所有配置都正确，或错误消失后又再次出现，则设备可能存在固件或硬件问题。请尝试更新固件或联系 %2 的客户支持。</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>数据不连续</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>麦克风录制的部分数据丢失。这可能在计算机繁忙或过载时发生。如果打开了很多程序，尤其是占用大量内存或 CPU 的程序，请尝试关闭它们。</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>网络不可用。请确认网络正常运行且可以访问，然后重试。</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 忙</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>%1 拒绝了%2请求，并报告其正忙。

请重试。如果问题持续存在，您可能需要重启 %1。</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>无法控制 %1</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>%1 的行为异常，可能与 Tamsel Kestro 应用程序不同步。

请重启 %1。</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>请求被 %1 拒绝</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>%1 收到了%2请求，但拒绝执行。

请查阅设备文档，了解支持的操作及相关限制。如果问题无法解决，请联系设备的客户支持。</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>%1 不支持该操作</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>%2 无法识别%1请求。
如果设备应支持此操作，请检查固件更新或联系 %3 的客户支持。</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1失败</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>滤波器计算过程失败。错误：%1（%2）</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>意外错误</translation>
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
        <translation>未找到帮助文本</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>此页面暂无帮助。</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>主页视图</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>世界领先的</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>音频校正软件</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>让您的扬声器在任何聆听空间中都能充分发挥潜力。Tamsel 的开创性软件深受全球发烧友和音乐创作者的赞誉。</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>创建房间</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>为什么选择 Tamsel？</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>选择房间</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>重命名声景</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>校准声景</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>删除声景</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>了解有关声景的更多信息</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Tamsel Kestro 入门指南</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>打开应用程序日志目录</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>导出声景项目</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>声景_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Kestro 项目文件 (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>选择房间</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>切换到深色主题</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>切换到浅色主题</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>无障碍</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>全球</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>切换到经典模式</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>按下可切换 Tamsel 滤波。</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>要开启 Tamsel，您的声景需要一个滤波器。</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel 已开启</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel 已关闭</translation>
    </message>
</context>
<context>
    <name>HomeviewThemeBase</name>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>InfoBar</name>
    <message>
        <source>Filters</source>
        <translation>滤波器</translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>激活滤波器</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>擦除滤波器</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>连接</translation>
    </message>
</context>
<context>
    <name>JSUtils</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Bass Management</source>
        <translation>低音管理</translation>
    </message>
    <message>
        <source>Dazi Zavariv</source>
        <translation>Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
</context>
<context>
    <name>LabeledDoubleCheckbox</name>
    <message>
        <source>Measured</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>校正后</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>已登录为 %1</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>未登录 Tamsel 账户</translation>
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
        <translation>正在更新滤波器计算</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>正在测试与服务器的连接</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>正在连接到“%1”</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>会话 UUID</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>重置当前会话</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>记录错误失败，代码 %1（%2）</translation>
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
        <translation>全球</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>断开连接并登录</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>断开连接并退出登录</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1（英语）</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1（法语）</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1（德语）</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1（日语）</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1（中文）</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1（瑞典语）</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>自动（%1）</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>深色高对比度主题</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>浅色高对比度主题</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>主页视图深色主题</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>主页视图浅色主题</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>系统主题</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>切换主题</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>黄昏</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>琥珀单色</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>烟灰</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>绿色单色</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>冷灰</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>天空</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>钢铁</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>强调色</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>经典模式</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>声景模式</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>切换到%1</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>额外位置 %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>添加位置</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>重新测量</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>主位置的测量被判定为不精确。Sorvel 需要精确的主位置测量。如果您不打算使用 Sorvel，可以保留此测量，但它不会用于相位校正。</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>此测量可以使用，但被判定为不精确，因此不会用于相位校正，也不能供 Sorvel 使用。Sorvel 至少需要三个精确的测量。</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>此测量可以使用，但被判定为不精确，因此不会用于相位校正。</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>测量不精确</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>测量额外位置</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>测量下一个位置</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>重新测量所选位置</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>测量所选位置</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>清除该位置的数据</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>测量延时</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>中止本次测量</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>中止倒计时</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>清除测量</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>开始测量</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>测量</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation>声道 %1</translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation>创建房间</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>通过 IP 添加设备</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>请选择网络中的设备。如果找不到您的设备，请确认它已开机并连接到同一网络。</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>在网络中找到的设备...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>未找到新设备</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>为房间命名</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>房间名称</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>确认设置</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>请检查您的设置并确认。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>创建声景</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>选择项目文件</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro 项目文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>为声景命名</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>声景名称</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>您需要一个已校准的声景，才能体验 Tamsel Kestro 的技术。</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>继续方式</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>新建校准</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>现有声景的校准</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>现有 kestroproject 文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>此项目文件无法用于当前连接的设备。</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>额外位置 %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>更改服务器区域失败，错误 %1（%2）。</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>初始化测量时出错（%1）</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>找不到校准文件：%1&lt;br&gt;位置：%2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>文件 %1 不包含可识别的校准数据。</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>更新麦克风校准失败（%1）。</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>已连接到 %1。</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>未加载音量设置：扬声器配置与保存的设置不匹配。</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>有可用的更新：版本 %1.%2.%3。</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>退出 Kestro 并安装</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;有可用的更新：版本 %1.%2.%3。
&lt;a href=&apos;install&apos;&gt;点击此处&lt;/a&gt;退出 Kestro 并安装。</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>检查更新失败，消息：“%1”。</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>下载更新失败，消息：“%1”。</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>无法将安装程序写入磁盘 %1。</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>无法启动安装程序 %1。</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>%1 已保存。</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>加载录音设备数据失败。</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>恢复测量失败。</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>所选麦克风已断开连接</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>正在保存项目...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>已自动保存项目。</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>自动保存项目失败（%1）。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;设备已更改。&lt;/b&gt;&lt;br/&gt;这可能是固件更新所致。项目已成功加载。如果设备的更改不止唯一 ID，加载的测量数据可能无法准确反映当前设备。</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>与 %1 的连接已断开。</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>切换 Tamsel 失败。请确认您已连接到房间并选择了声景。（错误：%1）</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>搜索设备失败</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>访问网络失败</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>激活声景失败。</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>无法连接到“%1”。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>创建房间“%1”失败。同一设备不能分配给多个房间。</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>清除测量数据失败。</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>此房间没有声景。</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>创建声景</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>重命名滤波器失败。</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>删除滤波器失败。</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>实时目标调整失败（%1）。</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>此应用程序使用独占模式访问麦克风。要了解如何关闭此功能，请点击此处。</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>此应用程序使用 PortAudio 访问麦克风。要了解如何关闭此功能，请点击此处。</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>联系 %1 时超时。请检查网络设置，确认设备已连接到网络，然后重试。</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>您无权连接到 %1。</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>%1 不支持被连接。</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>无法访问 %1。</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>恢复先前的滤波器计算时出错（%1）</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>预处理时出错（%1）</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>意外的滤波器设计错误（%1）</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>文件 %1 不包含可识别的目标曲线数据。</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>目标曲线已保存到文件。</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>所连接的 %1 不支持 Dazi Zavariv。如果您认为有误，请联系制造商。</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>Dazi Zavariv 计算结果已保存为快照。</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>启用的辅助过多。请停用辅助扬声器，直到不超出设备的资源限制。</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>滤波器已传输到槽位 %1。</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>您已完成整个流程，滤波器已可在 %1 上使用。</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>发现新设备。</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2。</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>立即设置</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>滤波器 %1 已激活。</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>已停用滤波。</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>检测到 %1 次采样丢失</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>位置“%1”测量成功。</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>位置“%1”已测量，但不精确。
不精确的测量可以使用，但不会用于相位校正。</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>但检测到 %n 次采样丢失，可能会影响校正质量。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>此外，检测到 %n 次采样丢失，可能会影响校正质量。</numerusform>
        </translation>
    </message>
    <message>
        <source>
%1</source>
        <translation>
%1</translation>
    </message>
    <message>
        <source>Failure processing measurement (%1)</source>
        <translation>处理测量失败（%1）</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>测量过程中失败（%1）</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>测量已取消。</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>请注意，这些测量是使用其他录音设备完成的。&lt;br&gt; 没有录音设备也可以查看已保存的测量数据，但要进行新的测量，必须选择录音设备。选择原测量所用设备以外的任何录音设备都会丢弃这些测量数据。</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>要使用 Sorvel，必须有效地测量主位置。</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>要使用 Sorvel，建议至少测量 %1 个有效位置。</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>文件不包含有效的校准。</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>请注意，已有测量数据。&lt;br&gt;如果选择新的录音设备，这些数据将被丢弃。</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>没有录音设备。要进行测量，必须选择录音设备。</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>第 %1 次登录尝试失败。</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>您已退出登录。
请重新登录，或以匿名会话继续。</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>已成功登录账户。</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>登录用户账户时超时。
您尚未登录 Tamsel 服务器。请重试。</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>尝试登录时发生网络错误。
您尚未登录 Tamsel 服务器。请检查网络连接或防火墙设置，然后重试。</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>正在使用匿名会话。部分功能可能不可用。</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>与 Tamsel 服务器建立联系时超时。请重试，或尝试登录您的账户。</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>连接时出错（%1）</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>无法从设备获取增益信息（%1）</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>测量时出错（%1）</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>无法在设备上设置增益（%1）</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>高音量警告
扬声器增益已更改为 %1。</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>扬声器增益已更改为 %1。</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>麦克风增益已更改为 %1。</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>重置增益失败。
点击此处重试。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;警告！&lt;/b&gt;&lt;br&gt;该设备没有音量控制，Kestro 无法读取或控制音量。测量声音可能很大，存在危险。</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>未检测到低音炮。Dazi Zavariv 功能将不可用。请连接低音炮并重启程序以启用此功能。</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>一个组对其他组的辅助下限不能低于其在自身组中覆盖的下限。要在此组中扩展其范围，请先在其自身的组中扩展范围。</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>一个组对其他组的辅助下限不能低于其在自身组中覆盖的下限。要在此组中缩小其范围，请先在其他组中缩小其范围。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>选择其他槽位</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>返回滤波器设计</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>文件 %1 是为其他设备创建的</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 个声道</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>该项目是为其他设备配置（%1）创建的。</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>该项目来自移动版 Tamsel Kestro，与此版本不兼容。</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>该项目属于未知会话。</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>如果您有账户，请尝试登录。</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>该项目来自本程序的更新版本。</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>不支持加载 2.0 之前版本的 Tamsel Kestro 项目。</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>所选文件未被识别为已保存的项目。</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1（%2）。文件可能已损坏。</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>有未保存的更改</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>请求的操作将导致所有未保存的更改丢失。您可以保存当前项目状态、不保存并继续以放弃更改，或中止该操作。</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>放弃更改并继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>无法访问或连接 Tamsel 服务</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>您可以改用全球服务器而非本地服务器重试。</translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>如果问题仍然存在，请检查网络和防火墙设置。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>使用全球服务器重试</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>无法访问互联网</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>使用 Tamsel Kestro 需要互联网连接。请检查网络是否正常运行且可以访问，然后重试。</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>初始化 Tamsel Zazadiv 失败</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>初始化与服务器的连接时发生错误，描述为 %1（代码：%2）。
如果您使用的不是最新版本的 Tamsel Kestro，请更新到最新版本。</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>无法恢复会话</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>无法读取本地会话缓存，缓存可能已损坏。</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>会话被身份验证系统拒绝。本地会话缓存可能包含无效信息，并可能已损坏。</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>请退出登录，然后重新登录。</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>您需要登录或重置会话。</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>会话在续期后过期</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>会话在续期后立即被发现已过期。这通常是由于此计算机的时间或日期设置不正确所致。

请先更正计算机的时间和日期设置，然后再继续。</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>刷新会话时出错</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>与 Tamsel 服务刷新会话失败，错误 %1（%2）。程序的某些操作可能会失败或不可用。

请检查您的互联网连接和网络设置。</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>等待来自 %1 的滤波器信息时超时。</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;请求提供设备中已存储的滤波器时，%1 没有响应。&lt;/p&gt;&lt;p&gt;请检查网络并确认设备已连接到网络，然后重试。您可能需要重启设备。如果错误仍然存在，请保存您的工作，然后重启应用程序和设备。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 忙</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;查询现有滤波器时，%1 返回了忙碌状态。&lt;/p&gt;&lt;p&gt;请确认设备未被用于其他用途，然后重试。设备可能卡在之前的或其他状态中。您可能需要重启设备。如果问题持续存在，请检查设备是否有固件更新。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>无法控制 %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 的行为异常，可能与 Tamsel Kestro 应用程序不同步。&lt;/p&gt;&lt;p&gt;请保存您的工作，然后重启 %1 并重试。如果问题持续存在，请检查设备是否有固件更新，或联系 %2 的客户服务。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>请求被 %1 拒绝</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 收到了滤波器数据请求，但拒绝执行。&lt;/p&gt;&lt;p&gt;请保存您的工作，然后重启 %1 并重试。如果问题持续存在，请检查设备是否有固件更新，或联系 %2 的客户服务。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>无法连接到麦克风 %1。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;连接所选麦克风失败，错误代码为“%1”。&lt;/p&gt;&lt;p&gt;如果错误代码无法说明问题，麦克风可能已断开连接或被停用。请检查物理连接，并确认操作系统可以使用该麦克风。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>%1 不能用作录音设备。</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;已选择 %1 录制测量，但它不具备录音功能。此外，也未找到连接到本地系统的麦克风。&lt;/p&gt;&lt;p&gt;Tamsel Kestro 需要连接到音频设备或本地计算机的麦克风。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法访问录音设备。这可能是由 &lt;a href=&quot;%1&quot;&gt;Windows 麦克风隐私设置&lt;/a&gt;引起的。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>访问录音设备失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;访问录音设备 %1 时出错。错误消息为“%2”。&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>加载绘图数据失败。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;可能是数据损坏所致。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>加载组数据失败。</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>无法访问请求的文件。</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法访问文件 %1。这通常是由于缺少写入权限或文件系统错误所致。&lt;/p&gt;&lt;p&gt;请使用其他文件名或保存位置重试。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>保存项目失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;保存项目失败，错误代码为“%1”（%2）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>加载项目文件失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法打开文件 %1。这通常是由于缺少读取权限或文件系统错误所致。&lt;/p&gt;&lt;p&gt;请尝试将项目文件复制到其他位置，然后从该位置打开。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>读取项目文件失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法从文件 %1 恢复项目。%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>版本不匹配警告</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>项目 %1 是用 Tamsel Kestro v%2 保存的，但当前运行的应用程序是 v%3。v%3 与 v%2 之间引入的功能可能不受支持，恢复的项目状态可能与保存的项目不同。</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>设备型号不同</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>该项目是为设备型号 %1 创建的，但当前连接的设备是 %2。为其他设备型号创建的项目无法在此设备上加载。</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>加载项目时发生不可恢复的错误</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;从文件 %1 加载项目失败，错误为“%2”（%3）。将程序状态恢复到加载前也失败了，错误为“%4”（%5）。&lt;/p&gt;&lt;p&gt;程序可能处于无效状态，需要重新启动。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>设备信息已更改</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>所连接的 %1 的配置或其他设置已更改。为确保测量和滤波器计算的正确性，必须重置连接。</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

程序状态已保存为 %1。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>校准更改导致测量数据失效</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>麦克风校准的更改导致某些位置的测量数据不再适合用于滤波器计算，可能是信噪比过低所致。

如果校准选择有误，更改校准可能会恢复这些测量数据。否则，需要重新进行测量。</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>初始化失败</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>初始化滤波器设计失败，错误代码 %1（%2）。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>现有连接阻止访问设备</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>无法访问该设备，因为设备报告其已注册并正由某个客户端使用。这可能是由于同时多次尝试连接同一设备，或连接了共享同一 ID 的多台设备。您可能需要重启设备、应用程序或两者。</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>设备数据不一致或不受支持</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>由于设备报告的数据不一致或不足以供 Kestro 使用，连接被拒绝。

如果您是最终用户，请联系设备制造商。如果您是制造商，请查看日志了解详情。</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>不支持主增益设置</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>由于设备报告其不支持控制音量设置，连接被拒绝。在这种情况下，Tamsel 无法保证您的扬声器不会受损。</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>预处理错误</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>预处理阶段发生错误，代码 %2（%1）</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>返回测量</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>加载目标曲线文件失败</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;无法打开文件 %1。这通常是由于缺少写入权限或文件系统错误所致。&lt;/p&gt;&lt;p&gt;请尝试将目标曲线文件复制到其他位置，然后从该位置打开。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>初始化滤波器传输失败</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>初始化滤波器传输时发生错误，代码 %2（%1）。</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>初始化滤波器导出失败</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>初始化滤波器导出时发生错误，代码 %2（%1）。</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>滤波器转换错误</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>转换滤波器时发生错误，代码 %2（%1）。</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>滤波器传输错误</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>将滤波器传输到 %2 时发生错误，代码 %3（%1）。</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>擦除滤波器？</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>擦除名为 %1 的滤波器？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>应用更改失败</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>应用更改时发生错误，代码 %2（%1）。请重试，或使用高级编辑解决问题</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>高级编辑</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;当前已测量 %n 个位置。</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation>一般而言，Tamsel 建议至少进行五次测量（包括主位置），以便 Kestro 可靠地计算补偿滤波器。&lt;/p&gt;&lt;br&gt;&lt;p&gt;您可以仅使用这些测量继续，但为确保结果质量，建议进行更多测量。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation>如果您计划启用 &lt;b&gt;Sorvel&lt;/b&gt;，请至少测量 %1 个位置。Tamsel 建议至少测量 9 个位置。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>建议进行更多测量</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>返回测量</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>继续进行滤波器设计</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>录音信号过低</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;一个或多个声道的信号过低，无法可靠提取。&lt;/p&gt;&lt;p&gt;请提高电平较低的扬声器的音量（播放增益）、整个系统的主播放增益或录音设备的录音增益。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>布局已更改</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;在完成 %1 次测量后选择了不同的布局。这可能会影响结果。&lt;/p&gt;&lt;p&gt;除主位置外，不同布局的测量位置不能互换。更改测量布局而不重新测量可能导致房间校正效果不佳。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>确认新布局</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>丢弃主位置以外的测量数据</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>保留测量数据（不推荐）</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>登录时出错</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>账户身份验证失败，您尚未登录。

请检查用户名和密码后重试。</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>重置主输出失败</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>应用程序尝试将音量设置降低到安全的低电平，但失败了，代码 %2（%1）。

出于安全考虑，在此操作成功之前，Tamsel Kestro 将无法进行任何测量。</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>重试重置增益</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>删除名为“%1”的房间？</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>此房间中的所有声景也将被删除，但滤波器会保留在设备“%1”上。
可以通过帮助菜单将单个声景导出为 Kestro 项目。</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>删除名为“%1”的声景？</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>这也将删除设备“%1”上的相关滤波器。</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>主增益过高</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>主增益设置非常高。以非常高的音量播放声音可能会损坏您的扬声器或听力。

请仅在确认当前设置安全后再继续。如果您继续操作，Tamsel 对由此造成的任何损害概不负责。</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>继续并承担风险</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>设备缺少音量控制</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;警告！&lt;/b&gt;&lt;br&gt;该设备没有音量控制，Kestro 无法读取或控制音量。测量声音可能很大，存在危险。&lt;br&gt;&lt;br&gt;请仅在确认当前设置安全后再继续。如果您继续操作，Tamsel 对由此造成的任何损害概不负责。</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>选择其他设备</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>关闭程序</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>消息 %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>消息 %1，错误代码 %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>已登录为 %1</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>匿名用户</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>展开或折叠滤波器槽位</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>关闭帮助</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>声景</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>房间</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>设计系统</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>前往%1</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>返回%1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1：不可用。</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 快捷键：%2%3。</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro 项目文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>选择项目文件</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>版本数据格式错误</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>更新地址不是 https 地址</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>选择录音设备</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>选择录音设备</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>必须选择录音设备才能继续下一步</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>选择麦克风校准</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>本地系统</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>撤销更改</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>重新扫描设备</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>重命名“%1”</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>房间名称</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>声景名称</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>选择最佳聆听区</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>选择最佳聆听区</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>集中</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>宽广</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>扩展</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>工作室</translation>
    </message>
    <message>
        <source>Auditorium</source>
        <translation>礼堂</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>剧院</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>舞台</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>汽车座椅</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>客厅和小型专用聆听空间</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>需要校正的聆听空间属于家庭中常见的类型，例如私人聆听室或客厅。这类空间的特点是在特定且固定的位置聆听，因此房间校正的范围会比较集中。</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>教室、报告厅和剧院</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>需要进行房间校正的聆听场景是面向多位就座听众的演示。这类空间的典型代表是教室、报告厅和剧院。</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>室内和室外现场演出舞台</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>需要校正的聆听空间是室内或室外舞台前的观众区。这类空间的典型代表包括 Live House、卡拉 OK 酒吧和包厢中的各类现场舞台，以及固定和临时的室外舞台。</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>集中型最佳聆听区</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>适用于固定座位上的单个听众。</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>宽广型最佳聆听区</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>适用于分布在几个座位上的少数听众，例如一张沙发。</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>扩展型最佳聆听区</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>适用于分布在许多座位上的较多听众，例如家庭影院。</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>音乐工作室或音乐工作站</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>需要校正的聆听空间是音乐工作室，技术人员在工作站前工作。</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>教室和报告厅</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>需要进行房间校正的聆听场景是中小型讲堂，参与者坐在演示区前方。典型示例是学校教室和较小的报告厅。</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>演示厅和剧院</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>这是一个观众区宽阔和/或纵深较大的大型演示场所。典型场景是电影院。</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>小型舞台</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>室内和室外环境</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>需要校正的聆听空间是较小的区域，例如包厢或较小的房间。典型场景是一位或少数几位艺人直接在一群听众面前表演的小空间，例如卡拉 OK 酒吧。</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>大型舞台</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>需要校正的聆听空间是一个大型的专用封闭区域。典型场景是 Live House，艺人表演的舞台与观众的舞池相互分开。</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>确认更改</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>要继续测量，请连接录音设备。</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>选择 HiFi 设备</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>选择设备</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>未找到设备。</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>重新扫描设备</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>正在连接到 %1</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>数值以分贝为单位。</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>声景</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>折叠声景抽屉</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>展开声景抽屉</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>创建声景</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>声景编辑器</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>声景编辑器</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>选择声景</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>声景</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>校正后</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>测量值</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>校准您的声景，充分发挥其潜力。</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>立即校准</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;低音&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>低音增益</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;高音&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>高音增益</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>编辑声景</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>创建声景</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>此房间的声景数量已达上限，请先删除一个声景，再创建新的声景。</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>可用槽位：%1/%2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>声景选项</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>重命名声景</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>校准声景</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>从设备中移除</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>存储到设备</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>复制声景</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>删除声景</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>已存储到设备 [槽位 %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>偏移增益</translation>
    </message>
</context>
<context>
    <name>SpeakerUtils</name>
    <message>
        <source>Atmos</source>
        <translation>Atmos</translation>
    </message>
    <message>
        <source>Fullrange</source>
        <translation>全频</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>有限频段</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>中音</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>低音单元</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>低音炮</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>高音单元</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>Spinbox</name>
    <message>
        <source>%1 %2 dB</source>
        <translation>%1 %2 dB</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>主增益</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>主位置</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>前方左上</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>前方右上</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>前方左下</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>前方右下</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>后方左上</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>后方右上</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>后方左下</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>后方右下</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>组范围</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>（推荐）</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>低音管理</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>使用 %1 房间校正技术</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>%1 房间校正与传统低音管理结合使用</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>%1 与 %2 房间校正技术</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>要使用 %1，主位置必须有效</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>至少测量 %1 个位置才能使用 %2</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>使用 %1 作为校正技术</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>受管理的声道</translation>
    </message>
</context>
<context>
    <name>TextStyle</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>DejaVu Sans ExtraLight</source>
        <translation>DejaVu Sans ExtraLight</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>More info</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>身份验证</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>不登录并继续</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>用户登录</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>登录您的 Tamsel 账户</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>请输入有效的电子邮件地址</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>创建或管理您的账户</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>匿名继续</translation>
    </message>
    <message>
        <source>login</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>组 %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>已使用 %2/%1</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>LFE 参考</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>组 %1
由以下组辅助</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>辅助开启</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>辅助电平</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>辅助频率下限</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>辅助频率上限</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>扬声器 HP</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>扬声器 LP</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>测量电平</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>测量电平设置</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>主
输出</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>麦克风增益</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>获取增益</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>设置增益</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>前方最右（上）</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>前方最左（上）</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>前方最右（下）</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>前方最左（下）</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>后方最右（上）</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>后方最左（上）</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>后方最右（下）</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>后方最左（下）</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>获取设备滤波器状态</translation>
    </message>
</context>
</TS>
