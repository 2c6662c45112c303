<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Software License Agreement</source>
        <translation>소프트웨어 사용권 계약</translation>
    </message>
    <message>
        <source>Copyright &amp;copy; VYR Security BV. All rights reserved.</source>
        <translation>Copyright &amp;copy; VYR Security BV. All rights reserved.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
</context>
<context>
    <name>AddVaultItemDelegate</name>
    <message>
        <source>Add a Vault</source>
        <translation>금고 추가</translation>
    </message>
</context>
<context>
    <name>BackupDialog</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Current Size</source>
        <translation>현재 크기</translation>
    </message>
    <message>
        <source>Last Backup</source>
        <translation>마지막 백업</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>모두 선택 해제</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>방금</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>the vault folder does not exist</source>
        <translation>금고 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the backup folder cannot be written</source>
        <translation>백업 폴더에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>일부 파일을 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>These backups failed:</source>
        <translation>다음 백업이 실패했습니다:</translation>
    </message>
    <message>
        <source>the vault&apos;s changes could not be paused and saved for the copy</source>
        <translation>복사를 위해 금고의 변경 내용을 일시 중지하고 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>the vault changed while it was copied</source>
        <translation>복사하는 동안 금고가 변경되었습니다</translation>
    </message>
    <message>
        <source>the vault is open in another running copy of the program or on another computer</source>
        <translation>금고가 실행 중인 다른 프로그램 사본 또는 다른 컴퓨터에서 열려 있습니다</translation>
    </message>
</context>
<context>
    <name>ChangePasswordDialog</name>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>Enter your current password:</source>
        <translation>현재 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter your new password:</source>
        <translation>새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Re-enter your new password:</source>
        <translation>새 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;A password hint reminds you of your password without giving it away. It is stored unencrypted on this computer, so never write the password itself.&lt;/p&gt;&lt;p&gt;Example: the password &lt;b&gt;Rex#2009dog&lt;/b&gt; with the hint &lt;i&gt;first pet and the year we got him&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;암호 힌트는 암호를 드러내지 않고 암호를 떠올리게 해 줍니다. 힌트는 이 컴퓨터에 암호화되지 않은 상태로 저장되므로 암호 자체는 절대 적지 마십시오.&lt;/p&gt;&lt;p&gt;예: 암호 &lt;b&gt;Rex#2009dog&lt;/b&gt;에 대한 힌트 &lt;i&gt;첫 반려동물과 데려온 해&lt;/i&gt;.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Password Strength:</source>
        <translation>암호 강도:</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>The hint must not contain the password</source>
        <translation>힌트에 암호를 포함할 수 없습니다</translation>
    </message>
    <message>
        <source>Your password has been changed. From now on it opens the list of your vaults.</source>
        <translation>암호가 변경되었습니다. 이제부터 이 암호로 금고 목록이 열립니다.</translation>
    </message>
    <message>
        <source>These vault folders still open with the old password: %1. Whoever knows the old password and reaches one of these folders, or a copy of it, can read it all. To wrap a vault&apos;s key with a new password, use &quot;Set Vault Password&quot; in the vault&apos;s properties.</source>
        <translation>다음 금고 폴더는 아직 이전 암호로 열립니다: %1. 이전 암호를 알고 이 폴더 중 하나 또는 그 사본에 접근하는 사람은 모든 내용을 읽을 수 있습니다. 금고의 키를 새 암호로 암호화하려면 금고 속성에서 &quot;금고 암호 설정&quot;을 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>ConfirmFileDeleteDialog</name>
    <message>
        <source>Are you sure you want to delete the file?</source>
        <translation>파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Don’t ask this question again.</source>
        <translation>이 질문을 다시 표시하지 않습니다.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>%1 - Confirm file delete</source>
        <translation>%1 - 파일 삭제 확인</translation>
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
        <translation>원격 서버 연결 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>The answer of the server is larger than %1 KiB</source>
        <translation>서버 응답이 %1 KiB를 초과합니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Checking for updates... please wait</source>
        <translation>업데이트를 확인하는 중... 잠시 기다려 주십시오</translation>
    </message>
    <message>
        <source>Logging enabled. The logfile will be created here:
%1</source>
        <translation>로깅이 활성화되었습니다. 로그 파일이 생성될 위치:
%1</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1이(가) 이미 실행 중입니다.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written.</source>
        <translation>설정 파일 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The temporary folder %1 could not be made private; opened files cannot be shown.</source>
        <translation>임시 폴더 %1을(를) 비공개로 만들 수 없어 열린 파일을 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>The changes to the vault %1 could not be saved.</source>
        <translation>금고 %1의 변경 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Discard Changes</source>
        <translation>변경 내용 취소</translation>
    </message>
    <message>
        <source>My Protected Files</source>
        <translation>내 보호된 파일</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>내 금고</translation>
    </message>
    <message>
        <source>The list of vaults could not be saved to %1.</source>
        <translation>금고 목록을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed. The error is: %1</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 제거되었을 수 있습니다. 오류: %1</translation>
    </message>
    <message>
        <source>Please wait untill build of search index finished...</source>
        <translation>검색 색인 작성이 끝날 때까지 기다려 주십시오...</translation>
    </message>
    <message>
        <source>no update server is configured for this build</source>
        <translation>이 빌드에는 업데이트 서버가 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source> - Update Configuration</source>
        <translation> - 업데이트 설정</translation>
    </message>
    <message>
        <source>The settings could not be saved.</source>
        <translation>설정을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Password Hint</source>
        <translation>암호 힌트</translation>
    </message>
    <message>
        <source>Please enter a name for your new folder:</source>
        <translation>새 폴더의 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Failed to create the &apos;%1&apos; directory</source>
        <translation>&apos;%1&apos; 디렉터리를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>You cannot create a folder here.</source>
        <translation>여기에는 폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 contains characters that are not allowed on all platforms.</source>
        <translation>폴더 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>A folder with the name you specified already exists. Specify a different folder name and try again.</source>
        <translation>지정한 이름의 폴더가 이미 있습니다. 다른 폴더 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Please enter a new name:</source>
        <translation>새 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 허용되지 않는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The file name extension is going to be changed. Do you really want to rename it?</source>
        <translation>파일 이름 확장자가 바뀝니다. 이름을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>An item with the name you specified already exists. Please try again.</source>
        <translation>지정한 이름의 항목이 이미 있습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There is already a file with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 파일이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>You have choosen to delete the vault titled [%1]. All files within this vault will also be deleted. Do you wish to continue?</source>
        <translation>[%1] 금고를 삭제하도록 선택했습니다. 이 금고의 모든 파일도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected item(s)?</source>
        <translation>선택한 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected folder?</source>
        <translation>선택한 폴더를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a folder.</source>
        <translation>선택한 항목은 폴더가 아닙니다.</translation>
    </message>
    <message>
        <source>The application can not rename a file</source>
        <translation>응용 프로그램에서 파일 이름을 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cannot add files here.</source>
        <translation>여기에는 파일을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source> - Select Files to Encrypt</source>
        <translation> - 암호화할 파일 선택</translation>
    </message>
    <message>
        <source>Encrypt</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>The application can not add more files because the vault&apos;s disk is full.</source>
        <translation>금고의 디스크가 가득 차서 응용 프로그램에서 파일을 더 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 already contains a file name &apos;</source>
        <translation>%1에 이미 다음 이름의 파일이 있습니다: &apos;</translation>
    </message>
    <message>
        <source>&apos;. Would you like to replace the existing file?</source>
        <translation>&apos;. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>It is not possible to encrypt the selected file. This may be due to a restriction of the USB flash drive file system or the drive is full.</source>
        <translation>선택한 파일을 암호화할 수 없습니다. USB 플래시 드라이브 파일 시스템의 제한 때문이거나 드라이브가 가득 찼을 수 있습니다.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Please choose a folder to extract the file(s) to:</source>
        <translation>파일을 추출할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The %1 can not extract some of the selected items.</source>
        <translation>%1에서 선택한 항목 중 일부를 추출할 수 없습니다.</translation>
    </message>
    <message>
        <source>The %1 can not create a directory on your path.</source>
        <translation>%1에서 지정한 경로에 디렉터리를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder already contains a file &apos;%1&apos;. Would you like to replace the existing file?</source>
        <translation>폴더에 이미 &apos;%1&apos; 파일이 있습니다. 기존 파일을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Decrypting...</source>
        <translation>암호를 해독하는 중...</translation>
    </message>
    <message>
        <source>Delete file reference</source>
        <translation>파일 참조 삭제</translation>
    </message>
    <message>
        <source>The filename %1 contains characters that are not allowed on all platforms and cannot be copied.</source>
        <translation>파일 이름 %1에 일부 플랫폼에서 허용되지 않는 문자가 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Selected files are extracted to: [%1]</source>
        <translation>선택한 파일을 추출했습니다: [%1]</translation>
    </message>
    <message>
        <source>The application can not open it because it can not find any editors for this type of file.</source>
        <translation>이 형식의 파일을 열 수 있는 프로그램을 찾을 수 없어 응용 프로그램에서 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>This file is already open or being used.</source>
        <translation>이 파일은 이미 열려 있거나 사용 중입니다.</translation>
    </message>
    <message>
        <source>Please close the application which is locking that file and then try again.</source>
        <translation>파일을 잠그고 있는 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted.</source>
        <translation>파일 [%1]이(가) 잘못되어 열거나 암호를 해독할 수 없습니다.</translation>
    </message>
    <message>
        <source>Moving file...</source>
        <translation>파일을 이동하는 중...</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source>These files could not be copied:
