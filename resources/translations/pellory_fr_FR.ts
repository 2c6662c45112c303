<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrat de licence du logiciel</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Ajouter un coffre</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Taille actuelle</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Dernière sauvegarde</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l’instant</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>le dossier du coffre n’existe pas</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>impossible d’écrire dans le dossier de sauvegarde</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>certains fichiers n’ont pas pu être copiés</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde terminée avec succès.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Ces sauvegardes ont échoué :</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>les modifications du coffre n’ont pas pu être suspendues et enregistrées pour la copie</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>le coffre a été modifié pendant sa copie</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>le coffre est ouvert dans une autre copie du programme en cours d’exécution ou sur un autre ordinateur</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Saisissez votre mot de passe actuel :</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Saisissez votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Saisissez à nouveau votre nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Un indice de mot de passe vous rappelle votre mot de passe sans le dévoiler. Il est enregistré non chiffré sur cet ordinateur : n’y écrivez donc jamais le mot de passe lui-même.&lt;/p&gt;&lt;p&gt;Exemple : le mot de passe &lt;b&gt;Rex#2009dog&lt;/b&gt; avec l’indice &lt;i&gt;premier animal et l’année de son arrivée&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Robustesse du mot de passe :</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des symboles (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>L’indice ne doit pas contenir le mot de passe</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Votre mot de passe a été modifié. Il ouvre désormais la liste de vos coffres.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Ces dossiers de coffre s’ouvrent encore avec l’ancien mot de passe : %1. Quiconque connaît l’ancien mot de passe et accède à l’un de ces dossiers, ou à une copie de celui-ci, peut en lire tout le contenu. Pour chiffrer la clé d’un coffre avec un nouveau mot de passe, utilisez « Définir le mot de passe du coffre » dans les propriétés du coffre.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier ?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Ne plus poser cette question.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmer la suppression du fichier</translation>
    </message>
</context>
<context>
    <name>FileUtils</name>
    <message>
        <source>0 KB</source>
        <translation>0 Ko</translation>
    </message>
    <message>
        <source>1 KB</source>
        <translation>1 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 Go</translation>
    </message>
