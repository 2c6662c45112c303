<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>ソフトウェア使用許諾契約</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. All rights reserved.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>金庫を追加</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>現在のサイズ</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>前回のバックアップ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>すべて選択解除</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>たった今</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>金庫フォルダーが存在しません</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>バックアップフォルダーに書き込めません</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>一部のファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>次のバックアップに失敗しました:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>コピーのために金庫の変更を一時停止して保存できませんでした</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>コピー中に金庫が変更されました</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>金庫は、実行中のプログラムの別のコピーまたは別のコンピューターで開かれています</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>現在のパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>新しいパスワードを再入力してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;パスワードのヒントは、パスワードそのものを明かさずに思い出す手がかりです。ヒントはこのコンピューターに暗号化されずに保存されるため、パスワード自体は絶対に書かないでください。&lt;/p&gt;&lt;p&gt;例: パスワード &lt;b&gt;Rex#2009dog&lt;/b&gt; に対してヒント &lt;i&gt;最初のペットと飼い始めた年&lt;/i&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>パスワードの強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7 文字以上を使用する</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用する</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使用する</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使用する (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>ヒントにパスワードを含めることはできません</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>パスワードを変更しました。今後は、このパスワードで金庫の一覧が開きます。</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>次の金庫フォルダーは、引き続き古いパスワードで開きます: %1。古いパスワードを知っている人がこれらのフォルダーのいずれか、またはそのコピーにアクセスすると、すべての内容を読み取ることができます。金庫のキーを新しいパスワードで暗号化するには、金庫のプロパティで [金庫のパスワードを設定] を使用してください。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>このファイルを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>今後この質問を表示しない。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - ファイル削除の確認</translation>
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
        <translation>リモート サーバーへの接続がタイムアウトしました</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>サーバーの応答が %1 KiB を超えています</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>更新を確認しています... お待ちください</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>ログ記録が有効です。ログ ファイルの作成先:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 は既に実行中です。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>設定ファイル %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>一時フォルダー %1 を非公開にできませんでした。開いたファイルを表示できません。</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>金庫 %1 への変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>変更を破棄</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>保護されたファイル</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>マイ金庫</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>金庫の一覧を %1 に保存できませんでした。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>この金庫を読み込めませんでした。別のコンピューターにあるか、元の金庫ファイルが手動で削除された可能性があります。エラー: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>検索インデックスの作成が完了するまでお待ちください...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>このビルドには更新サーバーが設定されていません</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新の設定</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>新しいフォルダーの名前を入力してください:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>ディレクトリ &apos;%1&apos; を作成できませんでした</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>ここにはフォルダーを作成できません。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>フォルダー %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>指定した名前のフォルダーは既に存在します。別のフォルダー名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>新しい名前を入力してください:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>ファイル名の拡張子が変更されます。名前を変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>指定した名前の項目は既に存在します。もう一度お試しください。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前のファイルが既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>金庫 [%1] を削除しようとしています。この金庫内のすべてのファイルも削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>選択した項目を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>選択したフォルダーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選択した項目はフォルダーではありません。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>アプリケーションはファイルの名前を変更できません</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>ここにはファイルを追加できません。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 暗号化するファイルの選択</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>金庫のディスクがいっぱいのため、これ以上ファイルを追加できません。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 には既に次の名前のファイルがあります: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>選択したファイルを暗号化できません。USB フラッシュ ドライブのファイル システムの制限によるものか、ドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 が存在しません</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>ファイルの取り出し先フォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 は選択した項目の一部を取り出せません。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 は指定したパスにディレクトリを作成できません。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>フォルダーには既にファイル &apos;%1&apos; があります。既存のファイルを置き換えますか?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>復号しています...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>ファイルの参照を削除</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>ファイル名 %1 には、一部のプラットフォームで使用できない文字が含まれているため、コピーできません。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選択したファイルを取り出しました: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>この種類のファイルを開くプログラムが見つからないため、アプリケーションはファイルを開けません。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>このファイルは既に開かれているか、使用中です。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>ファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>次のファイルをコピーできませんでした:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 登録</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>パスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>ログイン試行回数の上限 (10 回) を超えました。もう一度ログインするには 1 分間お待ちください。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>ファイル システム ファイルの読み取りに失敗しました (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>フラッシュ ドライブの金庫が見つかりません。新しい金庫を作成しますか?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>金庫 &quot;%1&quot; を読み込めませんでした (err=%2)。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使い方</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - パスワードの変更</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力された現在のパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>新しいパスワードを保存できませんでした。現在のパスワードは引き続き有効です。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 のパスワードの有効期限が来ました。最高レベルのセキュリティを保つため、パスワードはこまめに変更することをお勧めします。今すぐ変更しますか?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>このフォルダーと同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>同期するファイルの一覧を取得しています...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>金庫にデータがないため、バックアップするものはありません。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>金庫 %1 は存在しません。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>バックアップしています...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>金庫 %1 のバックアップに失敗しました。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>バックアップが正常に完了しました。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>バックアップの場所にバックアップ ファイルがありません</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - 新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>指定した名前の金庫は既に存在します。別の金庫名を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>新しい金庫を作成</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>既存の金庫を追加</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>新しい金庫の場所を選択してください:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>選択したフォルダーには既に金庫があります。[既存の金庫を追加] で追加するか、別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>金庫のファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>キー ファイル %1 を書き込めませんでした。金庫はここでは使用できますが、別のコンピューターで再び追加することはできません。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>既存の金庫のフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選択したフォルダーには金庫がありません。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 同じ名前の金庫が既に存在します。
新しい名前を入力してください</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>金庫のロックを解除するにはパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>この金庫を追加できません。エラー: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>選択した金庫を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選択した項目は金庫ではありません。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用していた USB ドライブが取り外されたため、%1 を続行できません。[OK] をクリックして %1 を終了してください</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>金庫が破損しています</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>金庫の破損が検出されました。今すぐ金庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>今すぐ回復</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>後で回復</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>孤立したファイルを削除</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>次のフォルダーの項目が削除されます:
%1
削除しますか?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>、金庫の保護: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 使用中)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>空き / ディスク全体</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>更新をダウンロードしています...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>ファイル %1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>ダウンロードの署名が無効です。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗しました: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>ダウンロードに失敗しました: %1。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>インストールに失敗しました。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>アプリケーションの更新に失敗しました。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>アプリケーションは更新を適用して再起動します。</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>更新を開始できませんでした。アプリケーションは引き続き実行されます。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>フォルダー %1 を作成できませんでした。</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>新しい金庫には名前の付いたフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>キーファイル %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>金庫のインデックス %1 を読み取れませんでした。</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>金庫のインデックスを読み込めませんでした</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - フォルダーのプロパティ</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 金庫のプロパティ</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - オプション</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - バージョン情報</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>検索結果</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>フォルダー %1 は階層が深すぎるため、金庫に追加できません。</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>次の項目はファイルでもフォルダーでもないため、追加されませんでした:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 には &apos;%2&apos; という名前のフォルダーが既にあります。ファイルでフォルダーを置き換えることはできません。</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>このコンピューターではファイルを開くプログラムを起動できないため、アプリケーションはファイルを開けません: デスクトップのファイル起動ツール (xdg-open) がありません。</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>フォルダー %1 は階層が深すぎるため、コピーできません。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復の進行状況</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>この金庫を読み込めませんでした。別のコンピューターにあるか、元の金庫ファイルが手動で削除された可能性があります。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>金庫の読み込み</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>金庫の場所にはアクセスできますが、金庫を読み込めませんでした。金庫の修復を試みますか?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>金庫のインデックスを読み取れませんでした</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>同期の状態を表示する金庫を選択してください。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>金庫 &quot;%1&quot; は、このコンピューターで実行中のプログラムの別のコピーで開かれています (%2)。

