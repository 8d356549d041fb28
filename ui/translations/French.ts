<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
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
        <translation>Désactivez les éléments d&apos;ouverture et les services de démarrage, arrêtez les processus gourmands et libérez de la RAM pour accélérer votre ordinateur.</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>Éléments d&apos;ouverture</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Désactivez les éléments qui s&apos;ouvrent automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>Processus gourmands</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>Services de démarrage</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>Désactivez les services que systemd démarre pour vous à l&apos;ouverture de session, et ceux du système.</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>Accélérez votre ordinateur</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>Arrêtez les programmes qui sollicitent fortement le processeur de votre ordinateur.</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>Libérer la RAM</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>Libérez de la RAM pour disposer de plus de mémoire.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>Commencer</translation>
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
        <translation>Nettoyez, protégez et accélérez votre ordinateur.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>La réponse du service de mise à jour ne contenait aucun numéro de version.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>Le service de mise à jour n&apos;a indiqué aucun texte de la mise à jour.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>Le service de mise à jour a répondu&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>Le service de mise à jour n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>La réponse du service de mise à jour était trop longue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>Le service de mise à jour a renvoyé vers une adresse que le programme n&apos;ouvre pas.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>Le service de mise à jour n&apos;a pas pu être joint&#xa0;: %1.</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>Impossible de rechercher des mises à jour.</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel s&apos;exécute en tant que root et ne lance en tant que root ni navigateur web ni aucun autre programme du bureau. Ouvrez vous-même cette adresse&#xa0;:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>Le bureau n&apos;a pas pu ouvrir cette adresse (%1). Ouvrez-la vous-même&#xa0;:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>aucun programme n&apos;est configuré pour les adresses e-mail</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>Le bureau n&apos;a pas pu ouvrir cette adresse. Ouvrez-la vous-même&#xa0;:</translation>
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
        <translation>Désinstaller</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>Jamais utilisée</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>Moins de 3 jours</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>Moins d&apos;une semaine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>Moins d&apos;un mois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>Moins de 3 mois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>Moins d&apos;un an</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>Désinstallation…</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>xx extensions au total.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>extension</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>extensions</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>au total.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>Aucune extension trouvée.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>Aucune des extensions de navigateur ou du système que cette page supprime n&apos;est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>removed.</source>
        <translation>supprimées.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>removed.</source>
        <comment>one item</comment>
        <translation>supprimée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be removed.</source>
        <translation>n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>n&apos;a pas pu être supprimée.</translation>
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
        <translation>Gérez les applications et extensions de votre ordinateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>Désinstallez les applications peu utilisées ou volumineuses avec leurs fichiers restants, ou cherchez des extensions à supprimer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>Désinstaller des apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>Supprimer des extensions</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>Gérez les applications de votre ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>Désinstallez les applications peu utilisées ou volumineuses.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>Chargement des applications…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>Chargement des extensions…</translation>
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
        <translation>Gérez toutes les applications de votre ordinateur</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>Date d&apos;installation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>Échec de la désinstallation. Revenez à l&apos;accueil et réessayez.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>Désinstaller %1 définitivement&#xa0;? Ses fichiers ne pourront pas être restaurés.</translation>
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
        <translation>La base de données est verrouillée ou endommagée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>Effacement non terminé.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>Profil&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>Ne libère rien&#xa0;: d&apos;autres noms de ce fichier, absents de cette liste, le gardent sur le disque.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>Ne libère rien&#xa0;: d&apos;autres fichiers partagent ses blocs (copies reflink, instantanés).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>Compté une fois, avec un autre nom de ce fichier dans cette liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>Compressé sur le disque&#xa0;: le supprimer libère moins que sa taille.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Ce fichier appartient à un autre utilisateur&#xa0;; il ne peut pas être supprimé depuis votre compte.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>La recherche de doublons sur votre ordinateur ne se poursuivra pas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>peuvent être supprimés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>ont été supprimés,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>ont été supprimés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>n&apos;ont pas pu être supprimés.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>Aucun fichier volumineux trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>Aucun doublon trouvé.</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>Il ne restera aucune copie de ces fichiers sur cet ordinateur.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Les fichiers restants ne seront pas supprimés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>1 fichier a été supprimé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>%1 fichiers ont été supprimés.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>Supprimez les doublons de votre ordinateur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>Choisissez un dossier dans lequel rechercher les doublons.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>Dossier&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>Impossible de lancer l&apos;analyse. Veuillez réessayer.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 est l&apos;un des dossiers propres au système, qui ne sont jamais analysés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 contient les disques montés sur cet ordinateur. Choisissez plutôt un disque monté pour vous, comme une clé USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 contient des sauvegardes, une photothèque ou une application, qui ne sont jamais analysées.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 est le dossier personnel ou un disque d&apos;un autre utilisateur, ou en contient un&#xa0;; il n&apos;est jamais analysé.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>L&apos;analyse n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>Ce dossier ne peut pas être analysé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CLargeFileMgr</name>
    <message>
        <location filename="../LargeFile/CLargeFileMgr.cpp" line="+65"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Seules les données déjà analysées seront affichées.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>peuvent être supprimés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>ont été supprimés,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>ont été supprimés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Up to %1</source>
        <translation>Jusqu&apos;à %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>up to %1</source>
        <translation>jusqu&apos;à %1</translation>
    </message>
