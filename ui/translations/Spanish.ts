<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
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
        <translation>Desactiva ítems de inicio y servicios de inicio, desactiva los procesos que más consumen y libera RAM para que tu ordenador vaya más rápido.</translation>
    </message>
    <message>
        <location line="+128"/>
        <location line="+695"/>
        <source>Disable Login Items</source>
        <translation>Desactivar ítems de inicio</translation>
    </message>
    <message>
        <location line="-682"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Desactiva los ítems que se abren automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <location line="+97"/>
        <location line="+767"/>
        <source>Deactivate Heavy Consumers</source>
        <translation>Desactivar procesos pesados</translation>
    </message>
    <message>
        <location line="-657"/>
        <location line="+566"/>
        <source>Disable Startup Services</source>
        <translation>Desactivar servicios de inicio</translation>
    </message>
    <message>
        <location line="-553"/>
        <source>Turn off the services systemd starts for you at login, and the system&apos;s.</source>
        <translation>Desactiva los servicios que systemd inicia para ti al iniciar sesión, y los del sistema.</translation>
    </message>
    <message>
        <location line="-440"/>
        <location line="+754"/>
        <source>Make Your Computer Run Faster</source>
        <translation>Haz que tu ordenador vaya más rápido</translation>
    </message>
    <message>
        <location line="-424"/>
        <source>Deactivate the programs which heavily consume CPU on your computer.</source>
        <translation>Desactiva los programas que consumen mucha CPU en tu ordenador.</translation>
    </message>
    <message>
        <location line="+207"/>
        <location line="+638"/>
        <source>Free Up RAM</source>
        <translation>Liberar RAM</translation>
    </message>
    <message>
        <location line="-625"/>
        <source>Free up RAM to create more free space for you.</source>
        <translation>Libera RAM para disponer de más memoria libre.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Start Now</source>
        <translation>Empezar ahora</translation>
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
        <translation>Limpia, protege y acelera tu ordenador.</translation>
    </message>
    <message>
        <location line="+87"/>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="+120"/>
        <source>The update service&apos;s answer held no version number.</source>
        <translation>La respuesta del servicio de actualizaciones no contenía ningún número de versión.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No update is available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update service named no text of the update.</source>
        <translation>El servicio de actualizaciones no indicó ningún texto de la actualización.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The update service answered: %1.</source>
        <translation>El servicio de actualizaciones respondió: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service did not answer in time.</source>
        <translation>El servicio de actualizaciones no respondió a tiempo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service&apos;s answer was too long.</source>
        <translation>La respuesta del servicio de actualizaciones era demasiado larga.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The update service pointed to an address the program does not open.</source>
        <translation>El servicio de actualizaciones remitió a una dirección que el programa no abre.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The update service could not be reached: %1.</source>
        <translation>No se ha podido contactar con el servicio de actualizaciones: %1.</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.ui" line="+78"/>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../App/AutoUpdate.cpp" line="-84"/>
        <source>Unable to check for updates.</source>
        <translation>No se ha podido comprobar si hay actualizaciones.</translation>
    </message>
</context>
<context>
    <name>CAccelerateView</name>
    <message>
        <location filename="../Accelerate/CAccelerateView.cpp" line="+243"/>
        <source>Start Now</source>
        <translation>Empezar ahora</translation>
    </message>
</context>
<context>
    <name>CAddressOpener</name>
    <message>
        <location filename="../Shell/AddressOpener.cpp" line="+83"/>
        <source>Ostrel runs as root, and starts no web browser or other program of the desktop as root. Open this address yourself:</source>
        <translation>Ostrel se ejecuta como root y no inicia como root ningún navegador web ni otro programa del escritorio. Abra usted mismo esta dirección:</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+29"/>
        <location line="+27"/>
        <source>The desktop could not open this address (%1). Open it yourself:</source>
        <translation>El escritorio no pudo abrir esta dirección (%1). Ábrala usted mismo:</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>no program is set up for mail addresses</source>
        <translation>no hay ningún programa configurado para las direcciones de correo</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The desktop could not open this address. Open it yourself:</source>
        <translation>El escritorio no pudo abrir esta dirección. Ábrala usted mismo:</translation>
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
        <translation>Desinstalar</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+20"/>
        <source>Never Used</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Within 3 Days</source>
        <translation>Últimos 3 días</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 3 Months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Within 1 Year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Uninstalling...</source>
        <translation>Desinstalando...</translation>
    </message>
