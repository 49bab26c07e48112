<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilación %1</translation>
    </message>
    <message>
        <source>Tamsel Kestro %1</source>
        <translation>Tamsel Kestro %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityDialogue</name>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>Ajuste personalizado</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>Tricromático</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rojo-verde</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>Azul-amarillo</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>Monocromatismo</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>Sin daltonismo</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalía</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>Rojo débil</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>Ceguera al rojo</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalía</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>Verde débil</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>Ceguera al verde</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalía</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>Azul débil</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>Ceguera al azul</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>Monocromatismo de conos azules</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>Solo conos azules</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>Monocromatismo de conos rojos</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>Solo conos rojos</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>Monocromatismo de conos verdes</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>Solo conos verdes</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>Solo bastones</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Elija su tipo de daltonismo en la lista siguiente para seleccionar un esquema predefinido de compensación de colores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;También puede ajustar manualmente en el selector de colores los tonos que utiliza el programa para que le resulten más visibles.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>Canales %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>Altavoces conectados</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>obtención de los datos de las ranuras de filtro</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>%1 posiciones de medición</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>Posición central</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>Delantera izquierda</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>Delantera derecha</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>Trasera derecha</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>Trasera izquierda</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>Centro del borde izquierdo</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>Centro del borde delantero</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>Centro del borde derecho</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>Centro del borde trasero</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>Trasera derecha del centro</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>Delantera derecha del centro</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>Delantera izquierda del centro</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>Trasera izquierda del centro</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>Paso 3 de 3: optimización de los altavoces de graves frente a los grupos simétricos</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>Paso 2 de 3: optimización de los grupos simétricos</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>Grupo %1 (%2)</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>Calculando el filtro Dazi Zavariv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>Volver a %1</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>Filtro calculado: %1</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>Tomar instantánea</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>Resultados calculados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>Usando la calibración del dispositivo</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>Usar la del dispositivo</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Cargar desde archivo</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>Sin calibración</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>Sin calibración del micrófono</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Posición principal</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Delantera superior derecha</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Delantera superior izquierda</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Delantera inferior derecha</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Delantera inferior izquierda</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Trasera superior derecha</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Trasera superior izquierda</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Trasera inferior derecha</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Trasera inferior izquierda</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>Canales de graves</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>Canal de graves</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>Conjunto concatenado</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>Conjunto simétrico %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grupo </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelving</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Puntos de control</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canales: %1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>Ocultar canales</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>Mostrar canales</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>dddd MMM d yyyy h:mm</source>
        <extracomment>Date and time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dddd, d MMM yyyy H:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>Time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <extracomment>Font family of ordinary text.</extracomment>
        <translation>Open Sans</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <extracomment>Font family of thin text.</extracomment>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <extracomment>Font family of bold text.</extracomment>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Error general</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argumento no válido</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>Error de estado incorrecto</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>No preparado</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>Error de versión</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>Conflicto de dispositivos</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>Dispositivo ausente</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>No implementado</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Error de la tarjeta de sonido</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>Error de saturación</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>Error de deriva del reloj</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>Error de volumen demasiado bajo</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>Error de latencia</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>Error de relación señal/ruido demasiado baja</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>Error de muestras perdidas</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>Error de cambio de volumen</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>Error de discontinuidad de la medición</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Error de red</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Dispositivo ocupado</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>Error interno del dispositivo</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>Error de autorización del dispositivo</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>Error general del punto de conexión de grabación</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>Desbordamiento FIFO del punto de conexión de grabación</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>Discontinuidad de datos del punto de conexión de grabación</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>Error de trama de datos del punto de conexión de grabación</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>Operación no implementada por el dispositivo</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>Estado del programa no válido por errores anteriores</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>Error en la información UUID</translation>
    </message>
    <message>
        <source>TamselZazadiv Success</source>
        <translation>TamselZazadiv Success</translation>
    </message>
    <message>
        <source>TamselZazadiv GeneralError</source>
        <translation>TamselZazadiv GeneralError</translation>
    </message>
    <message>
        <source>TamselZazadiv InvalidArgument</source>
        <translation>TamselZazadiv InvalidArgument</translation>
    </message>
    <message>
        <source>TamselZazadiv TimeOut</source>
        <translation>TamselZazadiv TimeOut</translation>
    </message>
    <message>
        <source>TamselZazadiv Cancelled</source>
        <translation>TamselZazadiv Cancelled</translation>
    </message>
    <message>
        <source>TamselZazadiv NotReadyError</source>
        <translation>TamselZazadiv NotReadyError</translation>
    </message>
    <message>
        <source>TamselZazadiv VersionError</source>
        <translation>TamselZazadiv VersionError</translation>
    </message>
    <message>
        <source>TamselZazadiv AuthError</source>
        <translation>TamselZazadiv AuthError</translation>
    </message>
    <message>
        <source>TamselZazadiv Collision</source>
        <translation>TamselZazadiv Collision</translation>
    </message>
    <message>
        <source>TamselZazadiv NonExistentError</source>
        <translation>TamselZazadiv NonExistentError</translation>
    </message>
    <message>
        <source>TamselZazadiv Tamsel Kestro version too old</source>
        <translation>TamselZazadiv versión de Tamsel Kestro demasiado antigua</translation>
    </message>
    <message>
        <source>TamselZazadiv NotImplemented</source>
        <translation>TamselZazadiv NotImplemented</translation>
    </message>
    <message>
        <source>TamselZazadiv NetworkError</source>
        <translation>TamselZazadiv NetworkError</translation>
    </message>
    <message>
        <source>TamselZazadiv ValidationFailed</source>
        <translation>TamselZazadiv ValidationFailed</translation>
    </message>
    <message>
        <source>TamselZazadiv QuotaExceeded</source>
        <translation>TamselZazadiv QuotaExceeded</translation>
    </message>
    <message>
        <source>TamselZazadiv CallbackError</source>
        <translation>TamselZazadiv CallbackError</translation>
    </message>
    <message>
        <source>TamselZazadiv ThirdPartyError</source>
        <translation>TamselZazadiv ThirdPartyError</translation>
    </message>
    <message>
        <source>TamselZazadiv Not found error</source>
        <translation>TamselZazadiv elemento no encontrado</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Dispositivo no conectado</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>Error al crear la sesión UPnP</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>Error en la consulta UPnP</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Datos del dispositivo incoherentes o no compatibles</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>El dispositivo no permite controlar la ganancia principal</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>No se pudo inicializar la medición</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>Bloqueado por un proceso de medición anterior</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>No se pudo iniciar la medición</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>Los ajustes de ganancia pueden no ser seguros</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>No se encontraron las mediciones</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>El proceso de diseño de filtros no está en el estado inicial correcto</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>Diseño de filtros no inicializado</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>Bloqueado por un proceso de diseño anterior</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>Índice de canal fuera de rango</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>No se pudieron escribir los datos en el archivo</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>No se pudieron leer los datos del archivo</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>Los datos pertenecen a otra sesión TQ</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>Los datos de la sesión se crearon en otro dispositivo del mismo modelo. No debería suponer ningún problema siempre que el resto de la configuración no haya cambiado.</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>Los datos de la sesión pertenecen a otra configuración del dispositivo</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>Los proyectos no se pueden transferir entre la versión móvil y la de escritorio</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>Los datos de la sesión están dañados</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>Los datos de la sesión no son válidos</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>Los datos de la sesión pertenecen a otro modelo de dispositivo</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>Los datos de la sesión proceden de una versión más reciente de este programa</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>No se admite cargar proyectos de versiones de Tamsel Kestro anteriores a la 2.0.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>El archivo elegido no se ha reconocido como un proyecto guardado.</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>Parámetro no válido (punto de conexión de grabación)</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>Índice del dispositivo de grabación fuera de rango</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>No se encontró el dispositivo de grabación</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>El dispositivo de grabación ya está abierto</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>Frecuencia de muestreo de grabación no admitida</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>Tamaño de búfer de grabación no admitido</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>Error del dispositivo de grabación</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>Acceso denegado al dispositivo de grabación</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>No se pudo acceder a Internet</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>No se pudo contactar con los servidores</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>Prueba de conexión correcta</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>Memoria insuficiente durante la asignación</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>Error de ejecución de la operación</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy: correcto</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy: error</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy: argumento no válido</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Error desconocido %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>Gestión de graves</translation>
    </message>
    <message>
        <source>Dazi Zavariv™</source>
        <translation>Dazi Zavariv™</translation>
    </message>
    <message>
        <source>Sorvel™</source>
        <translation>Sorvel™</translation>
    </message>
    <message>
        <source>Used under the GNU Lesser General Public License, version 3. The Qt libraries are linked dynamically and can be replaced by the user.</source>
        <translation>Se utiliza conforme a la GNU Lesser General Public License, versión 3. Las bibliotecas Qt se enlazan dinámicamente y el usuario puede sustituirlas.</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>Se utiliza conforme a la Apache License, versión 2.0.</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>Se utiliza conforme a la BSD 3-Clause License.</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>Se utiliza conforme a la licencia curl, una licencia permisiva al estilo de la licencia MIT.</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>Se utiliza conforme a la ISC License.</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>Se utiliza conforme a la licencia PortAudio, una licencia permisiva al estilo de la licencia MIT.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>Se utiliza conforme a la GNU General Public License, versión 3.</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>Se utiliza conforme a la Boost Software License, versión 1.0.</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>Se utiliza conforme a la MIT License.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>Se utiliza conforme a la GNU General Public License, versión 2 o posterior.</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>Fuente utilizada conforme a la Apache License, versión 2.0.</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>Fuentes utilizadas conforme a la licencia Bitstream Vera Fonts y de dominio público.</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;LICENCIAS&lt;/b&gt; Estas tecnologías se utilizan con las licencias indicadas:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cuando una de las licencias anteriores le dé derecho al código fuente de un componente, incluidas las modificaciones que se le hayan hecho, puede solicitar una copia durante tres años a partir de la publicación de este programa escribiendo a &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Indique el programa, su versión y el componente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrato de licencia de usuario final&lt;/h3&gt;&lt;p&gt;Este contrato se celebra entre usted y Tamsel para el uso de Tamsel Kestro (el programa). Al instalar o utilizar el programa, usted lo acepta.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licencia.&lt;/b&gt; Puede instalar y utilizar el programa en ordenadores de su propiedad o bajo su control para medir salas y para diseñar y transferir filtros de corrección a dispositivos de audio que tenga derecho a utilizar.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restricciones.&lt;/b&gt; No puede vender, alquilar ni sublicenciar el programa, ni eliminar sus avisos. Los componentes suministrados con licencias de código abierto siguen sujetos a dichas licencias, que se enumeran en el cuadro de diálogo Acerca de.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Servicios en línea.&lt;/b&gt; Algunas funciones utilizan los servicios en línea de Tamsel, que requieren una cuenta y una conexión a Internet. Tamsel puede modificar o finalizar estos servicios.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Seguridad.&lt;/b&gt; Las mediciones reproducen señales de prueba al volumen que usted establezca. Mantenga el volumen a un nivel seguro para sus altavoces y para su oído.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Ausencia de garantía.&lt;/b&gt; El programa se proporciona tal cual, sin garantía de ningún tipo, en la medida en que la ley lo permita.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Responsabilidad.&lt;/b&gt; En la medida en que la ley lo permita, Tamsel no será responsable de los daños indirectos o consecuentes derivados del uso del programa.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Vigencia.&lt;/b&gt; Este contrato finaliza cuando usted deja de utilizar el programa o incumple sus condiciones; en ese caso, deberá eliminar el programa.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Designsystem</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>DesignsystemDebug</name>
    <message>
        <source>Designsystem Debug</source>
        <translation>Depuración de Designsystem</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>lectura de la ganancia principal</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>lectura del modo de medición</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>activación/desactivación del filtrado</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Entornos</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>Paisajes sonoros: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>Cambiar nombre de la sala</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>Editar paisajes sonoros</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>Configurar la instalación de la sala</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>Eliminar sala</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>Exportando el paisaje sonoro</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>Su paisaje sonoro está listo</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>Esto puede tardar unos minutos...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrección</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Sin calibrar</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Corrección de sala Kestro</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Gestión de graves Kestro</translation>
    </message>
    <message>
        <source>Kestro Dazi Zavariv</source>
        <translation>Kestro Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
    <message>
        <source>Quick-select with (%1)</source>
        <translation>Selección rápida con (%1)</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>Activar filtro: </translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>Solo se puede activar un filtro a la vez</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>Borrar filtro</translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation>Diseño de filtros</translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation>Diseño de filtros</translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation>Respuesta al impulso</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>Guardar curva objetivo</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>Cargar curva objetivo</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>Restaurar objetivo predeterminado</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>Restablecer límites</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>Restaurar pico predeterminado para %1</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>Añada puntos de control entre los límites</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>Los puntos de control deben estar a cierta distancia de los límites</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>Las frecuencias de los puntos de control deben estar separadas</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>Convertir shelving en puntos de control</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>Añadir punto de control a </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>El zoom ya está al mínimo</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>Restablecer el límite inferior del rango de apoyo</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>Guardar curva objetivo en un archivo</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>Elegir una curva objetivo guardada</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Curva objetivo de Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>Grupo de graves</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>Establecer curva objetivo predeterminada</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>Desactivar retardo/ganancia</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>Activar retardo/ganancia</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Establecer objetivo</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelving</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>Usar shelving en todos los grupos.</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Puntos de control</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>Usar puntos de control en todos los grupos.</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>Canales no gestionados</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Ganancia de graves</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Ganancia de agudos</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms, nivel %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espectro</translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation>Colores de grupo</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>Curva objetivo</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>Mostrar filtros</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>Rango detectado</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>Mostrar latencia</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>Solo se puede ocultar la latencia de un canal a la vez</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>Curvas separadas</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>Cuadrícula densa</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>Coordenadas del cursor</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>Reintentar la corrección de fase</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>Aplicar al paisaje sonoro actual</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>Guardar como nuevo paisaje sonoro</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>Hay más altavoces de apoyo asignados de los que admite el dispositivo %1.</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>El grupo %1 no tiene altavoces de apoyo.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>Preprocesando</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>Inicializando</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
