<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BuiltInLesson</name>
    <message>
        <source>Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  &quot;Tessora-tankönyv&quot;.)</source>
        <extracomment>The menu&apos;s How-to message; the book&apos;s title stays as it is.</extracomment>
        <translation>Wähle die Übung, mit der du arbeiten möchtest, indem du auf ihre Nummer klickst. (Alle entsprechen den Übungen in Teil D des „Tessora-tankönyv“.)</translation>
    </message>
    <message>
        <source>Make sentences according to the              pictures in  spoken and/or written form. </source>
        <extracomment>The menu&apos;s two lines beside the button of exercise 1 (about 45 letters a line).</extracomment>
        <translation>Bilde Sätze zu den Bildern, mündlich oder schriftlich.</translation>
    </message>
    <message>
        <source>(Adverbs of place: the most important postpositions.)</source>
        <extracomment>The menu&apos;s note under exercise 1&apos;s lines (one short line).</extracomment>
        <translation>(Ortsangaben: die wichtigsten Postpositionen.)</translation>
    </message>
    <message>
        <source>Make sentences according to the pictures</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 1.</extracomment>
        <translation>Sätze zu den Bildern bilden</translation>
    </message>
    <message>
        <source>1. Make sentences:</source>
        <extracomment>Exercise 1&apos;s heading (one line of about 25 letters).</extracomment>
        <translation>1. Bilde Sätze:</translation>
    </message>
    <message>
        <source>a table standing next to a door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Tisch, der neben einer Tür steht</translation>
    </message>
    <message>
        <source>a taxi under a large tree</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Taxi unter einem großen Baum</translation>
    </message>
    <message>
        <source>a telephone on a bedside table between a bed and a wardrobe</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Telefon auf einem Nachttisch zwischen einem Bett und einem Schrank</translation>
    </message>
    <message>
        <source>a taxi rank in front of a railway station</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Taxistand vor einem Bahnhof</translation>
    </message>
    <message>
        <source>a key hanging above a telephone</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Schlüssel, der über einem Telefon hängt</translation>
    </message>
    <message>
        <source>a tree behind a house</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Baum hinter einem Haus</translation>
    </message>
    <message>
        <source>a lamp hanging above a long table</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>eine Lampe, die über einem langen Tisch hängt</translation>
    </message>
    <message>
        <source>a briefcase under a table</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>eine Aktentasche unter einem Tisch</translation>
    </message>
    <message>
        <source>a taxi in front of a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Taxi vor einem Hotel</translation>
    </message>
    <message>
        <source>a car park behind a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Parkplatz hinter einem Hotel</translation>
    </message>
    <message>
        <source>a post office next to a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Postamt neben einem Hotel</translation>
    </message>
    <message>
        <source>a table in front of an open window</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Tisch vor einem offenen Fenster</translation>
    </message>
    <message>
        <source>a framed picture next to an open window</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein gerahmtes Bild neben einem offenen Fenster</translation>
    </message>
    <message>
        <source>a wardrobe between an open window and a door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>ein Schrank zwischen einem offenen Fenster und einer Tür</translation>
    </message>
    <message>
        <source>a bridge behind a church by a river</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>eine Brücke hinter einer Kirche an einem Fluss</translation>
    </message>
    <message>
        <source>a church beside a river</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>eine Kirche an einem Fluss</translation>
    </message>
    <message>
        <source>a staircase next to a lift door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>eine Treppe neben einer Aufzugstür</translation>
    </message>
    <message>
        <source>Put in the correct suffixes.</source>
        <extracomment>The menu&apos;s line beside the buttons of exercise 2/a and 2/b (one line of about 40 letters).</extracomment>
        <translation>Setze die richtigen Endungen ein.</translation>
    </message>
    <message>
        <source>(Verb conjugation: the singular of the present tense.)</source>
        <extracomment>The menu&apos;s note under exercise 2&apos;s lines (one short line).</extracomment>
        <translation>(Konjugation: der Singular des Präsens.)</translation>
    </message>
    <message>
        <source>Verb conjugation, persons shown by pronoun</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 2/a.</extracomment>
        <translation>Konjugation, die Person als Pronomen</translation>
    </message>
    <message>
        <source>Verb conjugation, persons shown by picture</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 2/b.</extracomment>
        <translation>Konjugation, die Person als Bild</translation>
    </message>
    <message>
        <source>2/a.  Put in the correct suffixes:</source>
        <extracomment>Exercise 2/a&apos;s heading as the window opens (one line of about 35 letters; two spaces after &quot;2/a.&quot;).</extracomment>
        <translation>2/a.  Setze die Endungen ein:</translation>
    </message>
    <message>
        <source>2/a. Put in the correct suffixes:</source>
        <extracomment>Exercise 2/a&apos;s heading after a switch from 2/b in the window (one space after &quot;2/a.&quot;).</extracomment>
        <translation>2/a. Setze die Endungen ein:</translation>
    </message>
    <message>
        <source>2/b. Put in the correct suffixes:</source>
        <extracomment>Exercise 2/b&apos;s heading.</extracomment>
        <translation>2/b. Setze die Endungen ein:</translation>
    </message>
    <message>
        <source>First person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Erste Person Singular</translation>
    </message>
    <message>
        <source>Second person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Zweite Person Singular</translation>
    </message>
    <message>
        <source>Third person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Dritte Person Singular</translation>
    </message>
    <message>
        <source>Put in the missing adverbs and postpositions of place.</source>
        <extracomment>The menu&apos;s two lines beside the button of exercise 3 (about 45 letters a line).</extracomment>
        <translation>Setze die fehlenden Ortsadverbien und Postpositionen ein.</translation>
    </message>
    <message>
        <source>Adverbs and postpositions of place</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 3.</extracomment>
        <translation>Ortsadverbien und Postpositionen</translation>
    </message>
    <message>
        <source>3. Put in the right adverbs or postpositions.</source>
        <extracomment>Exercise 3&apos;s heading (one line of about 45 letters).</extracomment>
        <translation>3. Ergänze Adverbien oder Postpositionen.</translation>
    </message>
    <message>
        <source>The correct postposition is: </source>
        <extracomment>Solution&apos;s message in exercise 3; the Hungarian answer follows.</extracomment>
        <translation>Die richtige Postposition ist: </translation>
    </message>
    <message>
        <source>Fill in the gaps.</source>
        <extracomment>The menu&apos;s line beside the button of exercise 4 (one line of about 40 letters).</extracomment>
        <translation>Fülle die Lücken aus.</translation>
    </message>
    <message>
        <source>(Verbal and adverbial suffixes.)</source>
        <extracomment>The menu&apos;s note under exercise 4&apos;s line (one line of about 30 letters).</extracomment>
        <translation>(Verb- und Adverbendungen.)</translation>
    </message>
    <message>
        <source>Verbal and adverbial suffixes</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 4.</extracomment>
        <translation>Verb- und Adverbendungen</translation>
    </message>
    <message>
        <source>4. Put in the right suffixes.</source>
        <extracomment>Exercise 4&apos;s heading (one line of about 25 letters).</extracomment>
        <translation>4. Setze die Endungen ein.</translation>
    </message>
    <message>
        <source>The correct form is: </source>
        <extracomment>Solution&apos;s message in exercise 4; the Hungarian answer follows.</extracomment>
        <translation>Die richtige Form ist: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt takes the value of &apos;-%1&apos; after a space: &apos;-%1 %2&apos;.</source>
        <extracomment>%1 is the name of one of Qt&apos;s options, %2 the value given after &apos;=&apos;.</extracomment>
        <translation>Qt erwartet den Wert von „-%1“ nach einem Leerzeichen: „-%1 %2“.</translation>
    </message>
    <message>
        <source>Drill exercises for learners of Hungarian: the lesson file FILE, or without one
the built-in lesson 2.
Qt&apos;s own options, such as -platform and -style, are accepted too.</source>
        <extracomment>The start of --help; FILE is the name of the argument, as in the usage line.</extracomment>
        <translation>Übungen für Ungarischlernende: die Lektionsdatei FILE oder, ohne sie,