</context>
<context>
    <name>HttpHelper</name>
    <message>
        <source>The connection to the remote server is timed out</source>
        <translation>Le délai de connexion au serveur distant a expiré</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>La réponse du serveur dépasse %1 Kio</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Recherche de mises à jour... veuillez patienter</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Journalisation activée. Le fichier journal sera créé ici :
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d’exécution.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Le fichier de paramètres %1 n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>Le dossier temporaire %1 n’a pas pu être rendu privé ; les fichiers ouverts ne peuvent pas être affichés.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>Les modifications du coffre %1 n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Ignorer les modifications</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Mes fichiers protégés</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mes coffres</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>La liste des coffres n’a pas pu être enregistrée dans %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Ce coffre n’a pas pu être chargé : il se trouve peut-être sur un autre ordinateur, ou le fichier du coffre d’origine a été supprimé manuellement. L’erreur est : %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Veuillez patienter jusqu’à la fin de la création de l’index de recherche...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>aucun serveur de mises à jour n’est configuré pour cette version</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Indice de mot de passe</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Veuillez saisir un nom pour le nouveau dossier :</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Impossible de créer le répertoire « %1 »</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Vous ne pouvez pas créer de dossier ici.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le dossier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Un dossier portant ce nom existe déjà. Indiquez un autre nom de dossier et réessayez.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Veuillez saisir un nouveau nom :</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>L’extension du nom de fichier va être modifiée. Voulez-vous vraiment le renommer ?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Un élément portant ce nom existe déjà. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Un fichier portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Vous avez choisi de supprimer le coffre [%1]. Tous les fichiers de ce coffre seront également supprimés. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Voulez-vous vraiment supprimer le ou les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Voulez-vous vraiment retirer le dossier sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>L’élément sélectionné n’est pas un dossier.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>L’application ne peut pas renommer le fichier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Impossible d’ajouter des fichiers ici.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Sélectionner les fichiers à chiffrer</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Chiffrer</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>L’application ne peut pas ajouter d’autres fichiers, car le disque du coffre est plein.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 contient déjà un fichier nommé «&#xa0;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&#xa0;». Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Impossible de chiffrer le fichier sélectionné. Cela peut être dû à une limitation du système de fichiers de la clé USB, ou la clé est pleine.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n’existe pas</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Veuillez choisir un dossier dans lequel extraire le ou les fichiers :</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 ne peut pas extraire certains des éléments sélectionnés.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 ne peut pas créer de répertoire dans le chemin indiqué.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Le dossier contient déjà un fichier « %1 ». Voulez-vous remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Déchiffrement...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Supprimer la référence au fichier</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>Le nom de fichier %1 contient des caractères qui ne sont pas autorisés sur toutes les plateformes et ne peut pas être copié.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Les fichiers sélectionnés ont été extraits dans : [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>L’application ne peut pas ouvrir ce fichier, car aucun programme n’a été trouvé pour ce type de fichier.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Ce fichier est déjà ouvert ou en cours d’utilisation.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Veuillez fermer l’application qui verrouille ce fichier, puis réessayer.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>Le fichier [%1] n’est pas valide et ne peut pas être ouvert ni déchiffré.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Déplacement du fichier...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Ces fichiers n’ont pas pu être copiés :
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Enregistrement</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Votre mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Vous avez dépassé le nombre maximal (10) de tentatives de connexion. Vous devez attendre 1 minute avant de vous connecter de nouveau.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Erreur de lecture du fichier des systèmes de fichiers (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Le coffre de votre clé USB est introuvable. Voulez-vous en créer un nouveau ?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>Le coffre « %1 » n’a pas pu être chargé (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d’écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Mode d’emploi</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Changer le mot de passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n’est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Le nouveau mot de passe n’a pas pu être enregistré. Votre mot de passe actuel reste valable.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>Votre mot de passe %1 a atteint sa date d’expiration. Il est recommandé de changer souvent de mot de passe pour garantir le plus haut niveau de sécurité. Voulez-vous le changer maintenant ?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Veuillez choisir un dossier avec lequel synchroniser ce dossier :</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Récupération de la liste des fichiers à synchroniser...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Il n’y a rien à sauvegarder, car votre coffre ne contient aucune donnée.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>Le coffre %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>La sauvegarde du coffre %1 a échoué.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Sauvegarde terminée avec succès.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Aucun fichier de sauvegarde à l’emplacement de sauvegarde</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nouvelle clé USB</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Un coffre portant ce nom existe déjà. Indiquez un autre nom de coffre et réessayez.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Créer un nouveau coffre</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Veuillez sélectionner un emplacement pour le nouveau coffre :</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>Le dossier sélectionné contient déjà un coffre. Ajoutez-le avec « Ajouter un coffre existant » ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Les fichiers du coffre n’ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Le fichier de clé %1 n’a pas pu être écrit. Le coffre peut être utilisé ici, mais il ne pourra pas être ajouté de nouveau sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Veuillez choisir le dossier de votre ou vos coffres existants :</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Le dossier sélectionné ne contient pas de coffre.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Un coffre portant le même nom existe déjà.
Veuillez saisir un nouveau nom</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer et saisir un mot de passe</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Impossible d’ajouter ce coffre. L’erreur est : %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Voulez-vous vraiment retirer le coffre sélectionné ?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>L’élément sélectionné n’est pas un coffre.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 ne peut pas continuer, car la clé USB utilisée a été retirée. Cliquez sur OK pour quitter %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Coffre endommagé !</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Un dommage a été détecté dans le coffre. Voulez-vous essayer de réparer le coffre maintenant ?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Récupérer maintenant</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Récupérer plus tard</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Supprimer les fichiers orphelins</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Les éléments de ces dossiers seront supprimés :
%1
Voulez-vous les supprimer ?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Protection du coffre : %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1 % utilisé)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>libres sur le disque sur</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Téléchargement de la mise à jour...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Impossible d’enregistrer le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>La signature du téléchargement n’est pas valide.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>Échec du téléchargement : %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>L’installation a échoué.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>La mise à jour de l’application a échoué.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>L’application va maintenant installer la mise à jour et redémarrer.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>La mise à jour n’a pas pu être lancée. L’application reste ouverte.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Veuillez choisir un dossier portant un nom pour le nouveau coffre.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Le fichier de clés %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>L’index du coffre %1 n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>l’index du coffre n’a pas pu être chargé</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriétés du dossier</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriétés du coffre</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Options</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - À propos</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n autre</numerusform>
            <numerusform>... et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>Le dossier %1 est imbriqué trop profondément pour être ajouté à un coffre.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Ces éléments n’ont pas été ajoutés, car ce ne sont ni des fichiers ni des dossiers :</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 contient déjà un dossier nommé « %2 ». Un fichier ne peut pas remplacer un dossier.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>L’application ne peut pas ouvrir ce fichier, car aucun programme ne peut être lancé pour ouvrir des fichiers sur cet ordinateur : le lanceur de fichiers du bureau (xdg-open) est absent.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>Le dossier %1 est imbriqué trop profondément pour être copié.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progression de la réparation</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Ce coffre n’a pas pu être chargé : il se trouve peut-être sur un autre ordinateur, ou le fichier du coffre d’origine a été supprimé manuellement.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Charger le coffre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>L’emplacement du coffre est accessible, mais le coffre n’a pas pu être chargé. Voulez-vous essayer de réparer le coffre ?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>l’index du coffre n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Veuillez sélectionner un coffre pour voir l’état de sa synchronisation.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>Le coffre « %1 » est ouvert dans une autre copie du programme en cours d’exécution sur cet ordinateur (%2).

Fermez le coffre dans cette copie, puis ouvrez-le de nouveau ici.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>sur l’ordinateur « %1 »</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>sur un autre ordinateur</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>Le coffre « %1 » est ouvert %2, ou l’était quand le programme s’y est arrêté. Il est peut-être encore utilisé là-bas : s’il est ouvert à deux endroits à la fois, les fichiers ajoutés dans l’un d’eux sont perdus.

Fermez d’abord le coffre là-bas. Voulez-vous l’ouvrir ici ?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Ouvrir ici</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>Le coffre « %1 » est toujours utilisé %2 et ne peut pas être ouvert ici. Fermez le coffre là-bas, puis ouvrez-le de nouveau ici.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>Le nom %1 est trop long : le lecteur virtuel ne peut pas l’afficher. Un nom peut compter jusqu’à 255 octets, et la plupart des caractères autres que les lettres anglaises et les chiffres en occupent deux ou trois. Indiquez un nom plus court et réessayez.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Ces coffres sont ouverts dans une autre copie du programme en cours d’exécution sur cet ordinateur (%1) :

%2

Fermez-les dans cette copie, puis ouvrez-les de nouveau ici.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Aucun navigateur web n’a pu être ouvert pour afficher la page d’assistance. Vous la trouverez à l’adresse :
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Cette version n’a pas de serveur de mises à jour ; elle ne peut donc pas télécharger l’application dont une nouvelle clé USB a besoin.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>Le coffre « %1 » est ouvert, mais le disque sur lequel il se trouve est plein : il n’y a pas de place pour le fichier qui empêche d’autres copies du programme d’écrire dans le coffre en même temps.

Les modifications du coffre ne seront pas enregistrées tant qu’il n’y aura pas de nouveau de la place sur le disque.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Rien n’a été écrit. Les modifications restent ici, marquées comme modifiées ; à la fermeture du coffre, il vous sera demandé si vous voulez réessayer ou les ignorer.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>Le dossier %1, où le coffre « %2 » est habituellement monté, contient des fichiers qui ne sont pas dans le coffre et ne sont pas chiffrés :
%3

Le coffre est monté pour l’instant sur %4. Déplacez ces fichiers dans le coffre ou supprimez-les ; dès que le dossier sera vide, le coffre y sera de nouveau monté.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Ce n’est pas le bon mot de passe pour ce coffre. Un dossier de coffre s’ouvre avec le mot de passe avec lequel il a été créé, ou avec le dernier défini dans ses propriétés (« Définir le mot de passe du coffre ») : changer votre mot de passe ne le modifie pas. Voulez-vous réessayer ?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>Rien ne peut être écrit dans le dossier « %1 » : il attend sa réparation, reportée lorsque le dommage a été détecté, et il apparaît vide d’ici là.

Voulez-vous réparer le coffre maintenant ? Vous pouvez aussi le réparer plus tard avec « Réparer le coffre » dans les Propriétés du coffre, ou lors de la prochaine ouverture du coffre.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>Le dossier %1 reste ouvert aux autres comptes de cet ordinateur : il contient d’autres fichiers, appartient à un autre compte ou son lecteur ne gère pas les autorisations. Ils peuvent voir quels fichiers le coffre y conserve ; là où le lecteur gère les autorisations, ils ne peuvent pas les lire.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nom de l’élément actuel non valide.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nom d’élément en double.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nom de classe non valide dans l’archive.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Le mot de passe actuel saisi n’est pas valide. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Les mots de passe ne correspondent pas</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Veuillez utiliser des caractères anglais</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Clavier virtuel</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Choisir la langue]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Votre mot de passe</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Clavier virtuel</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Poste de travail</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Mes coffres</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Ajouter des fichiers</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Nouveau coffre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nouvelle clé USB</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Déconnecter le coffre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Assistance en ligne...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Enregistrer les fichiers dans</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Ajouter un coffre existant</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouiller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Déplacer vers le dossier...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Afficher les versions précédentes</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Sauvegarder les données du coffre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurer les données du coffre</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Ajouter un partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Sauvegarder le coffre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Rechercher...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barre d’outils principale</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Clé USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Déplacement de l’élément...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>impossible de déplacer</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Copie du fichier...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Oui </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Non </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Ajoutez un coffre ici</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Ajoutez un fichier ou créez un dossier</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Traitement des éléments...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l’élément...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1 : « %2 » vers « %3 » !</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Un élément portant le même nom existe déjà à cet emplacement. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Échec de la copie</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bienvenue dans l’assistant de nouveau périphérique.