Creando el canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
Calculando el canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
Corrigiendo la potencia del canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
Eliminando el canal %1 (%2)</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Diseñando el filtro de corrección de fase - todas las frecuencias</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Diseñando el filtro de corrección de fase - frecuencias limitadas</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Diseñando retardo y ganancia</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Diseñando el filtro de respuesta en magnitud</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>Eliminar punto de control</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>Punto de cruce</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>corrección de fase</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>diseño de retardo/ganancia</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>corrección de potencia</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>inicialización del control de graves</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>control de graves</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>Preprocesando</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Diseñando el filtro de corrección de fase - todas las frecuencias</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Diseñando el filtro de corrección de fase - frecuencias limitadas</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Diseñando retardo y ganancia</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Diseñando el filtro de respuesta en magnitud</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>Inicializando el control de graves</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>Diseñando el filtro de control de graves</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>Creando el canal Sorvel %1</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>Calculando el canal Sorvel %1</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>Corrigiendo la potencia del canal Sorvel %1</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>Eliminando el canal Sorvel %1</translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation>Exportación del filtro</translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation>Exportación del filtro</translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation>&lt;error al obtener los datos&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>Filtros en %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Ranura %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>Seleccione una ranura en la lista de la izquierda para exportar su filtro</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>Exportar a la ranura %1 de %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>Sustituir el filtro existente</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>Exportar filtro</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>Preparando la transferencia</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>Preparando la exportación</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>Transfiriendo el filtro %1 a la 
 ranura %2 de %3</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>Exportando el filtro %1 a la 
 ranura %2 de %3</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>A veces la exportación tarda bastante en procesarse. Tenga paciencia.</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>activación del filtro</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>Lado derecho cercano</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>Lado derecho lejano</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>Lado izquierdo cercano</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>Lado izquierdo lejano</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>Operación correcta: %1.</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>Error del punto de conexión de grabación</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Una fuente desconocida ha interrumpido la medición.

