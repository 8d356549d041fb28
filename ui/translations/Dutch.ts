<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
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
        <translation>Schakel inlogonderdelen en opstartservices uit, stop zware processen en maak RAM vrij om je computer sneller te maken.</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>Inlogonderdelen uitschakelen</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Schakel onderdelen uit die automatisch openen wanneer je inlogt.</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>Zware processen stoppen</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>Opstartservices uitschakelen</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>Schakel de services uit die systemd voor je start bij het inloggen, en die van het systeem.</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>Maak je computer sneller</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>Stop programma&apos;s die de CPU van je computer zwaar belasten.</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>RAM vrijmaken</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>Maak RAM vrij voor meer beschikbaar geheugen.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>Nu starten</translation>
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
        <translation>Ruim je computer op, bescherm hem en maak hem sneller.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>Het antwoord van de updatedienst bevatte geen versienummer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>Er is geen update beschikbaar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>De updatedienst noemde geen tekst van de update.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>De updatedienst antwoordde: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>De updatedienst antwoordde niet op tijd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>Het antwoord van de updatedienst was te lang.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>De updatedienst verwees naar een adres dat het programma niet opent.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>De updatedienst kon niet worden bereikt: %1.</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>Kan niet controleren op updates.</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>Nu starten</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel draait als root en start als root geen webbrowser of ander programma van het bureaublad. Open dit adres zelf:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>Het bureaublad kon dit adres niet openen (%1). Open het zelf:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>er is geen programma ingesteld voor e-mailadressen</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>Het bureaublad kon dit adres niet openen. Open het zelf:</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>Nooit gebruikt</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>Binnen 3 dagen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>Binnen 1 week</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>Binnen 1 maand</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>Binnen 3 maanden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>Binnen 1 jaar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>Verwijderen…</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>xx extensies in totaal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>extensie</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>extensies</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>in totaal.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>Geen extensies gevonden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>Geen van de browser- of systeemextensies die deze pagina verwijdert, is op deze computer geïnstalleerd.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>removed.</source>
        <translation>verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>removed.</source>
        <comment>one item</comment>
        <translation>verwijderd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be removed.</source>
        <translation>konden niet worden verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>kon niet worden verwijderd.</translation>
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
        <translation>Beheer de apps en extensies op je computer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>Verwijder weinig gebruikte of grote apps met hun achtergebleven bestanden, of zoek naar extensies om te verwijderen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>Apps verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>Extensies verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>Bekijken</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>Beheer de apps op je computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>Verwijder weinig gebruikte of grote apps.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>Apps laden…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>Extensies laden…</translation>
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
        <translation>Beheer alle apps op je computer</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>Installatiedatum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>Geen resultaten</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>Verwijderen mislukt. Ga terug naar de startpagina en probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>%1 definitief verwijderen? De bestanden ervan kunnen niet worden hersteld.</translation>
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
        <translation>De database is vergrendeld of beschadigd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>Wissen niet voltooid.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>Profiel: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>Maakt niets vrij: andere namen van dit bestand, buiten deze lijst, houden het op de schijf.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>Maakt niets vrij: andere bestanden delen de blokken (reflink-kopieën, snapshots).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>Eén keer geteld, bij een andere naam van dit bestand in deze lijst.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>Gecomprimeerd op de schijf: verwijderen maakt minder vrij dan de grootte.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Dit bestand is van een andere gebruiker; het kan niet vanuit je account worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>Je computer wordt dan niet verder gescand op dubbele bestanden.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>kan worden verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>is verwijderd,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>is verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>kon niet worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>Geen grote bestanden gevonden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>Geen dubbele bestanden gevonden.</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>Er blijft dan geen kopie van deze bestanden op deze computer over.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>De overige bestanden worden dan niet verwijderd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>Annuleren…</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>1 bestand is verwijderd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>%1 bestanden zijn verwijderd.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>Verwijder dubbele bestanden op je computer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>Kies een map om te scannen op dubbele bestanden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>Map:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>De scan kan niet worden gestart. Probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 is een van de eigen mappen van het systeem, die nooit worden doorzocht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 bevat de schijven die op deze computer zijn gekoppeld. Kies in plaats daarvan een schijf die voor jou is gekoppeld, zoals een USB-stick.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 bevat back-ups, een fotobibliotheek of een app, die nooit worden doorzocht.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 is de thuismap of een schijf van een andere gebruiker, of bevat er een; deze wordt nooit doorzocht.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>De scan kon niet worden voltooid.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>Deze map kan niet worden doorzocht.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Foutcode: %1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>CLargeFileMgr</name>
    <message>
        <location filename="../LargeFile/CLargeFileMgr.cpp" line="+65"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Dan worden alleen de tot nu toe gescande gegevens getoond.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>kan worden verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>is verwijderd,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>is verwijderd.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>kon niet worden verwijderd.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Up to %1</source>
        <translation>Tot %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>up to %1</source>
        <translation>tot %1</translation>
    </message>
