<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AccelerateView</name>
    <message>
        <location filename="../Accelerate/AccelerateView.ui" line="+14"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+179"/>
        <source>Disable the login items and startup services, deactivate the heavy consumers and release RAM to make your computer run faster.</source>
        <translation>停用登录项和启动服务、结束高占用程序并释放内存，让你的电脑运行更快。</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>停用登录项</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>停用每次登录时自动打开的项目。</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>结束高占用程序</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>停用启动服务</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>关闭 systemd 在您登录时为您启动的服务，以及系统的服务。</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>让你的电脑运行更快</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>结束在你的电脑上大量占用 CPU 的程序。</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>释放内存</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>释放内存，为你腾出更多可用空间。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
</context>
<context>
    <name>AutoUpdate</name>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+26"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Clean up, protect and speed up your computer.</source>
        <translation>清理、保护并加速您的电脑。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>更新服务的回复中没有版本号。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>更新服务没有给出更新说明。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>更新服务的回复：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>更新服务未及时回复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>更新服务的回复过长。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>更新服务指向了本程序不会打开的地址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>无法连接更新服务：%1。</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>无法检查更新。</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>立即开始</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel 正以 root 身份运行，不会以 root 身份启动网页浏览器或桌面的其他程序。请自行打开此地址：</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>桌面无法打开此地址（%1）。请自行打开：</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>未设置用于邮件地址的程序</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>桌面无法打开此地址。请自行打开：</translation>
    </message>
</context>
<context>
    <name>CAppItemInfo</name>
    <message>
        <location filename="../AppManage/CAppItemInfo.cpp" line="+135"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Uninstall</source>
        <translation>卸载</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>从未使用</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>3 天内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>1 周内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>1 个月内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>3 个月内</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>1 年内</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>正在卸载…</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>共 xx 个扩展。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>个扩展</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>个扩展</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>总计。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>未找到扩展。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>这台电脑上没有安装本页可移除的浏览器或系统扩展。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>removed.</source>
        <translation>已移除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>removed.</source>
        <comment>one item</comment>
        <translation>已移除。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be removed.</source>
        <translation>无法移除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>无法移除。</translation>
    </message>
</context>
<context>
    <name>CAppManageView</name>
    <message>
        <location filename="../AppManage/CAppManageView.cpp" line="+94"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Manage the Applications and Extensions on Your Computer</source>
        <translation>管理你的电脑上的应用和扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>卸载不常用或占用大量空间的应用及其残留文件，或查找要移除的扩展。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>卸载应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>移除扩展</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>查看项目</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>管理你的电脑上的应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>卸载不常用或占用大量空间的应用。</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>正在载入应用…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>正在载入扩展…</translation>
    </message>
</context>
<context>
    <name>CAppScanResultView</name>
    <message>
        <location filename="../AppManage/CAppScanResultView.cpp" line="+208"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+71"/>
        <location line="+181"/>
        <source>Manage All Apps on Your Computer</source>
        <translation>管理你的电脑上的所有应用</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>安装日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>使用频率</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>卸载失败。请返回首页后重试。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>要永久卸载 %1 吗？其文件将无法恢复。</translation>
    </message>