</context>
<context>
    <name>CAppManageMgr</name>
    <message>
        <location filename="../AppManage/CAppManageMgr.cpp" line="+330"/>
        <source>xx extensions in total.</source>
        <translation>xx extensiones en total.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+52"/>
        <source>extension</source>
        <translation>extensión</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+52"/>
        <source>extensions</source>
        <translation>extensiones</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>in total.</source>
        <translation>en total.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No extensions found.</source>
        <translation>No se han encontrado extensiones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>None of the browser or system extensions this page removes is installed on this computer.</source>
        <translation>Ninguna de las extensiones de navegador o del sistema que elimina esta página está instalada en este ordenador.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>removed.</source>
        <translation>eliminadas.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>removed.</source>
        <comment>one item</comment>
        <translation>eliminada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>could not be removed.</source>
        <translation>no se han podido eliminar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>could not be removed.</source>
        <comment>one item</comment>
        <translation>no se ha podido eliminar.</translation>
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
        <translation>Gestiona las apps y extensiones de tu ordenador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall the applications you seldom use or that take much space, with their leftover files, or look for extensions to remove.</source>
        <translation>Desinstala las apps que apenas usas o que ocupan mucho espacio, con sus archivos restantes, o busca extensiones que eliminar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Uninstall Applications</source>
        <translation>Desinstalar apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Extensions</source>
        <translation>Eliminar extensiones</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>View Items</source>
        <translation>Ver elementos</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Manage the Applications on Your Computer</source>
        <translation>Gestiona las apps de tu ordenador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uninstall infrequently used or large memory occupied applications.</source>
        <translation>Desinstala las apps que apenas usas o que ocupan mucho espacio.</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Loading Apps...</source>
        <translation>Cargando apps...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Loading extensions...</source>
        <translation>Cargando extensiones...</translation>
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
        <translation>Gestiona todas las apps de tu ordenador</translation>
    </message>
    <message>
        <location line="-251"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Install Date</source>
        <translation>Instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Frequency</source>
        <translation>Uso</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No Results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <location line="+222"/>
        <source>Uninstall failed. Please return to Home page and try again.</source>
        <translation>No se ha podido desinstalar. Vuelve a la página de inicio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+93"/>
        <source>Uninstall %1 permanently? Its files cannot be restored.</source>
        <translation>¿Desinstalar %1 de forma permanente? Sus archivos no se podrán restaurar.</translation>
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
        <translation>La base de datos está bloqueada o dañada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Erase not finished.</source>
        <translation>Borrado no terminado.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Profile: %1</source>
        <translation>Perfil: %1</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Frees nothing: other names of this file, not in this list, keep it on the disk.</source>
        <translation>No libera nada: otros nombres de este archivo, fuera de esta lista, lo mantienen en el disco.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Frees nothing: other files share its blocks (reflink copies, snapshots).</source>
        <translation>No libera nada: otros archivos comparten sus bloques (copias reflink, instantáneas).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Counted once, with another name of this file in this list.</source>
        <translation>Contado una vez, con otro nombre de este archivo en esta lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Compressed on disk: deleting it frees less than its size.</source>
        <translation>Comprimido en el disco: eliminarlo libera menos que su tamaño.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Este archivo pertenece a otro usuario; no se puede eliminar desde tu cuenta.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileMgr</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileMgr.cpp" line="+63"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The duplicate files on your computer won&apos;t be scanned after you stop.</source>
        <translation>Si lo detienes, no se buscarán los archivos duplicados de tu ordenador.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>can be deleted.</source>
        <translation>se pueden eliminar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>se han eliminado,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>se han eliminado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>no se han podido eliminar.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileScanResult</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileScanResult.cpp" line="+89"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+358"/>
        <source>Please wait, processing...</source>
        <translation>Espera, procesando...</translation>
    </message>
    <message>
        <location line="-315"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Last Used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <location line="+174"/>
        <source>No large files found.</source>
        <translation>No se han encontrado archivos grandes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No duplicate files found.</source>
        <translation>No se han encontrado archivos duplicados.</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>No copy of these files will be left on this computer.</source>
        <translation>No quedará ninguna copia de estos archivos en este ordenador.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Si lo detienes, no se eliminarán los archivos restantes.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>1 file has been deleted.</source>
        <translation>Se ha eliminado 1 archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 files have been deleted.</source>
        <translation>Se han eliminado %1 archivos.</translation>
    </message>
</context>
<context>
    <name>CDuplicateFileView</name>
    <message>
        <location filename="../DuplicateFile/CDuplicateFileView.cpp" line="+58"/>
        <source>Delete Duplicate Files on Your Computer</source>
        <translation>Elimina los archivos duplicados de tu ordenador</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Please select a file directory to scan duplicate files on your computer.</source>
        <translation>Selecciona una carpeta para buscar archivos duplicados en tu ordenador.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Select A File Directory:</source>
        <translation>Selecciona una carpeta:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Open Directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
</context>
<context>
    <name>CFileModuleMgr</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleMgr.cpp" line="+104"/>
        <source>The scan could not be started. Please try again.</source>
        <translation>No se ha podido iniciar el análisis. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>%1 is one of the system&apos;s own folders, which are never searched.</source>
        <translation>%1 es una de las carpetas propias del sistema, que nunca se analizan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds the disks mounted on this computer. Choose a disk mounted for you instead, such as a USB stick.</source>
        <translation>%1 contiene los discos montados en este ordenador. Elige en su lugar un disco montado para ti, como una memoria USB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 holds backups, a photo library or an application, which are never searched.</source>
        <translation>%1 contiene copias de seguridad, una fototeca o una aplicación, que nunca se analizan.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is another user&apos;s home or disk, or holds one; it is never searched.</source>
        <translation>%1 es la carpeta personal o un disco de otro usuario, o contiene uno; nunca se analiza.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The scan could not be completed.</source>
        <translation>No se ha podido completar el análisis.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This folder cannot be searched.</source>
        <translation>No se puede analizar esta carpeta.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
</context>
<context>
    <name>CFileModuleView</name>
    <message>
        <location filename="../DuplicateFile/CFileModuleView.cpp" line="+47"/>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CLargeFileMgr</name>
    <message>
        <location filename="../LargeFile/CLargeFileMgr.cpp" line="+65"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Si lo detienes, solo se mostrará lo analizado hasta ahora.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>can be deleted.</source>
        <translation>se pueden eliminar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted,</source>
        <translation>se han eliminado,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been deleted.</source>
        <translation>se han eliminado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>failed to be deleted.</source>
        <translation>no se han podido eliminar.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Up to %1</source>
        <translation>Hasta %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>up to %1</source>
        <translation>hasta %1</translation>
    </message>
