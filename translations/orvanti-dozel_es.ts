<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>OrvantiDozel</name>
    <message>
        <source>Start/Pause</source>
        <translation>Iniciar/Pausar</translation>
    </message>
    <message>
        <source>Reset counter</source>
        <translation>Poner el contador a cero</translation>
    </message>
    <message>
        <source>Postpone 1 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Posponer 1 min</translation>
    </message>
    <message>
        <source>Postpone 5 min</source>
        <extracomment>Name the minutes with the unit of the durations&apos; &quot;%1m&quot;.</extracomment>
        <translation>Posponer 5 min</translation>
    </message>
    <message>
        <source>Postpone custom</source>
        <extracomment>Status menu entry: postpones by the length chosen in the preferences.</extracomment>
        <translation>Posponer el tiempo elegido</translation>
    </message>
    <message>
        <source>Toggle mode</source>
        <translation>Cambiar de modo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit Orvanti Dozel</source>
        <translation>Salir de Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work %1</source>
        <extracomment>The status title while a work period runs. %1 is the time left: &quot;59m&quot;, &quot;1h 30m&quot;, &quot;2h&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. The number on the icon does not come from this text: any wording is safe. Name the mode with the word of the preferences&apos; &quot;Work&quot; tab.</extracomment>
        <translation>Trabajo %1</translation>
    </message>
    <message>
        <source>Break %1</source>
        <extracomment>The status title during a break. %1 is the time left: &quot;15m&quot;, &quot;1h 30m&quot; or, in the last minute, &quot;45s&quot;. The panel has little room. Name the mode with the word of the preferences&apos; &quot;Break&quot; tab.</extracomment>
        <translation>Descanso %1</translation>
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
        <translation>En pausa</translation>
    </message>
    <message>
        <source> - Preferences</source>
        <extracomment>Put after the program&apos;s name in the window&apos;s title bar: keep the leading space, and use the word of the status menu&apos;s &quot;Preferences&quot;.</extracomment>
        <translation> - Preferencias</translation>
    </message>
    <message>
        <source>Orvanti Dozel - Notification</source>
        <translation>Orvanti Dozel - Aviso</translation>
    </message>
    <message>
        <source>Version </source>
        <extracomment>The version number follows directly (&quot;Version 1.02&quot;): keep the trailing space.</extracomment>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Open default email application to compose an email</source>
        <translation>Abre la aplicación de correo predeterminada para escribir un mensaje</translation>
    </message>
    <message>
        <source>Open default web browser and go to applications&apos; website</source>
        <translation>Abre el navegador web predeterminado en el sitio web de la aplicación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>If no mouse/keyboard activity for</source>
        <extracomment>A check box followed by a field for a number of minutes, the word &quot;minutes&quot; and a choice of &quot;Restart counter&quot; or &quot;Pause counter&quot;.</extracomment>
        <translation>Sin actividad de ratón/teclado durante</translation>
    </message>
    <message>
        <source>minutes</source>
        <extracomment>After the field for the idle minutes: &quot;If no mouse/keyboard activity for [5] minutes&quot;.</extracomment>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Restart counter</source>
        <translation>Reiniciar el contador</translation>
    </message>
    <message>
        <source>Pause counter</source>
        <translation>Pausar el contador</translation>
    </message>
    <message>
        <source>Apply &amp;&amp; hide</source>
        <extracomment>A button; &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;. Keep it short: the button is 115 pixels wide. Use the same verb as the &quot;Apply&quot; button beside it: this one applies too, then hides the window.</extracomment>
        <translation>Aplicar y ocultar</translation>
    </message>
    <message>
        <source>Save changes and hide window (access the application via it&apos;s icon in the status area on the menu bar)</source>
        <translation>Guarda los cambios y oculta la ventana (la aplicación sigue disponible desde su icono en el área de notificación)</translation>
    </message>
    <message>
        <source>Show this window when application starts</source>
        <translation>Mostrar esta ventana al iniciar</translation>
    </message>
    <message>
        <source>Add application to your log-in items</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Work period:</source>
        <translation>Trabajo:</translation>
    </message>
    <message>
        <source>Break period:</source>
        <translation>Descanso:</translation>
    </message>
    <message>
        <source>Postpone:</source>
        <translation>Posponer:</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Guardar los cambios</translation>
    </message>
    <message>
        <source>If you pause the counter using this method, it will restart when the mouse or keyboard is used.