</context>
<context>
    <name>CDataFactory</name>
    <message>
        <location filename="../ScanResult/CDataFactory.cpp" line="+670"/>
        <source>%1, %2</source>
        <comment>a browser&apos;s profile&apos;s name, then its folder or its install</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <comment>a browser&apos;s kind of data, then the name of the profile</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The database is locked or damaged.</source>
        <translation>数据库已被锁定或已损坏。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>擦除未完成。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>不释放空间：此文件在列表之外的其他名称会让它留在磁盘上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>不释放空间：其他文件共享它的数据块（reflink 副本、快照）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>只计一次，计入此列表中该文件的另一个名称。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>在磁盘上已压缩：删除它释放的空间小于其大小。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>此文件属于其他用户，无法从你的账户删除。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>停止后将不再扫描你的电脑上的重复文件。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>可删除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>已删除，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>已删除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>删除失败。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>正在处理，请稍候…</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>未找到大文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>未找到重复文件。</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>这台电脑上将不会保留这些文件的任何副本。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>停止后将不会删除剩余的文件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>已删除 1 个文件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>已删除 %1 个文件。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>删除你的电脑上的重复文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>请选择一个文件夹，扫描其中的重复文件。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>选择文件夹：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>无法开始扫描，请重试。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 是系统自身的文件夹，从不扫描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 存放此电脑上挂载的磁盘。请改为选择为你挂载的磁盘，例如 U 盘。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 存放备份、照片图库或应用程序，从不扫描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 是其他用户的主文件夹或磁盘，或包含其他用户的主文件夹或磁盘；从不扫描。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>无法完成扫描。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>无法扫描此文件夹。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CLargeFileMgr</name>
    <message>
        <location filename="../LargeFile/CLargeFileMgr.cpp" line="+65"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止后，程序将只显示已扫描到的数据。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>可删除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>已删除，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>已删除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>删除失败。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Up to %1</source>
        <translation>最多 %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>up to %1</source>
        <translation>最多 %1</translation>
    </message>
</context>
<context>
    <name>CLargeFileView</name>
    <message>
        <location filename="../LargeFile/CLargeFileView.cpp" line="+24"/>
        <source>Find and Delete All the Large Files</source>
        <translation>查找并删除所有大文件</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>找出你的电脑上所有占用 %1 或更多空间的文件，可按需删除以获得更多可用空间。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <location filename="../App/CMenuView.cpp" line="+27"/>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>技术支持</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Review</source>
        <translation>评价</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>两者都会占用这些数据及其本地存储并将其写回：在它们运行期间，只能擦除其缓存文件夹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 会占用这些数据及其本地存储并将其写回：在它运行期间，只能擦除其缓存文件夹。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>%1 运行期间未读取：%2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>%1 和 %2 运行期间未读取：%3。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 未在运行：已忽略它上次退出时留在配置文件上的锁。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 和 %2 未在运行：已忽略它们上次退出时留在配置文件上的锁。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>%1 运行期间未擦除：%2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>%1 和 %2 运行期间未擦除：%3。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>退出 %1 后未发现更多数据。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>退出 %1 和 %2 后未发现更多数据。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>退出 %1 后读取到：%2。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>退出 %1 和 %2 后读取到：%3。</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止后，程序将只显示已扫描到的数据。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>无法完成扫描。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>已扫描到 xx 项。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>项</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>项</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>已扫描。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>已扫描。</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>have been erased.</source>
        <translation>已清除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been erased.</source>
        <translation>已清除。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>could not be erased.</source>
        <comment>one item</comment>
        <translation>无法清除。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>erased, and</source>
        <comment>one item</comment>
        <translation>已清除，</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed.</source>
        <comment>one item</comment>
        <translation>清除失败。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>请退出 %1 并重新扫描以擦除这些数据。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>请退出 %1 和 %2，然后重新扫描以擦除这些数据。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>erased,</source>
        <translation>已清除，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>erased,</source>
        <comment>one item</comment>
        <translation>已清除，</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can still be erased.</source>
        <translation>仍可清除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>can still be erased.</source>
        <comment>one item</comment>
        <translation>仍可清除。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>%1：已清除，但浏览器自身的设置仍保留所访问网站的评分：无法重写这些设置。</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>erased, and</source>
        <translation>已清除，</translation>
    </message>
    <message>
        <location line="-438"/>
        <location line="+126"/>
        <location line="+388"/>
        <source>, </source>
        <extracomment>Joins the names of data kinds in a list.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <location line="-72"/>
        <source>failed.</source>
        <translation>清除失败。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>无法清除。</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>清除隐私数据</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>上网痕迹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>清理 Wi-Fi 连接记录和浏览记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>使用痕迹</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>聊天数据</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>清理 iMessage 聊天记录。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>照片垃圾</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>清除这台电脑上的使用痕迹和隐私数据。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>清理桌面的最近文件及其他使用痕迹。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>清理 Apple“照片”图库的缓存。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>邮件附件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>清理邮件缓存和已下载的文件。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>项</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>项</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>此进程没有退出。再按一次可结束它。</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>无法结束此进程：它已经结束了。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>无法结束此进程：Ostrel 无权结束它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>无法结束此进程：%1。</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>释放</translation>
    </message>