%1</source>
        <translation>다음 파일을 복사할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source> - Registration</source>
        <translation> - 등록</translation>
    </message>
    <message>
        <source>Your password is not correct. Please try again.</source>
        <translation>암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You have exceeded the maximum (10) login attempts. You must wait 1 minute before trying to login again.</source>
        <translation>최대 로그인 시도 횟수(10회)를 초과했습니다. 1분 후에 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>Failure reading the filesystems file (err=%1)</source>
        <translation>파일 시스템 파일을 읽지 못했습니다(err=%1)</translation>
    </message>
    <message>
        <source>The vault on your Flash Drive is missing, do you want to create a new one?</source>
        <translation>플래시 드라이브에 금고가 없습니다. 새 금고를 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; could not be loaded (err=%2).</source>
        <translation>금고 &quot;%1&quot;을(를) 불러올 수 없습니다(err=%2).</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source> - How to</source>
        <translation> - 사용 방법</translation>
    </message>
    <message>
        <source> - Change password</source>
        <translation> - 암호 변경</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The new password could not be saved. Your current password is still valid.</source>
        <translation>새 암호를 저장할 수 없습니다. 현재 암호는 계속 유효합니다.</translation>
    </message>
    <message>
        <source>Your %1 password has reached it&apos;s timeout date. It is recommended that you change your password often to ensure the highest level of security. Would you like to change it now?</source>
        <translation>%1 암호의 사용 기한이 되었습니다. 최고 수준의 보안을 위해 암호를 자주 변경하는 것이 좋습니다. 지금 변경하시겠습니까?</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise this folder with:</source>
        <translation>이 폴더와 동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Getting a list of files to sync...</source>
        <translation>동기화할 파일 목록을 가져오는 중...</translation>
    </message>
    <message>
        <source>There is nothing to backup as your vault does not contain any data.</source>
        <translation>금고에 데이터가 없어 백업할 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Vault %1 does not exist.</source>
        <translation>금고 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>백업하는 중...</translation>
    </message>
    <message>
        <source>The backup of the vault %1 failed.</source>
        <translation>금고 %1을(를) 백업하지 못했습니다.</translation>
    </message>
    <message>
        <source>Backup completed successfully.</source>
        <translation>백업이 완료되었습니다.</translation>
    </message>
    <message>
        <source>You don&apos;t have any backup file in backup location</source>
        <translation>백업 위치에 백업 파일이 없습니다</translation>
    </message>
    <message>
        <source> - New Flash Drive</source>
        <translation> - 새 플래시 드라이브</translation>
    </message>
    <message>
        <source>A Vault with the name you specified already exists. Specify a different vault name and try again.</source>
        <translation>지정한 이름의 금고가 이미 있습니다. 다른 금고 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Create a new vault</source>
        <translation>새 금고 만들기</translation>
    </message>
    <message>
        <source>Add an existing vault</source>
        <translation>기존 금고 추가</translation>
    </message>
    <message>
        <source>Please select a location for the new vault:</source>
        <translation>새 금고의 위치를 선택하십시오:</translation>
    </message>
    <message>
        <source>The selected folder already contains a vault. Add it with &quot;Add an existing vault&quot; or choose another folder.</source>
        <translation>선택한 폴더에 이미 금고가 있습니다. &quot;기존 금고 추가&quot;로 추가하거나 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The vault files could not be written to %1.</source>
        <translation>금고 파일을 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The key file %1 could not be written. The vault can be used here, but it cannot be added again on another computer.</source>
        <translation>키 파일 %1을(를) 쓸 수 없습니다. 이 금고는 여기에서 사용할 수 있지만 다른 컴퓨터에서 다시 추가할 수는 없습니다.</translation>
    </message>
    <message>
        <source>Please choose the folder of your existing vault(s):</source>
        <translation>기존 금고가 있는 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The selected folder does not contain a vault.</source>
        <translation>선택한 폴더에 금고가 없습니다.</translation>
    </message>
    <message>
        <source> - A vault with the same name already exists.
Please enter a new name</source>
        <translation> - 같은 이름의 금고가 이미 있습니다.
새 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>금고 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Unable to add this Vault. The error is: %1</source>
        <translation>이 금고를 추가할 수 없습니다. 오류: %1</translation>
    </message>
    <message>
        <source>Do you really want to remove the selected vault?</source>
        <translation>선택한 금고를 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>The selected item is not a vault.</source>
        <translation>선택한 항목은 금고가 아닙니다.</translation>
    </message>
    <message>
        <source>%1 cannot continue because the USB drive used has been removed. Click OK to exit %1</source>
        <translation>사용 중이던 USB 드라이브가 제거되어 %1을(를) 계속할 수 없습니다. %1을(를) 종료하려면 확인을 클릭하십시오</translation>
    </message>
    <message>
        <source>Vault Damaged!</source>
        <translation>금고가 손상되었습니다!</translation>
    </message>
    <message>
        <source>vault damage detected. Do you want to try repairing the vault now?</source>
        <translation>금고 손상이 발견되었습니다. 지금 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Recover now</source>
        <translation>지금 복구</translation>
    </message>
    <message>
        <source>Recover later</source>
        <translation>나중에 복구</translation>
    </message>
    <message>
        <source>Remove orphaned files</source>
        <translation>분리된 파일 제거</translation>
    </message>
    <message>
        <source>The items of these folders will be deleted:
%1
Do you want to delete them?</source>
        <translation>다음 폴더의 항목이 삭제됩니다:
