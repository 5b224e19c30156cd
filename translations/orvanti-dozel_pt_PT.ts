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
        <translation>Adiar 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <translation>Adiar 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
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
        <extracomment>Status title before the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work </source>
        <translation>Trabalho </translation>
    </message>
    <message>
        <extracomment>Status title before the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break </source>
        <translation>Pausa </translation>
    </message>
    <message>
        <extracomment>Status title in work mode: %1 is the time left, as in 'Work 59m'. Keep it short.</extracomment>
        <source>Work %1</source>
        <translation>Trabalho %1</translation>
    </message>
    <message>
        <extracomment>Status title in break mode: %1 is the time left, as in 'Break 15m'. Keep it short.</extracomment>
        <source>Break %1</source>
        <translation>Pausa %1</translation>
    </message>
    <message>
        <extracomment>Hours (%1) and minutes (%2), as in '1h 30m', in the status title and beside the preferences' sliders. Keep it short: it must fit a small label.</extracomment>
        <source>%1h %2m</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <extracomment>Whole hours, as in '2h', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <extracomment>Minutes, as in '59m', in the status title and beside the preferences' sliders. Keep it short.</extracomment>
        <source>%1m</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <extracomment>Seconds left in the last minute, as in '30s', in the status title. Keep it short.</extracomment>
        <source>%1s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <extracomment>Status title while the cycle is paused. Keep it short.</extracomment>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <extracomment>The widest title the status item can show, for the panel to reserve its room: write the wider of the work and break words followed by 9h 59m.</extracomment>
        <source>Break 9h 59m</source>
        <translation>Trabalho 9h 59m</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <translation> - Preferências</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Notificação</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versão </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Abre a aplicação de correio eletrónico predefinida para escrever uma mensagem</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications' website</source>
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
        <translation>Sem atividade do rato/teclado durante</translation>
    </message>
    <message>
        <source>minutes</source>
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
        <extracomment>Button; &amp;&amp; shows one ampersand.</extracomment>
        <source>Apply &amp;&amp; hide</source>
        <translation>Aplicar e ocultar</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it's icon in the status area on the menu bar)</source>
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
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Break</source>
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
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <source>Volume</source>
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
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application's menu.</source>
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
        <source>Your settings could not be saved in "%1": %2.</source>
        <translation>Não foi possível guardar as suas definições em "%1": %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <translation> O Orvanti Dozel continua com as suas definições até ser fechado.</translation>
    </message>
    <message>
        <source>The log-in item "%1" could not be changed: %2.</source>
        <translation>Não foi possível alterar o item de arranque "%1": %2.</translation>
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
        <source>Message background colour</source>
        <translation>Cor de fundo da mensagem</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Mensagens e sons</translation>
    </message>
    <message>
        <source>Pick a color:</source>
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
</context>
</TS>
