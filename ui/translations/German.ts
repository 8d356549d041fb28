<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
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
        <translation>Deaktivieren Sie Anmeldeobjekte und Startdienste, beenden Sie ressourcenhungrige Prozesse und geben Sie Arbeitsspeicher frei, damit Ihr Computer schneller läuft.</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>Anmeldeobjekte deaktivieren</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Deaktivieren Sie Objekte, die beim Anmelden automatisch geöffnet werden.</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>Ressourcenfresser beenden</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>Startdienste deaktivieren</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>Schalten Sie die Dienste ab, die systemd bei Ihrer Anmeldung startet, und die des Systems.</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>Beschleunigen Sie Ihren Computer</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>Beenden Sie Programme, die die CPU Ihres Computers stark belasten.</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>Arbeitsspeicher freigeben</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>Geben Sie Arbeitsspeicher frei, um mehr Platz zu schaffen.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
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
        <translation>Bereinigen, schützen und beschleunigen Sie Ihren Computer.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>Die Antwort des Update-Dienstes enthielt keine Versionsnummer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>Kein Update verfügbar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>Der Update-Dienst nannte keinen Text zum Update.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>Der Update-Dienst antwortete: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>Der Update-Dienst antwortete nicht rechtzeitig.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>Die Antwort des Update-Dienstes war zu lang.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>Der Update-Dienst verwies auf eine Adresse, die das Programm nicht öffnet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>Der Update-Dienst war nicht erreichbar: %1.</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>Jetzt starten</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel läuft als root und startet als root keinen Webbrowser und kein anderes Programm des Desktops. Öffnen Sie diese Adresse selbst:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>Der Desktop konnte diese Adresse nicht öffnen (%1). Öffnen Sie sie selbst:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>kein Programm ist für E-Mail-Adressen eingerichtet</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>Der Desktop konnte diese Adresse nicht öffnen. Öffnen Sie sie selbst:</translation>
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
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>Nie verwendet</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>Letzte 3 Tage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>Wird deinstalliert …</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>xx Erweiterungen insgesamt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>insgesamt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>Keine Erweiterungen gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>Keine der Browser- oder Systemerweiterungen, die diese Seite entfernt, ist auf diesem Computer installiert.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>removed.</source>
        <translation>entfernt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>removed.</source>
        <comment>one item</comment>
        <translation>entfernt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be removed.</source>
        <translation>konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>konnte nicht entfernt werden.</translation>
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
        <translation>Apps und Erweiterungen auf Ihrem Computer verwalten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>Deinstallieren Sie selten genutzte oder große Apps samt ihren Restdateien, oder suchen Sie nach Erweiterungen zum Entfernen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>Apps deinstallieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>Erweiterungen entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>Apps auf Ihrem Computer verwalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>Deinstallieren Sie selten genutzte oder große Apps.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>Apps werden geladen …</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>Erweiterungen werden geladen …</translation>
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
        <translation>Alle Apps auf Ihrem Computer verwalten</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>Installiert am</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>Deinstallation fehlgeschlagen. Bitte kehren Sie zur Startseite zurück und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>%1 endgültig deinstallieren? Seine Dateien können nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>CDataFactory</name>
    <message>
        <location filename="../ScanResult/CDataFactory.cpp" line="+670"/>
        <source>%1, %2</source>
        <comment>a browser&apos;s profile&apos;s name, then its folder or its install</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2)</source>
        <comment>a browser&apos;s kind of data, then the name of the profile</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The database is locked or damaged.</source>
        <translation>Die Datenbank ist gesperrt oder beschädigt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>Löschen nicht abgeschlossen.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>Gibt nichts frei: Weitere Namen dieser Datei außerhalb dieser Liste halten sie auf dem Datenträger.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>Gibt nichts frei: Andere Dateien teilen ihre Blöcke (Reflink-Kopien, Snapshots).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>Einmal gezählt, bei einem anderen Namen dieser Datei in dieser Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>Auf der Festplatte komprimiert: Das Löschen gibt weniger frei, als ihre Größe angibt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Diese Datei gehört einem anderen Benutzer; sie kann von Ihrem Konto aus nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>Die Suche nach Duplikaten auf Ihrem Computer wird dann nicht fortgesetzt.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>können gelöscht werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>wurden gelöscht,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>wurden gelöscht.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>konnten nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>Keine großen Dateien gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>Keine Duplikate gefunden.</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>Auf diesem Computer bleibt dann keine Kopie dieser Dateien übrig.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Die übrigen Dateien werden dann nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>1 Datei wurde gelöscht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>%1 Dateien wurden gelöscht.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>Doppelte Dateien auf Ihrem Computer löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>Wählen Sie einen Ordner, der nach doppelten Dateien durchsucht werden soll.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>Der Scan konnte nicht gestartet werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 ist einer der eigenen Ordner des Systems, die nie durchsucht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 enthält die auf diesem Computer eingebundenen Laufwerke. Wählen Sie stattdessen ein für Sie eingebundenes Laufwerk, etwa einen USB-Stick.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 enthält Sicherungen, eine Fotomediathek oder ein Programm, die nie durchsucht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 ist der Benutzerordner oder ein Datenträger eines anderen Benutzers oder enthält einen; er wird nie durchsucht.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>Der Scan konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>Dieser Ordner kann nicht durchsucht werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>Wird gescannt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CLargeFileMgr</name>
    <message>
        <location filename="../LargeFile/CLargeFileMgr.cpp" line="+65"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Es werden dann nur die bisher gescannten Daten angezeigt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>können gelöscht werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>wurden gelöscht,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>wurden gelöscht.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Up to %1</source>
        <translation>Bis zu %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>up to %1</source>
        <translation>bis zu %1</translation>
    </message>