die eingebaute Lektion 2.
Auch die eigenen Optionen von Qt wie -platform und -style werden angenommen.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe an und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Zeigt die Version an und beendet sich.</translation>
    </message>
    <message>
        <source>Checks the lesson files given and reports every problem as FILE:LINE:COL: error: MESSAGE on standard error; exits with 1 when there is one.</source>
        <extracomment>--help on --check; FILE:LINE:COL: error: MESSAGE is the form of its lines and stays as it is.</extracomment>
        <translation>Prüft die angegebenen Lektionsdateien und meldet jedes Problem als FILE:LINE:COL: error: MESSAGE auf der Standardfehlerausgabe; endet mit 1, wenn es eines gibt.</translation>
    </message>
    <message>
        <source>Prints the built-in lesson as a lesson file and exits.</source>
        <translation>Gibt die eingebaute Lektion als Lektionsdatei aus und beendet sich.</translation>
    </message>
    <message>
        <source>A lesson file to open; with a copy running, that copy opens it.</source>
        <extracomment>--help on the argument FILE.</extracomment>
        <translation>Eine zu öffnende Lektionsdatei; läuft das Programm schon, öffnet sie die laufende Kopie.</translation>
    </message>
    <message>
        <source>--check and --export-lesson cannot be given together.</source>
        <translation>--check und --export-lesson können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>--check needs the lesson files to check.</source>
        <translation>--check braucht die zu prüfenden Lektionsdateien.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>ConjugationSession</name>
    <message>
        <source>The correct solution is: </source>
        <extracomment>Solution&apos;s message in exercise 2; the verb form follows.</extracomment>
        <translation>Die richtige Lösung ist: </translation>
    </message>
</context>
<context>
    <name>ExerciseFrame</name>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the exercise (a button about 10 letters wide).</extracomment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Closes the exercise and goes back to the menu (a button about 10 letters wide).</extracomment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <extracomment>Shows the answer of the item or gap on show (a button about 10 letters wide).</extracomment>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <extracomment>Before the row of buttons that open the other exercises (&quot;1&quot;, &quot;2a&quot;, ...); about 15 letters.</extracomment>
        <translation>Zur Übung:</translation>
    </message>
    <message>
        <source>Cha&amp;r</source>
        <extracomment>Shows and hides the legend of the keys that type the Hungarian letters (a button about 5 letters wide).</extracomment>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <extracomment>Shows the answer of the item or gap on show (a button about 10 letters wide).</extracomment>
        <translation>&amp;Lösung</translation>
    </message>
    <message>
        <source>&amp;OnTop</source>
        <extracomment>An item of the Options menu, ticked or not: the window stays above other programs&apos; windows.</extracomment>
        <translation>&amp;Immer oben</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A menu of the menu bar.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar.</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Go to exercise %1</source>
        <extracomment>A go-to button&apos;s name for screen readers; %1 is the exercise&apos;s caption (&quot;1&quot;, &quot;2a&quot;, ...).</extracomment>
        <translation>Zu Übung %1</translation>
    </message>
    <message>
        <source>Keys for the Hungarian letters</source>
        <extracomment>The name, for screen readers, of the legend the Char button shows: which key types which Hungarian letter.</extracomment>
        <translation>Tasten für die ungarischen Buchstaben</translation>
    </message>
    <message>
        <source>&amp;Explain mistakes</source>
        <extracomment>An item of the Options menu, ticked or not: a wrong answer&apos;s message also names the mistake.</extracomment>
        <translation>&amp;Fehler erklären</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <extracomment>An item of the Help menu: the exercise&apos;s instructions in a message.</extracomment>
        <translation>&amp;Anleitung...</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>The caption of Start once the exercise has been completed; it starts the exercise again.</extracomment>
        <translation>Neu&amp;start</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of exercise 1&apos;s instructions (How to...).</extracomment>
        <translation>Klicke auf die Schaltfläche „Start“ und gib deine Lösung ein. Drücke dann die Taste „Enter“. Mach so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of exercise 2&apos;s instructions (How to...).</extracomment>
        <translation>Klicke auf die Schaltfläche „Start“ und trage deine Lösung in die Lücke ein. Drücke dann die Taste „Enter“. Mach so weiter.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of the instructions of the exercises with gaps in a text (How to...).</extracomment>
        <translation>Klicke auf die Schaltfläche „Start“ und trage deine Lösung in eine beliebige Lücke ein. Drücke dann die Taste „Enter“. Mach so weiter.</translation>
    </message>
    <message>
        <source>Click on the picture to see the nouns you have to use in the sentence.</source>
        <extracomment>Exercise 1&apos;s instructions (How to...): a click on the picture shows the nouns of the sentence.</extracomment>
        <translation>Klicke auf das Bild, um die Nomen zu sehen, die du im Satz verwenden sollst.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>The last paragraph of every exercise&apos;s instructions (How to...). The designed English text misspells &quot;disappear&quot;; write the translation correctly.</extracomment>
        <translation>Wenn du sehen möchtest, wie du die ungarischen Sonderzeichen (á, é usw.) auf einer englischen Tastatur eingibst, klicke auf die Schaltfläche „Tasten“. Wenn die Angaben wieder verschwinden sollen, klicke noch einmal darauf.</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>An item of the Options menu, ticked or not: the window stays above other programs&apos; windows.</extracomment>
        <translation>Immer &amp;oben</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item of the Help menu: the about box.</extracomment>
        <translation>Ü&amp;ber</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Wrong answer</source>
        <extracomment>What the desktop&apos;s sound settings and visual bell say of the sound a wrong answer makes.</extracomment>
        <translation>Falsche Antwort</translation>
    </message>
