<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_AR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>اتفاقية ترخيص البرنامج</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>إضافة خزنة</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>الحجم الحالي</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>آخر نسخة احتياطية</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>إلغاء تحديد الكل</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخ احتياطي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>الآن</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>مجلد الخزنة غير موجود</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>لا يمكن الكتابة في مجلد النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>تعذّر نسخ بعض الملفات</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>فشلت النسخ الاحتياطية التالية:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>تعذّر إيقاف تغييرات الخزنة مؤقتًا وحفظها من أجل النسخ</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>تغيّرت الخزنة أثناء نسخها</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>الخزنة مفتوحة في نسخة أخرى قيد التشغيل من البرنامج أو على كمبيوتر آخر</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>أدخل كلمة المرور الحالية:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>أدخل كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;يذكّرك تلميح كلمة المرور بكلمة المرور دون أن يكشفها. يُحفظ التلميح دون تشفير على هذا الكمبيوتر، لذا لا تكتب كلمة المرور نفسها أبدًا.&lt;/p&gt;&lt;p&gt;مثال: كلمة المرور &lt;b&gt;Rex#2009dog&lt;/b&gt; مع التلميح &lt;i&gt;أول حيوان أليف والسنة التي حصلنا عليه فيها&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>قوة كلمة المرور:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>يجب ألا يحتوي التلميح على كلمة المرور</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>تم تغيير كلمة المرور. من الآن فصاعدًا، هي التي تفتح قائمة خزناتك.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>لا تزال مجلدات الخزنات هذه تُفتح بكلمة المرور القديمة: %1. ومن يعرف كلمة المرور القديمة ويصل إلى أحد هذه المجلدات، أو إلى نسخة منه، يمكنه قراءة كل ما فيه. لتشفير مفتاح خزنة بكلمة مرور جديدة، استخدم &quot;تعيين كلمة مرور الخزنة&quot; في خصائص الخزنة.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>هل تريد بالتأكيد حذف الملف؟</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>لا تطرح هذا السؤال مرة أخرى.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - تأكيد حذف الملف</translation>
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
        <translation>انتهت مهلة الاتصال بالخادم البعيد</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>حجم استجابة الخادم أكبر من %1 KiB</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>جارٍ التحقق من وجود تحديثات... يرجى الانتظار</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>تم تمكين التسجيل. سيُنشأ ملف السجل هنا:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 قيد التشغيل بالفعل.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>تعذّرت كتابة ملف الإعدادات %1.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>تعذّر جعل المجلد المؤقت %1 خاصًا؛ لا يمكن عرض الملفات المفتوحة.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>تعذّر حفظ التغييرات على الخزنة %1.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>تجاهل التغييرات</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>ملفاتي المحمية</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>خزناتي</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>تعذّر حفظ قائمة الخزنات في %1.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>تعذّر تحميل هذه الخزنة؛ قد تكون موجودة على كمبيوتر آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا. الخطأ: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>يرجى الانتظار حتى يكتمل إنشاء فهرس البحث...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>لم يُعدّ خادم تحديثات لهذا الإصدار</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - إعدادات التحديثات</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>تعذّر حفظ الإعدادات.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>تلميح كلمة المرور</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>يرجى إدخال اسم للمجلد الجديد:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>تعذّر إنشاء الدليل &apos;%1&apos;</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>لا يمكنك إنشاء مجلد هنا.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم المجلد %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>يوجد مجلد بالاسم الذي حددته بالفعل. حدد اسمًا آخر للمجلد ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>يرجى إدخال اسم جديد:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>سيتم تغيير امتداد اسم الملف. هل تريد بالتأكيد إعادة تسميته؟</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>يوجد عنصر بالاسم الذي حددته بالفعل. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل ملف بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>لقد اخترت حذف الخزنة [%1]. سيتم أيضًا حذف جميع الملفات الموجودة في هذه الخزنة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>هل تريد بالتأكيد حذف العنصر (العناصر) المحدد؟</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>هل تريد بالتأكيد إزالة المجلد المحدد؟</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>العنصر المحدد ليس مجلدًا.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>لا يمكن للتطبيق إعادة تسمية الملف</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>لا يمكن إضافة ملفات هنا.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - تحديد الملفات المراد تشفيرها</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>تشفير</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>لا يمكن للتطبيق إضافة المزيد من الملفات لأن قرص الخزنة ممتلئ.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>يحتوي %1 بالفعل على ملف باسم &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>لا يمكن تشفير الملف المحدد. قد يرجع ذلك إلى قيود في نظام ملفات محرك أقراص USB المحمول أو إلى امتلاء المحرك.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>يرجى اختيار مجلد لاستخراج الملف (الملفات) إليه:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>لا يستطيع %1 استخراج بعض العناصر المحددة.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>لا يستطيع %1 إنشاء دليل في المسار المحدد.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>يحتوي المجلد بالفعل على ملف &apos;%1&apos;. هل تريد استبدال الملف الموجود؟</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>جارٍ فك التشفير...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>حذف مرجع الملف</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>يحتوي اسم الملف %1 على أحرف غير مسموح بها على جميع الأنظمة الأساسية ولا يمكن نسخه.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>تم استخراج الملفات المحددة إلى: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>لا يمكن للتطبيق فتح الملف لأنه لم يعثر على أي محرر لهذا النوع من الملفات.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>هذا الملف مفتوح بالفعل أو قيد الاستخدام.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>يرجى إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>جارٍ نقل الملف...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>تعذّر نسخ هذه الملفات:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - التسجيل</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>كلمة المرور غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>لقد تجاوزت الحد الأقصى لمحاولات تسجيل الدخول (10). يجب الانتظار دقيقة واحدة قبل محاولة تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>فشلت قراءة ملف أنظمة الملفات (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>الخزنة الموجودة على محرك الأقراص المحمول مفقودة، هل تريد إنشاء خزنة جديدة؟</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>تعذّر تحميل الخزنة &quot;%1&quot; (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - طريقة الاستخدام</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية المدخلة غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>تعذّر حفظ كلمة المرور الجديدة. لا تزال كلمة المرور الحالية صالحة.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>انتهت صلاحية كلمة مرور %1. يوصى بتغيير كلمة المرور كثيرًا لضمان أعلى مستوى من الأمان. هل تريد تغييرها الآن؟</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>يرجى اختيار مجلد لمزامنة هذا المجلد معه:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>جارٍ الحصول على قائمة الملفات المراد مزامنتها...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>لا يوجد ما يمكن نسخه احتياطيًا لأن الخزنة لا تحتوي على أي بيانات.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>الخزنة %1 غير موجودة.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>جارٍ النسخ الاحتياطي...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>فشل النسخ الاحتياطي للخزنة %1.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>اكتمل النسخ الاحتياطي بنجاح.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>لا يوجد أي ملف نسخ احتياطي في موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>توجد خزنة بالاسم الذي حددته بالفعل. حدد اسمًا آخر للخزنة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>إنشاء خزنة جديدة</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>يرجى تحديد موقع للخزنة الجديدة:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>يحتوي المجلد المحدد بالفعل على خزنة. أضفها باستخدام &quot;إضافة خزنة موجودة&quot; أو اختر مجلدًا آخر.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>تعذّرت كتابة ملفات الخزنة في %1.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>تعذّرت كتابة ملف المفتاح %1. يمكن استخدام الخزنة هنا، لكن لا يمكن إضافتها مرة أخرى على كمبيوتر آخر.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>يرجى اختيار مجلد الخزنة (الخزنات) الموجودة:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>لا يحتوي المجلد المحدد على خزنة.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - توجد خزنة بالاسم نفسه بالفعل.
يرجى إدخال اسم جديد</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>تعذّرت إضافة هذه الخزنة. الخطأ: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>هل تريد بالتأكيد إزالة الخزنة المحددة؟</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>العنصر المحدد ليس خزنة.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>لا يمكن لـ %1 المتابعة لأن محرك أقراص USB المستخدم قد أُزيل. انقر على موافق للخروج من %1</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>الخزنة تالفة!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>تم اكتشاف تلف في الخزنة. هل تريد محاولة إصلاح الخزنة الآن؟</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>الاسترداد الآن</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>الاسترداد لاحقًا</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>إزالة الملفات اليتيمة</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>سيتم حذف عناصر هذه المجلدات:
%1
هل تريد حذفها؟</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>، حماية الخزنة: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% مستخدم)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>متوفرة على القرص من أصل</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>جارٍ تنزيل التحديث...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>تعذّر حفظ الملف %1: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>توقيع التنزيل غير صالح.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>فشل: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>فشل التنزيل: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>فشل التثبيت.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>فشل تحديث التطبيق.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>سيقوم التطبيق الآن بتطبيق التحديث وإعادة التشغيل.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>تعذّر بدء التحديث. يستمر التطبيق في العمل.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>تعذّر إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>يرجى اختيار مجلد له اسم للخزنة الجديدة.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>تعذّرت قراءة ملف المفاتيح %1.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>تعذّرت قراءة فهرس الخزنة %1.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>تعذّر تحميل فهرس الخزنة</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - خصائص المجلد</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - خصائص الخزنة</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - خيارات</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - حول</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>نتائج البحث</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... و%n عناصر أخرى</numerusform>
            <numerusform>... وعنصر واحد آخر</numerusform>
            <numerusform>... وعنصران آخران</numerusform>
            <numerusform>... و%n عناصر أخرى</numerusform>
            <numerusform>... و%n عنصرًا آخر</numerusform>
            <numerusform>... و%n عنصر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>المجلد %1 متداخل بعمق كبير جدًا بحيث لا يمكن إضافته إلى خزنة.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>لم تتم إضافة هذه العناصر لأنها ليست ملفات ولا مجلدات:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>يحتوي %1 بالفعل على مجلد باسم &apos;%2&apos;. لا يمكن لملف أن يحل محل مجلد.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>لا يمكن للتطبيق فتح الملف لأنه لا يمكن تشغيل أي برنامج لفتح الملفات على هذا الكمبيوتر: مشغّل الملفات الخاص بسطح المكتب (xdg-open) غير موجود.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>المجلد %1 متداخل بعمق كبير جدًا بحيث لا يمكن نسخه.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>تقدم الإصلاح</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>تعذّر تحميل هذه الخزنة؛ قد تكون موجودة على كمبيوتر آخر أو أن ملف الخزنة الأصلي أُزيل يدويًا.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>تحميل الخزنة</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>يمكن الوصول إلى موقع الخزنة لكن تعذّر تحميلها. هل تريد محاولة إصلاح الخزنة؟</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>تعذّرت قراءة فهرس الخزنة</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>يُرجى تحديد خزنة لعرض حالة مزامنتها.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>الخزنة &quot;%1&quot; مفتوحة في نسخة أخرى قيد التشغيل من البرنامج على هذا الكمبيوتر (%2).

أغلق الخزنة هناك، ثم افتحها هنا مرة أخرى.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>على الكمبيوتر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>على كمبيوتر آخر</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>الخزنة &quot;%1&quot; مفتوحة %2، أو كانت كذلك عندما توقف البرنامج هناك. قد تكون لا تزال قيد الاستخدام هناك: إذا كانت مفتوحة في مكانين في الوقت نفسه، تُفقد الملفات المضافة في أحدهما.

أغلق الخزنة هناك أولًا. هل تريد فتحها هنا؟</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>فتح هنا</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>الخزنة &quot;%1&quot; لا تزال قيد الاستخدام %2 ولا يمكن فتحها هنا. أغلق الخزنة هناك، ثم افتحها هنا مرة أخرى.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>الاسم %1 طويل جدًا: لا يستطيع محرك الأقراص الافتراضي عرضه. يمكن أن يصل طول الاسم إلى 255 بايت، ومعظم الأحرف غير الحروف الإنجليزية والأرقام يشغل كل منها بايتين أو ثلاثة. حدد اسمًا أقصر ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>هذه الخزائن مفتوحة في نسخة أخرى قيد التشغيل من البرنامج على هذا الكمبيوتر (%1):

%2

أغلقها هناك، ثم افتحها هنا مرة أخرى.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>تعذّر فتح متصفح ويب لعرض صفحة الدعم. يمكنك العثور عليها على العنوان:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>لا يوجد خادم تحديثات لهذا الإصدار، لذا لا يمكنه تنزيل التطبيق الذي يحتاجه محرك أقراص محمول جديد.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>الخزنة &quot;%1&quot; مفتوحة، لكن القرص الموجودة عليه ممتلئ: لا توجد مساحة للملف الذي يمنع النسخ الأخرى من البرنامج من الكتابة في الخزنة في الوقت نفسه.

لن تُحفظ التغييرات على الخزنة حتى تتوفر مساحة على القرص مرة أخرى.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>لم تتم كتابة أي شيء. تبقى التغييرات هنا مع وضع علامة عليها بأنها تغيّرت؛ وعند إغلاق الخزنة ستُسأل هل تريد إعادة المحاولة أم تجاهلها.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>المجلد %1، الذي تُركَّب فيه الخزنة &quot;%2&quot; عادةً، يحتوي على ملفات ليست في الخزنة وغير مشفّرة:
%3

تُركَّب الخزنة مؤقتًا في %4. انقل هذه الملفات إلى الخزنة أو احذفها؛ وبمجرد أن يصبح المجلد فارغًا، تُركَّب الخزنة هناك مرة أخرى.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. يُفتح مجلد الخزنة بكلمة المرور التي أُنشئ بها، أو بآخر كلمة مرور عُيّنت في خصائصه (&quot;تعيين كلمة مرور الخزنة&quot;): تغيير كلمة المرور الخاصة بك لا يغيّرها. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>لا يمكن كتابة أي شيء في المجلد &quot;%1&quot;: فهو ينتظر إصلاحه الذي أُرجئ عند اكتشاف التلف، ويظهر فارغًا حتى ذلك الحين.

هل تريد إصلاح الخزنة الآن؟ يمكنك أيضًا إصلاحها لاحقًا باستخدام &quot;إصلاح الخزنة&quot; في خصائص الخزنة، أو عند فتح الخزنة مرة أخرى.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>يبقى المجلد %1 مفتوحًا للحسابات الأخرى على هذا الكمبيوتر: فهو يحتوي على ملفات أخرى، أو يخص حسابًا آخر، أو أن محركه لا يدعم الأذونات. يمكنها رؤية الملفات التي تحفظها الخزنة فيه؛ وحيث يدعم المحرك الأذونات، لا يمكنها قراءتها.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>اسم العنصر الحالي غير صالح.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>اسم العنصر مكرر.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>اسم فئة غير صالح في الأرشيف.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>كلمة المرور الحالية المدخلة غير صحيحة. يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>يرجى استخدام أحرف إنجليزية</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[اختر اللغة]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>لوحة المفاتيح الافتراضية</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>جهاز الكمبيوتر</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>خزناتي</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>إضافة ملفات</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>خزنة جديدة</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>محرك أقراص محمول جديد</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>فصل الخزنة</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>List</source>
        <translation>قائمة</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>أيقونات</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>الحصول على دعم عبر الإنترنت...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>مجلد جديد</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>إزالة المجلد</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>حفظ الملفات في</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>إضافة خزنة موجودة</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>نقل إلى مجلد...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>عرض الإصدارات السابقة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>تقدّم</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>الكمبيوتر</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>نسخ بيانات الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>استعادة بيانات الخزنة</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>خيارات...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>خصائص</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>إضافة شريك مزامنة</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>فتح في مدير الملفات</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>نسخ الخزنة احتياطيًا</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>أدوات</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>بحث...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>شريط الأدوات الرئيسي</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>محرك أقراص محمول</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>جارٍ نقل العنصر...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>لا يمكن النقل</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>جارٍ نسخ الملف...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> نعم </translation>
    </message>
    <message>
        <source> No </source>
        <translation> لا </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>أضف خزنة هنا</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>أضف ملفًا أو أنشئ مجلدًا</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>جارٍ معالجة العناصر...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; إلى &apos;%3&apos;!</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>يوجد بالفعل عنصر بالاسم نفسه في هذا الموقع. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>نعم للكل</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>فشل النقل</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>فشل النسخ</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>مرحبًا بك في معالج الجهاز الجديد.

سيرشدك هذا المعالج خلال عملية إعداد محرك أقراص محمول جديد مستقل.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>يرجى تحديد محرك أقراص USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>يقوم VYR Brendle بتنزيل البيانات ونسخها لجعل محرك أقراص USB المحمول قابلاً للنقل. قد تستغرق هذه العملية عدة دقائق</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>جارٍ تنزيل ملفات الإعداد</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>جارٍ نسخ البيانات إلى محرك الأقراص المحمول</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>تم إعداد الجهاز بنجاح!

يمكنك الآن إغلاق هذا المعالج وإزالة الجهاز.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>تم إعداد محرك الأقراص المحمول هذا من قبل. اختر محرك أقراص آخر، أو استخدم هذا المحرك بتشغيل التطبيق منه.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>يحتوي المجلد %1 على محرك الأقراص المحمول هذا بالفعل على خزنة. لن يُغيَّر؛ أضفها باستخدام &quot;إضافة خزنة موجودة&quot; أو اختر محرك أقراص آخر.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>لا يمكن تنزيل حزمة التطبيق.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>تعذّر نسخ التطبيق إلى محرك الأقراص المحمول: %1
أفرغ بعض المساحة على المحرك أو أعد توصيله، ثم انقر على &quot;إعادة المحاولة&quot;.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>تم إعداد محرك الأقراص المحمول هذا في أثناء ذلك؛ لن يُغيَّر.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>تحقق من محرك الأقراص المحمول، ثم انقر على &quot;إعادة المحاولة&quot;.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>لا يمكن إنشاء المجلد %1.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>لا يمكن كتابة ملف الإعدادات %1.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>لا يمكن كتابة قائمة الخزنات %1.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>المهلات</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>انتهاء صلاحية كلمة المرور</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>انتهاء الصلاحية بالأيام:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = المهلة معطّلة</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>مهلة التطبيق</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>المهلة بالدقائق:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>التأكيد</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>تأكيد حذف الملفات</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>استعادة الإعدادات الافتراضية</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>التشفير</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>طريقة التشفير المفضلة:</translation>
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
        <translation>المواقع</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>خيارات التركيب</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>موقع التركيب</translation>
    </message>
    <message>
        <source>None</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>مجلد المفضلة</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>حرف محرك الأقراص</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>الاحتفاظ بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>تمكين الاحتفاظ التلقائي بالنسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>عدد النسخ الاحتياطية المحتفظ بها:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>خيارات النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>موقع النسخ الاحتياطي</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>بيانات التطبيقات</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>مستنداتي</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>تمكين خيار كلمة مرور منفصلة لكل خزنة</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>يتيح هذا الخيار للمستخدم تغيير كلمة مرور خزنة بعينها.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>التشغيل التلقائي</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>عند التحديد، يبدأ التطبيق في كل مرة تسجّل فيها الدخول</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>تسجيل الدخول التلقائي</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>تسجيل الدخول تلقائيًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>لا تُركَّب الخزنات؛ لا يمكن الوصول إلى ملفاتها إلا من هذه النافذة.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>تُركَّب الخزنة المحمّلة كمجلد في %1.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>تُركَّب الخزنة المحمّلة كمحرك أقراص مستقل، على مجلد في %1 لا يستطيع فتحه أحد سواك.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>يجب إعادة تشغيل التطبيق حتى تسري هذه التغييرات</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>لا يمكن استبدال الملف %1 على محرك الأقراص.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>لا يمكن إنشاء المجلد %1 على محرك الأقراص.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>لا تحتوي الحزمة التي تم تنزيلها على أي تطبيق.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>خطأ في كتابة %1: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>خطأ في فتح %1: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>خطأ في قراءة %1: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>لم تصل البيانات إلى محرك الأقراص</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>مع طريقة اشتقاق المفتاح هذه، تحتاج كلمة المرور إلى 12 حرفًا على الأقل مختارة عشوائيًا، أو خمس كلمات عشوائية.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>جارٍ نسخ العنصر...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>فشل</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>إضافة خزنة</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مرحبًا بك في معالج الاستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;سيرشدك هذا المعالج خلال عملية استعادة البيانات الحالية من نسخة احتياطية سابقة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>يرجى اختيار الموقع المراد استعادته من ملف النسخة الاحتياطية ثم النقر على &quot;التالي&quot; للمتابعة.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يرجى تحديد النسخة الاحتياطية المراد استعادتها ثم النقر على &quot;التالي&quot; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>العمر</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;مفتاح التشفير الخاص بالنسخة الاحتياطية المحددة غير متوفر. &lt;/p&gt;&lt;p&gt;توجد نسخة من المفتاح في النسخة الاحتياطية، لكنها محمية بكلمة مرور.&lt;/p&gt;&lt;p&gt;يرجى إدخال كلمة المرور التي كانت مستخدمة عند إنشاء النسخة الاحتياطية ثم النقر على &quot;التالي&quot; للمتابعة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;كلمة المرور:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لقد أدخلت كلمة مرور غير صحيحة. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;يرجى الرجوع والمحاولة مرة أخرى.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;بالنقر على &quot;استعادة&quot; ستستبدل جميع البيانات في الخزنة المحددة ببيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;انقر على &quot;السابق&quot; إذا كانت هناك حاجة إلى أي تغيير قبل المتابعة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;جارٍ استعادة بيانات النسخة الاحتياطية.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;لا توجد ملفات نسخ احتياطية أخرى متاحة.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;تمت استعادة البيانات بنجاح!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;يمكنك الآن إغلاق هذا المعالج والوصول إلى البيانات المستعادة.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>الخزنة المستعادة</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>حدد الخزنة المراد استعادتها</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>خزنة أخرى غير مدرجة</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>منذ %1 يوم</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>أمس</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>لا يمكن قراءة النسخة الاحتياطية بهذا المفتاح</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>لا يمكن قراءة فهرس النسخة الاحتياطية بهذا المفتاح</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>يرجى اختيار المجلد الذي تريد حفظ الخزنة فيه.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>تعذّرت استعادة النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>لا يمكن استخدام اسم الخزنة كاسم مجلد</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>مجلد الخزنة غير متاح</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>لا يمكن إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>مجلد النسخ الاحتياطية غير موجود</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>تعذّر نسخ بعض الملفات</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>لا يمكن استبدال مجلد الخزنة %1</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>لا يمكن إضافة الخزنة</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>لا يمكن تحميل الخزنة المستعادة</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>الخزنة مفتوحة على الكمبيوتر &quot;%1&quot;؛ أغلقها هناك أولًا</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>الخزنة مفتوحة على كمبيوتر آخر؛ أغلقها هناك أولًا</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>حدد ملفًا لاستعادته أدناه:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>استعادة </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (المراجعة %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>تعذّرت استعادة الإصدار السابق: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>أُلغي</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>تعذّر الاحتفاظ بالمحتوى الحالي كإصدار سابق</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>سيُستبدل المحتوى الحالي لـ %1 (المعدَّل في %2)، ولا تحتفظ هذه الخزنة بنسخة منه. هل تريد استعادة الإصدار السابق؟</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>تمت استعادة الإصدار السابق، لكن نسخة %1 المفتوحة في برنامجها تعذّر عليها تلقي المحتوى المستعاد. إذا حُفظت تلك النسخة، فستستبدل المحتوى المستعاد مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>ردّ الخادم بالحالة %1</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - إعدادات التحديثات</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>كم مرة تريد التحقق من وجود تحديثات؟</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>مرة في الأسبوع</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>كل أسبوعين</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>مرة في الشهر</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>التحقق من وجود تحديثات الآن</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>شكرًا لاستخدامك %1
أنت تستخدم %1 %2. لا توجد تحديثات متاحة حاليًا.
يرجى المحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>فشل التحقق من وجود تحديثات: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - يتوفر إصدار جديد</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>لم يُعدّ خادم تحديثات لهذا الإصدار، لذا لا يمكن التحقق من وجود تحديثات.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>المجلد ليس خاصًا</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>لا يتم تنزيل إلا العناوين الآمنة (https)</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>عمليات إعادة توجيه كثيرة جدًا</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>أُعيد التوجيه إلى عنوان غير آمن</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>حجم الملف على الخادم أكبر من %1 KiB</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>تجاوزت البيانات المستلمة الحد البالغ %1 KiB</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>الإصدار المعروض %1 ليس أحدث من هذا الإصدار (%2). لم يتم تنزيل أي شيء.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>أرسل الخادم الملف مرمّزًا (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>بدء مزامنة الملفات الآن.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>هناك %1 ملف (ملفات) بحاجة إلى المزامنة.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>حدد مجلدًا هدفًا:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>لا يمكن فتح الملف %1 للقراءة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>لا يمكن فتح الملف %1 للكتابة
الخطأ: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>هذا مجلد</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>ملف بلا حاوية.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>الملف [%1] مقفل.
يرجى إغلاق التطبيق الذي يقفل هذا الملف ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>الملف %1 غير موجود</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>الملف [%1] غير صالح ولا يمكن فتحه أو فك تشفيره. إما أنه تالف أو تم العبث به أو ينتمي إلى ترخيص آخر.
يمكنك حذف مرجع الملف أو التحقق من توصيل محرك الأقراص ثم المحاولة مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>تعذّر نقل &quot;%1&quot;: تعذّرت الكتابة في الخزنة &quot;%2&quot; (%3). يبقى في مكانه.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>ملف الخزنة الخاص بالنسخة المعدّلة %1 لم يعد موجودًا. احتُفظ بالنسخة حتى لا تضيع تغييراتك.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>تعذّر حفظ النسخ المعدّلة التالية في الخزنة واحتُفظ بها:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>جارٍ تحديث معلومات المجلد</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>لا يمكن أن تتداخل المجلدات بعمق يزيد على %1 من المستويات.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>جارٍ التشفير...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>الوقت المتبقي المقدّر:    0.00 دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>ثوانٍ</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>ساعات</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>الوقت المتبقي المقدّر:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;اتفاقية ترخيص المستخدم النهائي&lt;/h3&gt;&lt;p&gt;يرجى قراءة هذه الاتفاقية بعناية قبل استخدام VYR Brendle. بتحديد المربع أدناه فإنك توافق على شروطها.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. الترخيص.&lt;/b&gt; يجوز لك تثبيت البرنامج واستخدامه على أجهزة الكمبيوتر الخاصة بك وعلى محركات أقراص USB المحمولة التي تملكها، لاستخدامك الشخصي.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. القيود.&lt;/b&gt; لا يجوز لك تأجير البرنامج أو إعارته بمقابل أو بيعه، ولا إزالة أي إشعار ملكية منه.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. بياناتك.&lt;/b&gt; تُشفَّر ملفاتك بمفتاح مشتق من كلمة المرور الخاصة بك. لا يستطيع أحد، بما في ذلك الشركة المصنعة، استرداد ملفاتك دون كلمة المرور هذه. احتفظ بها في مكان آمن.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. إخلاء الضمان.&lt;/b&gt; يُقدَّم البرنامج كما هو، دون أي ضمان. احتفظ بنسخ من الملفات المهمة.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. تحديد المسؤولية.&lt;/b&gt; لا تتحمل الشركة المصنعة، في الحدود التي يسمح بها القانون، أي مسؤولية عن فقدان البيانات أو الأرباح أو أي ضرر آخر ناتج عن استخدام البرنامج.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. الإنهاء.&lt;/b&gt; ينتهي هذا الترخيص إذا أخللت بشروطه؛ وعليك حينئذٍ إزالة جميع نسخ البرنامج.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>أوافق على شروط الترخيص</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>التثبيت على هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>اسم المضيف:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>المعرّف:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>التثبيت على محرك الأقراص المحمول هذا</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>يرجى تحديد محرك أقراص USB من القائمة أدناه </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>محرك الأقراص</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>معرّف الجهاز</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>إنشاء كلمة مرور</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>أنشئ كلمة المرور:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>أكّد كلمة المرور:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>تلميح كلمة المرور: (اختياري)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>استخدم أكثر من 6 أحرف</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>استخدم أحرفًا كبيرة وصغيرة</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>استخدم أرقامًا وحروفًا</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>استخدم رموزًا خاصة (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>جارٍ نسخ VYR Brendle إلى محرك أقراص USB المحمول</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>اكتمل الإعداد</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>الخطوة السابقة</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>الخطوة التالية</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>أدخل كلمة المرور لفتح قفل الخزنة:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>يحتوي المجلد %1 بالفعل على خزنة. استخدم &quot;إضافة خزنة موجودة&quot; لإضافتها إلى خزناتك.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>تعذّرت كتابة بنية الخزنة. لا يمكن لهذا البرنامج المتابعة.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>توجد خزنة بالفعل على محرك الأقراص المحمول. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>تعذّرت كتابة قائمة الخزنات. لم يُعدّ أي شيء؛ تحقق من إمكانية الكتابة في مجلدات الإعدادات ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>لم يُعثر على ملف فهرس لهذه الخزنة. يرجى تشغيل الإصلاح!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>توجد خزنة بالفعل على الكمبيوتر. هل تريد استخدام تلك الخزنة؟</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>تعذّر نسخ التطبيق إلى محرك الأقراص المحمول: %1
أفرغ بعض المساحة على المحرك أو أعد توصيله، ثم انقر على &quot;إعادة المحاولة&quot;.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>الخزنة الموجودة في %1 مفتوحة في نسخة أخرى من البرنامج أو على كمبيوتر آخر، لذا لم تُضف. أغلقها هناك، ثم أضفها باستخدام &quot;إضافة خزنة موجودة&quot;.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>هذه ليست كلمة المرور الصحيحة لهذه الخزنة. يُفتح مجلد الخزنة بكلمة المرور التي أُنشئ بها، أو بآخر كلمة مرور عُيّنت في خصائصه (&quot;تعيين كلمة مرور الخزنة&quot;): تغيير كلمة المرور الخاصة بك لا يغيّرها. هل تريد المحاولة مرة أخرى؟</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>الموقع</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>جارٍ بدء المزامنة على %1 %2 إلى %3</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>فشلت المزامنة: الشريك غير موجود</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>تعذّرت قراءة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>تم تخطي %1: لا يمكن استخدام الاسم على الجانبين</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>فشل نسخ %1: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>لا يمكن إنشاء المجلد</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>نسخ %1 من الخزنة إلى القرص %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>غير موجود في الخزنة</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>نسخ %1 من القرص إلى الخزنة %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>لا يوجد مجلد له في الخزنة</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>تعذّرت كتابة ملف حالة المزامنة</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>جارٍ البدء...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>لم يتم تعريف شركاء مزامنة.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>جارٍ بدء الفحص على %1 %2 إلى %3</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>كان ملف حالة المزامنة تالفًا: تُنسخ الملفات فقط هذه المرة، ولا يُحذف أي شيء</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>قائمة شركاء المزامنة لهذه الخزنة تالفة. أعد إنشاءها لتتمكن من المزامنة مرة أخرى، ثم أضف الشركاء من جديد.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>تم تخطي %1: لا تتم مزامنة الروابط الرمزية</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>تم تخطي %1 في الخزنة: يحتوي القرص على رابط رمزي في مكانه</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>تم تخطي %1: تتم مزامنة الملفات العادية والمجلدات فقط</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>تم تخطي %1 في الخزنة: لا يحتوي القرص على ملف عادي أو مجلد في مكانه</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>تم تخطي %1: لا تتم مزامنة المجلدات المتداخلة بعمق يزيد على %2 من المستويات</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>فشلت المزامنة: تعذّرت قراءة مجلد الخزنة %1</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>لم يُنسخ: %1 مختلف بين الخزنة والقرص، لكن وقت التعديل متطابق على الجانبين</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>تقدم المزامنة:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - المزامنة</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>لم تتم مزامنة أي عنصر</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>جارٍ مزامنة الخزنة %1 من %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>اكتملت المزامنة، لكن تعذّر نسخ بعض العناصر. تعرض القائمة ما هي.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>اكتملت المزامنة بنجاح.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>اكتمل الإصلاح بنجاح.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>سيُحذف الملف المدرج أدناه نهائيًا. هل تريد المتابعة؟
لن تتمكن من استرداد هذا الملف إذا تابعت.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - التحقق من حذف الملف</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>عدم الحذف</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>تذكّر اختياري ولا تسأل مرة أخرى</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>تعذّر الحذف من الخزنة %1: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>تعذّر الحذف من الخزنة %1</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>المجلد %1 ليس فارغًا واحتُفظ به</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>تعذّر الحذف من القرص %1</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>تعذّر إكمال المزامنة. تعرض القائمة السبب.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - الخزنة </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> حالة المزامنة</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>جارٍ التحديث...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>قيد التنفيذ</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>تم!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>العناصر المراد نسخها من الخزنة إلى القرص:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>العناصر المراد نسخها من القرص إلى الخزنة:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>العناصر المراد حذفها من القرص:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>العناصر المراد حذفها من الخزنة:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>الخزنة متزامنة</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>تعذّر الحصول على أرقام عشوائية للتشفير</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>تعذّرت كتابة الملف</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>الخزنة غير محمّلة</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>ليس للخزنة مجلد</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>مجلد الخزنة أو ملف الإصدار الخاص بها لم يعد موجودًا</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>عناصر مختلفة تحمل التاريخ نفسه على الجانبين (لم تُنسخ):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>استُبدل مجلد الخزنة بمجلد آخر</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>حفظت نسخة أخرى من البرنامج الخزنة بينما لم تكن هذه النسخة تقفلها</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>القرص ممتلئ: لا توجد مساحة للملف الذي يمنع النسخ الأخرى من البرنامج من الكتابة في الخزنة في الوقت نفسه</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>الخزنة مفتوحة الآن في نسخة أخرى قيد التشغيل من البرنامج على هذا الكمبيوتر (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>الخزنة مفتوحة الآن على الكمبيوتر &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>الخزنة مفتوحة الآن على كمبيوتر آخر</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>يرجى إدخال كلمة مرور جديدة لتشفير المفتاح:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>أعد إدخال كلمة المرور الجديدة:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>تعذّرت قراءة %1؛ تُرك الملف كما هو</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 لا يسمّي أي عنصر؛ تُرك الملف كما هو</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 يحتوي على اسم لا يمكن استخدامه؛ تُرك الملف كما هو</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>بدء إصلاح ملف الفهرس</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>أُغلقت الخزنة؛ لم يُغيَّر شيء</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>أُلغي الإصلاح؛ لم يُغيَّر شيء</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>الخزنة قيد الاستخدام: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>تعذّر فحص %1 واحتُفظ به</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>تعذّر إصلاح الخزنة: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>تعذّرت كتابة الفهرس الجديد</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>لوحة المفاتيح الرقمية الافتراضية</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>إظهار النص الصريح</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>مستوى الأمان</translation>
    </message>
    <message>
        <source>High</source>
        <translation>مرتفع</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفض</translation>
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
        <translation>إعادة تعيين</translation>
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
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>اسم المجلد:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>المسار الكامل:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>إصدار الخزنة:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>ترقية</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>نوع التشفير:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>إجمالي عدد الملفات:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>إجمالي مساحة التخزين:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>المسار الفعلي الكامل:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>تعيين كلمة مرور الخزنة</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>إصلاح الخزنة</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>المزامنة</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>شركاء المزامنة:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>المضيف</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>المجلد المحلي</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>مجلد الخزنة</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>مزامنة</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>إدارة الإصدارات</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>تمكين إدارة الإصدارات</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>الاحتفاظ بـ</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>عدد الإصدارات</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>تعيين إصدارات الخزنة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>يرجى اختيار مجلد للمزامنة معه:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>تعذّر حفظ كلمة مرور الخزنة. لا تزال الخزنة تُفتح كما كانت من قبل.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>يرجى المحاولة مرة أخرى وإدخال كلمة مرور</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>هل تريد ترقية الخزنة إلى أحدث إصدار؟</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>تعذّرت ترقية الخزنة. تُركت كما كانت.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>تعذّر إصلاح الخزنة وتُركت كما كانت. تعرض نافذة الإصلاح السبب.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>حماية البيانات</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>4 طرق لحماية ملفاتك</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>اسحب الملفات وأفلتها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>انسخ الملفات والصقها على الشاشة الرئيسية</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>انقر على زر &quot;إضافة ملفات&quot; لاستعراض الملفات وإضافتها</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>استخدم النسخ الاحتياطي للبيانات لحماية بياناتك من الفقدان</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>عدم الإظهار مرة أخرى</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
</context>
</TS>