</context>
<context>
    <name>CLargeFileView</name>
    <message>
        <location filename="../LargeFile/CLargeFileView.cpp" line="+24"/>
        <source>Find and Delete All the Large Files</source>
        <translation>Busca y elimina los archivos grandes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Locate all the files that take %1 or more on your computer. You can delete them as needed to get more free space.</source>
        <translation>Localiza todos los archivos que ocupan %1 o más en tu ordenador y elimina los que no necesites para liberar espacio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
</context>
<context>
    <name>CMenuView</name>
    <message>
        <location filename="../App/CMenuView.cpp" line="+27"/>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Guide</source>
        <translation>Guía</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technical Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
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
        <translation>Valorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseMgr</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseMgr.cpp" line="+405"/>
        <source>Both keep these and their local storage in use and write them back: while they run, only their cache folders can be erased.</source>
        <translation>Ambos mantienen en uso estos datos y su almacenamiento local y los vuelven a escribir: mientras están abiertos, solo se pueden borrar sus carpetas de caché.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 keeps these and its local storage in use and writes them back: while it runs, only its cache folders can be erased.</source>
        <translation>%1 mantiene en uso estos datos y su almacenamiento local y los vuelve a escribir: mientras está abierto, solo se pueden borrar sus carpetas de caché.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Not read while %1 was running: %2.</source>
        <translation>No leído mientras %1 estaba abierto: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not read while %1 and %2 were running: %3.</source>
        <translation>No leído mientras %1 y %2 estaban abiertos: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 was not running: the lock it left on its profile when it last ended was passed over.</source>
        <translation>%1 no estaba abierto: se ignoró el bloqueo que dejó en su perfil al cerrarse por última vez.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 and %2 were not running: the locks they left on their profiles when they last ended were passed over.</source>
        <translation>%1 y %2 no estaban abiertos: se ignoraron los bloqueos que dejaron en sus perfiles al cerrarse por última vez.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Not erased while %1 was running: %2.</source>
        <translation>No borrado mientras %1 estaba abierto: %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not erased while %1 and %2 were running: %3.</source>
        <translation>No borrado mientras %1 y %2 estaban abiertos: %3.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Nothing more was found after %1 was quit.</source>
        <translation>No se encontró nada más tras cerrar %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing more was found after %1 and %2 were quit.</source>
        <translation>No se encontró nada más tras cerrar %1 y %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Read after %1 was quit: %2.</source>
        <translation>Leído tras cerrar %1: %2.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read after %1 and %2 were quit: %3.</source>
        <translation>Leído tras cerrar %1 y %2: %3.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Si lo detienes, solo se mostrará lo analizado hasta ahora.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>The scan could not be completed.</source>
        <translation>No se ha podido completar el análisis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>xx items scanned.</source>
        <translation>xx elementos analizados.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+186"/>
        <source>item</source>
        <translation>elemento</translation>
    </message>
    <message>
        <location line="-186"/>
        <location line="+186"/>
        <source>items</source>
        <translation>elementos</translation>
    </message>
    <message>
        <location line="-184"/>
        <source>scanned.</source>
        <translation>analizados.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scanned.</source>
        <comment>one item</comment>
        <translation>analizado.</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>have been erased.</source>
        <translation>se han borrado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>has been erased.</source>
        <translation>se ha borrado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>could not be erased.</source>
        <comment>one item</comment>
        <translation>no se ha podido borrar.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>erased, and</source>
        <comment>one item</comment>
        <translation>borrado y</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>failed.</source>
        <comment>one item</comment>
        <translation>no se ha podido borrar.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Quit %1 and scan again to erase them.</source>
        <translation>Cierre %1 y vuelva a analizar para borrarlos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit %1 and %2, then scan again to erase them.</source>
        <translation>Cierre %1 y %2; luego vuelva a analizar para borrarlos.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>erased,</source>
        <translation>borrados,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>erased,</source>
        <comment>one item</comment>
        <translation>borrado,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can still be erased.</source>
        <translation>aún se pueden borrar.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>can still be erased.</source>
        <comment>one item</comment>
        <translation>aún se puede borrar.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>%1: borrado, pero la configuración propia del navegador sigue puntuando los sitios visitados: no se pudo reescribir.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>erased, and</source>
        <translation>borrados y</translation>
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
        <translation>no se han podido borrar.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>could not be erased.</source>
        <translation>no se han podido borrar.</translation>
    </message>
</context>
<context>
    <name>CPrivacyEraseView</name>
    <message>
        <location filename="../PrivacyErase/CPrivacyEraseView.cpp" line="+234"/>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Online Traces</source>
        <translation>Rastros en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up Wi-Fi connection history and browsing history.</source>
        <translation>Borra el historial de conexiones Wi-Fi y de navegación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Rastros de uso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Chat Data</source>
        <translation>Datos de chat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up iMessage chat history.</source>
        <translation>Borra el historial de chats de iMessage.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photo Junk</source>
        <translation>Basura de Fotos</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Borra los rastros de uso y los datos privados de este ordenador.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Clean up the recent files of the desktop and other usage traces.</source>
        <translation>Borra los archivos recientes del escritorio y otros rastros de uso.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Clean up the caches of Apple&apos;s Photos library.</source>
        <translation>Limpia las cachés de la fototeca de Fotos de Apple.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mail Attachments</source>
        <translation>Adjuntos de Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean up the email cache and downloaded files.</source>
        <translation>Limpia la caché del correo y los archivos descargados.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>item</source>
        <translation>elemento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>items</source>
        <translation>elementos</translation>
    </message>
