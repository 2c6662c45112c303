<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contratto di licenza software</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Aggiungi una cassaforte</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Dimensione attuale</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Ultimo backup</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Proprio ora</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>la cartella della cassaforte non esiste</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>impossibile scrivere nella cartella di backup</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>non è stato possibile copiare tutti i file</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Questi backup non sono riusciti:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>non è stato possibile sospendere e salvare le modifiche della cassaforte per la copia</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>la cassaforte è cambiata durante la copia</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>la cassaforte è aperta in un’altra copia del programma in esecuzione o su un altro computer</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Inserisci la password attuale:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Inserisci la nuova password:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Inserisci di nuovo la nuova password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Un suggerimento ti ricorda la password senza rivelarla. Viene salvato non cifrato su questo computer, quindi non scrivere mai la password stessa.&lt;/p&gt;&lt;p&gt;Esempio: la password &lt;b&gt;Rex#2009dog&lt;/b&gt; con il suggerimento &lt;i&gt;primo animale e l’anno in cui è arrivato&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustezza della password:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>Il suggerimento non deve contenere la password</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>La password è stata modificata. D’ora in poi apre l’elenco delle tue casseforti.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Queste cartelle delle casseforti si aprono ancora con la vecchia password: %1. Chi conosce la vecchia password e raggiunge una di queste cartelle, o una sua copia, può leggerne tutto il contenuto. Per cifrare la chiave di una cassaforte con una nuova password, usa &quot;Imposta password della cassaforte&quot; nelle proprietà della cassaforte.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Eliminare davvero il file?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Non fare più questa domanda.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Conferma eliminazione file</translation>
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
        <translation>Timeout della connessione al server remoto</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>La risposta del server supera %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Ricerca di aggiornamenti... attendere</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registrazione attivata. Il file di log verrà creato qui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>Impossibile rendere privata la cartella temporanea %1; i file aperti non possono essere mostrati.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>Impossibile salvare le modifiche alla cassaforte %1.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Scarta modifiche</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>I miei file protetti</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Le mie casseforti</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Impossibile salvare l’elenco delle casseforti in %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale è stato rimosso manualmente. L’errore è: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Attendere il completamento dell’indice di ricerca...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>per questa versione non è configurato alcun server di aggiornamento</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Impossibile salvare le impostazioni.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Suggerimento password</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Inserisci un nome per la nuova cartella:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossibile creare la cartella &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Non puoi creare una cartella qui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>La cartella %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Esiste già una cartella con il nome specificato. Specifica un nome di cartella diverso e riprova.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Inserisci un nuovo nome:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L’estensione del nome file verrà modificata. Vuoi davvero rinominarlo?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Esiste già un elemento con il nome specificato. Riprova.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un file con lo stesso nome. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Hai scelto di eliminare la cassaforte [%1]. Verranno eliminati anche tutti i file al suo interno. Vuoi continuare?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vuoi davvero eliminare gli elementi selezionati?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vuoi davvero rimuovere la cartella selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L’elemento selezionato non è una cartella.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L’applicazione non può rinominare il file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossibile aggiungere file qui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Seleziona i file da cifrare</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Cifra</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L’applicazione non può aggiungere altri file perché il disco della cassaforte è pieno.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contiene già un file denominato &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Vuoi sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossibile cifrare il file selezionato. Ciò può dipendere da una limitazione del file system dell’unità flash USB oppure l’unità è piena.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Scegli una cartella in cui estrarre i file:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 non può estrarre alcuni degli elementi selezionati.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 non può creare una cartella nel percorso indicato.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>La cartella contiene già un file &quot;%1&quot;. Vuoi sostituire il file esistente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Decifratura in corso...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Elimina riferimento al file</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Il nome file %1 contiene caratteri non consentiti su tutte le piattaforme e non può essere copiato.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>I file selezionati sono stati estratti in: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L’applicazione non può aprire il file perché non ha trovato alcun programma per questo tipo di file.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Il file è già aperto o in uso.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Chiudi l’applicazione che blocca il file e riprova.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decifrato.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Spostamento del file...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Impossibile copiare questi file:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrazione</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>La password non è corretta. Riprova.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Hai superato il numero massimo (10) di tentativi di accesso. Devi attendere 1 minuto prima di riprovare ad accedere.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Errore durante la lettura del file dei file system (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>La cassaforte sull’unità flash non è presente. Vuoi crearne una nuova?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>Impossibile caricare la cassaforte &quot;%1&quot; (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Istruzioni</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Cambia password</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprova.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Impossibile salvare la nuova password. La password attuale è ancora valida.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>La password di %1 è scaduta. Si consiglia di cambiare spesso la password per garantire il massimo livello di sicurezza. Vuoi cambiarla ora?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Scegli una cartella con cui sincronizzare questa cartella:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Recupero dell’elenco dei file da sincronizzare...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Non c’è nulla di cui eseguire il backup: la cassaforte non contiene dati.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>La cassaforte %1 non esiste.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Backup in corso...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>Il backup della cassaforte %1 non è riuscito.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Backup completato correttamente.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Nel percorso di backup non è presente alcun file di backup</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nuova unità flash</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Esiste già una cassaforte con il nome specificato. Specifica un nome diverso e riprova.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Crea una nuova cassaforte</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Seleziona un percorso per la nuova cassaforte:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>La cartella selezionata contiene già una cassaforte. Aggiungila con &quot;Aggiungi cassaforte esistente&quot; o scegli un’altra cartella.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Impossibile scrivere i file della cassaforte in %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Impossibile scrivere il file della chiave %1. La cassaforte può essere usata qui, ma non potrà essere aggiunta di nuovo su un altro computer.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Scegli la cartella delle casseforti esistenti:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>La cartella selezionata non contiene una cassaforte.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Esiste già una cassaforte con lo stesso nome.
Inserisci un nuovo nome</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserisci la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossibile aggiungere questa cassaforte. Errore: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vuoi davvero rimuovere la cassaforte selezionata?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L’elemento selezionato non è una cassaforte.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 non può continuare perché l’unità USB usata è stata rimossa. Fai clic su OK per uscire da %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cassaforte danneggiata!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Rilevato un danno alla cassaforte. Vuoi provare a ripararla ora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recupera ora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recupera più tardi</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Rimuovi file orfani</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Gli elementi di queste cartelle verranno eliminati:
%1
Vuoi eliminarli?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protezione cassaforte: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% in uso)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>liberi su disco di</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Download dell’aggiornamento in corso...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossibile salvare il file %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La firma del download non è valida.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Non riuscito: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download non riuscito: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installazione non riuscita.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Aggiornamento dell’applicazione non riuscito.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L’applicazione installerà ora l’aggiornamento e verrà riavviata.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>Impossibile avviare l’aggiornamento. L’applicazione resta in esecuzione.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Scegliere una cartella con un nome per la nuova cassaforte.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Impossibile leggere il file delle chiavi %1.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>Impossibile leggere l&apos;indice della cassaforte %1.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>impossibile caricare l&apos;indice della cassaforte</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Proprietà cartella</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Proprietà cassaforte</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opzioni</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Informazioni</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e %n altro</numerusform>
            <numerusform>... e altri %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>La cartella %1 è annidata troppo in profondità per essere aggiunta a una cassaforte.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Questi elementi non sono stati aggiunti perché non sono né file né cartelle:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 contiene già una cartella denominata &quot;%2&quot;. Un file non può sostituire una cartella.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>L’applicazione non può aprire il file perché su questo computer non è possibile avviare alcun programma per aprire i file: manca l’avviatore di file del desktop (xdg-open).</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>La cartella %1 è annidata troppo in profondità per essere copiata.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Avanzamento riparazione</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Impossibile caricare questa cassaforte: potrebbe trovarsi su un altro computer oppure il file originale è stato rimosso manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carica cassaforte</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Il percorso della cassaforte è accessibile, ma non è stato possibile caricarla. Vuoi provare a ripararla?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>impossibile leggere l&apos;indice della cassaforte</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Seleziona una cassaforte per vederne lo stato della sincronizzazione.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>La cassaforte &quot;%1&quot; è aperta in un’altra copia del programma in esecuzione su questo computer (%2).

Chiudi lì la cassaforte, poi aprila di nuovo qui.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>sul computer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>su un altro computer</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>La cassaforte &quot;%1&quot; è aperta %2, o lo era quando il programma si è interrotto lì. Potrebbe essere ancora in uso lì: se è aperta in due posti contemporaneamente, i file aggiunti in uno dei due vanno persi.

Chiudi prima lì la cassaforte. Vuoi aprirla qui?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Apri qui</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>La cassaforte &quot;%1&quot; è ancora in uso %2 e non può essere aperta qui. Chiudi lì la cassaforte, poi aprila di nuovo qui.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>Il nome %1 è troppo lungo: l’unità virtuale non può mostrarlo. Un nome può avere al massimo 255 byte, e la maggior parte dei caratteri diversi dalle lettere inglesi e dalle cifre ne occupa due o tre. Specifica un nome più corto e riprova.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Queste casseforti sono aperte in un’altra copia del programma in esecuzione su questo computer (%1):

%2

Chiudile lì, poi aprile di nuovo qui.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Impossibile aprire un browser web per mostrare la pagina di supporto. La trovi all’indirizzo:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Questa versione non ha un server di aggiornamento, quindi non può scaricare l’applicazione di cui ha bisogno una nuova unità flash.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>La cassaforte &quot;%1&quot; è aperta, ma il disco su cui si trova è pieno: non c’è spazio per il file che impedisce ad altre copie del programma di scrivere contemporaneamente nella cassaforte.

Le modifiche alla cassaforte non vengono salvate finché sul disco non torna a esserci spazio.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Non è stato scritto nulla. Le modifiche restano qui, contrassegnate come modificate; alla chiusura della cassaforte ti verrà chiesto se riprovare o scartarle.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>La cartella %1, in cui di solito viene montata la cassaforte &quot;%2&quot;, contiene file che non sono nella cassaforte e non sono cifrati:
%3

Per ora la cassaforte è montata in %4. Sposta questi file nella cassaforte o eliminali; quando la cartella sarà vuota, la cassaforte verrà di nuovo montata lì.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Non è la password corretta per questa cassaforte. Una cartella della cassaforte si apre con la password con cui è stata creata o con l’ultima impostata nelle sue proprietà (&quot;Imposta password della cassaforte&quot;): cambiare la tua password non la modifica. Vuoi riprovare?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>Non è possibile scrivere nulla nella cartella &quot;%1&quot;: è in attesa della riparazione, rimandata quando è stato rilevato il danno, e fino ad allora appare vuota.

Vuoi riparare la cassaforte ora? Puoi anche ripararla in seguito con &quot;Ripara cassaforte&quot; nelle Proprietà della cassaforte, oppure quando la cassaforte viene riaperta.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>La cartella %1 resta aperta agli altri account di questo computer: contiene altri file, appartiene a un altro account oppure la sua unità non gestisce i permessi. Possono vedere quali file la cassaforte vi conserva; dove l&apos;unità gestisce i permessi, non possono leggerli.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome dell’elemento corrente non valido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome elemento duplicato.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome di classe non valido nell’archivio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>La password attuale inserita non è valida. Riprova.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Le password non coincidono</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Usa caratteri inglesi</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Tastiera virtuale</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Seleziona lingua]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Password dimenticata?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Inserisci password</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Tastiera virtuale</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Risorse del computer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Le mie casseforti</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Aggiungi file</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nuova cassaforte</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nuova unità flash</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Disconnetti cassaforte</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icone</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Supporto online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Salva file in</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Aggiungi cassaforte esistente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocca</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Sposta nella cartella...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostra versioni precedenti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Backup dei dati della cassaforte</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Ripristina dati della cassaforte</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Aggiungi destinazione di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Stato sincronizzazione</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Apri nel gestore file</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Backup della cassaforte</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Cerca...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra degli strumenti principale</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Unità flash</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Spostamento dell’elemento...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossibile spostare</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copia del file...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sì </translation>
    </message>
    <message>
        <source> No </source>
        <translation> No </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Aggiungi qui una cassaforte</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Aggiungi un file o crea una cartella</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elaborazione degli elementi...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell’elemento...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &quot;%2&quot; in &quot;%3&quot;!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>In questo percorso esiste già un elemento con lo stesso nome. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Copia non riuscita</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Benvenuto nella procedura guidata per nuovi dispositivi.