</context>
<context>
    <name>CLargeFileView</name>
    <message>
        <location filename="../LargeFile/CLargeFileView.cpp" line="+24"/>
        <source>Find and Delete All the Large Files</source>
        <translation>Große Dateien finden und löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>Finden Sie alle Dateien, die %1 oder mehr belegen, auf Ihrem Computer und löschen Sie nicht benötigte, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <location filename="../App/CMenuView.cpp" line="+27"/>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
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
        <translation>Bewerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>Beide halten diese Daten und ihren lokalen Speicher in Gebrauch und schreiben sie zurück: Solange sie laufen, können nur ihre Cache-Ordner gelöscht werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 hält diese Daten und seinen lokalen Speicher in Gebrauch und schreibt sie zurück: Solange es läuft, können nur seine Cache-Ordner gelöscht werden.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>Nicht gelesen, solange %1 lief: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>Nicht gelesen, solange %1 und %2 liefen: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 lief nicht: Die Sperre, die beim letzten Beenden an seinem Profil zurückblieb, wurde übergangen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 und %2 liefen nicht: Die Sperren, die beim letzten Beenden an ihren Profilen zurückblieben, wurden übergangen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>Nicht gelöscht, solange %1 lief: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>Nicht gelöscht, solange %1 und %2 liefen: %3.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>Nach dem Beenden von %1 wurde nichts weiter gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>Nach dem Beenden von %1 und %2 wurde nichts weiter gefunden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>Nach dem Beenden von %1 gelesen: %2.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>Nach dem Beenden von %1 und %2 gelesen: %3.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Es werden dann nur die bisher gescannten Daten angezeigt.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>Der Scan konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>xx Elemente gescannt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>gescannt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>gescannt.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>have been erased.</source>
        <translation>gelöscht.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been erased.</source>
        <translation>gelöscht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>could not be erased.</source>
        <comment>one item</comment>
        <translation>konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>erased, and</source>
        <comment>one item</comment>
        <translation>gelöscht und</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed.</source>
        <comment>one item</comment>
        <translation>fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>Beenden Sie %1 und scannen Sie erneut, um sie zu löschen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>Beenden Sie %1 und %2 und scannen Sie dann erneut, um sie zu löschen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>erased,</source>
        <translation>gelöscht,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>erased,</source>
        <comment>one item</comment>
        <translation>gelöscht,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can still be erased.</source>
        <translation>noch zu löschen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>can still be erased.</source>
        <comment>one item</comment>
        <translation>noch zu löschen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>%1: gelöscht, aber die eigenen Einstellungen des Browsers bewerten die besuchten Websites weiterhin: Sie konnten nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>erased, and</source>
        <translation>gelöscht und</translation>
    </message>
    <message>
        <location line="-438"/>
        <location line="+126"/>
        <location line="+388"/>
        <source>, </source>
        <extracomment>Joins the names of data kinds in a list.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="-72"/>
        <source>failed.</source>
        <translation>fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>konnten nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>Online-Spuren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>Löschen Sie den WLAN-Verbindungsverlauf und den Browserverlauf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Nutzungsspuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>Chatdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>Löschen Sie den iMessage-Chatverlauf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>Fotomüll</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Löschen Sie Nutzungsspuren und private Daten auf diesem Computer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>Löschen Sie die zuletzt verwendeten Dateien des Desktops und andere Nutzungsspuren.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>Löschen Sie die Caches der Fotomediathek von Apple Fotos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>Mail-Anhänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>Löschen Sie den E-Mail-Cache und geladene Dateien.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>Wird gescannt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>Element</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>Elemente</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>Dieser Prozess hat sich nicht beendet. Erneut drücken, um ihn zu beenden.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>Dieser Prozess konnte nicht beendet werden: Er wurde bereits beendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>Dieser Prozess konnte nicht beendet werden: Ostrel darf ihn nicht beenden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>Dieser Prozess konnte nicht beendet werden: %1.</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>Freigeben</translation>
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
        <translation>Beenden</translation>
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
        <translation>Mit Ostrel beenden Sie CPU-intensive Prozesse ganz einfach.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Ihr Computer läuft sehr schnell!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>Keine Prozesse zu beenden.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>CScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="+464"/>
        <source>Erase</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+94"/>
        <source>Item</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Erasing...</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing...</source>
        <translation>Wird entfernt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait, processing...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Successfully Removed!</source>
        <translation>Erfolgreich entfernt!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully Erased!</source>
        <translation>Erfolgreich gelöscht!</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>have been cleaned successfully.</source>
        <translation>wurden erfolgreich bereinigt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed to be cleaned.</source>
        <translation>konnten nicht bereinigt werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>wurden bereinigt und</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can be cleaned.</source>
        <translation>können noch bereinigt werden.</translation>
    </message>
    <message>
        <location line="+176"/>
        <location line="+4"/>
        <source>Are you sure you want to stop the erase process?</source>
        <translation>Möchten Sie das Löschen wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>Die übrigen privaten Daten werden dann nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>Die übrigen Elemente werden dann nicht entfernt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Die übrigen Dateien werden dann nicht gelöscht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen …</translation>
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
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="-29"/>
        <source>Ostrel may not read this unit&apos;s file, so it cannot enable or disable the unit.</source>
        <translation>Ostrel darf die Datei dieser Unit nicht lesen und kann die Unit daher weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel darf die Eigenschaftsliste dieses Auftrags nicht lesen und kann ihn daher weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>Die Datei dieser Unit ist nicht lesbar, daher kann Ostrel die Unit weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>Die Eigenschaftsliste dieses Auftrags ist nicht lesbar, daher kann Ostrel ihn weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>Die Eigenschaftsliste dieses Auftrags nennt kein Label, daher kann Ostrel ihn weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>Diese Unit nennt kein zu startendes Programm (ExecStart), daher kann Ostrel sie weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>Maskiert: Dieser Dienst kann erst gestartet werden, wenn die Maskierung aufgehoben ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>Diese Unit wird von einer anderen Unit gestartet und lässt sich daher nicht für sich allein aktivieren oder deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>Der Dienstverwalter hat den Zustand dieser Unit nicht gemeldet, daher kann Ostrel sie weder aktivieren noch deaktivieren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>Zum Ändern dieses Objekts sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>„%1“ konnte nicht deaktiviert werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>„%1“ konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>Einige Dienste konnten nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>systemctl ist nicht installiert, daher werden Dienste ohne ihren Zustand aufgeführt und lassen sich nicht ändern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>Für Sie läuft kein Benutzer-Dienstverwalter, daher werden Ihre eigenen Dienste ohne ihren Zustand aufgeführt und lassen sich nicht ändern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>Der Dienstverwalter des Systems antwortet nicht, daher werden Systemdienste ohne ihren Zustand aufgeführt und lassen sich nicht ändern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>Kein Dienstverwalter antwortet, daher werden Dienste ohne ihren Zustand aufgeführt und lassen sich nicht ändern.</translation>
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
        <translation>Deaktivieren</translation>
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
        <translation>Deaktivieren Sie Objekte, die beim Anmelden automatisch geöffnet werden.</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> Deaktivieren </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>Aktivierte Objekte</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>Ihr Computer läuft sehr schnell!</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>Keine Objekte zu deaktivieren.</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>Alle ausgewählten Anmeldeobjekte wurden deaktiviert.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>Dieses Anmeldeobjekt konnte nicht deaktiviert werden: In Ihren Autostart-Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>Dieses Anmeldeobjekt konnte nicht deaktiviert werden: %1.</translation>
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
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanup Complete!</source>
        <translation>Bereinigung abgeschlossen!</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Clear iTunes cache and broken downloads.</source>
        <translation>Löschen Sie den iTunes-Cache und abgebrochene Downloads.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>Entfernen Sie veraltete Backups von iOS-Geräten, Apps und Softwareupdates.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>Entfernen Sie lokale Kopien von Mail-Anhängen. Gelöschte Anhänge lassen sich jederzeit erneut aus der E-Mail laden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>Leeren Sie den Cache Ihrer Fotomediathek, ohne Ihre Fotos anzutasten.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>Entfernen Sie alte Protokolle des Systems, die von ihm heruntergeladenen Softwarepakete und Anmeldeobjekte, deren Programm fehlt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>Leeren Sie den Papierkorb Ihres Desktops.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>Löschen Sie Caches und Absturzberichte Ihrer Programme, die Speicherplatz belegen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>Entfernen Sie die Dateien des Download-Ordners, um Speicherplatz freizugeben. Vor dem endgültigen Löschen werden Sie gefragt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>Entfernen Sie nicht mehr benötigte Disk-Images, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>Entfernen Sie Chatverläufe, um Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>Hinweis: Das Ergebnis der Bereinigung wird nach einem Neustart des Computers aktualisiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>Entfernen Sie lokal gespeicherte Browserdaten und die Liste der WLAN-Netzwerke, die dieser Computer speichert – vor allem ungesicherte Netzwerke.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>Entfernen Sie die zuletzt verwendeten Programme, Dokumente und Server, wie die Liste der zuletzt verwendeten Dateien des Desktops sie festhält.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Deaktivieren Sie Objekte, die beim Anmelden automatisch geöffnet werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>Hier beenden Sie mit Ostrel ganz einfach Prozesse, die mehr als 20 % der CPU oder über 500 MB Speicher belegen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>Entfernen Sie gemeinsam genutzte Plug-ins der Browser und anderer Netzwerk-Apps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>Quick-Look-Plug-ins erzeugen Schnellvorschauen von Dateien. Entfernen Sie die, die Ihren Computer verlangsamen können.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>Spotlight-Plug-ins lassen die Suche des Systems weitere Dateiarten lesen. Mit Ostrel können Sie die entfernen, die Sie nicht brauchen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>Entfernen Sie die Safari-Plug-ins, um Ihren Computer zu beschleunigen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>Entfernen Sie ganz einfach Wörterbucherweiterungen, die Sie nicht benötigen.</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>Geändert am %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Möchten Sie den Vorgang wirklich abbrechen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Es werden dann nur die bisher gescannten Daten angezeigt.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>Entfernen Sie Datenmüll gründlich, um mehr Speicherplatz freizugeben.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Schnell- und Tiefenbereinigung schaffen ganz einfach Platz auf Ihrem Computer.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>have been quickly cleaned.</source>
        <translation>per Schnellbereinigung entfernt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can be deeply cleaned.</source>
        <translation>per Tiefenbereinigung entfernbar.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>have been deeply cleaned.</source>
        <translation>per Tiefenbereinigung entfernt.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>could not be cleaned.</source>
        <translation>konnten nicht bereinigt werden.</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>Die Systemordner wurden nicht gescannt: Kein Programm konnte nach dem Administratorpasswort fragen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>Die Systemordner wurden nicht gescannt: Das Administratorpasswort wurde nicht eingegeben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>Die Systemordner wurden nicht gescannt: Das Programm muss dort installiert sein, wo nur root es ändern darf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>Die Systemordner wurden nicht gescannt: Der Scan lief ohne Administratorrechte.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>Installieren Sie pkexec und starten Sie einen polkit-Authentifizierungsagenten, dann scannen Sie erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>Scannen Sie erneut und geben Sie ein Administratorpasswort ein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>Kopieren Sie den Ordner des Programms in einen, den nur root ändern darf, etwa /opt, und starten Sie es von dort.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>Scannen Sie erneut, um nach dem Administratorpasswort gefragt zu werden.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>Tiefenbereinigung</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>Der Scan konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>Fehlercode: %1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>Seit dem Scan geändert; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>Zum Löschen dieses Objekts sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>Beenden Sie %1, um dieses Objekt zu löschen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>das Programm, das es verwendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>Der Aufgabenserver war nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>Seine Kopien sind nicht mehr bekannt; scannen Sie erneut, um es zu löschen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>Nicht das, was der Scan gefunden hat; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>Nicht abgeschlossen; bitte erneut versuchen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>Konnte nicht gelöscht werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>Der Scan des Aufgabenservers hat es nicht aufgeführt; zum Löschen erneut scannen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>Es gehört einem anderen Benutzer; der Aufgabenserver löscht es nicht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>Es liegt außerhalb der Ordner, die der Aufgabenserver bereinigt; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Diese Datei gehört einem anderen Benutzer; sie kann von Ihrem Konto aus nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>Dieselbe Datei wie die behaltene Kopie; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>Von einem laufenden Programm verwendet; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>Nicht gefunden; es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>Dateien eines anderen Benutzers darin wurden behalten, mit den Ordnern, die sie enthalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>Ein Editor hat die Datei geöffnet; behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>Gelöscht, aber die eigenen Einstellungen des Browsers bewerten die besuchten Websites weiterhin: Sie konnten nicht neu geschrieben werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>Weder gelöscht noch unter ihrem Namen zurückgelegt: Sie wartet in ihrem Ordner unter einem versteckten Namen, bis der nächste Duplikat-Scan sie zurücklegt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>Weder gelöscht noch unter ihrem Namen zurückgelegt (%1): Sie wartet in ihrem Ordner als %2, bis der nächste Duplikat-Scan sie zurücklegt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>Dieses Objekt konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>Einige Objekte konnten nicht gelöscht werden; die Markierung jedes Objekts nennt den Grund.</translation>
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
        <translation>Beenden</translation>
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
        <translation>Bitte folgende Apps beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>Alle beenden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>Bitte beenden Sie vor dem Fortfahren die folgenden Apps.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>1 Element (%1) endgültig löschen? Es kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>%1 Elemente (%2) endgültig löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>1 Datei (%1) endgültig löschen? Sie kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>%1 Dateien (%2) endgültig löschen? Sie können nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>Papierkorb (1 Element, %1) endgültig leeren? Sein Inhalt kann nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>Papierkorb (%1 Elemente, %2) endgültig leeren? Sein Inhalt kann nicht wiederhergestellt werden.</translation>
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
        <translation>insgesamt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in total,</source>
        <translation>insgesamt,</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>ausgewählt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>Art</translation>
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
        <translation>Ostrel kann den Ordner %1 nicht lesen. Korrigieren Sie seine Berechtigungen, um ihn zu scannen.</translation>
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
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Das Programm wird neu gestartet, um die Änderungen zu übernehmen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>Bitte wählen Sie eine Sprache</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../App/LanguageSelectView.cpp" line="+67"/>
        <location line="+4"/>
        <source>Language</source>
        <translation>Sprache</translation>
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
        <translation>Ergebnisse verlassen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>Die Ergebnisse des Scans werden verworfen.</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>Der laufende Vorgang wird dann abgebrochen und die Bereinigung bleibt unvollständig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>Der laufende Vorgang wird dann abgebrochen.</translation>
    </message>