%1
삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>, Vault Protection: %1</source>
        <translation>, 금고 보호: %1</translation>
    </message>
    <message>
        <source> (%1% used)</source>
        <translation> (%1% 사용 중)</translation>
    </message>
    <message>
        <source>free on disk out of</source>
        <translation>사용 가능 / 전체 디스크</translation>
    </message>
    <message>
        <source>Downloading the update...              </source>
        <translation>업데이트를 다운로드하는 중...              </translation>
    </message>
    <message>
        <source>Unable to save the file %1: %2.</source>
        <translation>파일 %1을(를) 저장할 수 없습니다: %2.</translation>
    </message>
    <message>
        <source>Download signature failed.</source>
        <translation>다운로드 서명이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message>
        <source>Download failed: %1.</source>
        <translation>다운로드 실패: %1.</translation>
    </message>
    <message>
        <source>The process failed to install.</source>
        <translation>설치하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application failed to update.</source>
        <translation>응용 프로그램을 업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>The application will now apply the update and restart.</source>
        <translation>이제 응용 프로그램이 업데이트를 적용하고 다시 시작합니다.</translation>
    </message>
    <message>
        <source>The update could not be started. The application keeps running.</source>
        <translation>업데이트를 시작할 수 없습니다. 응용 프로그램은 계속 실행됩니다.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Please choose a folder with a name for the new vault.</source>
        <translation>새 금고에 사용할 이름이 있는 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The key file %1 could not be read.</source>
        <translation>키 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault index %1 could not be read.</source>
        <translation>금고 인덱스 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>the vault index could not be loaded</source>
        <translation>금고 인덱스를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source> - Folder Property</source>
        <translation> - 폴더 속성</translation>
    </message>
    <message>
        <source> - Vault Property</source>
        <translation> - 금고 속성</translation>
    </message>
    <message>
        <source> - Options</source>
        <translation> - 옵션</translation>
    </message>
    <message>
        <source> - About</source>
        <translation> - 정보</translation>
    </message>
    <message>
        <source>Search Results</source>
        <translation>검색 결과</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... 외 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be added to a vault.</source>
        <translation>폴더 %1은(는) 너무 깊이 중첩되어 있어 금고에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>These items were not added because they are neither files nor folders:</source>
        <translation>다음 항목은 파일이나 폴더가 아니므로 추가되지 않았습니다:</translation>
    </message>
    <message>
        <source>%1 already contains a folder named &apos;%2&apos;. A file cannot replace a folder.</source>
        <translation>%1에 &apos;%2&apos;(이)라는 폴더가 이미 있습니다. 파일로 폴더를 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The application can not open it because no program can be started to open files on this computer: the desktop&apos;s file launcher (xdg-open) is missing.</source>
        <translation>이 컴퓨터에서 파일을 여는 프로그램을 시작할 수 없어 응용 프로그램에서 파일을 열 수 없습니다: 데스크톱의 파일 실행 도구(xdg-open)가 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 is nested too deeply to be copied.</source>
        <translation>폴더 %1은(는) 너무 깊이 중첩되어 있어 복사할 수 없습니다.</translation>
    </message>
    <message>
        <source>Repair Progress</source>
        <translation>복구 진행률</translation>
    </message>
    <message>
        <source>This vault could not be loaded, it may be located on another computer or the original vault file has been manually removed.</source>
        <translation>이 금고를 불러올 수 없습니다. 다른 컴퓨터에 있거나 원래 금고 파일이 수동으로 제거되었을 수 있습니다.</translation>
    </message>
    <message>
        <source>Load Vault</source>
        <translation>금고 불러오기</translation>
    </message>
    <message>
        <source>The vault&apos;s location is accessible but the vault could not be loaded. Do you want to try to repair the vault?</source>
        <translation>금고 위치에는 접근할 수 있지만 금고를 불러올 수 없습니다. 금고 복구를 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>the vault index could not be read</source>
        <translation>금고 인덱스를 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Please select a vault to see its synchronization status.</source>
        <translation>동기화 상태를 보려면 금고를 선택하십시오.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open in another running copy of the program on this computer (%2).

Close the vault there, then open it here again.</source>
        <translation>금고 &quot;%1&quot;이(가) 이 컴퓨터에서 실행 중인 다른 프로그램 사본에서 열려 있습니다(%2).

그곳에서 금고를 닫은 다음 여기에서 다시 여십시오.</translation>
    </message>
    <message>
        <source>on the computer &quot;%1&quot;</source>
        <translation>&quot;%1&quot; 컴퓨터에서</translation>
    </message>
    <message>
        <source>on another computer</source>
        <translation>다른 컴퓨터에서</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open %2, or was when the program there stopped. It may still be in use there: if it is open in two places at once, files added in one of them are lost.

Close the vault there first. Do you want to open it here?</source>
        <translation>금고 &quot;%1&quot;이(가) %2 열려 있거나, 그곳의 프로그램이 중지될 때 열려 있었습니다. 아직 그곳에서 사용 중일 수 있습니다. 두 곳에서 동시에 열려 있으면 한쪽에서 추가한 파일이 손실됩니다.

먼저 그곳에서 금고를 닫으십시오. 여기에서 여시겠습니까?</translation>
    </message>
    <message>
        <source>Open Here</source>
        <translation>여기에서 열기</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is still in use %2 and cannot be opened here. Close the vault there, then open it here again.</source>
        <translation>금고 &quot;%1&quot;이(가) %2 아직 사용 중이므로 여기에서 열 수 없습니다. 그곳에서 금고를 닫은 다음 여기에서 다시 여십시오.</translation>
    </message>
    <message>
        <source>The name %1 is too long: the virtual drive cannot show it. A name can have up to 255 bytes, and most characters other than English letters and digits take two or three. Specify a shorter name and try again.</source>
        <translation>이름 %1이(가) 너무 길어 가상 드라이브에서 표시할 수 없습니다. 이름은 최대 255바이트까지 가능하며, 영문자와 숫자 이외의 문자는 대부분 한 글자에 2~3바이트를 차지합니다. 더 짧은 이름을 지정한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>These vaults are open in another running copy of the program on this computer (%1):

%2

Close them there, then open them here again.</source>
        <translation>다음 금고가 이 컴퓨터에서 실행 중인 다른 프로그램 사본에서 열려 있습니다(%1):

%2

그곳에서 닫은 다음 여기에서 다시 여십시오.</translation>
    </message>
    <message>
        <source>No web browser could be opened to show the support page. You find it at:
%1</source>
        <translation>지원 페이지를 표시할 웹 브라우저를 열 수 없습니다. 지원 페이지 주소:
%1</translation>
    </message>
    <message>
        <source>This build has no update server, so it cannot download the application that a new flash drive needs.</source>
        <translation>이 빌드에는 업데이트 서버가 없으므로 새 플래시 드라이브에 필요한 응용 프로그램을 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault &quot;%1&quot; is open, but the disk it is on is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time.

Changes to the vault are not saved until there is room on the disk again.</source>
        <translation>금고 &quot;%1&quot;이(가) 열려 있지만 금고가 있는 디스크가 가득 찼습니다. 다른 프로그램 사본이 동시에 금고에 쓰지 못하게 하는 파일을 둘 공간이 없습니다.

디스크에 다시 공간이 생길 때까지 금고의 변경 내용은 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>Nothing was written. The changes stay here, marked as changed; closing the vault asks whether to try again or to discard them.</source>
        <translation>아무것도 쓰지 않았습니다. 변경 내용은 변경됨으로 표시된 채 여기에 남아 있으며, 금고를 닫을 때 다시 시도할지 변경 내용을 취소할지 묻습니다.</translation>
    </message>
    <message>
        <source>The folder %1, where the vault &quot;%2&quot; is usually mounted, holds files that are not in the vault and are not encrypted:
%3

The vault is mounted at %4 for now. Move these files into the vault or delete them; once the folder is empty, the vault is mounted there again.</source>
        <translation>금고 &quot;%2&quot;이(가) 보통 마운트되는 폴더 %1에 금고에 속하지 않고 암호화되지 않은 파일이 있습니다:
%3

금고는 당분간 %4에 마운트됩니다. 이 파일을 금고로 옮기거나 삭제하십시오. 폴더가 비면 금고가 다시 그곳에 마운트됩니다.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>이 금고의 올바른 암호가 아닙니다. 금고 폴더는 만들 때 사용한 암호나 속성에서 마지막으로 설정한 암호(&quot;금고 암호 설정&quot;)로 열립니다. 암호를 변경해도 이 암호는 바뀌지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
    <message>
        <source>Nothing can be written into the folder &quot;%1&quot;: it waits for its repair, which was put off when its damage was found, and it shows empty until then.

Do you want to repair the vault now? You can also repair it later with &quot;Repair vault&quot; in the vault&apos;s Properties, or when the vault is opened again.</source>
        <translation>폴더 &quot;%1&quot;에 아무것도 쓸 수 없습니다. 이 폴더는 손상이 발견되었을 때 미뤄진 복구를 기다리고 있으며, 그때까지 비어 있는 것으로 표시됩니다.