そこで金庫を閉じてから、ここでもう一度開いてください。</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>コンピューター &quot;%1&quot; で</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>別のコンピューターで</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>金庫 &quot;%1&quot; は%2開かれているか、そこでプログラムが停止したときに開かれていました。まだそこで使用されている可能性があります。2 か所で同時に開かれていると、一方で追加したファイルは失われます。

先にそこで金庫を閉じてください。ここで開きますか?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>ここで開く</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>金庫 &quot;%1&quot; は%2まだ使用中のため、ここでは開けません。そこで金庫を閉じてから、ここでもう一度開いてください。</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>名前 %1 は長すぎるため、仮想ドライブで表示できません。名前は最大 255 バイトで、英字と数字以外のほとんどの文字は 1 文字につき 2 または 3 バイトを使用します。短い名前を指定して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>次の金庫は、このコンピューターで実行中のプログラムの別のコピーで開かれています (%1):

%2

そこで閉じてから、ここでもう一度開いてください。</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>サポート ページを表示する Web ブラウザーを開けませんでした。サポート ページは次の場所にあります:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>このビルドには更新サーバーがないため、新しいフラッシュ ドライブに必要なアプリケーションをダウンロードできません。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>金庫 &quot;%1&quot; は開かれていますが、金庫があるディスクがいっぱいです。プログラムの別のコピーが同時に金庫に書き込まないようにするためのファイルを置く空き領域がありません。