</context>
<context>
    <name>CRunningAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRunningAccelerateItem.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+202"/>
        <location filename="../Accelerate/CRunningAccelerateItem.cpp" line="+10"/>
        <source>Deactivate</source>
        <translation>结束</translation>
    </message>
</context>
<context>
    <name>CRunningAccelerateView</name>
    <message>
        <location filename="../Accelerate/CRunningAccelerateView.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+258"/>
        <source>Ostrel can help you easily deactivate the cpu-intensive processes.</source>
        <translation>Ostrel 可以帮你轻松结束占用大量 CPU 的进程。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>你的电脑运行得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>没有需要结束的项目。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> 结束 </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>CScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="+464"/>
        <source>Erase</source>
        <translation>清除</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+94"/>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Erasing...</source>
        <translation>正在清除…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing...</source>
        <translation>正在移除…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait, processing...</source>
        <translation>正在处理，请稍候…</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Successfully Removed!</source>
        <translation>移除成功！</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully Erased!</source>
        <translation>清除成功！</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>have been cleaned successfully.</source>
        <translation>已成功清理。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed to be cleaned.</source>
        <translation>清理失败。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>已清理，还有</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can be cleaned.</source>
        <translation>可清理。</translation>
    </message>
    <message>
        <location line="+176"/>
        <location line="+4"/>
        <source>Are you sure you want to stop the erase process?</source>
        <translation>确定要停止清除吗？</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>停止后将不会清除剩余的隐私数据。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>停止后将不会移除剩余的项目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>停止后将不会删除剩余的文件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelling...</source>
        <translation>正在取消…</translation>
    </message>
</context>
<context>
    <name>CStartAgentItem</name>
    <message>
        <location filename="../Accelerate/CStartAgentItem.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+129"/>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="+64"/>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="-29"/>
        <source>Ostrel may not read this unit&apos;s file, so it cannot enable or disable the unit.</source>
        <translation>Ostrel 无权读取此单元的文件，因此无法启用或禁用该单元。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel 无权读取此任务的属性列表，因此无法启用或禁用该任务。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>无法读取此单元的文件，因此 Ostrel 无法启用或禁用该单元。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>无法读取此任务的属性列表，因此 Ostrel 无法启用或禁用该任务。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>此任务的属性列表未指定标签 (Label)，因此 Ostrel 无法启用或禁用该任务。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>此单元未指定要启动的程序 (ExecStart)，因此 Ostrel 无法启用或禁用它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>已屏蔽：取消屏蔽之前无法启动此服务。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>此单元由另一个单元启动，因此无法单独启用或禁用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>服务管理器未报告此单元的状态，因此 Ostrel 无法启用或禁用它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>需要管理员权限才能更改此项目。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>无法停用“%1”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>无法启用“%1”。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>部分服务无法更改。</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>未安装 systemctl，因此列出的服务不含其状态，且无法更改。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>没有为您运行的用户服务管理器，因此列出的您自己的服务不含其状态，且无法更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>系统的服务管理器没有响应，因此列出的系统服务不含其状态，且无法更改。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>没有任何服务管理器响应，因此列出的服务不含其状态，且无法更改。</translation>
    </message>
