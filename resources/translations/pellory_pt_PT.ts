<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Contrato de licença de software</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Todos os direitos reservados.</translation>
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
        <translation>Adicionar um cofre</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Tamanho atual</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Última cópia de segurança</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Agora mesmo</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>a pasta do cofre não existe</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>não é possível escrever na pasta de cópias de segurança</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>nem todos os ficheiros puderam ser copiados</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Estas cópias de segurança falharam:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>não foi possível pausar e guardar as alterações do cofre para a cópia</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>o cofre foi alterado enquanto era copiado</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>o cofre está aberto noutra cópia do programa em execução ou noutro computador</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Introduza a palavra-passe atual:</translation>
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
        <translation>Introduza a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Uma dica lembra-lhe a palavra-passe sem a revelar. É guardada sem encriptação neste computador, por isso nunca escreva a própria palavra-passe.&lt;/p&gt;&lt;p&gt;Exemplo: a palavra-passe &lt;b&gt;Rex#2009dog&lt;/b&gt; com a dica &lt;i&gt;primeiro animal de estimação e o ano em que chegou&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Força da palavra-passe:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>A dica não pode conter a palavra-passe</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>A sua palavra-passe foi alterada. A partir de agora, abre a lista dos seus cofres.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Estas pastas de cofre continuam a abrir com a palavra-passe antiga: %1. Quem souber a palavra-passe antiga e chegar a uma destas pastas, ou a uma cópia dela, pode ler todo o seu conteúdo. Para encriptar a chave de um cofre com uma nova palavra-passe, utilize &quot;Definir palavra-passe do cofre&quot; nas propriedades do cofre.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Tem a certeza de que pretende eliminar o ficheiro?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Não voltar a fazer esta pergunta.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Confirmar eliminação do ficheiro</translation>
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
        <translation>A ligação ao servidor remoto excedeu o tempo limite</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>A resposta do servidor é maior do que %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>A procurar atualizações... aguarde</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Registo ativado. O ficheiro de registo será criado aqui:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>O %1 já está em execução.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de definições %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>Não foi possível tornar privada a pasta temporária %1; os ficheiros abertos não podem ser mostrados.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>Não foi possível guardar as alterações ao cofre %1.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Rejeitar alterações</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Os meus ficheiros protegidos</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Os meus cofres</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Não foi possível guardar a lista de cofres em %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Não foi possível carregar este cofre; pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente. O erro é: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Aguarde até que o índice de pesquisa esteja concluído...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>não está configurado nenhum servidor de atualizações nesta versão</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Configuração de atualizações</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Não foi possível guardar as definições.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Dica da palavra-passe</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Introduza um nome para a nova pasta:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>Não foi possível criar o diretório &quot;%1&quot;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Não pode criar uma pasta aqui.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>A pasta %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Já existe uma pasta com o nome indicado. Indique outro nome de pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Introduza um novo nome:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>A extensão do nome de ficheiro vai ser alterada. Pretende mesmo mudar o nome?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Já existe um item com o nome indicado. Tente novamente.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um ficheiro com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>Optou por eliminar o cofre [%1]. Todos os ficheiros deste cofre também serão eliminados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Pretende mesmo eliminar o(s) item(ns) selecionado(s)?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Pretende mesmo remover a pasta selecionada?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>O item selecionado não é uma pasta.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>A aplicação não consegue mudar o nome do ficheiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Não é possível adicionar ficheiros aqui.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Selecionar ficheiros a encriptar</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Encriptar</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>A aplicação não consegue adicionar mais ficheiros porque o disco do cofre está cheio.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 já contém um ficheiro com o nome &quot;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&quot;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Não é possível encriptar o ficheiro selecionado. Pode dever-se a uma restrição do sistema de ficheiros da pen USB ou a unidade está cheia.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Escolha uma pasta para onde extrair o(s) ficheiro(s):</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 não consegue extrair alguns dos itens selecionados.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 não consegue criar um diretório no caminho indicado.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>A pasta já contém um ficheiro &quot;%1&quot;. Pretende substituir o ficheiro existente?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>A desencriptar...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Eliminar referência ao ficheiro</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>O nome de ficheiro %1 contém carateres que não são permitidos em todas as plataformas e não pode ser copiado.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Os ficheiros selecionados foram extraídos para: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>A aplicação não consegue abrir o ficheiro porque não encontrou nenhum programa para este tipo de ficheiro.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Este ficheiro já está aberto ou em utilização.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>O ficheiro [%1] é inválido e não pode ser aberto nem desencriptado.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>A mover ficheiro...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Não foi possível copiar estes ficheiros:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Registo</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>A palavra-passe não está correta. Tente novamente.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>Excedeu o número máximo (10) de tentativas de início de sessão. Tem de aguardar 1 minuto antes de voltar a iniciar sessão.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Erro ao ler o ficheiro dos sistemas de ficheiros (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>O cofre da sua pen USB não existe. Pretende criar um novo?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>Não foi possível carregar o cofre &quot;%1&quot; (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Instruções</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Alterar palavra-passe</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida é inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Não foi possível guardar a nova palavra-passe. A sua palavra-passe atual continua válida.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>A sua palavra-passe do %1 atingiu a data de expiração. Recomenda-se que altere a palavra-passe com frequência para garantir o nível de segurança mais elevado. Pretende alterá-la agora?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Escolha uma pasta com a qual sincronizar esta pasta:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>A obter a lista de ficheiros a sincronizar...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Não há nada para guardar numa cópia de segurança porque o seu cofre não contém dados.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>O cofre %1 não existe.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>A criar cópia de segurança...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>A cópia de segurança do cofre %1 falhou.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Cópia de segurança concluída com êxito.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Não existe nenhum ficheiro de cópia de segurança na localização das cópias de segurança</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Nova pen USB</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Já existe um cofre com o nome indicado. Indique outro nome de cofre e tente novamente.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Criar um novo cofre</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Selecione uma localização para o novo cofre:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>A pasta selecionada já contém um cofre. Adicione-o com &quot;Adicionar cofre existente&quot; ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Não foi possível escrever os ficheiros do cofre em %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>Não foi possível escrever o ficheiro de chave %1. O cofre pode ser utilizado aqui, mas não poderá ser adicionado novamente noutro computador.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Escolha a pasta do(s) seu(s) cofre(s) existente(s):</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>A pasta selecionada não contém um cofre.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Já existe um cofre com o mesmo nome.
Introduza um novo nome</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Não é possível adicionar este cofre. O erro é: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Pretende mesmo remover o cofre selecionado?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>O item selecionado não é um cofre.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>%1 não pode continuar porque a unidade USB utilizada foi removida. Clique em OK para sair do %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Cofre danificado!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Foram detetados danos no cofre. Pretende tentar reparar o cofre agora?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Recuperar agora</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Recuperar mais tarde</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Remover ficheiros órfãos</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Os itens destas pastas serão eliminados:
%1
Pretende eliminá-los?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Proteção do cofre: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% utilizado)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>livres no disco de</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>A transferir a atualização...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>Não é possível guardar o ficheiro %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>A assinatura da transferência é inválida.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>A transferência falhou: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>A instalação falhou.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>A atualização da aplicação falhou.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>A aplicação vai agora instalar a atualização e reiniciar.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>Não foi possível iniciar a atualização. A aplicação continua em execução.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Escolha uma pasta com um nome para o novo cofre.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>Não foi possível ler o ficheiro de chaves %1.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>Não foi possível ler o índice do cofre %1.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>não foi possível carregar o índice do cofre</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Propriedades da pasta</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Propriedades do cofre</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Opções</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Acerca de</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Resultados da pesquisa</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... e mais %n</numerusform>
            <numerusform>... e mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>A pasta %1 está aninhada a demasiada profundidade para ser adicionada a um cofre.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Estes itens não foram adicionados porque não são ficheiros nem pastas:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 já contém uma pasta com o nome &quot;%2&quot;. Um ficheiro não pode substituir uma pasta.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>A aplicação não consegue abrir o ficheiro porque não é possível iniciar nenhum programa para abrir ficheiros neste computador: falta o iniciador de ficheiros do ambiente de trabalho (xdg-open).</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>A pasta %1 está aninhada a demasiada profundidade para ser copiada.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Progresso da reparação</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Não foi possível carregar este cofre; pode estar noutro computador ou o ficheiro original do cofre foi removido manualmente.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Carregar cofre</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>A localização do cofre está acessível, mas não foi possível carregar o cofre. Pretende tentar reparar o cofre?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>não foi possível ler o índice do cofre</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Selecione um cofre para ver o estado da sua sincronização.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>O cofre &quot;%1&quot; está aberto noutra cópia do programa em execução neste computador (%2).

Feche aí o cofre e, em seguida, abra-o novamente aqui.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>no computador &quot;%1&quot;</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>noutro computador</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>O cofre &quot;%1&quot; está aberto %2, ou estava quando o programa aí terminou. Pode ainda estar em utilização aí: se estiver aberto em dois locais ao mesmo tempo, os ficheiros adicionados num deles perdem-se.

Feche primeiro aí o cofre. Pretende abri-lo aqui?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Abrir aqui</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>O cofre &quot;%1&quot; ainda está em utilização %2 e não pode ser aberto aqui. Feche aí o cofre e, em seguida, abra-o novamente aqui.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>O nome %1 é demasiado longo: a unidade virtual não o consegue mostrar. Um nome pode ter até 255 bytes, e a maioria dos caracteres que não sejam letras inglesas e algarismos ocupa dois ou três. Indique um nome mais curto e tente novamente.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Estes cofres estão abertos noutra cópia do programa em execução neste computador (%1):

%2

Feche-os aí e, em seguida, abra-os novamente aqui.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Não foi possível abrir um navegador web para mostrar a página de apoio. Pode encontrá-la em:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Esta versão não tem servidor de atualizações, pelo que não consegue transferir a aplicação de que uma nova pen USB precisa.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>O cofre &quot;%1&quot; está aberto, mas o disco em que se encontra está cheio: não há espaço para o ficheiro que impede outras cópias do programa de escreverem no cofre ao mesmo tempo.

As alterações ao cofre só são guardadas quando voltar a haver espaço no disco.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Nada foi escrito. As alterações ficam aqui, marcadas como alteradas; ao fechar o cofre, é-lhe perguntado se pretende tentar novamente ou rejeitá-las.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>A pasta %1, onde o cofre &quot;%2&quot; é normalmente montado, contém ficheiros que não estão no cofre e não estão encriptados:
%3

Por agora, o cofre está montado em %4. Mova estes ficheiros para o cofre ou elimine-os; quando a pasta estiver vazia, o cofre volta a ser montado aí.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta para este cofre. Uma pasta de cofre abre com a palavra-passe com que foi criada ou com a última definida nas respetivas propriedades (&quot;Definir palavra-passe do cofre&quot;): alterar a sua palavra-passe não a altera. Pretende tentar novamente?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>Não é possível escrever nada na pasta &quot;%1&quot;: aguarda a sua reparação, que foi adiada quando os danos foram detetados, e até lá aparece vazia.

Pretende reparar o cofre agora? Também pode repará-lo mais tarde com &quot;Reparar cofre&quot; nas Propriedades do cofre, ou quando o cofre for aberto novamente.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>A pasta %1 continua aberta a outras contas deste computador: contém outros ficheiros, pertence a outra conta ou a sua unidade não suporta permissões. Podem ver que ficheiros o cofre guarda nela; onde a unidade suporta permissões, não os podem ler.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Nome do item atual inválido.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Nome de item duplicado.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Nome de classe inválido no arquivo.</translation>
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
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>A palavra-passe atual introduzida é inválida. Tente novamente.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Utilize caracteres ingleses</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Teclado virtual</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Selecionar idioma]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Esqueceu-se da palavra-passe?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>A sua palavra-passe</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Teclado virtual</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>O meu computador</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Os meus cofres</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Adicionar ficheiro(s)</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Novo cofre</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Nova pen USB</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Desligar cofre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Obter apoio online...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Guardar ficheiro(s) em</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Adicionar cofre existente</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Alterar palavra-passe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Procurar atualizações</translation>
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
        <translation>Colar</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Mover para pasta...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Mostrar versões anteriores</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Ambiente de trabalho</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computador</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Cópia de segurança dos dados do cofre</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Restaurar dados do cofre</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Adicionar destino de sincronização</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Estado da sincronização</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Abrir no gestor de ficheiros</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Cópia de segurança do cofre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Pesquisar...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Barra de ferramentas principal</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Pen USB</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>A mover item...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>não é possível mover</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>A copiar ficheiro...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Sim </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Não </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Adicione aqui um cofre</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Adicione um ficheiro ou crie uma pasta</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>A processar itens...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &quot;%2&quot; para &quot;%3&quot;!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Já existe um item com o mesmo nome nesta localização. Pretende substituí-lo?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Não foi possível mover</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Não foi possível copiar</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Bem-vindo ao assistente de novo dispositivo.

