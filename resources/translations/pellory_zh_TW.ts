<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>軟體授權合約</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. 保留所有權利。</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>新增保險庫</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>目前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次備份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>剛剛</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從未</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>保險庫資料夾不存在</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>無法寫入備份資料夾</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>部分檔案無法複製</translation>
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
        <translation>備份已成功完成。</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>下列備份失敗:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>無法為複製暫停並儲存保險庫的變更</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>保險庫在複製期間發生變更</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>保險庫已在另一個執行中的程式副本或另一台電腦上開啟</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>請輸入目前的密碼:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>請輸入新密碼:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>請再次輸入新密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示:(選填)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;密碼提示可以幫您想起密碼而不洩露密碼。提示會以未加密的方式儲存在這台電腦上,因此切勿寫入密碼本身。&lt;/p&gt;&lt;p&gt;範例:密碼 &lt;b&gt;Rex#2009dog&lt;/b&gt;,提示 &lt;i&gt;第一隻寵物和我們養牠的那一年&lt;/i&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密碼強度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>提示中不得包含密碼</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>您的密碼已變更。從現在起,它用來開啟您的保險庫清單。</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>下列保險庫資料夾仍使用舊密碼開啟:%1。任何知道舊密碼並能存取其中某個資料夾或其副本的人,都能讀取其中的全部內容。若要用新密碼加密保險庫的金鑰,請在保險庫內容中使用「設定保險庫密碼」。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>確定要刪除此檔案嗎?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不要再詢問此問題。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 確認刪除檔案</translation>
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
        <translation>連線至遠端伺服器逾時</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>伺服器的回應超過 %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在檢查更新... 請稍候</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已啟用記錄。記錄檔將建立於:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在執行中。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>無法寫入設定檔 %1。</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>無法將暫存資料夾 %1 設為私人;無法顯示已開啟的檔案。</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>無法儲存對保險庫 %1 的變更。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>捨棄變更</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保護檔案</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>無法將保險庫清單儲存至 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>無法載入此保險庫,它可能位於另一台電腦上,或原始保險庫檔案已被手動移除。錯誤:%1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>請等候搜尋索引建立完成...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>此版本未設定更新伺服器</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新設定</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密碼提示</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>請輸入新資料夾的名稱:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>無法建立目錄「%1」</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>無法在此處建立資料夾。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>資料夾 %1 包含某些平台不允許使用的字元。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已有同名的資料夾。請指定其他資料夾名稱,然後再試一次。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>請輸入新名稱:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>檔名 %1 包含某些平台不允許使用的字元。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>副檔名將會變更。確定要重新命名嗎?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已有同名的項目。請再試一次。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的檔案。是否要取代?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您選擇了刪除保險庫 [%1]。此保險庫中的所有檔案也將被刪除。是否繼續?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>確定要刪除選取的項目嗎?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>確定要移除選取的資料夾嗎?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>選取的項目不是資料夾。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>應用程式無法重新命名檔案</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>無法在此處新增檔案。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 選取要加密的檔案</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>保險庫所在的磁碟已滿,應用程式無法新增更多檔案。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 中已有名為「</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>」的檔案。是否要取代現有檔案?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>無法加密選取的檔案。這可能是因為 USB 隨身碟檔案系統的限制,或磁碟機已滿。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>請選擇要將檔案擷取到的資料夾:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 無法擷取部分選取的項目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 無法在指定的路徑中建立目錄。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>資料夾中已有檔案「%1」。是否要取代現有檔案?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>刪除檔案參照</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>檔名 %1 包含某些平台不允許使用的字元,無法複製。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>選取的檔案已擷取到:[%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到可開啟此類型檔案的程式,應用程式無法開啟該檔案。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此檔案已開啟或正在使用中。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>請關閉鎖定該檔案的應用程式,然後再試一次。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>檔案 [%1] 無效,無法開啟或解密。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移動檔案...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>無法複製下列檔案:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 註冊</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密碼不正確。請再試一次。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超過登入嘗試次數上限 (10 次)。必須等待 1 分鐘才能再次嘗試登入。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>讀取檔案系統檔案失敗 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>隨身碟上的保險庫不存在,是否要建立新的保險庫?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>無法載入保險庫「%1」(err=%2)。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 變更密碼</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>無法儲存新密碼。目前的密碼仍然有效。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密碼已到期。建議經常變更密碼以確保最高等級的安全性。是否要立即變更?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>請選擇要與此資料夾同步的資料夾:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在取得要同步的檔案清單...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保險庫中沒有任何資料,無需備份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保險庫 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在備份...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>保險庫 %1 備份失敗。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>備份已成功完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>備份位置中沒有任何備份檔</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - 新增隨身碟</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已有同名的保險庫。請指定其他保險庫名稱,然後再試一次。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>建立新的保險庫</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>請為新保險庫選擇位置:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>選取的資料夾中已有保險庫。請使用「新增現有保險庫」加入它,或選擇其他資料夾。</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>無法將保險庫檔案寫入 %1。</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>無法寫入金鑰檔 %1。此保險庫可在這裡使用,但無法在另一部電腦上再次加入。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>請選擇現有保險庫所在的資料夾:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>選取的資料夾中沒有保險庫。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已有同名的保險庫。
請輸入新名稱</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解鎖保險庫:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>無法新增此保險庫。錯誤:%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>確定要移除選取的保險庫嗎?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>選取的項目不是保險庫。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>使用中的 USB 磁碟機已被移除,%1 無法繼續。按一下「確定」以結束 %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保險庫已損毀!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>偵測到保險庫損毀。是否要立即嘗試修復保險庫?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即復原</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍後復原</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>移除孤立的檔案</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>將刪除下列資料夾中的項目:
%1
是否要刪除?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>,保險庫保護:%1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (已使用 %1%)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>可用,磁碟總容量</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下載更新...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>無法儲存檔案 %1:%2。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下載的簽章無效。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失敗:%1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下載失敗:%1。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安裝失敗。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>應用程式更新失敗。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>應用程式現在將套用更新並重新啟動。</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>無法啟動更新。應用程式將繼續執行。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>請為新保險庫選擇一個有名稱的資料夾。</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>無法讀取金鑰檔案 %1。</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>無法讀取保險庫索引 %1。</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>無法載入保險庫索引</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 資料夾內容</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保險庫內容</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 選項</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 關於</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜尋結果</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 以及其他 %n 項</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>資料夾 %1 的巢狀層級過深,無法新增至保險庫。</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>下列項目既不是檔案也不是資料夾,因此未新增:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 中已有名為「%2」的資料夾。檔案無法取代資料夾。</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>此電腦上無法啟動任何用來開啟檔案的程式,應用程式無法開啟該檔案:缺少桌面的檔案啟動器 (xdg-open)。</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>資料夾 %1 的巢狀層級過深,無法複製。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修復進度</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>無法載入此保險庫,它可能位於另一台電腦上,或原始保險庫檔案已被手動移除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>載入保險庫</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以存取保險庫的位置,但無法載入保險庫。是否要嘗試修復保險庫?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>無法讀取保險庫索引</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>請選擇一個保險庫以檢視其同步狀態。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>保險庫「%1」已在此電腦上另一個執行中的程式副本中開啟(%2)。

請在那裡關閉該保險庫,然後在這裡重新開啟。</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>在電腦「%1」上</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>在另一台電腦上</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>保險庫「%1」%2處於開啟狀態,或在那裡的程式停止時處於開啟狀態。它可能仍在那裡使用:如果同時在兩處開啟,在其中一處新增的檔案將會遺失。

請先在那裡關閉該保險庫。是否要在這裡開啟它?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>在這裡開啟</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>保險庫「%1」%2仍在使用中,無法在這裡開啟。請在那裡關閉該保險庫,然後在這裡重新開啟。</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>名稱 %1 太長:虛擬磁碟機無法顯示。名稱最多可有 255 個位元組,而英文字母和數字以外的大多數字元各佔兩到三個位元組。請指定較短的名稱,然後再試一次。</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>下列保險庫已在此電腦上另一個執行中的程式副本中開啟(%1):

%2

請在那裡關閉它們,然後在這裡重新開啟。</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>無法開啟網頁瀏覽器來顯示支援頁面。您可以在以下位址找到它:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>此版本沒有更新伺服器,因此無法下載新隨身碟所需的應用程式。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>保險庫「%1」已開啟,但其所在的磁碟已滿:沒有空間存放用來防止其他程式副本同時寫入該保險庫的檔案。

在磁碟重新有空間之前,對保險庫的變更不會儲存。</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>未寫入任何內容。變更會保留在這裡,並標示為已變更;關閉保險庫時會詢問要重試還是捨棄這些變更。</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>通常掛載保險庫「%2」的資料夾 %1 中有不屬於保險庫且未加密的檔案:
%3

保險庫暫時掛載到 %4。請將這些檔案移入保險庫或刪除;資料夾清空後,保險庫會重新掛載到那裡。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>這不是此保險庫的正確密碼。保險庫資料夾會以建立時的密碼,或最後在其內容中設定的密碼(「設定保險庫密碼」)開啟:變更您的密碼並不會改變它。是否再試一次?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>無法將任何內容寫入資料夾「%1」:它正在等待修復(發現損毀時修復已延後),在此之前會顯示為空白。

是否要立即修復保險庫?您也可以稍後透過保險庫內容中的「修復保險庫」進行修復,或在再次開啟保險庫時修復。</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>資料夾 %1 對此電腦上的其他帳戶仍然開放:它包含其他檔案、屬於其他帳戶,或其磁碟機不支援權限。他們可以看到保險庫在其中保存了哪些檔案;在磁碟機支援權限的情況下,他們無法讀取這些檔案。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>目前項目名稱無效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>項目名稱重複。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>封存檔中的類別名稱無效。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>建立日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>輸入的目前密碼無效。請再試一次。</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密碼不相符</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>請使用英文字元</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虛擬鍵盤</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[選擇語言]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘記密碼?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虛擬鍵盤</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保險庫</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>新增檔案</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新增保險庫</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新增隨身碟</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>中斷保險庫連線</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>圖示</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>取得線上支援...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除資料夾</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>將檔案儲存至</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>新增現有保險庫</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>變更密碼</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>鎖定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移至資料夾...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>顯示先前的版本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>備份保險庫資料</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>還原保險庫資料</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>選項...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>內容</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>新增同步對象</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步狀態</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>在檔案管理員中開啟</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>備份保險庫</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜尋...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具列</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>隨身碟</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移動項目...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>無法移動</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在複製檔案...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 是 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 否 </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>在此新增保險庫</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此新增檔案或建立資料夾</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在處理項目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1:「%2」→「%3」</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名的項目。是否要取代?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部皆是</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移動失敗</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>複製失敗</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>歡迎使用新裝置精靈。

本精靈將引導您完成新的獨立隨身碟的設定。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下列清單中選擇 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle 正在下載並複製資料,讓您的 USB 隨身碟可以隨身使用。此程序可能需要幾分鐘</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下載安裝檔案</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在將資料複製到隨身碟</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>裝置設定成功!

現在可以關閉此精靈並移除裝置。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>此隨身碟已設定過。請選擇其他磁碟機,或從此隨身碟啟動應用程式來使用它。</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>此隨身碟上的資料夾 %1 中已有保險庫。它維持不變;請使用「新增現有保險庫」加入它,或選擇其他磁碟機。</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>無法下載應用程式套件。</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>無法將應用程式複製到隨身碟:%1
請釋放磁碟機上的空間或重新插入磁碟機,然後按一下「重試」。</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>此隨身碟在此期間已被設定;它維持不變。</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>請檢查隨身碟,然後按一下「重試」。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>無法建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>無法寫入設定檔 %1。</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>無法寫入保險庫清單 %1。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密碼到期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>到期天數:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 停用逾時</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>應用程式逾時</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>逾時分鐘數:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>檔案刪除確認</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>還原為預設值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>偏好的加密方式:</translation>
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
        <translation>位置</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>掛載選項</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>掛載位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>我的最愛資料夾</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>磁碟機代號</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>備份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>啟用自動備份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的備份數量:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>備份選項</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>備份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>應用程式資料</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文件</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>啟用個別保險庫密碼選項</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>啟用此選項後,使用者可以變更個別保險庫的密碼。</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自動啟動</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登入時啟動</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>選取後,每次登入時都會啟動應用程式</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>自動登入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>保險庫不會掛載;只能在此視窗中存取其檔案。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>已載入的保險庫會掛載為 %1 中的資料夾。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>已載入的保險庫會像獨立的磁碟機一樣,掛載到 %1 中只有您能開啟的資料夾上。</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>必須重新啟動應用程式,這些變更才會生效</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>無法取代磁碟機上的檔案 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>無法在磁碟機上建立資料夾 %1。</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>下載的套件中沒有應用程式。</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>寫入 %1 時發生錯誤:%2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>開啟 %1 時發生錯誤:%2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>讀取 %1 時發生錯誤:%2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>資料未寫入磁碟機</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>使用這種金鑰衍生方式時,密碼至少需要 12 個隨機選擇的字元,或五個隨機單字。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>正在複製項目...</translation>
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
        <translation>新增保險庫</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;歡迎使用還原精靈。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;本精靈將引導您從先前的備份還原目前的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>請選擇要從備份檔還原的位置,然後按一下「下一步」繼續。</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請選擇要還原的備份,然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所選備份的加密金鑰無法使用。 &lt;/p&gt;&lt;p&gt;備份中有一份金鑰複本,但受到密碼保護。&lt;/p&gt;&lt;p&gt;請輸入建立備份時使用的密碼,然後按一下「下一步」繼續。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密碼:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您輸入的密碼不正確。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;請返回並再試一次。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;按一下「還原」後,所選保險庫中的所有資料將被備份中的資料取代。&lt;/p&gt;&lt;p&gt;如果在繼續之前需要變更,請按一下「上一步」。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在還原備份資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;沒有其他可用的備份檔。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;資料已成功還原!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;現在可以關閉此精靈並存取還原的資料。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>已還原的保險庫</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>選擇要還原的保險庫</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保險庫</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 天前</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>昨天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>無法以此金鑰讀取備份</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>無法以此金鑰讀取備份的索引</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>請選擇要儲存保險庫的資料夾。</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>無法還原備份:%1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>保險庫名稱不能作為資料夾名稱</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>保險庫資料夾無法使用</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>備份資料夾不存在</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>部分檔案無法複製</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>無法取代保險庫資料夾 %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>無法新增保險庫</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>無法載入還原的保險庫</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>保險庫已在電腦「%1」上開啟;請先在那裡關閉它</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>保險庫已在另一台電腦上開啟;請先在那裡關閉它</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>請在下方選擇要還原的檔案:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>修改日期</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>還原 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (修訂版 %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>無法還原先前的版本:%1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>無法將目前內容保留為先前的版本</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>%1 的目前內容(修改於 %2)將被取代,而此保險庫不會保留其副本。是否要還原先前的版本?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>已還原先前的版本,但在其程式中開啟的 %1 副本無法接收還原的內容。如果儲存該副本,它會再次取代還原的內容。</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - 有新版本可用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>伺服器傳回了狀態 %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - 更新設定</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久檢查一次更新?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每週一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每兩週一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>從未</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即檢查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感謝您使用 %1
您正在使用 %1 %2。目前沒有可用的更新。
請稍後再試。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>檢查更新失敗:%1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>此版本未設定更新伺服器,因此無法檢查更新。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>此資料夾不是私人的</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>只下載安全 (https) 位址</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>重新導向次數過多</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>被重新導向至不安全的位址</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>伺服器上的檔案超過 %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>接收的資料超過了 %1 KiB 的上限</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>提供的版本 %1 並不比此版本(%2)新。未下載任何內容。</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>伺服器傳送的檔案經過編碼(%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即開始同步檔案。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>有 %1 個檔案需要同步。</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>選擇目的資料夾:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>無法以讀取模式開啟檔案 %1
錯誤:%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>無法以寫入模式開啟檔案 %1
錯誤:%2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>是資料夾</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>檔案沒有容器。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>檔案 [%1] 已被鎖定。
請關閉鎖定此檔案的應用程式,然後再試一次。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>檔案 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>檔案 [%1] 無效,無法開啟或解密。該檔案可能已損毀、遭竄改或屬於其他授權。
您可以刪除檔案參照,或檢查磁碟機是否已連接,然後再試一次。</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>無法移動「%1」:無法寫入保險庫「%2」(%3)。它維持在原處。</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>已編輯複本 %1 的保險庫檔案已不存在。複本已保留,以免您的變更遺失。</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>下列已編輯的複本無法存入保險庫,已予保留:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新資料夾資訊</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>資料夾巢狀不能超過 %1 層。</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>正在加密...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>預估剩餘時間:    0.00 分鐘</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>預估剩餘時間:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;使用者授權合約&lt;/h3&gt;&lt;p&gt;使用 VYR Brendle 之前,請仔細閱讀本合約。勾選下方的核取方塊即表示您接受其條款。&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 授權。&lt;/b&gt;您可以在自己的電腦和自己擁有的 USB 隨身碟上安裝和使用本軟體,供自己使用。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 限制。&lt;/b&gt;您不得出租、租賃或出售本軟體,也不得移除其中任何所有權聲明。&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. 您的資料。&lt;/b&gt;您的檔案以衍生自密碼的金鑰加密。任何人(包括製造商)在沒有該密碼的情況下都無法復原您的檔案。請妥善保管密碼。&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 不提供保證。&lt;/b&gt;本軟體依現狀提供,不附帶任何保證。請保留重要檔案的複本。&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 責任限制。&lt;/b&gt;在法律允許的範圍內,製造商對因使用本軟體而造成的任何資料遺失、利潤損失或其他損害概不負責。&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 終止。&lt;/b&gt;如果您未遵守本合約條款,本授權即告終止;屆時您必須移除本軟體的所有複本。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受授權條款</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安裝到這台電腦</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主機名稱:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安裝到這個隨身碟</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>請從下列清單中選擇 USB 磁碟機 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬體 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>建立密碼</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>建立您的密碼:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>確認您的密碼:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密碼提示:(選填)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 個以上字元</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大寫和小寫字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用數字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字元 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>正在將 VYR Brendle 複製到 USB 隨身碟</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>設定完成</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>輸入密碼以解鎖保險庫:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>資料夾 %1 中已有保險庫。請使用「新增現有保險庫」將其加入您的保險庫。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>無法寫入保險庫結構。程式無法繼續。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>隨身碟上已有保險庫。是否使用該保險庫?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>無法寫入保險庫清單。未進行任何設定;請檢查設定資料夾是否可寫入,然後再試一次。</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>找不到此保險庫的索引檔。請執行修復!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>您的電腦上已有保險庫。是否使用該保險庫?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>無法將應用程式複製到隨身碟:%1
請釋放磁碟機上的空間或重新插入磁碟機,然後按一下「重試」。</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>%1 中的保險庫已在另一個程式副本或另一台電腦上開啟,因此未新增。請在那裡關閉它,然後使用「新增現有保險庫」加入。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>這不是此保險庫的正確密碼。保險庫資料夾會以建立時的密碼,或最後在其內容中設定的密碼(「設定保險庫密碼」)開啟:變更您的密碼並不會改變它。是否再試一次?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>正在開始同步:%1 %2 至 %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失敗:同步對象不存在</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>無法讀取同步狀態檔</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>已略過 %1:此名稱無法在兩端使用</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>複製 %1 失敗:%2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>無法建立資料夾</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>將 %1 從保險庫複製到磁碟 %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>在保險庫中找不到</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>將 %1 從磁碟複製到保險庫 %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>保險庫中沒有對應的資料夾</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>無法寫入同步狀態檔</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在啟動...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定義同步對象。</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在開始掃描:%1 %2 至 %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>同步狀態檔已損毀:這次只會複製檔案,不會刪除任何內容</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>此保險庫的同步對象清單已損毀。請重新建立清單以再次同步,然後重新加入同步對象。</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>已略過 %1:不同步符號連結</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>已略過保險庫中的 %1:磁碟上該位置是符號連結</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>已略過 %1:只同步一般檔案和資料夾</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>已略過保險庫中的 %1:磁碟上該位置既不是一般檔案也不是資料夾</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>已略過 %1:不同步巢狀超過 %2 層的資料夾</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>同步失敗:無法讀取保險庫資料夾 %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>未複製:%1 在保險庫和磁碟上不同,但兩邊的修改時間相同</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>同步進度:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>沒有同步任何項目</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保險庫 %1/%2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>同步已完成,但有些項目無法複製。清單中會列出這些項目。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已成功完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修復已成功完成。</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列檔案將被永久刪除。是否繼續?
如果繼續,將無法復原此檔案。

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 檔案刪除確認</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不要刪除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>記住我的選擇,不再詢問</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>無法從保險庫刪除 %1:%2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>無法從保險庫刪除 %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>資料夾 %1 不是空的,已保留</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>無法從磁碟刪除 %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>無法完成同步。清單中會列出原因。</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 保險庫 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 同步狀態</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在重新整理...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>要從保險庫複製到磁碟的項目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>要從磁碟複製到保險庫的項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>要從磁碟刪除的項目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>要從保險庫刪除的項目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保險庫已同步</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>無法取得用於加密的亂數</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>無法寫入檔案</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>保險庫未載入</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>保險庫沒有資料夾</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>保險庫資料夾或其版本檔案已不存在</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>不同但兩邊日期相同的項目(未複製):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>保險庫資料夾已被另一個資料夾取代</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>另一個程式副本在此副本未鎖定保險庫時儲存了該保險庫</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>磁碟已滿:沒有空間存放用來防止其他程式副本同時寫入該保險庫的檔案</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>保險庫現已在此電腦上另一個執行中的程式副本中開啟(%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>保險庫現已在電腦「%1」上開啟</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>保險庫現已在另一台電腦上開啟</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>請輸入用來加密金鑰的新密碼:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>請再次輸入新密碼:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>無法讀取 %1;檔案維持原狀</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 未指向任何項目;檔案維持原狀</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 包含無法使用的名稱;檔案維持原狀</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>開始修復索引檔</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>保險庫已關閉;未做任何變更</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>已取消修復;未做任何變更</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>保險庫正在使用中:%1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>無法檢查 %1,已保留</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>無法修復保險庫:%1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>無法寫入新索引</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虛擬數字鍵台</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>顯示純文字</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全性層級</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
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
        <translation>重設</translation>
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
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>資料夾名稱:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路徑:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>對話方塊</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保險庫版本:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密類型:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>檔案總數:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>總儲存空間:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整實體路徑:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>設定保險庫密碼</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修復保險庫</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步對象:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主機</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本機資料夾</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保險庫資料夾</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>版本控制</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>啟用版本控制</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>個版本</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>設定保險庫版本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>請選擇要同步的資料夾:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>無法儲存保險庫密碼。保險庫仍會依原來的方式開啟。</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>請再試一次並輸入密碼</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否將保險庫升級至最新版本?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>無法升級保險庫。保險庫維持原狀。</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>無法修復保險庫,已保持原狀。修復視窗中會列出原因。</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>資料保護</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保護檔案的 4 種方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>將檔案拖放到主畫面</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>將檔案複製並貼到主畫面</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>按一下「新增檔案」按鈕以瀏覽並新增檔案</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用資料備份防止資料遺失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