지금 금고를 복구하시겠습니까? 나중에 금고 속성의 &quot;금고 복구&quot;로 복구하거나 금고를 다시 열 때 복구할 수도 있습니다.</translation>
    </message>
    <message>
        <source>The folder %1 stays open to other accounts on this computer: it holds other files, belongs to another account, or its drive keeps no permissions. They may see which files the vault keeps there; where the drive keeps permissions, they cannot read them.</source>
        <translation>폴더 %1은(는) 이 컴퓨터의 다른 계정에 열려 있습니다. 다른 파일이 들어 있거나, 다른 계정에 속해 있거나, 드라이브가 권한을 지원하지 않습니다. 다른 계정은 금고가 그곳에 보관하는 파일을 볼 수 있으며, 드라이브가 권한을 지원하는 경우에는 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid current item name.</source>
        <translation>현재 항목 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Duplicate item name.</source>
        <translation>항목 이름이 중복됩니다.</translation>
    </message>
    <message>
        <source>Invalid class name in archive.</source>
        <translation>아카이브의 클래스 이름이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>만든 날짜</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>The current password entered is invalid. Please try again.</source>
        <translation>입력한 현재 암호가 올바르지 않습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Passwords do not match</source>
        <translation>암호가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Please use English characters</source>
        <translation>영문자를 사용하십시오</translation>
    </message>
    <message>
        <source> - Virtual Keyboard</source>
        <translation> - 가상 키보드</translation>
    </message>
    <message>
        <source>[Select Language]</source>
        <translation>[언어 선택]</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Forgot your password?</source>
        <translation>암호를 잊으셨습니까?</translation>
    </message>
    <message>
        <source>Enter Your Password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Virtual keyboard</source>
        <translation>가상 키보드</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <source>My Vaults</source>
        <translation>내 금고</translation>
    </message>
    <message>
        <source>Add File(s)</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <source>New Vault</source>
        <translation>새 금고</translation>
    </message>
    <message>
        <source>New Flash Drive</source>
        <translation>새 플래시 드라이브</translation>
    </message>
    <message>
        <source>Disconnect Vault</source>
        <translation>금고 연결 끊기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>아이콘</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>자세히</translation>
    </message>
    <message>
        <source>Get Online Support...</source>
        <translation>온라인 지원...</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Save File(s) to</source>
        <translation>파일 저장 위치</translation>
    </message>
    <message>
        <source>Add Existing Vault</source>
        <translation>기존 금고 추가</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>암호 변경</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Check For Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Move to Folder...</source>
        <translation>폴더로 이동...</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Show previous versions</source>
        <translation>이전 버전 표시</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Go Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Backup Vault Data</source>
        <translation>금고 데이터 백업</translation>
    </message>
    <message>
        <source>Restore Vault Data</source>
        <translation>금고 데이터 복원</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>옵션...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Add Sync Peer</source>
        <translation>동기화 대상 추가</translation>
    </message>
    <message>
        <source>Sync Status</source>
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Open with Explorer</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
    <message>
        <source>Backup Vault</source>
        <translation>금고 백업</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>검색...</translation>
    </message>
    <message>
        <source>Main ToolBar</source>
        <translation>기본 도구 모음</translation>
    </message>
    <message>
        <source>Flash Drive</source>
        <translation>플래시 드라이브</translation>
    </message>
    <message>
        <source>Moving Item...</source>
        <translation>항목을 이동하는 중...</translation>
    </message>
    <message>
        <source>can not move</source>
        <translation>이동할 수 없음</translation>
    </message>
    <message>
        <source>Copying file...</source>
        <translation>파일을 복사하는 중...</translation>
    </message>
    <message>
        <source> Yes </source>
        <translation> 예 </translation>
    </message>
    <message>
        <source> No </source>
        <translation> 아니요 </translation>
    </message>
    <message>
        <source>Add a vault here</source>
        <translation>여기에 금고 추가</translation>
    </message>
    <message>
        <source>Add a file or create a folder here</source>
        <translation>여기에 파일을 추가하거나 폴더 만들기</translation>
    </message>
    <message>
        <source>Processing Items...</source>
        <translation>항목을 처리하는 중...</translation>
    </message>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; to &apos;%3&apos;!</source>
        <translation>%1: &apos;%2&apos; → &apos;%3&apos;</translation>
    </message>
    <message>
        <source>There is already an item with the same name in this location. Do you want to replace it?</source>
        <translation>이 위치에 같은 이름의 항목이 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Yes to All</source>
        <translation>모두 예</translation>
    </message>
    <message>
        <source>Failed to move</source>
        <translation>이동 실패</translation>
    </message>
    <message>
        <source>Failed to copy</source>
        <translation>복사 실패</translation>
    </message>
</context>
<context>
    <name>NewDeviceWizard</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Welcome to the new device wizard.

This wizard will guide you through the process of configuring a new stand-alone flash drive.
</source>
        <translation>새 장치 마법사를 시작합니다.

이 마법사는 새 독립형 플래시 드라이브를 구성하는 과정을 안내합니다.
</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </source>
        <translation>QPushButton  {  min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; padding-bottom:4px;} </translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>VYR Brendle is downloading and copying data to make your USB Flash Drive portable. This process may take several minutes</source>
        <translation>VYR Brendle에서 USB 플래시 드라이브를 휴대용으로 만들기 위해 데이터를 다운로드하고 복사하는 중입니다. 이 작업은 몇 분 정도 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Downloading setup files</source>
        <translation>설치 파일을 다운로드하는 중</translation>
    </message>
    <message>
        <source>Copying data to flash drive</source>
        <translation>플래시 드라이브에 데이터를 복사하는 중</translation>
    </message>
    <message>
        <source>Device configured successfully!

You can now close this Wizard and remove the device.</source>
        <translation>장치를 구성했습니다!

이제 이 마법사를 닫고 장치를 제거할 수 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>This flash drive has already been set up. Choose another drive, or use this one by starting the application from it.</source>
        <translation>이 플래시 드라이브는 이미 설정되었습니다. 다른 드라이브를 선택하거나, 이 드라이브에서 응용 프로그램을 시작하여 사용하십시오.</translation>
    </message>
    <message>
        <source>The folder %1 on this flash drive already holds a vault. It is left untouched; add it with &quot;Add an existing vault&quot; or choose another drive.</source>
        <translation>이 플래시 드라이브의 폴더 %1에 이미 금고가 있습니다. 그대로 두었습니다. &quot;기존 금고 추가&quot;로 추가하거나 다른 드라이브를 선택하십시오.</translation>
    </message>
    <message>
        <source>The application package cannot be downloaded.</source>
        <translation>응용 프로그램 패키지를 다운로드할 수 없습니다.</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>응용 프로그램을 플래시 드라이브에 복사할 수 없습니다: %1
드라이브의 공간을 확보하거나 드라이브를 다시 연결한 후 &quot;다시 시도&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>This flash drive has been set up meanwhile; it is left untouched.</source>
        <translation>그 사이에 이 플래시 드라이브가 설정되었습니다. 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>Check the flash drive, then click Retry.</source>
        <translation>플래시 드라이브를 확인한 후 &quot;다시 시도&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>설정 파일 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The vault list %1 cannot be written.</source>
        <translation>금고 목록 %1을(를) 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Timeouts</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Password expiration</source>
        <translation>암호 만료</translation>
    </message>
    <message>
        <source>Expiration in days:</source>
        <translation>만료 기간(일):</translation>
    </message>
    <message>
        <source>0 = Timeout Disabled</source>
        <translation>0 = 시간 제한 사용 안 함</translation>
    </message>
    <message>
        <source>Application timeout</source>
        <translation>응용 프로그램 시간 제한</translation>
    </message>
    <message>
        <source>Timeout in minutes:</source>
        <translation>시간 제한(분):</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>File delete confirmation</source>
        <translation>파일 삭제 확인</translation>
    </message>
    <message>
        <source>Restore to default</source>
        <translation>기본값으로 복원</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>암호화</translation>
    </message>
    <message>
        <source>Preferred encryption method:</source>
        <translation>선호하는 암호화 방법:</translation>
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
        <translation>위치</translation>
    </message>
    <message>
        <source>Mount options</source>
        <translation>마운트 옵션</translation>
    </message>
    <message>
        <source>Mount location</source>
        <translation>마운트 위치</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Favorites Folder</source>
        <translation>즐겨찾기 폴더</translation>
    </message>
    <message>
        <source>Drive Letter</source>
        <translation>드라이브 문자</translation>
    </message>
    <message>
        <source>Backup retention</source>
        <translation>백업 보존</translation>
    </message>
    <message>
        <source>Enable automatic backup retention</source>
        <translation>자동 백업 보존 사용</translation>
    </message>
    <message>
        <source>Keep number of backups:</source>
        <translation>보존할 백업 수:</translation>
    </message>
    <message>
        <source>Backup options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Backup location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Application Data</source>
        <translation>응용 프로그램 데이터</translation>
    </message>
    <message>
        <source>My Documents</source>
        <translation>내 문서</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Enable separate vault password option</source>
        <translation>금고별 암호 옵션 사용</translation>
    </message>
    <message>
        <source>Enabeling this option allows the user to change the password of an individual vault.</source>
        <translation>이 옵션을 사용하면 개별 금고의 암호를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Auto Start</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <source>Start on Login</source>
        <translation>로그인 시 시작</translation>
    </message>
    <message>
        <source>When selected, the application will start each time you login</source>
        <translation>선택하면 로그인할 때마다 응용 프로그램이 시작됩니다</translation>
    </message>
    <message>
        <source>Auto Login</source>
        <translation>자동 로그인</translation>
    </message>
    <message>
        <source>Log in automatically</source>
        <translation>자동으로 로그인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Vaults are not mounted; their files are reached in this window only.</source>
        <translation>금고를 마운트하지 않습니다. 파일은 이 창에서만 접근할 수 있습니다.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted as a folder in %1.</source>
        <translation>불러온 금고는 %1 안의 폴더로 마운트됩니다.</translation>
    </message>
    <message>
        <source>A loaded vault is mounted like a drive of its own, on a folder in %1 that only you can open.</source>
        <translation>불러온 금고는 별도의 드라이브처럼, %1 안에서 본인만 열 수 있는 폴더에 마운트됩니다.</translation>
    </message>
    <message>
        <source>You will need to restart the application for these changes to take effect</source>
        <translation>변경 내용을 적용하려면 응용 프로그램을 다시 시작해야 합니다</translation>
    </message>
