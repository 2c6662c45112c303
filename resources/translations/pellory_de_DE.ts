<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Software-Lizenzvertrag</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Tresor hinzufügen</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Aktuelle Größe</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Letzte Sicherung</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Gerade eben</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>der Tresorordner existiert nicht</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>in den Sicherungsordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>nicht alle Dateien konnten kopiert werden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sicherung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Diese Sicherungen sind fehlgeschlagen:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>die Änderungen des Tresors konnten für die Kopie nicht angehalten und gespeichert werden</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>der Tresor wurde geändert, während er kopiert wurde</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>der Tresor ist in einer anderen laufenden Kopie des Programms oder auf einem anderen Computer geöffnet</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geben Sie Ihr aktuelles Passwort ein:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort ein:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Geben Sie Ihr neues Passwort erneut ein:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ein Passworthinweis erinnert Sie an Ihr Passwort, ohne es zu verraten. Er wird unverschlüsselt auf diesem Computer gespeichert, schreiben Sie also niemals das Passwort selbst hinein.&lt;/p&gt;&lt;p&gt;Beispiel: das Passwort &lt;b&gt;Rex#2009dog&lt;/b&gt; mit dem Hinweis &lt;i&gt;erstes Haustier und das Jahr, in dem wir es bekamen&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Passwortstärke:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>Der Hinweis darf das Passwort nicht enthalten</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Ihr Passwort wurde geändert. Ab jetzt öffnet es die Liste Ihrer Tresore.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Diese Tresorordner werden weiterhin mit dem alten Passwort geöffnet: %1. Wer das alte Passwort kennt und an einen dieser Ordner oder an eine Kopie davon gelangt, kann alles darin lesen. Um den Schlüssel eines Tresors mit einem neuen Passwort zu verschlüsseln, verwenden Sie „Tresorpasswort festlegen“ in den Eigenschaften des Tresors.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Möchten Sie die Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Diese Frage nicht mehr stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Löschen der Datei bestätigen</translation>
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
        <translation>Die Verbindung zum Server hat das Zeitlimit überschritten</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>Die Antwort des Servers ist größer als %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Suche nach Updates ... bitte warten</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Protokollierung aktiviert. Die Protokolldatei wird hier angelegt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>Der temporäre Ordner %1 konnte nicht privat gemacht werden; geöffnete Dateien können nicht angezeigt werden.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>Die Änderungen am Tresor %1 konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Meine geschützten Dateien</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Meine Tresore</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Die Liste der Tresore konnte nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Er befindet sich möglicherweise auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt. Der Fehler lautet: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Bitte warten, bis der Suchindex erstellt ist ...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>für diesen Build ist kein Update-Server eingerichtet</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Update-Einstellungen</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Passworthinweis</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Bitte geben Sie einen Namen für den neuen Ordner ein:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Das Verzeichnis „%1“ konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Hier können Sie keinen Ordner erstellen.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Ordnername %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Ein Ordner mit dem angegebenen Namen existiert bereits. Geben Sie einen anderen Ordnernamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Bitte geben Sie einen neuen Namen ein:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Die Dateinamenerweiterung wird geändert. Möchten Sie die Datei wirklich umbenennen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Ein Element mit dem angegebenen Namen existiert bereits. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits eine Datei mit demselben Namen. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Sie haben gewählt, den Tresor [%1] zu löschen. Alle Dateien in diesem Tresor werden ebenfalls gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Möchten Sie die ausgewählten Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Möchten Sie den ausgewählten Ordner wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Das ausgewählte Element ist kein Ordner.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Die Anwendung kann die Datei nicht umbenennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier können keine Dateien hinzugefügt werden.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Zu verschlüsselnde Dateien auswählen</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln ...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Die Anwendung kann keine weiteren Dateien hinzufügen, da der Datenträger des Tresors voll ist.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 enthält bereits eine Datei namens „</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Die ausgewählte Datei kann nicht verschlüsselt werden. Möglicherweise liegt eine Einschränkung des Dateisystems des USB-Flash-Laufwerks vor, oder das Laufwerk ist voll.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Bitte wählen Sie einen Ordner, in den die Datei(en) extrahiert werden sollen:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kann einige der ausgewählten Elemente nicht extrahieren.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kann in Ihrem Pfad kein Verzeichnis erstellen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Der Ordner enthält bereits eine Datei „%1“. Möchten Sie die vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Entschlüsseln ...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dateiverweis löschen</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Der Dateiname %1 enthält Zeichen, die nicht auf allen Plattformen zulässig sind, und kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Die ausgewählten Dateien wurden extrahiert nach: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Die Anwendung kann die Datei nicht öffnen, da für diesen Dateityp kein Programm gefunden wurde.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Diese Datei ist bereits geöffnet oder wird verwendet.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Bitte schließen Sie die Anwendung, die die Datei sperrt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Die Datei [%1] ist ungültig und kann nicht geöffnet oder entschlüsselt werden.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Datei wird verschoben ...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Datei wird kopiert ...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Diese Dateien konnten nicht kopiert werden:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrierung</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Ihr Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Sie haben die maximale Anzahl von Anmeldeversuchen (10) überschritten. Sie müssen 1 Minute warten, bevor Sie sich erneut anmelden können.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fehler beim Lesen der Dateisystemdatei (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Der Tresor auf Ihrem Flash-Laufwerk fehlt. Möchten Sie einen neuen erstellen?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>Der Tresor „%1“ konnte nicht geladen werden (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Anleitung</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Passwort ändern</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Das neue Passwort konnte nicht gespeichert werden. Ihr bisheriges Passwort ist weiterhin gültig.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ihr %1-Passwort ist abgelaufen. Es wird empfohlen, das Passwort regelmäßig zu ändern, um höchste Sicherheit zu gewährleisten. Möchten Sie es jetzt ändern?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Bitte wählen Sie einen Ordner, mit dem dieser Ordner synchronisiert werden soll:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Liste der zu synchronisierenden Dateien wird erstellt ...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Es gibt nichts zu sichern, da Ihr Tresor keine Daten enthält.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Der Tresor %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sichern ...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>Die Sicherung des Tresors %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sicherung erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Am Sicherungsort befindet sich keine Sicherungsdatei</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Neues Flash-Laufwerk</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Ein Tresor mit dem angegebenen Namen existiert bereits. Geben Sie einen anderen Tresornamen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Neuen Tresor erstellen</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Bitte wählen Sie einen Speicherort für den neuen Tresor:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>Der ausgewählte Ordner enthält bereits einen Tresor. Fügen Sie ihn mit „Vorhandenen Tresor hinzufügen“ hinzu, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Die Tresordateien konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Die Schlüsseldatei %1 konnte nicht geschrieben werden. Der Tresor kann hier verwendet, aber auf einem anderen Computer nicht erneut hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Bitte wählen Sie den Ordner Ihrer vorhandenen Tresore:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Der ausgewählte Ordner enthält keinen Tresor.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Ein Tresor mit demselben Namen existiert bereits.
Bitte geben Sie einen neuen Namen ein</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Dieser Tresor kann nicht hinzugefügt werden. Fehler: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Möchten Sie den ausgewählten Tresor wirklich entfernen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Das ausgewählte Element ist kein Tresor.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kann nicht fortfahren, da das verwendete USB-Laufwerk entfernt wurde. Klicken Sie auf „OK“, um %1 zu beenden</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Tresor beschädigt!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Tresorschaden erkannt. Möchten Sie versuchen, den Tresor jetzt zu reparieren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Jetzt wiederherstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Später wiederherstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verwaiste Dateien entfernen</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Die Elemente dieser Ordner werden gelöscht:
%1
Möchten Sie sie löschen?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Tresorschutz: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % belegt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>frei auf dem Datenträger von</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update wird heruntergeladen ...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Die Signatur des Downloads ist ungültig.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Download fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Die Installation ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Die Aktualisierung der Anwendung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Die Anwendung installiert jetzt das Update und startet neu.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>Das Update konnte nicht gestartet werden. Die Anwendung läuft weiter.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Bitte wählen Sie einen Ordner mit einem Namen für den neuen Tresor.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Die Schlüsseldatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>Der Tresorindex %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>der Tresorindex konnte nicht geladen werden</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Ordnereigenschaften</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Tresoreigenschaften</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Optionen</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weiteres</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>Der Ordner %1 ist zu tief verschachtelt, um einem Tresor hinzugefügt zu werden.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Diese Elemente wurden nicht hinzugefügt, weil sie weder Dateien noch Ordner sind:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 enthält bereits einen Ordner namens „%2“. Eine Datei kann keinen Ordner ersetzen.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>Die Anwendung kann die Datei nicht öffnen, da auf diesem Computer kein Programm zum Öffnen von Dateien gestartet werden kann: Das Startprogramm der Arbeitsumgebung für Dateien (xdg-open) fehlt.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>Der Ordner %1 ist zu tief verschachtelt, um kopiert zu werden.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparaturfortschritt</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Dieser Tresor konnte nicht geladen werden. Er befindet sich möglicherweise auf einem anderen Computer, oder die ursprüngliche Tresordatei wurde manuell entfernt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Tresor laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Der Speicherort des Tresors ist erreichbar, aber der Tresor konnte nicht geladen werden. Möchten Sie versuchen, den Tresor zu reparieren?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>der Tresorindex konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Bitte wählen Sie einen Tresor aus, um seinen Synchronisationsstatus zu sehen.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>Der Tresor „%1“ ist in einer anderen laufenden Kopie des Programms auf diesem Computer geöffnet (%2).

Schließen Sie den Tresor dort, und öffnen Sie ihn dann hier erneut.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>auf dem Computer „%1“</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>auf einem anderen Computer</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>Der Tresor „%1“ ist %2 geöffnet oder war es, als das Programm dort beendet wurde. Möglicherweise wird er dort noch verwendet: Ist er an zwei Orten gleichzeitig geöffnet, gehen Dateien verloren, die an einem davon hinzugefügt werden.

Schließen Sie den Tresor zuerst dort. Möchten Sie ihn hier öffnen?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Hier öffnen</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>Der Tresor „%1“ wird %2 noch verwendet und kann hier nicht geöffnet werden. Schließen Sie den Tresor dort, und öffnen Sie ihn dann hier erneut.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>Der Name %1 ist zu lang: Das virtuelle Laufwerk kann ihn nicht anzeigen. Ein Name darf bis zu 255 Byte lang sein, und die meisten Zeichen außer englischen Buchstaben und Ziffern belegen zwei oder drei davon. Geben Sie einen kürzeren Namen an, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Diese Tresore sind in einer anderen laufenden Kopie des Programms auf diesem Computer geöffnet (%1):

%2

Schließen Sie sie dort, und öffnen Sie sie dann hier erneut.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Es konnte kein Webbrowser geöffnet werden, um die Supportseite anzuzeigen. Sie finden sie unter:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Für diesen Build ist kein Update-Server vorhanden, daher kann die Anwendung, die ein neues Flash-Laufwerk benötigt, nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>Der Tresor „%1“ ist geöffnet, aber sein Datenträger ist voll: Es ist kein Platz für die Datei, die verhindert, dass andere Kopien des Programms gleichzeitig in den Tresor schreiben.

Änderungen am Tresor werden erst gespeichert, wenn auf dem Datenträger wieder Platz ist.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Es wurde nichts geschrieben. Die Änderungen bleiben hier erhalten und als geändert markiert; beim Schließen des Tresors werden Sie gefragt, ob Sie es erneut versuchen oder die Änderungen verwerfen möchten.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>Der Ordner %1, in dem der Tresor „%2“ normalerweise eingebunden wird, enthält Dateien, die nicht im Tresor liegen und nicht verschlüsselt sind:
%3

Der Tresor wird vorerst in %4 eingebunden. Verschieben Sie diese Dateien in den Tresor, oder löschen Sie sie; sobald der Ordner leer ist, wird der Tresor wieder dort eingebunden.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Passwort für diesen Tresor. Ein Tresorordner wird mit dem Passwort geöffnet, mit dem er erstellt wurde, oder mit dem zuletzt in seinen Eigenschaften festgelegten („Tresorpasswort festlegen“): Wenn Sie Ihr Passwort ändern, ändert sich dieses nicht. Möchten Sie es erneut versuchen?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>In den Ordner „%1“ kann nichts geschrieben werden: Er wartet auf seine Reparatur, die beim Erkennen des Schadens aufgeschoben wurde, und wird bis dahin leer angezeigt.

Möchten Sie den Tresor jetzt reparieren? Sie können ihn auch später mit „Tresor reparieren“ in den Eigenschaften des Tresors reparieren oder wenn der Tresor erneut geöffnet wird.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>Der Ordner %1 bleibt für andere Konten auf diesem Computer offen: Er enthält andere Dateien, gehört einem anderen Konto, oder sein Laufwerk kennt keine Berechtigungen. Sie können sehen, welche Dateien der Tresor dort ablegt; wo das Laufwerk Berechtigungen kennt, können sie sie nicht lesen.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ungültiger Name des aktuellen Elements.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Doppelter Elementname.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ungültiger Klassenname im Archiv.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Das eingegebene aktuelle Passwort ist ungültig. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Die Passwörter stimmen nicht überein</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Bitte verwenden Sie englische Zeichen</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Bildschirmtastatur</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Sprache wählen]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Meine Tresore</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Neuer Tresor</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Neues Flash-Laufwerk</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Tresor trennen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online-Hilfe ...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Datei(en) speichern unter</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Vorhandenen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>In Ordner verschieben ...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Frühere Versionen anzeigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Tresordaten sichern</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Tresordaten wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisationspartner hinzufügen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisationsstatus</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Im Dateimanager öffnen</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Tresor sichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen ...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hauptsymbolleiste</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Flash-Laufwerk</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Element wird verschoben ...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>Verschieben nicht möglich</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Datei wird kopiert ...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nein </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Hier einen Tresor hinzufügen</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Datei hinzufügen oder Ordner erstellen</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Elemente werden verarbeitet ...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert ...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: „%2“ nach „%3“!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>An diesem Ort gibt es bereits ein Element mit demselben Namen. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja, alle</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Willkommen beim Assistenten für neue Geräte.

Dieser Assistent führt Sie durch die Einrichtung eines neuen eigenständigen Flash-Laufwerks.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Bitte wählen Sie ein USB-Laufwerk aus der Liste unten </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle lädt Daten herunter und kopiert sie, um Ihr USB-Flash-Laufwerk portabel zu machen. Dieser Vorgang kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Setup-Dateien werden heruntergeladen</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Daten werden auf das Flash-Laufwerk kopiert</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Gerät erfolgreich eingerichtet!

Sie können diesen Assistenten jetzt schließen und das Gerät entfernen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Dieses Flash-Laufwerk wurde bereits eingerichtet. Wählen Sie ein anderes Laufwerk, oder verwenden Sie dieses, indem Sie die Anwendung von dort aus starten.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>Der Ordner %1 auf diesem Flash-Laufwerk enthält bereits einen Tresor. Er bleibt unverändert; fügen Sie ihn mit „Vorhandenen Tresor hinzufügen“ hinzu, oder wählen Sie ein anderes Laufwerk.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Das Anwendungspaket kann nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Die Anwendung konnte nicht auf das Flash-Laufwerk kopiert werden: %1
Schaffen Sie Platz auf dem Laufwerk oder schließen Sie es erneut an, und klicken Sie dann auf „Wiederholen“.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Dieses Flash-Laufwerk wurde inzwischen eingerichtet; es bleibt unverändert.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Prüfen Sie das Flash-Laufwerk, und klicken Sie dann auf „Wiederholen“.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Die Tresorliste %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zeitlimits</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Ablauf des Passworts</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Ablauf in Tagen:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zeitlimit deaktiviert</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Zeitlimit der Anwendung</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Zeitlimit in Minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Bevorzugte Verschlüsselungsmethode:</translation>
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
        <translation>Speicherorte</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Einbindungsoptionen</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Einbindungsort</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Favoritenordner</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Laufwerksbuchstabe</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Aufbewahrung von Sicherungen</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatische Aufbewahrung von Sicherungen aktivieren</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Anzahl aufzubewahrender Sicherungen:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Sicherungsoptionen</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Sicherungsort</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Anwendungsdaten</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Eigene Dokumente</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Eigenes Passwort pro Tresor ermöglichen</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Mit dieser Option kann der Benutzer das Passwort eines einzelnen Tresors ändern.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Wenn ausgewählt, startet die Anwendung bei jeder Anmeldung</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Automatisch anmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Tresore werden nicht eingebunden; ihre Dateien sind nur in diesem Fenster erreichbar.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Ein geladener Tresor wird als Ordner in %1 eingebunden.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Ein geladener Tresor wird wie ein eigenes Laufwerk eingebunden, in einem Ordner in %1, den nur Sie öffnen können.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Die Anwendung muss neu gestartet werden, damit diese Änderungen wirksam werden</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Die Datei %1 auf dem Laufwerk kann nicht ersetzt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Der Ordner %1 kann auf dem Laufwerk nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>Das heruntergeladene Paket enthält keine Anwendung.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Fehler beim Schreiben von %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Fehler beim Öffnen von %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fehler beim Lesen von %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>die Daten sind nicht auf dem Laufwerk angekommen</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Bei dieser Schlüsselableitung braucht ein Passwort mindestens 12 zufällig gewählte Zeichen oder fünf zufällige Wörter.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Element wird kopiert ...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Tresor hinzufügen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Willkommen beim Wiederherstellungsassistenten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Dieser Assistent führt Sie durch die Wiederherstellung aktueller Daten aus einer früheren Sicherung.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Bitte wählen Sie den Ort, der aus der Sicherungsdatei wiederhergestellt werden soll, und klicken Sie auf „Weiter“.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte wählen Sie die wiederherzustellende Sicherung aus und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Der Schlüssel für die ausgewählte Sicherung ist nicht verfügbar. &lt;/p&gt;&lt;p&gt;Eine Kopie des Schlüssels liegt in der Sicherung, ist aber durch ein Passwort geschützt.&lt;/p&gt;&lt;p&gt;Bitte geben Sie das Passwort ein, das beim Erstellen der Sicherung galt, und klicken Sie auf „Weiter“.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sie haben ein falsches Passwort eingegeben. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bitte gehen Sie zurück und versuchen Sie es erneut.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mit „Wiederherstellen“ ersetzen Sie alle Daten im ausgewählten Tresor durch die Daten aus der Sicherung.&lt;/p&gt;&lt;p&gt;Klicken Sie auf „Zurück“, wenn Sie vorher noch etwas ändern möchten.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sicherungsdaten werden wiederhergestellt.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Es sind keine weiteren Sicherungsdateien vorhanden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Daten erfolgreich wiederhergestellt!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Sie können diesen Assistenten jetzt schließen und auf die wiederhergestellten Daten zugreifen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Wiederhergestellter Tresor</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Wählen Sie den wiederherzustellenden Tresor</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Anderer, nicht aufgeführter Tresor</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Vor %1 Tagen</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>die Sicherung kann mit diesem Schlüssel nicht gelesen werden</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>der Index der Sicherung kann mit diesem Schlüssel nicht gelesen werden</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Bitte wählen Sie den Ordner, in dem der Tresor gespeichert werden soll.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>der Tresorname kann nicht als Ordnername verwendet werden</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>der Tresorordner ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>der Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>nicht alle Dateien konnten kopiert werden</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>der Tresorordner %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>der Tresor kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>der wiederhergestellte Tresor kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>der Tresor ist auf dem Computer „%1“ geöffnet; schließen Sie ihn zuerst dort</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>der Tresor ist auf einem anderen Computer geöffnet; schließen Sie ihn zuerst dort</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Wählen Sie unten eine Datei zum Wiederherstellen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Wiederherstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revision %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>Die frühere Version konnte nicht wiederhergestellt werden: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>der aktuelle Inhalt konnte nicht als frühere Version aufbewahrt werden</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>Der aktuelle Inhalt von %1 (geändert am %2) wird ersetzt, und dieser Tresor bewahrt keine Kopie davon auf. Möchten Sie die frühere Version wiederherstellen?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>Die frühere Version wurde wiederhergestellt, aber die Kopie von %1, die im zugehörigen Programm geöffnet ist, konnte den wiederhergestellten Inhalt nicht übernehmen. Wird diese Kopie gespeichert, ersetzt sie den wiederhergestellten Inhalt wieder.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>der Server antwortete mit Status %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Update-Einstellungen</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Wie oft soll nach Updates gesucht werden?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Jetzt nach Updates suchen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Vielen Dank, dass Sie %1 verwenden
Sie verwenden %1 %2. Derzeit sind keine Updates verfügbar.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Neue Version verfügbar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Für diesen Build ist kein Update-Server eingerichtet, daher kann nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>der Ordner ist nicht privat</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>nur sichere (https) Adressen werden heruntergeladen</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>an eine nicht sichere Adresse weitergeleitet</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>die Datei auf dem Server ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>die empfangenen Daten haben die Grenze von %1 KiB überschritten</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>Die angebotene Version %1 ist nicht neuer als diese Version (%2). Es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>der Server hat die Datei codiert gesendet (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Jetzt mit der Synchronisation der Dateien beginnen.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Es sind %1 Datei(en) zu synchronisieren.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Wählen Sie einen Zielordner:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Datei %1 kann nicht zum Lesen geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Datei %1 kann nicht zum Schreiben geöffnet werden
Fehler: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Datei ohne Container.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Die Datei [%1] ist gesperrt.
Bitte schließen Sie die Anwendung, die die Datei sperrt, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Die Datei [%1] ist ungültig und kann nicht geöffnet oder entschlüsselt werden. Sie ist beschädigt, wurde manipuliert oder gehört zu einer anderen Lizenz.
Sie können den Dateiverweis löschen oder prüfen, ob das Laufwerk angeschlossen ist, und es erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>„%1“ konnte nicht verschoben werden: In den Tresor „%2“ konnte nicht geschrieben werden (%3). Es bleibt, wo es war.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Die Tresordatei der bearbeiteten Kopie %1 existiert nicht mehr. Die Kopie wurde behalten, damit Ihre Änderungen nicht verloren gehen.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Diese bearbeiteten Kopien konnten nicht im Tresor gespeichert werden und wurden behalten:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Ordnerinformationen werden aktualisiert</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Ordner können nicht tiefer als %1 Ebenen verschachtelt werden.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Verschlüsseln ...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Geschätzte Restzeit:    0,00 Minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschätzte Restzeit:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;ENDBENUTZER-LIZENZVERTRAG&lt;/h3&gt;&lt;p&gt;Bitte lesen Sie diesen Vertrag sorgfältig, bevor Sie VYR Brendle verwenden. Mit dem Ankreuzen des Kästchens unten stimmen Sie seinen Bedingungen zu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Lizenz.&lt;/b&gt; Sie dürfen die Software auf Ihren eigenen Computern und auf USB-Flash-Laufwerken, die Ihnen gehören, für den eigenen Gebrauch installieren und verwenden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Einschränkungen.&lt;/b&gt; Sie dürfen die Software weder vermieten, verleasen noch verkaufen und keine Eigentumshinweise aus ihr entfernen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Ihre Daten.&lt;/b&gt; Ihre Dateien werden mit einem Schlüssel verschlüsselt, der aus Ihrem Passwort abgeleitet wird. Niemand, auch nicht der Hersteller, kann Ihre Dateien ohne dieses Passwort wiederherstellen. Bewahren Sie es sicher auf.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Keine Gewährleistung.&lt;/b&gt; Die Software wird ohne jede Gewährleistung so bereitgestellt, wie sie ist. Bewahren Sie Kopien wichtiger Dateien auf.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Haftungsbeschränkung.&lt;/b&gt; Der Hersteller haftet, soweit gesetzlich zulässig, nicht für Datenverlust, entgangenen Gewinn oder andere Schäden aus der Nutzung der Software.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Beendigung.&lt;/b&gt; Diese Lizenz endet, wenn Sie gegen ihre Bedingungen verstoßen; Sie müssen dann alle Kopien der Software entfernen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ich akzeptiere die Lizenzbedingungen</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Auf diesem Computer installieren</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Auf diesem Flash-Laufwerk installieren</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Bitte wählen Sie ein USB-Laufwerk aus der Liste unten </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Passwort erstellen</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Erstellen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bestätigen Sie Ihr Passwort:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Passworthinweis: (optional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Mehr als 6 Zeichen verwenden</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Groß- und Kleinbuchstaben verwenden</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Ziffern und Buchstaben verwenden</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Sonderzeichen verwenden (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>VYR Brendle wird auf das USB-Flash-Laufwerk kopiert</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorheriger Schritt</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Geben Sie Ihr Passwort ein, um den Tresor zu entsperren:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>Der Ordner %1 enthält bereits einen Tresor. Verwenden Sie „Vorhandenen Tresor hinzufügen“, um ihn zu Ihren Tresoren hinzuzufügen.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Die Tresorstruktur kann nicht geschrieben werden. Das Programm kann nicht fortfahren.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Auf dem Flash-Laufwerk ist bereits ein Tresor vorhanden. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>Die Tresorliste konnte nicht geschrieben werden. Es wurde nichts eingerichtet; prüfen Sie, ob die Einstellungsordner beschreibbar sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Für diesen Tresor wurde keine Indexdatei gefunden. Bitte führen Sie eine Reparatur aus!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Auf Ihrem Computer ist bereits ein Tresor vorhanden. Möchten Sie diesen Tresor verwenden?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Die Anwendung konnte nicht auf das Flash-Laufwerk kopiert werden: %1
Schaffen Sie Platz auf dem Laufwerk oder schließen Sie es erneut an, und klicken Sie dann auf „Wiederholen“.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>Der Tresor in %1 ist in einer anderen Kopie des Programms oder auf einem anderen Computer geöffnet und wurde daher nicht hinzugefügt. Schließen Sie ihn dort, und fügen Sie ihn dann mit „Vorhandenen Tresor hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Das ist nicht das richtige Passwort für diesen Tresor. Ein Tresorordner wird mit dem Passwort geöffnet, mit dem er erstellt wurde, oder mit dem zuletzt in seinen Eigenschaften festgelegten („Tresorpasswort festlegen“): Wenn Sie Ihr Passwort ändern, ändert sich dieses nicht. Möchten Sie es erneut versuchen?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisation von %1 %2 nach %3 wird gestartet</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisation fehlgeschlagen: der Partner existiert nicht</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Die Synchronisations-Statusdatei konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 übersprungen: der Name kann nicht auf beiden Seiten verwendet werden</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>Kopieren von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 wird vom Tresor auf die Festplatte kopiert %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>nicht im Tresor gefunden</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 wird von der Festplatte in den Tresor kopiert %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>kein Ordner dafür im Tresor</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Die Synchronisations-Statusdatei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Wird gestartet ...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Keine Synchronisationspartner festgelegt.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Prüfung von %1 %2 nach %3 wird gestartet</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Die Synchronisations-Statusdatei war beschädigt: Dateien werden diesmal nur kopiert, nichts wird gelöscht</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>Die Liste der Synchronisationspartner dieses Tresors ist beschädigt. Legen Sie sie neu an, um wieder synchronisieren zu können, und fügen Sie die Partner dann erneut hinzu.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 übersprungen: symbolische Links werden nicht synchronisiert</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 im Tresor übersprungen: auf der Festplatte befindet sich an seiner Stelle ein symbolischer Link</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 übersprungen: nur normale Dateien und Ordner werden synchronisiert</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 im Tresor übersprungen: auf der Festplatte befindet sich an seiner Stelle weder eine normale Datei noch ein Ordner</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 übersprungen: Ordner, die tiefer als %2 Ebenen verschachtelt sind, werden nicht synchronisiert</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Synchronisation fehlgeschlagen: der Tresorordner %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Nicht kopiert: %1 unterscheidet sich zwischen Tresor und Festplatte, aber beide Seiten haben denselben Änderungszeitpunkt</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synchronisationsfortschritt:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Keine Elemente synchronisiert</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Tresor %1 von %2 wird synchronisiert</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Synchronisation abgeschlossen, aber einige Elemente konnten nicht kopiert werden. Die Liste zeigt, welche.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisation erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparatur erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Die unten aufgeführte Datei wird endgültig gelöscht. Möchten Sie fortfahren?
Sie können diese Datei danach nicht wiederherstellen.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bestätigung des Löschens</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Nicht löschen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Auswahl merken und nicht mehr fragen</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Konnte nicht aus dem Tresor %1 gelöscht werden: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Konnte nicht aus dem Tresor %1 gelöscht werden</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>Der Ordner %1 ist nicht leer und wurde behalten</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Konnte nicht von der Festplatte %1 gelöscht werden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>Die Synchronisation konnte nicht abgeschlossen werden. Die Liste zeigt, warum.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Tresor </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> Synchronisationsstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Wird aktualisiert ...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Vom Tresor auf die Festplatte zu kopierende Elemente:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Von der Festplatte in den Tresor zu kopierende Elemente:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Von der Festplatte zu löschende Elemente:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Aus dem Tresor zu löschende Elemente:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Tresor ist synchronisiert</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>für die Verschlüsselung konnten keine Zufallszahlen gewonnen werden</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>die Datei konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>der Tresor ist nicht geladen</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>der Tresor hat keinen Ordner</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>der Tresorordner oder seine Versionsdatei ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Unterschiedliche Elemente mit demselben Datum auf beiden Seiten (nicht kopiert):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>der Tresorordner wurde durch einen anderen Ordner ersetzt</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>eine andere Kopie des Programms hat den Tresor gespeichert, während diese Kopie ihn nicht gesperrt hatte</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>der Datenträger ist voll: Es ist kein Platz für die Datei, die verhindert, dass andere Kopien des Programms gleichzeitig in den Tresor schreiben</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>der Tresor ist jetzt in einer anderen laufenden Kopie des Programms auf diesem Computer geöffnet (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>der Tresor ist jetzt auf dem Computer „%1“ geöffnet</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>der Tresor ist jetzt auf einem anderen Computer geöffnet</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Bitte geben Sie ein neues Passwort zum Verschlüsseln des Schlüssels ein:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Geben Sie das neue Passwort erneut ein:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>%1 konnte nicht gelesen werden; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 benennt kein Element; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 enthält einen unbrauchbaren Namen; die Datei bleibt unverändert</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatur der Indexdatei starten</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>Der Tresor wurde geschlossen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Reparatur abgebrochen; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>Der Tresor wird verwendet: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 konnte nicht geprüft werden und wird behalten</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Der Tresor konnte nicht repariert werden: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Der neue Index konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Bildschirmtastatur</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Klartext anzeigen</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Sicherheitsstufe</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Ordnername:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Vollständiger Pfad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Tresorversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Art der Verschlüsselung:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Gesamtzahl der Dateien:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Gesamter Speicherplatz:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Vollständiger physischer Pfad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Tresorpasswort festlegen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Tresor reparieren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisationspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokaler Ordner</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Tresorordner</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versionierung</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Versionierung aktivieren</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>Anzahl der Versionen</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Tresorversionen festlegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Bitte wählen Sie einen Ordner für die Synchronisation:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Das Tresorpasswort konnte nicht gespeichert werden. Der Tresor öffnet sich weiterhin wie bisher.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Bitte versuchen Sie es erneut und geben Sie ein Passwort ein</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Möchten Sie den Tresor auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Der Tresor konnte nicht aktualisiert werden. Er bleibt unverändert.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Der Tresor konnte nicht repariert werden und bleibt unverändert. Das Reparaturfenster nennt den Grund.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 Wege, Ihre Dateien zu schützen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dateien per Drag-and-drop auf das Hauptfenster ziehen</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dateien kopieren und im Hauptfenster einfügen</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicken Sie auf „Dateien hinzufügen“, um Dateien auszuwählen und hinzuzufügen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verwenden Sie die Datensicherung, um Ihre Daten vor Verlust zu schützen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
