<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Iniciar/Pausar</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Repor o contador</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Adiar 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Adiar 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Adiar o tempo escolhido</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Mudar de modo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sítio web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Sair do Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Trabalho %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Pausa %1</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>A duration in hours and minutes, in the status title (&quot;Work 1h 30m&quot;) and beside the preferences&apos; period sliders. %1 is the hours, %2 the minutes. Write the hours as &quot;%1h&quot; does, with the same spacing.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>A duration in whole hours, in the status title (&quot;Work 2h&quot;) and beside the preferences&apos; period sliders. %1 is the hours.</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1m</source>
        <extracomment>A duration in minutes, in the status title (&quot;Work 59m&quot;) and beside the preferences&apos; period sliders. %1 is the minutes.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>The seconds left in the last minute of a period, in the status title (&quot;Work 45s&quot;). Keep it short: the panel has little room.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferências</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notificação</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Abre a aplicação de correio eletrónico predefinida para escrever uma mensagem</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Abre o navegador predefinido no sítio web da aplicação</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Sem atividade do rato/teclado durante</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Reiniciar o contador</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pausar o contador</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Aplicar e ocultar</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Guarda as alterações e oculta a janela (a aplicação continua acessível pelo ícone na área de notificação)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Mostrar esta janela ao iniciar</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Iniciar ao entrar na sessão</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Trabalho:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Pausa:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Adiar:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar as alterações</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Se pausar o contador desta forma, ele recomeça quando o rato ou o teclado forem utilizados.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Mostrar mensagem ao começar o trabalho</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mostrar mensagem ao começar a pausa</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Mensagem personalizada (em branco para a predefinida)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Cor de fundo da janela</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Clique para escolher a cor</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Tocar um som ao começar o trabalho</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Tocar um som ao começar a pausa</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Ler em voz alta</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Ficheiro</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anular</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>Está na hora de fazer uma pausa do computador!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>A pausa terminou, já pode voltar a utilizar o computador.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Só é possível adiar durante o trabalho ou a pausa.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>O ícone do Orvanti Dozel deve aparecer na área de notificação. Clique nele para abrir o menu da aplicação.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Esta aplicação requer um ambiente de trabalho com área de notificação (tabuleiro do sistema).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>Pretende repor o contador para aplicar as alterações?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>O manual do utilizador não foi encontrado.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>Não foi possível abrir o manual do utilizador.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Não foi possível guardar as suas definições em «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> O Orvanti Dozel continua com as suas definições até ser fechado.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>Não foi possível alterar o item de arranque «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Relógio do Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Duração do trabalho</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Duração do adiamento</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Duração do trabalho escolhida</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Duração da pausa escolhida</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Duração do adiamento escolhida</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Aumentar o trabalho</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Diminuir o trabalho</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Aumentar a pausa</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Diminuir a pausa</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Aumentar o adiamento</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Diminuir o adiamento</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volume do som de trabalho</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volume do som de pausa</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Nível do som de trabalho</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Nível do som de pausa</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Som de trabalho</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Som de pausa</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Mensagem de trabalho personalizada</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Mensagem de pausa personalizada</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minutos de inatividade</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Em caso de inatividade</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Cor de fundo da mensagem de trabalho</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Cor de fundo da mensagem de pausa</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Mensagens e sons</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Escolha uma cor:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Esta aplicação requer um ambiente de trabalho com área de notificação (tabuleiro do sistema). No GNOME, instale gnome-shell-extension-appindicator, volte a iniciar sessão e ative a extensão AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>Não foi possível abrir o manual do utilizador. Abra o ficheiro «%1» com um visualizador de PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Lembra-o de fazer pausas regulares do computador</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>o caminho do próprio programa é desconhecido</translation>
    </message>
</context>
</TS>
