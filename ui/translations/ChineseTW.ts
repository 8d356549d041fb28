<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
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
        <translation>停用登入項目和啟動服務、結束高耗用程式並釋放記憶體，讓你的電腦運作更快速。</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>停用登入項目</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>停用每次登入時自動開啟的項目。</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>結束高耗用程式</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>停用啟動服務</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>關閉 systemd 在您登入時為您啟動的服務，以及系統的服務。</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>讓你的電腦運作更快速</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>結束在你的電腦上大量佔用 CPU 的程式。</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>釋放記憶體</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>釋放記憶體，為你騰出更多可用空間。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>立即開始</translation>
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
        <translation>清理、保護並加速您的電腦。</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>更新服務的回覆中沒有版本號碼。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>沒有可用的更新。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>更新服務沒有提供更新說明。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>更新服務的回覆：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>更新服務未及時回覆。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>更新服務的回覆過長。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>更新服務指向了本程式不會開啟的位址。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>無法連線到更新服務：%1。</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>無法檢查更新。</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>立即開始</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel 正以 root 身分執行，不會以 root 身分啟動網頁瀏覽器或桌面的其他程式。請自行開啟此位址：</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>桌面無法開啟此位址（%1）。請自行開啟：</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>未設定用於郵件位址的程式</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>桌面無法開啟此位址。請自行開啟：</translation>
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
        <translation>解除安裝</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>從未使用</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>3 天內</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>1 週內</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>1 個月內</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>3 個月內</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>1 年內</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>正在解除安裝…</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>共 xx 個延伸功能。</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>個延伸功能</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>個延伸功能</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>總計。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>找不到延伸功能。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>這台電腦上沒有安裝本頁可移除的瀏覽器或系統延伸功能。</translation>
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
        <translation>無法移除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>無法移除。</translation>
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
        <translation>管理你的電腦上的 App 與延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>解除安裝不常用或佔用大量空間的 App 及其殘留檔案，或尋找要移除的延伸功能。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>解除安裝 App</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>移除延伸功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>檢視項目</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>管理你的電腦上的 App</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>解除安裝不常用或佔用大量空間的 App。</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>正在載入 App…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>正在載入延伸功能…</translation>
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
        <translation>管理你的電腦上的所有 App</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>安裝日期</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>使用頻率</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>沒有結果</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>解除安裝失敗。請返回首頁後再試一次。</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>要永久解除安裝 %1 嗎？其檔案將無法復原。</translation>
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
        <translation>資料庫已被鎖定或已損壞。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>清除未完成。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>設定檔：%1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>不釋放空間：此檔案在清單之外的其他名稱會讓它留在磁碟上。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>不釋放空間：其他檔案共用它的資料區塊（reflink 副本、快照）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>只計一次，計入此清單中該檔案的另一個名稱。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>在磁碟上已壓縮：刪除它釋放的空間小於其大小。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>此檔案屬於其他使用者，無法從你的帳戶刪除。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>停止後將不再掃描你的電腦上的重複檔案。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>可刪除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>已刪除，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>已刪除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>刪除失敗。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>正在處理，請稍候…</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>上次使用</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>找不到大型檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>找不到重複檔案。</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>這台電腦上將不會保留這些檔案的任何副本。</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>停止後將不會刪除剩餘的檔案。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>正在取消…</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>已刪除 1 個檔案。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>已刪除 %1 個檔案。</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>刪除你的電腦上的重複檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>請選擇一個資料夾，掃描其中的重複檔案。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>選擇資料夾：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>無法開始掃描，請再試一次。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 是系統自身的資料夾，從不掃描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 存放此電腦上掛載的磁碟。請改為選擇為你掛載的磁碟，例如 USB 隨身碟。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 存放備份、照片圖庫或應用程式，從不掃描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 是其他使用者的家目錄或磁碟，或包含其他使用者的家目錄或磁碟；從不掃描。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>無法完成掃描。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>無法掃描此資料夾。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>正在掃描…</translation>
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
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止後，程式將只顯示已掃描到的資料。</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>可刪除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>已刪除，</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>已刪除。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>刪除失敗。</translation>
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
        <translation>尋找並刪除所有大型檔案</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>找出你的電腦上所有佔用 %1 或更多空間的檔案，可依需要刪除以取得更多可用空間。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <location filename="../App/CMenuView.cpp" line="+27"/>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>縮到最小</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>使用指南</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>技術支援</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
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
        <translation>評分</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>關於(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>輔助說明</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>兩者都會佔用這些資料及其本機儲存空間並將其寫回：在它們執行期間，只能清除其快取資料夾。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 會佔用這些資料及其本機儲存空間並將其寫回：在它執行期間，只能清除其快取資料夾。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>%1 執行期間未讀取：%2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>%1 和 %2 執行期間未讀取：%3。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 未在執行：已略過它上次結束時留在設定檔上的鎖定。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 和 %2 未在執行：已略過它們上次結束時留在設定檔上的鎖定。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>%1 執行期間未清除：%2。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>%1 和 %2 執行期間未清除：%3。</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>結束 %1 後未發現更多資料。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>結束 %1 和 %2 後未發現更多資料。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>結束 %1 後讀取到：%2。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>結束 %1 和 %2 後讀取到：%3。</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止後，程式將只顯示已掃描到的資料。</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>無法完成掃描。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>已掃描到 xx 個項目。</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>個項目</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>個項目</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>已掃描。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>已掃描。</translation>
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
        <translation>無法清除。</translation>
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
        <translation>清除失敗。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>請結束 %1 並重新掃描以清除這些資料。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>請結束 %1 和 %2，然後重新掃描以清除這些資料。</translation>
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
        <translation>%1：已清除，但瀏覽器本身的設定仍保留所造訪網站的評分：無法重寫這些設定。</translation>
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
        <translation>清除失敗。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>無法清除。</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>清除隱私資料</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>上網痕跡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>清理 Wi-Fi 連線記錄和瀏覽記錄。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>使用痕跡</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>聊天資料</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>清理 iMessage 聊天記錄。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>照片垃圾</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>清除這台電腦上的使用痕跡和隱私資料。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>清理桌面的最近檔案及其他使用痕跡。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>清理 Apple「照片」圖庫的快取。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>郵件附件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>清理郵件快取和已下載的檔案。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>掃描</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>正在掃描…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>個項目</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>個項目</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>此程序沒有結束。再按一次即可終止它。</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>無法結束此程序：它已經結束了。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>無法結束此程序：Ostrel 無權結束它。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>無法結束此程序：%1。</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>釋放</translation>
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
        <translation>結束</translation>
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
        <translation>Ostrel 可以協助你輕鬆結束佔用大量 CPU 的程序。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>你的電腦運作得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>沒有需要結束的項目。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> 結束 </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>項目</translation>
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
        <translation>正在處理，請稍候…</translation>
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
        <translation>清理失敗。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>已清理，還有</translation>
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
        <translation>確定要停止清除嗎？</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>停止後將不會清除剩餘的隱私資料。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>停止後將不會移除剩餘的項目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>停止後將不會刪除剩餘的檔案。</translation>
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
        <translation>Ostrel 無權讀取此單元的檔案，因此無法啟用或停用該單元。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel 無權讀取此工作的屬性列表，因此無法啟用或停用該工作。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>無法讀取此單元的檔案，因此 Ostrel 無法啟用或停用該單元。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>無法讀取此工作的屬性列表，因此 Ostrel 無法啟用或停用該工作。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>此工作的屬性列表未指定標籤 (Label)，因此 Ostrel 無法啟用或停用該工作。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>此單元未指定要啟動的程式 (ExecStart)，因此 Ostrel 無法啟用或停用它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>已遮蔽：取消遮蔽之前無法啟動此服務。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>此單元由另一個單元啟動，因此無法單獨啟用或停用。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>服務管理員未回報此單元的狀態，因此 Ostrel 無法啟用或停用它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>需要管理員權限才能變更此項目。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>無法停用「%1」。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>無法啟用「%1」。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>部分服務無法變更。</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>未安裝 systemctl，因此列出的服務不含其狀態，且無法變更。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>沒有為您執行的使用者服務管理員，因此列出的您自己的服務不含其狀態，且無法變更。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>系統的服務管理員沒有回應，因此列出的系統服務不含其狀態，且無法變更。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>沒有任何服務管理員回應，因此列出的服務不含其狀態，且無法變更。</translation>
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
        <translation>停用每次登入時自動開啟的項目。</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> 停用 </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>已啟用的項目</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>你的電腦運作得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>沒有需要停用的項目。</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>所有選取的登入項目皆已停用。</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>無法停用此登入項目：您的自動啟動資料夾無法寫入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>無法停用此登入項目：%1。</translation>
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
        <translation>全選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>清除 iTunes 快取和損壞的下載項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>清理過時的 iOS 裝置備份、App 和軟體更新。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>清理郵件附件的本機副本。刪除的項目可在郵件中重新取得。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>清除照片圖庫快取，不會影響你的照片本身。</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>清理系統的舊日誌、系統下載的軟體套件，以及程式已不存在的登入項目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>清空桌面的垃圾桶。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>清除佔用磁碟空間的應用程式快取和當機報告。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>清理「下載」資料夾中的檔案以釋放更多磁碟空間。永久刪除之前會先詢問您。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>清理不再使用的磁碟映像檔，釋放更多空間。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>清理聊天對話，釋放更多空間。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>注意：清理結果將在重新啟動電腦後更新。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>清理瀏覽器的所有本機儲存項目，以及這台電腦記住的 Wi-Fi 網路列表，特別是不安全的 Wi-Fi 網路。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>清理你最近使用過的 App、文件和伺服器，即桌面的最近檔案列表中記錄的項目。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>停用每次登入時自動開啟的項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>在這裡，Ostrel 可以協助你輕鬆結束 CPU 佔用超過 20% 或記憶體佔用超過 500MB 的高耗用程式。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>移除瀏覽器及其他網路 App 共用的外掛程式。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>快速查看外掛程式用於快速預覽檔案。你可以移除可能拖慢電腦的外掛程式。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>Spotlight 外掛程式讓系統搜尋能讀取更多類型的檔案。你可以使用 Ostrel 移除不需要的外掛程式。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>移除 Safari 外掛程式，提升電腦的速度。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>你可以輕鬆移除不需要的辭典延伸功能。</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>修改於 %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>確定要停止嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>停止後，程式將只顯示已掃描到的資料。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>深度清理你的電腦上的垃圾檔案，釋放更多空間。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>透過快速清理和深度清理模式，輕鬆釋放你的電腦上的空間。</translation>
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
        <translation>無法清理。</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>未掃描系統資料夾：沒有程式能夠詢問管理者密碼。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>未掃描系統資料夾：未提供管理者密碼。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>未掃描系統資料夾：程式必須安裝在只有 root 能變更的位置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>未掃描系統資料夾：掃描未以管理者權限執行。</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>請安裝 pkexec 並啟動 polkit 身分驗證代理程式，然後重新掃描。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>請重新掃描並輸入管理員密碼。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>請將程式資料夾複製到只有 root 能變更的資料夾（如 /opt），並從那裡啟動。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>重新掃描時會要求輸入管理員密碼。</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>深度清理</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>無法完成掃描。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>錯誤代碼：%1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>掃描後已變更，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>需要管理員權限才能刪除此項目。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>請結束 %1 以清除此項目。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>正在使用它的程式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>無法連線到工作伺服器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>已不再知道它的副本；請重新掃描後再刪除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>不是掃描找到的內容，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>未完成，請再試一次。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>無法刪除：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>工作伺服器的掃描未列出此項；請重新掃描後再刪除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>此項屬於其他使用者；工作伺服器不會刪除它。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>此項位於工作伺服器清理的資料夾之外，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>此檔案屬於其他使用者，無法從你的帳戶刪除。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>與保留的副本是同一個檔案，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>正被執行中的程式使用，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>找不到，未刪除任何內容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>其中屬於其他使用者的檔案已保留，包含它們的資料夾也已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>編輯器正開啟著它，已保留。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>已清除，但瀏覽器本身的設定仍保留所造訪網站的評分：無法重寫這些設定。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>既未刪除，也未恢復原名：它以隱藏名稱留在其資料夾中，直到下次重複檔案掃描將其恢復。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>既未刪除，也未恢復原名（%1）：它以 %2 留在其資料夾中，直到下次重複檔案掃描將其恢復。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>無法刪除此項目。</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>部分項目無法刪除；每個項目的標記會說明原因。</translation>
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
        <translation>關閉</translation>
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
        <translation>請結束以下 App</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>全部結束</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>請先結束以下 App，然後再繼續。</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>要永久刪除 1 個項目（%1）嗎？刪除後無法復原。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>要永久刪除 %1 個項目（%2）嗎？刪除後無法復原。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>要永久刪除 1 個檔案（%1）嗎？刪除後無法復原。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>要永久刪除 %1 個檔案（%2）嗎？刪除後無法復原。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>要永久清空垃圾桶（1 個項目，%1）嗎？清空後無法復原。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>要永久清空垃圾桶（%1 個項目，%2）嗎？清空後無法復原。</translation>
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
        <translation>總計，</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>已選取。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>數量</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>類型</translation>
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
        <translation>Ostrel 無法讀取資料夾 %1。請修正其權限後再掃描。</translation>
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
        <translation>程式將重新啟動以套用變更。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>請選擇語言</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>德文</translation>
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
        <translation>語言</translation>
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
        <translation>要離開結果嗎？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>掃描結果將被捨棄。</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>確定要結束應用程式嗎？</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>結束應用程式將中斷目前的操作，導致清理不完整。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>結束應用程式將中斷目前的操作。</translation>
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
        <translation>刪除大型檔案</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>刪除重複檔案</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>清除隱私資料</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>加速你的電腦</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>管理 App 與延伸功能</translation>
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
        <translation>系統垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>App 垃圾</translation>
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
        <translation>下載項目</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Unused Disk Images</source>
        <translation>未使用的磁碟映像檔</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>聊天資料</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>最近開啟的 App</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>最近取用的伺服器</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>訊息</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>郵件附件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>照片垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>上網痕跡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>使用痕跡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>網際網路延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>快速查看延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>Spotlight 延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Safari 延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>辭典延伸功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>系統記錄檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Xcode 垃圾</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>過時的更新項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>損壞的偏好設定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>損壞的登入項目</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>系統快取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>iTunes 快取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>損壞的下載項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>App 快取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>App 記錄檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>iOS 裝置備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>iOS App</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>iOS 軟體更新</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>已下載的郵件附件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>照片快取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>人臉快取</translation>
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
        <translation>開放網路</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>安全網路</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>最近開啟的文件</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>HTML5 儲存空間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>自動填寫值</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>上次瀏覽階段</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>瀏覽記錄</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>下載記錄</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>影像</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>影片</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>壓縮檔</translation>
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
        <translation>釋放</translation>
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
        <translation>為電腦釋放記憶體，騰出空間，運作更快速。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>你的電腦運作得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>無需釋放記憶體。</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> 釋放 </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>記憶體</translation>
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
        <translation>總計，</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>已選取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>已選取。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>清理</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>正在處理，請稍候…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>清除這台電腦上的使用痕跡和隱私資料。</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>檢視詳細資訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>首頁</translation>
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
        <translation>由於權限不足，無法讀取這些資料。</translation>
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
        <translation>這些是 systemd 在您登入時為您啟動的服務，以及它為系統啟動的服務。您可以在此啟用或停用它們。</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>已啟用的項目</translation>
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
        <translation>全選</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>名稱</translation>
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
        <translation>已停用的項目</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> 啟用 </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>狀態不明</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>你的電腦運作得非常快！</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>沒有可管理的服務。</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>清理你的電腦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>透過快速清理和深度清理模式，輕鬆釋放你的電腦上的空間。</translation>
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
        <translation>系統垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>App 垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>垃圾桶</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes 垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>下載項目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS 垃圾</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>未使用的磁碟映像檔</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>掃描</translation>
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
        <translation>可用空間：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>已用空間：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>正在掃描…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>你的電腦非常乾淨！</translation>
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
        <translation>檢視詳細資訊</translation>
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
        <translation>Copyright © Korvane。保留一切權利。</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>讓你的電腦保持乾淨、私密、快速。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane 打造小巧而細緻的工具，讓你的電腦保持乾淨、快速。它們只會處理你選擇的內容。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Support:</source>
        <translation>技術支援：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home:</source>
        <translation>首頁：</translation>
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