</context>
<context>
    <name>CProcessListView</name>
    <message>
        <location filename="../Accelerate/CProcessListView.cpp" line="+226"/>
        <source>This process did not quit. Press again to end it.</source>
        <translation>Este proceso no se ha cerrado. Pulsa de nuevo para finalizarlo.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>This process could not be stopped: it has already ended.</source>
        <translation>No se ha podido detener este proceso: ya había terminado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This process could not be stopped: it may not be stopped by Ostrel.</source>
        <translation>No se ha podido detener este proceso: Ostrel no tiene permiso para detenerlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This process could not be stopped: %1.</source>
        <translation>No se ha podido detener este proceso: %1.</translation>
    </message>
</context>
<context>
    <name>CRamAccelerateItem</name>
    <message>
        <location filename="../Accelerate/CRamAccelerateItem.cpp" line="+11"/>
        <source>Free Up</source>
        <translation>Liberar</translation>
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
        <translation>Desactivar</translation>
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
        <translation>Ostrel te ayuda a desactivar fácilmente los procesos que consumen mucha CPU.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>¡Tu ordenador va muy rápido!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No items to deactivate.</source>
        <translation>No hay elementos que desactivar.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Deactivate </source>
        <translation> Desactivar </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>CScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="+464"/>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+94"/>
        <source>Item</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Erasing...</source>
        <translation>Borrando...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Removing...</source>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait, processing...</source>
        <translation>Espera, procesando...</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Successfully Removed!</source>
        <translation>¡Eliminado correctamente!</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Successfully Erased!</source>
        <translation>¡Borrado correctamente!</translation>
    </message>
    <message>
        <location line="+170"/>
        <source>have been cleaned successfully.</source>
        <translation>se han limpiado correctamente.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>failed to be cleaned.</source>
        <translation>no se han podido limpiar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>have been cleaned and</source>
        <translation>se han limpiado y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>can be cleaned.</source>
        <translation>se pueden limpiar.</translation>
    </message>
    <message>
        <location line="+176"/>
        <location line="+4"/>
        <source>Are you sure you want to stop the erase process?</source>
        <translation>¿Seguro que quieres detener el borrado?</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>The remaining private data will not be erased after you stop.</source>
        <translation>Si lo detienes, no se borrarán los datos privados restantes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The remaining items won&apos;t be removed after you stop.</source>
        <translation>Si lo detienes, no se eliminarán los elementos restantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The remaining files will not be deleted after you stop.</source>
        <translation>Si lo detienes, no se eliminarán los archivos restantes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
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
        <translation>Desactivar</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAgentItem.cpp" line="-29"/>
        <source>Ostrel may not read this unit&apos;s file, so it cannot enable or disable the unit.</source>
        <translation>Ostrel no tiene permiso para leer el archivo de esta unidad, por lo que no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ostrel may not read this job&apos;s property list, so it cannot enable or disable the job.</source>
        <translation>Ostrel no tiene permiso para leer la lista de propiedades de esta tarea, por lo que no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit&apos;s file cannot be read, so Ostrel cannot enable or disable the unit.</source>
        <translation>No se puede leer el archivo de esta unidad, por lo que Ostrel no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This job&apos;s property list cannot be read, so Ostrel cannot enable or disable the job.</source>
        <translation>No se puede leer la lista de propiedades de esta tarea, por lo que Ostrel no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This job&apos;s property list names no label, so Ostrel cannot enable or disable the job.</source>
        <translation>La lista de propiedades de esta tarea no indica ninguna etiqueta (Label), por lo que Ostrel no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit names no program to start (ExecStart), so Ostrel cannot enable or disable it.</source>
        <translation>Esta unidad no indica ningún programa que iniciar (ExecStart), por lo que Ostrel no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Masked: this service cannot be started until it is unmasked.</source>
        <translation>Enmascarado: este servicio no se puede iniciar hasta que se desenmascare.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This unit is started by another unit, so it cannot be enabled or disabled on its own.</source>
        <translation>Esta unidad la inicia otra unidad, por lo que no se puede activar ni desactivar por sí sola.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The service manager did not report this unit&apos;s state, so Ostrel cannot enable or disable it.</source>
        <translation>El gestor de servicios no informó del estado de esta unidad, por lo que Ostrel no puede activarla ni desactivarla.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to change this item.</source>
        <translation>Se necesitan derechos de administrador para cambiar este elemento.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
</context>
<context>
    <name>CStartAgentMgr</name>
    <message>
        <location filename="../Accelerate/CStartAgentMgr.cpp" line="+130"/>
        <source>&quot;%1&quot; could not be disabled.</source>
        <translation>No se ha podido desactivar «%1».</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; could not be enabled.</source>
        <translation>No se ha podido activar «%1».</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some services could not be changed.</source>
        <translation>No se han podido cambiar algunos servicios.</translation>
    </message>
