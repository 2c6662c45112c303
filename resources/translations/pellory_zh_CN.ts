<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>软件许可协议</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. 保留所有权利。</translation>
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
        <translation>添加保险库</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>当前大小</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>上次备份</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>刚刚</translation>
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
        <translation>从未</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>保险库文件夹不存在</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>无法写入备份文件夹</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>部分文件无法复制</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>以下备份失败:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>无法为复制暂停并保存保险库的更改</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>保险库在复制期间发生了更改</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>保险库已在另一个正在运行的程序副本或另一台计算机上打开</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>请输入当前密码:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>请输入新密码:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>请再次输入新密码:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示:(可选)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;密码提示可以帮您想起密码而不泄露密码。提示以未加密的形式保存在这台计算机上,因此切勿写入密码本身。&lt;/p&gt;&lt;p&gt;示例:密码 &lt;b&gt;Rex#2009dog&lt;/b&gt;,提示 &lt;i&gt;第一只宠物和我们得到它的年份&lt;/i&gt;。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>密码强度:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>提示中不能包含密码</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>您的密码已更改。从现在起,它用于打开您的保险库列表。</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>以下保险库文件夹仍使用旧密码打开:%1。任何知道旧密码并能访问其中某个文件夹或其副本的人,都可以读取其中的全部内容。要用新密码加密保险库的密钥,请在保险库属性中使用“设置保险库密码”。</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>确定要删除该文件吗?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>不再询问此问题。</translation>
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
        <translation>%1 - 确认删除文件</translation>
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
        <translation>连接远程服务器超时</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>服务器的响应超过 %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>正在检查更新... 请稍候</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>已启用日志记录。日志文件将创建在:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 已在运行。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>无法写入设置文件 %1。</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>无法将临时文件夹 %1 设为私有;无法显示打开的文件。</translation>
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
        <translation>无法保存对保险库 %1 的更改。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>放弃更改</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>我的受保护文件</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>无法将保险库列表保存到 %1。</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>无法加载此保险库,它可能位于另一台计算机上,或原始保险库文件已被手动删除。错误:%1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>请等待搜索索引建立完成...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>此版本未配置更新服务器</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 更新设置</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>无法保存设置。</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>密码提示</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>请输入新文件夹的名称:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>无法创建目录“%1”</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>无法在此处创建文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件夹 %1 包含某些平台上不允许使用的字符。</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>已存在同名文件夹。请指定其他文件夹名称,然后重试。</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>请输入新名称:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>文件名 %1 包含某些平台上不允许使用的字符。</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>文件扩展名将被更改。确实要重命名吗?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>已存在同名项目。请重试。</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名文件。是否替换?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>您选择了删除保险库 [%1]。此保险库中的所有文件也将被删除。是否继续?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>确实要删除所选项目吗?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>确实要移除所选文件夹吗?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>所选项目不是文件夹。</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>应用程序无法重命名文件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>无法在此处添加文件。</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 选择要加密的文件</translation>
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
        <translation>保险库所在磁盘已满,应用程序无法添加更多文件。</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 中已有名为“</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>”的文件。是否替换现有文件?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>无法加密所选文件。这可能是由于 USB 闪存盘文件系统的限制,或驱动器已满。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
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
        <translation>请选择要将文件提取到的文件夹:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 无法提取部分所选项目。</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 无法在指定路径中创建目录。</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>文件夹中已有文件“%1”。是否替换现有文件?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>正在解密...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>删除文件引用</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>文件名 %1 包含某些平台上不允许使用的字符,无法复制。</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>所选文件已提取到:[%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>找不到可打开此类型文件的程序,应用程序无法打开该文件。</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>此文件已打开或正在使用。</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>请关闭锁定该文件的应用程序,然后重试。</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>文件 [%1] 无效,无法打开或解密。</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>正在移动文件...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在复制文件...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>无法复制以下文件:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 注册</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>密码不正确。请重试。</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>您已超过最大登录尝试次数 (10 次)。必须等待 1 分钟才能再次尝试登录。</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>读取文件系统文件失败 (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>闪存盘上的保险库不存在,是否新建一个?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>无法加载保险库“%1”(err=%2)。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 使用方法</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 更改密码</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>无法保存新密码。当前密码仍然有效。</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>您的 %1 密码已到期。建议经常更改密码以确保最高级别的安全。是否现在更改?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>请选择要与此文件夹同步的文件夹:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>正在获取要同步的文件列表...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>保险库中没有任何数据,无需备份。</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>保险库 %1 不存在。</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>正在备份...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>保险库 %1 备份失败。</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>备份已成功完成。</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>备份位置中没有任何备份文件</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - 新建闪存盘</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>已存在同名保险库。请指定其他保险库名称,然后重试。</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>请为新保险库选择位置:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>所选文件夹中已有一个保险库。请使用“添加现有保险库”添加它,或选择其他文件夹。</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>无法将保险库文件写入 %1。</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>无法写入密钥文件 %1。此保险库可以在这里使用,但无法在另一台计算机上再次添加。</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>请选择现有保险库所在的文件夹:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>所选文件夹中没有保险库。</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 已存在同名保险库。
请输入新名称</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>输入密码以解锁保险库:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>无法添加此保险库。错误:%1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>确实要移除所选保险库吗?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>所选项目不是保险库。</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>所用的 USB 驱动器已被移除,%1 无法继续。单击“确定”退出 %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>保险库已损坏!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>检测到保险库损坏。是否现在尝试修复保险库?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>立即恢复</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>稍后恢复</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>删除孤立文件</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>将删除以下文件夹中的项目:
%1
是否删除?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>,保险库保护:%1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (已用 %1%)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>可用,磁盘总容量</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>正在下载更新...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>无法保存文件 %1:%2。</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>下载的签名无效。</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>失败:%1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>下载失败:%1。</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>安装失败。</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>应用程序更新失败。</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>应用程序现在将应用更新并重新启动。</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>无法启动更新。应用程序将继续运行。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>请为新保险库选择一个有名称的文件夹。</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>无法读取密钥文件 %1。</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>无法读取保险库索引 %1。</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>无法加载保险库索引</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 文件夹属性</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 保险库属性</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 选项</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 关于</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>搜索结果</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 以及其他 %n 项</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>文件夹 %1 嵌套层级过深,无法添加到保险库。</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>以下项目既不是文件也不是文件夹,因此未添加:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 中已有名为“%2”的文件夹。文件不能替换文件夹。</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>此计算机上无法启动任何用于打开文件的程序,应用程序无法打开该文件:缺少桌面的文件启动器 (xdg-open)。</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>文件夹 %1 嵌套层级过深,无法复制。</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>修复进度</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>无法加载此保险库,它可能位于另一台计算机上,或原始保险库文件已被手动删除。</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>加载保险库</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>可以访问保险库的位置,但无法加载保险库。是否尝试修复保险库?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>无法读取保险库索引</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>请选择一个保险库以查看其同步状态。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>保险库“%1”已在此计算机上另一个正在运行的程序副本中打开(%2)。

请在那里关闭该保险库,然后在这里重新打开。</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>在计算机“%1”上</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>在另一台计算机上</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>保险库“%1”%2处于打开状态,或在那里的程序停止时处于打开状态。它可能仍在那里使用:如果同时在两处打开,在其中一处添加的文件将会丢失。

请先在那里关闭该保险库。是否要在这里打开它?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>在这里打开</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>保险库“%1”%2仍在使用中,无法在这里打开。请在那里关闭该保险库,然后在这里重新打开。</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>名称 %1 太长:虚拟驱动器无法显示它。名称最多可有 255 个字节,而除英文字母和数字以外的大多数字符每个占两到三个字节。请指定较短的名称,然后重试。</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>以下保险库已在此计算机上另一个正在运行的程序副本中打开(%1):

%2

请在那里关闭它们,然后在这里重新打开。</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>无法打开网页浏览器来显示支持页面。您可以在以下地址找到它:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>此版本没有更新服务器,因此无法下载新闪存盘所需的应用程序。</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>保险库“%1”已打开,但其所在磁盘已满:没有空间存放用于防止其他程序副本同时写入该保险库的文件。

在磁盘重新有空间之前,对保险库的更改不会保存。</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>未写入任何内容。更改保留在这里,并标记为已更改;关闭保险库时会询问是重试还是放弃这些更改。</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>通常挂载保险库“%2”的文件夹 %1 中有不属于保险库且未加密的文件:
%3

保险库暂时挂载到 %4。请将这些文件移入保险库或删除它们;文件夹清空后,保险库将重新挂载到那里。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>这不是此保险库的正确密码。保险库文件夹使用创建时的密码或最后在其属性中设置的密码(“设置保险库密码”)打开:更改您的密码不会改变它。是否重试?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>无法向文件夹“%1”写入任何内容:它正在等待修复(发现损坏时修复被推迟),在此之前它显示为空。

是否现在修复保险库?您也可以稍后通过保险库属性中的“修复保险库”进行修复,或在再次打开保险库时修复。</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>文件夹 %1 对此计算机上的其他帐户仍然开放:它包含其他文件、属于其他帐户,或其驱动器不支持权限。他们可以看到保险库在其中保存了哪些文件;在驱动器支持权限的情况下,他们无法读取这些文件。</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>当前项目名称无效。</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>项目名称重复。</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>存档中的类名无效。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>输入的当前密码无效。请重试。</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>密码不匹配</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>请使用英文字符</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 虚拟键盘</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[选择语言]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>忘记密码?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>虚拟键盘</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>我的保险库</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>添加文件</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>新建保险库</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>新建闪存盘</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>断开保险库</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>获取在线支持...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>将文件保存到</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>添加现有保险库</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>更改密码</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>移动到文件夹...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>显示以前的版本</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>计算机</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>备份保险库数据</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>恢复保险库数据</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>选项...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>添加同步对象</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>在文件管理器中打开</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>备份保险库</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>搜索...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>主工具栏</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>闪存盘</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>正在移动项目...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>无法移动</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>正在复制文件...</translation>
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
        <translation>在此添加保险库</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>在此添加文件或创建文件夹</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>正在处理项目...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1:“%2” → “%3”</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>此位置已有同名项目。是否替换?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>移动失败</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>复制失败</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>欢迎使用新设备向导。

本向导将引导您完成新的独立闪存盘的配置。
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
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
        <translation>VYR Brendle 正在下载并复制数据,使您的 USB 闪存盘可以随身使用。此过程可能需要几分钟</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>正在下载安装文件</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>正在将数据复制到闪存盘</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>设备配置成功!

现在可以关闭此向导并移除设备。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>此闪存盘已设置过。请选择其他驱动器,或从此闪存盘启动应用程序来使用它。</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>此闪存盘上的文件夹 %1 中已有一个保险库。它保持不变;请使用“添加现有保险库”添加它,或选择其他驱动器。</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>无法下载应用程序包。</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>无法将应用程序复制到闪存盘:%1
请释放驱动器上的空间或重新插入驱动器,然后单击“重试”。</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>此闪存盘在此期间已被设置;它保持不变。</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>请检查闪存盘,然后单击“重试”。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>无法写入设置文件 %1。</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>无法写入保险库列表 %1。</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>密码过期</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>过期天数:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 禁用超时</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>应用程序超时</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>超时分钟数:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>文件删除确认</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>首选加密方法:</translation>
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
        <translation>挂载选项</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>挂载位置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>收藏夹文件夹</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>驱动器号</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>备份保留</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>启用自动备份保留</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>保留的备份数量:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>备份选项</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>备份位置</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>应用程序数据</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>我的文档</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>启用单独的保险库密码选项</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>启用此选项后,用户可以更改单个保险库的密码。</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>自动启动</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>选中后,每次登录时都会启动应用程序</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>保险库不挂载;只能在此窗口中访问其文件。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>已加载的保险库挂载为 %1 中的文件夹。</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>已加载的保险库像独立的驱动器一样,挂载到 %1 中只有您能打开的文件夹上。</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>需要重新启动应用程序才能使这些更改生效</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>无法替换驱动器上的文件 %1。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>无法在驱动器上创建文件夹 %1。</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>下载的程序包中没有应用程序。</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>写入 %1 时出错:%2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>打开 %1 时出错:%2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>读取 %1 时出错:%2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>数据未写入驱动器</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>使用这种密钥派生方式时,密码至少需要 12 个随机选择的字符,或五个随机单词。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>正在复制项目...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>添加保险库</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;欢迎使用恢复向导。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;本向导将引导您从以前的备份中恢复当前数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>请选择要从备份文件恢复的位置,然后单击“下一步”继续。</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请选择要恢复的备份,然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>时间</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;所选备份的加密密钥不可用。 &lt;/p&gt;&lt;p&gt;备份中有一份密钥副本,但受密码保护。&lt;/p&gt;&lt;p&gt;请输入创建备份时使用的密码,然后单击“下一步”继续。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;密码:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;您输入的密码不正确。 &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;请返回并重试。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;单击“恢复”后,所选保险库中的所有数据将被备份中的数据替换。&lt;/p&gt;&lt;p&gt;如果在继续之前需要更改,请单击“上一步”。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;正在恢复备份数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;没有其他可用的备份文件。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;数据已成功恢复!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;现在可以关闭此向导并访问恢复的数据。&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>已恢复的保险库</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>选择要恢复的保险库</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>其他未列出的保险库</translation>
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
        <translation>无法用此密钥读取备份</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>无法用此密钥读取备份的索引</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>请选择要保存保险库的文件夹。</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>无法恢复备份:%1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>保险库名称不能用作文件夹名称</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>保险库文件夹不可用</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>备份文件夹不存在</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>部分文件无法复制</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>无法替换保险库文件夹 %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>无法添加保险库</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>无法加载恢复的保险库</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>保险库已在计算机“%1”上打开;请先在那里关闭它</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>保险库已在另一台计算机上打开;请先在那里关闭它</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>请在下方选择要恢复的文件:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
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
        <translation>恢复 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (修订版 %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>无法恢复以前的版本:%1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>无法将当前内容保留为以前的版本</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>%1 的当前内容(修改于 %2)将被替换,而此保险库不保留其副本。是否要恢复以前的版本?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>已恢复以前的版本,但在其程序中打开的 %1 副本无法接收恢复的内容。如果保存该副本,它将再次替换恢复的内容。</translation>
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
        <translation>服务器返回了状态 %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - 更新设置</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>您希望多久检查一次更新?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>每周一次</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>每两周一次</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>每月一次</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从未</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>立即检查更新</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>感谢您使用 %1
您正在使用 %1 %2。目前没有可用的更新。
请稍后再试。</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>检查更新失败:%1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 有新版本可用</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>此版本未配置更新服务器,因此无法检查更新。</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>该文件夹不是私有的</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>只下载安全 (https) 地址</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>被重定向到不安全的地址</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>服务器上的文件超过 %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>接收的数据超过了 %1 KiB 的限制</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>提供的版本 %1 并不比此版本(%2)新。未下载任何内容。</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>服务器发送的文件经过了编码(%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>立即开始同步文件。</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>有 %1 个文件需要同步。</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>选择目标文件夹:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>无法以读取方式打开文件 %1
错误:%2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>无法以写入方式打开文件 %1
错误:%2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>是文件夹</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>文件没有容器。</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>文件 [%1] 已被锁定。
请关闭锁定该文件的应用程序,然后重试。</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>文件 %1 不存在</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>文件 [%1] 无效,无法打开或解密。该文件可能已损坏、被篡改或属于其他许可证。
您可以删除文件引用,或检查驱动器是否已连接,然后重试。</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>无法移动“%1”:无法写入保险库“%2”(%3)。它保持在原处。</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>已编辑副本 %1 的保险库文件已不存在。副本已保留,以免您的更改丢失。</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>以下已编辑的副本无法存入保险库,已予保留:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>正在更新文件夹信息</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>文件夹嵌套不能超过 %1 层。</translation>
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
        <translation>预计剩余时间:    0.00 分钟</translation>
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
        <translation>小时</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>预计剩余时间:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;最终用户许可协议&lt;/h3&gt;&lt;p&gt;使用 VYR Brendle 之前,请仔细阅读本协议。勾选下方的复选框即表示您接受其条款。&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 许可。&lt;/b&gt;您可以在自己的计算机和自己拥有的 USB 闪存盘上安装和使用本软件,供自己使用。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 限制。&lt;/b&gt;您不得出租、租赁或出售本软件,也不得删除其中的任何所有权声明。&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. 您的数据。&lt;/b&gt;您的文件使用由密码派生的密钥加密。任何人(包括制造商)在没有该密码的情况下都无法恢复您的文件。请妥善保管密码。&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 无担保。&lt;/b&gt;本软件按原样提供,不附带任何担保。请保留重要文件的副本。&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 责任限制。&lt;/b&gt;在法律允许的范围内,制造商对因使用本软件而造成的任何数据丢失、利润损失或其他损害概不负责。&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 终止。&lt;/b&gt;如果您未遵守本协议条款,本许可即告终止;届时您必须删除本软件的所有副本。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>我接受许可条款</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>安装到此计算机</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>主机名:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>安装到此闪存盘</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>请从下面的列表中选择 USB 驱动器 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>硬件 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>创建密码</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>创建您的密码:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>确认您的密码:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>密码提示:(可选)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>使用 6 个以上字符</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>使用大写和小写字母</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>使用数字和字母</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>使用特殊字符 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>正在将 VYR Brendle 复制到 USB 闪存盘</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>设置完成</translation>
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
        <translation>输入密码以解锁保险库:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>文件夹 %1 中已有一个保险库。请使用“添加现有保险库”将其添加到您的保险库中。</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>无法写入保险库结构。程序无法继续。</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>闪存盘上已存在保险库。是否使用该保险库?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>无法写入保险库列表。未进行任何设置;请检查设置文件夹是否可写,然后重试。</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>未找到此保险库的索引文件。请运行修复!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>您的计算机上已存在保险库。是否使用该保险库?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>无法将应用程序复制到闪存盘:%1
请释放驱动器上的空间或重新插入驱动器,然后单击“重试”。</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>%1 中的保险库已在另一个程序副本或另一台计算机上打开,因此未添加。请在那里关闭它,然后使用“添加现有保险库”添加。</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>这不是此保险库的正确密码。保险库文件夹使用创建时的密码或最后在其属性中设置的密码(“设置保险库密码”)打开:更改您的密码不会改变它。是否重试?</translation>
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
        <translation>正在开始同步:%1 %2 到 %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>同步失败:同步对象不存在</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>读取同步状态文件失败</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>已跳过 %1:该名称无法在两端使用</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>复制 %1 失败:%2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>无法创建文件夹</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>将 %1 从保险库复制到磁盘 %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>在保险库中找不到</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>将 %1 从磁盘复制到保险库 %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>保险库中没有对应的文件夹</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>写入同步状态文件失败</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>正在启动...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>未定义同步对象。</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>正在开始扫描:%1 %2 到 %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>同步状态文件已损坏:本次只复制文件,不删除任何内容</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>此保险库的同步对象列表已损坏。请重新创建列表以再次同步,然后重新添加同步对象。</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>已跳过 %1:不同步符号链接</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>已跳过保险库中的 %1:磁盘上该位置是一个符号链接</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>已跳过 %1:只同步普通文件和文件夹</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>已跳过保险库中的 %1:磁盘上该位置既不是普通文件也不是文件夹</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>已跳过 %1:不同步嵌套超过 %2 层的文件夹</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>同步失败:无法读取保险库文件夹 %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>未复制:%1 在保险库和磁盘上不同,但两边的修改时间相同</translation>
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
        <translation>同步进度:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 同步</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>没有同步任何项目</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>正在同步保险库 %1/%2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>同步已完成,但有些项目无法复制。列表中显示了这些项目。</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>同步已成功完成。</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>修复已成功完成。</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>下列文件将被永久删除。是否继续?
如果继续,将无法恢复此文件。

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 文件删除确认</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>不删除</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>记住我的选择,不再询问</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>无法从保险库删除 %1:%2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>无法从保险库删除 %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>文件夹 %1 不为空,已保留</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>无法从磁盘删除 %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>无法完成同步。列表中显示了原因。</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 保险库 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 同步状态</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>进行中</translation>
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
        <translation>要从保险库复制到磁盘的项目:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>要从磁盘复制到保险库的项目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>要从磁盘删除的项目:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>要从保险库删除的项目:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>保险库已同步</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>无法获取用于加密的随机数</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入文件</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>保险库未加载</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>保险库没有文件夹</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>保险库文件夹或其版本文件已不存在</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>不同但两边日期相同的项目(未复制):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>保险库文件夹已被另一个文件夹替换</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>另一个程序副本在此副本未锁定保险库时保存了该保险库</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>磁盘已满:没有空间存放用于防止其他程序副本同时写入该保险库的文件</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>保险库现已在此计算机上另一个正在运行的程序副本中打开(%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>保险库现已在计算机“%1”上打开</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>保险库现已在另一台计算机上打开</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>请输入用于加密密钥的新密码:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>请再次输入新密码:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>无法读取 %1;文件保持原样</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 未指向任何项目;文件保持原样</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 包含无法使用的名称;文件保持原样</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>开始修复索引文件</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>保险库已关闭;未做任何更改</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>修复已取消;未做任何更改</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>保险库正在使用中:%1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>无法检查 %1,已保留</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>无法修复保险库:%1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>无法写入新索引</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>虚拟小键盘</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>显示明文</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>安全级别</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>重置</translation>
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
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>完整路径:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>保险库版本:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>加密类型:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>文件总数:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>总存储空间:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>完整物理路径:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>设置保险库密码</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>修复保险库</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>同步对象:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>主机</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>本地文件夹</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>保险库文件夹</translation>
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
        <translation>启用版本控制</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>个版本</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>设置保险库版本</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>请选择要同步的文件夹:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>无法存储保险库密码。保险库仍按原来的方式打开。</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>请重试并输入密码</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>是否将保险库升级到最新版本?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>无法升级保险库。保险库保持原样。</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>无法修复保险库,已保持原样。修复窗口中显示了原因。</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>数据保护</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>保护文件的 4 种方法</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>将文件拖放到主屏幕</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>将文件复制并粘贴到主屏幕</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>单击“添加文件”按钮浏览并添加文件</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>使用数据备份防止数据丢失</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
</context>
</TS>