Esta situación suele deberse a problemas ajenos a Tamsel Kestro, como controladores, conectores físicos o interferencias de otro software. Reinicie el dispositivo o el sistema operativo, actualice o desactive los controladores de dispositivo correspondientes e inténtelo de nuevo. Si el error persiste, póngase en contacto con el servicio de atención al cliente e indique el código %1 (%2) y el siguiente identificador de sesión:</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>Pérdida de búfer durante la grabación</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>Se detectaron muestras perdidas durante la solicitud «%1». El error notificado fue %2 (%3).</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Una operación de un sistema del que depende la aplicación ha producido un error no especificado.

Esta situación suele deberse a problemas ajenos a Tamsel Kestro, ya sea en sistemas de terceros o en el entorno del sistema. Reinicie la aplicación, el dispositivo o el sistema operativo e inténtelo de nuevo. Si el error persiste, póngase en contacto con el servicio de atención al cliente e indique el código %1 (%2) y el siguiente identificador de sesión:</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Solicitud con formato incorrecto</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>Los datos proporcionados con la solicitud «%1» tenían un formato incorrecto o no eran válidos, y no se pudo ejecutar.

Esta situación puede deberse a una sesión dañada, a contingencias del sistema o a un problema del software o del dispositivo. Reinicie la aplicación, el dispositivo y el ordenador. Si el error persiste, póngase en contacto con el servicio de atención al cliente e indique el código %2 (%3) y el siguiente identificador de sesión:</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>La solicitud «%1» ha superado el tiempo de espera. Compruebe el dispositivo y la red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>Operación cancelada: %1.</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>Estado del programa inesperado para la operación</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>El programa no está en el estado adecuado para realizar la operación «%1» y no puede continuar. Puede deberse a un error de software.
Reinicie el programa e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>La aplicación está obsoleta</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>Está usando software con protocolos de comunicación más antiguos que los que admiten los servidores.

Actualice la aplicación a la versión más reciente.</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>Se rechazó la solicitud «%1»</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>No se pudo autenticar al usuario.</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>No se puede autenticar la cuenta. Restablecer la sesión puede ayudar.</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>Puede iniciar sesión con una cuenta de Tamsel e intentarlo de nuevo. También puede probar a restablecer su sesión anónima. Tenga en cuenta que los proyectos guardados con la sesión borrada pueden perderse. Los filtros terminados que se hayan exportado al dispositivo se conservarán.</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>La cuenta ya existe</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>Ya existe una cuenta con la misma dirección de correo electrónico y se ha cancelado el registro de la nueva cuenta. Si la dirección es suya, ya está registrada y puede iniciar sesión con ella. De lo contrario, inténtelo de nuevo con otra dirección.</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Recurso no encontrado</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>No se encontró la información necesaria para «%1».</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>Operación no admitida</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>Se rechazó una operación solicitada por no estar implementada. Compruebe si hay actualizaciones de la aplicación Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>Fallo de red durante «%1». Compruebe que la red funciona y está accesible, y que su dispositivo %2 está conectado a la misma red; después, inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>No se pudo contactar ni conectar con los servicios de Tamsel. Si el problema persiste, compruebe la configuración de red y del cortafuegos.</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>No se pudo acceder a Internet. Necesita acceso a Internet para usar Tamsel Kestro. Compruebe que la red funciona y está accesible, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>Un error anterior impidió la operación solicitada.</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>Una operación anterior ha dejado los datos de la sesión dañados, por lo que no es posible continuar desde el estado actual.