</context>
<context>
    <name>GapFillWindow</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the gap the learner is in; Enter presses it (a button about 10 letters wide).</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Gap %1 of %2</source>
        <extracomment>For screen readers: an answer box in the text; %1 is its number, %2 how many there are.</extracomment>
        <translation>Lücke %1 von %2</translation>
    </message>
    <message>
        <source>Stem before gap %1</source>
        <extracomment>For screen readers: the box with the start of a word that the gap (number %1) ends.</extracomment>
        <translation>Wortstamm vor Lücke %1</translation>
    </message>
    <message>
        <source>Part of the word that gap %1 completes; it can be changed</source>
        <translation>Teil des Wortes, das Lücke %1 vervollständigt; er lässt sich ändern</translation>
    </message>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The completion message of the exercises with gaps in a text; &quot;Restart&quot; is the caption of the button that starts the exercise again (without its access key).</extracomment>
        <translation>Du hast die Übung abgeschlossen. Wenn du sie noch einmal machen möchtest, klicke auf die Schaltfläche „Neustart“.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>%1 must be a string, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be a string, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>%1 must be a string, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, nicht true oder false</translation>
    </message>
    <message>
        <source>%1 must be a string, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, kein Array</translation>
    </message>
    <message>
        <source>%1 must be a string, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, keine Tabelle</translation>
    </message>
    <message>
        <source>%1 must be a string, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Text sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>an answer must be a string, not an integer</source>
        <extracomment>One of the answers listed for a gap or an item is a number.</extracomment>
        <translation>eine Antwort muss ein Text sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>an answer must be a string, not a number with a fraction</source>
        <extracomment>One of the answers listed for a gap or an item is a number.</extracomment>
        <translation>eine Antwort muss ein Text sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>an answer must be a string, not true or false</source>
        <extracomment>One of the answers listed for a gap or an item is true or false.</extracomment>
        <translation>eine Antwort muss ein Text sein, nicht true oder false</translation>
    </message>
    <message>
        <source>an answer must be a string, not an array</source>
        <extracomment>One of the answers listed for a gap or an item is itself a list.</extracomment>
        <translation>eine Antwort muss ein Text sein, kein Array</translation>
    </message>
    <message>
        <source>an answer must be a string, not a table</source>
        <extracomment>One of the answers listed for a gap or an item is a table ({ ... }).</extracomment>
        <translation>eine Antwort muss ein Text sein, keine Tabelle</translation>
    </message>
    <message>
        <source>an answer must be a string, not a date or time</source>
        <extracomment>One of the answers listed for a gap or an item is a date or time.</extracomment>
        <translation>eine Antwort muss ein Text sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not an integer</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>die Antwort muss ein Text oder ein Array von Texten sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a number with a fraction</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>die Antwort muss ein Text oder ein Array von Texten sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not true or false</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>die Antwort muss ein Text oder ein Array von Texten sein, nicht true oder false</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a table</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>die Antwort muss ein Text oder ein Array von Texten sein, keine Tabelle</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a date or time</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>die Antwort muss ein Text oder ein Array von Texten sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, kein Text</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>%1 must be an integer, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, nicht true oder false</translation>
    </message>
    <message>
        <source>%1 must be an integer, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, kein Array</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, keine Tabelle</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss eine ganze Zahl sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, kein Text</translation>
    </message>
    <message>
        <source>%1 must be true or false, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>%1 must be true or false, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, kein Array</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, keine Tabelle</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 muss true oder false sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>%1 must be an array, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, kein Text</translation>
    </message>
    <message>
        <source>%1 must be an array, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 must be an array, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>%1 must be an array, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, nicht true oder false</translation>
    </message>
    <message>
        <source>%1 must be an array, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, keine Tabelle</translation>
    </message>
    <message>
        <source>%1 must be an array, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 muss ein Array sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not an integer</source>
        <extracomment>A part of a gap-fill paragraph is a number; an inline table is written { ... }.</extracomment>
        <translation>ein Teil muss ein Text oder eine Inline-Tabelle sein, keine ganze Zahl</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not a number with a fraction</source>
        <extracomment>A part of a gap-fill paragraph is a number; an inline table is written { ... }.</extracomment>
        <translation>ein Teil muss ein Text oder eine Inline-Tabelle sein, keine Kommazahl</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not true or false</source>
        <extracomment>A part of a gap-fill paragraph is true or false; an inline table is written { ... }.</extracomment>
        <translation>ein Teil muss ein Text oder eine Inline-Tabelle sein, nicht true oder false</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not an array</source>
        <extracomment>A part of a gap-fill paragraph is a list; an inline table is written { ... }.</extracomment>
        <translation>ein Teil muss ein Text oder eine Inline-Tabelle sein, kein Array</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not a date or time</source>
        <extracomment>A part of a gap-fill paragraph is a date or time; an inline table is written { ... }.</extracomment>
        <translation>ein Teil muss ein Text oder eine Inline-Tabelle sein, kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>missing key %1</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that a table needs and does not have.</extracomment>
        <translation>Schlüssel %1 fehlt</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <extracomment>%1 is a key of the lesson file, %2 the one value it may have, %3 the value given; all in quotes.</extracomment>
        <translation>%1 muss %2 sein, nicht %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or %3, not %4</source>
        <extracomment>%1 is a key of the lesson file, %2 and %3 the values it may have, %4 the value given; all in quotes.</extracomment>
        <translation>%1 muss %2 oder %3 sein, nicht %4</translation>
    </message>
    <message>
        <source>%1 must be %2, %3 or %4, not %5</source>
        <extracomment>%1 is a key of the lesson file, %2 to %4 the values it may have, %5 the value given; all in quotes.</extracomment>
        <translation>%1 muss %2, %3 oder %4 sein, nicht %5</translation>
    </message>
    <message>
        <source>unknown key %1 in the lesson</source>
        <extracomment>%1 is a key of the lesson file that the lesson has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in der Lektion</translation>
    </message>
    <message>
        <source>unknown key %1 in the lesson; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that the lesson has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in der Lektion; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise]] has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Übung</translation>
    </message>
    <message>
        <source>unknown key %1 in an exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise]] has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Übung; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a sentences exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;sentences&quot; (sentences about pictures) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Satzübung</translation>
    </message>
    <message>
        <source>unknown key %1 in a sentences exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;sentences&quot; (sentences about pictures) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Satzübung; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;conjugation&quot; has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Konjugationsübung</translation>
    </message>
    <message>
        <source>unknown key %1 in a conjugation exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;conjugation&quot; has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Konjugationsübung; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap-fill exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;gapfill&quot; has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Lückentext</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap-fill exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;gapfill&quot; has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Lückentext; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a sentences exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its sentences) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Eintrag einer Satzübung</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a sentences exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its sentences) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Eintrag einer Satzübung; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a variant</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Variante</translation>
    </message>
    <message>
        <source>unknown key %1 in a variant; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Variante; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a person</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and picture) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Person</translation>
    </message>
    <message>
        <source>unknown key %1 in a person; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and picture) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Person; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Eintrag einer Konjugationsübung</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a conjugation exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Eintrag einer Konjugationsübung; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a look</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Darstellung (look)</translation>
    </message>
    <message>
        <source>unknown key %1 in a look; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Darstellung (look); meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a paragraph</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Absatz</translation>
    </message>
    <message>
        <source>unknown key %1 in a paragraph; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Absatz; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap</source>
        <extracomment>%1 is a key of the lesson file that a gap of a gap-fill text has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Lücke</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that a gap of a gap-fill text has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einer Lücke; meintest du %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a piece of text</source>
        <extracomment>%1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place for, in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Textstück</translation>
    </message>
    <message>
        <source>unknown key %1 in a piece of text; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>unbekannter Schlüssel %1 in einem Textstück; meintest du %2?</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 the most characters its text may have.</extracomment>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a key of the lesson file, in quotes, whose text is empty or only spaces.</extracomment>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>an answer is longer than %1 characters</source>
        <extracomment>One of the answers of a gap or an item is too long; %1 is the most characters it may have.</extracomment>
        <translation>eine Antwort ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a piece of text is longer than %1 characters</source>
        <extracomment>A piece of text of a gap-fill paragraph is too long; %1 is the most characters it may have.</extracomment>
        <translation>ein Textstück ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>a piece of text is empty</source>
        <extracomment>A piece of text of a gap-fill paragraph is empty or only spaces.</extracomment>
        <translation>ein Textstück ist leer</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 and %3 are the least and the most its number may be.</extracomment>
        <translation>%1 muss mindestens %2 und höchstens %3 sein</translation>
    </message>
    <message>
        <source>%1 must be [left, top, width, height]: four whole numbers of twips, none below 0</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that places something in an exercise&apos;s window; a twip is 1/1440 of an inch (15 twips make a pixel).</extracomment>
        <translation>%1 muss [links, oben, Breite, Höhe] sein: vier ganze Zahlen in Twips, keine unter 0</translation>
    </message>
    <message>
        <source>%1 reaches outside the window, which is %2 by %3 twips</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 by %3 is the size of an exercise&apos;s window in twips (1/1440 of an inch).</extracomment>
        <translation>%1 reicht über das Fenster hinaus, das %2 × %3 Twips groß ist</translation>
    </message>
    <message>
        <source>%1 must be [red, green, blue], each from 0 to 255</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that gives a colour.</extracomment>
        <translation>%1 muss [Rot, Grün, Blau] sein, jeweils von 0 bis 255</translation>
    </message>
    <message>
        <source>%1 must be tables, each under its header %2</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 the header each of its tables is written under ([[exercise.item]]).</extracomment>
        <translation>%1 muss aus Tabellen bestehen, jede unter ihrer Kopfzeile %2</translation>
    </message>
    <message>
        <source>missing %1: at least %2 needed</source>
        <extracomment>%1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them are needed at least.</extracomment>
        <translation>%1 fehlt: mindestens %2 nötig</translation>
    </message>
    <message>
        <source>too many %1: at most %2</source>
        <extracomment>%1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them there may be at most.</extracomment>
        <translation>zu viele %1: höchstens %2</translation>
    </message>
    <message>
        <source>too many answers: at most %1</source>
        <extracomment>%1 is how many answers a gap or an item may have at most.</extracomment>
        <translation>zu viele Antworten: höchstens %1</translation>
    </message>
    <message>
        <source>too many exercises: the menu has room for %1 buttons (a conjugation exercise takes one a variant)</source>
        <extracomment>%1 is how many buttons the menu has room for; a conjugation exercise has a button for each of its variants.</extracomment>
        <translation>zu viele Übungen: das Menü hat Platz für %1 Schaltflächen (eine Konjugationsübung braucht eine je Variante)</translation>
    </message>
    <message>
        <source>an item without accepted answers</source>
        <extracomment>An item of a sentences exercise (a picture) whose list of accepted sentences is empty.</extracomment>
        <translation>ein Eintrag ohne akzeptierte Antworten</translation>
    </message>
    <message>
        <source>%1 belongs to each %2 of a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that a conjugation exercise gives in each of its variants instead; %2 is the header of a variant&apos;s table.</extracomment>
        <translation>%1 gehört bei einer Konjugationsübung in jede %2</translation>
    </message>
    <message>
        <source>the other variant shows the person this way too</source>
        <extracomment>The two variants of a conjugation exercise both show the person by its pronoun, or both by its picture.</extracomment>
        <translation>die andere Variante zeigt die Person auch so</translation>
    </message>
    <message>
        <source>the pronoun %1 is already given on line %2</source>
        <extracomment>%1 is a pronoun of the lesson file, in quotes, that another person has too; %2 is the line where it is.</extracomment>
        <translation>das Pronomen %1 ist bereits in Zeile %2 angegeben</translation>
    </message>
    <message>
        <source>the answer %1 does not begin with the stem %2, which the learner cannot change; add %3</source>
        <extracomment>%1 is the verb form to make, %2 the stem shown in a box the learner cannot type in, both in quotes; %3 is the line to add to the item, as it is written in the file.</extracomment>
        <translation>die Antwort %1 beginnt nicht mit dem Stamm %2, den der Lernende nicht ändern kann; füge %3 hinzu</translation>
    </message>
    <message>
        <source>unknown person %1; the persons are %2</source>
        <extracomment>%1 is the pronoun an item names, in quotes; %2 lists the pronouns of the exercise&apos;s persons, each in quotes, separated by commas.</extracomment>
        <translation>unbekannte Person %1; die Personen sind %2</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <extracomment>Solution&apos;s words before the answer in a lesson&apos;s gap-fill exercise whose teacher gave none; the answer follows.</extracomment>
        <translation>Die richtige Antwort ist: </translation>
    </message>
    <message>
        <source>a gap-fill text without a gap</source>
        <extracomment>A gap-fill exercise whose paragraphs have no gap at all.</extracomment>
        <translation>ein Lückentext ohne Lücke</translation>
    </message>
    <message>
        <source>the look %1 is already given on line %2</source>
        <extracomment>%1 is the name of a look (the colours of a kind of gap), in quotes, that another look has too; %2 is the line where it is.</extracomment>
        <translation>die Darstellung %1 ist bereits in Zeile %2 angegeben</translation>
    </message>
    <message>
        <source>%1 places a mark, and the paragraph has none</source>
        <extracomment>%1 is the key that places a paragraph&apos;s mark, in quotes.</extracomment>
        <translation>%1 platziert eine Markierung, und der Absatz hat keine</translation>
    </message>
    <message>
        <source>too many parts: at most %1</source>
        <extracomment>%1 is how many parts (pieces of text and gaps) a paragraph may have at most.</extracomment>
        <translation>zu viele Teile: höchstens %1</translation>
    </message>
    <message>
        <source>a part is a piece of text or a gap, not both</source>
        <extracomment>A part of a gap-fill paragraph has both the key of a piece of text and the key of a gap.</extracomment>
        <translation>ein Teil ist ein Textstück oder eine Lücke, nicht beides</translation>
    </message>
    <message>
        <source>a part needs %1 (a piece of text) or %2 (its answers)</source>
        <extracomment>A part of a gap-fill paragraph has neither of its two keys, %1 and %2, in quotes.</extracomment>
        <translation>ein Teil braucht %1 (ein Textstück) oder %2 (seine Antworten)</translation>
    </message>
    <message>
        <source>%1 is not a control name such as %2 or %3 (an index below %4)</source>
        <extracomment>%1 is the name given to a piece of text, in quotes; %2 and %3 are examples of control names, in quotes, as they are written; %4 is the number that the index in brackets must stay below.</extracomment>
        <translation>%1 ist kein Steuerelementname wie %2 oder %3 (mit einem Index unter %4)</translation>
    </message>
    <message>
        <source>the name %1 is already given on line %2</source>
        <extracomment>%1 is the control name of a piece of text, in quotes, that another piece of the text has too; %2 is the line where it is.</extracomment>
        <translation>der Name %1 ist bereits in Zeile %2 angegeben</translation>
    </message>
    <message>
        <source>too many gaps: at most %1 in a gap-fill text</source>
        <extracomment>%1 is how many gaps a gap-fill text may have at most.</extracomment>
        <translation>zu viele Lücken: höchstens %1 in einem Lückentext</translation>
    </message>
    <message>
        <source>unknown look %1; the looks are %2</source>
        <extracomment>%1 is the look a gap names, in quotes; %2 lists the names of the exercise&apos;s looks (the colours of a kind of gap), each in quotes, separated by commas.</extracomment>
        <translation>unbekannte Darstellung %1; die Darstellungen sind %2</translation>
    </message>
    <message>
        <source>a compound gap needs both %1 (what its stem box holds) and %2 (what the two read together)</source>
        <extracomment>%1 and %2 are the two keys of a compound gap, in quotes: the text in its stem box, and the whole word.</extracomment>
        <translation>eine zusammengesetzte Lücke braucht %1 (was in ihrem Stammfeld steht) und %2 (was beide zusammen ergeben)</translation>
    </message>
    <message>
        <source>%1 places the stem box of a compound gap, and this gap has no %2</source>
        <extracomment>%1 is the key that places the stem box of a compound gap, %2 the key of the stem, both in quotes.</extracomment>
        <translation>%1 platziert das Stammfeld einer zusammengesetzten Lücke, und diese Lücke hat kein %2</translation>
    </message>
    <message>
        <source>a gap without accepted answers</source>
        <extracomment>A gap whose list of accepted answers is empty.</extracomment>
        <translation>eine Lücke ohne akzeptierte Antworten</translation>
    </message>
    <message>
        <source>an empty answer, for a gap that stays empty, must be its only one</source>
        <extracomment>An empty text among a gap&apos;s accepted answers: a gap that is to stay empty has no other answer.</extracomment>
        <translation>eine leere Antwort, für eine Lücke, die leer bleibt, muss ihre einzige sein</translation>
    </message>
    <message>
        <source>%1 is neither a built-in picture (scene-2 … scene-18, person-51 … person-54) nor a .png or .svg file</source>
        <extracomment>%1 is the picture a lesson names, in quotes; the names of the built-in pictures and the endings .png and .svg stay as they are.</extracomment>
        <translation>%1 ist weder ein eingebautes Bild (scene-2 … scene-18, person-51 … person-54) noch eine .png- oder .svg-Datei</translation>
    </message>
    <message>
        <source>%1 is not a built-in picture (scene-2 … scene-18, person-51 … person-54), and this lesson has no folder for picture files</source>
        <extracomment>%1 is the picture a lesson names, in quotes; the names of the built-in pictures stay as they are.</extracomment>
        <translation>%1 ist kein eingebautes Bild (scene-2 … scene-18, person-51 … person-54), und diese Lektion hat keinen Ordner für Bilddateien</translation>
    </message>
    <message>
        <source>%1 is an absolute path; a picture file is named by its path inside the lesson&apos;s folder</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>%1 ist ein absoluter Pfad; eine Bilddatei wird mit ihrem Pfad im Ordner der Lektion angegeben</translation>
    </message>
    <message>
        <source>%1 leads out of the lesson&apos;s folder</source>
        <extracomment>%1 is the picture file a lesson names, in quotes, whose path goes up out of the lesson&apos;s folder (..).</extracomment>
        <translation>%1 führt aus dem Ordner der Lektion hinaus</translation>
    </message>
    <message>
        <source>the picture file %1 is missing</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>die Bilddatei %1 fehlt</translation>
    </message>
    <message>
        <source>%1 leads out of the lesson&apos;s folder through a symbolic link</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>%1 führt über einen symbolischen Link aus dem Ordner der Lektion hinaus</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the picture file a lesson names, in quotes, which is a folder or a device.</extracomment>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>the picture file %1 cannot be read</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>die Bilddatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the picture file %1 is larger than 1 MiB</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>die Bilddatei %1 ist größer als 1 MiB</translation>
    </message>
    <message>
        <source>%1 is an SVG picture, and Qt&apos;s SVG image plugin (Debian&apos;s libqt6svg6) is not installed</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; libqt6svg6 is the name of Debian&apos;s package.</extracomment>
        <translation>%1 ist ein SVG-Bild, und das SVG-Bild-Plugin von Qt (Debians libqt6svg6) ist nicht installiert</translation>
    </message>
    <message>
        <source>the picture %1 is larger than %2 by %2 pixels</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; %2 is the most pixels it may have either way.</extracomment>
        <translation>das Bild %1 ist größer als %2 × %2 Pixel</translation>
    </message>
    <message>
        <source>%1 is not a %2 picture that can be read (%3)</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; %2 its format (PNG or SVG); %3 why it cannot be read, as Qt says it.</extracomment>
        <translation>%1 ist kein lesbares %2-Bild (%3)</translation>
    </message>
    <message>
        <source>the caption %1 shows no text</source>
        <extracomment>%1 is a button&apos;s caption, in quotes, which is empty but for its access key mark (&amp;).</extracomment>
        <translation>die Beschriftung %1 zeigt keinen Text</translation>
    </message>
    <message>
        <source>two buttons read %1: this one and the one on line %2</source>
        <extracomment>%1 is a menu button&apos;s caption as it reads, in quotes; %2 is the line of the other button&apos;s.</extracomment>
        <translation>zwei Schaltflächen heißen %1: diese und die in Zeile %2</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is not a letter or digit of an English keyboard</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, in quotes.</extracomment>
        <translation>die Zugriffstaste &apos;%1&apos; von %2 ist kein Buchstabe und keine Ziffer einer englischen Tastatur</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is one the windows use themselves (C, E, H, L, N, O, P, R and S)</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, in quotes; the letters listed are those of the English captions.</extracomment>
        <translation>die Zugriffstaste &apos;%1&apos; von %2 ist eine, die die Fenster selbst benutzen (C, E, H, L, N, O, P, R und S)</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is also the access key of %3, on line %4</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, %3 another button&apos;s caption that has the same letter, both in quotes; %4 is the line of the other one.</extracomment>
        <translation>die Zugriffstaste &apos;%1&apos; von %2 ist auch die Zugriffstaste von %3, in Zeile %4</translation>
    </message>
    <message>
        <source>%1 has spaces at its ends; the check trims them off what the learner types, so it could never match</source>
        <extracomment>%1 is an accepted answer, in quotes.</extracomment>
        <translation>%1 hat Leerzeichen am Anfang oder Ende; die Prüfung schneidet sie von der Eingabe des Lernenden ab, daher könnte die Antwort nie passen</translation>
    </message>
    <message>
        <source>%1 is not in composed form (NFC): an accented letter is written as its letter and a separate accent</source>
        <extracomment>%1 is an accepted answer, in quotes; NFC is the name of the Unicode form that composes accented letters.</extracomment>
        <translation>%1 ist nicht in zusammengesetzter Form (NFC): ein Buchstabe mit Akzent ist als Buchstabe und getrennter Akzent geschrieben</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed: its key types %3</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it and %3 the Hungarian letter that the key of that character types instead, each as &apos;ö&apos; (U+00F6).</extracomment>
        <translation>%1 enthält %2, das sich nicht eingeben lässt: seine Taste schreibt %3</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed on an English keyboard; did you mean %3?</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it that no key types and %3 the Hungarian letter it looks like, each as &apos;ő&apos; (U+0151).</extracomment>
        <translation>%1 enthält %2, das sich auf einer englischen Tastatur nicht eingeben lässt; meintest du %3?</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed on an English keyboard</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it that no key types, as &apos;ß&apos; (U+00DF).</extracomment>
        <translation>%1 enthält %2, das sich auf einer englischen Tastatur nicht eingeben lässt</translation>
    </message>
    <message>
        <source>an empty sentence</source>
        <extracomment>An accepted sentence of a sentences exercise is empty.</extracomment>
        <translation>ein leerer Satz</translation>
    </message>
    <message>
        <source>%1 starts with a small letter; Next gives the learner&apos;s sentence a capital</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 beginnt mit einem Kleinbuchstaben; Weiter schreibt den Satz des Lernenden groß</translation>
    </message>
    <message>
        <source>%1 does not end with a full stop; Next adds one to the learner&apos;s sentence</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 endet nicht mit einem Punkt; Weiter setzt einen hinter den Satz des Lernenden</translation>
    </message>
    <message>
        <source>%1 has two spaces in a row; Next makes them one in the learner&apos;s sentence</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 hat zwei Leerzeichen hintereinander; Weiter macht im Satz des Lernenden eines daraus</translation>
    </message>
    <message>
        <source>the answer %1 is given twice</source>
        <extracomment>%1 is an accepted answer, in quotes, that the same gap or item lists twice.</extracomment>
        <translation>die Antwort %1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>missing key %1: where a gap-fill text has positions, its heading, every mark and every part have one</source>
        <extracomment>%1 is the key of the lesson file, in quotes, that gives a position (&quot;at&quot;, &quot;mark_at&quot;, ...).</extracomment>
        <translation>Schlüssel %1 fehlt: hat ein Lückentext Positionen, brauchen seine Überschrift, jede Markierung und jeder Teil eine</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is the most a lesson file may be</source>
        <extracomment>What is wrong with a lesson file that is larger than it may be.</extracomment>
        <translation>größer als 1 MiB, was eine Lektionsdatei höchstens sein darf</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first); %1 is why, as the system says it.</extracomment>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>not UTF-8 text: the byte 0x%1 here is not part of a UTF-8 character; save the file as UTF-8</source>
        <extracomment>%1 is a byte of the file, written as two hexadecimal digits.</extracomment>
        <translation>kein UTF-8-Text: das Byte 0x%1 hier gehört zu keinem UTF-8-Zeichen; speichere die Datei als UTF-8</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first).</extracomment>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>a folder, not a lesson file</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first).</extracomment>
        <translation>ein Ordner, keine Lektionsdatei</translation>
    </message>
    <message>
        <source>not a file that can be read as a lesson</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first): a pipe, a device.</extracomment>
        <translation>keine Datei, die sich als Lektion lesen lässt</translation>
    </message>