</context>
<context>
    <name>MainViewClass</name>
    <message>
        <location filename="../App/MainView.ui" line="+330"/>
        <source>Clean Up Junk</source>
        <translation>Datenmüll entfernen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Large Files</source>
        <translation>Große Dateien löschen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>Duplikate löschen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>Private Daten löschen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>Computer beschleunigen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>Apps &amp; Erweiterungen</translation>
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
        <translation>Systemmüll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>App-Müll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes-Müll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS-Müll</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Unused Disk Images</source>
        <translation>Ungenutzte Images</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>Chatdaten</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>Zuletzt geöffnete Apps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>Zuletzt verwendete Server</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>Nachrichten</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>Mail-Anhänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>Fotomüll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>Online-Spuren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Nutzungsspuren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>Internet-Erweiterungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>Quick-Look-Erweiterungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>Spotlight-Erweiterungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Safari-Erweiterungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>Wörterbucherweiterungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>Systemprotokolle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Xcode-Müll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>Veraltete Updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>Beschädigte Einstellungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>Beschädigte Anmeldeobjekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>System-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>iTunes-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>Abgebrochene Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>App-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>App-Protokolle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>Backups von iOS-Geräten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>iOS-Apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>iOS-Softwareupdates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>Geladene Mail-Anhänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>Foto-Cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>Gesichter-Cache</translation>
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
        <translation>Offene Netzwerke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>Gesicherte Netzwerke</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>Zuletzt geöffnete Dokumente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>HTML5-Speicher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>Formulardaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>Letzte Sitzung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>Browserverlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>Download-Verlauf</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Sonstige</translation>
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
        <translation>Freigeben</translation>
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
        <translation>Geben Sie Arbeitsspeicher frei, damit Ihr Computer mehr Reserven hat und schneller läuft.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Ihr Computer läuft sehr schnell!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>Es muss kein Arbeitsspeicher freigegeben werden.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> Freigeben </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
