<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licencia de software</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Añadir una caja fuerte</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamaño actual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última copia de seguridad</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ahora mismo</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>la carpeta de la caja fuerte no existe</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>no se puede escribir en la carpeta de copias de seguridad</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>no se han podido copiar todos los archivos</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Copia de seguridad completada correctamente.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Estas copias de seguridad han fallado:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>no se han podido pausar y guardar los cambios de la caja fuerte para la copia</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>la caja fuerte ha cambiado mientras se copiaba</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>la caja fuerte está abierta en otra copia del programa en ejecución o en otro equipo</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduzca su contraseña actual:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Introduzca su nueva contraseña:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Vuelva a introducir su nueva contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Una pista de contraseña le recuerda su contraseña sin revelarla. Se guarda sin cifrar en este equipo, así que nunca escriba la propia contraseña.&lt;/p&gt;&lt;p&gt;Ejemplo: la contraseña &lt;b&gt;Rex#2009dog&lt;/b&gt; con la pista &lt;i&gt;primera mascota y el año en que la tuvimos&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Seguridad de la contraseña:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>La pista no debe contener la contraseña</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Se ha cambiado su contraseña. A partir de ahora, abre la lista de sus cajas fuertes.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Estas carpetas de cajas fuertes se siguen abriendo con la contraseña antigua: %1. Quien conozca la contraseña antigua y acceda a una de estas carpetas, o a una copia de ella, podrá leerla entera. Para cifrar la clave de una caja fuerte con una nueva contraseña, use «Establecer contraseña de la caja fuerte» en las propiedades de la caja fuerte.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>¿Seguro que desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>No volver a hacer esta pregunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminación del archivo</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 KB</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Se ha agotado el tiempo de conexión con el servidor remoto</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>La respuesta del servidor supera los %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Buscando actualizaciones... espere</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registro activado. El archivo de registro se creará aquí:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>No se ha podido escribir el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>No se ha podido hacer privada la carpeta temporal %1; no se pueden mostrar los archivos abiertos.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>No se han podido guardar los cambios de la caja fuerte %1.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Descartar cambios</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mis archivos protegidos</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mis cajas fuertes</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>No se ha podido guardar la lista de cajas fuertes en %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>No se ha podido cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original se haya eliminado manualmente. El error es: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Espere hasta que termine de crearse el índice de búsqueda...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>no hay ningún servidor de actualizaciones configurado en esta versión</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>No se ha podido guardar la configuración.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Pista de contraseña</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Escriba un nombre para la nueva carpeta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>No se ha podido crear el directorio «%1»</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>No puede crear una carpeta aquí.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La carpeta %1 contiene caracteres que no se permiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ya existe una carpeta con el nombre especificado. Especifique otro nombre de carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Escriba un nombre nuevo:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se permiten en todas las plataformas.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Se va a cambiar la extensión del nombre de archivo. ¿Seguro que desea cambiarle el nombre?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ya existe un elemento con el nombre especificado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un archivo con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Ha elegido eliminar la caja fuerte [%1]. También se eliminarán todos los archivos de esta caja fuerte. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>¿Seguro que desea eliminar los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>¿Seguro que desea quitar la carpeta seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>El elemento seleccionado no es una carpeta.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>La aplicación no puede cambiar el nombre del archivo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>No se pueden añadir archivos aquí.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleccionar archivos para cifrar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifrar</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>La aplicación no puede añadir más archivos porque el disco de la caja fuerte está lleno.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 ya contiene un archivo llamado «</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>No es posible cifrar el archivo seleccionado. Puede deberse a una limitación del sistema de archivos de la unidad flash USB o a que la unidad está llena.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Elija una carpeta en la que extraer los archivos:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 no puede extraer algunos de los elementos seleccionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 no puede crear un directorio en la ruta indicada.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La carpeta ya contiene un archivo «%1». ¿Desea reemplazar el archivo existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Descifrando...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar la referencia al archivo</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>El nombre de archivo %1 contiene caracteres que no se permiten en todas las plataformas y no se puede copiar.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Los archivos seleccionados se han extraído en: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>La aplicación no puede abrir el archivo porque no ha encontrado ningún programa para este tipo de archivo.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este archivo ya está abierto o en uso.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Cierre la aplicación que está bloqueando el archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Moviendo archivo...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>No se han podido copiar estos archivos:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registro</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La contraseña no es correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Ha superado el número máximo (10) de intentos de inicio de sesión. Debe esperar 1 minuto antes de volver a iniciar sesión.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Error al leer el archivo de sistemas de archivos (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Falta la caja fuerte de su unidad flash. ¿Desea crear una nueva?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>No se ha podido cargar la caja fuerte «%1» (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Instrucciones</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambiar contraseña</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>No se ha podido guardar la nueva contraseña. Su contraseña actual sigue siendo válida.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Su contraseña de %1 ha alcanzado su fecha de caducidad. Se recomienda cambiar la contraseña a menudo para garantizar el máximo nivel de seguridad. ¿Desea cambiarla ahora?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Elija una carpeta con la que sincronizar esta carpeta:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Obteniendo la lista de archivos que sincronizar...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>No hay nada que guardar en una copia de seguridad, ya que su caja fuerte no contiene datos.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La caja fuerte %1 no existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Haciendo copia de seguridad...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>Ha fallado la copia de seguridad de la caja fuerte %1.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Copia de seguridad completada correctamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>No hay ningún archivo de copia de seguridad en la ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nueva unidad flash</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ya existe una caja fuerte con el nombre especificado. Especifique otro nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Crear una caja fuerte nueva</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Añadir caja fuerte existente</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleccione una ubicación para la nueva caja fuerte:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>La carpeta seleccionada ya contiene una caja fuerte. Añádala con «Añadir caja fuerte existente» o elija otra carpeta.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>No se han podido escribir los archivos de la caja fuerte en %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>No se ha podido escribir el archivo de clave %1. La caja fuerte se puede usar aquí, pero no se podrá volver a añadir en otro equipo.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Elija la carpeta de sus cajas fuertes existentes:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La carpeta seleccionada no contiene ninguna caja fuerte.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ya existe una caja fuerte con el mismo nombre.
Escriba un nombre nuevo</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>No se puede añadir esta caja fuerte. El error es: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>¿Seguro que desea quitar la caja fuerte seleccionada?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>El elemento seleccionado no es una caja fuerte.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 no puede continuar porque se ha retirado la unidad USB utilizada. Haga clic en Aceptar para salir de %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>¡Caja fuerte dañada!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Se han detectado daños en la caja fuerte. ¿Desea intentar repararla ahora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar ahora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar más tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Quitar archivos huérfanos</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Se eliminarán los elementos de estas carpetas:
%1
¿Desea eliminarlos?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protección de la caja fuerte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % en uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres en disco de</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Descargando la actualización...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>No se puede guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La firma de la descarga no es válida.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Error en la descarga: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Error en la instalación.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>No se ha podido actualizar la aplicación.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>La aplicación instalará ahora la actualización y se reiniciará.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>No se ha podido iniciar la actualización. La aplicación sigue en ejecución.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Elija una carpeta con un nombre para la nueva caja fuerte.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de claves %1.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>No se pudo leer el índice de la caja fuerte %1.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>no se pudo cargar el índice de la caja fuerte</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propiedades de la carpeta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propiedades de la caja fuerte</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opciones</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>La carpeta %1 está anidada a demasiada profundidad para añadirla a una caja fuerte.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Estos elementos no se han añadido porque no son archivos ni carpetas:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 ya contiene una carpeta llamada «%2». Un archivo no puede reemplazar una carpeta.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>La aplicación no puede abrir el archivo porque en este equipo no se puede iniciar ningún programa para abrir archivos: falta el iniciador de archivos del escritorio (xdg-open).</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>La carpeta %1 está anidada a demasiada profundidad para copiarla.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progreso de la reparación</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>No se ha podido cargar esta caja fuerte; puede que esté en otro equipo o que el archivo original se haya eliminado manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Cargar caja fuerte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Se puede acceder a la ubicación de la caja fuerte, pero no se ha podido cargar. ¿Desea intentar repararla?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>no se pudo leer el índice de la caja fuerte</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Seleccione una caja fuerte para ver el estado de su sincronización.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>La caja fuerte «%1» está abierta en otra copia del programa en ejecución en este equipo (%2).