</context>
<context>
    <name>Mistakes</name>
    <message>
        <source>%1th</source>
        <extracomment>An ordinal number (11th, 12th, 13th, 4th, ...); many languages write all four forms alike (&quot;%1.&quot;).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1st</source>
        <extracomment>An ordinal number (1st, 21st, ...).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1nd</source>
        <extracomment>An ordinal number (2nd, 22nd, ...).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1rd</source>
        <extracomment>An ordinal number (3rd, 23rd, ...).</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>The end of a list of letters&apos; places, as in &quot;the 2nd, 4th and 6th letters&quot;: %1 is the list but its last item, joined with commas, %2 the last.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of letters&apos; places, as in &quot;the 1st to 5th letters&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>the %1 letters</source>
        <extracomment>Where a mistake is in the word typed, as the subject of what is said of it (&quot;... should be ...&quot;); %1 is a list of places (&quot;2nd and 4th&quot;).</extracomment>
        <translation>die Buchstaben an %1 Stelle</translation>
    </message>
    <message>
        <source>the %1 letter</source>
        <extracomment>Where a mistake is in the word typed, as the subject of what is said of it (&quot;... should be ...&quot;); %1 is a place (&quot;3rd&quot;).</extracomment>
        <translation>der Buchstabe an %1 Stelle</translation>
    </message>
    <message>
        <source>%1 (the %2 key)</source>
        <extracomment>A Hungarian letter (%1) and the key of an English keyboard that types it (%2).</extracomment>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>%1 (Shift and the %2 key)</source>
        <extracomment>A Hungarian capital (%1) and the key that types it with Shift (%2).</extracomment>
        <translation>%1 (Shift und Taste %2)</translation>
    </message>
    <message>
        <source>a plain %1</source>
        <extracomment>A letter without an accent, as in &quot;the 2nd letter should be a plain e&quot;.</extracomment>
        <translation>ein %1 ohne Akzent</translation>
    </message>
    <message>
        <source>; and %1 more place</source>
        <extracomment>After the first three places of a mistake: one more place.</extracomment>
        <translation>; und an %1 weiteren Stelle</translation>
    </message>
    <message>
        <source>; and %1 more places</source>
        <extracomment>After the first three places of a mistake: %1 more places (2 or more).</extracomment>
        <translation>; und an %1 weiteren Stellen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A word the learner typed, quoted.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>at the end</source>
        <extracomment>Where a space or a full stop is wrong in a word, as in &quot;there should be no space at the end&quot;.</extracomment>
        <translation>am Ende</translation>
    </message>
    <message>
        <source>at the start</source>
        <extracomment>Where a space or a full stop is wrong in a word.</extracomment>
        <translation>am Anfang</translation>
    </message>
    <message>
        <source>after the %1 letter</source>
        <extracomment>Where a space or a full stop is wrong in a word; %1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>nach dem %1 Buchstaben</translation>
    </message>
    <message>
        <source>there should be no space %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 gehört kein Leerzeichen</translation>
    </message>
    <message>
        <source>there should be no full stop %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 gehört kein Punkt</translation>
    </message>
    <message>
        <source>a space is missing %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 fehlt ein Leerzeichen</translation>
    </message>
    <message>
        <source>a full stop is missing %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 fehlt ein Punkt</translation>
    </message>
    <message>
        <source>there should be no space at the end</source>
        <translation>am Ende gehört kein Leerzeichen</translation>
    </message>
    <message>
        <source>there should be no full stop at the end</source>
        <translation>am Ende gehört kein Punkt</translation>
    </message>
    <message>
        <source>the space at the end is missing</source>
        <translation>das Leerzeichen am Ende fehlt</translation>
    </message>
    <message>
        <source>the full stop at the end is missing</source>
        <translation>der Punkt am Ende fehlt</translation>
    </message>
    <message>
        <source>there should be no space before the full stop</source>
        <translation>vor den Punkt gehört kein Leerzeichen</translation>
    </message>
    <message>
        <source>there should be no space between %1 and %2</source>
        <extracomment>%1 and %2 are the words the learner typed around the space, quoted.</extracomment>
        <translation>zwischen %1 und %2 gehört kein Leerzeichen</translation>
    </message>
    <message>
        <source>there should be no space in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>in %1 gehört kein Leerzeichen</translation>
    </message>
    <message>
        <source>there should be no full stop in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>in %1 gehört kein Punkt</translation>
    </message>
    <message>
        <source>a space is missing in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>in %1 fehlt ein Leerzeichen</translation>
    </message>
    <message>
        <source>a full stop is missing in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>in %1 fehlt ein Punkt</translation>
    </message>
    <message>
        <source>Only spaces and the full stop are wrong: %1</source>
        <extracomment>%1 says where, one place after another (&quot;there should be no space at the end&quot;).</extracomment>
        <translation>Nur die Leerzeichen und der Punkt sind falsch – %1</translation>
    </message>
    <message>
        <source>Only the spacing is wrong: %1</source>
        <extracomment>%1 says where, one place after another (&quot;there should be no space at the end&quot;).</extracomment>
        <translation>Nur die Leerzeichen sind falsch – %1</translation>
    </message>
    <message>
        <source>Only the full stop is wrong: %1</source>
        <extracomment>%1 says where (&quot;there should be no full stop at the end&quot;).</extracomment>
        <translation>Nur der Punkt ist falsch – %1</translation>
    </message>
    <message>
        <source>a back vowel (a, á, o, ó, u, ú)</source>
        <extracomment>Hungarian vowel harmony: the vowels an ending takes after a stem with back vowels.</extracomment>
        <translation>einen hinteren Vokal (a, á, o, ó, u, ú)</translation>
    </message>
    <message>
        <source>a front vowel (e, é, ö, ő, ü, ű)</source>
        <extracomment>Hungarian vowel harmony: the vowels an ending takes after a stem with front vowels.</extracomment>
        <translation>einen vorderen Vokal (e, é, ö, ő, ü, ű)</translation>
    </message>
    <message>
        <source>an unrounded front vowel (e, é)</source>
        <extracomment>Hungarian vowel harmony: the unrounded front vowels.</extracomment>
        <translation>einen ungerundeten vorderen Vokal (e, é)</translation>
    </message>
    <message>
        <source>a rounded front vowel (ö, ő, ü, ű)</source>
        <extracomment>Hungarian vowel harmony: the rounded front vowels.</extracomment>
        <translation>einen gerundeten vorderen Vokal (ö, ő, ü, ű)</translation>
    </message>
    <message>
        <source>Vowel harmony: the ending takes %1, to match the vowels of the word</source>
        <extracomment>%1 is the kind of vowel, with its letters: &quot;a back vowel (a, á, o, ó, u, ú)&quot;.</extracomment>
        <translation>Vokalharmonie: Die Endung braucht %1, passend zu den Vokalen des Wortes</translation>
    </message>
    <message>
        <source>%1, %2, should be double (%3)</source>
        <comment>one letter</comment>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;), %2 the consonant typed, %3 the double consonant.</extracomment>
        <translation>%1, %2, sollte doppelt sein (%3)</translation>
    </message>
    <message>
        <source>%1, %2, should be double (%3)</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 3rd and 4th letters&quot;), %2 the consonants typed, %3 the double consonant.</extracomment>
        <translation>%1, %2, sollten doppelt sein (%3)</translation>
    </message>
    <message>
        <source>%1, %2, should be single (%3)</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 3rd and 4th letters&quot;), %2 the double consonant typed, %3 the single consonant.</extracomment>
        <translation>%1, %2, sollten einfach sein (%3)</translation>
    </message>
    <message>
        <source>%1 should be a capital</source>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;).</extracomment>
        <translation>%1 sollte ein Großbuchstabe sein</translation>
    </message>
    <message>
        <source>%1 should be capitals</source>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;).</extracomment>
        <translation>%1 sollten Großbuchstaben sein</translation>
    </message>
    <message>
        <source>%1 should be small</source>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;).</extracomment>
        <translation>%1 sollte ein Kleinbuchstabe sein</translation>
    </message>
    <message>
        <source>%1 should be small letters</source>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;).</extracomment>
        <translation>%1 sollten Kleinbuchstaben sein</translation>
    </message>
    <message>
        <source>%1 should be %2</source>
        <comment>one letter</comment>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;), %2 the letter with its key (&quot;ő (the [ key)&quot;).</extracomment>
        <translation>%1 sollte %2 sein</translation>
    </message>
    <message>
        <source>%1 should be %2</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;), %2 the letter with its key.</extracomment>
        <translation>%1 sollten %2 sein</translation>
    </message>
    <message>
        <source>Only capital and small letters are wrong: %1</source>
        <extracomment>%1 says which letters should be what (&quot;the 1st letter should be a capital&quot;).</extracomment>
        <translation>Nur die Groß- und Kleinschreibung ist falsch – %1</translation>
    </message>
    <message>
        <source>A long or short vowel: %1</source>
        <extracomment>A vowel typed short for long or long for short (e for é, ő for ö); %1 says which letter should be what.</extracomment>
        <translation>Langer oder kurzer Vokal – %1</translation>
    </message>
    <message>
        <source>Dots over a vowel: %1</source>
        <extracomment>A vowel typed without its dots or with them where none belong (o for ö); %1 says which letter should be what.</extracomment>
        <translation>Punkte über einem Vokal – %1</translation>
    </message>
    <message>
        <source>An accent: %1</source>
        <extracomment>A vowel with the wrong accent (ô for ő); %1 says which letter should be what.</extracomment>
        <translation>Ein Akzent – %1</translation>
    </message>
    <message>
        <source>Single or double consonant: %1</source>
        <extracomment>%1 says which letters should be what (&quot;the 3rd letter, l, should be double (ll)&quot;).</extracomment>
        <translation>Einfacher oder doppelter Konsonant – %1</translation>
    </message>
    <message>
        <source>A letter is missing at the start</source>
        <translation>Am Anfang fehlt ein Buchstabe</translation>
    </message>
    <message>
        <source>A letter is missing at the end</source>
        <translation>Am Ende fehlt ein Buchstabe</translation>
    </message>
    <message>
        <source>A letter is missing after the %1 letter</source>
        <extracomment>%1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>Nach dem %1 Buchstaben fehlt ein Buchstabe</translation>
    </message>
    <message>
        <source>The %1 letter is one too many</source>
        <extracomment>%1 is a place (&quot;5th&quot;).</extracomment>
        <translation>Der %1 Buchstabe ist zu viel</translation>
    </message>
    <message>
        <source>The %1 letter is wrong</source>
        <extracomment>%1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>Der %1 Buchstabe ist falsch</translation>
    </message>
    <message>
        <source>The %1 and %2 letters are swapped</source>
        <extracomment>%1 and %2 are places next to each other (&quot;2nd&quot;, &quot;3rd&quot;).</extracomment>
        <translation>Der %1 und der %2 Buchstabe sind vertauscht</translation>
    </message>
    <message>
        <source>Look at the %1 word, “%2”.</source>
        <extracomment>In a sentence: %1 is the word&apos;s place (&quot;4th&quot;), %2 the word as the learner typed it; what is wrong in it follows.</extracomment>
        <translation>Sieh dir das %1 Wort an: „%2“.</translation>
    </message>
    <message>
        <source>Another word is wrong too.</source>
        <extracomment>After what is said of one word of a sentence.</extracomment>
        <translation>Ein weiteres Wort ist auch falsch.</translation>
    </message>
    <message>
        <source>%1 other words are wrong too.</source>
        <extracomment>After what is said of one word of a sentence; %1 is 2 or more.</extracomment>
        <translation>%1 weitere Wörter sind auch falsch.</translation>
    </message>