</context>
<context>
    <name>CStartAppItem</name>
    <message>
        <location filename="../Accelerate/CStartAppItem.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+129"/>
        <location filename="../Accelerate/CStartAppItem.cpp" line="+23"/>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>CStartAppView</name>
    <message>
        <location filename="../Accelerate/CStartAppView.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+263"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>停用每次登录时自动打开的项目。</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> 停用 </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>已启用的项目</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>你的电脑运行得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>没有需要停用的项目。</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>所有选中的登录项均已停用。</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>无法停用此登录项：您的自动启动文件夹不可写入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>无法停用此登录项：%1。</translation>
    </message>
</context>
<context>
    <name>CThirdItem</name>
    <message>
        <location filename="../ScanResult/CThirdItem.cpp" line="+160"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanup Complete!</source>
        <translation>清理完成！</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Clear iTunes cache and broken downloads.</source>
        <translation>清除 iTunes 缓存和损坏的下载。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>清理过时的 iOS 设备备份、应用和软件更新。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>清理邮件附件的本地副本。删除的项目可在邮件中重新获取。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>清除照片图库缓存，不会影响你的照片本身。</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>清理系统的旧日志、系统下载的软件包以及程序已不存在的登录项。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>清空桌面的废纸篓。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>清除占用磁盘空间的应用程序缓存和崩溃报告。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>清理“下载”文件夹中的文件以释放更多磁盘空间。永久删除之前会先询问您。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>清理不再使用的磁盘映像，释放更多空间。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>清理聊天会话，释放更多空间。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>注意：清理结果将在重新启动电脑后更新。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>清理浏览器的所有本地存储项目，以及这台电脑记住的 Wi-Fi 网络列表，特别是不安全的 Wi-Fi 网络。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>清理你最近使用过的应用、文档和服务器，即桌面的最近文件列表中记录的项目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>停用每次登录时自动打开的项目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>在这里，Ostrel 可以帮你轻松结束 CPU 占用超过 20% 或内存占用超过 500MB 的高占用程序。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>移除浏览器及其他网络应用共享的插件。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>快速查看插件用于快速预览文件。你可以移除可能拖慢电脑的插件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>聚焦插件让系统搜索能读取更多类型的文件。你可以用 Ostrel 移除不需要的插件。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>移除 Safari 插件，提升电脑的速度。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>你可以轻松移除不需要的词典扩展。</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>修改于 %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>确定要停止吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止后，程序将只显示已扫描到的数据。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>深度清理你的电脑上的垃圾文件，释放更多空间。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>通过快速清理和深度清理模式，轻松释放你的电脑上的空间。</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>have been quickly cleaned.</source>
        <translation>已快速清理。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can be deeply cleaned.</source>
        <translation>可深度清理。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>have been deeply cleaned.</source>
        <translation>已深度清理。</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>could not be cleaned.</source>
        <translation>无法清理。</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>未扫描系统文件夹：没有程序能够询问管理员密码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>未扫描系统文件夹：未提供管理员密码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>未扫描系统文件夹：程序必须安装在只有 root 可以更改的位置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>未扫描系统文件夹：扫描未以管理员权限运行。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>请安装 pkexec 并启动 polkit 身份验证代理，然后重新扫描。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>请重新扫描并输入管理员密码。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>请将程序文件夹复制到只有 root 可以更改的文件夹（如 /opt），并从那里启动。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>重新扫描时会要求输入管理员密码。</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>无法完成扫描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>错误代码：%1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>扫描后已更改，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>需要管理员权限才能删除此项目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>请退出 %1 以擦除此项目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>正在使用它的程序</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>无法连接任务服务器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>已不再知道它的副本；请重新扫描后再删除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>不是扫描找到的内容，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>未完成，请重试。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>无法删除：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>任务服务器的扫描未列出此项；请重新扫描后再删除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>此项属于其他用户；任务服务器不会删除它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>此项位于任务服务器清理的文件夹之外，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>此文件属于其他用户，无法从你的账户删除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>与保留的副本是同一个文件，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>正被运行中的程序使用，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>未找到，未删除任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>其中属于其他用户的文件已保留，包含它们的文件夹也已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>编辑器正打开着它，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>已清除，但浏览器自身的设置仍保留所访问网站的评分：无法重写这些设置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>既未删除，也未恢复原名：它以隐藏名称留在其文件夹中，直到下次重复文件扫描将其恢复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>既未删除，也未恢复原名（%1）：它以 %2 留在其文件夹中，直到下次重复文件扫描将其恢复。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>无法删除此项目。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>部分项目无法删除；每个项目的标记会说明原因。</translation>
    </message>