Cierre allí la caja fuerte y vuelva a abrirla aquí.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>en el equipo «%1»</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>en otro equipo</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>La caja fuerte «%1» está abierta %2, o lo estaba cuando el programa se detuvo allí. Puede que todavía se esté usando allí: si está abierta en dos lugares a la vez, se pierden los archivos añadidos en uno de ellos.

Cierre primero allí la caja fuerte. ¿Desea abrirla aquí?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Abrir aquí</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>La caja fuerte «%1» sigue en uso %2 y no se puede abrir aquí. Cierre allí la caja fuerte y vuelva a abrirla aquí.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>El nombre %1 es demasiado largo: la unidad virtual no puede mostrarlo. Un nombre puede tener hasta 255 bytes, y la mayoría de los caracteres que no son letras inglesas ni dígitos ocupan dos o tres. Especifique un nombre más corto e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Estas cajas fuertes están abiertas en otra copia del programa en ejecución en este equipo (%1):

%2

Ciérrelas allí y vuelva a abrirlas aquí.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>No se ha podido abrir ningún navegador web para mostrar la página de asistencia. Puede encontrarla en:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Esta versión no tiene servidor de actualizaciones, por lo que no puede descargar la aplicación que necesita una nueva unidad flash.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>La caja fuerte «%1» está abierta, pero el disco en el que se encuentra está lleno: no hay espacio para el archivo que impide que otras copias del programa escriban en la caja fuerte al mismo tiempo.