</context>
<context>
    <name>OnTop</name>
    <message>
        <source>OnTop is not available: this desktop does not let a program keep its windows on top.</source>
        <extracomment>The tooltip and status tip of the disabled OnTop item; &quot;OnTop&quot; is the item&apos;s caption.</extracomment>
        <translation>„Immer oben“ ist nicht verfügbar: Diese Arbeitsumgebung lässt kein Programm seine Fenster im Vordergrund halten.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>... and %1 more.</source>
        <extracomment>The last line of the list of a lesson file&apos;s problems; %1 is how many more it has.</extracomment>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>The lesson file cannot be opened:</source>
        <extracomment>Above the list of the problems found in a lesson file (one a line).</extracomment>
        <translation>Die Lektionsdatei kann nicht geöffnet werden:</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speaks each right answer and each solution in Hungarian; %1 says the last one again.</source>
        <extracomment>The status tip of the Read aloud item; %1 is the key that repeats (&quot;F5&quot;).</extracomment>
        <translation>Liest jede richtige Antwort und jede Lösung auf Ungarisch vor; %1 wiederholt die letzte.</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <extracomment>An item of the Options menu, ticked or not: right answers and solutions are spoken in Hungarian.</extracomment>
        <translation>&amp;Vorlesen</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <extracomment>The message of every wrong answer, in every exercise.</extracomment>
        <translation>Leider falsch. Versuch es noch einmal. Achte auch auf die Rechtschreibung.</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>Exercise 1: the learner&apos;s sentence began with a small letter, which the program has made a capital.</extracomment>
        <translation>Achte auf die Großschreibung!</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <extracomment>The completion message of exercises 1 and 2; &quot;Restart&quot; is the caption of the button that starts the exercise again (without its access key).</extracomment>
        <translation>Diese Übung ist abgeschlossen. Wenn du sie neu beginnen möchtest, klicke auf die Schaltfläche „Neustart“.</translation>
    </message>
    <message>
        <source>Do not forget to use a full stop at the end of the sentence.</source>
        <extracomment>Exercise 1: shown at every check of a sentence; the program adds the full stop where it is missing.</extracomment>
        <translation>Vergiss den Punkt am Satzende nicht.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the session bus did not answer within %1 ms</source>
        <extracomment>Why a start runs on its own, on standard error before &quot;; starting a copy of its own.&quot;; %1 is the milliseconds it waited.</extracomment>
        <translation>der Sitzungsbus hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>the session bus could not be reached (%1)</source>
        <extracomment>Why a start runs on its own, on standard error before &quot;; starting a copy of its own.&quot;; %1 is what the bus said, in English.</extracomment>
        <translation>der Sitzungsbus ist nicht erreichbar (%1)</translation>
    </message>
    <message>
        <source>the running copy did not answer within %1 ms</source>
        <extracomment>Why a start runs on its own beside the copy of the program that runs already, on standard error before &quot;; starting a copy of its own.&quot;; %1 is the milliseconds it waited.</extracomment>
        <translation>die laufende Kopie hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>the running copy could not be reached (%1)</source>
        <extracomment>Why a start runs on its own beside the copy of the program that runs already, on standard error before &quot;; starting a copy of its own.&quot;; %1 is what the running copy or the bus said, in English.</extracomment>
        <translation>die laufende Kopie ist nicht erreichbar (%1)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech service is available.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>Es ist kein Sprachdienst verfügbar.</translation>
    </message>
    <message>
        <source>Reading aloud needs a sound device, and none is available.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>Zum Vorlesen wird ein Audiogerät gebraucht, aber keines ist verfügbar.</translation>
    </message>
    <message>
        <source>Reading aloud needs the sound library of the desktop, which is not installed (Debian package libpulse0).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>Zum Vorlesen wird die Audiobibliothek der Arbeitsumgebung gebraucht, die nicht installiert ist (Debian-Paket libpulse0).</translation>
    </message>
    <message>
        <source>Reading aloud needs the speech synthesiser espeak-ng, which is not installed (Debian package libespeak-ng1).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>Zum Vorlesen wird der Sprachsynthesizer espeak-ng gebraucht, der nicht installiert ist (Debian-Paket libespeak-ng1).</translation>
    </message>
    <message>
        <source>Reading aloud needs the speech data of espeak-ng, which is not installed (Debian package espeak-ng-data).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>Zum Vorlesen werden die Sprachdaten von espeak-ng gebraucht, die nicht installiert sind (Debian-Paket espeak-ng-data).</translation>
    </message>
    <message>
        <source>Reading aloud needs a Hungarian voice, and espeak-ng has none installed.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>Zum Vorlesen wird eine ungarische Stimme gebraucht, aber für espeak-ng ist keine installiert.</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <extracomment>The name the desktop&apos;s sound settings show for the program&apos;s speech while it reads aloud.</extracomment>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tessora: %1; starting a copy of its own.</source>
        <extracomment>A line on standard error; %1 says why this start cannot hand over to the copy that runs already.</extracomment>
        <translation>tessora: %1; eine eigene Kopie wird gestartet.</translation>
    </message>
    <message>
        <source>tessora: Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <extracomment>A line on standard error; %1 names the platform plugins asked for, %2 lists those Qt has, as Qt names them (xcb, wayland, offscreen, ...).</extracomment>
        <translation>tessora: Qt hat kein Plattform-Plugin &quot;%1&quot; (es hat %2)</translation>
    </message>
    <message>
        <source>tessora: cannot open a display to show the windows on (is DISPLAY or WAYLAND_DISPLAY set to a running desktop?)</source>
        <extracomment>A line on standard error; DISPLAY and WAYLAND_DISPLAY are the names of the variables.</extracomment>
        <translation>tessora: für die Fenster lässt sich keine Anzeige öffnen (ist DISPLAY oder WAYLAND_DISPLAY auf einen laufenden Desktop gesetzt?)</translation>
    </message>