</context>
<context>
    <name>CLargeFileView</name>
    <message>
        <location filename="../LargeFile/CLargeFileView.cpp" line="+24"/>
        <source>Find and Delete All the Large Files</source>
        <translation>Zoek en verwijder grote bestanden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>Vind alle bestanden die %1 of meer innemen op je computer en verwijder wat je niet nodig hebt om ruimte vrij te maken.</translation>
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
        <translation>Venster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimaliseer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Technische ondersteuning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Zoek naar updates</translation>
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
        <translation>Beoordelen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>Beide houden deze gegevens en hun lokale opslag in gebruik en schrijven ze terug: zolang ze actief zijn, kunnen alleen hun cachemappen worden gewist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 houdt deze gegevens en zijn lokale opslag in gebruik en schrijft ze terug: zolang het actief is, kunnen alleen de cachemappen worden gewist.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>Niet gelezen terwijl %1 actief was: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>Niet gelezen terwijl %1 en %2 actief waren: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 was niet actief: het slot dat het bij het laatste afsluiten op zijn profiel achterliet, is overgeslagen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 en %2 waren niet actief: de sloten die ze bij het laatste afsluiten op hun profielen achterlieten, zijn overgeslagen.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>Niet gewist terwijl %1 actief was: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>Niet gewist terwijl %1 en %2 actief waren: %3.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>Niets meer gevonden nadat %1 was afgesloten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>Niets meer gevonden nadat %1 en %2 waren afgesloten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>Gelezen nadat %1 was afgesloten: %2.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>Gelezen nadat %1 en %2 waren afgesloten: %3.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Dan worden alleen de tot nu toe gescande gegevens getoond.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>De scan kon niet worden voltooid.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Foutcode: %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>xx items gescand.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>item</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>items</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>gescand.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>gescand.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>have been erased.</source>
        <translation>gewist.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been erased.</source>
        <translation>gewist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>could not be erased.</source>
        <comment>one item</comment>
        <translation>kon niet worden gewist.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>erased, and</source>
        <comment>one item</comment>
        <translation>gewist en</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed.</source>
        <comment>one item</comment>
        <translation>mislukt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>Sluit %1 af en scan opnieuw om ze te wissen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>Sluit %1 en %2 af en scan daarna opnieuw om ze te wissen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>erased,</source>
        <translation>gewist,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>erased,</source>
        <comment>one item</comment>
        <translation>gewist,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can still be erased.</source>
        <translation>nog te wissen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>can still be erased.</source>
        <comment>one item</comment>
        <translation>nog te wissen.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>%1: gewist, maar de eigen instellingen van de browser beoordelen de bezochte sites nog steeds: ze konden niet worden herschreven.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>erased, and</source>
        <translation>gewist en</translation>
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
        <translation>mislukt.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>konden niet worden gewist.</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>Privégegevens wissen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>Online sporen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>Wis de wifi-verbindingsgeschiedenis en de browsegeschiedenis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Gebruikssporen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>Chatgegevens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>Wis de chatgeschiedenis van iMessage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>Fotorommel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Wis gebruikssporen en privégegevens van deze computer.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>Wis de recente bestanden van het bureaublad en andere gebruikssporen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>Wis de caches van de fotobibliotheek van Apple Foto&apos;s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>Mailbijlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>Wis de e-mailcache en gedownloade bestanden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>item</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>items</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>Dit proces is niet afgesloten. Druk nogmaals om het te beëindigen.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>Dit proces kan niet worden gestopt: het is al beëindigd.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>Dit proces kan niet worden gestopt: Ostrel mag het niet stoppen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>Dit proces kan niet worden gestopt: %1.</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>Vrijmaken</translation>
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
        <translation>Stoppen</translation>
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
        <translation>Met Ostrel stop je eenvoudig processen die veel CPU gebruiken.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Je computer is razendsnel!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>Geen processen om te stoppen.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> Stoppen </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>CScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="+464"/>
        <source>Erase</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+94"/>
        <source>Item</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Erasing...</source>
        <translation>Wissen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing...</source>
        <translation>Verwijderen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait, processing...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Successfully Removed!</source>
        <translation>Verwijderd!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully Erased!</source>
        <translation>Gewist!</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>have been cleaned successfully.</source>
        <translation>is opgeschoond.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed to be cleaned.</source>
        <translation>kon niet worden opgeschoond.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>is opgeschoond en</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can be cleaned.</source>
        <translation>kan nog worden opgeschoond.</translation>
    </message>
    <message>
        <location line="+176"/>
        <location line="+4"/>
        <source>Are you sure you want to stop the erase process?</source>
        <translation>Weet je zeker dat je het wissen wilt stoppen?</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>De overige privégegevens worden dan niet gewist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>De overige items worden dan niet verwijderd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>De overige bestanden worden dan niet verwijderd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelling...</source>
        <translation>Annuleren…</translation>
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
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="-29"/>
        <source>Ostrel may not read this unit&apos;s file, so it cannot enable or disable the unit.</source>
        <translation>Ostrel mag het bestand van deze unit niet lezen, dus het kan de unit niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel mag de eigenschappenlijst van deze taak niet lezen en kan de taak dus niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>Het bestand van deze unit is onleesbaar, dus Ostrel kan de unit niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>De eigenschappenlijst van deze taak is onleesbaar, dus Ostrel kan de taak niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>De eigenschappenlijst van deze taak noemt geen label, dus Ostrel kan de taak niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>Deze unit noemt geen programma om te starten (ExecStart), dus Ostrel kan haar niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>Gemaskeerd: deze service kan pas worden gestart als het masker is opgeheven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>Deze unit wordt door een andere unit gestart, dus ze kan niet op zichzelf worden in- of uitgeschakeld.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>De servicebeheerder heeft de status van deze unit niet gemeld, dus Ostrel kan haar niet in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>Er zijn beheerdersrechten nodig om dit onderdeel te wijzigen.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>&quot;%1&quot; kon niet worden uitgeschakeld.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>&quot;%1&quot; kon niet worden ingeschakeld.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>Sommige services konden niet worden gewijzigd.</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>systemctl is niet geïnstalleerd, dus services worden zonder hun status getoond en kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>Er draait geen gebruikersservicebeheerder voor jou, dus je eigen services worden zonder hun status getoond en kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>De servicebeheerder van het systeem antwoordt niet, dus systeemservices worden zonder hun status getoond en kunnen niet worden gewijzigd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>Geen enkele servicebeheerder antwoordt, dus services worden zonder hun status getoond en kunnen niet worden gewijzigd.</translation>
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
        <translation>Uitschakelen</translation>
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
        <translation>Schakel onderdelen uit die automatisch openen wanneer je inlogt.</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> Uitschakelen </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>Actie</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>Je computer is razendsnel!</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>Geen onderdelen om uit te schakelen.</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>Alle geselecteerde inlogonderdelen zijn uitgeschakeld.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>Dit inlogonderdeel kon niet worden uitgeschakeld: er mag niet in je autostartmap worden geschreven.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>Dit inlogonderdeel kon niet worden uitgeschakeld: %1.</translation>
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
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanup Complete!</source>
        <translation>Opschonen voltooid!</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Clear iTunes cache and broken downloads.</source>
        <translation>Wis de iTunes-cache en onderbroken downloads.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>Verwijder verouderde back-ups van iOS-apparaten, apps en software-updates.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>Verwijder lokale kopieën van mailbijlagen. Verwijderde bijlagen kun je opnieuw uit de e-mail ophalen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>Leeg de cache van je fotobibliotheek zonder je foto&apos;s aan te tasten.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>Ruim de oude logboeken van het systeem op, de softwarepakketten die het heeft gedownload en inlogonderdelen waarvan het programma weg is.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>Leeg de prullenbak van je bureaublad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>Wis de caches en crashrapporten van je apps die schijfruimte innemen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>Ruim de bestanden in de map Downloads op om schijfruimte vrij te maken. Je wordt gevraagd voordat ze definitief worden verwijderd.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>Verwijder schijfkopieën die je niet meer gebruikt om ruimte vrij te maken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>Verwijder chatgesprekken om ruimte vrij te maken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>Let op: de resultaten worden bijgewerkt nadat je de computer opnieuw hebt opgestart.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>Verwijder lokaal opgeslagen browsergegevens en de lijst met wifinetwerken die deze computer onthoudt, vooral onbeveiligde netwerken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>Wis de apps, documenten en servers die je onlangs hebt gebruikt, zoals de lijst met recente bestanden van het bureaublad ze bijhoudt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Schakel onderdelen uit die automatisch openen wanneer je inlogt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>Hier stop je met Ostrel eenvoudig processen die meer dan 20% CPU of meer dan 500 MB geheugen gebruiken.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>Verwijder gedeelde plug-ins van de browsers en andere netwerkapps.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>Quick Look-plug-ins zorgen voor snelle voorvertoningen van bestanden. Je kunt plug-ins verwijderen die je computer kunnen vertragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>Met Spotlight-plug-ins kan de zoekfunctie van het systeem meer soorten bestanden lezen. Met Ostrel kun je de plug-ins verwijderen die je niet nodig hebt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>Verwijder de Safari-plug-ins om je computer sneller te maken.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>Verwijder eenvoudig woordenboekextensies die je niet nodig hebt.</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>Gewijzigd op %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Weet je zeker dat je wilt stoppen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Dan worden alleen de tot nu toe gescande gegevens getoond.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>Ruim rommel op je computer grondig op om meer ruimte vrij te maken.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Maak eenvoudig ruimte vrij op je computer met snel en grondig opschonen.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>have been quickly cleaned.</source>
        <translation>snel opgeschoond.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can be deeply cleaned.</source>
        <translation>grondig op te schonen.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>have been deeply cleaned.</source>
        <translation>grondig opgeschoond.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>could not be cleaned.</source>
        <translation>kon niet worden opgeschoond.</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>De systeemmappen zijn niet gescand: geen programma kon om het beheerderswachtwoord vragen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>De systeemmappen zijn niet gescand: het beheerderswachtwoord is niet opgegeven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>De systeemmappen zijn niet gescand: het programma moet geïnstalleerd zijn waar alleen root het mag wijzigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>De systeemmappen zijn niet gescand: de scan is uitgevoerd zonder beheerdersrechten.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>Installeer pkexec en start een polkit-authenticatieagent; scan daarna opnieuw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>Scan opnieuw en geef het wachtwoord van een beheerder op.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>Kopieer de map van het programma naar een map die alleen root mag wijzigen, zoals /opt, en start het daar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>Scan opnieuw om om het beheerderswachtwoord gevraagd te worden.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>Grondig opschonen</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>De scan kon niet worden voltooid.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>Foutcode: %1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>Gewijzigd sinds de scan; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>Er zijn beheerdersrechten nodig om dit onderdeel te verwijderen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>Sluit %1 af om dit item te wissen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>het programma dat het gebruikt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>De taakserver kon niet worden bereikt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>De kopieën ervan zijn niet meer bekend; scan opnieuw om het te verwijderen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>Niet wat de scan vond; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>Niet voltooid; probeer het opnieuw.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>Kon niet worden verwijderd: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>De scan van de taakserver heeft het niet vermeld; scan opnieuw om het te verwijderen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>Het is van een andere gebruiker; de taakserver verwijdert het niet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>Het ligt buiten de mappen die de taakserver opschoont; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Dit bestand is van een andere gebruiker; het kan niet vanuit je account worden verwijderd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>Hetzelfde bestand als de bewaarde kopie; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>In gebruik door een actief programma; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>Niet gevonden; er is niets verwijderd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>Bestanden van een andere gebruiker erin zijn bewaard, met de mappen die ze bevatten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>Een editor heeft het geopend; bewaard.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>Gewist, maar de eigen instellingen van de browser beoordelen de bezochte sites nog steeds: ze konden niet worden herschreven.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>Niet verwijderd en niet terug onder haar naam gezet: ze wacht in haar map onder een verborgen naam tot de volgende scan naar duplicaten haar terugzet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>Niet verwijderd en niet terug onder haar naam gezet (%1): ze wacht in haar map als %2 tot de volgende scan naar duplicaten haar terugzet.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>Dit item kon niet worden verwijderd.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>Sommige items konden niet worden verwijderd; de markering van elk item vertelt waarom.</translation>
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
        <translation>Stop</translation>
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
        <translation>Stop de volgende apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>Stop alle</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>Stop eerst de volgende apps voordat je verdergaat.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>1 item (%1) definitief verwijderen? Het kan niet worden teruggezet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>%1 items (%2) definitief verwijderen? Ze kunnen niet worden teruggezet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>1 bestand (%1) definitief verwijderen? Het kan niet worden teruggezet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>%1 bestanden (%2) definitief verwijderen? Ze kunnen niet worden teruggezet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>Prullenbak (1 item, %1) definitief legen? De inhoud kan niet worden teruggezet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>Prullenbak (%1 items, %2) definitief legen? De inhoud kan niet worden teruggezet.</translation>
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
        <translation>in totaal</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in total,</source>
        <translation>in totaal,</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>geselecteerd.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>Soort</translation>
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
        <translation>Ostrel kan de map %1 niet lezen. Herstel de rechten ervan om deze te scannen.</translation>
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
        <translation>Let op:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Het programma wordt opnieuw gestart om de wijzigingen toe te passen.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>Kies een taal</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../App/LanguageSelectView.cpp" line="+67"/>
        <location line="+4"/>
        <source>Language</source>
        <translation>Taal</translation>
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
        <translation>De resultaten verlaten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>De resultaten van de scan worden verwijderd.</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>Weet je zeker dat je het programma wilt stoppen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>Het proces wordt dan onderbroken en het opschonen blijft onvolledig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>Het proces wordt dan onderbroken.</translation>
    </message>
