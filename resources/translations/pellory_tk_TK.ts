<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tk_TK">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>Yazılım Lisans Sözleşmesi</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kasa ekle</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>Geçerli boyut</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>Son yedekleme</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>Seçimi kaldır</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>kasa klasörü mevcut değil</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>yedekleme klasörüne yazılamıyor</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>dosyaların hepsi kopyalanamadı</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>Şu yedeklemeler başarısız oldu:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>kasadaki değişiklikler kopya için duraklatılıp kaydedilemedi</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>kasa kopyalanırken değişti</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>kasa programın çalışan başka bir kopyasında ya da başka bir bilgisayarda açık</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>Geçerli parolanızı girin:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>Yeni parolanızı girin:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>Yeni parolanızı yeniden girin:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola ipucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Parola ipucu, parolanızı açığa vurmadan size hatırlatır. Bu bilgisayarda şifrelenmeden saklanır; bu yüzden parolanın kendisini asla yazmayın.&lt;/p&gt;&lt;p&gt;Örnek: &lt;b&gt;Rex#2009dog&lt;/b&gt; parolası için &lt;i&gt;ilk evcil hayvan ve onu aldığımız yıl&lt;/i&gt; ipucu.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>Parola gücü:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 karakterden fazla kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakterler kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>İpucu parolayı içermemelidir</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>Parolanız değiştirildi. Bundan sonra kasa listenizi bu parola açar.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>Şu kasa klasörleri hâlâ eski parolayla açılıyor: %1. Eski parolayı bilen ve bu klasörlerden birine ya da bir kopyasına ulaşan herkes içindekilerin tümünü okuyabilir. Bir kasanın anahtarını yeni bir parolayla şifrelemek için kasanın özelliklerindeki &quot;Kasa parolasını ayarla&quot; seçeneğini kullanın.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>Dosyayı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>Bu soruyu bir daha sorma.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - Dosya silmeyi onayla</translation>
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
        <translation>Uzak sunucuya bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>Sunucunun yanıtı %1 KiB sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>Güncellemeler denetleniyor... lütfen bekleyin</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>Günlük kaydı etkin. Günlük dosyası burada oluşturulacak:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 zaten çalışıyor.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>%1 ayar dosyası yazılamadı.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>%1 geçici klasörü özel yapılamadı; açılan dosyalar gösterilemez.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>%1 kasasındaki değişiklikler kaydedilemedi.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>Değişiklikleri at</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>Korunan Dosyalarım</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Kasalarım</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>Kasa listesi %1 konumuna kaydedilemedi.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir ya da asıl kasa dosyası elle kaldırılmış olabilir. Hata: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>Lütfen arama dizini oluşturulana kadar bekleyin...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>bu sürüm için yapılandırılmış bir güncelleme sunucusu yok</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - Güncelleme ayarları</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>Ayarlar kaydedilemedi.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>Parola ipucu</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>Lütfen yeni klasörünüz için bir ad girin:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; dizini oluşturulamadı</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>Burada klasör oluşturamazsınız.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 klasörü, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>Belirttiğiniz adda bir klasör zaten var. Başka bir klasör adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>Lütfen yeni bir ad girin:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içeriyor.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>Dosya adı uzantısı değişecek. Yeniden adlandırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>Belirttiğiniz adda bir öğe zaten var. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir dosya zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] adlı kasayı silmeyi seçtiniz. Bu kasadaki tüm dosyalar da silinecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>Seçili öğeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>Seçili klasörü kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>Seçili öğe bir klasör değil.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>Uygulama dosyayı yeniden adlandıramıyor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>Buraya dosya eklenemez.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - Şifrelenecek dosyaları seçin</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>Şifrele</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>Kasanın diski dolu olduğu için uygulama daha fazla dosya ekleyemiyor.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1 içinde zaten şu adda bir dosya var: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. Mevcut dosyayı değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne evet</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>Seçili dosya şifrelenemiyor. Bunun nedeni USB flash sürücünün dosya sistemindeki bir kısıtlama ya da sürücünün dolu olması olabilir.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası mevcut değil</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>Lütfen dosyaların çıkarılacağı bir klasör seçin:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1 seçili öğelerin bazılarını çıkaramıyor.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1 belirtilen yolda bir dizin oluşturamıyor.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>Klasörde zaten &apos;%1&apos; adlı bir dosya var. Mevcut dosyayı değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>Şifre çözülüyor...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>Dosya başvurusunu sil</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>%1 dosya adı, her platformda izin verilmeyen karakterler içerdiği için kopyalanamıyor.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>Seçili dosyalar şuraya çıkarıldı: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>Bu dosya türü için bir düzenleyici bulunamadığından uygulama dosyayı açamıyor.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>Bu dosya zaten açık ya da kullanımda.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>Lütfen dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>[%1] dosyası geçersiz; açılamıyor ya da şifresi çözülemiyor.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>Dosya taşınıyor...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>Şu dosyalar kopyalanamadı:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - Kayıt</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>Parolanız doğru değil. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>En fazla oturum açma denemesi sayısını (10) aştınız. Yeniden oturum açmayı denemeden önce 1 dakika beklemelisiniz.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>Dosya sistemleri dosyası okunamadı (err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>Flash sürücünüzdeki kasa yok. Yeni bir kasa oluşturmak ister misiniz?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>&quot;%1&quot; kasası yüklenemedi (err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - Nasıl yapılır</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - Parolayı değiştir</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>Yeni parola kaydedilemedi. Geçerli parolanız hâlâ geçerli.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 parolanızın süresi doldu. En yüksek güvenlik düzeyi için parolanızı sık sık değiştirmeniz önerilir. Şimdi değiştirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>Lütfen bu klasörün eşitleneceği bir klasör seçin:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>Eşitlenecek dosyaların listesi alınıyor...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>Kasanız hiç veri içermediği için yedeklenecek bir şey yok.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>%1 kasası yok.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Yedekleniyor...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>%1 kasasının yedeklemesi başarısız oldu.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>Yedekleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>Yedekleme konumunda hiç yedek dosyası yok</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - Yeni flash sürücü</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>Belirttiğiniz adda bir kasa zaten var. Başka bir kasa adı belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>Yeni kasa oluştur</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>Mevcut kasayı ekle</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>Lütfen yeni kasa için bir konum seçin:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>Seçili klasörde zaten bir kasa var. Kasayı &quot;Mevcut kasayı ekle&quot; ile ekleyin ya da başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>Kasa dosyaları %1 konumuna yazılamadı.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>%1 anahtar dosyası yazılamadı. Kasa burada kullanılabilir, ancak başka bir bilgisayara yeniden eklenemez.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>Lütfen mevcut kasalarınızın klasörünü seçin:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>Seçili klasörde kasa yok.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - Aynı adda bir kasa zaten var.
Lütfen yeni bir ad girin</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>Bu kasa eklenemiyor. Hata: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>Seçili kasayı kaldırmak istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>Seçili öğe bir kasa değil.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>Kullanılan USB sürücü çıkarıldığı için %1 devam edemiyor. %1 uygulamasından çıkmak için Tamam&apos;a tıklayın</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>Kasa hasarlı!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>Kasada hasar algılandı. Kasayı şimdi onarmayı denemek ister misiniz?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>Şimdi kurtar</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>Daha sonra kurtar</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>Sahipsiz dosyaları kaldır</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>Şu klasörlerdeki öğeler silinecek:
%1
Bunları silmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, Kasa koruması: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%%1 kullanılıyor)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>boş, toplam disk:</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>Güncelleme indiriliyor...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>%1 dosyası kaydedilemiyor: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>İndirmenin imzası geçersiz.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Başarısız: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>İndirme başarısız: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>Kurulum başarısız oldu.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>Uygulama güncellenemedi.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>Uygulama şimdi güncellemeyi uygulayıp yeniden başlayacak.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>Güncelleme başlatılamadı. Uygulama çalışmaya devam ediyor.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>%1 klasörü oluşturulamadı.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>Lütfen yeni kasa için adı olan bir klasör seçin.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>%1 anahtar dosyası okunamadı.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>%1 kasa dizini okunamadı.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>kasa dizini yüklenemedi</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - Klasör özellikleri</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - Kasa özellikleri</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - Seçenekler</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - Hakkında</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>Arama sonuçları</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... ve %n tane daha</numerusform>
            <numerusform>... ve %n tane daha</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>%1 klasörü bir kasaya eklenemeyecek kadar derin iç içe geçmiş.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>Bu öğeler dosya veya klasör olmadığı için eklenmedi:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1 zaten &apos;%2&apos; adlı bir klasör içeriyor. Bir dosya bir klasörün yerini alamaz.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>Bu bilgisayarda dosyaları açmak için hiçbir program başlatılamadığından uygulama dosyayı açamıyor: masaüstünün dosya başlatıcısı (xdg-open) eksik.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>%1 klasörü kopyalanamayacak kadar derin iç içe geçmiş.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>Onarım ilerlemesi</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>Bu kasa yüklenemedi; başka bir bilgisayarda olabilir ya da asıl kasa dosyası elle kaldırılmış olabilir.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>Kasayı yükle</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>Kasanın konumuna erişilebiliyor ancak kasa yüklenemedi. Kasayı onarmayı denemek ister misiniz?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>kasa dizini okunamadı</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>Eşitleme durumunu görmek için lütfen bir kasa seçin.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>&quot;%1&quot; kasası bu bilgisayarda programın çalışan başka bir kopyasında açık (%2).

Kasayı orada kapatın, ardından burada yeniden açın.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>&quot;%1&quot; adlı bilgisayarda</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>başka bir bilgisayarda</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>&quot;%1&quot; kasası %2 açık ya da oradaki program durduğunda açıktı. Hâlâ orada kullanılıyor olabilir: iki yerde aynı anda açıksa, bunlardan birinde eklenen dosyalar kaybolur.

Önce kasayı orada kapatın. Burada açmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>Burada aç</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>&quot;%1&quot; kasası %2 hâlâ kullanımda ve burada açılamıyor. Kasayı orada kapatın, ardından burada yeniden açın.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>%1 adı çok uzun: sanal sürücü bu adı gösteremiyor. Bir ad en fazla 255 bayt olabilir ve İngilizce harfler ile rakamlar dışındaki karakterlerin çoğu ikişer ya da üçer bayt kaplar. Daha kısa bir ad belirtip yeniden deneyin.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>Bu kasalar bu bilgisayarda programın çalışan başka bir kopyasında açık (%1):

%2

Kasaları orada kapatın, ardından burada yeniden açın.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>Destek sayfasını göstermek için bir web tarayıcısı açılamadı. Sayfayı şu adreste bulabilirsiniz:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>Bu sürümün güncelleme sunucusu olmadığından yeni bir flash sürücünün ihtiyaç duyduğu uygulama indirilemiyor.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>&quot;%1&quot; kasası açık, ancak bulunduğu disk dolu: programın diğer kopyalarının kasaya aynı anda yazmasını önleyen dosya için yer yok.

Diskte yeniden yer açılana kadar kasadaki değişiklikler kaydedilmez.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>Hiçbir şey yazılmadı. Değişiklikler, değişmiş olarak işaretlenip burada kalıyor; kasa kapatılırken yeniden denemek mi yoksa değişiklikleri atmak mı istediğiniz sorulur.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>&quot;%2&quot; kasasının genellikle bağlandığı %1 klasöründe, kasada olmayan ve şifrelenmemiş dosyalar var:
%3

Kasa şimdilik %4 konumuna bağlandı. Bu dosyaları kasaya taşıyın ya da silin; klasör boşaldığında kasa yeniden oraya bağlanır.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Bu, bu kasanın doğru parolası değil. Bir kasa klasörü, oluşturulduğu parolayla ya da özelliklerinde en son ayarlanan parolayla (&quot;Kasa parolasını ayarla&quot;) açılır: parolanızı değiştirmek bunu değiştirmez. Yeniden denemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>&quot;%1&quot; klasörüne hiçbir şey yazılamaz: hasarı algılandığında ertelenen onarımını bekliyor ve o zamana kadar boş görünüyor.

Kasayı şimdi onarmak istiyor musunuz? Kasayı daha sonra kasanın Özellikler bölümündeki &quot;Kasayı onar&quot; ile ya da kasa yeniden açıldığında da onarabilirsiniz.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>%1 klasörü bu bilgisayardaki diğer hesaplara açık kalıyor: başka dosyalar içeriyor, başka bir hesaba ait veya sürücüsü izinleri desteklemiyor. Kasanın orada hangi dosyaları tuttuğunu görebilirler; sürücünün izinleri desteklediği yerde onları okuyamazlar.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>Geçerli öğe adı geçersiz.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>Yinelenen öğe adı.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>Arşivde geçersiz sınıf adı.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Oluşturma tarihi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>Girilen geçerli parola yanlış. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>Parolalar eşleşmiyor</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>Lütfen İngilizce karakterler kullanın</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - Sanal Klavye</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[Dil seçin]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Oturum aç</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>Parolanızı mı unuttunuz?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>Parolanızı girin</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>Sanal klavye</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Bilgisayarım</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>Kasalarım</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>Dosya ekle</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>Yeni kasa</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>Yeni flash sürücü</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>Kasanın bağlantısını kes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>Çevrimiçi destek al...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Yeni klasör</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Klasörü kaldır</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>Dosyaları şuraya kaydet</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>Mevcut kasayı ekle</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Parolayı değiştir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilitle</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>Klasöre taşı...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>Önceki sürümleri göster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Geri git</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>İleri git</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>Giriş sayfası</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Bilgisayar</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>Kasa verilerini yedekle</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>Kasa verilerini geri yükle</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Seçenekler...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Özellikler</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>Eşitleme eşi ekle</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>Eşitleme durumu</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>Dosya yöneticisinde aç</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>Kasayı yedekle</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Ara...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>Ana araç çubuğu</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>Flash sürücü</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>Öğe taşınıyor...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>taşınamıyor</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>Dosya kopyalanıyor...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> Evet </translation>
    </message>
    <message>
        <source> No </source>
        <translation> Hayır </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>Buraya bir kasa ekleyin</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>Bir dosya ekleyin ya da klasör oluşturun</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>Öğeler işleniyor...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; → &apos;%3&apos;</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>Bu konumda aynı adda bir öğe zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>Tümüne evet</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>Taşıma başarısız</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>Kopyalama başarısız</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>Yeni aygıt sihirbazına hoş geldiniz.

Bu sihirbaz, yeni bir bağımsız flash sürücüyü yapılandırma sürecinde size yol gösterir.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle, USB flash sürücünüzü taşınabilir yapmak için veri indiriyor ve kopyalıyor. Bu işlem birkaç dakika sürebilir</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>Kurulum dosyaları indiriliyor</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>Veriler flash sürücüye kopyalanıyor</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>Aygıt başarıyla yapılandırıldı!

Artık bu sihirbazı kapatıp aygıtı çıkarabilirsiniz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>Bu flash sürücü zaten kurulmuş. Başka bir sürücü seçin ya da uygulamayı bu sürücüden başlatarak onu kullanın.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>Bu flash sürücüdeki %1 klasöründe zaten bir kasa var. Klasöre dokunulmadı; kasayı &quot;Mevcut kasayı ekle&quot; ile ekleyin ya da başka bir sürücü seçin.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>Uygulama paketi indirilemiyor.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Uygulama flash sürücüye kopyalanamadı: %1
Sürücüde yer açın ya da sürücüyü yeniden takın, ardından &quot;Yeniden dene&quot;ye tıklayın.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>Bu flash sürücü bu arada kurulmuş; sürücüye dokunulmadı.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>Flash sürücüyü denetleyin, ardından &quot;Yeniden dene&quot;ye tıklayın.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>%1 ayar dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>%1 kasa listesi yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>Zaman aşımları</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>Parolanın süresinin dolması</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>Gün olarak süre:</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = Zaman aşımı kapalı</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>Uygulama zaman aşımı</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>Dakika olarak zaman aşımı:</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>Dosya silme onayı</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>Varsayılanlara dön</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Şifreleme</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>Tercih edilen şifreleme yöntemi:</translation>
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
        <translation>Konumlar</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>Bağlama seçenekleri</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>Bağlama konumu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>Sık Kullanılanlar klasörü</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>Sürücü harfi</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>Yedek saklama</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>Otomatik yedek saklamayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>Saklanacak yedek sayısı:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>Yedekleme seçenekleri</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>Yedekleme konumu</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>Uygulama Verileri</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>Belgelerim</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>Kasa başına ayrı parola seçeneğini etkinleştir</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>Bu seçenek, kullanıcının tek bir kasanın parolasını değiştirmesine izin verir.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>Otomatik başlat</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>Seçildiğinde uygulama her oturum açışınızda başlar</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>Otomatik oturum açma</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>Otomatik olarak oturum aç</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>Kasalar bağlanmaz; dosyalarına yalnızca bu pencereden ulaşılır.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>Yüklenen bir kasa %1 içinde bir klasör olarak bağlanır.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>Yüklenen bir kasa, %1 içinde yalnızca sizin açabileceğiniz bir klasöre kendi başına bir sürücü gibi bağlanır.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>Bu değişikliklerin geçerli olması için uygulamayı yeniden başlatmanız gerekir</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>Sürücüdeki %1 dosyası değiştirilemiyor.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>%1 klasörü sürücüde oluşturulamıyor.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>İndirilen pakette uygulama yok.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>%1 yazılırken hata: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>%1 açılırken hata: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>%1 okunurken hata: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>veriler sürücüye ulaşmadı</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>Bu anahtar türetme yöntemiyle bir parolanın en az 12 rastgele seçilmiş karakterden ya da beş rastgele sözcükten oluşması gerekir.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>Öğe kopyalanıyor...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>Kasa ekle</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Geri yükleme sihirbazına hoş geldiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;Bu sihirbaz, önceki bir yedekten güncel verileri geri yükleme sürecinde size yol gösterir.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>Lütfen yedek dosyasından geri yüklenecek konumu seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri yüklenecek yedeği seçin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Yaş</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seçilen yedeğin şifreleme anahtarı mevcut değil. &lt;/p&gt;&lt;p&gt;Anahtarın bir kopyası yedekte bulunuyor, ancak bir parolayla korunuyor.&lt;/p&gt;&lt;p&gt;Lütfen yedek alındığında kullanılan parolayı girin ve devam etmek için &apos;İleri&apos;ye tıklayın.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Parola:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yanlış bir parola girdiniz. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lütfen geri dönüp yeniden deneyin.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;Geri Yükle&apos;ye tıklayarak seçilen kasadaki tüm verileri yedekteki verilerle değiştireceksiniz.&lt;/p&gt;&lt;p&gt;Devam etmeden önce değişiklik gerekiyorsa &apos;Geri&apos;ye tıklayın.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Yedek verileri geri yükleniyor.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Başka yedek dosyası yok.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Veriler başarıyla geri yüklendi!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;Artık bu sihirbazı kapatıp geri yüklenen verilere erişebilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>Geri yüklenen kasa</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>Geri yüklenecek kasayı seçin</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>Listede olmayan başka bir kasa</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1 gün önce</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>yedek bu anahtarla okunamıyor</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>yedeğin dizini bu anahtarla okunamıyor</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>Lütfen kasanın kaydedileceği klasörü seçin.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>Yedek geri yüklenemedi: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>kasa adı klasör adı olarak kullanılamıyor</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>kasa klasörü kullanılamıyor</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>yedekleme klasörü mevcut değil</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>dosyaların hepsi kopyalanamadı</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>%1 kasa klasörü değiştirilemiyor</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>kasa eklenemiyor</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>geri yüklenen kasa yüklenemiyor</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>kasa &quot;%1&quot; adlı bilgisayarda açık; önce orada kapatın</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>kasa başka bir bilgisayarda açık; önce orada kapatın</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>Aşağıdan geri yüklenecek bir dosya seçin:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Değiştirilme tarihi</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>Geri Yükle </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (Revizyon %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>Önceki sürüm geri yüklenemedi: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>iptal edildi</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>geçerli içerik önceki sürüm olarak saklanamadı</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>%1 öğesinin geçerli içeriğinin (son değişiklik: %2) yerini önceki sürüm alacak ve bu kasa bu içeriğin bir kopyasını saklamıyor. Önceki sürümü geri yüklemek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>Önceki sürüm geri yüklendi, ancak %1 öğesinin kendi programında açık olan kopyası geri yüklenen içeriği alamadı. O kopya kaydedilirse geri yüklenen içeriğin yerini yeniden alır.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>sunucu %1 durum koduyla yanıt verdi</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - Güncelleme ayarları</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>Güncellemeler ne sıklıkla denetlensin?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Haftada bir</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>İki haftada bir</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Ayda bir</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>Güncellemeleri şimdi denetle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1 kullandığınız için teşekkürler
%1 %2 kullanıyorsunuz. Şu anda güncelleme yok.
Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>Güncelleme denetimi başarısız oldu: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>Bu sürüm için yapılandırılmış bir güncelleme sunucusu olmadığından güncellemeler denetlenemiyor.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>klasör özel değil</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>yalnızca güvenli (https) adresler indirilir</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>güvenli olmayan bir adrese yönlendirildi</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>sunucudaki dosya %1 KiB sınırını aşıyor</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>dosya yazılamadı</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>alınan veri %1 KiB sınırını aştı</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>Sunulan %1 sürümü bu sürümden (%2) daha yeni değil. Hiçbir şey indirilmedi.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>sunucu dosyayı kodlanmış olarak gönderdi (%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>Dosyaları şimdi eşitlemeye başla.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>Eşitlenecek %1 dosya var.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>Bir hedef klasör seçin:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>%1 dosyası okumak için açılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>%1 dosyası yazmak için açılamıyor
Hata: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Bir klasör</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>Kapsayıcısı olmayan dosya.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>[%1] dosyası kilitli.
Lütfen dosyayı kilitleyen uygulamayı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>%1 dosyası mevcut değil</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>[%1] dosyası geçersiz; açılamıyor ya da şifresi çözülemiyor. Dosya bozuk, kurcalanmış ya da başka bir lisansa ait.
Dosya başvurusunu silebilir ya da sürücünün bağlı olduğunu denetleyip yeniden deneyebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>&quot;%1&quot; taşınamadı: &quot;%2&quot; kasasına yazılamadı (%3). Olduğu yerde kalıyor.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>Düzenlenen %1 kopyasının kasa dosyası artık yok. Değişiklikleriniz kaybolmasın diye kopya saklandı.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>Düzenlenen şu kopyalar kasaya kaydedilemedi ve saklandı:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>Klasör bilgileri güncelleniyor</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>Klasörler %1 düzeyden daha derine iç içe yerleştirilemez.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>Şifreleniyor...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>Tahmini kalan süre:    0,00 dakika</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>saniye</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>Tahmini kalan süre:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;SON KULLANICI LİSANS SÖZLEŞMESİ&lt;/h3&gt;&lt;p&gt;VYR Brendle&apos;ı kullanmadan önce lütfen bu sözleşmeyi dikkatle okuyun. Aşağıdaki kutuyu işaretleyerek koşullarını kabul etmiş olursunuz.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Lisans.&lt;/b&gt; Yazılımı kendi bilgisayarlarınıza ve size ait USB flash sürücülere, kendi kullanımınız için kurabilir ve kullanabilirsiniz.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Kısıtlamalar.&lt;/b&gt; Yazılımı kiralayamaz, kiraya veremez veya satamaz, üzerindeki hiçbir mülkiyet bildirimini kaldıramazsınız.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Verileriniz.&lt;/b&gt; Dosyalarınız parolanızdan türetilen bir anahtarla şifrelenir. Üretici dahil hiç kimse bu parola olmadan dosyalarınızı kurtaramaz. Parolanızı güvende tutun.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Garanti yoktur.&lt;/b&gt; Yazılım hiçbir garanti olmaksızın olduğu gibi sağlanır. Önemli dosyaların kopyalarını saklayın.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Sorumluluğun sınırlandırılması.&lt;/b&gt; Üretici, yasanın izin verdiği ölçüde, yazılımın kullanımından doğan veri veya kâr kaybından ya da başka zararlardan sorumlu değildir.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Sona erme.&lt;/b&gt; Koşullara uymadığınızda bu lisans sona erer; bu durumda yazılımın tüm kopyalarını kaldırmanız gerekir.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>Lisans koşullarını kabul ediyorum</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>Bu bilgisayara kur</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>makine adı:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>kimlik:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>Bu flash sürücüye kur</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>Lütfen aşağıdaki listeden bir USB sürücü seçin </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Sürücü</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>Donanım kimliği</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>Parola oluştur</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>Parolanızı oluşturun:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>Parolanızı onaylayın:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>Parola ipucu: (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6 karakterden fazla kullanın</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>Büyük ve küçük harf kullanın</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>Rakam ve harf kullanın</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>Özel karakterler kullanın (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>VYR Brendle USB flash sürücüye kopyalanıyor</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>Kurulum tamamlandı</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>Önceki adım</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>Sonraki adım</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Bitir</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>Kasanın kilidini açmak için parolanızı girin:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>%1 klasöründe zaten bir kasa var. Kasalarınıza eklemek için &quot;Mevcut kasayı ekle&quot;yi kullanın.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>Kasa yapısı yazılamıyor. Bu program devam edemez.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>Flash sürücüde zaten bir kasa var. O kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>Kasa listesi yazılamadı. Hiçbir şey kurulmadı; ayar klasörlerine yazılabildiğini denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>Bu kasa için dizin dosyası bulunamadı. Lütfen onarımı çalıştırın!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>Bilgisayarınızda zaten bir kasa var. O kasayı kullanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>Uygulama flash sürücüye kopyalanamadı: %1
Sürücüde yer açın ya da sürücüyü yeniden takın, ardından &quot;Yeniden dene&quot;ye tıklayın.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>%1 içindeki kasa programın başka bir kopyasında ya da başka bir bilgisayarda açık olduğundan eklenmedi. Kasayı orada kapatın, ardından &quot;Mevcut kasayı ekle&quot; ile ekleyin.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>Bu, bu kasanın doğru parolası değil. Bir kasa klasörü, oluşturulduğu parolayla ya da özelliklerinde en son ayarlanan parolayla (&quot;Kasa parolasını ayarla&quot;) açılır: parolanızı değiştirmek bunu değiştirmez. Yeniden denemek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>Konum</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 %2 üzerinde %3 hedefine eşitleme başlatılıyor</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>Eşitleme başarısız: eş mevcut değil</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>Eşitleme durum dosyası okunamadı</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 atlandı: ad her iki tarafta kullanılamıyor</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>%1 kopyalanamadı: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>klasör oluşturulamıyor</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1 kasadan diske kopyalanıyor %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>kasada bulunamadı</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1 diskten kasaya kopyalanıyor %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>kasada bunun için klasör yok</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>Eşitleme durum dosyası yazılamadı</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>Başlatılıyor...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>Tanımlı eşitleme eşi yok.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 %2 üzerinde %3 hedefine tarama başlatılıyor</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>Eşitleme durum dosyası hasarlıydı: bu kez dosyalar yalnızca kopyalanıyor, hiçbir şey silinmiyor</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>Bu kasanın eşitleme eşleri listesi hasarlı. Yeniden eşitlemek için listeyi yeniden oluşturun, ardından eşleri yeniden ekleyin.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 atlandı: sembolik bağlantılar eşitlenmez</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>Kasadaki %1 atlandı: diskte onun yerinde sembolik bir bağlantı var</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 atlandı: yalnızca normal dosyalar ve klasörler eşitlenir</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>Kasadaki %1 atlandı: diskte onun yerinde normal bir dosya veya klasör yok</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 atlandı: %2 düzeyden daha derine iç içe geçmiş klasörler eşitlenmez</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>Eşitleme başarısız: %1 kasa klasörü okunamadı</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>Kopyalanmadı: %1 kasada ve diskte farklı, ancak iki tarafta da değiştirilme zamanı aynı</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>Eşitleme ilerlemesi:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - Eşitleme</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>Hiçbir öğe eşitlenmedi</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>Kasa eşitleniyor: %1 / %2</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>Eşitleme tamamlandı, ancak bazı öğeler kopyalanamadı. Liste hangileri olduğunu gösteriyor.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>Eşitleme başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>Onarım başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>Aşağıdaki dosya kalıcı olarak silinecek. Devam etmek istiyor musunuz?
Devam ederseniz bu dosyayı kurtaramazsınız.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - Dosya silme doğrulaması</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>Silme</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>Seçimimi hatırla ve bir daha sorma</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>%1 kasasından silinemedi: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>%1 kasasından silinemedi</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>%1 klasörü boş değil ve saklandı</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>%1 diskten silinemedi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>Eşitleme tamamlanamadı. Liste nedenini gösteriyor.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - Kasa </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> eşitleme durumu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>Sürüyor</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Bitti!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>Kasadan diske kopyalanacak öğeler:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>Diskten kasaya kopyalanacak öğeler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>Diskten silinecek öğeler:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>Kasadan silinecek öğeler:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>Kasa eşitlendi</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>şifreleme için rastgele sayı elde edilemedi</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>dosya yazılamadı</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>kasa yüklü değil</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>kasanın klasörü yok</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>kasa klasörü ya da sürüm dosyası artık yok</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>Farklı olan ve iki tarafta da aynı tarihi taşıyan öğeler (kopyalanmadı):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>kasa klasörünün yerine başka bir klasör kondu</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>bu kopya kasayı kilitli tutmazken programın başka bir kopyası kasayı kaydetti</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>disk dolu: programın diğer kopyalarının kasaya aynı anda yazmasını önleyen dosya için yer yok</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>kasa artık bu bilgisayarda programın çalışan başka bir kopyasında açık (%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>kasa artık &quot;%1&quot; adlı bilgisayarda açık</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>kasa artık başka bir bilgisayarda açık</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>Lütfen anahtarı şifrelemek için yeni bir parola girin:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>Yeni parolayı yeniden girin:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>%1 okunamadı; dosya olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1 hiçbir öğeyi adlandırmıyor; dosya olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1 kullanılamayan bir ad içeriyor; dosya olduğu gibi bırakıldı</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>Dizin dosyası onarımını başlat</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>Kasa kapatıldı; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>Onarım iptal edildi; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Bitti</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>Kasa kullanımda: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1 denetlenemedi ve saklandı</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>Kasa onarılamadı: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>Yeni dizin yazılamadı</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>Sanal tuş takımı</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>Düz metni göster</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>Güvenlik düzeyi</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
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
        <translation>Sıfırla</translation>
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
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Klasör adı:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>Tam yol:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>İletişim kutusu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>Kasa sürümü:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Yükselt</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>Şifreleme türü:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>Toplam dosya sayısı:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>Toplam depolama alanı:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>Tam fiziksel yol:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>Kasa parolasını ayarla</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>Kasayı onar</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Eşitleme</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>Eşitleme eşleri:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ana makine</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>Yerel klasör</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>Kasa klasörü</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>Sürüm tutma</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>Sürüm tutmayı etkinleştir</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Sakla</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>sürüm sayısı</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>Kasa sürümlerini ayarla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>Lütfen eşitlenecek bir klasör seçin:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>Kasa parolası kaydedilemedi. Kasa eskisi gibi açılmaya devam ediyor.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>Lütfen yeniden deneyin ve bir parola girin</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>Kasayı en son sürüme yükseltmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>Kasa yükseltilemedi. Olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>Kasa onarılamadı; olduğu gibi bırakıldı. Onarım penceresi nedenini gösteriyor.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>Veri koruma</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>Dosyalarınızı korumanın 4 yolu</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>Dosyaları sürükleyip ana ekrana bırakın</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>Dosyaları kopyalayıp ana ekrana yapıştırın</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>Dosyalara göz atıp eklemek için &apos;Dosya ekle&apos; düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>Verilerinizi kayba karşı korumak için Veri Yedekleme&apos;yi kullanın</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Bir daha gösterme</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>İleri</translation>
    </message>
</context>
</TS>