Inicie una sesión nueva o cargue una sesión guardada. Es posible que tenga que reiniciar la aplicación o el dispositivo.</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>No autorizado: %1</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>La solicitud «%1» no se procesó porque se rechazó por no estar autorizada.</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>Pruebe a cerrar sesión y volver a iniciarla. También puede probar a reiniciar la aplicación y restablecer el dispositivo.</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>Inicie sesión en su cuenta de Tamsel e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>No se pudo conectar con el dispositivo</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>El dispositivo %1 no respondió a los intentos de comunicación. Compruebe que sigue conectado a la red. También puede reiniciar la aplicación y volver a conectarse para restablecer la conexión.</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Error de la tarjeta de sonido</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>La tarjeta de sonido produjo un error durante «%1».
Puede probar a seleccionar otra tarjeta de sonido en la configuración del sistema operativo. Es posible que también tenga que reiniciar el ordenador para restablecer la tarjeta de sonido.</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>Saturación detectada</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>Se perdieron datos durante la grabación porque la señal de entrada era más fuerte de lo que se podía grabar.
Ajuste las ganancias de salida o de entrada en el paso de niveles de medición: reduzca el volumen (ganancia de reproducción) de los altavoces que causan el error, la ganancia de reproducción principal del sistema o la ganancia de grabación del dispositivo de grabación.</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>Grabación y reproducción desalineadas</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>La sincronización y la velocidad de la reproducción y la grabación no coinciden, lo que produce una grabación de longitud incorrecta que no permite obtener buenos resultados. Esto suele deberse a problemas de hardware, como tarjetas de sonido que funcionan con velocidades de reloj distintas.
También puede deberse al sistema operativo o a la configuración del hardware utilizado. En ese caso, puede ser necesario revisar la configuración del hardware y del sistema operativo. También puede ser necesario reiniciar el ordenador o el dispositivo. Si se trata de un problema de hardware, es posible que tenga que cambiar de tarjeta de sonido. El problema también podría estar en el dispositivo %1; en ese caso, póngase en contacto con el servicio de atención al cliente de %2.</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Señal de grabación demasiado baja</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>El nivel de la señal grabada es insuficiente para procesarla de forma útil.
Ajuste las ganancias de salida o de entrada en el paso de niveles de medición: aumente el volumen (ganancia de reproducción) de los altavoces con un nivel bajo, la ganancia de reproducción principal de todo el sistema o la ganancia de grabación del dispositivo de grabación.</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>Retardo excesivo entre altavoces</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>El retardo detectado entre los canales es demasiado largo y daría lugar a mediciones poco fiables. Suele tratarse de un problema del dispositivo de reproducción.
Compruebe los ajustes de retardo de reproducción de los canales de su dispositivo %1. Si no, pruebe a reiniciarlo. Si el problema persiste, póngase en contacto con el servicio de atención al cliente de %2.</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>Relación señal/ruido baja</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>La grabación contiene demasiado ruido y su calidad es insuficiente para obtener buenos resultados. Suele deberse a ruido ambiental o repentino en el entorno de grabación o, a veces, a zumbidos eléctricos o fallos del propio equipo. La mejor señal se obtiene en el entorno de medición más silencioso posible.
Intente reducir el ruido de fondo apagando aparatos de aire acondicionado, frigoríficos o ventiladores, o cerrando puertas y ventanas. Evite medir mientras otras personas se mueven o hacen ruido en los alrededores. También puede aumentar la ganancia de reproducción para que la señal supere el ruido de fondo. Preste especial atención al ruido en frecuencias concretas (como la frecuencia de la red eléctrica), que puede llevarle a la fuente del ruido.
Si esto no ayuda y ha conectado el micrófono al PC, puede haber fallos en la grabación: conecte el cargador al PC para que no funcione en modo de ahorro de energía, cierre otras aplicaciones que puedan sobrecargar el PC y pruebe a usar otro puerto USB para el micrófono.</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>Muestras perdidas durante la grabación</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>Faltan partes de la grabación. Esto suele deberse a una diferencia entre el número de altavoces especificado y el real, a conflictos o incompatibilidades entre los dispositivos de reproducción y de grabación, o a un dispositivo averiado.
Compruebe que todos los altavoces están conectados y reproducen sonido. Compruebe que en su dispositivo %1 solo están activados los canales que tienen altavoces conectados. Si todo está configurado correctamente, o si el error desaparece pero vuelve a aparecer más tarde, puede haber un problema de firmware o de hardware en el dispositivo. Pruebe a actualizar el firmware o póngase en contacto con el servicio de atención al cliente de %2.</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>Discontinuidad de datos</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>Se perdió parte de los datos grabados por el micrófono. Puede ocurrir si el ordenador está ocupado o sobrecargado. Si tiene muchos programas abiertos, sobre todo programas que usan mucha memoria o CPU, pruebe a cerrarlos.</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>Red no disponible. Asegúrese de que la red funciona y está accesible, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>Dispositivo %1 ocupado</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>El dispositivo %1 rechazó la solicitud «%2» e indicó que está ocupado.

Inténtelo de nuevo. Si el problema persiste, es posible que tenga que reiniciar el dispositivo %1.</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>No se puede controlar el dispositivo %1</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>El dispositivo %1 se comporta de forma inesperada y puede que no esté sincronizado con la aplicación Tamsel Kestro.

Reinicie el dispositivo %1.</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Solicitud rechazada por el dispositivo %1</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>El dispositivo %1 recibió la solicitud «%2», pero la denegó.