ディスクに再び空き領域ができるまで、金庫への変更は保存されません。</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>何も書き込まれませんでした。変更はここに残り、変更済みとして表示されます。金庫を閉じるときに、再試行するか変更を破棄するかを確認します。</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>金庫 &quot;%2&quot; が通常マウントされるフォルダー %1 に、金庫に含まれず暗号化されていないファイルがあります:
%3

金庫は当面 %4 にマウントされます。これらのファイルを金庫に移動するか、削除してください。フォルダーが空になると、金庫は再びそこにマウントされます。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>この金庫のパスワードが正しくありません。金庫フォルダーは、作成時のパスワード、またはプロパティで最後に設定したパスワード ([金庫のパスワードを設定]) で開きます。パスワードを変更しても、このパスワードは変わりません。もう一度試しますか?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>フォルダー &quot;%1&quot; には何も書き込めません。このフォルダーは、破損が検出されたときに延期された修復を待っており、それまでは空として表示されます。

今すぐ金庫を修復しますか? 後で金庫のプロパティの [金庫を修復] から修復することも、金庫を再度開いたときに修復することもできます。</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>フォルダー %1 は、このコンピューターの他のアカウントに対して開いたままです。他のファイルが入っているか、別のアカウントのものであるか、そのドライブがアクセス許可に対応していません。他のアカウントは金庫がそこに保存しているファイルを見ることができます。ドライブがアクセス許可に対応している場合、それらを読むことはできません。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>現在の項目名が無効です。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名が重複しています。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>アーカイブ内のクラス名が無効です。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>入力された現在のパスワードが正しくありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>英字を使用してください</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 仮想キーボード</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[言語を選択]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>パスワードをお忘れですか?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>仮想キーボード</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>マイ コンピューター</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>マイ金庫</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新しい金庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新しいフラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>金庫を切断</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>List</source>
        <translation>一覧</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>オンライン サポート...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>ファイルの保存先</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>既存の金庫を追加</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>フォルダーへ移動...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>以前のバージョンを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>金庫データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>金庫データの復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>同期先を追加</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>ファイル マネージャーで開く</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>金庫のバックアップ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>メイン ツールバー</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>フラッシュ ドライブ</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>項目を移動しています...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>移動できません</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> はい </translation>
    </message>
    <message>
        <source> No </source>
        <translation> いいえ </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>ここに金庫を追加</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>ここにファイルを追加するか、フォルダーを作成</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>項目を処理しています...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; → &apos;%3&apos;</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>この場所には同じ名前の項目が既にあります。置き換えますか?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>すべてはい</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動に失敗しました</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>コピーに失敗しました</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>新しいデバイス ウィザードへようこそ。

