<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Softwarelicentieovereenkomst</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Alle rechten voorbehouden.</translation>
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
        <translation>Kluis toevoegen</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Huidige grootte</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Laatste back-up</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Zojuist</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>de kluismap bestaat niet</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>er kan niet in de back-upmap worden geschreven</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>niet alle bestanden konden worden gekopieerd</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Back-up is voltooid.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Deze back-ups zijn mislukt:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>de wijzigingen van de kluis konden niet worden onderbroken en opgeslagen voor de kopie</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>de kluis is gewijzigd terwijl hij werd gekopieerd</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>de kluis is geopend in een ander actief exemplaar van het programma of op een andere computer</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Voer uw huidige wachtwoord in:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord in:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Voer uw nieuwe wachtwoord opnieuw in:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Een wachtwoordhint herinnert u aan uw wachtwoord zonder het te verraden. De hint wordt onversleuteld op deze computer opgeslagen, schrijf dus nooit het wachtwoord zelf op.&lt;/p&gt;&lt;p&gt;Voorbeeld: het wachtwoord &lt;b&gt;Rex#2009dog&lt;/b&gt; met de hint &lt;i&gt;eerste huisdier en het jaar dat we hem kregen&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Wachtwoordsterkte:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>De hint mag het wachtwoord niet bevatten</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Uw wachtwoord is gewijzigd. Voortaan opent het de lijst met uw kluizen.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Deze kluismappen worden nog steeds geopend met het oude wachtwoord: %1. Wie het oude wachtwoord kent en bij een van deze mappen of een kopie ervan kan komen, kan alles lezen. Gebruik &quot;Kluiswachtwoord instellen&quot; in de eigenschappen van de kluis om de sleutel van een kluis met een nieuw wachtwoord te versleutelen.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Weet u zeker dat u het bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Deze vraag niet meer stellen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Verwijderen van bestand bevestigen</translation>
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
        <translation>Er is een time-out opgetreden bij de verbinding met de server</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>Het antwoord van de server is groter dan %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Zoeken naar updates... even geduld</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Logboek ingeschakeld. Het logbestand wordt hier aangemaakt:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 is al actief.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Het instellingenbestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>De tijdelijke map %1 kon niet privé worden gemaakt; geopende bestanden kunnen niet worden getoond.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>De wijzigingen in kluis %1 konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Wijzigingen negeren</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mijn beveiligde bestanden</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mijn kluizen</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>De lijst met kluizen kon niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd. De fout is: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Even geduld tot de zoekindex is opgebouwd...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>voor deze build is geen updateserver ingesteld</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Instellingen voor updates</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Wachtwoordhint</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Voer een naam in voor de nieuwe map:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Kan de map &apos;%1&apos; niet maken</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>U kunt hier geen map maken.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>De map %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Er bestaat al een map met de opgegeven naam. Geef een andere mapnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Voer een nieuwe naam in:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>De bestandsextensie wordt gewijzigd. Wilt u de naam echt wijzigen?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Er bestaat al een item met de opgegeven naam. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een bestand met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>U hebt ervoor gekozen de kluis [%1] te verwijderen. Alle bestanden in deze kluis worden ook verwijderd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Wilt u de geselecteerde item(s) echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Wilt u de geselecteerde map echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Het geselecteerde item is geen map.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>De toepassing kan het bestand niet hernoemen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Hier kunnen geen bestanden worden toegevoegd.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Te versleutelen bestanden selecteren</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Versleutelen</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>De toepassing kan geen bestanden meer toevoegen omdat de schijf van de kluis vol is.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 bevat al een bestand met de naam &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Het geselecteerde bestand kan niet worden versleuteld. Dit kan komen door een beperking van het bestandssysteem van de USB-flashdrive, of de drive is vol.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Kies een map waarnaar de bestand(en) moeten worden geëxtraheerd:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan sommige geselecteerde items niet extraheren.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan geen map maken in het opgegeven pad.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>De map bevat al een bestand &apos;%1&apos;. Wilt u het bestaande bestand vervangen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Ontsleutelen...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Bestandsverwijzing verwijderen</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>De bestandsnaam %1 bevat tekens die niet op alle platforms zijn toegestaan en kan niet worden gekopieerd.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De geselecteerde bestanden zijn geëxtraheerd naar: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>De toepassing kan het bestand niet openen omdat er geen programma voor dit bestandstype is gevonden.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Dit bestand is al geopend of in gebruik.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Sluit de toepassing die het bestand vergrendelt en probeer het daarna opnieuw.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Bestand verplaatsen...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Deze bestanden konden niet worden gekopieerd:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registratie</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Uw wachtwoord is niet juist. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>U hebt het maximale aantal aanmeldpogingen (10) overschreden. U moet 1 minuut wachten voordat u zich opnieuw kunt aanmelden.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Fout bij het lezen van het bestandssysteembestand (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>De kluis op uw flashdrive ontbreekt. Wilt u een nieuwe maken?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>De kluis &quot;%1&quot; kon niet worden geladen (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Het programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Handleiding</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Het nieuwe wachtwoord kon niet worden opgeslagen. Uw huidige wachtwoord blijft geldig.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Uw wachtwoord voor %1 is verlopen. Het is raadzaam uw wachtwoord vaak te wijzigen voor de hoogste beveiliging. Wilt u het nu wijzigen?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Kies een map waarmee deze map moet worden gesynchroniseerd:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Lijst met te synchroniseren bestanden ophalen...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Er is niets om een back-up van te maken, want uw kluis bevat geen gegevens.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Kluis %1 bestaat niet.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Back-up maken...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>De back-up van kluis %1 is mislukt.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Back-up is voltooid.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Er staat geen back-upbestand op de back-uplocatie</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nieuwe flashdrive</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Er bestaat al een kluis met de opgegeven naam. Geef een andere kluisnaam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Nieuwe kluis maken</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecteer een locatie voor de nieuwe kluis:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>De geselecteerde map bevat al een kluis. Voeg hem toe met &quot;Bestaande kluis toevoegen&quot; of kies een andere map.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>De kluisbestanden konden niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Het sleutelbestand %1 kon niet worden geschreven. De kluis kan hier worden gebruikt, maar kan niet opnieuw op een andere computer worden toegevoegd.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Kies de map van uw bestaande kluis(en):</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>De geselecteerde map bevat geen kluis.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Er bestaat al een kluis met dezelfde naam.
Voer een nieuwe naam in</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Kan deze kluis niet toevoegen. De fout is: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Wilt u de geselecteerde kluis echt verwijderen?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Het geselecteerde item is geen kluis.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan niet verdergaan omdat de gebruikte USB-drive is verwijderd. Klik op OK om %1 af te sluiten</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kluis beschadigd!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Kluisschade gevonden. Wilt u de kluis nu proberen te repareren?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Nu herstellen</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Later herstellen</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Verweesde bestanden verwijderen</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>De items in deze mappen worden verwijderd:
%1
Wilt u ze verwijderen?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kluisbeveiliging: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% gebruikt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>vrij op schijf van</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Update downloaden...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Kan het bestand %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>De handtekening van de download is ongeldig.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Mislukt: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Downloaden mislukt: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>De installatie is mislukt.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Het bijwerken van de toepassing is mislukt.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>De toepassing installeert nu de update en start opnieuw.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>De update kon niet worden gestart. De toepassing blijft actief.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Kies een map met een naam voor de nieuwe kluis.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Het sleutelbestand %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>De kluisindex %1 kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>de kluisindex kon niet worden geladen</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mapeigenschappen</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kluiseigenschappen</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opties</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Info</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Zoekresultaten</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... en nog %n</numerusform>
            <numerusform>... en nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>De map %1 is te diep genest om aan een kluis te worden toegevoegd.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Deze items zijn niet toegevoegd, omdat het geen bestanden of mappen zijn:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 bevat al een map met de naam &apos;%2&apos;. Een bestand kan geen map vervangen.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>De toepassing kan het bestand niet openen omdat er op deze computer geen programma kan worden gestart om bestanden te openen: het bestandsstartprogramma van het bureaublad (xdg-open) ontbreekt.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>De map %1 is te diep genest om te worden gekopieerd.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Voortgang van reparatie</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Deze kluis kon niet worden geladen. Mogelijk staat hij op een andere computer of is het oorspronkelijke kluisbestand handmatig verwijderd.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kluis laden</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>De locatie van de kluis is bereikbaar, maar de kluis kon niet worden geladen. Wilt u proberen de kluis te repareren?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>de kluisindex kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Selecteer een kluis om de synchronisatiestatus ervan te bekijken.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>De kluis &quot;%1&quot; is geopend in een ander actief exemplaar van het programma op deze computer (%2).

Sluit de kluis daar en open hem dan hier opnieuw.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>op de computer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>op een andere computer</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>De kluis &quot;%1&quot; is %2 geopend, of was dat toen het programma daar stopte. Mogelijk is hij daar nog in gebruik: als hij op twee plaatsen tegelijk geopend is, gaan bestanden verloren die op een van die plaatsen worden toegevoegd.

Sluit de kluis daar eerst. Wilt u hem hier openen?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Hier openen</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>De kluis &quot;%1&quot; is %2 nog in gebruik en kan hier niet worden geopend. Sluit de kluis daar en open hem dan hier opnieuw.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>De naam %1 is te lang: het virtuele station kan hem niet weergeven. Een naam mag maximaal 255 bytes lang zijn, en de meeste tekens behalve Engelse letters en cijfers nemen er twee of drie in beslag. Geef een kortere naam op en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Deze kluizen zijn geopend in een ander actief exemplaar van het programma op deze computer (%1):

%2

Sluit ze daar en open ze dan hier opnieuw.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Er kon geen webbrowser worden geopend om de ondersteuningspagina te tonen. U vindt deze op:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Deze build heeft geen updateserver en kan daarom de toepassing die een nieuwe flashdrive nodig heeft niet downloaden.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>De kluis &quot;%1&quot; is geopend, maar de schijf waarop hij staat is vol: er is geen ruimte voor het bestand dat voorkomt dat andere exemplaren van het programma tegelijk naar de kluis schrijven.

Wijzigingen in de kluis worden pas opgeslagen als er weer ruimte op de schijf is.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Er is niets geschreven. De wijzigingen blijven hier staan, gemarkeerd als gewijzigd; bij het sluiten van de kluis wordt gevraagd of u het opnieuw wilt proberen of de wijzigingen wilt negeren.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>De map %1, waarin de kluis &quot;%2&quot; normaal wordt gekoppeld, bevat bestanden die niet in de kluis staan en niet versleuteld zijn:
%3

De kluis wordt voorlopig gekoppeld op %4. Verplaats deze bestanden naar de kluis of verwijder ze; zodra de map leeg is, wordt de kluis daar weer gekoppeld.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Dat is niet het juiste wachtwoord voor deze kluis. Een kluismap wordt geopend met het wachtwoord waarmee hij is gemaakt, of met het wachtwoord dat het laatst in de eigenschappen is ingesteld (&quot;Kluiswachtwoord instellen&quot;): als u uw wachtwoord wijzigt, verandert dat niet. Wilt u het opnieuw proberen?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>Er kan niets worden geschreven in de map &quot;%1&quot;: deze wacht op reparatie, die werd uitgesteld toen de schade werd gevonden, en wordt tot dan leeg weergegeven.

Wilt u de kluis nu repareren? U kunt hem ook later repareren met &quot;Kluis repareren&quot; in de Eigenschappen van de kluis, of wanneer de kluis opnieuw wordt geopend.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>De map %1 blijft open voor andere accounts op deze computer: hij bevat andere bestanden, hoort bij een ander account, of zijn station kent geen machtigingen. Zij kunnen zien welke bestanden de kluis daar bewaart; waar het station machtigingen kent, kunnen ze die niet lezen.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ongeldige naam van het huidige item.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Dubbele itemnaam.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ongeldige klassenaam in archief.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Aanmaakdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Het ingevoerde huidige wachtwoord is ongeldig. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Wachtwoorden komen niet overeen</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Gebruik Engelse tekens</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Taal kiezen]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Wachtwoord vergeten?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Uw wachtwoord</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtueel toetsenbord</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Deze computer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mijn kluizen</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Bestand(en) toevoegen</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nieuwe kluis</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nieuwe flashdrive</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kluis ontkoppelen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Pictogrammen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Online ondersteuning...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nieuwe map</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Map verwijderen</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Bestand(en) opslaan in</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Bestaande kluis toevoegen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Vergrendelen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Verplaatsen naar map...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Vorige versies tonen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Back-up van kluisgegevens maken</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kluisgegevens herstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Synchronisatiepartner toevoegen</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Openen in bestandsbeheer</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Back-up van kluis maken</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Zoeken...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Hoofdwerkbalk</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Flashdrive</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Item verplaatsen...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan niet verplaatsen</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Bestand kopiëren...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nee </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Voeg hier een kluis toe</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Voeg een bestand toe of maak een map</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Items verwerken...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; naar &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Op deze locatie staat al een item met dezelfde naam. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja op alles</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Verplaatsen mislukt</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopiëren mislukt</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Welkom bij de wizard voor nieuwe apparaten.

Deze wizard begeleidt u bij het instellen van een nieuwe zelfstandige flashdrive.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station uit de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle downloadt en kopieert gegevens om uw USB-flashdrive draagbaar te maken. Dit kan enkele minuten duren</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Installatiebestanden downloaden</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Gegevens naar de flashdrive kopiëren</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Het apparaat is ingesteld!

U kunt deze wizard nu sluiten en het apparaat verwijderen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Deze flashdrive is al ingesteld. Kies een andere drive, of gebruik deze door de toepassing vanaf de drive te starten.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>De map %1 op deze flashdrive bevat al een kluis. Deze blijft ongewijzigd; voeg hem toe met &quot;Bestaande kluis toevoegen&quot; of kies een andere drive.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Het toepassingspakket kan niet worden gedownload.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>De toepassing kon niet naar de flashdrive worden gekopieerd: %1
Maak ruimte vrij op de drive of sluit hem opnieuw aan en klik daarna op &quot;Opnieuw&quot;.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Deze flashdrive is intussen ingesteld; hij blijft ongewijzigd.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Controleer de flashdrive en klik daarna op &quot;Opnieuw&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Het programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Het instellingenbestand %1 kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>De kluislijst %1 kan niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Time-outs</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Verlopen van wachtwoord</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Verloopt na dagen:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Time-out uitgeschakeld</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Time-out van de toepassing</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Time-out in minuten:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bevestiging bij verwijderen van bestanden</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Versleuteling</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Voorkeursmethode voor versleuteling:</translation>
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
        <translation>Locaties</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Koppelopties</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Koppellocatie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Map Favorieten</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Stationsletter</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bewaren van back-ups</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Automatisch bewaren van back-ups inschakelen</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Aantal te bewaren back-ups:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Back-upopties</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Back-uplocatie</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Toepassingsgegevens</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mijn documenten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Apart wachtwoord per kluis toestaan</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Met deze optie kan de gebruiker het wachtwoord van een afzonderlijke kluis wijzigen.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Automatisch starten</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Indien geselecteerd, start de toepassing telkens wanneer u zich aanmeldt</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Automatisch aanmelden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Kluizen worden niet gekoppeld; hun bestanden zijn alleen in dit venster bereikbaar.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Een geladen kluis wordt als map gekoppeld in %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Een geladen kluis wordt gekoppeld als een eigen station, op een map in %1 die alleen u kunt openen.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>U moet de toepassing opnieuw starten om deze wijzigingen door te voeren</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Het bestand %1 op de drive kan niet worden vervangen.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>De map %1 kan niet op de drive worden gemaakt.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>Het gedownloade pakket bevat geen toepassing.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Fout bij het schrijven van %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Fout bij het openen van %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fout bij het lezen van %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>de gegevens hebben de drive niet bereikt</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Met deze sleutelafleiding heeft een wachtwoord minstens 12 willekeurig gekozen tekens of vijf willekeurige woorden nodig.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Item kopiëren...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kluis toevoegen</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welkom bij de herstelwizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Deze wizard begeleidt u bij het herstellen van huidige gegevens uit een eerdere back-up.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Kies de locatie die uit het back-upbestand moet worden hersteld en klik op &apos;Volgende&apos; om door te gaan.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecteer de back-up die moet worden hersteld en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ouderdom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;De versleutelingssleutel voor de geselecteerde back-up is niet beschikbaar. &lt;/p&gt;&lt;p&gt;Een kopie van de sleutel staat in de back-up, maar is beveiligd met een wachtwoord.&lt;/p&gt;&lt;p&gt;Voer het wachtwoord in dat in gebruik was toen de back-up werd gemaakt en klik op &apos;Volgende&apos; om door te gaan.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wachtwoord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;U hebt een onjuist wachtwoord ingevoerd. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ga terug en probeer het opnieuw.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Door op &apos;Herstellen&apos; te klikken vervangt u alle gegevens in de geselecteerde kluis door de gegevens uit de back-up.&lt;/p&gt;&lt;p&gt;Klik op &apos;Terug&apos; als u eerst nog iets wilt wijzigen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Back-upgegevens worden hersteld.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Er zijn geen andere back-upbestanden beschikbaar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gegevens zijn hersteld!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;U kunt deze wizard nu sluiten en de herstelde gegevens openen.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Herstelde kluis</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecteer de kluis die u wilt herstellen</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Andere, niet vermelde kluis</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 dagen geleden</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gisteren</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>de back-up kan met deze sleutel niet worden gelezen</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>de index van de back-up kan met deze sleutel niet worden gelezen</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Kies de map waarin u de kluis wilt opslaan.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>De back-up kon niet worden hersteld: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>de kluisnaam kan niet als mapnaam worden gebruikt</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>de kluismap is niet beschikbaar</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>de map %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>de back-upmap bestaat niet</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>niet alle bestanden konden worden gekopieerd</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>de kluismap %1 kan niet worden vervangen</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>de kluis kan niet worden toegevoegd</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>de herstelde kluis kan niet worden geladen</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Het programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>de kluis is geopend op de computer &quot;%1&quot;; sluit hem daar eerst</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>de kluis is geopend op een andere computer; sluit hem daar eerst</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecteer hieronder een bestand om te herstellen:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Wijzigingsdatum</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Herstellen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revisie %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>De vorige versie kon niet worden hersteld: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>geannuleerd</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>de huidige inhoud kon niet als vorige versie worden bewaard</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>De huidige inhoud van %1 (gewijzigd op %2) wordt vervangen, en deze kluis bewaart er geen kopie van. Wilt u de vorige versie herstellen?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>De vorige versie is hersteld, maar de kopie van %1 die in het bijbehorende programma geopend is, kon de herstelde inhoud niet overnemen. Als die kopie wordt opgeslagen, vervangt deze de herstelde inhoud weer.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>de server antwoordde met status %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Instellingen voor updates</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hoe vaak wilt u controleren op updates?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Eenmaal per week</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Om de twee weken</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Eenmaal per maand</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Nu controleren op updates</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Bedankt voor het gebruik van %1
U gebruikt %1 %2. Er zijn momenteel geen updates beschikbaar.
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Het controleren op updates is mislukt: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Voor deze build is geen updateserver ingesteld, dus er kan niet op updates worden gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>de map is niet privé</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>alleen beveiligde (https) adressen worden gedownload</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>te veel omleidingen</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>omgeleid naar een adres dat niet beveiligd is</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>het bestand op de server is groter dan %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>de ontvangen gegevens overschreden de limiet van %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>De aangeboden versie %1 is niet nieuwer dan deze versie (%2). Er is niets gedownload.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>de server heeft het bestand gecodeerd verzonden (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Nu beginnen met het synchroniseren van bestanden.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Er moeten %1 bestand(en) worden gesynchroniseerd.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecteer een doelmap:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te lezen
Fout: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Kan bestand %1 niet openen om te schrijven
Fout: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Is een map</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Bestand zonder container.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Bestand [%1] is vergrendeld.
Sluit de toepassing die het bestand vergrendelt en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Bestand %1 bestaat niet</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Het bestand [%1] is ongeldig en kan niet worden geopend of ontsleuteld. Het is beschadigd, gemanipuleerd of hoort bij een andere licentie.
U kunt de bestandsverwijzing verwijderen, of controleren of de drive is aangesloten en het opnieuw proberen.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>&quot;%1&quot; kon niet worden verplaatst: er kon niet in de kluis &quot;%2&quot; worden geschreven (%3). Het blijft waar het was.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Het kluisbestand van de bewerkte kopie %1 bestaat niet meer. De kopie is bewaard zodat uw wijzigingen niet verloren gaan.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Deze bewerkte kopieën konden niet in de kluis worden opgeslagen en zijn bewaard:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mapgegevens bijwerken</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Mappen kunnen niet meer dan %1 niveaus diep worden genest.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Versleutelen...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Geschatte resterende tijd:    0,00 minuten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>seconden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Geschatte resterende tijd:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;LICENTIEOVEREENKOMST VOOR EINDGEBRUIKERS&lt;/h3&gt;&lt;p&gt;Lees deze overeenkomst zorgvuldig voordat u VYR Brendle gebruikt. Door het vakje hieronder aan te vinken aanvaardt u de voorwaarden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licentie.&lt;/b&gt; U mag de software installeren en gebruiken op uw eigen computers en op USB-flashdrives die u bezit, voor eigen gebruik.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Beperkingen.&lt;/b&gt; U mag de software niet verhuren, leasen of verkopen, en geen eigendomsvermelding eruit verwijderen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Uw gegevens.&lt;/b&gt; Uw bestanden worden versleuteld met een sleutel die van uw wachtwoord is afgeleid. Niemand, ook de maker niet, kan uw bestanden zonder dat wachtwoord herstellen. Bewaar het goed.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Geen garantie.&lt;/b&gt; De software wordt geleverd zoals hij is, zonder enige garantie. Bewaar kopieën van belangrijke bestanden.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Beperking van aansprakelijkheid.&lt;/b&gt; De maker is, voor zover de wet dat toestaat, niet aansprakelijk voor verlies van gegevens, winstderving of andere schade door het gebruik van de software.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Beëindiging.&lt;/b&gt; Deze licentie eindigt wanneer u de voorwaarden niet naleeft; u moet dan alle kopieën van de software verwijderen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Ik aanvaard de licentievoorwaarden</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installeren op deze computer</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>hostnaam:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installeren op deze flashdrive</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecteer een USB-station uit de onderstaande lijst </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Hardware-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Wachtwoord aanmaken</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Maak uw wachtwoord aan:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bevestig uw wachtwoord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Wachtwoordhint: (optioneel)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Gebruik meer dan 6 tekens</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Gebruik hoofdletters en kleine letters</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Gebruik cijfers en letters</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Gebruik speciale tekens (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>VYR Brendle wordt naar de USB-flashdrive gekopieerd</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Vorige stap</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Volgende stap</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Voer uw wachtwoord in om de kluis te ontgrendelen:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>De map %1 bevat al een kluis. Gebruik &quot;Bestaande kluis toevoegen&quot; om hem aan uw kluizen toe te voegen.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kan de kluisstructuur niet schrijven. Het programma kan niet verdergaan.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op de flashdrive. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>De kluislijst kon niet worden geschreven. Er is niets ingesteld; controleer of er in de instellingenmappen kan worden geschreven en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Er is geen indexbestand gevonden voor deze kluis. Voer een reparatie uit!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Er staat al een kluis op uw computer. Wilt u die kluis gebruiken?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>De toepassing kon niet naar de flashdrive worden gekopieerd: %1
Maak ruimte vrij op de drive of sluit hem opnieuw aan en klik daarna op &quot;Opnieuw&quot;.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>De kluis in %1 is geopend in een ander exemplaar van het programma of op een andere computer en is daarom niet toegevoegd. Sluit hem daar en voeg hem dan toe met &quot;Bestaande kluis toevoegen&quot;.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Dat is niet het juiste wachtwoord voor deze kluis. Een kluismap wordt geopend met het wachtwoord waarmee hij is gemaakt, of met het wachtwoord dat het laatst in de eigenschappen is ingesteld (&quot;Kluiswachtwoord instellen&quot;): als u uw wachtwoord wijzigt, verandert dat niet. Wilt u het opnieuw proberen?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Locatie</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Synchronisatie van %1 %2 naar %3 wordt gestart</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synchronisatie mislukt: de partner bestaat niet</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Kan het synchronisatiestatusbestand niet lezen</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 overgeslagen: de naam kan niet aan beide kanten worden gebruikt</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>Kopiëren van %1 mislukt: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>kan de map niet aanmaken</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 kopiëren van kluis naar schijf %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>niet gevonden in de kluis</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 kopiëren van schijf naar kluis %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>geen map ervoor in de kluis</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Kan het synchronisatiestatusbestand niet schrijven</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Bezig met starten...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Geen synchronisatiepartners ingesteld.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Scan van %1 %2 naar %3 wordt gestart</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Het synchronisatiestatusbestand was beschadigd: bestanden worden deze keer alleen gekopieerd, er wordt niets verwijderd</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>De lijst met synchronisatiepartners van deze kluis is beschadigd. Maak de lijst opnieuw aan om weer te synchroniseren en voeg de partners daarna opnieuw toe.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 overgeslagen: symbolische koppelingen worden niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 in de kluis overgeslagen: op de schijf staat op die plaats een symbolische koppeling</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 overgeslagen: alleen gewone bestanden en mappen worden gesynchroniseerd</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 in de kluis overgeslagen: op de schijf staat op die plaats geen gewoon bestand en geen map</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 overgeslagen: mappen die meer dan %2 niveaus diep genest zijn, worden niet gesynchroniseerd</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Synchronisatie mislukt: de kluismap %1 kon niet worden gelezen</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Niet gekopieerd: %1 verschilt tussen de kluis en de schijf, maar aan beide kanten is de wijzigingstijd dezelfde</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Voortgang van synchronisatie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisatie</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Er zijn geen items gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kluis %1 van %2 wordt gesynchroniseerd</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Synchronisatie voltooid, maar sommige items konden niet worden gekopieerd. De lijst toont welke.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisatie is voltooid.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparatie is voltooid.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Het onderstaande bestand wordt definitief verwijderd. Wilt u doorgaan?
U kunt dit bestand niet meer herstellen als u doorgaat.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bevestiging van verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Niet verwijderen</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mijn keuze onthouden en niet meer vragen</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Kan niet verwijderen uit kluis %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Kan niet verwijderen uit kluis %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>Map %1 is niet leeg en is bewaard</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Kan niet verwijderen van schijf %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>De synchronisatie kon niet worden voltooid. De lijst toont waarom.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Kluis </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> synchronisatiestatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Bezig met vernieuwen...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>Bezig</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gereed!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Items die van kluis naar schijf worden gekopieerd:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Items die van schijf naar kluis worden gekopieerd:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Items die van schijf worden verwijderd:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Items die uit de kluis worden verwijderd:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Kluis is gesynchroniseerd</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>er konden geen willekeurige getallen worden verkregen voor de versleuteling</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>het bestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>de kluis is niet geladen</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>de kluis heeft geen map</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>de kluismap of het versiebestand ervan is verdwenen</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Items die verschillen, met aan beide kanten dezelfde datum (niet gekopieerd):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>de kluismap is vervangen door een andere map</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>een ander exemplaar van het programma heeft de kluis opgeslagen terwijl dit exemplaar hem niet vergrendeld had</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>de schijf is vol: er is geen ruimte voor het bestand dat voorkomt dat andere exemplaren van het programma tegelijk naar de kluis schrijven</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>de kluis is nu geopend in een ander actief exemplaar van het programma op deze computer (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>de kluis is nu geopend op de computer &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>de kluis is nu geopend op een andere computer</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Voer een nieuw wachtwoord in om de sleutel te versleutelen:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Voer het nieuwe wachtwoord opnieuw in:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>Kan %1 niet lezen; het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 verwijst naar geen enkel item; het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 bevat een onbruikbare naam; het bestand blijft zoals het is</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Reparatie van indexbestand starten</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>De kluis is gesloten; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Reparatie geannuleerd; er is niets gewijzigd</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>De kluis is in gebruik: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 kon niet worden gecontroleerd en is bewaard</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>De kluis kon niet worden gerepareerd: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>De nieuwe index kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtueel toetsenblok</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Tekst zichtbaar maken</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Beveiligingsniveau</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mapnaam:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Volledig pad:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kluisversie:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Upgraden</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Soort versleuteling:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totaal aantal bestanden:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totale opslagruimte:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Volledig fysiek pad:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kluiswachtwoord instellen</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kluis repareren</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisatie</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synchronisatiepartners:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokale map</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kluismap</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versiebeheer</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Versiebeheer inschakelen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>aantal versies</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Kluisversies instellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Kies een map om mee te synchroniseren:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Het kluiswachtwoord kon niet worden opgeslagen. De kluis opent nog steeds zoals voorheen.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Probeer het opnieuw en voer een wachtwoord in</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Wilt u de kluis upgraden naar de nieuwste versie?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>De kluis kon niet worden geüpgraded. Hij is gebleven zoals hij was.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>De kluis kon niet worden gerepareerd en is ongewijzigd gebleven. Het reparatievenster toont de reden.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Gegevensbescherming</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 manieren om uw bestanden te beschermen</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Sleep bestanden naar het hoofdscherm</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopieer en plak bestanden in het hoofdscherm</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klik op de knop &apos;Bestanden toevoegen&apos; om bestanden te zoeken en toe te voegen</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Gebruik Back-up om uw gegevens tegen verlies te beschermen</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Niet meer tonen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
</context>
</TS>
