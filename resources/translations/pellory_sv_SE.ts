<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Licensavtal för programvara</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Med ensamrätt.</translation>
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
        <translation>Lägg till ett valv</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Aktuell storlek</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Senaste säkerhetskopia</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopiera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Alldeles nyss</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>För %1 dagar sedan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>valvmappen finns inte</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>det går inte att skriva till mappen för säkerhetskopior</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>alla filer kunde inte kopieras</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen slutfördes.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Dessa säkerhetskopior misslyckades:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>valvets ändringar kunde inte pausas och sparas för kopian</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>valvet ändrades medan det kopierades</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>valvet är öppet i en annan körande kopia av programmet eller på en annan dator</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Ange ditt nuvarande lösenord:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Ange ditt nya lösenord:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Ange ditt nya lösenord igen:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Ett lösenordstips påminner dig om lösenordet utan att avslöja det. Det sparas okrypterat på den här datorn, så skriv aldrig själva lösenordet.&lt;/p&gt;&lt;p&gt;Exempel: lösenordet &lt;b&gt;Rex#2009dog&lt;/b&gt; med tipset &lt;i&gt;första husdjuret och året vi fick det&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Lösenordsstyrka:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>Tipset får inte innehålla lösenordet</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Ditt lösenord har ändrats. Från och med nu öppnar det listan över dina valv.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>De här valvmapparna öppnas fortfarande med det gamla lösenordet: %1. Den som känner till det gamla lösenordet och kommer åt någon av mapparna, eller en kopia av den, kan läsa allt i den. Om du vill kryptera ett valvs nyckel med ett nytt lösenord använder du ”Ange valvlösenord” i valvets egenskaper.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Vill du verkligen ta bort filen?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ställ inte den här frågan igen.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Bekräfta borttagning av fil</translation>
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
        <translation>Tidsgränsen för anslutningen till servern överskreds</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>Serverns svar är större än %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Söker efter uppdateringar... vänta</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Loggning aktiverad. Loggfilen skapas här:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 körs redan.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Inställningsfilen %1 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>Den tillfälliga mappen %1 kunde inte göras privat; öppnade filer kan inte visas.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>Ändringarna i valvet %1 kunde inte sparas.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Ignorera ändringar</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mina skyddade filer</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mina valv</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Listan över valv kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt. Felet är: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Vänta tills sökindexet har byggts...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>ingen uppdateringsserver är konfigurerad för den här versionen</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Inställningarna kunde inte sparas.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Lösenordstips</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Ange ett namn på den nya mappen:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Det gick inte att skapa mappen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Du kan inte skapa en mapp här.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Mappen %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Det finns redan en mapp med det angivna namnet. Ange ett annat mappnamn och försök igen.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Ange ett nytt namn:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Filnamnstillägget kommer att ändras. Vill du verkligen byta namn?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Det finns redan ett objekt med det angivna namnet. Försök igen.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan en fil med samma namn på den här platsen. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Du har valt att ta bort valvet [%1]. Alla filer i valvet tas också bort. Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Vill du verkligen ta bort de markerade objekten?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Vill du verkligen ta bort den markerade mappen?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Det markerade objektet är inte en mapp.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Programmet kan inte byta namn på filen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Det går inte att lägga till filer här.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Välj filer att kryptera</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Kryptera</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Programmet kan inte lägga till fler filer eftersom valvets disk är full.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 innehåller redan en fil med namnet &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Det går inte att kryptera den markerade filen. Det kan bero på en begränsning i USB-minnets filsystem eller på att minnet är fullt.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Välj en mapp att extrahera filen/filerna till:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 kan inte extrahera vissa av de markerade objekten.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 kan inte skapa en mapp i den angivna sökvägen.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Mappen innehåller redan en fil &apos;%1&apos;. Vill du ersätta den befintliga filen?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Dekrypterar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Ta bort filreferensen</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Filnamnet %1 innehåller tecken som inte är tillåtna på alla plattformar och kan inte kopieras.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>De markerade filerna har extraherats till: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Programmet kan inte öppna filen eftersom inget program hittades för den här filtypen.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Filen är redan öppen eller används.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Stäng programmet som låser filen och försök sedan igen.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Flyttar fil...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Följande filer kunde inte kopieras:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registrering</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Lösenordet är felaktigt. Försök igen.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Du har överskridit det högsta antalet inloggningsförsök (10). Du måste vänta 1 minut innan du försöker logga in igen.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Det gick inte att läsa filsystemfilen (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Valvet på ditt USB-minne saknas. Vill du skapa ett nytt?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>Valvet ”%1” kunde inte läsas in (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Instruktioner</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Byt lösenord</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det angivna nuvarande lösenordet är ogiltigt. Försök igen.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Det nya lösenordet kunde inte sparas. Ditt nuvarande lösenord gäller fortfarande.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Ditt lösenord för %1 har nått sitt utgångsdatum. Vi rekommenderar att du byter lösenord ofta för att få högsta möjliga säkerhet. Vill du byta det nu?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Välj en mapp att synkronisera den här mappen med:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Hämtar en lista över filer att synkronisera...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Det finns inget att säkerhetskopiera eftersom valvet inte innehåller några data.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Valvet %1 finns inte.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Säkerhetskopierar...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>Säkerhetskopieringen av valvet %1 misslyckades.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Säkerhetskopieringen slutfördes.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Det finns ingen säkerhetskopia på platsen för säkerhetskopior</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nytt USB-minne</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Det finns redan ett valv med det angivna namnet. Ange ett annat valvnamn och försök igen.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Skapa ett nytt valv</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Lägg till befintligt valv</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Välj en plats för det nya valvet:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>Den markerade mappen innehåller redan ett valv. Lägg till det med ”Lägg till befintligt valv” eller välj en annan mapp.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Valvfilerna kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Nyckelfilen %1 kunde inte skrivas. Valvet kan användas här, men det kan inte läggas till igen på en annan dator.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Välj mappen med dina befintliga valv:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Den markerade mappen innehåller inget valv.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Det finns redan ett valv med samma namn.
Ange ett nytt namn</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Det går inte att lägga till valvet. Felet är: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Vill du verkligen ta bort det markerade valvet?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Det markerade objektet är inte ett valv.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 kan inte fortsätta eftersom USB-enheten som användes har tagits bort. Klicka på OK för att avsluta %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Valvet är skadat!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Skador på valvet har upptäckts. Vill du försöka reparera valvet nu?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Återställ nu</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Återställ senare</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Ta bort överblivna filer</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Objekten i följande mappar kommer att tas bort:
%1
Vill du ta bort dem?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Valvskydd: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % använt)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>ledigt på disken av</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Hämtar uppdateringen...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Det går inte att spara filen %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>Hämtningens signatur är ogiltig.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Misslyckades: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Hämtningen misslyckades: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Installationen misslyckades.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uppdateringen av programmet misslyckades.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Programmet installerar nu uppdateringen och startar om.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>Uppdateringen kunde inte startas. Programmet fortsätter att köras.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Välj en mapp med ett namn för det nya valvet.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Nyckelfilen %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>Valvindexet %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>valvindexet kunde inte läsas in</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Mappegenskaper</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Valvegenskaper</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Alternativ</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Om</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Sökresultat</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... och %n till</numerusform>
            <numerusform>... och %n till</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>Mappen %1 ligger för djupt för att kunna läggas till i ett valv.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>De här objekten lades inte till eftersom de varken är filer eller mappar:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 innehåller redan en mapp med namnet &apos;%2&apos;. En fil kan inte ersätta en mapp.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>Programmet kan inte öppna filen eftersom inget program kan startas för att öppna filer på den här datorn: skrivbordets filstartare (xdg-open) saknas.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>Mappen %1 ligger för djupt för att kunna kopieras.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Reparationsförlopp</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Valvet kunde inte läsas in. Det kan finnas på en annan dator, eller så har den ursprungliga valvfilen tagits bort manuellt.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Läs in valv</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Valvets plats är tillgänglig, men valvet kunde inte läsas in. Vill du försöka reparera valvet?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>valvindexet kunde inte läsas</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Välj ett valv för att se dess synkroniseringsstatus.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>Valvet ”%1” är öppet i en annan körande kopia av programmet på den här datorn (%2).

Stäng valvet där och öppna det sedan här igen.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>på datorn ”%1”</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>på en annan dator</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>Valvet ”%1” är öppet %2, eller var det när programmet där avslutades. Det kan fortfarande användas där: om det är öppet på två ställen samtidigt går filer som läggs till på det ena av dem förlorade.

Stäng valvet där först. Vill du öppna det här?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Öppna här</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>Valvet ”%1” används fortfarande %2 och kan inte öppnas här. Stäng valvet där och öppna det sedan här igen.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>Namnet %1 är för långt: den virtuella enheten kan inte visa det. Ett namn får vara högst 255 byte, och de flesta tecken utom engelska bokstäver och siffror tar två eller tre. Ange ett kortare namn och försök igen.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>De här valven är öppna i en annan körande kopia av programmet på den här datorn (%1):

%2

Stäng dem där och öppna dem sedan här igen.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Ingen webbläsare kunde öppnas för att visa supportsidan. Du hittar den på:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Den här versionen har ingen uppdateringsserver, så den kan inte hämta programmet som ett nytt USB-minne behöver.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>Valvet ”%1” är öppet, men disken det ligger på är full: det finns inget utrymme för filen som hindrar andra kopior av programmet från att skriva till valvet samtidigt.

Ändringar i valvet sparas inte förrän det finns utrymme på disken igen.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Ingenting skrevs. Ändringarna finns kvar här, markerade som ändrade; när valvet stängs får du välja om du vill försöka igen eller ignorera dem.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>Mappen %1, där valvet ”%2” vanligtvis monteras, innehåller filer som inte finns i valvet och inte är krypterade:
%3

Valvet monteras tills vidare på %4. Flytta filerna till valvet eller ta bort dem; när mappen är tom monteras valvet där igen.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Det är inte rätt lösenord för valvet. En valvmapp öppnas med lösenordet den skapades med, eller med det som senast angavs i dess egenskaper (”Ange valvlösenord”): att ändra ditt lösenord ändrar inte det. Vill du försöka igen?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>Ingenting kan skrivas till mappen ”%1”: den väntar på reparation, som sköts upp när skadan upptäcktes, och visas tom tills dess.

Vill du reparera valvet nu? Du kan också reparera det senare med ”Reparera valv” i valvets Egenskaper, eller när valvet öppnas igen.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>Mappen %1 förblir öppen för andra konton på den här datorn: den innehåller andra filer, tillhör ett annat konto eller så har dess enhet inga behörigheter. De kan se vilka filer valvet förvarar där; där enheten har behörigheter kan de inte läsa dem.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Ogiltigt namn på aktuellt objekt.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Objektnamnet finns redan.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Ogiltigt klassnamn i arkivet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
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
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Det angivna nuvarande lösenordet är ogiltigt. Försök igen.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Lösenorden stämmer inte överens</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Använd engelska tecken</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Välj språk]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Glömt lösenordet?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Ange ditt lösenord</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Virtuellt tangentbord</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Den här datorn</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mina valv</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Lägg till fil(er)</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nytt valv</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nytt USB-minne</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Koppla från valv</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ikoner</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Support online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Ny mapp</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ta bort mapp</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Spara fil(er) i</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Lägg till befintligt valv</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Byt lösenord</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Flytta till mapp...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Visa tidigare versioner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Dator</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Säkerhetskopiera valvdata</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Återställ valvdata</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Alternativ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Lägg till synkroniseringspartner</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Öppna i filhanteraren</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Säkerhetskopiera valv</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nytt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Sök...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Huvudverktygsfält</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>USB-minne</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Flyttar objekt...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>kan inte flytta</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Kopierar fil...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Ja </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Nej </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Lägg till ett valv här</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Lägg till en fil eller skapa en mapp</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Bearbetar objekt...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; till &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Det finns redan ett objekt med samma namn på den här platsen. Vill du ersätta det?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Ja till alla</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Det gick inte att flytta</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Det gick inte att kopiera</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Välkommen till guiden för nya enheter.