Los cambios en la caja fuerte no se guardarán hasta que vuelva a haber espacio en el disco.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>No se ha escrito nada. Los cambios se conservan aquí, marcados como modificados; al cerrar la caja fuerte se le preguntará si desea reintentarlo o descartarlos.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>La carpeta %1, donde se suele montar la caja fuerte «%2», contiene archivos que no están en la caja fuerte y no están cifrados:
%3

Por ahora, la caja fuerte se monta en %4. Mueva estos archivos a la caja fuerte o elimínelos; cuando la carpeta esté vacía, la caja fuerte volverá a montarse allí.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta de esta caja fuerte. Una carpeta de caja fuerte se abre con la contraseña con la que se creó o con la última establecida en sus propiedades («Establecer contraseña de la caja fuerte»): cambiar su contraseña no la cambia. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>No se puede escribir nada en la carpeta «%1»: está pendiente de reparación, que se aplazó cuando se detectaron los daños, y hasta entonces se muestra vacía.

¿Desea reparar la caja fuerte ahora? También puede repararla más tarde con «Reparar caja fuerte» en las Propiedades de la caja fuerte, o cuando se vuelva a abrir la caja fuerte.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>La carpeta %1 sigue abierta a otras cuentas de este equipo: contiene otros archivos, pertenece a otra cuenta o su unidad no admite permisos. Pueden ver qué archivos guarda allí la caja fuerte; donde la unidad admite permisos, no pueden leerlos.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nombre del elemento actual no válido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nombre de elemento duplicado.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nombre de clase no válido en el archivo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La contraseña actual introducida no es válida. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Use caracteres ingleses</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleccionar idioma]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>¿Ha olvidado su contraseña?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Su contraseña</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi PC</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mis cajas fuertes</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Añadir archivo(s)</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nueva caja fuerte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nueva unidad flash</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desconectar caja fuerte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obtener asistencia en línea...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar archivo(s) en</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Añadir caja fuerte existente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloquear</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover a carpeta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versiones anteriores</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Copia de seguridad de los datos de la caja fuerte</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar datos de la caja fuerte</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Añadir destino de sincronización</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado de la sincronización</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Copia de seguridad de la caja fuerte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Buscar...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de herramientas principal</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unidad flash</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Moviendo elemento...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>no se puede mover</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copiando archivo...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sí </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Añada aquí una caja fuerte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Añada un archivo o cree una carpeta</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Procesando elementos...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: «%2» a «%3»</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Ya hay un elemento con el mismo nombre en esta ubicación. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>No se ha podido mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>No se ha podido copiar</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenido al asistente de nuevo dispositivo.