</context>
<context>
    <name>alap</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <extracomment>The menu&apos;s heading, above the exercises&apos; buttons.</extracomment>
        <translation>Wähle eine Übung, klicke ihr Symbol an</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>The menu&apos;s button that ends the program.</extracomment>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>An item of the menu&apos;s Help menu: the about box.</extracomment>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <extracomment>An item of the menu&apos;s Help menu: how to choose an exercise.</extracomment>
        <translation>&amp;Anleitung ...</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <extracomment>For screen readers: a button of the menu; %1 is the exercise&apos;s caption (&quot;1&quot;, &quot;2a&quot;, ...).</extracomment>
        <translation>Übung %1</translation>
    </message>
    <message>
        <source>Select the exercise you want to work with by clicking on its number.</source>
        <extracomment>The menu&apos;s instructions (How to ...), for a lesson without its own.</extracomment>
        <translation>Wähle die Übung, mit der du arbeiten möchtest, indem du auf ihre Nummer klickst.</translation>
    </message>
    <message>
        <source>     How to ...</source>
        <extracomment>After the window&apos;s title in the title of the menu&apos;s instructions; the spaces are kept.</extracomment>
        <translation>     Anleitung ...</translation>
    </message>
</context>
<context>
    <name>h02d1</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the sentence typed; Enter presses it (a button about 12 letters wide).</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <extracomment>Shows an example: a picture and its sentence (a button about 12 letters wide).</extracomment>
        <translation>Be&amp;ispiel</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Offers the extended variant, with every picture (a button about 7 letters wide).</extracomment>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button; &quot;Plus&quot; is that button&apos;s caption.</extracomment>
        <translation> Wenn du mit einer erweiterten Fassung dieser Übung üben möchtest, klicke auf „Plus“:</translation>
    </message>
    <message>
        <source>Practise with all %1 pictures</source>
        <extracomment>What Plus does, for screen readers; %1 is the number of pictures (more than 6).</extracomment>
        <translation>Mit allen %1 Bildern üben</translation>
    </message>
    <message>
        <source>Solution</source>
        <extracomment>For screen readers: the label that shows the model sentence.</extracomment>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>During the exercise, click the picture or press Space to see the nouns to use</source>
        <extracomment>For screen readers: the exercise&apos;s picture.</extracomment>
        <translation>Klicke während der Übung auf das Bild oder drücke die Leertaste, um die zu verwendenden Nomen zu sehen</translation>
    </message>
    <message>
        <source>Your sentence</source>
        <extracomment>For screen readers: the box the learner types the Hungarian sentence into.</extracomment>
        <translation>Dein Satz</translation>
    </message>
    <message>
        <source>Picture %1: %2</source>
        <extracomment>For screen readers: %1 is the picture&apos;s number, %2 what it shows (&quot;a taxi under a large tree&quot;).</extracomment>
        <translation>Bild %1: %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <extracomment>For screen readers: the exercise&apos;s picture frame, empty before the exercise starts.</extracomment>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>(Extended)</source>
        <extracomment>Under the heading, once Plus has chosen the extended variant (every picture).</extracomment>
        <translation>(Erweitert)</translation>
    </message>