Guiden hjälper dig att konfigurera ett nytt fristående USB-minne.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle hämtar och kopierar data för att göra ditt USB-minne portabelt. Det kan ta flera minuter</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Hämtar installationsfiler</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Kopierar data till USB-minnet</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Enheten har konfigurerats!

Du kan nu stänga guiden och ta bort enheten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Det här USB-minnet är redan konfigurerat. Välj ett annat minne, eller använd det här genom att starta programmet från det.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>Mappen %1 på det här USB-minnet innehåller redan ett valv. Den lämnas orörd; lägg till den med ”Lägg till befintligt valv” eller välj ett annat minne.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Programpaketet kan inte hämtas.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Programmet kunde inte kopieras till USB-minnet: %1
Frigör utrymme på minnet eller anslut det igen och klicka sedan på ”Försök igen”.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Det här USB-minnet har konfigurerats under tiden; det lämnas orört.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Kontrollera USB-minnet och klicka sedan på ”Försök igen”.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Inställningsfilen %1 kan inte skrivas.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Valvlistan %1 kan inte skrivas.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tidsgränser</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Lösenordets giltighetstid</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Giltighetstid i dagar:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tidsgräns avstängd</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tidsgräns för programmet</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tidsgräns i minuter:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Bekräfta borttagning av filer</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Kryptering</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Önskad krypteringsmetod:</translation>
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
        <translation>Platser</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Monteringsalternativ</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Monteringsplats</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Mappen Favoriter</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Enhetsbeteckning</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Bevarande av säkerhetskopior</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Aktivera automatiskt bevarande av säkerhetskopior</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Antal säkerhetskopior att behålla:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Alternativ för säkerhetskopiering</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Plats för säkerhetskopior</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Programdata</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mina dokument</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Tillåt eget lösenord per valv</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Med det här alternativet kan användaren byta lösenord för ett enskilt valv.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Autostart</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Starta vid inloggning</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>När detta är markerat startar programmet varje gång du loggar in</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Automatisk inloggning</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Logga in automatiskt</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Valv monteras inte; deras filer nås endast i det här fönstret.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Ett inläst valv monteras som en mapp i %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Ett inläst valv monteras som en egen enhet, på en mapp i %1 som bara du kan öppna.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Du måste starta om programmet för att ändringarna ska börja gälla</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Filen %1 på enheten kan inte ersättas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Mappen %1 kan inte skapas på enheten.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>Det hämtade paketet innehåller inget program.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Fel vid skrivning av %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Fel vid öppning av %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Fel vid läsning av %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>data nådde inte fram till enheten</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Med den här nyckelhärledningen behöver ett lösenord minst 12 slumpmässigt valda tecken eller fem slumpmässiga ord.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Kopierar objekt...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Lägg till ett valv</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välkommen till återställningsguiden.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Guiden hjälper dig att återställa aktuella data från en tidigare säkerhetskopia.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Välj platsen som ska återställas från säkerhetskopian och klicka på ”Nästa” för att fortsätta.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Välj säkerhetskopian som ska återställas och klicka på ”Nästa” för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ålder</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Krypteringsnyckeln för den valda säkerhetskopian är inte tillgänglig. &lt;/p&gt;&lt;p&gt;En kopia av nyckeln finns i säkerhetskopian men är skyddad med ett lösenord.&lt;/p&gt;&lt;p&gt;Ange lösenordet som användes när säkerhetskopian gjordes och klicka på ”Nästa” för att fortsätta.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lösenord:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Du har angett ett felaktigt lösenord. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gå tillbaka och försök igen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Genom att klicka på ”Återställ” ersätter du alla data i det valda valvet med data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;Klicka på ”Bakåt” om du behöver ändra något innan du fortsätter.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Återställer data från säkerhetskopian.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Det finns inga andra säkerhetskopior.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data har återställts!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Du kan nu stänga guiden och komma åt de återställda data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Återställt valv</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Välj valvet som ska återställas</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Annat valv som inte finns i listan</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>För %1 dagar sedan</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>säkerhetskopian kan inte läsas med den här nyckeln</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>säkerhetskopians index kan inte läsas med den här nyckeln</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Välj mappen där valvet ska sparas.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Säkerhetskopian kunde inte återställas: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>valvnamnet kan inte användas som mappnamn</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>valvmappen är inte tillgänglig</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>mappen %1 kan inte skapas</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>mappen för säkerhetskopior finns inte</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>alla filer kunde inte kopieras</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>valvmappen %1 kan inte ersättas</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>valvet kan inte läggas till</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>det återställda valvet kan inte läsas in</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>valvet är öppet på datorn ”%1”; stäng det där först</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>valvet är öppet på en annan dator; stäng det där först</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Välj en fil att återställa nedan:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Återställ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (revision %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>Den tidigare versionen kunde inte återställas: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>avbrutet</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>det aktuella innehållet kunde inte sparas som en tidigare version</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>Det aktuella innehållet i %1 (ändrat %2) ersätts, och det här valvet sparar ingen kopia av det. Vill du återställa den tidigare versionen?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>Den tidigare versionen återställdes, men kopian av %1 som är öppen i sitt program kunde inte ta emot det återställda innehållet. Om den kopian sparas ersätter den det återställda innehållet igen.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>servern svarade med status %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Inställningar för uppdateringar</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Hur ofta vill du söka efter uppdateringar?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>En gång i veckan</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>En gång i månaden</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Aldrig</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Sök efter uppdateringar nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Tack för att du använder %1
Du använder %1 %2. Det finns inga uppdateringar just nu.
Försök igen senare.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Sökningen efter uppdateringar misslyckades: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Ny version tillgänglig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Ingen uppdateringsserver är konfigurerad för den här versionen, så det går inte att söka efter uppdateringar.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>mappen är inte privat</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>endast säkra (https) adresser hämtas</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>för många omdirigeringar</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>omdirigerad till en adress som inte är säker</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>filen på servern är större än %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunde inte skrivas</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>mottagna data överskred gränsen på %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>Den erbjudna versionen %1 är inte nyare än den här versionen (%2). Ingenting hämtades.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>servern skickade filen kodad (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Börja synkronisera filer nu.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Det finns %1 fil(er) att synkronisera.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Välj en målmapp:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för läsning
Fel: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Det går inte att öppna filen %1 för skrivning
Fel: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Är en mapp</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Fil utan behållare.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Filen [%1] är låst.
Stäng programmet som låser filen och försök igen.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Filen %1 finns inte</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Filen [%1] är ogiltig och kan inte öppnas eller dekrypteras. Den är skadad, har manipulerats eller hör till en annan licens.
Du kan ta bort filreferensen eller kontrollera att enheten är ansluten och försöka igen.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>”%1” kunde inte flyttas: det gick inte att skriva till valvet ”%2” (%3). Det ligger kvar där det var.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Valvfilen för den redigerade kopian %1 finns inte längre. Kopian har behållits så att dina ändringar inte går förlorade.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Dessa redigerade kopior kunde inte sparas i valvet och har behållits:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Uppdaterar mappinformation</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Mappar kan inte ligga mer än %1 nivåer djupt.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Krypterar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Beräknad återstående tid:    0,00 minuter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>timmar</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Beräknad återstående tid:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;LICENSAVTAL FÖR SLUTANVÄNDARE&lt;/h3&gt;&lt;p&gt;Läs avtalet noga innan du använder VYR Brendle. Genom att markera rutan nedan godkänner du villkoren.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licens.&lt;/b&gt; Du får installera och använda programvaran på dina egna datorer och på USB-minnen som du äger, för eget bruk.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Begränsningar.&lt;/b&gt; Du får inte hyra ut, leasa ut eller sälja programvaran, och inte ta bort några äganderättsmeddelanden från den.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Dina data.&lt;/b&gt; Dina filer krypteras med en nyckel som härleds från ditt lösenord. Ingen, inte ens tillverkaren, kan återställa dina filer utan lösenordet. Förvara det säkert.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Ingen garanti.&lt;/b&gt; Programvaran tillhandahålls i befintligt skick, utan några garantier. Spara kopior av viktiga filer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Ansvarsbegränsning.&lt;/b&gt; Tillverkaren ansvarar inte, i den mån lagen tillåter, för förlust av data, vinst eller annan skada till följd av användningen av programvaran.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Upphörande.&lt;/b&gt; Licensen upphör om du inte följer villkoren; du måste då ta bort alla kopior av programvaran.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Jag godkänner licensvillkoren</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installera på den här datorn</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>värdnamn:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installera på det här USB-minnet</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Välj en USB-enhet i listan nedan </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Maskinvaru-ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Storlek</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Skapa lösenord</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Skapa ditt lösenord:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Bekräfta ditt lösenord:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Lösenordstips: (valfritt)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Använd fler än 6 tecken</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Använd versaler och gemener</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Använd siffror och bokstäver</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Använd specialtecken (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>Kopierar VYR Brendle till USB-minnet</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installationen är klar</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Föregående steg</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Nästa steg</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slutför</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Ange ditt lösenord för att låsa upp valvet:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>Mappen %1 innehåller redan ett valv. Använd ”Lägg till befintligt valv” för att lägga till det bland dina valv.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Det går inte att skriva valvets struktur. Programmet kan inte fortsätta.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på USB-minnet. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>Valvlistan kunde inte skrivas. Ingenting har konfigurerats; kontrollera att det går att skriva i inställningsmapparna och försök igen.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Ingen indexfil hittades för valvet. Kör en reparation!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Det finns redan ett valv på datorn. Vill du använda det valvet?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Programmet kunde inte kopieras till USB-minnet: %1
Frigör utrymme på minnet eller anslut det igen och klicka sedan på ”Försök igen”.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>Valvet i %1 är öppet i en annan kopia av programmet eller på en annan dator, så det lades inte till. Stäng det där och lägg sedan till det med ”Lägg till befintligt valv”.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Det är inte rätt lösenord för valvet. En valvmapp öppnas med lösenordet den skapades med, eller med det som senast angavs i dess egenskaper (”Ange valvlösenord”): att ändra ditt lösenord ändrar inte det. Vill du försöka igen?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Startar synkronisering på %1 %2 till %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Synkroniseringen misslyckades: partnern finns inte</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Det gick inte att läsa synkroniseringens statusfil</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 hoppades över: namnet kan inte användas på båda sidor</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>Kopieringen av %1 misslyckades: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>mappen kan inte skapas</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Kopiera %1 från valvet till disken %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>hittades inte i valvet</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Kopiera %1 från disken till valvet %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>ingen mapp för den i valvet</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Det gick inte att skriva synkroniseringens statusfil</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Startar...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Inga synkroniseringspartner har angetts.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Startar genomsökning på %1 %2 till %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Synkroniseringens statusfil var skadad: filer kopieras bara den här gången, ingenting tas bort</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>Listan över synkroniseringspartner för valvet är skadad. Skapa den på nytt för att synkronisera igen och lägg sedan till partnerna på nytt.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 hoppades över: symboliska länkar synkroniseras inte</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 i valvet hoppades över: disken har en symbolisk länk på dess plats</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 hoppades över: endast vanliga filer och mappar synkroniseras</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 i valvet hoppades över: disken har varken en vanlig fil eller en mapp på dess plats</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 hoppades över: mappar som ligger mer än %2 nivåer djupt synkroniseras inte</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Synkroniseringen misslyckades: valvmappen %1 kunde inte läsas</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Inte kopierad: %1 skiljer sig mellan valvet och disken, men båda sidor har samma ändringstid</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Synkroniseringsförlopp:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synkronisering</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Inga objekt har synkroniserats</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synkroniserar valv %1 av %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Synkroniseringen slutfördes, men vissa objekt kunde inte kopieras. Listan visar vilka.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synkroniseringen slutfördes.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparationen slutfördes.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Filen nedan kommer att tas bort permanent. Vill du fortsätta?
Du kan inte återställa filen om du fortsätter.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Bekräftelse av borttagning</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ta inte bort</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Kom ihåg mitt val och fråga inte igen</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Det gick inte att ta bort från valvet %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Det gick inte att ta bort från valvet %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>Mappen %1 är inte tom och har behållits</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Det gick inte att ta bort från disken %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>Synkroniseringen kunde inte slutföras. Listan visar varför.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Valv </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> synkroniseringsstatus</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Uppdaterar...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>Pågår</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Klart!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Objekt som ska kopieras från valv till disk:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Objekt som ska kopieras från disk till valv:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Objekt som ska tas bort från disken:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Objekt som ska tas bort från valvet:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Valvet är synkroniserat</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>inga slumptal kunde hämtas för krypteringen</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>filen kunde inte skrivas</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>valvet är inte inläst</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>valvet har ingen mapp</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>valvmappen eller dess versionsfil är borta</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Objekt som skiljer sig men har samma datum på båda sidor (inte kopierade):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>valvmappen ersattes av en annan mapp</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>en annan kopia av programmet sparade valvet medan den här kopian inte hade låst det</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>disken är full: det finns inget utrymme för filen som hindrar andra kopior av programmet från att skriva till valvet samtidigt</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>valvet är nu öppet i en annan körande kopia av programmet på den här datorn (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>valvet är nu öppet på datorn ”%1”</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>valvet är nu öppet på en annan dator</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Ange ett nytt lösenord för att kryptera nyckeln:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Ange det nya lösenordet igen:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>Det gick inte att läsa %1; filen lämnas som den är</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 anger inget objekt; filen lämnas som den är</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 innehåller ett namn som inte kan användas; filen lämnas som den är</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Starta reparation av indexfilen</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>Valvet stängdes; ingenting har ändrats</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Reparationen avbröts; ingenting har ändrats</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>Valvet används: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 kunde inte kontrolleras och behålls</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Valvet kunde inte repareras: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Det nya indexet kunde inte skrivas</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Virtuell knappsats</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Visa klartext</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Säkerhetsnivå</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Retur</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Mappnamn:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Fullständig sökväg:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Valvversion:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Typ av kryptering:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Totalt antal filer:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Totalt lagringsutrymme:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Fullständig fysisk sökväg:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Ange valvlösenord</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparera valv</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synkronisering</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Synkroniseringspartner:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Värd</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Lokal mapp</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Valvmapp</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synkronisera</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versioner</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Aktivera versionshantering</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behåll</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>antal versioner</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Ange valvversioner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Välj en mapp att synkronisera med:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Valvlösenordet kunde inte sparas. Valvet öppnas fortfarande som tidigare.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Försök igen och ange ett lösenord</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Vill du uppgradera valvet till den senaste versionen?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Valvet kunde inte uppgraderas. Det har lämnats som det var.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Valvet kunde inte repareras; det lämnades som det var. Reparationsfönstret visar orsaken.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Dataskydd</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 sätt att skydda dina filer</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dra och släpp filer på huvudfönstret</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Kopiera och klistra in filer på huvudfönstret</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Klicka på knappen ”Lägg till filer” för att bläddra och lägga till filer</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Använd säkerhetskopiering för att skydda dina data mot förlust</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
</TS>