</context>
<context>
    <name>CStartAgentView</name>
    <message>
        <location filename="../Accelerate/CStartAgentView.cpp" line="+103"/>
        <source>systemctl is not installed, so services are listed without their state and cannot be changed.</source>
        <translation>systemctl no está instalado, por lo que los servicios se muestran sin su estado y no se pueden cambiar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No user service manager runs for you, so your own services are listed without their state and cannot be changed.</source>
        <translation>No hay ningún gestor de servicios de usuario en ejecución para ti, por lo que tus propios servicios se muestran sin su estado y no se pueden cambiar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The system&apos;s service manager does not answer, so system services are listed without their state and cannot be changed.</source>
        <translation>El gestor de servicios del sistema no responde, por lo que los servicios del sistema se muestran sin su estado y no se pueden cambiar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No service manager answers, so services are listed without their state and cannot be changed.</source>
        <translation>Ningún gestor de servicios responde, por lo que los servicios se muestran sin su estado y no se pueden cambiar.</translation>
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
        <translation>Desactivar</translation>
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
        <translation>Desactiva los ítems que se abren automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <location line="-228"/>
        <source> Disable </source>
        <translation> Desactivar </translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Enabled Items</source>
        <translation>Elementos activados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Operation</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Your computer is running very fast!</source>
        <translation>¡Tu ordenador va muy rápido!</translation>
    </message>
    <message>
        <location line="+35"/>
        <location filename="../Accelerate/CStartAppView.cpp" line="+159"/>
        <source>No items to disable.</source>
        <translation>No hay elementos que desactivar.</translation>
    </message>
    <message>
        <location filename="../Accelerate/CStartAppView.cpp" line="-1"/>
        <source>All selected login items have been disabled.</source>
        <translation>Se han desactivado todos los ítems de inicio seleccionados.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>This login item could not be disabled: your autostart folder may not be written.</source>
        <translation>No se ha podido desactivar este ítem de inicio: no se puede escribir en tu carpeta de inicio automático.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This login item could not be disabled: %1.</source>
        <translation>No se ha podido desactivar este ítem de inicio: %1.</translation>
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
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cleanup Complete!</source>
        <translation>¡Limpieza completada!</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Clear iTunes cache and broken downloads.</source>
        <translation>Borra la caché de iTunes y las descargas incompletas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clean up outdated iOS device backups, apps and software updates.</source>
        <translation>Limpia copias de seguridad, apps y actualizaciones de software de iOS obsoletas.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Clean up local copies of mail attachments. The deleted items can be acquired in the email again.</source>
        <translation>Limpia las copias locales de los adjuntos de correo. Podrás volver a descargarlos desde el mensaje.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Clear your photo library cache without affecting your actual photos.</source>
        <translation>Borra la caché de tu fototeca sin que tus fotos se vean afectadas.</translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Clean up the system&apos;s old logs, the software packages it downloaded and login items whose program is gone.</source>
        <translation>Limpia los registros antiguos del sistema, los paquetes de software que descargó y los ítems de inicio cuyo programa ya no existe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Empty the Trash of your desktop.</source>
        <translation>Vacía la Papelera de tu escritorio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erase the caches and crash reports of your applications that take up disk space.</source>
        <translation>Borra las cachés y los informes de fallos de tus aplicaciones que ocupan espacio en disco.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up the files of the Downloads folder to release more disk space. You are asked before they are deleted for good.</source>
        <translation>Limpia los archivos de la carpeta Descargas para liberar más espacio en disco. Se te preguntará antes de eliminarlos para siempre.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the disk images you no longer use to release more space.</source>
        <translation>Limpia las imágenes de disco que ya no usas para liberar espacio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up chat sessions to release more space.</source>
        <translation>Limpia las sesiones de chat para liberar espacio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note: The cleanup results will be refreshed after restarting your computer.</source>
        <translation>Nota: los resultados de la limpieza se actualizarán al reiniciar el ordenador.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Clean up all local storage items from browser and the Wi-Fi networks list this computer keeps, especially unsecured Wi-Fi networks.</source>
        <translation>Limpia los datos que los navegadores guardan en local y la lista de redes Wi-Fi que conserva este ordenador, sobre todo las redes Wi-Fi no seguras.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Clean up the applications, documents and servers you used recently, as the desktop&apos;s list of recent files keeps them.</source>
        <translation>Limpia las aplicaciones, los documentos y los servidores que usaste recientemente, tal como los guarda la lista de archivos recientes del escritorio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Disable items that automatically open whenever you log in.</source>
        <translation>Desactiva los ítems que se abren automáticamente al iniciar sesión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ostrel can help you easily deactivate the heavy consumers which occupy the CPU by over 20% or the size over 500MB here.</source>
        <translation>Aquí Ostrel te ayuda a desactivar fácilmente los procesos que usan más del 20 % de la CPU o más de 500 MB de memoria.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the shared plugins of the browsers and other networking applications.</source>
        <translation>Elimina los plug-ins compartidos de los navegadores y otras apps de red.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QuickLook plugins make quick previews of files. You can remove those that may slow down your computer.</source>
        <translation>Los plug-ins de Vista Rápida generan previsualizaciones de los archivos. Puedes eliminar los que puedan ralentizar el ordenador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Spotlight plugins let the system&apos;s search read more kinds of files. You can remove those you do not need with Ostrel.</source>
        <translation>Los plug-ins de Spotlight permiten que la búsqueda del sistema lea más tipos de archivos. Puedes eliminar con Ostrel los que no necesites.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove the Safari plugins to speed up your computer.</source>
        <translation>Elimina los plug-ins de Safari para acelerar tu ordenador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can easily remove the dictionary extensions you do not need.</source>
        <translation>Elimina fácilmente las extensiones de diccionario que no necesites.</translation>
    </message>