</source>
        <translation>Si pausa el contador de esta forma, se reanudará al usar el ratón o el teclado.
</translation>
    </message>
    <message>
        <source>Work</source>
        <extracomment>The preferences window&apos;s tab of the work period&apos;s message and sound.</extracomment>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>The preferences window&apos;s tab of the break&apos;s message and sound.</extracomment>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Show a message when work period starts</source>
        <translation>Mostrar un mensaje al empezar el trabajo</translation>
    </message>
    <message>
        <source>Show a message when break period starts</source>
        <translation>Mostrar un mensaje al empezar el descanso</translation>
    </message>
    <message>
        <source>Custom message (leave blank for standard message)</source>
        <translation>Mensaje personalizado (en blanco para el estándar)</translation>
    </message>
    <message>
        <source>Window background colour</source>
        <translation>Color de fondo de la ventana</translation>
    </message>
    <message>
        <source>Click to set colour</source>
        <translation>Haga clic para elegir el color</translation>
    </message>
    <message>
        <source>Play a sound when work period starts</source>
        <translation>Emitir un sonido al empezar el trabajo</translation>
    </message>
    <message>
        <source>Play a sound when break period starts</source>
        <translation>Emitir un sonido al empezar el descanso</translation>
    </message>
    <message>
        <source>Speak the message</source>
        <translation>Leer en voz alta</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>Small button (about six letters) that plays the chosen sound.</extracomment>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Volume</source>
        <extracomment>Small label (about six letters) beside a volume slider.</extracomment>
        <translation>Vol.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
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
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Time to take a break from this computer!</source>
        <translation>¡Es hora de tomarse un descanso del ordenador!</translation>
    </message>
    <message>
        <source>Break time is over, you can start using the computer again.</source>
        <translation>El descanso ha terminado, puede volver a usar el ordenador.</translation>
    </message>
    <message>
        <source>Postpone can only be used in work or break mode.</source>
        <translation>Solo se puede posponer durante el trabajo o el descanso.</translation>
    </message>
    <message>
        <source>You should see the icon for Orvanti Dozel in your menu bar status area, click on it to access the application&apos;s menu.</source>
        <translation>El icono de Orvanti Dozel debería aparecer en el área de notificación. Haga clic en él para abrir el menú de la aplicación.</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area).</source>
        <translation>Esta aplicación necesita un escritorio con bandeja del sistema (área de notificación).</translation>
    </message>
    <message>
        <source>Would you like to reset the counter to reflect your changes?</source>
        <translation>¿Desea poner el contador a cero para aplicar los cambios?</translation>
    </message>
    <message>
        <source>User manual was not found, it is missing.</source>
        <translation>No se ha encontrado el manual de usuario.</translation>
    </message>
    <message>
        <source>Unable to open the user manual.</source>
        <translation>No se puede abrir el manual de usuario.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in &quot;%1&quot;: %2.</source>
        <extracomment>%1 is the full path of the settings file, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>No se han podido guardar sus ajustes en «%1»: %2.</translation>
    </message>
    <message>
        <source> Orvanti Dozel goes on with your settings until it quits.</source>
        <extracomment>Follows the sentence that the settings could not be saved, after a space.</extracomment>
        <translation> Orvanti Dozel seguirá con sus ajustes hasta que se cierre.</translation>
    </message>
    <message>
        <source>The log-in item &quot;%1&quot; could not be changed: %2.</source>
        <extracomment>%1 is the full path of the autostart entry, %2 the system&apos;s reason (already translated).</extracomment>
        <translation>No se ha podido cambiar el elemento de inicio «%1»: %2.</translation>
    </message>
    <message>
        <source>Orvanti Dozel clock</source>
        <translation>Reloj de Orvanti Dozel</translation>
    </message>
    <message>
        <source>Work period length</source>
        <translation>Duración del trabajo</translation>
    </message>
    <message>
        <source>Break period length</source>
        <translation>Duración del descanso</translation>
    </message>
    <message>
        <source>Postpone length</source>
        <translation>Tiempo que se pospone</translation>
    </message>
    <message>
        <source>Chosen work period</source>
        <translation>Duración de trabajo elegida</translation>
    </message>
    <message>
        <source>Chosen break period</source>
        <translation>Duración de descanso elegida</translation>
    </message>
    <message>
        <source>Chosen postpone length</source>
        <translation>Tiempo de posposición elegido</translation>
    </message>
    <message>
        <source>Longer work period</source>
        <translation>Alargar el trabajo</translation>
    </message>
    <message>
        <source>Shorter work period</source>
        <translation>Acortar el trabajo</translation>
    </message>
    <message>
        <source>Longer break period</source>
        <translation>Alargar el descanso</translation>
    </message>
    <message>
        <source>Shorter break period</source>
        <translation>Acortar el descanso</translation>
    </message>
    <message>
        <source>Longer postpone</source>
        <translation>Posponer más tiempo</translation>
    </message>
    <message>
        <source>Shorter postpone</source>
        <translation>Posponer menos tiempo</translation>
    </message>
    <message>
        <source>Work sound volume</source>
        <translation>Volumen del sonido de trabajo</translation>
    </message>
    <message>
        <source>Break sound volume</source>
        <translation>Volumen del sonido de descanso</translation>
    </message>
    <message>
        <source>Work sound volume level</source>
        <translation>Nivel del sonido de trabajo</translation>
    </message>
    <message>
        <source>Break sound volume level</source>
        <translation>Nivel del sonido de descanso</translation>
    </message>
    <message>
        <source>Work sound</source>
        <translation>Sonido de trabajo</translation>
    </message>
    <message>
        <source>Break sound</source>
        <translation>Sonido de descanso</translation>
    </message>
    <message>
        <source>Custom work message</source>
        <translation>Mensaje de trabajo personalizado</translation>
    </message>
    <message>
        <source>Custom break message</source>
        <translation>Mensaje de descanso personalizado</translation>
    </message>
    <message>
        <source>Idle minutes</source>
        <translation>Minutos de inactividad</translation>
    </message>
    <message>
        <source>When idle</source>
        <translation>Si no hay actividad</translation>
    </message>
    <message>
        <source>Work message background colour</source>
        <translation>Color de fondo del mensaje de trabajo</translation>
    </message>
    <message>
        <source>Break message background colour</source>
        <translation>Color de fondo del mensaje de descanso</translation>
    </message>
    <message>
        <source>Messages and sounds</source>
        <translation>Mensajes y sonidos</translation>
    </message>
    <message>
        <source>Pick a color:</source>
        <extracomment>Title of the colour picker dialog.</extracomment>
        <translation>Elija un color:</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>This application requires a desktop with a system tray (status area). On GNOME, install gnome-shell-extension-appindicator, log in again and turn on the AppIndicator extension.</source>
        <extracomment>Begin with exactly the words of &quot;This application requires a desktop with a system tray (status area).&quot;, the notice this one extends.</extracomment>
        <translation>Esta aplicación necesita un escritorio con bandeja del sistema (área de notificación). En GNOME, instale gnome-shell-extension-appindicator, vuelva a iniciar sesión y active la extensión AppIndicator.</translation>
    </message>
    <message>
        <source>Unable to open the user manual. It is the file &quot;%1&quot;: open it with a PDF viewer.</source>
        <extracomment>%1 is the full path of the manual&apos;s PDF file. Begin with exactly the words of &quot;Unable to open the user manual.&quot;, the notice this one extends.</extracomment>
        <translation>No se puede abrir el manual de usuario. Abra el archivo «%1» con un visor de PDF.</translation>
    </message>
    <message>
        <source>Reminds you to take regular breaks from the computer</source>
        <extracomment>The comment of the entry that starts the program at log-in, as a desktop&apos;s list of start-up programs shows it.</extracomment>
        <translation>Le recuerda hacer descansos regulares del ordenador</translation>
    </message>
    <message>
        <source>the program&apos;s own path is unknown</source>
        <extracomment>A reason in &quot;The log-in item ... could not be changed: %2.&quot;</extracomment>
        <translation>se desconoce la ruta del propio programa</translation>
    </message>
</context>
</TS>