</context>
<context>
    <name>CloseAppItem</name>
    <message>
        <location filename="../ScanResult/CloseProcessTip.cpp" line="+114"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>CloseProcessTip</name>
    <message>
        <location line="+155"/>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please Quit the Following Application(s)</source>
        <translation>请退出以下应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>全部退出</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>请先退出以下应用，然后再继续。</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>要永久删除 1 项（%1）吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>要永久删除 %1 项（%2）吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>要永久删除 1 个文件（%1）吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>要永久删除 %1 个文件（%2）吗？删除后无法恢复。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>要永久清空废纸篓（1 项，%1）吗？清空后无法恢复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>要永久清空废纸篓（%1 项，%2）吗？清空后无法恢复。</translation>
    </message>
</context>
<context>
    <name>DuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/DuplicateFileScanResult.ui" line="+15"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>in total</source>
        <translation>共</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in total,</source>
        <translation>总计，</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>已选择。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>数量</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>DuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/DuplicateFileView.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+22"/>
        <location line="+19"/>
        <location line="+22"/>
        <location line="+59"/>
        <location line="+131"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>Functions</name>
    <message>
        <location filename="../Shell/Functions.cpp" line="+16"/>
        <source>Ostrel cannot read the folder %1. Fix its permissions to scan it.</source>
        <translation>Ostrel 无法读取文件夹 %1。请修正其权限后再扫描。</translation>
    </message>
</context>
<context>
    <name>LanguageSelectView</name>
    <message>
        <location filename="../App/LanguageSelectView.ui" line="+26"/>
        <source>LanguageSelectView</source>
        <translation>LanguageSelectView</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Notice:</source>
        <translation>注意：</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The program will restart in order to apply the changes.</source>
        <translation>程序将重新启动以应用更改。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>请选择语言</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location filename="../App/LanguageSelectView.cpp" line="+67"/>
        <location line="+4"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LargeFileView</name>
    <message>
        <location filename="../LargeFile/LargeFileView.ui" line="+9"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+20"/>
        <location line="+17"/>
        <location line="+22"/>
        <location line="+139"/>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>LeaveResultsQuestion</name>
    <message>
        <location filename="../Common/LeaveResultsQuestion.h" line="+16"/>
        <source>Leave the results?</source>
        <translation>要离开结果吗？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>扫描结果将被丢弃。</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>确定要退出应用吗？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>退出应用将中断当前操作，导致清理不完整。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>退出应用将中断当前操作。</translation>
    </message>
</context>
<context>
    <name>MainViewClass</name>
    <message>
        <location filename="../App/MainView.ui" line="+330"/>
        <source>Clean Up Junk</source>
        <translation>清理垃圾</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Large Files</source>
        <translation>删除大文件</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>删除重复文件</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>清除隐私数据</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>加速你的电脑</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>管理应用和扩展</translation>
    </message>
</context>
<context>
    <name>PrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="-242"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ScanResult/CDataFactory.cpp" line="-741"/>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>应用垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes 垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS 垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Unused Disk Images</source>
        <translation>未使用的磁盘映像</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>聊天数据</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>最近打开的应用</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>最近访问的服务器</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>信息</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>邮件附件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>照片垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>上网痕迹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>使用痕迹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>互联网扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>快速查看扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>聚焦扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Safari 扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>词典扩展</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>系统日志文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Xcode 垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>过时的更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>损坏的偏好设置</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>损坏的登录项</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>系统缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>文稿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>iTunes 缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>损坏的下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>应用缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>应用日志文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>iOS 设备备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>iOS 应用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>iOS 软件更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>已下载的邮件附件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>照片缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>人脸缓存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Safari</source>
        <translation>Safari</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chrome</source>
        <translation>Chrome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chromium</source>
        <translation>Chromium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open Networks</source>
        <translation>开放网络</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>安全网络</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>最近打开的文稿</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>HTML5 存储</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>自动填充值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>上次会话</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>浏览记录</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>下载记录</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>文稿</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>RamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/RamAccelerateItem.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+202"/>
        <source>Free Up</source>
        <translation>释放</translation>
    </message>