Este asistente le guiará en el proceso de configurar una nueva unidad flash independiente.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle está descargando y copiando datos para que su unidad flash USB sea portátil. Este proceso puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Descargando archivos de instalación</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copiando datos en la unidad flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>¡El dispositivo se ha configurado correctamente!

Ya puede cerrar este asistente y retirar el dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Esta unidad flash ya está configurada. Elija otra unidad, o use esta iniciando la aplicación desde ella.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>La carpeta %1 de esta unidad flash ya contiene una caja fuerte. No se modifica; añádala con «Añadir caja fuerte existente» o elija otra unidad.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>No se puede descargar el paquete de la aplicación.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>No se ha podido copiar la aplicación en la unidad flash: %1
Libere espacio en la unidad o vuelva a conectarla y, a continuación, haga clic en «Reintentar».</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Esta unidad flash se ha configurado mientras tanto; no se modifica.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Compruebe la unidad flash y, a continuación, haga clic en «Reintentar».</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de configuración %1.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>No se puede escribir la lista de cajas fuertes %1.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tiempos de espera</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Caducidad de la contraseña</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Caducidad en días:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tiempo de espera desactivado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tiempo de espera de la aplicación</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tiempo de espera en minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmación de eliminación de archivos</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifrado</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de cifrado preferido:</translation>
    </message>
    <message>
        <source>AES 128 bit</source>
        <translation>AES 128 bit</translation>
    </message>
    <message>
        <source>AES 256 bit</source>
        <translation>AES 256 bit</translation>
    </message>
    <message>
        <source>AES 512 bit</source>
        <translation>AES 512 bit</translation>
    </message>
    <message>
        <source>AES 1024 bit</source>
        <translation>AES 1024 bit</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Ubicaciones</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opciones de montaje</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Ubicación de montaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Carpeta Favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra de unidad</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservación de copias de seguridad</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activar la conservación automática de copias de seguridad</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de copias que conservar:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opciones de copia de seguridad</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Ubicación de las copias de seguridad</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Datos de aplicación</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mis documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Permitir una contraseña propia por caja fuerte</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opción permite al usuario cambiar la contraseña de una caja fuerte concreta.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si se selecciona, la aplicación se iniciará cada vez que inicie sesión</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Inicio de sesión automático</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Iniciar sesión automáticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Las cajas fuertes no se montan; sus archivos solo son accesibles en esta ventana.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Una caja fuerte cargada se monta como carpeta en %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Una caja fuerte cargada se monta como una unidad propia, en una carpeta de %1 que solo usted puede abrir.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Debe reiniciar la aplicación para que estos cambios surtan efecto</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>No se puede reemplazar el archivo %1 de la unidad.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>No se puede crear la carpeta %1 en la unidad.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>El paquete descargado no contiene ninguna aplicación.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Error al escribir %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Error al abrir %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Error al leer %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>los datos no han llegado a la unidad</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Con esta derivación de clave, una contraseña necesita al menos 12 caracteres elegidos al azar o cinco palabras aleatorias.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Copiando elemento...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Añadir una caja fuerte</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenido al asistente de restauración.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este asistente le guiará en el proceso de restaurar los datos actuales a partir de una copia de seguridad anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Elija la ubicación que desea restaurar desde el archivo de copia de seguridad y haga clic en «Siguiente» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione la copia de seguridad que desea restaurar y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antigüedad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clave de cifrado de la copia de seguridad seleccionada no está disponible. &lt;/p&gt;&lt;p&gt;La copia de seguridad contiene una copia de la clave, pero está protegida con una contraseña.&lt;/p&gt;&lt;p&gt;Introduzca la contraseña que se usaba cuando se hizo la copia de seguridad y haga clic en «Siguiente» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Contraseña:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ha introducido una contraseña incorrecta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vuelva atrás e inténtelo de nuevo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Al hacer clic en «Restaurar» sustituirá todos los datos de la caja fuerte seleccionada por los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;Haga clic en «Atrás» si necesita cambiar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restaurando los datos de la copia de seguridad.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;No hay otros archivos de copia de seguridad disponibles.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;¡Datos restaurados correctamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ya puede cerrar este asistente y acceder a los datos restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Caja fuerte restaurada</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleccione la caja fuerte que desea restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Otra caja fuerte no incluida en la lista</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Hace %1 días</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>la copia de seguridad no se puede leer con esta clave</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>el índice de la copia de seguridad no se puede leer con esta clave</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Elija la carpeta donde desea guardar la caja fuerte.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>No se ha podido restaurar la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>el nombre de la caja fuerte no se puede usar como nombre de carpeta</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>la carpeta de la caja fuerte no está disponible</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>la carpeta de copias de seguridad no existe</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>no se han podido copiar todos los archivos</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>no se puede sustituir la carpeta de la caja fuerte %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>no se puede añadir la caja fuerte</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>no se puede cargar la caja fuerte restaurada</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>la caja fuerte está abierta en el equipo «%1»; ciérrela allí primero</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>la caja fuerte está abierta en otro equipo; ciérrela allí primero</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleccione a continuación un archivo para restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurar </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisión %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>No se ha podido restaurar la versión anterior: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>no se ha podido conservar el contenido actual como versión anterior</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>El contenido actual de %1 (modificado el %2) se sustituirá, y esta caja fuerte no guarda ninguna copia de él. ¿Desea restaurar la versión anterior?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>Se ha restaurado la versión anterior, pero la copia de %1 que está abierta en su programa no ha podido recibir el contenido restaurado. Si se guarda esa copia, volverá a sustituir el contenido restaurado.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>el servidor respondió con el estado %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Configuración de actualizaciones</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>¿Con qué frecuencia desea buscar actualizaciones?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Cada dos semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una vez al mes</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Buscar actualizaciones ahora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Gracias por usar %1
