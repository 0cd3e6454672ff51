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
        <extracomment>Where a mistake is in the word typed, as the subject of what is said of it (&quot;... should be ...&quot;); %1 is a place (&quot;3rd&quot;).</extracomment>
        <translation>die Buchstaben an %1 Stelle</translation>
    </message>
    <message>
        <source>the %1 letter</source>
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
        <comment>one letter</comment>
        <extracomment>%1 is one letter&apos;s place, %2 the consonant typed, %3 the single consonant.</extracomment>
        <translation>%1, %2, sollte einfach sein (%3)</translation>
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