Consulte la documentación del dispositivo para conocer las operaciones admitidas y las restricciones relacionadas. Si no consigue resolver el problema, póngase en contacto con el servicio de atención al cliente del fabricante del dispositivo.</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>Operación no admitida por el dispositivo %1</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>El dispositivo %2 no reconoció la solicitud «%1».
Si el dispositivo debería admitir esta operación, compruebe si hay actualizaciones de firmware o póngase en contacto con el servicio de atención al cliente de %3.</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Error en «%1»</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>Error en el proceso de cálculo de filtros. Error: %1 (%2)</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>id:&lt;help text SelectRecordDevice&gt; %1 %2 %3 %4 %5 %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text VolumeCalibration&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text UserLogin&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectDevice&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectArrangement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Measurement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text FilterDesign&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ImpulseResponse&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ExportFilter&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SoundscapeEditor&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Environment&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help text not found</source>
        <translation>No se encontró el texto de ayuda</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>Todavía no hay ayuda para esta página.</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>Vista de inicio</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>El software líder mundial</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>en corrección de audio</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>Ayude a sus altavoces a alcanzar todo su potencial en cualquier sala de escucha. El innovador software de Tamsel cuenta con el elogio de audiófilos y creadores musicales de todo el mundo.</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>¿Por qué Tamsel?</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>Seleccionar sala</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Cambiar nombre del paisaje sonoro</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Calibrar paisaje sonoro</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Eliminar paisaje sonoro</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>Más información sobre los paisajes sonoros</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Guía de inicio de Tamsel Kestro</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>Abrir la carpeta de registros de la aplicación</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>Exportar proyecto del paisaje sonoro</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>paisaje_sonoro_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Archivos de proyecto de Kestro (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>Seleccionar sala</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonés</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>mandarín</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>sueco</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>Cambiar al tema oscuro</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>Cambiar al tema claro</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>Cambiar al modo clásico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>Pulse para activar o desactivar el filtrado de Tamsel.</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>Para activar Tamsel, su paisaje sonoro necesita un filtro.</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel está activado</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel está desactivado</translation>
    </message>
</context>
<context>
    <name>HomeviewThemeBase</name>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>InfoBar</name>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>activación del filtro</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>borrado del filtro</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>Conectar</translation>
    </message>
</context>
<context>
    <name>JSUtils</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Bass Management</source>
        <translation>Gestión de graves</translation>
    </message>
    <message>
        <source>Dazi Zavariv</source>
        <translation>Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
</context>
<context>
    <name>LabeledDoubleCheckbox</name>
    <message>
        <source>Measured</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrección</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>No ha iniciado sesión en una cuenta de Tamsel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Updating filter calculations</source>
        <translation>Actualizando los cálculos de filtros</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>Probando la conexión con los servidores</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>Conectando con &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>UUID de la sesión</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>Restablecer la sesión actual</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>No se pudo registrar el error; código %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>Reanudar la sesión anterior</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Diminuto</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Región del servidor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automática</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>Desconectar el dispositivo e iniciar sesión</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>Desconectar el dispositivo y cerrar sesión</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1 (inglés)</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1 (francés)</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1 (alemán)</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1 (japonés)</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1 (mandarín)</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1 (sueco)</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>Automática (%1)</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>Tema oscuro de alto contraste</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>Tema claro de alto contraste</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>Tema oscuro de la vista de inicio</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>Tema claro de la vista de inicio</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>Tema del sistema</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>Cambiar tema</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Anochecer</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>Ámbar monocromo</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Humo</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>Verde monocromo</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>Gris frío</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Cielo</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acero</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Color de énfasis</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>modo clásico</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>modo paisaje sonoro</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Cambiar al %1</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>Posición adicional %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Añadir posición</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SIGUIENTE</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>Volver a medir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>La medición de la posición principal se ha clasificado como imprecisa. Sorvel requiere una posición principal precisa. Si no va a usar Sorvel, puede conservar la medición, pero no contribuirá a la corrección de fase.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>La medición se puede usar, pero se ha clasificado como imprecisa: no contribuirá a la corrección de fase y Sorvel no podrá usarla. Sorvel requiere al menos tres mediciones precisas.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>La medición se puede usar, pero se ha clasificado como imprecisa: no contribuirá a la corrección de fase.</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>Medición imprecisa</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>Medir una posición adicional</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>Medir la siguiente posición</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>Volver a medir la posición seleccionada</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>Medir la posición seleccionada</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>Borrar los datos de la posición</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>Espera antes de medir</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>Interrumpir esta medición</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>Interrumpir la cuenta atrás</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>borrado de la medición</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>inicio de la medición</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>medición</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation>Crear sala</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>Elegir un dispositivo</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>Añadir dispositivo por IP</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>Seleccione un dispositivo de la red. Si no encuentra su dispositivo, asegúrese de que está encendido y conectado a la misma red.</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>Dispositivos encontrados en la red...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>No se encontraron dispositivos nuevos</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>Ponga nombre a la sala</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>Confirmar la instalación</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>Revise la instalación y confírmela.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>Crear paisaje sonoro</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Elegir archivo de proyecto</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Archivos de proyecto de Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>Ponga nombre al paisaje sonoro</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Nombre del paisaje sonoro</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>Necesita un paisaje sonoro calibrado para disfrutar de la tecnología de Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>Continuar con</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>Nueva calibración</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>Calibración de un paisaje sonoro existente</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>Archivo kestroproject existente</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>Este archivo de proyecto no se puede usar con el dispositivo conectado.</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>Posición adicional %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>No se pudo cambiar la región del servidor; error %1 (%2).</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>Error al inicializar la medición (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>No se encuentra el archivo de calibración: %1&lt;br&gt;en %2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>El archivo %1 no contiene datos de calibración reconocibles.</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>No se pudo actualizar la calibración del micrófono (%1).</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>No se cargaron los ajustes de volumen: la configuración de altavoces no coincidía con los ajustes guardados.</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>Actualización a la versión %1.%2.%3 disponible.</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>Salir de Kestro e instalarla</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;Actualización a la versión %1.%2.%3 disponible.
&lt;a href=&apos;install&apos;&gt;Haga clic aquí&lt;/a&gt; para salir de Kestro e instalarla.</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>No se pudo comprobar si hay actualizaciones; mensaje: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>No se pudo descargar la actualización; mensaje: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>No se pudo escribir el instalador en el disco en %1.</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>No se pudo iniciar el instalador %1.</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>Se ha guardado %1.</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>No se pudieron cargar los datos del dispositivo de grabación.</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>No se pudo reanudar la medición.</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>El micrófono seleccionado está desconectado</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Guardando el proyecto...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>Proyecto guardado automáticamente.</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>No se pudo guardar automáticamente el proyecto (%1).</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;El dispositivo ha cambiado.&lt;/b&gt;&lt;br/&gt;Puede deberse a una actualización de firmware. El proyecto se ha cargado correctamente. Si el dispositivo ha cambiado más allá de su identificador único, es posible que las mediciones cargadas no representen con exactitud el dispositivo actual.</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>Se perdió la conexión con %1.</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>No se pudo activar o desactivar Tamsel. Asegúrese de estar conectado a una sala y de haber seleccionado un paisaje sonoro. (error: %1)</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>Error al buscar dispositivos</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>Error al acceder a la red</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>No se pudo activar el paisaje sonoro.</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>No se pudo conectar con &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>No se pudo crear la sala &quot;%1&quot;. No se puede asignar el mismo dispositivo a varias salas.</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>No se pudieron borrar las mediciones.</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>Esta sala no tiene paisajes sonoros.</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Crear paisaje sonoro</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>No se pudo cambiar el nombre del filtro.</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>No se pudo eliminar el filtro.</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>Error en el ajuste del objetivo en tiempo real (%1).</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>Esta aplicación usa el modo exclusivo para acceder al micrófono. Para saber cómo desactivarlo, haga clic aquí.</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>Esta aplicación usa PortAudio para acceder al micrófono. Para saber cómo desactivarlo, haga clic aquí.</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>Se agotó el tiempo de espera al intentar contactar con el dispositivo %1. Compruebe la configuración de red y que el dispositivo está conectado a la red, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>No está autorizado para conectarse al dispositivo %1.</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>El dispositivo %1 no admite conexiones.</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>No se puede acceder al dispositivo %1.</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>Error al restaurar el cálculo de filtros anterior (%1)</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>Error durante el preprocesamiento (%1)</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>Error inesperado en el diseño de filtros (%1)</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>El archivo %1 no contiene datos de curva objetivo reconocibles.</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>Curva objetivo guardada en el archivo.</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>El dispositivo %1 conectado no admite Dazi Zavariv. Si cree que no es correcto, póngase en contacto con el fabricante.</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>El cálculo de Dazi Zavariv se ha guardado como instantánea.</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>Hay demasiado apoyo activado. Desactive altavoces de apoyo hasta respetar el límite de recursos del dispositivo.</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>Filtro transferido a la ranura %1.</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>Ha completado el proceso y el filtro está listo para usarse en su dispositivo %1.</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>Se ha encontrado un dispositivo nuevo.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>Configurar ahora</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>Filtro %1 activo.</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>Filtrado desactivado.</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>Se detectaron %1 casos de muestras perdidas</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>Posición &quot;%1&quot; medida correctamente.</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>Posición &quot;%1&quot; medida, pero imprecisa.
Una medición imprecisa se puede usar, pero no puede contribuir a la corrección de fase.</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Sin embargo, se detectó %n caso de muestras perdidas, lo que puede afectar a la calidad de la corrección.</numerusform>
            <numerusform>Sin embargo, se detectaron %n casos de muestras perdidas, lo que puede afectar a la calidad de la corrección.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Además, se detectó %n caso de muestras perdidas, lo que puede afectar a la calidad de la corrección.</numerusform>
            <numerusform>Además, se detectaron %n casos de muestras perdidas, lo que puede afectar a la calidad de la corrección.</numerusform>
        </translation>
    </message>
    <message>
        <source>
%1</source>
        <translation>
%1</translation>
    </message>
    <message>
        <source>Failure processing measurement (%1)</source>
        <translation>Error al procesar la medición (%1)</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>Error durante la medición (%1)</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>Medición cancelada.</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>Tenga en cuenta que la medición se realizó con otro dispositivo de grabación.&lt;br&gt; Puede consultar las mediciones guardadas sin un dispositivo de grabación, pero para realizar mediciones nuevas debe seleccionar uno, y si selecciona un dispositivo distinto del usado en las mediciones originales, estas se descartarán.</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>Para usar Sorvel, la posición principal debe haberse medido correctamente.</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>Para usar Sorvel, se recomienda haber medido al menos %1 posiciones válidas.</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>El archivo no contiene una calibración válida.</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>Tenga en cuenta que ya hay mediciones.&lt;br&gt;Si selecciona un nuevo dispositivo de grabación, se descartarán.</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>No hay ningún dispositivo de grabación. Para realizar mediciones, debe seleccionar un dispositivo de grabación.</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>Falló el intento de inicio de sesión n.º %1.</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>Ha cerrado la sesión.
Vuelva a iniciar sesión o continúe con una sesión anónima.</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>Sesión iniciada correctamente en la cuenta.</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>Se agotó el tiempo de espera al iniciar sesión en la cuenta de usuario.
No ha iniciado sesión en el servidor de Tamsel. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>Error de red al intentar iniciar sesión.
No ha iniciado sesión en el servidor de Tamsel. Compruebe las conexiones de red o la configuración del cortafuegos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>Usando una sesión anónima. Es posible que algunas funciones no estén disponibles.</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>Se agotó el tiempo de espera al contactar con el servidor de Tamsel. Inténtelo de nuevo o pruebe a iniciar sesión en su cuenta.</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>Error durante la conexión (%1)</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>No se pudo obtener del dispositivo la información de ganancia (%1)</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>Error durante la medición (%1)</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>No se pudo ajustar la ganancia en el dispositivo (%1)</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>Advertencia de volumen alto
Ganancia del altavoz cambiada a %1.</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>Ganancia del altavoz cambiada a %1.</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>Ganancia del micrófono cambiada a %1.</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>No se pudo restablecer la ganancia.
Haga clic aquí para reintentarlo.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;¡Advertencia!&lt;/b&gt;&lt;br&gt;El dispositivo no tiene controles de volumen y Kestro no puede leer ni controlar el volumen. Las mediciones pueden ser muy fuertes y peligrosas.</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>No se ha detectado ningún subwoofer. La función Dazi Zavariv no estará disponible. Conecte un subwoofer y reinicie el programa para activar esta función.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>Un grupo no puede dar apoyo a otro grupo por debajo del rango en que se apoya a sí mismo. Amplíe su rango en su propio grupo para poder ampliarlo en este grupo.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>Un grupo no puede dar apoyo a otro grupo por debajo del rango en que se apoya a sí mismo. Restrinja su rango en los demás grupos para poder restringirlo en este grupo.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>Seleccionar otra ranura</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>Volver al diseño de filtros</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>El archivo %1 se creó para otro dispositivo</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canales</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>El proyecto se creó para otra configuración del dispositivo (%1).</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>El proyecto procede de la versión móvil de Tamsel Kestro y no es compatible con esta versión.</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>El proyecto pertenece a una sesión desconocida.</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>Si tiene una cuenta, pruebe a iniciar sesión.</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>El proyecto procede de una versión más reciente de este programa.</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>No se admite cargar proyectos de versiones de Tamsel Kestro anteriores a la 2.0.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>El archivo elegido no se ha reconocido como un proyecto guardado.</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1 (%2). Es posible que el archivo esté dañado.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Hay cambios sin guardar</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>La operación solicitada provocará la pérdida de los cambios no guardados. Puede guardar el estado actual del proyecto, descartar los cambios y continuar sin guardar, o cancelar la operación.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>Descartar cambios y continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>No se pudo contactar ni conectar con los servicios de Tamsel</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>Puede volver a intentarlo con los servidores globales en lugar de los locales. </translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>Si el problema persiste, compruebe la configuración de red y del cortafuegos.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>Reintentar con los servidores globales</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>No se pudo acceder a Internet</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Necesita acceso a Internet para usar Tamsel Kestro. Compruebe que la red funciona y está accesible, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>No se pudo inicializar Tamsel Zazadiv</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>Al inicializar las conexiones con nuestros servidores se produjo un error: %1 (código: %2).
Si no está usando la versión más reciente de Tamsel Kestro, actualícela.</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>No se pudo restaurar la sesión</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>No se pudo leer la caché local de la sesión; probablemente esté dañada.</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>El sistema de autenticación rechazó la sesión. Probablemente la caché local de la sesión contenía información no válida y puede estar dañada.</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>Cierre sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>Tendrá que iniciar sesión o restablecer la sesión.</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>La sesión caducó tras renovarse</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>La sesión caducó inmediatamente después de renovarse. Esto suele deberse a una fecha u hora incorrectas en este ordenador.

Corrija la configuración de fecha y hora del ordenador antes de continuar.</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>Error al actualizar la sesión</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>No se pudo actualizar la sesión con los servicios de Tamsel; error %1 (%2). Es posible que algunas operaciones del programa fallen o no estén disponibles.

Compruebe la conexión a Internet y la configuración de red.</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>Se agotó el tiempo de espera de la información de filtros del dispositivo %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo %1 no respondió cuando se le pidieron los filtros ya almacenados en él.&lt;/p&gt;&lt;p&gt;Compruebe la red y que el dispositivo está conectado a ella, e inténtelo de nuevo. Es posible que tenga que reiniciar el dispositivo. Si el error persiste, guarde su trabajo y reinicie la aplicación y el dispositivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>Dispositivo %1 ocupado</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Al consultarle los filtros existentes, el dispositivo %1 respondió que estaba ocupado.&lt;/p&gt;&lt;p&gt;Asegúrese de que el dispositivo no se esté usando para otra cosa. Inténtelo de nuevo. Es posible que el dispositivo se haya quedado bloqueado en un estado anterior o distinto. Es posible que tenga que reiniciarlo. Si el problema persiste, compruebe si hay una actualización de firmware para el dispositivo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>No se puede controlar el dispositivo %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo %1 se comporta de forma inesperada y puede que no esté sincronizado con la aplicación Tamsel Kestro.&lt;/p&gt;&lt;p&gt;Guarde su trabajo, reinicie el dispositivo %1 e inténtelo de nuevo. Si el problema persiste, compruebe si hay una actualización de firmware para el dispositivo o póngase en contacto con el servicio de atención al cliente de %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Solicitud rechazada por el dispositivo %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El dispositivo %1 recibió la solicitud de datos de filtros, pero se negó a ejecutarla.&lt;/p&gt;&lt;p&gt;Guarde su trabajo, reinicie el dispositivo %1 e inténtelo de nuevo. Si el problema persiste, compruebe si hay una actualización de firmware para el dispositivo o póngase en contacto con el servicio de atención al cliente de %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>No se pudo conectar con el micrófono %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La conexión con el micrófono seleccionado falló con el código de error &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;Si el código de error no es explicativo, puede que el micrófono se haya desconectado o desactivado. Compruebe la conexión física y que el micrófono está disponible para el sistema operativo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>El dispositivo %1 no se puede usar como dispositivo de grabación.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se seleccionó el dispositivo %1 para grabar las mediciones, pero no tiene capacidad de grabación. Además, no se encontró ningún micrófono conectado al sistema local.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requiere un micrófono conectado al dispositivo de audio o al ordenador local.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se puede acceder al dispositivo de grabación. Puede deberse a la &lt;a href=&quot;%1&quot;&gt;configuración de privacidad del micrófono de Windows&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>No se pudo acceder al dispositivo de grabación</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;Se produjo un error al acceder al dispositivo de grabación %1. El mensaje de error fue &quot;%2&quot;.&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>No se pudieron cargar los datos del gráfico.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La causa puede ser que los datos estén dañados.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>No se pudieron cargar los datos de los grupos.</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>No se pudo acceder al archivo solicitado.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo acceder al archivo %1. Esto suele deberse a la falta de permisos de escritura o a errores del sistema de archivos.&lt;/p&gt;&lt;p&gt;Inténtelo de nuevo con otro nombre de archivo o en otra ubicación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>No se pudo guardar el proyecto</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo guardar el proyecto; código de error &quot;%1&quot; (%2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>Error al cargar el archivo de proyecto</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo abrir el archivo %1. Esto suele deberse a la falta de permisos de lectura o a errores del sistema de archivos.&lt;/p&gt;&lt;p&gt;Pruebe a copiar el archivo de proyecto en otra ubicación y abrirlo desde allí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>Error al leer el archivo de proyecto</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo restaurar un proyecto a partir del archivo %1. %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>Advertencia de versiones distintas</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>El proyecto %1 se guardó con la v%2 de Tamsel Kestro, pero la aplicación en ejecución es la v%3. Es posible que las funciones introducidas entre la v%3 y la v%2 no se admitan y que el estado del proyecto restaurado difiera del del proyecto guardado.</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>Modelo de dispositivo distinto</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>El proyecto se creó para el modelo de dispositivo %1, pero el dispositivo conectado es del modelo %2. Un proyecto creado para otro modelo de dispositivo no se puede cargar en este.</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>Error irrecuperable al cargar el proyecto</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La carga de un proyecto desde el archivo %1 falló con el error &quot;%2&quot; (%3). La restauración del estado del programa anterior a la carga también falló, con el error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;Es posible que el programa esté en un estado no válido; debe reiniciarse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>La información del dispositivo ha cambiado</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>La configuración u otros ajustes del dispositivo %1 conectado han cambiado. Es necesario restablecer la conexión para garantizar la exactitud de las mediciones y de los cálculos de filtros.</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

El estado del programa se guardó como %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>Mediciones invalidadas por el cambio de calibración</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>El cambio de calibración del micrófono ha hecho que las mediciones de algunas posiciones ya no sean aptas para el cálculo de filtros, posiblemente por una relación señal/ruido demasiado baja.

Si la calibración se eligió por error, cambiarla puede restaurar las mediciones. De lo contrario, habrá que repetir las mediciones.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Error de inicialización</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>No se pudo inicializar el diseño de filtros; código de error %1 (%2).</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>Una conexión existente bloquea el dispositivo</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>No se puede acceder al dispositivo porque figura como ya registrado y activo con un cliente. Probablemente se deba a varios intentos simultáneos de conexión a un dispositivo o a varios dispositivos que comparten el mismo identificador. Es posible que tenga que reiniciar el dispositivo, la aplicación o ambos.</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Datos del dispositivo incoherentes o no compatibles</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>Se rechazó la conexión porque el dispositivo notificó datos incoherentes o insuficientes para su uso con Kestro.

Si es usted un usuario final, póngase en contacto con el fabricante del dispositivo. Si es el fabricante, consulte el registro para obtener más detalles.</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>Ajustes de ganancia principal no admitidos</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>Se rechazó la conexión porque el dispositivo indicó que no admite el control de los ajustes de volumen. En estas circunstancias, Tamsel no puede garantizar que sus altavoces no sufran daños.</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>Error de preprocesamiento</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>Se produjo un error con el código %2 (%1) durante la fase de preprocesamiento</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>Volver a la medición</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>Error al cargar el archivo de curva objetivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se pudo abrir el archivo %1. Esto suele deberse a la falta de permisos de escritura o a errores del sistema de archivos.&lt;/p&gt;&lt;p&gt;Pruebe a copiar el archivo de curva objetivo en otra ubicación y abrirlo desde allí.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>No se pudo inicializar la transferencia del filtro</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>Se produjo un error con el código %2 (%1) al inicializar la transferencia del filtro.</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>No se pudo inicializar la exportación del filtro</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>Se produjo un error con el código %2 (%1) al inicializar la exportación del filtro.</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>Error de conversión del filtro</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>Se produjo un error con el código %2 (%1) al convertir el filtro.</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>Error de transmisión del filtro</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>Se produjo un error con el código %3 (%1) al transferir el filtro a %2.</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>¿Borrar el filtro?</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>¿Borrar el filtro llamado %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>No se pudieron aplicar los cambios</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>Se produjo un error con el código %2 (%1) al aplicar los cambios; inténtelo de nuevo o use la edición avanzada para resolver el problema</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>Edición avanzada</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;Actualmente hay %n posición medida.</numerusform>
            <numerusform>&lt;p&gt;Actualmente hay %n posiciones medidas.</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Como norma general, Tamsel recomienda realizar al menos cinco mediciones, incluida la posición principal, para que Kestro pueda calcular con fiabilidad un filtro de compensación.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Puede continuar solo con estas, pero para garantizar la calidad del resultado se recomienda realizar mediciones adicionales.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Si tiene previsto activar &lt;b&gt;Sorvel&lt;/b&gt;, mida al menos %1 posiciones. Tamsel recomienda medir al menos 9 posiciones.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>Se recomiendan mediciones adicionales</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>Volver a la medición</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>Continuar al diseño de filtros</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Señal de grabación demasiado baja</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La señal de uno o varios canales era demasiado baja para extraerla de forma fiable.&lt;/p&gt;&lt;p&gt;Aumente el volumen (ganancia de reproducción) de los altavoces con un nivel bajo, la ganancia de reproducción principal de todo el sistema o la ganancia de grabación del dispositivo de grabación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>Disposición cambiada</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Se seleccionó otra disposición después de completar %1 mediciones. Esto puede comprometer los resultados.&lt;/p&gt;&lt;p&gt;Salvo la posición principal, las posiciones de medición de las distintas disposiciones no son intercambiables. Cambiar la disposición de medición sin volver a medir puede dar lugar a una corrección de sala deficiente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>Confirmar la nueva disposición</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>Descartar las mediciones que no sean de la posición principal</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>Conservar las mediciones (no recomendado)</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>La autenticación de la cuenta falló y no ha iniciado sesión.

Compruebe su nombre de usuario y contraseña e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>No se pudo restablecer la salida principal</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>La aplicación intentó bajar el ajuste de volumen a un nivel seguro, pero falló con el código %2 (%1).

Por motivos de seguridad, Tamsel Kestro no podrá realizar mediciones hasta que esta operación se complete correctamente.</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>Reintentar el restablecimiento de la ganancia</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>¿Eliminar la sala llamada &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>También se eliminarán todos los paisajes sonoros de esta sala, pero los filtros permanecerán en el dispositivo &quot;%1&quot;.
Los paisajes sonoros se pueden exportar uno a uno como proyectos de Kestro desde el menú de ayuda.</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>¿Eliminar el paisaje sonoro llamado &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>También se eliminará el filtro asociado en el dispositivo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>La ganancia principal es alta</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>El ajuste de ganancia principal es muy alto. Reproducir sonidos a un volumen muy alto puede dañar sus altavoces o sus oídos.

Continúe solo si ha comprobado que el ajuste actual es seguro. Tamsel no se hace responsable de los daños que se produzcan si continúa.</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>Continuar asumiendo el riesgo</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>El dispositivo no tiene controles de volumen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;¡Advertencia!&lt;/b&gt;&lt;br&gt;El dispositivo no tiene controles de volumen y Kestro no puede leer ni controlar el volumen. Las mediciones pueden ser muy fuertes y peligrosas.&lt;br&gt;&lt;br&gt;Continúe solo si ha comprobado que el ajuste actual es seguro. Tamsel no se hace responsable de los daños que se produzcan si continúa.</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>Elegir otro dispositivo</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Cerrar el programa</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Mensaje %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>Mensaje %1, código de error %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>Sesión iniciada como %1</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>usuario anónimo</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Sin sesión iniciada</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>Expandir o contraer las ranuras de filtro</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Cerrar la ayuda</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Paisajes sonoros</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Salas</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>Designsystem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>Ir a %1</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Volver a %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1: no disponible.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 Atajo: %2%3.</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Archivos de proyecto de Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Elegir archivo de proyecto</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>error de formato en los datos de versión</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>la dirección de actualización no es una dirección https</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>Seleccionar dispositivo de grabación</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>Seleccionar dispositivo de grabación</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>Debe seleccionar un dispositivo de grabación para pasar al siguiente paso</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>Elegir una calibración de micrófono</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>Sistema local</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Deshacer cambios</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Volver a buscar dispositivos</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>Cambiando el nombre de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nombre de la sala</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Nombre del paisaje sonoro</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar hacia arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar hacia abajo</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>Seleccionar zona de escucha óptima</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>Seleccionar zona de escucha óptima</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hogar</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Concentrada</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Amplia</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Extendida</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Estudio</translation>
    </message>
    <message>
        <source>Auditorium</source>
        <translation>Auditorio</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Aula</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Teatro</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>Asiento de coche</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>Salones y pequeños espacios de escucha dedicados</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>El espacio de escucha que se va a corregir es del tipo que se encuentra en una vivienda, como una sala de escucha privada o un salón. En estos espacios se escucha desde una posición concreta y estable, por lo que la corrección de sala será precisa.</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>Aulas, salas de conferencias y teatros</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>La situación de escucha que se va a corregir es la de una presentación ante varias personas sentadas. Los espacios típicos de este tipo son aulas, salas de conferencias y teatros.</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>Escenarios de actuaciones en directo interiores y exteriores</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>El espacio de escucha que se va a corregir es la zona de público situada frente a un escenario, en interior o exterior. Los espacios típicos de este tipo incluyen escenarios en directo de distintos tipos, como los de salas de conciertos o bares y cabinas de karaoke, pero también escenarios exteriores fijos y temporales.</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>Zona de escucha concentrada</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>Para un solo oyente en una posición de asiento concreta.</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>Zona de escucha amplia</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>Para un grupo pequeño de oyentes repartidos en unos pocos asientos, como un sofá.</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>Zona de escucha extendida</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>Para un grupo mayor de oyentes repartidos en muchos asientos, como un cine en casa.</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>Estudio musical o puesto de trabajo musical</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>El espacio de escucha que se va a corregir es el de un estudio musical con un técnico trabajando frente a un puesto de trabajo.</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>Aulas y salas de conferencias</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>La situación de escucha que se va a corregir es la de una sala de clase de tamaño pequeño a mediano, con los participantes sentados frente a la zona de presentación. Ejemplos típicos son las aulas escolares y las salas de conferencias pequeñas.</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>Salas de presentaciones y teatros</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>Se trata de un gran recinto de presentaciones con una zona de público amplia o profunda. La situación típica es una sala de cine.</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>Escenario pequeño</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>Entornos interiores y exteriores</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>El espacio de escucha que se va a corregir es una zona más reducida, como una cabina o una sala pequeña. La situación típica es un espacio pequeño en el que uno o pocos artistas actúan directamente ante un grupo de oyentes, como en un bar de karaoke.</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>Escenario grande</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>El espacio de escucha que se va a corregir es un recinto cerrado, grande y dedicado. La situación típica es una sala de conciertos con un escenario desde el que actúan los artistas, separado de una pista de baile para el público.</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Confirmar el cambio</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>Para reanudar las mediciones, conéctese a un dispositivo de grabación.</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>Seleccionar dispositivo HiFi</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Seleccionar dispositivo</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>No se encontraron dispositivos.</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Volver a buscar dispositivos</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>Conectando con %1</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>El valor se indica en decibelios.</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>Paisajes sonoros</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>Contraer el panel de paisajes sonoros</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>Expandir el panel de paisajes sonoros</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Crear paisaje sonoro</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>Editor de paisajes sonoros</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>Editor de paisajes sonoros</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>Seleccionar paisaje sonoro</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Paisajes sonoros</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>Calibre su paisaje sonoro para disfrutar de todo su potencial.</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>Calibrar ahora</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Graves&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Ganancia de graves</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Agudos&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Ganancia de agudos</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>Editar paisaje sonoro</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>Crear paisaje sonoro</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>La sala ha alcanzado el número máximo de paisajes sonoros. Elimine un paisaje sonoro antes de crear uno nuevo.</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>Ranuras disponibles: %1 de %2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>Opciones del paisaje sonoro</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Cambiar nombre del paisaje sonoro</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Calibrar paisaje sonoro</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>Quitar del dispositivo</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>Almacenar en el dispositivo</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>Duplicar paisaje sonoro</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Eliminar paisaje sonoro</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>Almacenado en el dispositivo [ranura %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>Desplazamiento de ganancia</translation>
    </message>
</context>
<context>
    <name>SpeakerUtils</name>
    <message>
        <source>Atmos</source>
        <translation>Atmos</translation>
    </message>
    <message>
        <source>Fullrange</source>
        <translation>Gama completa</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>Gama limitada</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Medios</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>Woofer</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>Spinbox</name>
    <message>
        <source>%1 %2 dB</source>
        <translation>%1 %2 dB</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Ganancia principal</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Posición principal</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Delantera superior izquierda</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Delantera superior derecha</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Delantera inferior izquierda</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Delantera inferior derecha</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Trasera superior izquierda</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Trasera superior derecha</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Trasera inferior izquierda</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Trasera inferior derecha</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>Rango del grupo</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>(recomendado)</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>Gestión de graves</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>Usar la tecnología de corrección de sala %1</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>Corrección de sala %1 junto con gestión de graves convencional</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>Tecnologías de corrección de sala %1 y %2</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>La posición principal debe ser válida para usar %1</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>Mida al menos %1 posiciones para usar %2</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>Usar %1 como tecnología de corrección</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>Canales gestionados</translation>
    </message>
</context>
<context>
    <name>TextStyle</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>DejaVu Sans ExtraLight</source>
        <translation>DejaVu Sans ExtraLight</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>Autenticación</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>Continuar sin iniciar sesión</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Inicio de sesión de usuario</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>Inicie sesión en su cuenta de Tamsel</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>Introduzca una dirección de correo electrónico válida</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>Crear o gestionar su cuenta</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>continuación sin iniciar sesión</translation>
    </message>
    <message>
        <source>login</source>
        <translation>inicio de sesión</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>%2 de %1 en uso</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>Referencia LFE</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>El grupo %1
recibe apoyo de</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>Apoyo activado</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>Nivel de apoyo</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>F. apoyo baja</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>F. apoyo alta</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>Altavoz PA</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>Altavoz PB</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>Niveles de medición</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>Ajustes de niveles de medición</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>Salida
principal</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>Ganancia micro</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>lectura de la ganancia</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>ajuste de la ganancia</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>Delantera superior derecha exterior</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>Delantera superior izquierda exterior</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>Delantera inferior derecha exterior</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>Delantera inferior izquierda exterior</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>Trasera superior derecha exterior</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>Trasera superior izquierda exterior</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>Trasera inferior derecha exterior</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>Trasera inferior izquierda exterior</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>lectura del estado de los filtros del dispositivo</translation>
    </message>
</context>
</TS>