</context>
<context>
    <name>PackageAppCopier</name>
    <message>
        <source>The file %1 on the drive cannot be replaced.</source>
        <translation>드라이브의 파일 %1을(를) 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created on the drive.</source>
        <translation>드라이브에 폴더 %1을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The downloaded package holds no application.</source>
        <translation>다운로드한 패키지에 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Error writing %1: %2</source>
        <translation>%1 쓰기 오류: %2</translation>
    </message>
    <message>
        <source>Error opening %1: %2</source>
        <translation>%1 열기 오류: %2</translation>
    </message>
    <message>
        <source>Error reading %1: %2</source>
        <translation>%1 읽기 오류: %2</translation>
    </message>
    <message>
        <source>the data did not reach the drive</source>
        <translation>데이터가 드라이브에 기록되지 않았습니다</translation>
    </message>
</context>
<context>
    <name>PasswordRules</name>
    <message>
        <source>With this key derivation a password needs at least 12 characters chosen at random, or five random words.</source>
        <translation>이 키 파생 방식에서는 암호에 무작위로 고른 12자 이상 또는 무작위 단어 5개가 필요합니다.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Copying Item...</source>
        <translation>항목을 복사하는 중...</translation>
    </message>
</context>
<context>
    <name>QCoreApplication::QCoreApplication</name>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Add a Vault</source>
        <translation>금고 추가</translation>
    </message>
</context>
<context>
    <name>RestoreWizard</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Welcome to the restore wizard.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;This wizard will guide you through the process of restoring current data from a previous backup.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원 마법사를 시작합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;이 마법사는 이전 백업에서 현재 데이터를 복원하는 과정을 안내합니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please choose the location to be restored from the backup file and click &apos;Next&apos; to proceed.</source>
        <translation>백업 파일에서 복원할 위치를 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please select the backup to be restored and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;복원할 백업을 선택하고 &apos;다음&apos;을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>경과 기간</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The encryption key for the selected backup is not available. &lt;/p&gt;&lt;p&gt;A copy of the key is present in the backup, but is protected by a password.&lt;/p&gt;&lt;p&gt;Please enter the password that was in use when the backup was made and click &apos;Next&apos; to proceed.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택한 백업의 암호화 키를 사용할 수 없습니다. &lt;/p&gt;&lt;p&gt;키의 사본이 백업에 있지만 암호로 보호되어 있습니다.&lt;/p&gt;&lt;p&gt;백업을 만들 때 사용하던 암호를 입력하고 &apos;다음&apos;을 클릭하여 계속하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Password:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;암호:&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;You have entered an incorrect password. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;잘못된 암호를 입력했습니다. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Please go back and try again.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;뒤로 돌아가서 다시 시도하십시오.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;By clicking &apos;Restore&apos; you will replace all data in the selected vault with data from the backup.&lt;/p&gt;&lt;p&gt;Click &apos;Back&apos; if any changes are needed before proceeding.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&apos;복원&apos;을 클릭하면 선택한 금고의 모든 데이터가 백업의 데이터로 바뀝니다.&lt;/p&gt;&lt;p&gt;계속하기 전에 변경할 내용이 있으면 &apos;뒤로&apos;를 클릭하십시오.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Restoring backup data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;백업 데이터를 복원하는 중입니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;There are no other backup files available.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;사용할 수 있는 다른 백업 파일이 없습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Data restored succesfully!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;You can now close this Wizard and access the restored data.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;데이터를 복원했습니다!&lt;br/&gt;&lt;/p&gt;&lt;p&gt;이제 이 마법사를 닫고 복원된 데이터에 접근할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;br/&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Restored vault</source>
        <translation>복원된 금고</translation>
    </message>
    <message>
        <source>Select the vault to restore</source>
        <translation>복원할 금고 선택</translation>
    </message>
    <message>
        <source>Other unlisted vault</source>
        <translation>목록에 없는 다른 금고</translation>
    </message>
    <message>
        <source>%1 Days ago</source>
        <translation>%1일 전</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>어제</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>the backup cannot be read with this key</source>
        <translation>이 키로는 백업을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the backup&apos;s index cannot be read with this key</source>
        <translation>이 키로는 백업 색인을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Please choose the folder where you want to save the vault.</source>
        <translation>금고를 저장할 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>The backup could not be restored: %1</source>
        <translation>백업을 복원할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>the vault name cannot be used as a folder name</source>
        <translation>금고 이름을 폴더 이름으로 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>the vault folder is not available</source>
        <translation>금고 폴더를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>폴더 %1을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <source>the backup folder does not exist</source>
        <translation>백업 폴더가 없습니다</translation>
    </message>
    <message>
        <source>not every file could be copied</source>
        <translation>일부 파일을 복사할 수 없습니다</translation>
    </message>
    <message>
        <source>the vault folder %1 cannot be replaced</source>
        <translation>금고 폴더 %1을(를) 바꿀 수 없습니다</translation>
    </message>
    <message>
        <source>the vault cannot be added</source>
        <translation>금고를 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>the restored vault cannot be loaded</source>
        <translation>복원된 금고를 불러올 수 없습니다</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>the vault is open on the computer &quot;%1&quot;; close it there first</source>
        <translation>금고가 &quot;%1&quot; 컴퓨터에서 열려 있습니다. 먼저 그곳에서 닫으십시오</translation>
    </message>
    <message>
        <source>the vault is open on another computer; close it there first</source>
        <translation>금고가 다른 컴퓨터에서 열려 있습니다. 먼저 그곳에서 닫으십시오</translation>
    </message>
</context>
<context>
    <name>RestoteItemDialog</name>
    <message>
        <source>Select a file to restore below:</source>
        <translation>아래에서 복원할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <source>Restore </source>
        <translation>복원 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>%1 (Revision %2) </source>
        <translation>%1 (리비전 %2) </translation>
    </message>
    <message>
        <source>The previous version could not be restored: %1</source>
        <translation>이전 버전을 복원할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>취소됨</translation>
    </message>
    <message>
        <source>the current content could not be kept as a previous version</source>
        <translation>현재 내용을 이전 버전으로 보관할 수 없습니다</translation>
    </message>
    <message>
        <source>The current content of %1 (modified %2) will be replaced, and this vault keeps no copy of it. Do you want to restore the previous version?</source>
        <translation>%1의 현재 내용(수정한 날짜: %2)이 대체되며, 이 금고에는 그 사본이 남지 않습니다. 이전 버전을 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>The previous version was restored, but the copy of %1 that is open in its program could not take the restored content. If that copy is saved, it replaces the restored content again.</source>
        <translation>이전 버전을 복원했지만, 해당 프로그램에서 열려 있는 %1 사본에 복원된 내용을 반영할 수 없습니다. 그 사본을 저장하면 복원된 내용이 다시 대체됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdateAvailableDialog</name>
    <message>
        <source>VYR Brendle - New Version Available</source>
        <translation>VYR Brendle - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>the server answered with status %1</source>
        <translation>서버가 상태 %1(으)로 응답했습니다</translation>
    </message>
</context>
<context>
    <name>UpdateConfigDialog</name>
    <message>
        <source>VYR Brendle - Updates configuration</source>
        <translation>VYR Brendle - 업데이트 설정</translation>
    </message>
    <message>
        <source>How often do you want to check for updates?</source>
        <translation>업데이트를 얼마나 자주 확인하시겠습니까?</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>매주 한 번</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2주마다</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>매월 한 번</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Check for updates now</source>
        <translation>지금 업데이트 확인</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Thank you for using %1
You are using %1 %2. There are currently no updates available.
Please try again later.</source>
        <translation>%1을(를) 사용해 주셔서 감사합니다