</context>
<context>
    <name>CTreeModel</name>
    <message>
        <location filename="../ScanResult/CTreeModel.cpp" line="+208"/>
        <source>Modified %1</source>
        <translation>Modificado el %1</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="+613"/>
        <source>Are you sure you want to stop the process?</source>
        <translation>¿Seguro que quieres detener el proceso?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The program will only display the currently scanned data after you stop.</source>
        <translation>Si lo detienes, solo se mostrará lo analizado hasta ahora.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Deep clean the junk files on your computer to release more space.</source>
        <translation>Limpia a fondo los archivos basura de tu ordenador para liberar más espacio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Libera espacio en tu ordenador con la limpieza rápida y la limpieza profunda.</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>have been quickly cleaned.</source>
        <translation>se han liberado con la limpieza rápida.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>can be deeply cleaned.</source>
        <translation>se pueden liberar con la limpieza profunda.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>have been deeply cleaned.</source>
        <translation>se han liberado con la limpieza profunda.</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>could not be cleaned.</source>
        <translation>no se han podido limpiar.</translation>
    </message>
</context>
<context>
    <name>CWasteCleanMgr</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMgr.cpp" line="+248"/>
        <source>The system folders were not scanned: no program could ask for the administrator password.</source>
        <translation>No se analizaron las carpetas del sistema: ningún programa pudo pedir la contraseña de administrador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the administrator password was not given.</source>
        <translation>No se analizaron las carpetas del sistema: no se dio la contraseña de administrador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the program must be installed where root alone may change it.</source>
        <translation>No se analizaron las carpetas del sistema: el programa debe instalarse donde solo root pueda cambiarlo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The system folders were not scanned: the scan ran without administrator rights.</source>
        <translation>No se analizaron las carpetas del sistema: el análisis se realizó sin permisos de administrador.</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Install pkexec and start a polkit authentication agent, then scan again.</source>
        <translation>Instala pkexec e inicia un agente de autenticación de polkit; después, vuelve a analizar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again and give an administrator&apos;s password.</source>
        <translation>Vuelve a analizar e introduce la contraseña de un administrador.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Copy the program&apos;s folder to one only root may change, such as /opt, and start it from there.</source>
        <translation>Copia la carpeta del programa a una que solo root pueda cambiar, como /opt, e inícialo desde allí.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Scan again to be asked for the administrator password.</source>
        <translation>Vuelve a analizar para que se te pida la contraseña de administrador.</translation>
    </message>
    <message>
        <location line="+173"/>
        <source>Deep Clean</source>
        <translation>Limpieza profunda</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The scan could not be completed.</source>
        <translation>No se ha podido completar el análisis.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error code: %1</source>
        <translation>Código de error: %1</translation>
    </message>