</context>
<context>
    <name>CLargeFileView</name>
    <message>
        <location filename="../LargeFile/CLargeFileView.cpp" line="+24"/>
        <source>Find and Delete All the Large Files</source>
        <translation>Trouvez et supprimez les fichiers volumineux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>Repérez tous les fichiers qui occupent %1 ou plus sur votre ordinateur et supprimez ceux dont vous n&apos;avez plus besoin pour libérer de l&apos;espace.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <location filename="../App/CMenuView.cpp" line="+27"/>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Réduire/agrandir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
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
        <translation>Donner un avis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>Les deux gardent ces données et leur stockage local en cours d&apos;utilisation et les réécrivent&#xa0;: tant qu&apos;ils sont ouverts, seuls leurs dossiers de cache peuvent être effacés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 garde ces données et son stockage local en cours d&apos;utilisation et les réécrit&#xa0;: tant qu&apos;il est ouvert, seuls ses dossiers de cache peuvent être effacés.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>Non lus pendant l&apos;exécution de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>Non lus pendant l&apos;exécution de %1 et de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 n&apos;était pas ouvert&#xa0;: le verrou laissé sur son profil à sa dernière fermeture a été ignoré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 et %2 n&apos;étaient pas ouverts&#xa0;: les verrous laissés sur leurs profils à leur dernière fermeture ont été ignorés.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>Non effacés pendant l&apos;exécution de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>Non effacés pendant l&apos;exécution de %1 et de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>Rien d&apos;autre n&apos;a été trouvé après la fermeture de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>Rien d&apos;autre n&apos;a été trouvé après la fermeture de %1 et de %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>Lus après la fermeture de %1&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>Lus après la fermeture de %1 et de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Seules les données déjà analysées seront affichées.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>L&apos;analyse n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>xx éléments analysés.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>élément</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>éléments</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>analysés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>analysé.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>have been erased.</source>
        <translation>effacés.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been erased.</source>
        <translation>effacé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>could not be erased.</source>
        <comment>one item</comment>
        <translation>n&apos;a pas pu être effacé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>erased, and</source>
        <comment>one item</comment>
        <translation>effacé et</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed.</source>
        <comment>one item</comment>
        <translation>en échec.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>Quittez %1 et relancez l&apos;analyse pour les effacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>Quittez %1 et %2, puis relancez l&apos;analyse pour les effacer.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>erased,</source>
        <translation>effacés,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>erased,</source>
        <comment>one item</comment>
        <translation>effacé,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can still be erased.</source>
        <translation>encore à effacer.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>can still be erased.</source>
        <comment>one item</comment>
        <translation>encore à effacer.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>%1 : effacé, mais les réglages propres au navigateur notent toujours les sites visités : ils n&apos;ont pas pu être réécrits.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>erased, and</source>
        <translation>effacés et</translation>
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
        <translation>en échec.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>n&apos;ont pas pu être effacés.</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>Effacer les données privées</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>Traces en ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>Effacez l&apos;historique des connexions Wi-Fi et l&apos;historique de navigation.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Traces d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>Effacez l&apos;historique des conversations iMessage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>Déchets photo</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Effacez les traces d&apos;utilisation et les données privées de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>Effacez les fichiers récents du bureau et les autres traces d&apos;utilisation.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>Effacez les caches de la photothèque de Photos d&apos;Apple.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>Pièces jointes Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>Effacez le cache de Mail et les fichiers téléchargés.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>élément</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>éléments</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>Ce processus ne s&apos;est pas arrêté. Appuyez de nouveau pour y mettre fin.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>Impossible d&apos;arrêter ce processus&#xa0;: il est déjà terminé.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>Impossible d&apos;arrêter ce processus&#xa0;: Ostrel n&apos;est pas autorisé à l&apos;arrêter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>Impossible d&apos;arrêter ce processus&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>Libérer</translation>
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
        <translation>Arrêter</translation>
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
        <translation>Ostrel vous aide à arrêter facilement les processus gourmands en processeur.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Votre ordinateur est très rapide !</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>Aucun processus à arrêter.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> Arrêter </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>CScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="+464"/>
        <source>Erase</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+94"/>
        <source>Item</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Erasing...</source>
        <translation>Effacement…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing...</source>
        <translation>Suppression…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait, processing...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Successfully Removed!</source>
        <translation>Suppression réussie&#xa0;!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully Erased!</source>
        <translation>Effacement réussi&#xa0;!</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>have been cleaned successfully.</source>
        <translation>ont été nettoyés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed to be cleaned.</source>
        <translation>n&apos;ont pas pu être nettoyés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>ont été nettoyés et</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can be cleaned.</source>
        <translation>peuvent encore être nettoyés.</translation>
    </message>
    <message>
        <location line="+176"/>
        <location line="+4"/>
        <source>Are you sure you want to stop the erase process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;effacement&#xa0;?</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>Les données privées restantes ne seront pas effacées.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>Les éléments restants ne seront pas supprimés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Les fichiers restants ne seront pas supprimés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelling...</source>
        <translation>Annulation…</translation>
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
        <translation>Désactiver</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="-29"/>
        <source>Ostrel may not read this unit&apos;s file, so it cannot enable or disable the unit.</source>
        <translation>Ostrel n&apos;a pas le droit de lire le fichier de cette unité : il ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel n&apos;a pas le droit de lire la liste de propriétés de cette tâche : il ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>Le fichier de cette unité est illisible : Ostrel ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>La liste de propriétés de cette tâche est illisible : Ostrel ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>La liste de propriétés de cette tâche ne contient aucun libellé (Label) : Ostrel ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>Cette unité ne nomme aucun programme à lancer (ExecStart) : Ostrel ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>Masqué : ce service ne peut pas être démarré tant qu&apos;il n&apos;est pas démasqué.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>Cette unité est lancée par une autre unité : elle ne peut donc pas être activée ou désactivée seule.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>Le gestionnaire de services n&apos;a pas indiqué l&apos;état de cette unité : Ostrel ne peut donc ni l&apos;activer ni la désactiver.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>Des droits d&apos;administrateur sont nécessaires pour modifier cet élément.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>« %1 » n&apos;a pas pu être désactivé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>« %1 » n&apos;a pas pu être activé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>Certains services n&apos;ont pas pu être modifiés.</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>systemctl n&apos;est pas installé : les services sont donc listés sans leur état et ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>Aucun gestionnaire de services utilisateur ne tourne pour vous : vos propres services sont donc listés sans leur état et ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>Le gestionnaire de services du système ne répond pas : les services système sont donc listés sans leur état et ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>Aucun gestionnaire de services ne répond : les services sont donc listés sans leur état et ne peuvent pas être modifiés.</translation>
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
        <translation>Désactiver</translation>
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
        <translation>Désactivez les éléments qui s&apos;ouvrent automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> Désactiver </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>Éléments activés</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>Votre ordinateur est très rapide !</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>Aucun élément à désactiver.</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>Tous les éléments d&apos;ouverture sélectionnés ont été désactivés.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>Cet élément d&apos;ouverture n&apos;a pas pu être désactivé : votre dossier de démarrage automatique n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>Cet élément d&apos;ouverture n&apos;a pas pu être désactivé : %1.</translation>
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
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanup Complete!</source>
        <translation>Nettoyage terminé&#xa0;!</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Clear iTunes cache and broken downloads.</source>
        <translation>Effacez le cache iTunes et les téléchargements interrompus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>Supprimez les sauvegardes d&apos;appareils iOS, apps et mises à jour obsolètes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>Supprimez les copies locales des pièces jointes. Vous pourrez les récupérer à nouveau depuis l&apos;e-mail.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>Videz le cache de votre photothèque sans toucher à vos photos.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>Nettoyez les anciens journaux du système, les paquets logiciels qu&apos;il a téléchargés et les éléments d&apos;ouverture dont le programme a disparu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>Videz la corbeille de votre bureau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>Effacez les caches et les rapports de plantage de vos applications qui occupent de l&apos;espace disque.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>Nettoyez les fichiers du dossier Téléchargements pour libérer de l&apos;espace disque. Une confirmation vous est demandée avant leur suppression définitive.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>Supprimez les images disque que vous n&apos;utilisez plus pour libérer de l&apos;espace.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>Supprimez les conversations pour libérer de l&apos;espace.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>Remarque&#xa0;: les résultats du nettoyage seront actualisés après le redémarrage de votre ordinateur.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>Supprimez les données stockées localement par les navigateurs et la liste des réseaux Wi-Fi mémorisés par cet ordinateur, en particulier les réseaux non sécurisés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>Effacez les applications, documents et serveurs utilisés récemment, tels que la liste des fichiers récents du bureau les conserve.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Désactivez les éléments qui s&apos;ouvrent automatiquement à l&apos;ouverture de session.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>Ici, Ostrel vous aide à arrêter facilement les processus qui utilisent plus de 20&#xa0;% du processeur ou plus de 500&#xa0;Mo de mémoire.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>Supprimez les plug-ins partagés des navigateurs et autres applications réseau.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>Les plug-ins Coup d&apos;œil créent des aperçus rapides des fichiers. Vous pouvez supprimer ceux qui risquent de ralentir votre ordinateur.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>Les plug-ins Spotlight permettent à la recherche du système de lire d&apos;autres types de fichiers. Vous pouvez supprimer avec Ostrel ceux dont vous n&apos;avez pas besoin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>Supprimez les plug-ins Safari pour accélérer votre ordinateur.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>Supprimez facilement les extensions de dictionnaire dont vous n&apos;avez pas besoin.</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>Modifié le %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>Voulez-vous vraiment arrêter l&apos;opération&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Seules les données déjà analysées seront affichées.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>Nettoyez en profondeur les déchets de votre ordinateur pour libérer de l&apos;espace.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Libérez de l&apos;espace sur votre ordinateur grâce au nettoyage rapide et approfondi.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>have been quickly cleaned.</source>
        <translation>supprimés par le nettoyage rapide.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can be deeply cleaned.</source>
        <translation>à supprimer par le nettoyage approfondi.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>have been deeply cleaned.</source>
        <translation>supprimés par le nettoyage approfondi.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>could not be cleaned.</source>
        <translation>n&apos;ont pas pu être nettoyés.</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>Les dossiers système n&apos;ont pas été analysés&#xa0;: aucun programme n&apos;a pu demander le mot de passe d&apos;administrateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>Les dossiers système n&apos;ont pas été analysés&#xa0;: le mot de passe d&apos;administrateur n&apos;a pas été donné.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>Les dossiers système n&apos;ont pas été analysés&#xa0;: le programme doit être installé là où seul root peut le modifier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>Les dossiers système n&apos;ont pas été analysés&#xa0;: l&apos;analyse s&apos;est faite sans droits d&apos;administrateur.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>Installez pkexec et démarrez un agent d&apos;authentification polkit, puis relancez l&apos;analyse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>Relancez l&apos;analyse et saisissez le mot de passe d&apos;un administrateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>Copiez le dossier du programme dans un dossier que seul root peut modifier, comme /opt, et lancez-le depuis celui-ci.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>Relancez l&apos;analyse pour que le mot de passe administrateur vous soit demandé.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>Nettoyage approfondi</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>L&apos;analyse n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>Code d&apos;erreur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>Modifié depuis l&apos;analyse&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>Des droits d&apos;administrateur sont nécessaires pour supprimer cet élément.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>Quittez %1 pour effacer cet élément.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>le programme qui l&apos;utilise</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>Le serveur de tâches n&apos;a pas pu être joint.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>Ses copies ne sont plus connues&#xa0;; relancez l&apos;analyse pour le supprimer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>Ce n&apos;est pas ce que l&apos;analyse a trouvé&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>Non terminé&#xa0;; réessayez.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>Impossible de supprimer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>L&apos;analyse du serveur de tâches ne l&apos;a pas listé&#xa0;; relancez l&apos;analyse pour le supprimer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>Il appartient à un autre utilisateur&#xa0;; le serveur de tâches ne le supprime pas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>Il se trouve hors des dossiers que le serveur de tâches nettoie&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Ce fichier appartient à un autre utilisateur&#xa0;; il ne peut pas être supprimé depuis votre compte.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>Même fichier que la copie conservée&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>Utilisé par un programme en cours d&apos;exécution&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>Introuvable&#xa0;; rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>Les fichiers d&apos;un autre utilisateur qu&apos;il contient ont été conservés, avec les dossiers qui les contiennent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>Un éditeur l&apos;a ouvert&#xa0;; conservé.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>Effacé, mais les réglages propres au navigateur notent toujours les sites visités : ils n&apos;ont pas pu être réécrits.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>Ni supprimée ni remise sous son nom&#xa0;: elle attend dans son dossier sous un nom caché jusqu&apos;à ce que la prochaine analyse des doublons la remette en place.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>Ni supprimée ni remise sous son nom (%1)&#xa0;: elle attend dans son dossier sous le nom %2 jusqu&apos;à ce que la prochaine analyse des doublons la remette en place.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>Cet élément n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>Certains éléments n&apos;ont pas pu être supprimés&#xa0;; la marque de chacun indique pourquoi.</translation>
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
        <translation>Quitter</translation>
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
        <translation>Quittez les applications suivantes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>Tout quitter</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>Veuillez quitter les applications suivantes avant de continuer.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>Supprimer définitivement 1 élément (%1)&#xa0;? Il ne pourra pas être restauré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>Supprimer définitivement %1 éléments (%2)&#xa0;? Ils ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>Supprimer définitivement 1 fichier (%1)&#xa0;? Il ne pourra pas être restauré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>Supprimer définitivement %1 fichiers (%2)&#xa0;? Ils ne pourront pas être restaurés.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>Vider définitivement la corbeille (1 élément, %1)&#xa0;? Son contenu ne pourra pas être restauré.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>Vider définitivement la corbeille (%1 éléments, %2)&#xa0;? Son contenu ne pourra pas être restauré.</translation>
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
        <translation>au total</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in total,</source>
        <translation>au total,</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>sélectionnés</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>sélectionnés.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>Type</translation>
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
        <translation>Ostrel ne peut pas lire le dossier %1. Corrigez ses autorisations pour l&apos;analyser.</translation>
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
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The program will restart in order to apply the changes.</source>
        <translation>Le programme va redémarrer pour appliquer les modifications.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>Veuillez choisir une langue</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../App/LanguageSelectView.cpp" line="+67"/>
        <location line="+4"/>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Quitter les résultats&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>Les résultats de l&apos;analyse seront perdus.</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>Voulez-vous vraiment quitter l&apos;application&#xa0;?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>L&apos;opération en cours sera interrompue et le nettoyage restera incomplet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>L&apos;opération en cours sera interrompue.</translation>
    </message>