현재 %1 %2을(를) 사용 중입니다. 지금은 사용 가능한 업데이트가 없습니다.
나중에 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The update check failed: %1</source>
        <translation>업데이트 확인에 실패했습니다: %1</translation>
    </message>
    <message>
        <source> - New Version Available</source>
        <translation> - 새 버전 사용 가능</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>No update server is configured for this build, so it cannot check for updates.</source>
        <translation>이 빌드에는 업데이트 서버가 설정되어 있지 않아 업데이트를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateDownloader</name>
    <message>
        <source>the folder is not private</source>
        <translation>폴더가 비공개가 아닙니다</translation>
    </message>
    <message>
        <source>only secure (https) addresses are downloaded</source>
        <translation>보안(https) 주소만 다운로드합니다</translation>
    </message>
    <message>
        <source>too many redirections</source>
        <translation>리디렉션이 너무 많습니다</translation>
    </message>
    <message>
        <source>redirected to an address that is not secure</source>
        <translation>보안되지 않은 주소로 리디렉션되었습니다</translation>
    </message>
    <message>
        <source>the file on the server is larger than %1 KiB</source>
        <translation>서버의 파일이 %1 KiB를 초과합니다</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the received data passed the limit of %1 KiB</source>
        <translation>받은 데이터가 %1 KiB 제한을 초과했습니다</translation>
    </message>
    <message>
        <source>The offered version %1 is not newer than this version (%2). Nothing was downloaded.</source>
        <translation>제공된 버전 %1은(는) 이 버전(%2)보다 최신 버전이 아닙니다. 아무것도 다운로드하지 않았습니다.</translation>
    </message>
    <message>
        <source>the server sent the file encoded (%1)</source>
        <translation>서버가 파일을 인코딩하여 보냈습니다(%1)</translation>
    </message>
</context>
<context>
    <name>Utils</name>
    <message>
        <source>Start synchronizing files now.</source>
        <translation>지금 파일 동기화를 시작합니다.</translation>
    </message>
    <message>
        <source>There are %1 file(s) to be synchronized.</source>
        <translation>동기화할 파일이 %1개 있습니다.</translation>
    </message>
</context>
<context>
    <name>VYRBrowseFolderDialog</name>
    <message>
        <source>Select a target folder:</source>
        <translation>대상 폴더 선택:</translation>
    </message>
</context>
<context>
    <name>VYRCryptoThread</name>
    <message>
        <source>Cannot open file for read %1
Error: %2</source>
        <translation>읽기용으로 파일 %1을(를) 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>Cannot open file for write %1
Error: %2</source>
        <translation>쓰기용으로 파일 %1을(를) 열 수 없습니다
오류: %2</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>폴더입니다</translation>
    </message>
</context>
<context>
    <name>VYRFile</name>
    <message>
        <source>File without a container.</source>
        <translation>컨테이너가 없는 파일입니다.</translation>
    </message>
    <message>
        <source>File [%1] is locked.
Please close the application which is locking that file and then try again.</source>
        <translation>파일 [%1]이(가) 잠겨 있습니다.
파일을 잠근 응용 프로그램을 닫은 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>파일 %1이(가) 없습니다</translation>
    </message>
    <message>
        <source>The file [%1] is invalid and cannot be opened or decrypted. It is either corrupt, been tampered with or belongs to another license.
You can either delete the file reference or check if the drive is connected and try again.</source>
        <translation>파일 [%1]이(가) 잘못되어 열거나 암호를 해독할 수 없습니다. 파일이 손상되었거나, 변조되었거나, 다른 라이선스에 속한 파일입니다.
파일 참조를 삭제하거나, 드라이브가 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>VYRFileSystem</name>
    <message>
        <source>&quot;%1&quot; could not be moved: the vault &quot;%2&quot; could not be written (%3). It stays where it was.</source>
        <translation>&quot;%1&quot;을(를) 이동할 수 없습니다: 금고 &quot;%2&quot;에 쓸 수 없습니다(%3). 원래 위치에 그대로 있습니다.</translation>
    </message>
</context>
<context>
    <name>VYRFileWatcher</name>
    <message>
        <source>The vault file of the edited copy %1 no longer exists. The copy was kept so that your changes are not lost.</source>
        <translation>편집한 사본 %1의 금고 파일이 더 이상 없습니다. 변경 내용이 손실되지 않도록 사본을 보관했습니다.</translation>
    </message>
    <message>
        <source>These edited copies could not be stored in the vault and were kept:
%1

%2</source>
        <translation>다음 편집한 사본은 금고에 저장할 수 없어 보관했습니다:
%1

%2</translation>
    </message>