Questa procedura ti guida nella configurazione di una nuova unità flash autonoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleziona un’unità USB dall’elenco qui sotto </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle sta scaricando e copiando i dati per rendere portatile l’unità flash USB. L’operazione può richiedere alcuni minuti</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Download dei file di installazione</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copia dei dati sull’unità flash</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurato correttamente!

Ora puoi chiudere questa procedura guidata e rimuovere il dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Questa unità flash è già stata configurata. Scegli un’altra unità, oppure usa questa avviando l’applicazione da essa.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>La cartella %1 su questa unità flash contiene già una cassaforte. Non viene modificata; aggiungila con &quot;Aggiungi cassaforte esistente&quot; o scegli un’altra unità.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Impossibile scaricare il pacchetto dell’applicazione.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Impossibile copiare l’applicazione sull’unità flash: %1
Libera spazio sull’unità o ricollegala, quindi fai clic su &quot;Riprova&quot;.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Nel frattempo questa unità flash è stata configurata; non viene modificata.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Controlla l’unità flash, quindi fai clic su &quot;Riprova&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Impossibile scrivere il file delle impostazioni %1.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Impossibile scrivere l’elenco delle casseforti %1.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Scadenza della password</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Scadenza in giorni:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Timeout disattivato</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Timeout dell’applicazione</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Timeout in minuti:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Conferma eliminazione file</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Cifratura</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Metodo di cifratura preferito:</translation>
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
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opzioni di montaggio</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Percorso di montaggio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Cartella Preferiti</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettera di unità</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservazione dei backup</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Attiva la conservazione automatica dei backup</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Numero di backup da conservare:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opzioni di backup</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Percorso di backup</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dati applicazioni</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Consenti una password separata per cassaforte</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Questa opzione consente all’utente di cambiare la password di una singola cassaforte.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Avvio automatico</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se selezionata, l’applicazione si avvia a ogni accesso</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Accesso automatico</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Accedi automaticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Le casseforti non vengono montate; i loro file sono raggiungibili solo in questa finestra.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Una cassaforte caricata viene montata come cartella in %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Una cassaforte caricata viene montata come un’unità a sé, su una cartella in %1 che solo tu puoi aprire.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Per rendere effettive queste modifiche è necessario riavviare l’applicazione</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Impossibile sostituire il file %1 sull’unità.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Impossibile creare la cartella %1 sull’unità.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>Il pacchetto scaricato non contiene alcuna applicazione.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Errore durante la scrittura di %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Errore durante l’apertura di %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Errore durante la lettura di %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>i dati non sono arrivati sull’unità</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Con questa derivazione della chiave, una password deve avere almeno 12 caratteri scelti a caso o cinque parole casuali.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Copia dell’elemento...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Aggiungi una cassaforte</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benvenuto nella procedura guidata di ripristino.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Questa procedura ti guida nel ripristino dei dati attuali da un backup precedente.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Scegli il percorso da ripristinare dal file di backup e fai clic su &quot;Avanti&quot; per procedere.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona il backup da ripristinare e fai clic su &quot;Avanti&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Anzianità</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La chiave di cifratura del backup selezionato non è disponibile. &lt;/p&gt;&lt;p&gt;Una copia della chiave è presente nel backup, ma è protetta da una password.&lt;/p&gt;&lt;p&gt;Inserisci la password in uso quando è stato creato il backup e fai clic su &quot;Avanti&quot; per procedere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hai inserito una password errata. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Torna indietro e riprova.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Facendo clic su &quot;Ripristina&quot; sostituirai tutti i dati della cassaforte selezionata con i dati del backup.&lt;/p&gt;&lt;p&gt;Fai clic su &quot;Indietro&quot; se occorre modificare qualcosa prima di procedere.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ripristino dei dati di backup in corso.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Non sono disponibili altri file di backup.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dati ripristinati correttamente!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Ora puoi chiudere questa procedura guidata e accedere ai dati ripristinati.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Cassaforte ripristinata</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Seleziona la cassaforte da ripristinare</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Altra cassaforte non elencata</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 giorni fa</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>il backup non può essere letto con questa chiave</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>l’indice del backup non può essere letto con questa chiave</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Scegli la cartella in cui salvare la cassaforte.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Impossibile ripristinare il backup: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>il nome della cassaforte non può essere usato come nome di cartella</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>la cartella della cassaforte non è disponibile</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>la cartella di backup non esiste</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>non è stato possibile copiare tutti i file</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>impossibile sostituire la cartella della cassaforte %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>impossibile aggiungere la cassaforte</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>impossibile caricare la cassaforte ripristinata</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>la cassaforte è aperta sul computer &quot;%1&quot;; chiudila prima lì</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>la cassaforte è aperta su un altro computer; chiudila prima lì</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Seleziona qui sotto un file da ripristinare:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data di modifica</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Ripristina </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisione %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>Impossibile ripristinare la versione precedente: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annullato</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>impossibile conservare il contenuto attuale come versione precedente</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>Il contenuto attuale di %1 (modificato il %2) verrà sostituito e questa cassaforte non ne conserva alcuna copia. Vuoi ripristinare la versione precedente?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>La versione precedente è stata ripristinata, ma la copia di %1 aperta nel suo programma non ha potuto ricevere il contenuto ripristinato. Se quella copia viene salvata, sostituisce di nuovo il contenuto ripristinato.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>il server ha risposto con lo stato %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Configurazione aggiornamenti</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Con quale frequenza vuoi verificare gli aggiornamenti?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Verifica aggiornamenti ora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Grazie per aver scelto %1
Stai usando %1 %2. Al momento non ci sono aggiornamenti disponibili.
Riprova più tardi.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Verifica degli aggiornamenti non riuscita: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nuova versione disponibile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Per questa versione non è configurato alcun server di aggiornamento, quindi non è possibile verificare gli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>la cartella non è privata</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>vengono scaricati solo indirizzi sicuri (https)</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>troppi reindirizzamenti</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>reindirizzato a un indirizzo non sicuro</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>il file sul server supera %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>i dati ricevuti hanno superato il limite di %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>La versione offerta %1 non è più recente di questa versione (%2). Non è stato scaricato nulla.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>il server ha inviato il file codificato (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Avvia ora la sincronizzazione dei file.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Ci sono %1 file da sincronizzare.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Seleziona una cartella di destinazione:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in lettura
Errore: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossibile aprire il file %1 in scrittura
Errore: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>È una cartella</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>File senza contenitore.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Il file [%1] è bloccato.
Chiudi l’applicazione che blocca il file e riprova.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Il file %1 non esiste</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Il file [%1] non è valido e non può essere aperto né decifrato. È danneggiato, è stato manomesso o appartiene a un’altra licenza.
Puoi eliminare il riferimento al file oppure verificare che l’unità sia collegata e riprovare.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>Impossibile spostare &quot;%1&quot;: impossibile scrivere nella cassaforte &quot;%2&quot; (%3). L’elemento resta dov’era.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Il file della cassaforte della copia modificata %1 non esiste più. La copia è stata conservata per non perdere le modifiche.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Queste copie modificate non sono state salvate nella cassaforte e sono state conservate:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Aggiornamento informazioni cartella</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Le cartelle non possono essere annidate per più di %1 livelli.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Cifratura in corso...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tempo rimanente stimato:    0,00 minuti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tempo rimanente stimato:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;CONTRATTO DI LICENZA CON L’UTENTE FINALE&lt;/h3&gt;&lt;p&gt;Leggi attentamente questo contratto prima di usare VYR Brendle. Selezionando la casella qui sotto ne accetti le condizioni.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licenza.&lt;/b&gt; Puoi installare e usare il software sui tuoi computer e sulle unità flash USB di tua proprietà, per uso personale.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Limitazioni.&lt;/b&gt; Non puoi noleggiare, concedere in leasing o vendere il software, né rimuoverne alcuna indicazione di proprietà.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. I tuoi dati.&lt;/b&gt; I tuoi file sono cifrati con una chiave derivata dalla tua password. Nessuno, nemmeno il produttore, può recuperare i tuoi file senza quella password. Conservala con cura.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Nessuna garanzia.&lt;/b&gt; Il software è fornito così com’è, senza alcuna garanzia. Conserva copie dei file importanti.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Limitazione di responsabilità.&lt;/b&gt; Nei limiti consentiti dalla legge, il produttore non è responsabile di perdite di dati, di profitti o di altri danni derivanti dall’uso del software.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Risoluzione.&lt;/b&gt; Questa licenza termina se non ne rispetti le condizioni; in tal caso devi rimuovere tutte le copie del software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Accetto le condizioni di licenza</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installa su questo computer</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nome host:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installa su questa unità flash</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Seleziona un’unità USB dall’elenco qui sotto </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Crea password</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crea la tua password:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Conferma la tua password:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Suggerimento password: (facoltativo)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Usa più di 6 caratteri</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Usa lettere maiuscole e minuscole</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Usa numeri e lettere</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Usa caratteri speciali (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>Copia di VYR Brendle sull’unità flash USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Passo precedente</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Passo successivo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Inserisci la password per sbloccare la cassaforte:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>La cartella %1 contiene già una cassaforte. Usa &quot;Aggiungi cassaforte esistente&quot; per aggiungerla alle tue casseforti.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossibile scrivere la struttura della cassaforte. Il programma non può continuare.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Sull’unità flash esiste già una cassaforte. Vuoi usare quella cassaforte?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>Impossibile scrivere l’elenco delle casseforti. Non è stato configurato nulla; verifica che le cartelle delle impostazioni siano scrivibili e riprova.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Non è stato trovato alcun file indice per questa cassaforte. Esegui la riparazione!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Sul computer esiste già una cassaforte. Vuoi usare quella cassaforte?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Impossibile copiare l’applicazione sull’unità flash: %1
Libera spazio sull’unità o ricollegala, quindi fai clic su &quot;Riprova&quot;.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>La cassaforte in %1 è aperta in un’altra copia del programma o su un altro computer, quindi non è stata aggiunta. Chiudila lì, poi aggiungila con &quot;Aggiungi cassaforte esistente&quot;.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Non è la password corretta per questa cassaforte. Una cartella della cassaforte si apre con la password con cui è stata creata o con l’ultima impostata nelle sue proprietà (&quot;Imposta password della cassaforte&quot;): cambiare la tua password non la modifica. Vuoi riprovare?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Percorso</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Avvio della sincronizzazione su %1 %2 verso %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Sincronizzazione non riuscita: la destinazione non esiste</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossibile leggere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 saltato: il nome non può essere usato su entrambi i lati</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>Copia di %1 non riuscita: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>impossibile creare la cartella</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copia di %1 dalla cassaforte al disco %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>non trovato nella cassaforte</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copia di %1 dal disco alla cassaforte %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>nessuna cartella corrispondente nella cassaforte</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Impossibile scrivere il file di stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Avvio...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Nessuna destinazione di sincronizzazione definita.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Avvio dell’analisi su %1 %2 verso %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Il file di stato della sincronizzazione era danneggiato: questa volta i file vengono solo copiati, non viene eliminato nulla</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>L’elenco delle destinazioni di sincronizzazione di questa cassaforte è danneggiato. Ricrealo per sincronizzare di nuovo, quindi aggiungi di nuovo le destinazioni.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 saltato: i collegamenti simbolici non vengono sincronizzati</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 saltato nella cassaforte: al suo posto sul disco c’è un collegamento simbolico</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 saltato: vengono sincronizzati solo file normali e cartelle</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 saltato nella cassaforte: al suo posto sul disco non c’è né un file normale né una cartella</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 saltato: le cartelle annidate per più di %2 livelli non vengono sincronizzate</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Sincronizzazione non riuscita: impossibile leggere la cartella della cassaforte %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Non copiato: %1 è diverso tra la cassaforte e il disco, ma entrambi i lati hanno la stessa ora di modifica</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Avanzamento sincronizzazione:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronizzazione</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nessun elemento sincronizzato</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Sincronizzazione della cassaforte %1 di %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Sincronizzazione completata, ma alcuni elementi non sono stati copiati. L’elenco mostra quali.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronizzazione completata correttamente.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Riparazione completata correttamente.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Il file indicato sotto verrà eliminato definitivamente. Vuoi continuare?
Se continui non potrai recuperare questo file.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verifica eliminazione file</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Non eliminare</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Ricorda la scelta e non chiedere più</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Impossibile eliminare dalla cassaforte %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Impossibile eliminare dalla cassaforte %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>La cartella %1 non è vuota ed è stata conservata</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Impossibile eliminare dal disco %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>Impossibile completare la sincronizzazione. L’elenco mostra il motivo.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Cassaforte </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aggiornamento...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>In corso</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Elementi da copiare dalla cassaforte al disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Elementi da copiare dal disco alla cassaforte:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Elementi da eliminare dal disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Elementi da eliminare dalla cassaforte:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>La cassaforte è sincronizzata</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>impossibile ottenere numeri casuali per la cifratura</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>impossibile scrivere il file</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>la cassaforte non è caricata</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>la cassaforte non ha una cartella</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>la cartella della cassaforte o il suo file di versione non esiste più</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Elementi diversi con la stessa data su entrambi i lati (non copiati):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>la cartella della cassaforte è stata sostituita da un’altra cartella</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>un’altra copia del programma ha salvato la cassaforte mentre questa non la teneva bloccata</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>il disco è pieno: non c’è spazio per il file che impedisce ad altre copie del programma di scrivere contemporaneamente nella cassaforte</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>la cassaforte è ora aperta in un’altra copia del programma in esecuzione su questo computer (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>la cassaforte è ora aperta sul computer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>la cassaforte è ora aperta su un altro computer</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Inserisci una nuova password per cifrare la chiave:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Inserisci di nuovo la nuova password:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>Impossibile leggere %1; il file resta invariato</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 non indica alcun elemento; il file resta invariato</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 contiene un nome non utilizzabile; il file resta invariato</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Avvia la riparazione del file indice</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>La cassaforte è stata chiusa; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Riparazione annullata; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>La cassaforte è in uso: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>Impossibile verificare %1, che viene conservato</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Impossibile riparare la cassaforte: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Impossibile scrivere il nuovo indice</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Tastierino virtuale</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostra testo in chiaro</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Livello di sicurezza</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome cartella:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Percorso completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versione della cassaforte:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aggiorna versione</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo di cifratura:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Numero totale di file:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Spazio di archiviazione totale:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Percorso fisico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Imposta password della cassaforte</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Ripara cassaforte</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Destinazioni di sincronizzazione:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Cartella locale</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Cartella della cassaforte</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Attiva il controllo versioni</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserva</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>numero di versioni</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Imposta versioni della cassaforte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Scegli una cartella con cui sincronizzare:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Impossibile salvare la password della cassaforte. La cassaforte si apre ancora come prima.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Riprova e inserisci una password</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vuoi aggiornare la cassaforte alla versione più recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Impossibile aggiornare la cassaforte. È rimasta com’era.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Impossibile riparare la cassaforte, che è stata lasciata com’era. La finestra di riparazione mostra il motivo.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protezione dei dati</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 modi per proteggere i tuoi file</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Trascina i file nella schermata principale</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copia e incolla i file nella schermata principale</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Fai clic sul pulsante &quot;Aggiungi file&quot; per cercare e aggiungere file</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Usa il backup dei dati per proteggerli dalla perdita</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
</context>
</TS>