Está usando %1 %2. Actualmente no hay actualizaciones disponibles.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>La búsqueda de actualizaciones ha fallado: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nueva versión disponible</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>No hay ningún servidor de actualizaciones configurado en esta versión, por lo que no se pueden buscar actualizaciones.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>la carpeta no es privada</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>solo se descargan direcciones seguras (https)</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>demasiadas redirecciones</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>redirigido a una dirección que no es segura</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>el archivo del servidor supera los %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>los datos recibidos superaron el límite de %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>La versión ofrecida %1 no es más reciente que esta versión (%2). No se ha descargado nada.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>el servidor ha enviado el archivo codificado (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Empezar a sincronizar archivos ahora.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Hay %1 archivo(s) que sincronizar.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleccione una carpeta de destino:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para lectura
Error: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>No se puede abrir el archivo %1 para escritura
Error: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Es una carpeta</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Archivo sin contenedor.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>El archivo [%1] está bloqueado.
Cierre la aplicación que bloquea ese archivo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>El archivo %1 no existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>El archivo [%1] no es válido y no se puede abrir ni descifrar. Está dañado, ha sido manipulado o pertenece a otra licencia.
Puede eliminar la referencia al archivo, o comprobar que la unidad está conectada e intentarlo de nuevo.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>No se ha podido mover «%1»: no se ha podido escribir en la caja fuerte «%2» (%3). Se queda donde estaba.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>El archivo de la caja fuerte de la copia editada %1 ya no existe. Se ha conservado la copia para que no se pierdan sus cambios.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Estas copias editadas no se han podido guardar en la caja fuerte y se han conservado:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Actualizando la información de la carpeta</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Las carpetas no se pueden anidar a más de %1 niveles de profundidad.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifrando...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tiempo restante estimado:    0,00 minutos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tiempo restante estimado:</translation>
    </message>
</context>
<context>
    <name>VYRRegister</name>
    <message>
        <source>VYRRegister</source>
        <translation>VYRRegister</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;END USER LICENSE AGREEMENT&lt;/h3&gt;&lt;p&gt;Please read this agreement carefully before you use VYR Brendle. By ticking the box below you accept its terms.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the software on your own computers and on USB flash drives that you own, for your own use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not rent, lease or sell the software, nor remove any notice of ownership from it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Your data.&lt;/b&gt; Your files are encrypted with a key derived from your password. Nobody, the maker included, can recover your files without that password. Keep it safe.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. No warranty.&lt;/b&gt; The software is provided as it is, without any warranty. Keep copies of important files.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Limitation of liability.&lt;/b&gt; The maker is not liable for any loss of data, profit or other damage arising from the use of the software, as far as the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Termination.&lt;/b&gt; This licence ends when you fail to comply with its terms; you must then remove all copies of the software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;CONTRATO DE LICENCIA DE USUARIO FINAL&lt;/h3&gt;&lt;p&gt;Lea atentamente este contrato antes de usar VYR Brendle. Al marcar la casilla de abajo acepta sus condiciones.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licencia.&lt;/b&gt; Puede instalar y usar el software en sus propios equipos y en las unidades flash USB de su propiedad, para su uso personal.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restricciones.&lt;/b&gt; No puede alquilar, arrendar ni vender el software, ni eliminar de él ningún aviso de propiedad.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Sus datos.&lt;/b&gt; Sus archivos se cifran con una clave derivada de su contraseña. Nadie, ni siquiera el fabricante, puede recuperar sus archivos sin esa contraseña. Guárdela en lugar seguro.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Sin garantía.&lt;/b&gt; El software se proporciona tal cual, sin garantía de ningún tipo. Guarde copias de los archivos importantes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Limitación de responsabilidad.&lt;/b&gt; En la medida en que lo permita la ley, el fabricante no es responsable de ninguna pérdida de datos, de beneficios ni de otros daños derivados del uso del software.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Terminación.&lt;/b&gt; Esta licencia finaliza si no cumple sus condiciones; en ese caso debe eliminar todas las copias del software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Acepto las condiciones de la licencia</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar en este equipo</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>equipo:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar en esta unidad flash</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleccione una unidad USB de la lista siguiente </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crear contraseña</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Cree su contraseña:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme su contraseña:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Pista de contraseña: (opcional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Use más de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Use mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Use números y letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Use caracteres especiales (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>Copiando VYR Brendle en la unidad flash USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Instalación completada</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Paso anterior</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Paso siguiente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduzca su contraseña para desbloquear la caja fuerte:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>La carpeta %1 ya contiene una caja fuerte. Use «Añadir caja fuerte existente» para añadirla a sus cajas fuertes.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>No se puede escribir la estructura de la caja fuerte. Este programa no puede continuar.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en la unidad flash. ¿Desea usar esa caja fuerte?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>No se ha podido escribir la lista de cajas fuertes. No se ha configurado nada; compruebe que se puede escribir en las carpetas de configuración e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>No se ha encontrado ningún archivo de índice para esta caja fuerte. ¡Ejecute la reparación!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Ya existe una caja fuerte en su equipo. ¿Desea usar esa caja fuerte?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>No se ha podido copiar la aplicación en la unidad flash: %1
Libere espacio en la unidad o vuelva a conectarla y, a continuación, haga clic en «Reintentar».</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>La caja fuerte de %1 está abierta en otra copia del programa o en otro equipo, por lo que no se ha añadido. Ciérrela allí y añádala después con «Añadir caja fuerte existente».</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Esa no es la contraseña correcta de esta caja fuerte. Una carpeta de caja fuerte se abre con la contraseña con la que se creó o con la última establecida en sus propiedades («Establecer contraseña de la caja fuerte»): cambiar su contraseña no la cambia. ¿Desea intentarlo de nuevo?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Iniciando la sincronización en %1 %2 hacia %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>La sincronización ha fallado: el destino no existe</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>No se ha podido leer el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 omitido: el nombre no se puede usar en ambos lados</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>Error al copiar %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copiar %1 de la caja fuerte al disco %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>no se encuentra en la caja fuerte</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copiar %1 del disco a la caja fuerte %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>no hay carpeta para él en la caja fuerte</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>No se ha podido escribir el archivo de estado de sincronización</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Iniciando...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>No hay destinos de sincronización definidos.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Iniciando el análisis en %1 %2 hacia %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>El archivo de estado de sincronización estaba dañado: esta vez los archivos solo se copian y no se elimina nada</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>La lista de destinos de sincronización de esta caja fuerte está dañada. Vuelva a crearla para sincronizar de nuevo y, después, añada otra vez los destinos.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 omitido: los enlaces simbólicos no se sincronizan</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 omitido en la caja fuerte: el disco tiene un enlace simbólico en su lugar</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 omitido: solo se sincronizan archivos normales y carpetas</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 omitido en la caja fuerte: el disco no tiene un archivo normal ni una carpeta en su lugar</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 omitido: no se sincronizan las carpetas anidadas a más de %2 niveles de profundidad</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>La sincronización ha fallado: no se ha podido leer la carpeta de la caja fuerte %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>No copiado: %1 es distinto en la caja fuerte y en el disco, pero ambos lados tienen la misma hora de modificación</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progreso de la sincronización:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronización</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>No se ha sincronizado ningún elemento</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizando la caja fuerte %1 de %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Sincronización completada, pero algunos elementos no se han podido copiar. La lista muestra cuáles.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronización completada correctamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparación completada correctamente.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>El archivo indicado abajo se eliminará definitivamente. ¿Desea continuar?
Si continúa, no podrá recuperar este archivo.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificación de eliminación de archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Recordar mi elección y no volver a preguntar</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>No se ha podido eliminar de la caja fuerte %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>No se ha podido eliminar de la caja fuerte %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>La carpeta %1 no está vacía y se ha conservado</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>No se ha podido eliminar del disco %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>No se ha podido completar la sincronización. La lista muestra el motivo.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Caja fuerte </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> estado de la sincronización</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>En curso</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementos que se copiarán de la caja fuerte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementos que se copiarán del disco a la caja fuerte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementos que se eliminarán del disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementos que se eliminarán de la caja fuerte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La caja fuerte está sincronizada</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>no se han podido obtener números aleatorios para el cifrado</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>no se ha podido escribir el archivo</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>la caja fuerte no está cargada</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>la caja fuerte no tiene carpeta</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>la carpeta de la caja fuerte o su archivo de versión ya no existe</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Elementos distintos con la misma fecha en ambos lados (no copiados):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>la carpeta de la caja fuerte se ha sustituido por otra carpeta</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>otra copia del programa ha guardado la caja fuerte mientras esta no la tenía bloqueada</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>el disco está lleno: no hay espacio para el archivo que impide que otras copias del programa escriban en la caja fuerte al mismo tiempo</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>la caja fuerte está ahora abierta en otra copia del programa en ejecución en este equipo (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>la caja fuerte está ahora abierta en el equipo «%1»</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>la caja fuerte está ahora abierta en otro equipo</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduzca una nueva contraseña para cifrar la clave:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Vuelva a introducir la nueva contraseña:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>No se ha podido leer %1; el archivo se deja como está</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 no nombra ningún elemento; el archivo se deja como está</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 contiene un nombre que no se puede usar; el archivo se deja como está</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciar la reparación del archivo de índice</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>La caja fuerte se ha cerrado; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Reparación cancelada; no se ha cambiado nada</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>La caja fuerte está en uso: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>No se ha podido comprobar %1 y se conserva</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>No se ha podido reparar la caja fuerte: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>No se ha podido escribir el nuevo índice</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto sin formato</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nivel de seguridad</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Ruta completa:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versión de la caja fuerte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar versión</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de cifrado:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de archivos:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espacio de almacenamiento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Ruta física completa:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Establecer contraseña de la caja fuerte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar caja fuerte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Destinos de sincronización:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Carpeta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Carpeta de la caja fuerte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Activar el control de versiones</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>número de versiones</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Establecer versiones de la caja fuerte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Elija una carpeta con la que sincronizar:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>No se ha podido guardar la contraseña de la caja fuerte. La caja fuerte se sigue abriendo como antes.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Inténtelo de nuevo e introduzca una contraseña</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>¿Desea actualizar la caja fuerte a la versión más reciente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>No se ha podido actualizar la caja fuerte. Se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>No se ha podido reparar la caja fuerte; se ha dejado como estaba. La ventana de reparación muestra el motivo.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protección de datos</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger sus archivos</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arrastre y suelte archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie y pegue archivos en la pantalla principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Haga clic en el botón «Añadir archivos» para buscar y añadir archivos</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Use la copia de seguridad para proteger sus datos frente a pérdidas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
</TS>