</context>
<context>
    <name>RamAccelerateView</name>
    <message>
        <location filename="../Accelerate/RamAccelerateView.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+258"/>
        <source>Release RAM for your computer to get more free space and make it run faster.</source>
        <translation>为电脑释放内存，腾出空间，运行更快。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>你的电脑运行得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>无需释放内存。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> 释放 </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>内存</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
</context>
<context>
    <name>ScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="-575"/>
        <source>in total</source>
        <translation>共</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in total,</source>
        <translation>总计，</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>已选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>已选择。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>正在处理，请稍候…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>清除这台电脑上的使用痕迹和隐私数据。</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>首页</translation>
    </message>
</context>
<context>
    <name>SecondItem</name>
    <message>
        <location filename="../ScanResult/SecondItem.cpp" line="+119"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>This data could not be read for lack of permission.</source>
        <translation>由于权限不足，无法读取这些数据。</translation>
    </message>
</context>
<context>
    <name>StartAgentView</name>
    <message>
        <location filename="../Accelerate/StartAgentView.ui" line="+26"/>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>These are the services systemd starts for you when you log in, and those it starts for the system. You can enable or disable them here.</source>
        <translation>这些是 systemd 在您登录时为您启动的服务，以及它为系统启动的服务。您可以在此启用或停用它们。</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>已启用的项目</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Disable </source>
        <translation> 停用 </translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+288"/>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+288"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Disabled Items</source>
        <translation>已停用的项目</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> 启用 </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>状态未知</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>你的电脑运行得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>没有可管理的服务。</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>清理你的电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>通过快速清理和深度清理模式，轻松释放你的电脑上的空间。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Quick Clean</source>
        <translation>快速清理</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>System Junk</source>
        <translation>系统垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>应用垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>废纸篓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes 垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS 垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>未使用的磁盘映像</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Used:</source>
        <translation>上次使用：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Cleaned Size:</source>
        <translation>上次清理：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Space:</source>
        <translation>可用空间：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>已用空间：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>正在扫描…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>你的电脑非常干净！</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Need to Be Cleaned:</source>
        <translation>需要清理：</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>View Details</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ZxAbout</name>
    <message>
        <location filename="../App/ZxAbout.ui" line="+344"/>
        <source>Copyright © Korvane. All rights reserved.</source>
        <translation>Copyright © Korvane。保留所有权利。</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>让你的电脑保持干净、私密、快速。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane 打造小巧而细致的工具，让你的电脑保持干净、快速。它们只会处理你选择的内容。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home:</source>
        <translation>主页：</translation>
    </message>
</context>
<context>
    <name>ZxMessageBox</name>
    <message>
        <location filename="../ZxWidgets/ZxMessageBox.ui" line="+15"/>
        <source>ZxMessageBox</source>
        <translation>ZxMessageBox</translation>
    </message>
    <message>
        <location line="+154"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ZxStyleCheckBox</name>
    <message>
        <location filename="../ZxWidgets/ZxStyleCheckBox.ui" line="+9"/>
        <source>ZxStyleCheckBox</source>
        <translation>ZxStyleCheckBox</translation>
    </message>
</context>
<context>
    <name>ZxToolTips</name>
    <message>
        <location filename="../ZxWidgets/ZxToolTips.ui" line="+15"/>
        <source>ZxMessageBox</source>
        <translation>ZxMessageBox</translation>
    </message>
</context>
</TS>