</context>
<context>
    <name>VYRItemContainer</name>
    <message>
        <source>Updating folder info</source>
        <translation>폴더 정보 업데이트 중</translation>
    </message>
    <message>
        <source>Folders cannot be nested more than %1 levels deep.</source>
        <translation>폴더는 %1단계보다 깊이 중첩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VYRProgressDialog</name>
    <message>
        <source>Encrypting...</source>
        <translation>암호화하는 중...</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:    0.00 minutes</source>
        <translation>예상 남은 시간:    0.00분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Estimated Time to Complete:</source>
        <translation>예상 남은 시간:</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;h3 align=&quot;center&quot;&gt;최종 사용자 사용권 계약&lt;/h3&gt;&lt;p&gt;VYR Brendle을 사용하기 전에 이 계약을 주의 깊게 읽으십시오. 아래 확인란을 선택하면 계약 조건에 동의하는 것입니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 사용권.&lt;/b&gt; 사용자는 본인의 컴퓨터와 본인이 소유한 USB 플래시 드라이브에 본인의 용도로 소프트웨어를 설치하고 사용할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 제한.&lt;/b&gt; 소프트웨어를 대여, 임대 또는 판매할 수 없으며 소유권 표시를 제거할 수 없습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. 사용자 데이터.&lt;/b&gt; 파일은 암호에서 파생된 키로 암호화됩니다. 제조사를 포함한 누구도 그 암호 없이 파일을 복구할 수 없습니다. 암호를 안전하게 보관하십시오.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 보증 없음.&lt;/b&gt; 소프트웨어는 어떠한 보증도 없이 있는 그대로 제공됩니다. 중요한 파일의 사본을 보관하십시오.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 책임의 제한.&lt;/b&gt; 법률이 허용하는 범위에서 제조사는 소프트웨어 사용으로 인한 데이터 손실, 이익 손실 또는 기타 손해에 대해 책임지지 않습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 종료.&lt;/b&gt; 사용자가 조건을 지키지 않으면 이 사용권은 종료되며, 이 경우 소프트웨어의 모든 사본을 제거해야 합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I accept the license terms</source>
        <translation>사용권 조건에 동의합니다</translation>
    </message>
    <message>
        <source>Install on this computer</source>
        <translation>이 컴퓨터에 설치</translation>
    </message>
    <message>
        <source>hostname:</source>
        <translation>호스트 이름:</translation>
    </message>
    <message>
        <source>id:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Install on this Flash Drive</source>
        <translation>이 플래시 드라이브에 설치</translation>
    </message>
    <message>
        <source>Please select a USB Drive from the list below </source>
        <translation>아래 목록에서 USB 드라이브를 선택하십시오 </translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Hardware ID</source>
        <translation>하드웨어 ID</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Create Password</source>
        <translation>암호 만들기</translation>
    </message>
    <message>
        <source>Create your password:</source>
        <translation>암호를 만드십시오:</translation>
    </message>
    <message>
        <source>Confirm your password:</source>
        <translation>암호를 확인하십시오:</translation>
    </message>
    <message>
        <source>Password Hint: (optional)</source>
        <translation>암호 힌트: (선택 사항)</translation>
    </message>
    <message>
        <source>Use more than 6 characters</source>
        <translation>6자보다 길게 사용</translation>
    </message>
    <message>
        <source>Use upper- and lower case characters</source>
        <translation>대문자와 소문자 사용</translation>
    </message>
    <message>
        <source>Use numeric and alpha numeric characters</source>
        <translation>숫자와 문자 사용</translation>
    </message>
    <message>
        <source>Use special characters (#, $, !, %, &amp;&amp;, ^, *)</source>
        <translation>특수 문자 사용 (#, $, !, %, &amp;&amp;, ^, *)</translation>
    </message>
    <message>
        <source>Copying VYR Brendle to the USB flash drive</source>
        <translation>VYR Brendle을 USB 플래시 드라이브에 복사하는 중</translation>
    </message>
    <message>
        <source>Setup Complete</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>Previous Step</source>
        <translation>이전 단계</translation>
    </message>
    <message>
        <source>Next Step</source>
        <translation>다음 단계</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Enter your password to unlock the vault:</source>
        <translation>금고 잠금을 해제하려면 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>The folder %1 already holds a vault. Use &quot;Add an existing vault&quot; to add it to your vaults.</source>
        <translation>폴더 %1에 이미 금고가 있습니다. &quot;기존 금고 추가&quot;를 사용하여 금고 목록에 추가하십시오.</translation>
    </message>
    <message>
        <source>Unable to write vault structure. This program cannot continue.</source>
        <translation>금고 구조를 쓸 수 없습니다. 프로그램을 계속할 수 없습니다.</translation>
    </message>
    <message>
        <source>A vault already exists on the flash drive. Do you want to use that vault?</source>
        <translation>플래시 드라이브에 이미 금고가 있습니다. 그 금고를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault list could not be written. Nothing was set up; check that the settings folders can be written and try again.</source>
        <translation>금고 목록을 쓸 수 없습니다. 아무것도 설정되지 않았습니다. 설정 폴더에 쓸 수 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>No index file was found for this vault. Please run repair!</source>
        <translation>이 금고의 색인 파일을 찾을 수 없습니다. 복구를 실행하십시오!</translation>
    </message>
    <message>
        <source>A vault already exists on your computer. Do you want to use that vault?</source>
        <translation>컴퓨터에 이미 금고가 있습니다. 그 금고를 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>The application could not be copied to the flash drive: %1
Free some space on the drive or plug it in again, then click Retry.</source>
        <translation>응용 프로그램을 플래시 드라이브에 복사할 수 없습니다: %1
드라이브의 공간을 확보하거나 드라이브를 다시 연결한 후 &quot;다시 시도&quot;를 클릭하십시오.</translation>
    </message>
    <message>
        <source>The vault in %1 is open in another copy of the program or on another computer, so it was not added. Close it there, then add it with &quot;Add an existing vault&quot;.</source>
        <translation>%1의 금고가 다른 프로그램 사본이나 다른 컴퓨터에서 열려 있어 추가하지 않았습니다. 그곳에서 닫은 다음 &quot;기존 금고 추가&quot;로 추가하십시오.</translation>
    </message>
    <message>
        <source>That is not the correct password for this vault. A vault folder opens with the password it was made with, or the one last set in its properties (&quot;Set Vault Password&quot;): changing your password does not change it. Do you want to try again?</source>
        <translation>이 금고의 올바른 암호가 아닙니다. 금고 폴더는 만들 때 사용한 암호나 속성에서 마지막으로 설정한 암호(&quot;금고 암호 설정&quot;)로 열립니다. 암호를 변경해도 이 암호는 바뀌지 않습니다. 다시 시도하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>VYRSearchModel</name>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>VYRSync</name>
    <message>
        <source>Starting synchronization on %1 %2 to %3</source>
        <translation>%1 %2에서 %3(으)로 동기화를 시작하는 중</translation>
    </message>
    <message>
        <source>Sync failed: the peer does not exist</source>
        <translation>동기화 실패: 동기화 대상이 없습니다</translation>
    </message>
    <message>
        <source>Failed to read sync state file</source>
        <translation>동기화 상태 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <source>Skipped %1: the name cannot be used on both sides</source>
        <translation>%1 건너뜀: 이 이름은 양쪽에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Copy of %1 failed: %2</source>
        <translation>%1 복사 실패: %2</translation>
    </message>
    <message>
        <source>cannot create the folder</source>
        <translation>폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>Copy %1 from vault to disk %2</source>
        <translation>%1을(를) 금고에서 디스크로 복사 %2</translation>
    </message>
    <message>
        <source>not found in the vault</source>
        <translation>금고에서 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Copy %1 from disk to vault %2</source>
        <translation>%1을(를) 디스크에서 금고로 복사 %2</translation>
    </message>
    <message>
        <source>no folder for it in the vault</source>
        <translation>금고에 해당 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Failed to write sync state file</source>
        <translation>동기화 상태 파일을 쓰지 못했습니다</translation>
    </message>
    <message>
        <source>Starting...</source>
        <translation>시작하는 중...</translation>
    </message>
    <message>
        <source>No synchronization peers defined.</source>
        <translation>정의된 동기화 대상이 없습니다.</translation>
    </message>
    <message>
        <source>Starting scan on %1 %2 to %3</source>
        <translation>%1 %2에서 %3(으)로 검사를 시작하는 중</translation>
    </message>
    <message>
        <source>The sync state file was damaged: files are only copied this time, nothing is deleted</source>
        <translation>동기화 상태 파일이 손상되었습니다: 이번에는 파일을 복사만 하고 아무것도 삭제하지 않습니다</translation>
    </message>
    <message>
        <source>The list of synchronization peers of this vault is damaged. Recreate it to synchronize again, then add the peers anew.</source>
        <translation>이 금고의 동기화 대상 목록이 손상되었습니다. 다시 동기화하려면 목록을 다시 만든 후 동기화 대상을 새로 추가하십시오.</translation>
    </message>
    <message>
        <source>Skipped %1: symbolic links are not synchronized</source>
        <translation>%1 건너뜀: 심볼릭 링크는 동기화되지 않습니다</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds a symbolic link in its place</source>
        <translation>금고의 %1 건너뜀: 디스크의 해당 위치에 심볼릭 링크가 있습니다</translation>
    </message>
    <message>
        <source>Skipped %1: only regular files and folders are synchronized</source>
        <translation>%1 건너뜀: 일반 파일과 폴더만 동기화됩니다</translation>
    </message>
    <message>
        <source>Skipped %1 in the vault: the disk holds no regular file or folder in its place</source>
        <translation>금고의 %1 건너뜀: 디스크의 해당 위치에 일반 파일이나 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Skipped %1: folders nested more than %2 levels deep are not synchronized</source>
        <translation>%1 건너뜀: %2단계보다 깊이 중첩된 폴더는 동기화되지 않습니다</translation>
    </message>
    <message>
        <source>Sync failed: the vault folder %1 could not be read</source>
        <translation>동기화 실패: 금고 폴더 %1을(를) 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>Not copied: %1 differs between the vault and the disk, but both sides have the same modification time</source>
        <translation>복사하지 않음: %1이(가) 금고와 디스크에서 서로 다르지만 양쪽의 수정 시간이 같습니다</translation>
    </message>
</context>
<context>
    <name>VYRSyncProgressDialog</name>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization progress:</source>
        <translation>동기화 진행률:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source> - Synchronization</source>
        <translation> - 동기화</translation>
    </message>
    <message>
        <source>No items is synced</source>
        <translation>동기화된 항목이 없습니다</translation>
    </message>
    <message>
        <source>Synchronizing vault %1 of %2</source>
        <translation>금고 동기화 중 (%1/%2)</translation>
    </message>
    <message>
        <source>Synchronization completed, but some items could not be copied. The list shows which.</source>
        <translation>동기화가 완료되었지만 일부 항목을 복사할 수 없습니다. 목록에 표시됩니다.</translation>
    </message>
    <message>
        <source>Synchronization completed successfully.</source>
        <translation>동기화가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Repair completed successfully.</source>
        <translation>복구가 완료되었습니다.</translation>
    </message>
    <message>
        <source>The file listed below will be permanently deleted. Do you wish to continue?
You will not be able to recover this file if you continue.

 %1</source>
        <translation>아래 파일이 영구적으로 삭제됩니다. 계속하시겠습니까?
계속하면 이 파일을 복구할 수 없습니다.

 %1</translation>
    </message>
    <message>
        <source> - File Deletion Verification</source>
        <translation> - 파일 삭제 확인</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Don&apos;t Delete</source>
        <translation>삭제 안 함</translation>
    </message>
    <message>
        <source>Remember my choice and don&apos;t ask again</source>
        <translation>선택을 기억하고 다시 묻지 않음</translation>
    </message>
    <message>
        <source>Could not delete from vault %1: %2</source>
        <translation>금고 %1에서 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not delete from vault %1</source>
        <translation>금고 %1에서 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Folder %1 is not empty and was kept</source>
        <translation>폴더 %1이(가) 비어 있지 않아 보관했습니다</translation>
    </message>
    <message>
        <source>Could not delete from disk %1</source>
        <translation>디스크 %1에서 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Synchronization could not be completed. The list shows why.</source>
        <translation>동기화를 완료할 수 없습니다. 목록에 이유가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>VYRSyncStatusDialog</name>
    <message>
        <source> - Vault </source>
        <translation> - 금고 </translation>
    </message>
    <message>
        <source> synchronization status</source>
        <translation> 동기화 상태</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>새로 고치는 중...</translation>
    </message>
</context>
<context>
    <name>VYRTreeWidget</name>
    <message>
        <source>InProgress</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>완료!</translation>
    </message>
</context>
<context>
    <name>VYRVault</name>
    <message>
        <source>Items to be copied from Vault to Disk:</source>
        <translation>금고에서 디스크로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be copied from Disk to Vault:</source>
        <translation>디스크에서 금고로 복사할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Disk:</source>
        <translation>디스크에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Items to be deleted from Vault:</source>
        <translation>금고에서 삭제할 항목:</translation>
    </message>
    <message>
        <source>Vault is synchronized</source>
        <translation>금고가 동기화되었습니다</translation>
    </message>
    <message>
        <source>no random numbers could be had for the encryption</source>
        <translation>암호화에 사용할 난수를 얻을 수 없습니다</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>파일을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>the vault is not loaded</source>
        <translation>금고를 불러오지 않았습니다</translation>
    </message>
    <message>
        <source>the vault has no folder</source>
        <translation>금고에 폴더가 없습니다</translation>
    </message>
    <message>
        <source>the vault folder or its version file is gone</source>
        <translation>금고 폴더 또는 해당 버전 파일이 없습니다</translation>
    </message>
    <message>
        <source>Items that differ, dated the same on both sides (not copied):</source>
        <translation>서로 다르지만 양쪽 날짜가 같은 항목(복사하지 않음):</translation>
    </message>
    <message>
        <source>the vault folder was replaced by another folder</source>
        <translation>금고 폴더가 다른 폴더로 바뀌었습니다</translation>
    </message>
    <message>
        <source>another copy of the program saved the vault while this one had no lock on it</source>
        <translation>이 사본이 금고를 잠그지 않은 동안 다른 프로그램 사본이 금고를 저장했습니다</translation>
    </message>
    <message>
        <source>the disk is full: there is no room for the file that keeps other copies of the program from writing the vault at the same time</source>
        <translation>디스크가 가득 찼습니다: 다른 프로그램 사본이 동시에 금고에 쓰지 못하게 하는 파일을 둘 공간이 없습니다</translation>
    </message>
    <message>
        <source>the vault is now open in another running copy of the program on this computer (%1)</source>
        <translation>금고가 이제 이 컴퓨터에서 실행 중인 다른 프로그램 사본에서 열려 있습니다(%1)</translation>
    </message>
    <message>
        <source>the vault is now open on the computer &quot;%1&quot;</source>
        <translation>금고가 이제 &quot;%1&quot; 컴퓨터에서 열려 있습니다</translation>
    </message>
    <message>
        <source>the vault is now open on another computer</source>
        <translation>금고가 이제 다른 컴퓨터에서 열려 있습니다</translation>
    </message>
</context>
<context>
    <name>VaultPasswordDialog</name>
    <message>
        <source>Please enter a new password to encrypt the key:</source>
        <translation>키를 암호화할 새 암호를 입력하십시오:</translation>
    </message>
    <message>
        <source>Re-enter the new password:</source>
        <translation>새 암호를 다시 입력하십시오:</translation>
    </message>
</context>
<context>
    <name>VaultRepair</name>
    <message>
        <source>Could not read %1; the file is kept as it is</source>
        <translation>%1을(를) 읽을 수 없습니다. 파일은 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 names no item; the file is kept as it is</source>
        <translation>%1은(는) 어떤 항목도 가리키지 않습니다. 파일은 그대로 둡니다</translation>
    </message>
    <message>
        <source>%1 holds a name that cannot be used; the file is kept as it is</source>
        <translation>%1에 사용할 수 없는 이름이 있습니다. 파일은 그대로 둡니다</translation>
    </message>
    <message>
        <source>Start repair index file</source>
        <translation>색인 파일 복구 시작</translation>
    </message>
    <message>
        <source>The vault was closed; nothing was changed</source>
        <translation>금고가 닫혔습니다. 변경된 내용이 없습니다</translation>
    </message>
    <message>
        <source>Repair cancelled; nothing was changed</source>
        <translation>복구가 취소되었습니다. 변경된 내용이 없습니다</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>The vault is in use: %1</source>
        <translation>금고가 사용 중입니다: %1</translation>
    </message>
    <message>
        <source>%1 could not be checked and is kept</source>
        <translation>%1을(를) 확인할 수 없어 보관합니다</translation>
    </message>
    <message>
        <source>The vault could not be repaired: %1</source>
        <translation>금고를 복구할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The new index could not be written</source>
        <translation>새 색인을 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Vir_KeyPad_Dialog</name>
    <message>
        <source>Virtual Keypad</source>
        <translation>가상 키패드</translation>
    </message>
    <message>
        <source>Show Plain Text</source>
        <translation>일반 텍스트 표시</translation>
    </message>
    <message>
        <source>Security Level</source>
        <translation>보안 수준</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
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
        <translation>재설정</translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full path:</source>
        <translation>전체 경로:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>VyrVaultProperty</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Vault version:</source>
        <translation>금고 버전:</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
    <message>
        <source>Type of encryption:</source>
        <translation>암호화 유형:</translation>
    </message>
    <message>
        <source>Total number of files:</source>
        <translation>전체 파일 수:</translation>
    </message>
    <message>
        <source>Total storage space:</source>
        <translation>전체 저장 공간:</translation>
    </message>
    <message>
        <source>Full Physical Path:</source>
        <translation>전체 물리적 경로:</translation>
    </message>
    <message>
        <source>Set Vault Password</source>
        <translation>금고 암호 설정</translation>
    </message>
    <message>
        <source>Repair vault</source>
        <translation>금고 복구</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Synchronization peers:</source>
        <translation>동기화 대상:</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>호스트</translation>
    </message>
    <message>
        <source>Local folder</source>
        <translation>로컬 폴더</translation>
    </message>
    <message>
        <source>Vault folder</source>
        <translation>금고 폴더</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Versioning</source>
        <translation>버전 관리</translation>
    </message>
    <message>
        <source>Enable versioning</source>
        <translation>버전 관리 사용</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>amount of versions</source>
        <translation>버전 수</translation>
    </message>
    <message>
        <source>Set Vault Versions</source>
        <translation>금고 버전 설정</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Please choose a folder to synchronise with:</source>
        <translation>동기화할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>The vault password could not be stored. The vault still opens as before.</source>
        <translation>금고 암호를 저장할 수 없습니다. 금고는 이전과 같이 열립니다.</translation>
    </message>
    <message>
        <source>Please try again and enter a password</source>
        <translation>다시 시도하여 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Do you want to upgrade the vault to the most recent version?</source>
        <translation>금고를 최신 버전으로 업그레이드하시겠습니까?</translation>
    </message>
    <message>
        <source>The vault could not be upgraded. It is left as it was.</source>
        <translation>금고를 업그레이드할 수 없습니다. 이전 상태 그대로입니다.</translation>
    </message>
    <message>
        <source>The vault could not be repaired; it was left as it was. The repair window lists the reason.</source>
        <translation>금고를 복구할 수 없어 그대로 두었습니다. 복구 창에 이유가 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>orvale_howto</name>
    <message>
        <source>Data Protection</source>
        <translation>데이터 보호</translation>
    </message>
    <message>
        <source>4 ways to protect your files</source>
        <translation>파일을 보호하는 4가지 방법</translation>
    </message>
    <message>
        <source>Drag and drop files onto main screen</source>
        <translation>파일을 기본 화면으로 끌어다 놓기</translation>
    </message>
    <message>
        <source>Copy and paste files onto main screen</source>
        <translation>파일을 복사하여 기본 화면에 붙여넣기</translation>
    </message>
    <message>
        <source>Ctrl-C / Ctrl-V</source>
        <translation>Ctrl-C / Ctrl-V</translation>
    </message>
    <message>
        <source>Click &apos;Add files&apos; button to browse and add files</source>
        <translation>&apos;파일 추가&apos; 단추를 클릭하여 파일을 찾아 추가</translation>
    </message>
    <message>
        <source>Use Backup Data to safeguard your data against loss</source>
        <translation>데이터 백업을 사용하여 데이터 손실 방지</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>다시 표시 안 함</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
</context>
</TS>