</context>
<context>
    <name>MainViewClass</name>
    <message>
        <location filename="../App/MainView.ui" line="+330"/>
        <source>Clean Up Junk</source>
        <translation>Rommel opruimen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Large Files</source>
        <translation>Grote bestanden</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>Duplicaten verwijderen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>Privégegevens wissen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>Computer versnellen</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>Apps en extensies</translation>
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
        <translation>Systeemrommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>Prullenmand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>App-rommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes-rommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS-rommel</translation>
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
        <translation>Oude schijfkopieën</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>Chatgegevens</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>Recente apps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>Recente servers</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>Berichten</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>Mailbijlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>Fotorommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>Online sporen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Gebruikssporen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>Internetextensies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>Quick Look-extensies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>Spotlight-extensies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Safari-extensies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>Woordenboekextensies</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>Systeemlogbestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Xcode-rommel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>Verouderde updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>Beschadigde voorkeuren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>Beschadigde inlogonderdelen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>Systeemcache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>iTunes-cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>Onderbroken downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>App-cache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>App-logbestanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>Back-ups van iOS-apparaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>iOS-apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>iOS-software-updates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>Gedownloade mailbijlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>Fotocache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>Gezichtencache</translation>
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
        <translation>Open netwerken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>Beveiligde netwerken</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>Recente documenten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>HTML5-opslag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>Invulgegevens</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>Laatste sessie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>Browsegeschiedenis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>Downloadgeschiedenis</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Document</translation>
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
        <translation>Archief</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Overig</translation>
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
        <translation>Vrijmaken</translation>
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
        <translation>Maak RAM vrij zodat je computer meer geheugen heeft en sneller werkt.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Je computer is razendsnel!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>RAM vrijmaken is niet nodig.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> Vrijmaken </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Actie</translation>
    </message>