</context>
<context>
    <name>h02d2</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the verb form typed; Enter presses it (a button about 10 letters wide).</extracomment>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button (not shown in this exercise); &quot;Plus&quot; is that button&apos;s caption.</extracomment>
        <translation> Wenn du mit einer erweiterten Fassung dieser Übung üben möchtest, klicke auf „Plus“:</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Offers an extended variant (not shown in this exercise; a button about 7 letters wide).</extracomment>
        <translation>&amp;Plus</translation>
    </message>
    <message>
        <source>Person picture</source>
        <extracomment>For screen readers: the frame of the picture that shows the person, empty.</extracomment>
        <translation>Bild der Person</translation>
    </message>
    <message>
        <source>Verb forms done</source>
        <extracomment>For screen readers: the list of the verb forms answered right so far.</extracomment>
        <translation>Erledigte Verbformen</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <extracomment>For screen readers: the label that shows the person as a pronoun (&quot;én&quot;, &quot;te&quot;, &quot;ő&quot;).</extracomment>
        <translation>Pronomen</translation>
    </message>
    <message>
        <source>Verb stem</source>
        <extracomment>For screen readers: the box that shows the verb&apos;s stem.</extracomment>
        <translation>Verbstamm</translation>
    </message>
    <message>
        <source>Ending</source>
        <extracomment>For screen readers: the box the learner types the ending into.</extracomment>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Type the personal ending of the verb</source>
        <translation>Gib die Personalendung des Verbs ein</translation>
    </message>