</context>
<context>
    <name>CleanOutcomeText</name>
    <message>
        <location filename="../ScanResult/CleanOutcomeText.cpp" line="+78"/>
        <source>Changed since the scan; kept.</source>
        <translation>Ha cambiado desde el análisis; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Administrator rights are needed to delete this item.</source>
        <translation>Se necesitan derechos de administrador para eliminar este elemento.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quit %1 to erase this item.</source>
        <translation>Cierra %1 para borrar este elemento.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the program that uses it</source>
        <translation>el programa que lo usa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server could not be reached.</source>
        <translation>No se ha podido contactar con el servidor de tareas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Its copies are no longer known; scan again to delete it.</source>
        <translation>Sus copias ya no se conocen; vuelve a analizar para eliminarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not what the scan found; kept.</source>
        <translation>No es lo que encontró el análisis; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not finished; try again.</source>
        <translation>No terminado; inténtalo de nuevo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not be deleted: %1</source>
        <translation>No se ha podido eliminar: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task server&apos;s scan did not list it; scan again to delete it.</source>
        <translation>El análisis del servidor de tareas no lo ha incluido; vuelve a analizar para eliminarlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It belongs to another user; the task server does not delete it.</source>
        <translation>Pertenece a otro usuario; el servidor de tareas no lo elimina.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>It lies outside the folders the task server cleans; kept.</source>
        <translation>Está fuera de las carpetas que limpia el servidor de tareas; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This file belongs to another user; it cannot be deleted from your account.</source>
        <translation>Este archivo pertenece a otro usuario; no se puede eliminar desde tu cuenta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Same file as the kept copy; kept.</source>
        <translation>Es el mismo archivo que la copia conservada; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>In use by a running program; kept.</source>
        <translation>Lo usa un programa en ejecución; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not found; nothing was deleted.</source>
        <translation>No se encuentra; no se ha eliminado nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another user&apos;s files in it were kept, with the folders that hold them.</source>
        <translation>Los archivos de otro usuario que contiene se conservan, con las carpetas que los contienen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>An editor has it open; kept.</source>
        <translation>Un editor lo tiene abierto; se conserva.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erased, but the browser&apos;s own settings still score the sites visited: they could not be rewritten.</source>
        <translation>Borrado, pero la configuración propia del navegador sigue puntuando los sitios visitados: no se pudo reescribir.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Neither deleted nor put back under its name: it waits in its folder under a hidden name until the next duplicate scan puts it back.</source>
        <translation>Ni eliminada ni devuelta a su nombre: espera en su carpeta con un nombre oculto hasta que el próximo análisis de duplicados la devuelva.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither deleted nor put back under its name (%1): it waits in its folder as %2 until the next duplicate scan puts it back.</source>
        <translation>Ni eliminada ni devuelta a su nombre (%1): espera en su carpeta como %2 hasta que el próximo análisis de duplicados la devuelva.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This item could not be deleted.</source>
        <translation>No se ha podido eliminar este elemento.</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+23"/>
        <source>Some items could not be deleted; the mark of each tells why.</source>
        <translation>No se han podido eliminar algunos elementos; la marca de cada uno indica por qué.</translation>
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
        <translation>Cerrar</translation>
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
        <translation>Cierra estas apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit All</source>
        <translation>Cerrar todas</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please quit the following application(s) before proceeding.</source>
        <translation>Cierra las siguientes apps antes de continuar.</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../ScanResult/DeleteQuestion.cpp" line="+11"/>
        <source>Delete 1 item (%1) permanently? It cannot be restored.</source>
        <translation>¿Eliminar 1 elemento (%1) de forma permanente? No se podrá restaurar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 items (%2) permanently? They cannot be restored.</source>
        <translation>¿Eliminar %1 elementos (%2) de forma permanente? No se podrán restaurar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete 1 file (%1) permanently? It cannot be restored.</source>
        <translation>¿Eliminar 1 archivo (%1) de forma permanente? No se podrá restaurar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 files (%2) permanently? They cannot be restored.</source>
        <translation>¿Eliminar %1 archivos (%2) de forma permanente? No se podrán restaurar.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Empty the Trash (1 item, %1) permanently? It cannot be restored.</source>
        <translation>¿Vaciar la Papelera (1 elemento, %1) de forma permanente? Su contenido no se podrá restaurar.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Empty the Trash (%1 items, %2) permanently? It cannot be restored.</source>
        <translation>¿Vaciar la Papelera (%1 elementos, %2) de forma permanente? Su contenido no se podrá restaurar.</translation>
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
        <translation>en total</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>in total,</source>
        <translation>en total,</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>selected</source>
        <translation>seleccionados</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>selected.</source>
        <translation>seleccionados.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Ostrel no puede leer la carpeta %1. Corrige sus permisos para analizarla.</translation>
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
        <translation>Aviso:</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The program will restart in order to apply the changes.</source>
        <translation>El programa se reiniciará para que se apliquen los cambios.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Please select a language</source>
        <translation>Selecciona un idioma</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../App/LanguageSelectView.cpp" line="+67"/>
        <location line="+4"/>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>¿Salir de los resultados?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The scan&apos;s results will be discarded.</source>
        <translation>Los resultados del análisis se descartarán.</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../App/MainView.cpp" line="+255"/>
        <source>Are you sure you want to quit the application?</source>
        <translation>¿Seguro que quieres salir de la aplicación?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quitting the application will interrupt the process and result in incomplete cleanup.</source>
        <translation>Si sales, se interrumpirá el proceso y la limpieza quedará incompleta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quitting the application will interrupt the process.</source>
        <translation>Si sales, se interrumpirá el proceso.</translation>
    </message>
</context>
<context>
    <name>MainViewClass</name>
    <message>
        <location filename="../App/MainView.ui" line="+330"/>
        <source>Clean Up Junk</source>
        <translation>Limpiar basura</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Large Files</source>
        <translation>Eliminar archivos grandes</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Delete Duplicate Files</source>
        <translation>Eliminar duplicados</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Erase Private Data</source>
        <translation>Borrar datos privados</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Speed Up Your Computer</source>
        <translation>Acelerar el ordenador</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Manage Apps &amp; Extensions</source>
        <translation>Apps y extensiones</translation>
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
        <translation>Basura del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trash Bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Junk</source>
        <translation>Basura de apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>Basura de iTunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>Basura de iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+53"/>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <location line="-52"/>
        <location line="+53"/>
        <source>Unused Disk Images</source>
        <translation>Imágenes de disco</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>Chat Data</source>
        <translation>Datos de chat</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Recently Launched Applications</source>
        <translation>Apps abiertas recientemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Recently Accessed Servers</source>
        <translation>Servidores usados recientemente</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Mail Attachments</source>
        <translation>Adjuntos de Mail</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Junk</source>
        <translation>Basura de Fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Online Traces</source>
        <translation>Rastros en línea</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Usage Traces</source>
        <translation>Rastros de uso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Internet Extensions</source>
        <translation>Extensiones de Internet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quicklook Extensions</source>
        <translation>Extensiones Vista Rápida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spotlight Extensions</source>
        <translation>Extensiones de Spotlight</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Safari Extensions</source>
        <translation>Extensiones de Safari</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dictionary Extensions</source>
        <translation>Extensiones de Diccionario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Log Files</source>
        <translation>Registros del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Xcode Junk</source>
        <translation>Basura de Xcode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdated Updates</source>
        <translation>Actualizaciones obsoletas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corrupted Preferences</source>
        <translation>Preferencias dañadas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Damaged Login Items</source>
        <translation>Ítems de inicio dañados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System Cache</source>
        <translation>Caché del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Cache</source>
        <translation>Caché de iTunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Broken Downloads</source>
        <translation>Descargas incompletas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Cache</source>
        <translation>Caché de apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>App Log Files</source>
        <translation>Registros de apps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Device Backups</source>
        <translation>Copias de seguridad de iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Apps</source>
        <translation>Apps de iOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Software Updates</source>
        <translation>Actualizaciones de iOS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Downloaded Mail Attachments</source>
        <translation>Adjuntos de Mail descargados</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Photo Cache</source>
        <translation>Caché de Fotos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Face Cache</source>
        <translation>Caché de rostros</translation>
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
        <translation>Redes abiertas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Secure Networks</source>
        <translation>Redes seguras</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recently Opened Documents</source>
        <translation>Documentos abiertos recientemente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>iMessage</source>
        <translation>iMessage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HTML5 Storage</source>
        <translation>Almacenamiento HTML5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Autofill Values</source>
        <translation>Datos de Autorrelleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Session</source>
        <translation>Última sesión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browsing History</source>
        <translation>Historial de navegación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download History</source>
        <translation>Historial de descargas</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Archive</source>
        <translation>Comprimido</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Other</source>
        <translation>Otros</translation>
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
        <translation>Liberar</translation>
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
        <translation>Libera RAM para que tu ordenador tenga más memoria disponible y vaya más rápido.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>Your computer is running very fast!</source>
        <translation>¡Tu ordenador va muy rápido!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No need to free up RAM.</source>
        <translation>No hace falta liberar RAM.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source> Free Up </source>
        <translation> Liberar </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Operation</source>
        <translation>Acción</translation>
    </message>