Este assistente guia-o no processo de configurar uma nova pen USB autónoma.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB da lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>O VYR Brendle está a transferir e a copiar dados para tornar a sua pen USB portátil. Este processo pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>A transferir os ficheiros de instalação</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>A copiar dados para a pen USB</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Dispositivo configurado com êxito!

Pode agora fechar este assistente e remover o dispositivo.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Esta pen USB já foi configurada. Escolha outra unidade, ou utilize esta iniciando a aplicação a partir dela.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>A pasta %1 desta pen USB já contém um cofre. Não é alterada; adicione-o com &quot;Adicionar cofre existente&quot; ou escolha outra unidade.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Não é possível transferir o pacote da aplicação.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Não foi possível copiar a aplicação para a pen USB: %1
Liberte espaço na unidade ou volte a ligá-la e, em seguida, clique em &quot;Repetir&quot;.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Entretanto, esta pen USB foi configurada; não é alterada.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Verifique a pen USB e, em seguida, clique em &quot;Repetir&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Não é possível escrever o ficheiro de definições %1.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>Não é possível escrever a lista de cofres %1.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Tempos limite</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Expiração da palavra-passe</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Expiração em dias:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Tempo limite desativado</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Tempo limite da aplicação</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Tempo limite em minutos:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Confirmação de eliminação de ficheiros</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Encriptação</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Método de encriptação preferido:</translation>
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
        <translation>Localizações</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Opções de montagem</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Local de montagem</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Pasta Favoritos</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Letra da unidade</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Retenção de cópias de segurança</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Ativar a retenção automática de cópias de segurança</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Número de cópias a manter:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Opções de cópia de segurança</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Local das cópias de segurança</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Dados de aplicações</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Os meus documentos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Permitir uma palavra-passe própria por cofre</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Esta opção permite ao utilizador alterar a palavra-passe de um cofre individual.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Iniciar ao iniciar sessão</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Se selecionado, a aplicação inicia sempre que iniciar sessão</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Início de sessão automático</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Iniciar sessão automaticamente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Os cofres não são montados; os seus ficheiros só estão acessíveis nesta janela.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Um cofre carregado é montado como pasta em %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Um cofre carregado é montado como uma unidade própria, numa pasta em %1 que só o utilizador pode abrir.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Tem de reiniciar a aplicação para que estas alterações entrem em vigor</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Não é possível substituir o ficheiro %1 na unidade.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>Não é possível criar a pasta %1 na unidade.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>O pacote transferido não contém nenhuma aplicação.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>Erro ao escrever %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>Erro ao abrir %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>Erro ao ler %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>os dados não chegaram à unidade</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Com esta derivação de chave, uma palavra-passe precisa de pelo menos 12 caracteres escolhidos aleatoriamente ou de cinco palavras aleatórias.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>A copiar item...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Adicionar um cofre</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bem-vindo ao assistente de restauro.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Este assistente guia-o no processo de restaurar os dados atuais a partir de uma cópia de segurança anterior.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Escolha a localização a restaurar a partir do ficheiro de cópia de segurança e clique em «Seguinte» para continuar.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione a cópia de segurança a restaurar e clique em «Seguinte» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Antiguidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A chave de encriptação da cópia de segurança selecionada não está disponível. &lt;/p&gt;&lt;p&gt;Existe uma cópia da chave na cópia de segurança, mas está protegida por uma palavra-passe.&lt;/p&gt;&lt;p&gt;Introduza a palavra-passe que estava em uso quando a cópia de segurança foi feita e clique em «Seguinte» para continuar.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Palavra-passe:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduziu uma palavra-passe incorreta. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Volte atrás e tente novamente.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Ao clicar em «Restaurar» substituirá todos os dados do cofre selecionado pelos dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;Clique em «Anterior» se for necessário alterar algo antes de continuar.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;A restaurar os dados da cópia de segurança.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Não existem outros ficheiros de cópia de segurança disponíveis.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dados restaurados com êxito!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Pode agora fechar este assistente e aceder aos dados restaurados.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Cofre restaurado</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Selecione o cofre a restaurar</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Outro cofre não listado</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>Há %1 dias</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>a cópia de segurança não pode ser lida com esta chave</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>o índice da cópia de segurança não pode ser lido com esta chave</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Escolha a pasta onde pretende guardar o cofre.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Não foi possível restaurar a cópia de segurança: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>o nome do cofre não pode ser utilizado como nome de pasta</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>a pasta do cofre não está disponível</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>a pasta de cópias de segurança não existe</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>nem todos os ficheiros puderam ser copiados</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>não é possível substituir a pasta do cofre %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>não é possível adicionar o cofre</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>não é possível carregar o cofre restaurado</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>o cofre está aberto no computador &quot;%1&quot;; feche-o aí primeiro</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>o cofre está aberto noutro computador; feche-o aí primeiro</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Selecione abaixo um ficheiro a restaurar:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Data de modificação</translation>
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
        <translation>%1 (revisão %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>Não foi possível restaurar a versão anterior: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>não foi possível guardar o conteúdo atual como versão anterior</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>O conteúdo atual de %1 (modificado em %2) vai ser substituído, e este cofre não guarda nenhuma cópia dele. Pretende restaurar a versão anterior?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>A versão anterior foi restaurada, mas a cópia de %1 que está aberta no respetivo programa não conseguiu receber o conteúdo restaurado. Se essa cópia for guardada, volta a substituir o conteúdo restaurado.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Nova versão disponível</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>o servidor respondeu com o estado %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Configuração de atualizações</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Com que frequência pretende procurar atualizações?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Uma vez por semana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>De duas em duas semanas</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Uma vez por mês</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Procurar atualizações agora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>Obrigado por utilizar o %1
Está a utilizar o %1 %2. De momento não existem atualizações disponíveis.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>A procura de atualizações falhou: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Nova versão disponível</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Não está configurado nenhum servidor de atualizações nesta versão, pelo que não é possível procurar atualizações.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>a pasta não é privada</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>só são transferidos endereços seguros (https)</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>demasiados redirecionamentos</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>redirecionado para um endereço que não é seguro</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>o ficheiro no servidor é maior do que %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível escrever o ficheiro</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>os dados recebidos ultrapassaram o limite de %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>A versão oferecida %1 não é mais recente do que esta versão (%2). Nada foi transferido.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>o servidor enviou o ficheiro codificado (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Iniciar agora a sincronização de ficheiros.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Há %1 ficheiro(s) a sincronizar.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Selecione uma pasta de destino:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para leitura
Erro: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>Não é possível abrir o ficheiro %1 para escrita
Erro: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>É uma pasta</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Ficheiro sem contentor.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>O ficheiro [%1] está bloqueado.
Feche a aplicação que está a bloquear o ficheiro e tente novamente.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>O ficheiro %1 não existe</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>O ficheiro [%1] é inválido e não pode ser aberto nem desencriptado. Está danificado, foi adulterado ou pertence a outra licença.
Pode eliminar a referência ao ficheiro ou verificar se a unidade está ligada e tentar novamente.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>Não foi possível mover &quot;%1&quot;: não foi possível escrever no cofre &quot;%2&quot; (%3). Permanece onde estava.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>O ficheiro do cofre da cópia editada %1 já não existe. A cópia foi mantida para que as suas alterações não se percam.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Estas cópias editadas não puderam ser guardadas no cofre e foram mantidas:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>A atualizar as informações da pasta</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>As pastas não podem ser aninhadas a mais de %1 níveis de profundidade.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>A encriptar...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tempo restante estimado:    0,00 minutos</translation>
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
        <translation>Tempo restante estimado:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;CONTRATO DE LICENÇA DE UTILIZADOR FINAL&lt;/h3&gt;&lt;p&gt;Leia atentamente este contrato antes de utilizar o VYR Brendle. Ao assinalar a caixa abaixo, aceita os seus termos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licença.&lt;/b&gt; Pode instalar e utilizar o software nos seus próprios computadores e nas pens USB que lhe pertencem, para uso próprio.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrições.&lt;/b&gt; Não pode alugar, locar ou vender o software, nem remover dele qualquer aviso de propriedade.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Os seus dados.&lt;/b&gt; Os seus ficheiros são encriptados com uma chave derivada da sua palavra-passe. Ninguém, incluindo o fabricante, consegue recuperar os seus ficheiros sem essa palavra-passe. Guarde-a em segurança.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Sem garantia.&lt;/b&gt; O software é fornecido tal como está, sem qualquer garantia. Guarde cópias dos ficheiros importantes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Limitação de responsabilidade.&lt;/b&gt; Na medida em que a lei o permita, o fabricante não é responsável por qualquer perda de dados, de lucros ou outros danos resultantes da utilização do software.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Cessação.&lt;/b&gt; Esta licença termina se não cumprir os seus termos; nesse caso, deve remover todas as cópias do software.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Aceito os termos da licença</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Instalar neste computador</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>anfitrião:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>id:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Instalar nesta pen USB</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Selecione uma unidade USB da lista abaixo </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ID de hardware</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Criar palavra-passe</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Crie a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Confirme a sua palavra-passe:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Dica da palavra-passe: (opcional)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>Utilize mais de 6 caracteres</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Utilize maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Utilize números e letras</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Utilize caracteres especiais (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>A copiar o VYR Brendle para a pen USB</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Configuração concluída</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Passo anterior</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Passo seguinte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Introduza a palavra-passe para desbloquear o cofre:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>A pasta %1 já contém um cofre. Utilize &quot;Adicionar cofre existente&quot; para o adicionar aos seus cofres.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Não é possível escrever a estrutura do cofre. Este programa não pode continuar.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Já existe um cofre na pen USB. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>Não foi possível escrever a lista de cofres. Nada foi configurado; verifique se é possível escrever nas pastas de definições e tente novamente.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Não foi encontrado nenhum ficheiro de índice para este cofre. Execute a reparação!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Já existe um cofre no seu computador. Pretende utilizar esse cofre?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Não foi possível copiar a aplicação para a pen USB: %1
Liberte espaço na unidade ou volte a ligá-la e, em seguida, clique em &quot;Repetir&quot;.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>O cofre em %1 está aberto noutra cópia do programa ou noutro computador, pelo que não foi adicionado. Feche-o aí e, em seguida, adicione-o com &quot;Adicionar cofre existente&quot;.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Esta não é a palavra-passe correta para este cofre. Uma pasta de cofre abre com a palavra-passe com que foi criada ou com a última definida nas respetivas propriedades (&quot;Definir palavra-passe do cofre&quot;): alterar a sua palavra-passe não a altera. Pretende tentar novamente?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>A iniciar a sincronização em %1 %2 para %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>A sincronização falhou: o destino não existe</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Não foi possível ler o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 ignorado: o nome não pode ser utilizado nos dois lados</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>A cópia de %1 falhou: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>não é possível criar a pasta</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>Copiar %1 do cofre para o disco %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>não encontrado no cofre</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>Copiar %1 do disco para o cofre %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>não existe pasta para ele no cofre</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Não foi possível escrever o ficheiro de estado da sincronização</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>A iniciar...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Não existem destinos de sincronização definidos.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>A iniciar a análise em %1 %2 para %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>O ficheiro de estado da sincronização estava danificado: desta vez os ficheiros são apenas copiados, nada é eliminado</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>A lista de destinos de sincronização deste cofre está danificada. Crie-a de novo para voltar a sincronizar e, em seguida, adicione novamente os destinos.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 ignorado: as ligações simbólicas não são sincronizadas</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>%1 ignorado no cofre: o disco tem uma ligação simbólica no seu lugar</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 ignorado: só são sincronizados ficheiros normais e pastas</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>%1 ignorado no cofre: o disco não tem um ficheiro normal nem uma pasta no seu lugar</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 ignorado: as pastas aninhadas a mais de %2 níveis de profundidade não são sincronizadas</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>A sincronização falhou: não foi possível ler a pasta do cofre %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Não copiado: %1 é diferente no cofre e no disco, mas ambos os lados têm a mesma hora de modificação</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Progresso da sincronização:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Sincronização</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Nenhum item sincronizado</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>A sincronizar o cofre %1 de %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Sincronização concluída, mas alguns itens não puderam ser copiados. A lista mostra quais.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Sincronização concluída com êxito.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Reparação concluída com êxito.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>O ficheiro indicado abaixo será eliminado permanentemente. Pretende continuar?
Se continuar, não poderá recuperar este ficheiro.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Verificação de eliminação de ficheiro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Não eliminar</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Memorizar a minha escolha e não voltar a perguntar</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>Não foi possível eliminar do cofre %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>Não foi possível eliminar do cofre %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>A pasta %1 não está vazia e foi mantida</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>Não foi possível eliminar do disco %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>Não foi possível concluir a sincronização. A lista mostra porquê.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Cofre </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> estado da sincronização</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>A atualizar...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Concluído!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Itens a copiar do cofre para o disco:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Itens a copiar do disco para o cofre:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Itens a eliminar do disco:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Itens a eliminar do cofre:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>O cofre está sincronizado</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>não foi possível obter números aleatórios para a encriptação</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>não foi possível escrever o ficheiro</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>o cofre não está carregado</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>o cofre não tem pasta</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>a pasta do cofre ou o respetivo ficheiro de versão desapareceu</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Itens diferentes, com a mesma data em ambos os lados (não copiados):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>a pasta do cofre foi substituída por outra pasta</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>outra cópia do programa guardou o cofre enquanto esta não o tinha bloqueado</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>o disco está cheio: não há espaço para o ficheiro que impede outras cópias do programa de escreverem no cofre ao mesmo tempo</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>o cofre está agora aberto noutra cópia do programa em execução neste computador (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>o cofre está agora aberto no computador &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>o cofre está agora aberto noutro computador</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Introduza uma nova palavra-passe para encriptar a chave:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Introduza novamente a nova palavra-passe:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>Não foi possível ler %1; o ficheiro fica como está</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 não indica nenhum item; o ficheiro fica como está</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 contém um nome que não pode ser utilizado; o ficheiro fica como está</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Iniciar a reparação do ficheiro de índice</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>O cofre foi fechado; nada foi alterado</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Reparação cancelada; nada foi alterado</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>O cofre está em utilização: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>Não foi possível verificar %1, que foi mantido</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Não foi possível reparar o cofre: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Não foi possível escrever o novo índice</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Teclado numérico virtual</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Mostrar texto simples</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Nível de segurança</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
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
        <translation>Repor</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Caminho completo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Versão do cofre:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar versão</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Tipo de encriptação:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Número total de ficheiros:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Espaço de armazenamento total:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Caminho físico completo:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Definir palavra-passe do cofre</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Reparar cofre</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronização</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Destinos de sincronização:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Pasta local</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Pasta do cofre</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Ativar o controlo de versões</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>número de versões</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Definir versões do cofre</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Escolha uma pasta com a qual sincronizar:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Não foi possível guardar a palavra-passe do cofre. O cofre continua a abrir como antes.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Tente novamente e introduza uma palavra-passe</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Pretende atualizar o cofre para a versão mais recente?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Não foi possível atualizar o cofre. Ficou como estava.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Não foi possível reparar o cofre; foi deixado como estava. A janela de reparação mostra o motivo.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Proteção de dados</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 formas de proteger os seus ficheiros</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Arraste e largue ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Copie e cole ficheiros no ecrã principal</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Clique no botão «Adicionar ficheiros» para procurar e adicionar ficheiros</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Utilize a cópia de segurança para proteger os seus dados contra perdas</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
</context>
</TS>