</context>
<context>
    <name>MainViewClass</name>
    <message>
        <location filename="../App/MainView.ui" line="+330"/>
        <source>Clean Up Junk</source>
        <translation>Nettoyer les déchets</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Large Files</source>
        <translation>Supprimer les gros fichiers</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>Supprimer les doublons</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>Effacer les données privées</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>Accélérer l&apos;ordinateur</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>Apps et extensions</translation>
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
        <translation>Déchets système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>Déchets d&apos;apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>Déchets iTunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>Déchets iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Unused Disk Images</source>
        <translation>Images disque</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>Discussions</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>Applications récentes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>Serveurs récents</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>Pièces jointes Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>Déchets photo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>Traces en ligne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Traces d&apos;utilisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>Extensions Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>Extensions Coup d&apos;œil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>Extensions Spotlight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Extensions Safari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>Extensions de dictionnaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>Journaux système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Déchets Xcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>Mises à jour obsolètes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>Préférences endommagées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>Éléments d&apos;ouverture endommagés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>Cache système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>Cache iTunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>Téléchargements interrompus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>Cache des apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>Journaux des apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>Sauvegardes d&apos;appareils iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>Apps iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>Mises à jour iOS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>Pièces jointes téléchargées</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>Cache des photos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>Cache des visages</translation>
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
        <translation>Réseaux ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>Réseaux sécurisés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>Stockage HTML5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>Remplissage automatique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>Dernière session</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>Historique de navigation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>Historique des téléchargements</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>Image</translation>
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
        <translation>Vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Autre</translation>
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
        <translation>Libérer</translation>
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
        <translation>Libérez de la RAM pour disposer de plus de mémoire et accélérer votre ordinateur.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>Votre ordinateur est très rapide !</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>Inutile de libérer de la RAM.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> Libérer </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>ScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="-575"/>
        <source>in total</source>
        <translation>au total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in total,</source>
        <translation>au total,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>sélectionnés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>sélectionnés.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>Veuillez patienter…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Effacez les traces d&apos;utilisation et les données privées de cet ordinateur.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Accueil</translation>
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
        <translation>Ces données n&apos;ont pas pu être lues faute d&apos;autorisation.</translation>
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
        <translation>Voici les services que systemd démarre pour vous à l&apos;ouverture de session, et ceux qu&apos;il démarre pour le système. Vous pouvez les activer ou les désactiver ici.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>Éléments activés</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Disable </source>
        <translation> Désactiver </translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+288"/>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+288"/>
        <source>Operation</source>
        <translation>Action</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Disabled Items</source>
        <translation>Éléments désactivés</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> Activer </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>Votre ordinateur est très rapide !</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>Aucun service à gérer.</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>Nettoyez votre ordinateur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Libérez de l&apos;espace sur votre ordinateur grâce au nettoyage rapide et approfondi.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Quick Clean</source>
        <translation>Nettoyage rapide</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Deep Clean</source>
        <translation>Nettoyage approfondi</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>System Junk</source>
        <translation>Déchets système</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>Déchets d&apos;apps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>Déchets iTunes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>Déchets iOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>Images disque inutilisées</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Used:</source>
        <translation>Dernière utilisation&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Cleaned Size:</source>
        <translation>Dernier nettoyage&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Space:</source>
        <translation>Espace disponible&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>Espace occupé&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>Votre ordinateur est très propre !</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Need to Be Cleaned:</source>
        <translation>À nettoyer&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>View Details</source>
        <translation>Voir les détails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ZxAbout</name>
    <message>
        <location filename="../App/ZxAbout.ui" line="+344"/>
        <source>Copyright © Korvane. All rights reserved.</source>
        <translation>Copyright © Korvane. Tous droits réservés.</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>Un ordinateur propre, privé et rapide.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>Version&#xa0;: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane conçoit de petits outils soignés qui gardent votre ordinateur propre et rapide. Ils ne touchent qu&apos;à ce que vous choisissez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Support:</source>
        <translation>Assistance&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home:</source>
        <translation>Site web&#xa0;:</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Oui</translation>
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
