<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>시작/일시 정지</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>카운터 초기화</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>1분 미루기</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>5분 미루기</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>지정한 시간만큼 미루기</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>모드 전환</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>환경설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Orvanti Dozel 끝내기</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>작업 %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>휴식 %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1시간</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1분</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1초</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - 환경설정</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - 알림</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>버전 </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>기본 이메일 프로그램을 열어 이메일을 작성합니다</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>기본 웹 브라우저에서 프로그램 웹사이트를 엽니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>마우스/키보드 입력이 없는 시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>분</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>카운터 다시 시작</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>카운터 일시 정지</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>적용 후 숨기기</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>변경 사항을 저장하고 창을 숨깁니다 (프로그램은 알림 영역의 아이콘으로 열 수 있습니다)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>프로그램 시작 시 이 창 표시</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>작업 시간:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>휴식 시간:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>미루기:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>변경 사항 저장</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>이 방법으로 일시 정지한 카운터는 마우스나 키보드를 사용하면 다시 시작됩니다.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>작업</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>휴식</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>작업 시간이 시작될 때 메시지 표시</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>휴식 시간이 시작될 때 메시지 표시</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>사용자 메시지 (비워 두면 기본 메시지)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>창 배경색</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>클릭하여 색 선택</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>작업 시간이 시작될 때 소리 재생</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>휴식 시간이 시작될 때 소리 재생</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>메시지 소리 내어 읽기</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>재생</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>음량</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>모두 선택(&amp;A)</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>컴퓨터에서 잠시 쉴 시간입니다!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>휴식 시간이 끝났습니다. 이제 컴퓨터를 다시 사용해도 됩니다.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>미루기는 작업 또는 휴식 모드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>알림 영역에 Orvanti Dozel 아이콘이 보일 것입니다. 아이콘을 클릭하면 프로그램 메뉴가 열립니다.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>이 프로그램에는 시스템 트레이(알림 영역)가 있는 데스크톱이 필요합니다.</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>변경 사항을 반영하도록 카운터를 초기화할까요?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>사용자 설명서를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>사용자 설명서를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>설정을 &quot;%1&quot;에 저장하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel은 종료될 때까지 현재 설정으로 계속 동작합니다.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>로그인 항목 &quot;%1&quot;을(를) 변경하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Orvanti Dozel 시계</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>작업 시간 길이</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>휴식 시간 길이</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>미루기 시간 길이</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>선택한 작업 시간</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>선택한 휴식 시간</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>선택한 미루기 시간</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>작업 시간 늘리기</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>작업 시간 줄이기</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>휴식 시간 늘리기</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>휴식 시간 줄이기</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>미루기 시간 늘리기</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>미루기 시간 줄이기</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>작업 소리 음량</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>휴식 소리 음량</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>작업 소리 음량 수준</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>휴식 소리 음량 수준</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>작업 소리</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>휴식 소리</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>사용자 작업 메시지</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>사용자 휴식 메시지</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>입력 없는 시간(분)</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>입력이 없을 때</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>작업 메시지 배경색</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>휴식 메시지 배경색</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>메시지와 소리</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>색 선택:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>이 프로그램에는 시스템 트레이(알림 영역)가 있는 데스크톱이 필요합니다. GNOME에서는 gnome-shell-extension-appindicator를 설치하고 다시 로그인한 뒤 AppIndicator 확장을 켜십시오.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>사용자 설명서를 열 수 없습니다. PDF 뷰어로 &quot;%1&quot; 파일을 여십시오.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>컴퓨터에서 정기적으로 휴식을 취하도록 알려 줍니다</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>프로그램 자신의 경로를 알 수 없습니다</translation>
    </message>
</context>
</TS>