</context>
<context>
    <name>ScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="-575"/>
        <source>in total</source>
        <translation>in totaal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in total,</source>
        <translation>in totaal,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>geselecteerd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>geselecteerd.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>Opschonen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Wis gebruikssporen en privégegevens van deze computer.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Startpagina</translation>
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
        <translation>Deze gegevens konden niet worden gelezen wegens onvoldoende rechten.</translation>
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
        <translation>Dit zijn de services die systemd voor je start als je inlogt, en de services die het voor het systeem start. Je kunt ze hier in- of uitschakelen.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Disable </source>
        <translation> Uitschakelen </translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+288"/>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+288"/>
        <source>Operation</source>
        <translation>Actie</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Disabled Items</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> Inschakelen </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>Status onbekend</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>Je computer is razendsnel!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>Geen services om te beheren.</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>Ruim je computer op</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Maak eenvoudig ruimte vrij op je computer met snel en grondig opschonen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Quick Clean</source>
        <translation>Snel opschonen</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Deep Clean</source>
        <translation>Grondig opschonen</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>System Junk</source>
        <translation>Systeemrommel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>App-rommel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>Prullenmand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>iTunes-rommel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>iOS-rommel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>Oude schijfkopieën</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Scannen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Used:</source>
        <translation>Laatst gebruikt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Cleaned Size:</source>
        <translation>Laatst opgeschoond:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Space:</source>
        <translation>Beschikbare ruimte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>Gebruikte ruimte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>Scannen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>Je computer is heel schoon!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Need to Be Cleaned:</source>
        <translation>Op te schonen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>View Details</source>
        <translation>Details bekijken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>ZxAbout</name>
    <message>
        <location filename="../App/ZxAbout.ui" line="+344"/>
        <source>Copyright © Korvane. All rights reserved.</source>
        <translation>Copyright © Korvane. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>Houd je computer schoon, privé en snel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>Versie: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane maakt kleine, zorgvuldige tools die je computer schoon en snel houden. Ze komen alleen aan wat jij kiest.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No</source>
        <translation>Nee</translation>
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