Cet assistant vous guide dans la configuration d’une nouvelle clé USB autonome.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Veuillez sélectionner une clé USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle télécharge et copie des données pour rendre votre clé USB portable. Cette opération peut prendre plusieurs minutes</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Téléchargement des fichiers d’installation</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Copie des données sur la clé USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Périphérique configuré avec succès !

Vous pouvez maintenant fermer cet assistant et retirer le périphérique.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Cette clé USB est déjà configurée. Choisissez une autre clé, ou utilisez celle-ci en démarrant l’application depuis la clé.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>Le dossier %1 de cette clé USB contient déjà un coffre. Il n’est pas modifié ; ajoutez-le avec « Ajouter un coffre existant » ou choisissez une autre clé.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Le paquet de l’application ne peut pas être téléchargé.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>L’application n’a pas pu être copiée sur la clé USB : %1
Libérez de l’espace sur la clé ou rebranchez-la, puis cliquez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Cette clé USB a été configurée entre-temps ; elle n’est pas modifiée.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Vérifiez la clé USB, puis cliquez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d’écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Le fichier de paramètres %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>La liste des coffres %1 ne peut pas être écrite.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Délais</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiration du mot de passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiration en jours :</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = délai désactivé</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Délai d’inactivité de l’application</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Délai en minutes :</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmation de suppression des fichiers</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Méthode de chiffrement préférée :</translation>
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
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Options de montage</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Emplacement de montage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Dossier Favoris</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Lettre de lecteur</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Conservation des sauvegardes</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Activer la conservation automatique des sauvegardes</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Nombre de sauvegardes à conserver :</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Options de sauvegarde</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Emplacement de sauvegarde</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Données d’application</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Mes documents</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Permettre un mot de passe distinct par coffre</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Cette option permet à l’utilisateur de changer le mot de passe d’un coffre individuel.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Démarrage automatique</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Démarrer à l’ouverture de session</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Si cette option est cochée, l’application démarre à chaque ouverture de session</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Se connecter automatiquement</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Les coffres ne sont pas montés ; leurs fichiers ne sont accessibles que dans cette fenêtre.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Un coffre chargé est monté comme dossier dans %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Un coffre chargé est monté comme un lecteur à part entière, sur un dossier de %1 que vous seul pouvez ouvrir.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Vous devez redémarrer l’application pour que ces modifications prennent effet</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Le fichier %1 sur le lecteur ne peut pas être remplacé.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Le dossier %1 ne peut pas être créé sur le lecteur.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>Le paquet téléchargé ne contient aucune application.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Erreur lors de l’écriture de %1 : %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Erreur lors de l’ouverture de %1 : %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erreur lors de la lecture de %1 : %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>les données ne sont pas parvenues au lecteur</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Avec cette dérivation de clé, un mot de passe doit comporter au moins 12 caractères choisis au hasard, ou cinq mots aléatoires.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Copie de l’élément...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Ajouter un coffre</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bienvenue dans l’assistant de restauration.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Cet assistant vous guide dans la restauration des données actuelles à partir d’une sauvegarde antérieure.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Veuillez choisir l’emplacement à restaurer à partir du fichier de sauvegarde, puis cliquez sur « Suivant » pour continuer.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez sélectionner la sauvegarde à restaurer, puis cliquez sur « Suivant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Ancienneté</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;La clé de chiffrement de la sauvegarde sélectionnée n’est pas disponible. &lt;/p&gt;&lt;p&gt;Une copie de la clé se trouve dans la sauvegarde, mais elle est protégée par un mot de passe.&lt;/p&gt;&lt;p&gt;Veuillez saisir le mot de passe utilisé lors de la création de la sauvegarde, puis cliquez sur « Suivant » pour continuer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Mot de passe :&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Vous avez saisi un mot de passe incorrect. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veuillez revenir en arrière et réessayer.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;En cliquant sur « Restaurer », vous remplacerez toutes les données du coffre sélectionné par celles de la sauvegarde.&lt;/p&gt;&lt;p&gt;Cliquez sur « Précédent » si des changements sont nécessaires avant de continuer.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restauration des données de sauvegarde.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aucun autre fichier de sauvegarde n’est disponible.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Données restaurées avec succès !&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez maintenant fermer cet assistant et accéder aux données restaurées.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Coffre restauré</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Sélectionnez le coffre à restaurer</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Autre coffre non répertorié</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Il y a %1 jours</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>la sauvegarde ne peut pas être lue avec cette clé</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>l’index de la sauvegarde ne peut pas être lu avec cette clé</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Veuillez choisir le dossier où enregistrer le coffre.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>La sauvegarde n’a pas pu être restaurée : %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>le nom du coffre ne peut pas servir de nom de dossier</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>le dossier du coffre n’est pas disponible</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>le dossier de sauvegarde n’existe pas</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>certains fichiers n’ont pas pu être copiés</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>le dossier du coffre %1 ne peut pas être remplacé</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>le coffre ne peut pas être ajouté</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>le coffre restauré ne peut pas être chargé</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d’écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>le coffre est ouvert sur l’ordinateur « %1 » ; fermez-le d’abord là-bas</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>le coffre est ouvert sur un autre ordinateur ; fermez-le d’abord là-bas</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Sélectionnez ci-dessous un fichier à restaurer :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Restaurer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (révision %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>La version précédente n’a pas pu être restaurée : %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>le contenu actuel n’a pas pu être conservé comme version précédente</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>Le contenu actuel de %1 (modifié le %2) va être remplacé, et ce coffre n’en conserve aucune copie. Voulez-vous restaurer la version précédente ?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>La version précédente a été restaurée, mais la copie de %1 ouverte dans son programme n’a pas pu recevoir le contenu restauré. Si cette copie est enregistrée, elle remplacera de nouveau le contenu restauré.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>le serveur a répondu avec le statut %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Configuration des mises à jour</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>À quelle fréquence voulez-vous rechercher des mises à jour ?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Rechercher des mises à jour maintenant</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Merci d’utiliser %1
Vous utilisez %1 %2. Aucune mise à jour n’est disponible pour le moment.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>La recherche de mises à jour a échoué : %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nouvelle version disponible</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Aucun serveur de mises à jour n’est configuré pour cette version, la recherche de mises à jour est donc impossible.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>le dossier n’est pas privé</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>seules les adresses sécurisées (https) sont téléchargées</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>trop de redirections</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>redirigé vers une adresse non sécurisée</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>le fichier sur le serveur dépasse %1 Kio</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>les données reçues ont dépassé la limite de %1 Kio</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>La version proposée %1 n’est pas plus récente que cette version (%2). Rien n’a été téléchargé.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>le serveur a envoyé le fichier encodé (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Démarrer la synchronisation des fichiers maintenant.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>%1 fichier(s) à synchroniser.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Sélectionnez un dossier de destination :</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Impossible d’ouvrir le fichier %1 en lecture
Erreur : %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Impossible d’ouvrir le fichier %1 en écriture
Erreur : %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Est un dossier</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Fichier sans conteneur.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>Le fichier [%1] est verrouillé.
Veuillez fermer l’application qui verrouille ce fichier, puis réessayer.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Le fichier %1 n’existe pas</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>Le fichier [%1] n’est pas valide et ne peut pas être ouvert ni déchiffré. Il est endommagé, a été falsifié ou appartient à une autre licence.
Vous pouvez supprimer la référence au fichier, ou vérifier que le lecteur est connecté et réessayer.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>« %1 » n’a pas pu être déplacé : impossible d’écrire dans le coffre « %2 » (%3). Il reste où il était.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Le fichier du coffre de la copie modifiée %1 n’existe plus. La copie a été conservée afin que vos modifications ne soient pas perdues.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Ces copies modifiées n’ont pas pu être enregistrées dans le coffre et ont été conservées :
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Mise à jour des informations du dossier</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Les dossiers ne peuvent pas être imbriqués sur plus de %1 niveaux.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Chiffrement...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Temps restant estimé :    0,00 minutes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Temps restant estimé :</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;CONTRAT DE LICENCE UTILISATEUR FINAL&lt;/h3&gt;&lt;p&gt;Veuillez lire attentivement ce contrat avant d’utiliser VYR Brendle. En cochant la case ci-dessous, vous en acceptez les conditions.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; Vous pouvez installer et utiliser le logiciel sur vos propres ordinateurs et sur les clés USB qui vous appartiennent, pour votre usage personnel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; Vous ne pouvez ni louer, ni donner en crédit-bail, ni vendre le logiciel, ni en retirer une mention de propriété.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Vos données.&lt;/b&gt; Vos fichiers sont chiffrés avec une clé dérivée de votre mot de passe. Personne, pas même l’éditeur, ne peut récupérer vos fichiers sans ce mot de passe. Conservez-le en lieu sûr.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Absence de garantie.&lt;/b&gt; Le logiciel est fourni en l’état, sans aucune garantie. Conservez des copies de vos fichiers importants.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Limitation de responsabilité.&lt;/b&gt; Dans la mesure permise par la loi, l’éditeur n’est pas responsable des pertes de données, de bénéfices ou d’autres dommages résultant de l’utilisation du logiciel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Résiliation.&lt;/b&gt; Cette licence prend fin si vous n’en respectez pas les conditions ; vous devez alors supprimer toutes les copies du logiciel.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>J’accepte les termes de la licence</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Installer sur cet ordinateur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>nom d’hôte :</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id :</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Installer sur cette clé USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Veuillez sélectionner une clé USB dans la liste ci-dessous </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID matériel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Créer un mot de passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Créez votre mot de passe :</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirmez votre mot de passe :</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Indice de mot de passe : (facultatif)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilisez plus de 6 caractères</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilisez des majuscules et des minuscules</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilisez des chiffres et des lettres</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilisez des symboles (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>Copie de VYR Brendle sur la clé USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Étape précédente</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Saisissez votre mot de passe pour déverrouiller le coffre :</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>Le dossier %1 contient déjà un coffre. Utilisez « Ajouter un coffre existant » pour l’ajouter à vos coffres.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Impossible d’écrire la structure du coffre. Ce programme ne peut pas continuer.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur la clé USB. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>La liste des coffres n’a pas pu être écrite. Rien n’a été configuré ; vérifiez que les dossiers de paramètres sont accessibles en écriture et réessayez.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Aucun fichier d’index n’a été trouvé pour ce coffre. Veuillez lancer une réparation !</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Un coffre existe déjà sur votre ordinateur. Voulez-vous utiliser ce coffre ?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>L’application n’a pas pu être copiée sur la clé USB : %1
Libérez de l’espace sur la clé ou rebranchez-la, puis cliquez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>Le coffre dans %1 est ouvert dans une autre copie du programme ou sur un autre ordinateur ; il n’a donc pas été ajouté. Fermez-le là-bas, puis ajoutez-le avec « Ajouter un coffre existant ».</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Ce n’est pas le bon mot de passe pour ce coffre. Un dossier de coffre s’ouvre avec le mot de passe avec lequel il a été créé, ou avec le dernier défini dans ses propriétés (« Définir le mot de passe du coffre ») : changer votre mot de passe ne le modifie pas. Voulez-vous réessayer ?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>Démarrage de la synchronisation sur %1 %2 vers %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Échec de la synchronisation : le partenaire n’existe pas</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Impossible de lire le fichier d’état de synchronisation</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 ignoré : le nom ne peut pas être utilisé des deux côtés</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>La copie de %1 a échoué : %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>impossible de créer le dossier</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copie de %1 du coffre vers le disque %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>introuvable dans le coffre</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copie de %1 du disque vers le coffre %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>aucun dossier correspondant dans le coffre</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Impossible d’écrire le fichier d’état de synchronisation</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Aucun partenaire de synchronisation défini.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>Démarrage de l’analyse sur %1 %2 vers %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Le fichier d’état de synchronisation était endommagé : cette fois, les fichiers sont seulement copiés, rien n’est supprimé</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>La liste des partenaires de synchronisation de ce coffre est endommagée. Recréez-la pour synchroniser à nouveau, puis ajoutez de nouveau les partenaires.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 ignoré : les liens symboliques ne sont pas synchronisés</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 ignoré dans le coffre : le disque contient un lien symbolique à sa place</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 ignoré : seuls les fichiers ordinaires et les dossiers sont synchronisés</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 ignoré dans le coffre : le disque ne contient ni fichier ordinaire ni dossier à sa place</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 ignoré : les dossiers imbriqués sur plus de %2 niveaux ne sont pas synchronisés</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Échec de la synchronisation : le dossier du coffre %1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Non copié : %1 diffère entre le coffre et le disque, mais les deux côtés ont la même date de modification</translation>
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
        <translation>Progression de la synchronisation :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Synchronisation</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Aucun élément synchronisé</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Synchronisation du coffre %1 sur %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Synchronisation terminée, mais certains éléments n’ont pas pu être copiés. La liste indique lesquels.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Synchronisation terminée avec succès.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Réparation terminée avec succès.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Le fichier ci-dessous sera définitivement supprimé. Voulez-vous continuer ?
Vous ne pourrez pas récupérer ce fichier si vous continuez.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Vérification de la suppression</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Ne pas supprimer</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Mémoriser mon choix et ne plus demander</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Impossible de supprimer du coffre %1 : %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Impossible de supprimer du coffre %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>Le dossier %1 n’est pas vide et a été conservé</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Impossible de supprimer du disque %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>La synchronisation n’a pas pu être terminée. La liste indique pourquoi.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Coffre </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> état de la synchronisation</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualisation...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé !</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Éléments à copier du coffre vers le disque :</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Éléments à copier du disque vers le coffre :</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Éléments à supprimer du disque :</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Éléments à supprimer du coffre :</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Le coffre est synchronisé</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>aucun nombre aléatoire n’a pu être obtenu pour le chiffrement</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>le fichier n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>le coffre n’est pas chargé</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>le coffre n’a pas de dossier</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>le dossier du coffre ou son fichier de version a disparu</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Éléments différents, de même date des deux côtés (non copiés) :</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>le dossier du coffre a été remplacé par un autre dossier</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>une autre copie du programme a enregistré le coffre alors que celle-ci ne le tenait pas verrouillé</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>le disque est plein : il n’y a pas de place pour le fichier qui empêche d’autres copies du programme d’écrire dans le coffre en même temps</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>le coffre est maintenant ouvert dans une autre copie du programme en cours d’exécution sur cet ordinateur (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>le coffre est maintenant ouvert sur l’ordinateur « %1 »</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>le coffre est maintenant ouvert sur un autre ordinateur</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Veuillez saisir un nouveau mot de passe pour chiffrer la clé :</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Saisissez à nouveau le nouveau mot de passe :</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>Impossible de lire %1 ; le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 ne désigne aucun élément ; le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 contient un nom inutilisable ; le fichier est laissé tel quel</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Démarrer la réparation du fichier d’index</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>Le coffre a été fermé ; rien n’a été modifié</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Réparation annulée ; rien n’a été modifié</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>Le coffre est en cours d’utilisation : %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 n’a pas pu être vérifié et est conservé</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Le coffre n’a pas pu être réparé : %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Le nouvel index n’a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Pavé virtuel</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Afficher en clair</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Niveau de sécurité</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>&lt;--</source>
        <translation>&lt;--</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>VyrFolderProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Chemin complet :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Version du coffre :</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à niveau</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Type de chiffrement :</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Nombre total de fichiers :</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espace de stockage total :</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Chemin physique complet :</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Définir le mot de passe du coffre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Réparer le coffre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Partenaires de synchronisation :</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Dossier local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Dossier du coffre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Activer la gestion des versions</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>nombre de versions</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Définir les versions du coffre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Veuillez choisir un dossier avec lequel synchroniser :</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Le mot de passe du coffre n’a pas pu être enregistré. Le coffre s’ouvre toujours comme avant.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Veuillez réessayer et saisir un mot de passe</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Voulez-vous mettre à niveau le coffre vers la version la plus récente ?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Le coffre n’a pas pu être mis à niveau. Il est resté tel quel.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Le coffre n’a pas pu être réparé ; il a été laissé tel quel. La fenêtre de réparation en indique la raison.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Protection des données</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 façons de protéger vos fichiers</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Glissez-déposez des fichiers sur l’écran principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copiez et collez des fichiers sur l’écran principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Cliquez sur le bouton « Ajouter des fichiers » pour parcourir et ajouter des fichiers</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilisez la sauvegarde des données pour protéger vos données contre la perte</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