</context>
<context>
    <name>sobre</name>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>The subject under the name plate: the Hungarian words stay, the English words say them in the interface&apos;s language (two lines, about 34 letters each).</extracomment>
        <translation>(Magyar mint idegen nyelv     Ungarisch als Fremdsprache)</translation>
    </message>
    <message>
        <source>On the basis of the book: Tessora-tankönyv  </source>
        <extracomment>The course book the exercises follow; its title stays Hungarian (one line).</extracomment>
        <translation>Nach dem Lehrbuch: Tessora-tankönyv  </translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <extracomment>Beside the notepad picture that opens the information text (one line).</extracomment>
        <translation>Weitere Informationen hier:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first, trial version of one component of a larger multimedia package that is being developed on the basis of the course book &quot;Tessora-tankönyv&quot;. The book is a textbook of Hungarian for foreigners, written by Dóra Szélkiss and Bence Hajnalvári and published by Kőhíd Kiadó, Budapest, in 1993-1995.</source>
        <extracomment>The first paragraph of the information text: the names of the book, its authors and its publisher stay as they are.</extracomment>
        <translation>Dieses Programm ist die erste, vorläufige Fassung eines Teils eines größeren Multimedia-Pakets, das auf der Grundlage des Lehrbuchs „Tessora-tankönyv“ entsteht. Das Buch ist ein Lehrbuch des Ungarischen für Ausländer, geschrieben von Dóra Szélkiss und Bence Hajnalvári, erschienen bei Kőhíd Kiadó, Budapest, 1993–1995.</translation>
    </message>
    <message>
        <source>The program is free. It can be downloaded from the web site of %1 (%2), and it may be copied and passed on freely, provided that it is passed on unchanged and free of charge. It is an ordinary desktop application, started like any other program on your computer.</source>
        <extracomment>The second paragraph of the information text: %1 is the maker&apos;s name, %2 its web site.</extracomment>
        <translation>Das Programm ist kostenlos. Es kann von der Website von %1 (%2) heruntergeladen und frei kopiert und weitergegeben werden, sofern es unverändert und kostenlos weitergegeben wird. Es ist eine gewöhnliche Desktop-Anwendung und wird wie jedes andere Programm auf deinem Computer gestartet.</translation>
    </message>
    <message>
        <source>If you have any remarks or suggestions, or if you would just like to let us know that you use this program, please write to us:  </source>
        <extracomment>The last paragraph of the information text; the e-mail address follows on the next line.</extracomment>
        <translation>Wenn du Anmerkungen oder Vorschläge hast oder uns einfach wissen lassen möchtest, dass du dieses Programm benutzt, schreib uns:  </translation>
    </message>
    <message>
        <source>  About Tessora!</source>
        <extracomment>The about box&apos;s title; the product name stays as it is.</extracomment>
        <translation>  Über Tessora!</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <extracomment>For screen readers: the animated picture in the corner; %1 is the maker&apos;s name.</extracomment>
        <translation>Logo von %1</translation>
    </message>
    <message>
        <source>Animated logo of the program&apos;s maker</source>
        <translation>Animiertes Logo des Herstellers des Programms</translation>
    </message>
    <message>
        <source>Made in %1 by %2</source>
        <extracomment>The authorship line (two short lines): %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Erstellt %1 von %2</translation>
    </message>
    <message>
        <source>More information</source>
        <extracomment>For screen readers: the notepad picture that opens the information text.</extracomment>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Notepad picture; click it, or press Space on it, to read about the program</source>
        <translation>Bild eines Notizblocks; klicke darauf oder drücke darauf die Leertaste, um mehr über das Programm zu lesen</translation>
    </message>
    <message>
        <source>About Tessora!</source>
        <extracomment>The title of the information text; the product name stays as it is.</extracomment>
        <translation>Über Tessora!</translation>
    </message>
</context>
</TS>