このウィザードでは、新しいスタンドアロンのフラッシュ ドライブを構成する手順を案内します。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>以下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle は USB フラッシュ ドライブを持ち運んで使えるようにするため、データをダウンロードしてコピーしています。この処理には数分かかることがあります</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>セットアップ ファイルをダウンロードしています</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>フラッシュ ドライブにデータをコピーしています</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>デバイスは正常に構成されました。

このウィザードを閉じて、デバイスを取り外すことができます。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>このフラッシュ ドライブは既にセットアップされています。別のドライブを選択するか、このドライブからアプリケーションを起動して使用してください。</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>このフラッシュ ドライブのフォルダー %1 には既に金庫があります。そのままにしておきます。[既存の金庫を追加] で追加するか、別のドライブを選択してください。</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>アプリケーション パッケージをダウンロードできません。</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>アプリケーションをフラッシュ ドライブにコピーできませんでした: %1
ドライブの空き領域を増やすか、ドライブを接続し直してから、[再試行] をクリックしてください。</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>このフラッシュ ドライブはその間にセットアップされました。そのままにしておきます。</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>フラッシュ ドライブを確認してから、[再試行] をクリックしてください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>設定ファイル %1 に書き込めません。</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>金庫の一覧 %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>パスワードの有効期限</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>有効期限 (日):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = タイムアウト無効</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>アプリケーションのタイムアウト</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>タイムアウト (分):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>ファイル削除の確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>暗号化</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>優先する暗号化方式:</translation>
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
        <translation>場所</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>マウント オプション</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>マウント先</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>お気に入りフォルダー</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>ドライブ文字</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>バックアップの保持</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>バックアップの自動保持を有効にする</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保持するバックアップ数:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>バックアップ オプション</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>バックアップの場所</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>アプリケーション データ</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>マイ ドキュメント</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>金庫ごとのパスワードを有効にする</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>このオプションを有効にすると、個々の金庫のパスワードを変更できます。</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動起動</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選択すると、ログインするたびにアプリケーションが起動します</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動ログイン</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>自動的にログインする</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>金庫はマウントされません。ファイルにはこのウィンドウからのみアクセスできます。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>読み込んだ金庫は %1 内のフォルダーとしてマウントされます。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>読み込んだ金庫は独立したドライブのように、%1 内のあなただけが開けるフォルダーにマウントされます。</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>変更を有効にするにはアプリケーションを再起動する必要があります</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>ドライブ上のファイル %1 を置き換えられません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>ドライブにフォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>ダウンロードしたパッケージにアプリケーションが含まれていません。</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>%1 の書き込みエラー: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>%1 を開くときのエラー: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>%1 の読み取りエラー: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>データがドライブに届きませんでした</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>このキー導出では、パスワードにはランダムに選んだ 12 文字以上、またはランダムな 5 つの単語が必要です。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>項目をコピーしています...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>金庫を追加</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元ウィザードへようこそ。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;このウィザードでは、以前のバックアップから現在のデータを復元する手順を案内します。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>バックアップ ファイルから復元する場所を選択し、[次へ] をクリックして続行してください。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;復元するバックアップを選択し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>経過</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;選択したバックアップの暗号化キーがありません。 &lt;/p&gt;&lt;p&gt;キーのコピーはバックアップ内にありますが、パスワードで保護されています。&lt;/p&gt;&lt;p&gt;バックアップ作成時に使用していたパスワードを入力し、[次へ] をクリックして続行してください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワード:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;パスワードが正しくありません。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;前に戻ってもう一度お試しください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;[復元] をクリックすると、選択した金庫のすべてのデータがバックアップのデータに置き換えられます。&lt;/p&gt;&lt;p&gt;続行する前に変更が必要な場合は [戻る] をクリックしてください。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;バックアップ データを復元しています。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ほかに利用できるバックアップ ファイルはありません。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;データは正常に復元されました。&lt;br/&gt;&lt;/p&gt;&lt;p&gt;このウィザードを閉じて、復元されたデータにアクセスできます。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>復元された金庫</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>復元する金庫を選択してください</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>一覧にないその他の金庫</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 日前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨日</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>このキーではバックアップを読み取れません</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>このキーではバックアップのインデックスを読み取れません</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>金庫を保存するフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>バックアップを復元できませんでした: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>金庫名をフォルダー名として使用できません</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>金庫フォルダーを利用できません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>バックアップ フォルダーが存在しません</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>一部のファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>金庫フォルダー %1 を置き換えられません</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>金庫を追加できません</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>復元された金庫を読み込めません</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>金庫はコンピューター &quot;%1&quot; で開かれています。先にそこで閉じてください</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>金庫は別のコンピューターで開かれています。先にそこで閉じてください</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>復元するファイルを以下から選択してください:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>復元 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (リビジョン %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>以前のバージョンを復元できませんでした: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>現在の内容を以前のバージョンとして保持できませんでした</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>%1 の現在の内容 (更新日時 %2) は置き換えられ、この金庫にはそのコピーが残りません。以前のバージョンを復元しますか?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>以前のバージョンを復元しましたが、プログラムで開かれている %1 のコピーに復元した内容を反映できませんでした。そのコピーを保存すると、復元した内容が再び置き換えられます。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>サーバーがステータス %1 を返しました</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - 更新の設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>更新を確認する頻度を選択してください。</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>今すぐ更新を確認</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 をご利用いただきありがとうございます
現在 %1 %2 をご使用です。現在利用できる更新はありません。
後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>更新の確認に失敗しました: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 新しいバージョンがあります</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>このビルドには更新サーバーが設定されていないため、更新を確認できません。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>フォルダーが非公開ではありません</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>安全な (https) アドレスのみダウンロードします</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>リダイレクトが多すぎます</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>安全でないアドレスにリダイレクトされました</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>サーバー上のファイルが %1 KiB を超えています</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>受信したデータが上限の %1 KiB を超えました</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>提供されたバージョン %1 は、このバージョン (%2) より新しくありません。何もダウンロードしませんでした。</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>サーバーがファイルをエンコードして送信しました (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>今すぐファイルの同期を開始します。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>同期するファイルが %1 個あります。</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>保存先フォルダーを選択してください:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>ファイル %1 を読み取り用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>ファイル %1 を書き込み用に開けません
エラー: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>フォルダーです</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>コンテナーのないファイルです。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>ファイル [%1] はロックされています。
このファイルをロックしているアプリケーションを閉じてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>ファイル %1 が存在しません</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>ファイル [%1] は無効なため、開くことも復号することもできません。破損しているか、改ざんされているか、別のライセンスに属しています。
ファイルの参照を削除するか、ドライブが接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>&quot;%1&quot; を移動できませんでした: 金庫 &quot;%2&quot; に書き込めませんでした (%3)。元の場所に残っています。</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>編集したコピー %1 の金庫ファイルはもう存在しません。変更が失われないよう、コピーは残してあります。</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>次の編集済みコピーは金庫に保存できなかったため、残してあります:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>フォルダー情報を更新しています</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>フォルダーは %1 階層より深く入れ子にできません。</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>暗号化しています...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>推定残り時間:    0.00 分</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>推定残り時間:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;エンド ユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;VYR Brendle を使用する前に、この契約をよくお読みください。下のチェック ボックスをオンにすると、契約条件に同意したことになります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 使用許諾。&lt;/b&gt; お客様は、ご自身のコンピューターおよびご自身が所有する USB フラッシュ ドライブに、ご自身の使用のために本ソフトウェアをインストールして使用できます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 制限。&lt;/b&gt; 本ソフトウェアを貸与、リース、販売すること、および所有権の表示を削除することはできません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. お客様のデータ。&lt;/b&gt; お客様のファイルは、パスワードから生成されたキーで暗号化されます。製造元を含め、誰もそのパスワードなしにファイルを復元することはできません。パスワードは大切に保管してください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 無保証。&lt;/b&gt; 本ソフトウェアは現状のまま提供され、いかなる保証もありません。重要なファイルのコピーを保管してください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 責任の制限。&lt;/b&gt; 法律で認められる範囲において、製造元は本ソフトウェアの使用により生じたデータの損失、利益の損失、その他の損害について責任を負いません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 終了。&lt;/b&gt; お客様が条件に違反した場合、この使用許諾は終了します。その場合、本ソフトウェアのすべてのコピーを削除する必要があります。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>使用許諾条件に同意します</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>このコンピューターにインストール</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>ホスト名:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>このフラッシュ ドライブにインストール</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>以下の一覧から USB ドライブを選択してください </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>ハードウェア ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>パスワードの作成</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>パスワードを作成してください:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>パスワードを確認してください:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>パスワードのヒント: (省略可)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>7 文字以上を使用する</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>大文字と小文字を使用する</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>数字と英字を使用する</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>記号を使用する (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>VYR Brendle を USB フラッシュ ドライブにコピーしています</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>前のステップ</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>次のステップ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>金庫のロックを解除するにはパスワードを入力してください:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>フォルダー %1 には既に金庫があります。[既存の金庫を追加] を使用して金庫に追加してください。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>金庫の構造を書き込めません。プログラムを続行できません。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>フラッシュ ドライブには既に金庫があります。その金庫を使用しますか?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>金庫の一覧を書き込めませんでした。何も設定されていません。設定フォルダーに書き込めることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>この金庫のインデックス ファイルが見つかりません。修復を実行してください。</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>このコンピューターには既に金庫があります。その金庫を使用しますか?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>アプリケーションをフラッシュ ドライブにコピーできませんでした: %1
ドライブの空き領域を増やすか、ドライブを接続し直してから、[再試行] をクリックしてください。</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>%1 の金庫は、プログラムの別のコピーまたは別のコンピューターで開かれているため、追加されませんでした。そこで閉じてから、[既存の金庫を追加] で追加してください。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>この金庫のパスワードが正しくありません。金庫フォルダーは、作成時のパスワード、またはプロパティで最後に設定したパスワード ([金庫のパスワードを設定]) で開きます。パスワードを変更しても、このパスワードは変わりません。もう一度試しますか?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 %2 から %3 への同期を開始しています</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同期に失敗しました: 同期先が存在しません</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>同期状態ファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 をスキップしました: その名前は両側では使用できません</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>%1 のコピーに失敗しました: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>フォルダーを作成できません</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 を金庫からディスクへコピー %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>金庫内に見つかりません</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 をディスクから金庫へコピー %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>金庫内に対応するフォルダーがありません</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>同期状態ファイルに書き込めませんでした</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>開始しています...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>同期先が定義されていません。</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 %2 から %3 へのスキャンを開始しています</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>同期状態ファイルが破損していました: 今回はファイルをコピーするだけで、何も削除しません</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>この金庫の同期先の一覧が破損しています。もう一度同期するには一覧を作成し直してから、同期先を追加し直してください。</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 をスキップしました: シンボリック リンクは同期されません</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>金庫内の %1 をスキップしました: ディスク上のその場所にはシンボリック リンクがあります</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 をスキップしました: 同期されるのは通常のファイルとフォルダーのみです</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>金庫内の %1 をスキップしました: ディスク上のその場所には通常のファイルもフォルダーもありません</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 をスキップしました: %2 階層より深く入れ子になったフォルダーは同期されません</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>同期に失敗しました: 金庫フォルダー %1 を読み取れませんでした</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>コピーしませんでした: %1 は金庫とディスクで異なりますが、両方の更新日時が同じです</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同期の進行状況:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同期</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>同期された項目はありません</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>金庫を同期しています (%1/%2)</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>同期は完了しましたが、一部の項目をコピーできませんでした。一覧に表示されています。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同期が正常に完了しました。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復が正常に完了しました。</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>以下のファイルは完全に削除されます。続行しますか?
続行すると、このファイルは復元できません。

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - ファイル削除の確認</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>削除しない</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>選択を記憶して今後確認しない</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>金庫 %1 から削除できませんでした: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>金庫 %1 から削除できませんでした</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>フォルダー %1 は空でないため残しました</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>ディスク %1 から削除できませんでした</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>同期を完了できませんでした。理由は一覧に表示されています。</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 金庫 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 同期の状態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>最新の情報に更新</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>更新しています...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>処理中</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>金庫からディスクへコピーする項目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>ディスクから金庫へコピーする項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>ディスクから削除する項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>金庫から削除する項目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>金庫は同期されています</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>暗号化用の乱数を取得できませんでした</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>ファイルを書き込めませんでした</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>金庫が読み込まれていません</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>金庫にフォルダーがありません</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>金庫フォルダーまたはそのバージョン ファイルがありません</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>異なるものの両側で日時が同じ項目 (コピーしませんでした):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>金庫フォルダーが別のフォルダーに置き換えられました</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>このコピーが金庫をロックしていない間に、プログラムの別のコピーが金庫を保存しました</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>ディスクがいっぱいです: プログラムの別のコピーが同時に金庫に書き込まないようにするためのファイルを置く空き領域がありません</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>金庫は現在、このコンピューターで実行中のプログラムの別のコピーで開かれています (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>金庫は現在、コンピューター &quot;%1&quot; で開かれています</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>金庫は現在、別のコンピューターで開かれています</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>キーを暗号化する新しいパスワードを入力してください:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>新しいパスワードを再入力してください:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>%1 を読み取れませんでした。ファイルはそのまま残します</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 はどの項目も指していません。ファイルはそのまま残します</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 に使用できない名前が含まれています。ファイルはそのまま残します</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>インデックス ファイルの修復を開始</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>金庫が閉じられました。何も変更されていません</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>修復はキャンセルされました。何も変更されていません</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>金庫は使用中です: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 を確認できなかったため、残します</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>金庫を修復できませんでした: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>新しいインデックスを書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>仮想キーパッド</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>プレーン テキストを表示</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>セキュリティ レベル</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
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
        <translation>リセット</translation>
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
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>フォルダー名:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計ストレージ容量:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>フル パス:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>金庫のバージョン:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>暗号化の種類:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>ファイルの総数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>合計ストレージ容量:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>物理フル パス:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>金庫のパスワードを設定</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>金庫を修復</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同期先:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>ローカル フォルダー</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>金庫フォルダー</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>バージョン管理</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>バージョン管理を有効にする</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保持</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>バージョン数</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>金庫のバージョンを設定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>同期するフォルダーを選択してください:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>金庫のパスワードを保存できませんでした。金庫は以前と同じように開きます。</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>もう一度パスワードを入力してください</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>金庫を最新バージョンにアップグレードしますか?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>金庫をアップグレードできませんでした。元のまま残っています。</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>金庫を修復できませんでした。金庫は元のままです。理由は修復ウィンドウに表示されています。</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>データ保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>ファイルを保護する 4 つの方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>ファイルをメイン画面にドラッグ アンド ドロップ</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>ファイルをコピーしてメイン画面に貼り付け</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>[ファイルを追加] ボタンをクリックしてファイルを参照し追加</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>データのバックアップでデータを失われないよう保護</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
</TS>