</context>
<context>
    <name>ScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="-575"/>
        <source>in total</source>
        <translation>insgesamt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in total,</source>
        <translation>insgesamt,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>ausgewählt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Löschen Sie Nutzungsspuren und private Daten auf diesem Computer.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Startseite</translation>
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
        <translation>Diese Daten konnten mangels Berechtigung nicht gelesen werden.</translation>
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
        <translation>Dies sind die Dienste, die systemd bei Ihrer Anmeldung für Sie startet, und die, die es für das System startet. Hier können Sie sie aktivieren oder deaktivieren.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>Aktivierte Objekte</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Disable </source>
        <translation> Deaktivieren </translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+288"/>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+288"/>
        <source>Operation</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Disabled Items</source>
        <translation>Deaktivierte Objekte</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> Aktivieren </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>Zustand unbekannt</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>Ihr Computer läuft sehr schnell!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>Keine Dienste zu verwalten.</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>Bereinigen Sie Ihren Computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Schnell- und Tiefenbereinigung schaffen ganz einfach Platz auf Ihrem Computer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Quick Clean</source>
        <translation>Schnellbereinigung</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Deep Clean</source>
        <translation>Tiefenbereinigung</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>System Junk</source>
        <translation>Systemmüll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>App-Müll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes-Müll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS-Müll</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>Ungenutzte Images</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Used:</source>
        <translation>Zuletzt ausgeführt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Cleaned Size:</source>
        <translation>Zuletzt bereinigt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Space:</source>
        <translation>Verfügbarer Speicher:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>Belegter Speicher:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>Wird gescannt …</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>Ihr Computer ist sehr sauber!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Need to Be Cleaned:</source>
        <translation>Zu bereinigen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>View Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ZxAbout</name>
    <message>
        <location filename="../App/ZxAbout.ui" line="+344"/>
        <source>Copyright © Korvane. All rights reserved.</source>
        <translation>Copyright © Korvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>Für einen sauberen, privaten und schnellen Computer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane entwickelt kleine, sorgfältige Werkzeuge, die Ihren Computer sauber und schnell halten. Sie verändern nur, was Sie auswählen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home:</source>
        <translation>Website:</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Ja</translation>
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