</context>
<context>
    <name>ScanResult</name>
    <message>
        <location filename="../ScanResult/CScanResult.cpp" line="-575"/>
        <source>in total</source>
        <translation>en total</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>in total,</source>
        <translation>en total,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected</source>
        <translation>seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>selected.</source>
        <translation>seleccionados.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Please wait, processing...</source>
        <translation>Espera, procesando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+278"/>
        <source>Erase usage traces and private data from this computer.</source>
        <translation>Borra los rastros de uso y los datos privados de este ordenador.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home</source>
        <translation>Inicio</translation>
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
        <translation>Estos datos no se pudieron leer por falta de permisos.</translation>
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
        <translation>Estos son los servicios que systemd inicia para ti al iniciar sesión y los que inicia para el sistema. Aquí puedes activarlos o desactivarlos.</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Enabled Items</source>
        <translation>Elementos activados</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Disable </source>
        <translation> Desactivar </translation>
    </message>
    <message>
        <location line="+63"/>
        <location line="+288"/>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <location line="-266"/>
        <location line="+288"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="-278"/>
        <location line="+288"/>
        <source>Operation</source>
        <translation>Acción</translation>
    </message>
    <message>
        <location line="-130"/>
        <source>Disabled Items</source>
        <translation>Elementos desactivados</translation>
    </message>
    <message>
        <location line="+35"/>
        <source> Enable </source>
        <translation> Activar </translation>
    </message>
    <message>
        <location line="+253"/>
        <source>State unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Your computer is running very fast!</source>
        <translation>¡Tu ordenador va muy rápido!</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No services to manage.</source>
        <translation>No hay servicios que gestionar.</translation>
    </message>
</context>
<context>
    <name>WasteCleanMainView</name>
    <message>
        <location filename="../WasteClean/CWasteCleanMainView.cpp" line="-320"/>
        <source>Clean Up Your Computer</source>
        <translation>Limpia tu ordenador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Free up space on your computer by quick cleaning and deep cleaning modes easily.</source>
        <translation>Libera espacio en tu ordenador con la limpieza rápida y la limpieza profunda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Quick Clean</source>
        <translation>Limpieza rápida</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Deep Clean</source>
        <translation>Limpieza profunda</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>System Junk</source>
        <translation>Basura del sistema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>App Junk</source>
        <translation>Basura de apps</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trash Bin</source>
        <translation>Papelera</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iTunes Junk</source>
        <translation>Basura de iTunes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iOS Junk</source>
        <translation>Basura de iOS</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Unused Disk Images</source>
        <translation>Imágenes de disco sin usar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Scan</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Used:</source>
        <translation>Último uso:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Cleaned Size:</source>
        <translation>Última limpieza:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Available Space:</source>
        <translation>Espacio disponible:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Occupied Space:</source>
        <translation>Espacio ocupado:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scanning...</source>
        <translation>Analizando...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your computer is very clean!</source>
        <translation>¡Tu ordenador está muy limpio!</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>Need to Be Cleaned:</source>
        <translation>Por limpiar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>View Details</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ZxAbout</name>
    <message>
        <location filename="../App/ZxAbout.ui" line="+344"/>
        <source>Copyright © Korvane. All rights reserved.</source>
        <translation>Copyright © Korvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <location filename="../App/ZxAbout.cpp" line="+76"/>
        <source>Keep your computer clean, private and fast.</source>
        <translation>Mantén tu ordenador limpio, privado y rápido.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version: </source>
        <translation>Versión: </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Korvane builds small, careful tools that keep your computer clean and fast. They only ever touch what you choose.</source>
        <translation>Korvane crea herramientas pequeñas y cuidadosas que mantienen tu ordenador limpio y rápido. Solo tocan lo que tú eliges.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Support:</source>
        <translation>Soporte:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home:</source>
        <translation>Web:</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Yes</source>
        <translation>Sí</translation>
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
