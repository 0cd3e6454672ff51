<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BuiltInLesson</name>
    <message>
        <source>Select the exercise you want to work with by clicking on its number. (All of them correspond to those in the part D of  &quot;Tessora-tankönyv&quot;.)</source>
        <extracomment>The menu&apos;s How-to message; the book&apos;s title stays as it is.</extracomment>
        <translation>Válaszd ki a feladatot, amelyikkel dolgozni szeretnél: kattints a számára. (Mindegyik a „Tessora-tankönyv” D részének egy-egy feladatát követi.)</translation>
    </message>
    <message>
        <source>Make sentences according to the              pictures in  spoken and/or written form. </source>
        <extracomment>The menu&apos;s two lines beside the button of exercise 1 (about 45 letters a line).</extracomment>
        <translation>Alkoss mondatokat a képek alapján szóban és/vagy írásban.</translation>
    </message>
    <message>
        <source>(Adverbs of place: the most important postpositions.)</source>
        <extracomment>The menu&apos;s note under exercise 1&apos;s lines (one short line).</extracomment>
        <translation>(Helyhatározók: a legfontosabb névutók.)</translation>
    </message>
    <message>
        <source>Make sentences according to the pictures</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 1.</extracomment>
        <translation>Mondatalkotás képek alapján</translation>
    </message>
    <message>
        <source>1. Make sentences:</source>
        <extracomment>Exercise 1&apos;s heading (one line of about 25 letters).</extracomment>
        <translation>1. Alkoss mondatot:</translation>
    </message>
    <message>
        <source>a table standing next to a door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy ajtó, mellette egy asztal</translation>
    </message>
    <message>
        <source>a taxi under a large tree</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy nagy fa, alatta egy taxi</translation>
    </message>
    <message>
        <source>a telephone on a bedside table between a bed and a wardrobe</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy ágy és egy szekrény, köztük egy éjjeliszekrényen telefon</translation>
    </message>
    <message>
        <source>a taxi rank in front of a railway station</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy pályaudvar, előtte taxiállomás</translation>
    </message>
    <message>
        <source>a key hanging above a telephone</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy telefon, fölötte egy kulcs lóg</translation>
    </message>
    <message>
        <source>a tree behind a house</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy ház, mögötte egy fa</translation>
    </message>
    <message>
        <source>a lamp hanging above a long table</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy hosszú asztal, fölötte egy lámpa lóg</translation>
    </message>
    <message>
        <source>a briefcase under a table</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy asztal, alatta egy aktatáska</translation>
    </message>
    <message>
        <source>a taxi in front of a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy szálloda, előtte egy taxi</translation>
    </message>
    <message>
        <source>a car park behind a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy szálloda, mögötte egy parkoló</translation>
    </message>
    <message>
        <source>a post office next to a hotel</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy szálloda, mellette egy posta</translation>
    </message>
    <message>
        <source>a table in front of an open window</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy nyitott ablak, előtte egy asztal</translation>
    </message>
    <message>
        <source>a framed picture next to an open window</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy nyitott ablak, mellette egy bekeretezett kép</translation>
    </message>
    <message>
        <source>a wardrobe between an open window and a door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy nyitott ablak és egy ajtó, köztük egy szekrény</translation>
    </message>
    <message>
        <source>a bridge behind a church by a river</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy templom a folyóparton, mögötte egy híd</translation>
    </message>
    <message>
        <source>a church beside a river</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy folyó, a partján egy templom</translation>
    </message>
    <message>
        <source>a staircase next to a lift door</source>
        <extracomment>For screen readers: what a picture of exercise 1 shows; in Hungarian, without the words of the sentence the learner makes about it.</extracomment>
        <translation>egy liftajtó, mellette egy lépcső</translation>
    </message>
    <message>
        <source>Put in the correct suffixes.</source>
        <extracomment>The menu&apos;s line beside the buttons of exercise 2/a and 2/b (one line of about 40 letters).</extracomment>
        <translation>Írd be a helyes végződéseket.</translation>
    </message>
    <message>
        <source>(Verb conjugation: the singular of the present tense.)</source>
        <extracomment>The menu&apos;s note under exercise 2&apos;s lines (one short line).</extracomment>
        <translation>(Igeragozás: a jelen idő egyes száma.)</translation>
    </message>
    <message>
        <source>Verb conjugation, persons shown by pronoun</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 2/a.</extracomment>
        <translation>Igeragozás, a személyt névmás jelöli</translation>
    </message>
    <message>
        <source>Verb conjugation, persons shown by picture</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 2/b.</extracomment>
        <translation>Igeragozás, a személyt kép jelöli</translation>
    </message>
    <message>
        <source>2/a.  Put in the correct suffixes:</source>
        <extracomment>Exercise 2/a&apos;s heading as the window opens (one line of about 35 letters; two spaces after &quot;2/a.&quot;).</extracomment>
        <translation>2/a.  Írd be a helyes végződéseket:</translation>
    </message>
    <message>
        <source>2/a. Put in the correct suffixes:</source>
        <extracomment>Exercise 2/a&apos;s heading after a switch from 2/b in the window (one space after &quot;2/a.&quot;).</extracomment>
        <translation>2/a. Írd be a helyes végződéseket:</translation>
    </message>
    <message>
        <source>2/b. Put in the correct suffixes:</source>
        <extracomment>Exercise 2/b&apos;s heading.</extracomment>
        <translation>2/b. Írd be a helyes végződéseket:</translation>
    </message>
    <message>
        <source>First person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Egyes szám első személy</translation>
    </message>
    <message>
        <source>Second person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Egyes szám második személy</translation>
    </message>
    <message>
        <source>Third person singular</source>
        <extracomment>For screen readers: the person a picture of exercise 2/b shows.</extracomment>
        <translation>Egyes szám harmadik személy</translation>
    </message>
    <message>
        <source>Put in the missing adverbs and postpositions of place.</source>
        <extracomment>The menu&apos;s two lines beside the button of exercise 3 (about 45 letters a line).</extracomment>
        <translation>Írd be a hiányzó helyhatározószókat és névutókat.</translation>
    </message>
    <message>
        <source>Adverbs and postpositions of place</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 3.</extracomment>
        <translation>Helyhatározószók és névutók</translation>
    </message>
    <message>
        <source>3. Put in the right adverbs or postpositions.</source>
        <extracomment>Exercise 3&apos;s heading (one line of about 45 letters).</extracomment>
        <translation>3. Írd be a megfelelő határozószót vagy névutót.</translation>
    </message>
    <message>
        <source>The correct postposition is: </source>
        <extracomment>Solution&apos;s message in exercise 3; the Hungarian answer follows.</extracomment>
        <translation>A helyes névutó: </translation>
    </message>
    <message>
        <source>Fill in the gaps.</source>
        <extracomment>The menu&apos;s line beside the button of exercise 4 (one line of about 40 letters).</extracomment>
        <translation>Töltsd ki az üres helyeket.</translation>
    </message>
    <message>
        <source>(Verbal and adverbial suffixes.)</source>
        <extracomment>The menu&apos;s note under exercise 4&apos;s line (one line of about 30 letters).</extracomment>
        <translation>(Igei és határozói ragok.)</translation>
    </message>
    <message>
        <source>Verbal and adverbial suffixes</source>
        <extracomment>For screen readers: the menu&apos;s button of exercise 4.</extracomment>
        <translation>Igei és határozói ragok</translation>
    </message>
    <message>
        <source>4. Put in the right suffixes.</source>
        <extracomment>Exercise 4&apos;s heading (one line of about 25 letters).</extracomment>
        <translation>4. Írd be a helyes ragokat.</translation>
    </message>
    <message>
        <source>The correct form is: </source>
        <extracomment>Solution&apos;s message in exercise 4; the Hungarian answer follows.</extracomment>
        <translation>A helyes alak: </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt takes the value of &apos;-%1&apos; after a space: &apos;-%1 %2&apos;.</source>
        <extracomment>%1 is the name of one of Qt&apos;s options, %2 the value given after &apos;=&apos;.</extracomment>
        <translation>A Qt szóköz után várja a -%1 kapcsoló értékét: „-%1 %2”.</translation>
    </message>
    <message>
        <source>Drill exercises for learners of Hungarian: the lesson file FILE, or without one
the built-in lesson 2.
Qt&apos;s own options, such as -platform and -style, are accepted too.</source>
        <extracomment>The start of --help; FILE is the name of the argument, as in the usage line.</extracomment>
        <translation>Gyakorlófeladatok a magyart tanulóknak: a FILE leckefájl, vagy ha nincs megadva,
a beépített 2. lecke.
A Qt saját kapcsolóit (például -platform, -style) is elfogadja.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Kiírja ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Shows the version and exits.</source>
        <translation>Kiírja a verziószámot, és kilép.</translation>
    </message>
    <message>
        <source>Checks the lesson files given and reports every problem as FILE:LINE:COL: error: MESSAGE on standard error; exits with 1 when there is one.</source>
        <extracomment>--help on --check; FILE:LINE:COL: error: MESSAGE is the form of its lines and stays as it is.</extracomment>
        <translation>Ellenőrzi a megadott leckefájlokat, és minden hibát FILE:LINE:COL: error: MESSAGE alakban ír ki a szabványos hibakimenetre; ha talál hibát, 1-es kóddal lép ki.</translation>
    </message>
    <message>
        <source>Prints the built-in lesson as a lesson file and exits.</source>
        <translation>Kiírja a beépített leckét leckefájlként, és kilép.</translation>
    </message>
    <message>
        <source>A lesson file to open; with a copy running, that copy opens it.</source>
        <extracomment>--help on the argument FILE.</extracomment>
        <translation>A megnyitandó leckefájl; ha a program már fut, a futó példány nyitja meg.</translation>
    </message>
    <message>
        <source>--check and --export-lesson cannot be given together.</source>
        <translation>A --check és az --export-lesson nem adható meg együtt.</translation>
    </message>
    <message>
        <source>--check needs the lesson files to check.</source>
        <translation>A --check után meg kell adni az ellenőrizendő leckefájlokat.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is the argument as given.</extracomment>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
</context>
<context>
    <name>ConjugationSession</name>
    <message>
        <source>The correct solution is: </source>
        <extracomment>Solution&apos;s message in exercise 2; the verb form follows.</extracomment>
        <translation>A helyes megoldás: </translation>
    </message>
</context>
<context>
    <name>ExerciseFrame</name>
    <message>
        <source>&amp;Start</source>
        <extracomment>Starts the exercise (a button about 10 letters wide).</extracomment>
        <translation>&amp;Kezdés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Closes the exercise and goes back to the menu (a button about 10 letters wide).</extracomment>
        <translation>Be&amp;zárás</translation>
    </message>
    <message>
        <source>S&amp;olution</source>
        <extracomment>Shows the answer of the item or gap on show (a button about 10 letters wide).</extracomment>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>Go to exercise:</source>
        <extracomment>Before the row of buttons that open the other exercises (&quot;1&quot;, &quot;2a&quot;, ...); about 15 letters.</extracomment>
        <translation>Feladatok:</translation>
    </message>
    <message>
        <source>Cha&amp;r</source>
        <extracomment>Shows and hides the legend of the keys that type the Hungarian letters (a button about 5 letters wide).</extracomment>
        <translation>Be&amp;tűk</translation>
    </message>
    <message>
        <source>So&amp;lution</source>
        <extracomment>Shows the answer of the item or gap on show (a button about 10 letters wide).</extracomment>
        <translation>&amp;Megoldás</translation>
    </message>
    <message>
        <source>&amp;OnTop</source>
        <extracomment>An item of the Options menu, ticked or not: the window stays above other programs&apos; windows.</extracomment>
        <translation>&amp;Mindig felül</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>A menu of the menu bar.</extracomment>
        <translation>Beá&amp;llítások</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>A menu of the menu bar.</extracomment>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Go to exercise %1</source>
        <extracomment>A go-to button&apos;s name for screen readers; %1 is the exercise&apos;s caption (&quot;1&quot;, &quot;2a&quot;, ...).</extracomment>
        <translation>%1. feladat megnyitása</translation>
    </message>
    <message>
        <source>Keys for the Hungarian letters</source>
        <extracomment>The name, for screen readers, of the legend the Char button shows: which key types which Hungarian letter.</extracomment>
        <translation>A magyar betűk billentyűi</translation>
    </message>
    <message>
        <source>&amp;Explain mistakes</source>
        <extracomment>An item of the Options menu, ticked or not: a wrong answer&apos;s message also names the mistake.</extracomment>
        <translation>&amp;Hibák magyarázata</translation>
    </message>
    <message>
        <source>&amp;How to...</source>
        <extracomment>An item of the Help menu: the exercise&apos;s instructions in a message.</extracomment>
        <translation>Ú&amp;tmutató...</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <extracomment>The caption of Start once the exercise has been completed; it starts the exercise again.</extracomment>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of exercise 1&apos;s instructions (How to...).</extracomment>
        <translation>Kattints a „Kezdés” gombra, és írd be a megoldásodat. Aztán nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in the gap. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of exercise 2&apos;s instructions (How to...).</extracomment>
        <translation>Kattints a „Kezdés” gombra, és írd be a megoldásodat az üres helyre. Aztán nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click the &quot;Start&quot; button and put your solution in any of the gaps. Then press the &quot;Enter&quot; key. Go on.</source>
        <extracomment>The first line of the instructions of the exercises with gaps in a text (How to...).</extracomment>
        <translation>Kattints a „Kezdés” gombra, és írd be a megoldásodat bármelyik üres helyre. Aztán nyomd meg az „Enter” billentyűt. Folytasd így.</translation>
    </message>
    <message>
        <source>Click on the picture to see the nouns you have to use in the sentence.</source>
        <extracomment>Exercise 1&apos;s instructions (How to...): a click on the picture shows the nouns of the sentence.</extracomment>
        <translation>Kattints a képre, ha látni szeretnéd, milyen főneveket kell használnod a mondatban.</translation>
    </message>
    <message>
        <source>If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the &quot;Char&quot; button. If you want that information to desappear, click again.</source>
        <extracomment>The last paragraph of every exercise&apos;s instructions (How to...). The designed English text misspells &quot;disappear&quot;; write the translation correctly.</extracomment>
        <translation>Ha látni szeretnéd, hogyan írhatod be a magyar ékezetes betűket (á, é stb.) angol billentyűzeten, kattints a „Betűk” gombra. Ha el akarod tüntetni ezt a tájékoztatást, kattints rá újra.</translation>
    </message>
    <message>
        <source>On&amp;Top</source>
        <extracomment>An item of the Options menu, ticked or not: the window stays above other programs&apos; windows.</extracomment>
        <translation>Mindig &amp;felül</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>An item of the Help menu: the about box.</extracomment>
        <translation>&amp;Névjegy</translation>
    </message>
</context>
<context>
    <name>Feedback</name>
    <message>
        <source>Wrong answer</source>
        <extracomment>What the desktop&apos;s sound settings and visual bell say of the sound a wrong answer makes.</extracomment>
        <translation>Rossz válasz</translation>
    </message>
</context>
<context>
    <name>GapFillWindow</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the gap the learner is in; Enter presses it (a button about 10 letters wide).</extracomment>
        <translation>T&amp;ovább</translation>
    </message>
    <message>
        <source>Gap %1 of %2</source>
        <extracomment>For screen readers: an answer box in the text; %1 is its number, %2 how many there are.</extracomment>
        <translation>%1. üres hely, összesen %2</translation>
    </message>
    <message>
        <source>Stem before gap %1</source>
        <extracomment>For screen readers: the box with the start of a word that the gap (number %1) ends.</extracomment>
        <translation>Szótő az üres hely előtt (%1.)</translation>
    </message>
    <message>
        <source>Part of the word that gap %1 completes; it can be changed</source>
        <translation>A szó eleje, amelyet az üres hely egészít ki (%1.); átírható</translation>
    </message>
    <message>
        <source>You have completed the exercise. If you want to restart it, click the &quot;Restart&quot; button.</source>
        <extracomment>The completion message of the exercises with gaps in a text; &quot;Restart&quot; is the caption of the button that starts the exercise again (without its access key).</extracomment>
        <translation>Befejezted a feladatot. Ha újra szeretnéd kezdeni, kattints az „Újra” gombra.</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>%1 must be a string, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne egész szám</translation>
    </message>
    <message>
        <source>%1 must be a string, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne tört szám</translation>
    </message>
    <message>
        <source>%1 must be a string, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>%1 must be a string, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne tömb</translation>
    </message>
    <message>
        <source>%1 must be a string, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne tábla</translation>
    </message>
    <message>
        <source>%1 must be a string, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke szöveg legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>an answer must be a string, not an integer</source>
        <extracomment>One of the answers listed for a gap or an item is a number.</extracomment>
        <translation>a válasz szöveg legyen, ne egész szám</translation>
    </message>
    <message>
        <source>an answer must be a string, not a number with a fraction</source>
        <extracomment>One of the answers listed for a gap or an item is a number.</extracomment>
        <translation>a válasz szöveg legyen, ne tört szám</translation>
    </message>
    <message>
        <source>an answer must be a string, not true or false</source>
        <extracomment>One of the answers listed for a gap or an item is true or false.</extracomment>
        <translation>a válasz szöveg legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>an answer must be a string, not an array</source>
        <extracomment>One of the answers listed for a gap or an item is itself a list.</extracomment>
        <translation>a válasz szöveg legyen, ne tömb</translation>
    </message>
    <message>
        <source>an answer must be a string, not a table</source>
        <extracomment>One of the answers listed for a gap or an item is a table ({ ... }).</extracomment>
        <translation>a válasz szöveg legyen, ne tábla</translation>
    </message>
    <message>
        <source>an answer must be a string, not a date or time</source>
        <extracomment>One of the answers listed for a gap or an item is a date or time.</extracomment>
        <translation>a válasz szöveg legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not an integer</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>a válasz szöveg vagy szövegek tömbje legyen, ne egész szám</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a number with a fraction</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>a válasz szöveg vagy szövegek tömbje legyen, ne tört szám</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not true or false</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>a válasz szöveg vagy szövegek tömbje legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a table</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>a válasz szöveg vagy szövegek tömbje legyen, ne tábla</translation>
    </message>
    <message>
        <source>the answer must be a string or an array of strings, not a date or time</source>
        <extracomment>The answers of a gap or an item are neither one text nor a list of them.</extracomment>
        <translation>a válasz szöveg vagy szövegek tömbje legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne szöveg</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne tört szám</translation>
    </message>
    <message>
        <source>%1 must be an integer, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>%1 must be an integer, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne tömb</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne tábla</translation>
    </message>
    <message>
        <source>%1 must be an integer, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke egész szám legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne szöveg</translation>
    </message>
    <message>
        <source>%1 must be true or false, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne egész szám</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne tört szám</translation>
    </message>
    <message>
        <source>%1 must be true or false, not an array</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne tömb</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne tábla</translation>
    </message>
    <message>
        <source>%1 must be true or false, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes; true and false are the words the file writes.</extracomment>
        <translation>%1 értéke true vagy false legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>%1 must be an array, not a string</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne szöveg</translation>
    </message>
    <message>
        <source>%1 must be an array, not an integer</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne egész szám</translation>
    </message>
    <message>
        <source>%1 must be an array, not a number with a fraction</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne tört szám</translation>
    </message>
    <message>
        <source>%1 must be an array, not true or false</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>%1 must be an array, not a table</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne tábla</translation>
    </message>
    <message>
        <source>%1 must be an array, not a date or time</source>
        <extracomment>%1 is a key of the lesson file, in quotes.</extracomment>
        <translation>%1 értéke tömb legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not an integer</source>
        <extracomment>A part of a gap-fill paragraph is a number; an inline table is written { ... }.</extracomment>
        <translation>a rész szöveg vagy soron belüli tábla legyen, ne egész szám</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not a number with a fraction</source>
        <extracomment>A part of a gap-fill paragraph is a number; an inline table is written { ... }.</extracomment>
        <translation>a rész szöveg vagy soron belüli tábla legyen, ne tört szám</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not true or false</source>
        <extracomment>A part of a gap-fill paragraph is true or false; an inline table is written { ... }.</extracomment>
        <translation>a rész szöveg vagy soron belüli tábla legyen, ne true vagy false</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not an array</source>
        <extracomment>A part of a gap-fill paragraph is a list; an inline table is written { ... }.</extracomment>
        <translation>a rész szöveg vagy soron belüli tábla legyen, ne tömb</translation>
    </message>
    <message>
        <source>a part must be a string or an inline table, not a date or time</source>
        <extracomment>A part of a gap-fill paragraph is a date or time; an inline table is written { ... }.</extracomment>
        <translation>a rész szöveg vagy soron belüli tábla legyen, ne dátum vagy időpont</translation>
    </message>
    <message>
        <source>missing key %1</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that a table needs and does not have.</extracomment>
        <translation>hiányzó kulcs: %1</translation>
    </message>
    <message>
        <source>%1 must be %2, not %3</source>
        <extracomment>%1 is a key of the lesson file, %2 the one value it may have, %3 the value given; all in quotes.</extracomment>
        <translation>%1 értéke %2 legyen, ne %3</translation>
    </message>
    <message>
        <source>%1 must be %2 or %3, not %4</source>
        <extracomment>%1 is a key of the lesson file, %2 and %3 the values it may have, %4 the value given; all in quotes.</extracomment>
        <translation>%1 értéke %2 vagy %3 legyen, ne %4</translation>
    </message>
    <message>
        <source>%1 must be %2, %3 or %4, not %5</source>
        <extracomment>%1 is a key of the lesson file, %2 to %4 the values it may have, %5 the value given; all in quotes.</extracomment>
        <translation>%1 értéke %2, %3 vagy %4 legyen, ne %5</translation>
    </message>
    <message>
        <source>unknown key %1 in the lesson</source>
        <extracomment>%1 is a key of the lesson file that the lesson has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a leckében: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in the lesson; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that the lesson has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a leckében: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise]] has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a feladatban: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in an exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise]] has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a feladatban: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a sentences exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;sentences&quot; (sentences about pictures) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a mondatalkotó feladatban: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a sentences exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;sentences&quot; (sentences about pictures) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a mondatalkotó feladatban: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;conjugation&quot; has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs az igeragozási feladatban: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a conjugation exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;conjugation&quot; has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs az igeragozási feladatban: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap-fill exercise</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;gapfill&quot; has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a kiegészítős feladatban: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap-fill exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an exercise of the kind &quot;gapfill&quot; has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a kiegészítős feladatban: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a sentences exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its sentences) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a mondatalkotó feladat egyik elemében: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a sentences exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a sentences exercise (a picture and its sentences) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a mondatalkotó feladat egyik elemében: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a variant</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a változatban: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a variant; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.variant]] of a conjugation exercise has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a változatban: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a person</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and picture) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a személyben: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a person; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.person]] (a grammatical person: its pronoun and picture) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a személyben: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs az igeragozási feladat egyik elemében: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in an item of a conjugation exercise; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.item]] of a conjugation exercise (a verb form to make) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs az igeragozási feladat egyik elemében: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a look</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a megjelenésben (look): %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a look; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.look]] (the colours of a kind of gap) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a megjelenésben (look): %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a paragraph</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a bekezdésben: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a paragraph; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that an [[exercise.paragraph]] of a gap-fill text has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a bekezdésben: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap</source>
        <extracomment>%1 is a key of the lesson file that a gap of a gap-fill text has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs az üres helynél: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a gap; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that a gap of a gap-fill text has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs az üres helynél: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>unknown key %1 in a piece of text</source>
        <extracomment>%1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place for, in quotes.</extracomment>
        <translation>ismeretlen kulcs a szövegrészben: %1</translation>
    </message>
    <message>
        <source>unknown key %1 in a piece of text; did you mean %2?</source>
        <extracomment>%1 is a key of the lesson file that a piece of text of a gap-fill paragraph ({ text = ... }) has no place for, %2 the known key nearest to it; both in quotes.</extracomment>
        <translation>ismeretlen kulcs a szövegrészben: %1; erre gondoltál: %2?</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 the most characters its text may have.</extracomment>
        <translation>%1 hosszabb %2 karakternél</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <extracomment>%1 is a key of the lesson file, in quotes, whose text is empty or only spaces.</extracomment>
        <translation>%1 üres</translation>
    </message>
    <message>
        <source>an answer is longer than %1 characters</source>
        <extracomment>One of the answers of a gap or an item is too long; %1 is the most characters it may have.</extracomment>
        <translation>a válasz hosszabb %1 karakternél</translation>
    </message>
    <message>
        <source>a piece of text is longer than %1 characters</source>
        <extracomment>A piece of text of a gap-fill paragraph is too long; %1 is the most characters it may have.</extracomment>
        <translation>a szövegrész hosszabb %1 karakternél</translation>
    </message>
    <message>
        <source>a piece of text is empty</source>
        <extracomment>A piece of text of a gap-fill paragraph is empty or only spaces.</extracomment>
        <translation>a szövegrész üres</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 and %3 are the least and the most its number may be.</extracomment>
        <translation>%1 értéke legalább %2, legfeljebb %3 legyen</translation>
    </message>
    <message>
        <source>%1 must be [left, top, width, height]: four whole numbers of twips, none below 0</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that places something in an exercise&apos;s window; a twip is 1/1440 of an inch (15 twips make a pixel).</extracomment>
        <translation>%1 értéke [bal, felső, szélesség, magasság] legyen: négy egész szám twipben, egyik sem negatív</translation>
    </message>
    <message>
        <source>%1 reaches outside the window, which is %2 by %3 twips</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 by %3 is the size of an exercise&apos;s window in twips (1/1440 of an inch).</extracomment>
        <translation>%1 kilóg az ablakból, amely %2 × %3 twip</translation>
    </message>
    <message>
        <source>%1 must be [red, green, blue], each from 0 to 255</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that gives a colour.</extracomment>
        <translation>%1 értéke [vörös, zöld, kék] legyen, mindegyik 0 és 255 között</translation>
    </message>
    <message>
        <source>%1 must be tables, each under its header %2</source>
        <extracomment>%1 is a key of the lesson file, in quotes; %2 the header each of its tables is written under ([[exercise.item]]).</extracomment>
        <translation>%1 értéke táblák legyenek, mindegyik a saját %2 fejléce alatt</translation>
    </message>
    <message>
        <source>missing %1: at least %2 needed</source>
        <extracomment>%1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them are needed at least.</extracomment>
        <translation>hiányzik: %1, legalább %2 kell</translation>
    </message>
    <message>
        <source>too many %1: at most %2</source>
        <extracomment>%1 is the header of a table of the lesson file ([[exercise.item]]), %2 how many of them there may be at most.</extracomment>
        <translation>túl sok %1: legfeljebb %2</translation>
    </message>
    <message>
        <source>too many answers: at most %1</source>
        <extracomment>%1 is how many answers a gap or an item may have at most.</extracomment>
        <translation>túl sok válasz: legfeljebb %1</translation>
    </message>
    <message>
        <source>too many exercises: the menu has room for %1 buttons (a conjugation exercise takes one a variant)</source>
        <extracomment>%1 is how many buttons the menu has room for; a conjugation exercise has a button for each of its variants.</extracomment>
        <translation>túl sok feladat: a menüben %1 gombnak van hely (az igeragozási feladat változatonként egyet foglal)</translation>
    </message>
    <message>
        <source>an item without accepted answers</source>
        <extracomment>An item of a sentences exercise (a picture) whose list of accepted sentences is empty.</extracomment>
        <translation>az elemnek nincs elfogadott válasza</translation>
    </message>
    <message>
        <source>%1 belongs to each %2 of a conjugation exercise</source>
        <extracomment>%1 is a key of the lesson file, in quotes, that a conjugation exercise gives in each of its variants instead; %2 is the header of a variant&apos;s table.</extracomment>
        <translation>%1 helye az igeragozási feladatban az egyes %2 táblákban van</translation>
    </message>
    <message>
        <source>the other variant shows the person this way too</source>
        <extracomment>The two variants of a conjugation exercise both show the person by its pronoun, or both by its picture.</extracomment>
        <translation>a másik változat is így mutatja a személyt</translation>
    </message>
    <message>
        <source>the pronoun %1 is already given on line %2</source>
        <extracomment>%1 is a pronoun of the lesson file, in quotes, that another person has too; %2 is the line where it is.</extracomment>
        <translation>ez a névmás már szerepel: %1 (%2. sor)</translation>
    </message>
    <message>
        <source>the answer %1 does not begin with the stem %2, which the learner cannot change; add %3</source>
        <extracomment>%1 is the verb form to make, %2 the stem shown in a box the learner cannot type in, both in quotes; %3 is the line to add to the item, as it is written in the file.</extracomment>
        <translation>a válasz (%1) nem a szótővel (%2) kezdődik, pedig azt a tanuló nem tudja átírni; írd be: %3</translation>
    </message>
    <message>
        <source>unknown person %1; the persons are %2</source>
        <extracomment>%1 is the pronoun an item names, in quotes; %2 lists the pronouns of the exercise&apos;s persons, each in quotes, separated by commas.</extracomment>
        <translation>ismeretlen személy: %1; a személyek: %2</translation>
    </message>
    <message>
        <source>The correct answer is: </source>
        <extracomment>Solution&apos;s words before the answer in a lesson&apos;s gap-fill exercise whose teacher gave none; the answer follows.</extracomment>
        <translation>A helyes válasz: </translation>
    </message>
    <message>
        <source>a gap-fill text without a gap</source>
        <extracomment>A gap-fill exercise whose paragraphs have no gap at all.</extracomment>
        <translation>a kiegészítős szövegben nincs üres hely</translation>
    </message>
    <message>
        <source>the look %1 is already given on line %2</source>
        <extracomment>%1 is the name of a look (the colours of a kind of gap), in quotes, that another look has too; %2 is the line where it is.</extracomment>
        <translation>ez a megjelenés már szerepel: %1 (%2. sor)</translation>
    </message>
    <message>
        <source>%1 places a mark, and the paragraph has none</source>
        <extracomment>%1 is the key that places a paragraph&apos;s mark, in quotes.</extracomment>
        <translation>%1 a bekezdés jelét helyezi el, de a bekezdésnek nincs jele</translation>
    </message>
    <message>
        <source>too many parts: at most %1</source>
        <extracomment>%1 is how many parts (pieces of text and gaps) a paragraph may have at most.</extracomment>
        <translation>túl sok rész: legfeljebb %1</translation>
    </message>
    <message>
        <source>a part is a piece of text or a gap, not both</source>
        <extracomment>A part of a gap-fill paragraph has both the key of a piece of text and the key of a gap.</extracomment>
        <translation>egy rész vagy szövegrész, vagy üres hely, nem mindkettő</translation>
    </message>
    <message>
        <source>a part needs %1 (a piece of text) or %2 (its answers)</source>
        <extracomment>A part of a gap-fill paragraph has neither of its two keys, %1 and %2, in quotes.</extracomment>
        <translation>a résznek %1 (szövegrész) vagy %2 (a válaszai) kulcs kell</translation>
    </message>
    <message>
        <source>%1 is not a control name such as %2 or %3 (an index below %4)</source>
        <extracomment>%1 is the name given to a piece of text, in quotes; %2 and %3 are examples of control names, in quotes, as they are written; %4 is the number that the index in brackets must stay below.</extracomment>
        <translation>%1 nem vezérlőnév (például %2 vagy %3, a zárójeles sorszám %4 alatt)</translation>
    </message>
    <message>
        <source>the name %1 is already given on line %2</source>
        <extracomment>%1 is the control name of a piece of text, in quotes, that another piece of the text has too; %2 is the line where it is.</extracomment>
        <translation>ez a név már szerepel: %1 (%2. sor)</translation>
    </message>
    <message>
        <source>too many gaps: at most %1 in a gap-fill text</source>
        <extracomment>%1 is how many gaps a gap-fill text may have at most.</extracomment>
        <translation>túl sok üres hely: egy kiegészítős szövegben legfeljebb %1</translation>
    </message>
    <message>
        <source>unknown look %1; the looks are %2</source>
        <extracomment>%1 is the look a gap names, in quotes; %2 lists the names of the exercise&apos;s looks (the colours of a kind of gap), each in quotes, separated by commas.</extracomment>
        <translation>ismeretlen megjelenés: %1; a megjelenések: %2</translation>
    </message>
    <message>
        <source>a compound gap needs both %1 (what its stem box holds) and %2 (what the two read together)</source>
        <extracomment>%1 and %2 are the two keys of a compound gap, in quotes: the text in its stem box, and the whole word.</extracomment>
        <translation>az összetett üres helynek %1 (ami a szótődobozában áll) és %2 (amit a kettő együtt ad ki) is kell</translation>
    </message>
    <message>
        <source>%1 places the stem box of a compound gap, and this gap has no %2</source>
        <extracomment>%1 is the key that places the stem box of a compound gap, %2 the key of the stem, both in quotes.</extracomment>
        <translation>%1 az összetett üres hely szótődobozát helyezi el, de ennek az üres helynek nincs %2 kulcsa</translation>
    </message>
    <message>
        <source>a gap without accepted answers</source>
        <extracomment>A gap whose list of accepted answers is empty.</extracomment>
        <translation>az üres helynek nincs elfogadott válasza</translation>
    </message>
    <message>
        <source>an empty answer, for a gap that stays empty, must be its only one</source>
        <extracomment>An empty text among a gap&apos;s accepted answers: a gap that is to stay empty has no other answer.</extracomment>
        <translation>az üres válasz (üresen maradó helyhez) csak egyedüli válasz lehet</translation>
    </message>
    <message>
        <source>%1 is neither a built-in picture (scene-2 … scene-18, person-51 … person-54) nor a .png or .svg file</source>
        <extracomment>%1 is the picture a lesson names, in quotes; the names of the built-in pictures and the endings .png and .svg stay as they are.</extracomment>
        <translation>%1 nem beépített kép (scene-2 … scene-18, person-51 … person-54), és nem is .png vagy .svg fájl</translation>
    </message>
    <message>
        <source>%1 is not a built-in picture (scene-2 … scene-18, person-51 … person-54), and this lesson has no folder for picture files</source>
        <extracomment>%1 is the picture a lesson names, in quotes; the names of the built-in pictures stay as they are.</extracomment>
        <translation>%1 nem beépített kép (scene-2 … scene-18, person-51 … person-54), és ennek a leckének nincs mappája a képfájlokhoz</translation>
    </message>
    <message>
        <source>%1 is an absolute path; a picture file is named by its path inside the lesson&apos;s folder</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>%1 abszolút útvonal; a képfájlt a lecke mappáján belüli útvonalával add meg</translation>
    </message>
    <message>
        <source>%1 leads out of the lesson&apos;s folder</source>
        <extracomment>%1 is the picture file a lesson names, in quotes, whose path goes up out of the lesson&apos;s folder (..).</extracomment>
        <translation>%1 kivezet a lecke mappájából</translation>
    </message>
    <message>
        <source>the picture file %1 is missing</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>a képfájl hiányzik: %1</translation>
    </message>
    <message>
        <source>%1 leads out of the lesson&apos;s folder through a symbolic link</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>%1 szimbolikus linken át kivezet a lecke mappájából</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <extracomment>%1 is the picture file a lesson names, in quotes, which is a folder or a device.</extracomment>
        <translation>%1 nem fájl</translation>
    </message>
    <message>
        <source>the picture file %1 cannot be read</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>a képfájl nem olvasható: %1</translation>
    </message>
    <message>
        <source>the picture file %1 is larger than 1 MiB</source>
        <extracomment>%1 is the picture file a lesson names, in quotes.</extracomment>
        <translation>a képfájl nagyobb 1 MiB-nál: %1</translation>
    </message>
    <message>
        <source>%1 is an SVG picture, and Qt&apos;s SVG image plugin (Debian&apos;s libqt6svg6) is not installed</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; libqt6svg6 is the name of Debian&apos;s package.</extracomment>
        <translation>%1 SVG-kép, de a Qt SVG-képbővítménye (a Debian libqt6svg6 csomagja) nincs telepítve</translation>
    </message>
    <message>
        <source>the picture %1 is larger than %2 by %2 pixels</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; %2 is the most pixels it may have either way.</extracomment>
        <translation>a kép nagyobb %2 × %2 képpontnál: %1</translation>
    </message>
    <message>
        <source>%1 is not a %2 picture that can be read (%3)</source>
        <extracomment>%1 is the picture file a lesson names, in quotes; %2 its format (PNG or SVG); %3 why it cannot be read, as Qt says it.</extracomment>
        <translation>%1 nem olvasható %2-kép (%3)</translation>
    </message>
    <message>
        <source>the caption %1 shows no text</source>
        <extracomment>%1 is a button&apos;s caption, in quotes, which is empty but for its access key mark (&amp;).</extracomment>
        <translation>a felirat nem mutat szöveget: %1</translation>
    </message>
    <message>
        <source>two buttons read %1: this one and the one on line %2</source>
        <extracomment>%1 is a menu button&apos;s caption as it reads, in quotes; %2 is the line of the other button&apos;s.</extracomment>
        <translation>két gomb felirata is %1: ez és egy másik (%2. sor)</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is not a letter or digit of an English keyboard</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, in quotes.</extracomment>
        <translation>%2 gyorsbillentyűje (&apos;%1&apos;) nem betű és nem számjegy az angol billentyűzeten</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is one the windows use themselves (C, E, H, L, N, O, P, R and S)</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, in quotes; the letters listed are those of the English captions.</extracomment>
        <translation>%2 gyorsbillentyűjét (&apos;%1&apos;) maguk az ablakok használják (C, E, H, L, N, O, P, R és S)</translation>
    </message>
    <message>
        <source>the access key &apos;%1&apos; of %2 is also the access key of %3, on line %4</source>
        <extracomment>%1 is the letter after the &amp; of a button&apos;s caption (the key that presses it with Alt), %2 the caption, %3 another button&apos;s caption that has the same letter, both in quotes; %4 is the line of the other one.</extracomment>
        <translation>%2 gyorsbillentyűje (&apos;%1&apos;) ugyanaz, mint ennek: %3 (%4. sor)</translation>
    </message>
    <message>
        <source>%1 has spaces at its ends; the check trims them off what the learner types, so it could never match</source>
        <extracomment>%1 is an accepted answer, in quotes.</extracomment>
        <translation>%1 elején vagy végén szóköz áll; az ellenőrzés levágja ezeket a tanuló által beírt szövegről, így sosem egyezhetne</translation>
    </message>
    <message>
        <source>%1 is not in composed form (NFC): an accented letter is written as its letter and a separate accent</source>
        <extracomment>%1 is an accepted answer, in quotes; NFC is the name of the Unicode form that composes accented letters.</extracomment>
        <translation>%1 nem kompozit (NFC) alakú: egy ékezetes betű benne betűként és külön ékezetként szerepel</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed: its key types %3</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it and %3 the Hungarian letter that the key of that character types instead, each as &apos;ö&apos; (U+00F6).</extracomment>
        <translation>%1 tartalmazza ezt: %2, de ez nem írható be: a billentyűje ezt írja: %3</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed on an English keyboard; did you mean %3?</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it that no key types and %3 the Hungarian letter it looks like, each as &apos;ő&apos; (U+0151).</extracomment>
        <translation>%1 tartalmazza ezt: %2, de ez angol billentyűzeten nem írható be; erre gondoltál: %3?</translation>
    </message>
    <message>
        <source>%1 has %2, which cannot be typed on an English keyboard</source>
        <extracomment>%1 is an accepted answer, in quotes; %2 a character of it that no key types, as &apos;ß&apos; (U+00DF).</extracomment>
        <translation>%1 tartalmazza ezt: %2, de ez angol billentyűzeten nem írható be</translation>
    </message>
    <message>
        <source>an empty sentence</source>
        <extracomment>An accepted sentence of a sentences exercise is empty.</extracomment>
        <translation>üres mondat</translation>
    </message>
    <message>
        <source>%1 starts with a small letter; Next gives the learner&apos;s sentence a capital</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 kisbetűvel kezdődik; a Tovább gomb nagy kezdőbetűt ad a tanuló mondatának</translation>
    </message>
    <message>
        <source>%1 does not end with a full stop; Next adds one to the learner&apos;s sentence</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 végéről hiányzik a pont; a Tovább gomb pontot tesz a tanuló mondata végére</translation>
    </message>
    <message>
        <source>%1 has two spaces in a row; Next makes them one in the learner&apos;s sentence</source>
        <extracomment>%1 is an accepted sentence, in quotes; Next is the caption of the button that checks the sentence.</extracomment>
        <translation>%1 két szóközt tartalmaz egymás után; a Tovább gomb egyre cseréli őket a tanuló mondatában</translation>
    </message>
    <message>
        <source>the answer %1 is given twice</source>
        <extracomment>%1 is an accepted answer, in quotes, that the same gap or item lists twice.</extracomment>
        <translation>ez a válasz kétszer szerepel: %1</translation>
    </message>
    <message>
        <source>missing key %1: where a gap-fill text has positions, its heading, every mark and every part have one</source>
        <extracomment>%1 is the key of the lesson file, in quotes, that gives a position (&quot;at&quot;, &quot;mark_at&quot;, ...).</extracomment>
        <translation>hiányzó kulcs: %1; ha a kiegészítős szövegnek vannak pozíciói, a címének, minden jelének és minden részének kell egy</translation>
    </message>
    <message>
        <source>larger than 1 MiB, which is the most a lesson file may be</source>
        <extracomment>What is wrong with a lesson file that is larger than it may be.</extracomment>
        <translation>nagyobb 1 MiB-nál, ami egy leckefájl legnagyobb mérete</translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first); %1 is why, as the system says it.</extracomment>
        <translation>nem olvasható: %1</translation>
    </message>
    <message>
        <source>not UTF-8 text: the byte 0x%1 here is not part of a UTF-8 character; save the file as UTF-8</source>
        <extracomment>%1 is a byte of the file, written as two hexadecimal digits.</extracomment>
        <translation>nem UTF-8 szöveg: a 0x%1 bájt itt nem része UTF-8 karakternek; mentsd el a fájlt UTF-8 kódolással</translation>
    </message>
    <message>
        <source>no such file</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first).</extracomment>
        <translation>nincs ilyen fájl</translation>
    </message>
    <message>
        <source>a folder, not a lesson file</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first).</extracomment>
        <translation>mappa, nem leckefájl</translation>
    </message>
    <message>
        <source>not a file that can be read as a lesson</source>
        <extracomment>What is wrong with a lesson file given to the program (its name comes first): a pipe, a device.</extracomment>
        <translation>nem olyan fájl, amely leckeként olvasható</translation>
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
        <translation>%1 és %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of letters&apos; places, as in &quot;the 1st to 5th letters&quot;.</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>the %1 letters</source>
        <extracomment>Where a mistake is in the word typed, as the subject of what is said of it (&quot;... should be ...&quot;); %1 is a list of places (&quot;2nd and 4th&quot;).</extracomment>
        <translation>a szó %1 betűje</translation>
    </message>
    <message>
        <source>the %1 letter</source>
        <extracomment>Where a mistake is in the word typed, as the subject of what is said of it (&quot;... should be ...&quot;); %1 is a place (&quot;3rd&quot;).</extracomment>
        <translation>a szó %1 betűje</translation>
    </message>
    <message>
        <source>%1 (the %2 key)</source>
        <extracomment>A Hungarian letter (%1) and the key of an English keyboard that types it (%2).</extracomment>
        <translation>%1 (a %2 billentyű)</translation>
    </message>
    <message>
        <source>%1 (Shift and the %2 key)</source>
        <extracomment>A Hungarian capital (%1) and the key that types it with Shift (%2).</extracomment>
        <translation>%1 (Shift és a %2 billentyű)</translation>
    </message>
    <message>
        <source>a plain %1</source>
        <extracomment>A letter without an accent, as in &quot;the 2nd letter should be a plain e&quot;.</extracomment>
        <translation>ékezet nélküli %1</translation>
    </message>
    <message>
        <source>; and %1 more place</source>
        <extracomment>After the first three places of a mistake: one more place.</extracomment>
        <translation>; és még %1 helyen</translation>
    </message>
    <message>
        <source>; and %1 more places</source>
        <extracomment>After the first three places of a mistake: %1 more places (2 or more).</extracomment>
        <translation>; és még %1 helyen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A word the learner typed, quoted.</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>at the end</source>
        <extracomment>Where a space or a full stop is wrong in a word, as in &quot;there should be no space at the end&quot;.</extracomment>
        <translation>a végén</translation>
    </message>
    <message>
        <source>at the start</source>
        <extracomment>Where a space or a full stop is wrong in a word.</extracomment>
        <translation>az elején</translation>
    </message>
    <message>
        <source>after the %1 letter</source>
        <extracomment>Where a space or a full stop is wrong in a word; %1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>a szó %1 betűje után</translation>
    </message>
    <message>
        <source>there should be no space %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 nem kell szóköz</translation>
    </message>
    <message>
        <source>there should be no full stop %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 nem kell pont</translation>
    </message>
    <message>
        <source>a space is missing %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 hiányzik egy szóköz</translation>
    </message>
    <message>
        <source>a full stop is missing %1</source>
        <extracomment>%1 says where: &quot;at the end&quot;, &quot;after the 2nd letter&quot;.</extracomment>
        <translation>%1 hiányzik egy pont</translation>
    </message>
    <message>
        <source>there should be no space at the end</source>
        <translation>a végén nem kell szóköz</translation>
    </message>
    <message>
        <source>there should be no full stop at the end</source>
        <translation>a végén nem kell pont</translation>
    </message>
    <message>
        <source>the space at the end is missing</source>
        <translation>hiányzik a szóköz a végéről</translation>
    </message>
    <message>
        <source>the full stop at the end is missing</source>
        <translation>hiányzik a pont a végéről</translation>
    </message>
    <message>
        <source>there should be no space before the full stop</source>
        <translation>a pont elé nem kell szóköz</translation>
    </message>
    <message>
        <source>there should be no space between %1 and %2</source>
        <extracomment>%1 and %2 are the words the learner typed around the space, quoted.</extracomment>
        <translation>a két szó közé nem kell szóköz: %1 és %2</translation>
    </message>
    <message>
        <source>there should be no space in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>ebbe a szóba nem kell szóköz: %1</translation>
    </message>
    <message>
        <source>there should be no full stop in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>ebbe a szóba nem kell pont: %1</translation>
    </message>
    <message>
        <source>a space is missing in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>ebből a szóból hiányzik egy szóköz: %1</translation>
    </message>
    <message>
        <source>a full stop is missing in %1</source>
        <extracomment>%1 is the word the learner typed, quoted.</extracomment>
        <translation>ebből a szóból hiányzik egy pont: %1</translation>
    </message>
    <message>
        <source>Only spaces and the full stop are wrong: %1</source>
        <extracomment>%1 says where, one place after another (&quot;there should be no space at the end&quot;).</extracomment>
        <translation>Csak a szóközök és a pont hibásak: %1</translation>
    </message>
    <message>
        <source>Only the spacing is wrong: %1</source>
        <extracomment>%1 says where, one place after another (&quot;there should be no space at the end&quot;).</extracomment>
        <translation>Csak a szóközök hibásak: %1</translation>
    </message>
    <message>
        <source>Only the full stop is wrong: %1</source>
        <extracomment>%1 says where (&quot;there should be no full stop at the end&quot;).</extracomment>
        <translation>Csak a pont hibás: %1</translation>
    </message>
    <message>
        <source>a back vowel (a, á, o, ó, u, ú)</source>
        <extracomment>Hungarian vowel harmony: the vowels an ending takes after a stem with back vowels.</extracomment>
        <translation>mély hangrendű magánhangzó (a, á, o, ó, u, ú)</translation>
    </message>
    <message>
        <source>a front vowel (e, é, ö, ő, ü, ű)</source>
        <extracomment>Hungarian vowel harmony: the vowels an ending takes after a stem with front vowels.</extracomment>
        <translation>magas hangrendű magánhangzó (e, é, ö, ő, ü, ű)</translation>
    </message>
    <message>
        <source>an unrounded front vowel (e, é)</source>
        <extracomment>Hungarian vowel harmony: the unrounded front vowels.</extracomment>
        <translation>ajakréses magas hangrendű magánhangzó (e, é)</translation>
    </message>
    <message>
        <source>a rounded front vowel (ö, ő, ü, ű)</source>
        <extracomment>Hungarian vowel harmony: the rounded front vowels.</extracomment>
        <translation>ajakkerekítéses magas hangrendű magánhangzó (ö, ő, ü, ű)</translation>
    </message>
    <message>
        <source>Vowel harmony: the ending takes %1, to match the vowels of the word</source>
        <extracomment>%1 is the kind of vowel, with its letters: &quot;a back vowel (a, á, o, ó, u, ú)&quot;.</extracomment>
        <translation>Magánhangzó-harmónia: a végződésbe %1 kell, a szó magánhangzóihoz illően</translation>
    </message>
    <message>
        <source>%1, %2, should be double (%3)</source>
        <comment>one letter</comment>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;), %2 the consonant typed, %3 the double consonant.</extracomment>
        <translation>%1, %2, legyen hosszú (%3)</translation>
    </message>
    <message>
        <source>%1, %2, should be double (%3)</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 3rd and 4th letters&quot;), %2 the consonants typed, %3 the double consonant.</extracomment>
        <translation>%1, %2, legyen hosszú (%3)</translation>
    </message>
    <message>
        <source>%1, %2, should be single (%3)</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 3rd and 4th letters&quot;), %2 the double consonant typed, %3 the single consonant.</extracomment>
        <translation>%1, %2, legyen rövid (%3)</translation>
    </message>
    <message>
        <source>%1 should be a capital</source>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;).</extracomment>
        <translation>%1 legyen nagybetű</translation>
    </message>
    <message>
        <source>%1 should be capitals</source>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;).</extracomment>
        <translation>%1 legyen nagybetű</translation>
    </message>
    <message>
        <source>%1 should be small</source>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;).</extracomment>
        <translation>%1 legyen kisbetű</translation>
    </message>
    <message>
        <source>%1 should be small letters</source>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;).</extracomment>
        <translation>%1 legyen kisbetű</translation>
    </message>
    <message>
        <source>%1 should be %2</source>
        <comment>one letter</comment>
        <extracomment>%1 is one letter&apos;s place (&quot;the 3rd letter&quot;), %2 the letter with its key (&quot;ő (the [ key)&quot;).</extracomment>
        <translation>%1 legyen %2</translation>
    </message>
    <message>
        <source>%1 should be %2</source>
        <comment>several letters</comment>
        <extracomment>%1 is several letters&apos; places (&quot;the 2nd and 4th letters&quot;), %2 the letter with its key.</extracomment>
        <translation>%1 legyen %2</translation>
    </message>
    <message>
        <source>Only capital and small letters are wrong: %1</source>
        <extracomment>%1 says which letters should be what (&quot;the 1st letter should be a capital&quot;).</extracomment>
        <translation>Csak a kis- és nagybetűk hibásak: %1</translation>
    </message>
    <message>
        <source>A long or short vowel: %1</source>
        <extracomment>A vowel typed short for long or long for short (e for é, ő for ö); %1 says which letter should be what.</extracomment>
        <translation>Hosszú vagy rövid magánhangzó: %1</translation>
    </message>
    <message>
        <source>Dots over a vowel: %1</source>
        <extracomment>A vowel typed without its dots or with them where none belong (o for ö); %1 says which letter should be what.</extracomment>
        <translation>Pontok a magánhangzón: %1</translation>
    </message>
    <message>
        <source>An accent: %1</source>
        <extracomment>A vowel with the wrong accent (ô for ő); %1 says which letter should be what.</extracomment>
        <translation>Ékezet: %1</translation>
    </message>
    <message>
        <source>Single or double consonant: %1</source>
        <extracomment>%1 says which letters should be what (&quot;the 3rd letter, l, should be double (ll)&quot;).</extracomment>
        <translation>Rövid vagy hosszú mássalhangzó: %1</translation>
    </message>
    <message>
        <source>A letter is missing at the start</source>
        <translation>Hiányzik egy betű az elejéről</translation>
    </message>
    <message>
        <source>A letter is missing at the end</source>
        <translation>Hiányzik egy betű a végéről</translation>
    </message>
    <message>
        <source>A letter is missing after the %1 letter</source>
        <extracomment>%1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>Hiányzik egy betű a szó %1 betűje után</translation>
    </message>
    <message>
        <source>The %1 letter is one too many</source>
        <extracomment>%1 is a place (&quot;5th&quot;).</extracomment>
        <translation>A szó %1 betűje fölösleges</translation>
    </message>
    <message>
        <source>The %1 letter is wrong</source>
        <extracomment>%1 is a place (&quot;2nd&quot;).</extracomment>
        <translation>A szó %1 betűje hibás</translation>
    </message>
    <message>
        <source>The %1 and %2 letters are swapped</source>
        <extracomment>%1 and %2 are places next to each other (&quot;2nd&quot;, &quot;3rd&quot;).</extracomment>
        <translation>A szó %1 és %2 betűje fel van cserélve</translation>
    </message>
    <message>
        <source>Look at the %1 word, “%2”.</source>
        <extracomment>In a sentence: %1 is the word&apos;s place (&quot;4th&quot;), %2 the word as the learner typed it; what is wrong in it follows.</extracomment>
        <translation>Nézd meg a mondat %1 szavát: „%2”.</translation>
    </message>
    <message>
        <source>Another word is wrong too.</source>
        <extracomment>After what is said of one word of a sentence.</extracomment>
        <translation>Egy másik szó is hibás.</translation>
    </message>
    <message>
        <source>%1 other words are wrong too.</source>
        <extracomment>After what is said of one word of a sentence; %1 is 2 or more.</extracomment>
        <translation>Még %1 másik szó is hibás.</translation>
    </message>
</context>
<context>
    <name>OnTop</name>
    <message>
        <source>OnTop is not available: this desktop does not let a program keep its windows on top.</source>
        <extracomment>The tooltip and status tip of the disabled OnTop item; &quot;OnTop&quot; is the item&apos;s caption.</extracomment>
        <translation>A „Mindig felül” nem használható: ez az asztali környezet nem engedi, hogy egy program a többi fölött tartsa az ablakait.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>... and %1 more.</source>
        <extracomment>The last line of the list of a lesson file&apos;s problems; %1 is how many more it has.</extracomment>
        <translation>... és még %1.</translation>
    </message>
    <message>
        <source>The lesson file cannot be opened:</source>
        <extracomment>Above the list of the problems found in a lesson file (one a line).</extracomment>
        <translation>A leckefájl nem nyitható meg:</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Speaks each right answer and each solution in Hungarian; %1 says the last one again.</source>
        <extracomment>The status tip of the Read aloud item; %1 is the key that repeats (&quot;F5&quot;).</extracomment>
        <translation>Magyarul felolvas minden helyes választ és megoldást; ismétlés: %1.</translation>
    </message>
    <message>
        <source>&amp;Read aloud</source>
        <extracomment>An item of the Options menu, ticked or not: right answers and solutions are spoken in Hungarian.</extracomment>
        <translation>Fel&amp;olvasás</translation>
    </message>
</context>
<context>
    <name>SharedTexts</name>
    <message>
        <source>Sorry, it&apos;s wrong. Try again. Pay attention to the spelling too.</source>
        <extracomment>The message of every wrong answer, in every exercise.</extracomment>
        <translation>Sajnos nem jó. Próbáld újra! Figyelj a helyesírásra is!</translation>
    </message>
    <message>
        <source>Attention to capital letters!</source>
        <extracomment>Exercise 1: the learner&apos;s sentence began with a small letter, which the program has made a capital.</extracomment>
        <translation>Figyelj a nagybetűkre!</translation>
    </message>
    <message>
        <source>This exercise has been accomplished. If you want to restart it, click on the &quot;Restart&quot; button.</source>
        <extracomment>The completion message of exercises 1 and 2; &quot;Restart&quot; is the caption of the button that starts the exercise again (without its access key).</extracomment>
        <translation>Ezt a feladatot befejezted. Ha újra szeretnéd kezdeni, kattints az „Újra” gombra.</translation>
    </message>
    <message>
        <source>Do not forget to use a full stop at the end of the sentence.</source>
        <extracomment>Exercise 1: shown at every check of a sentence; the program adds the full stop where it is missing.</extracomment>
        <translation>Ne felejts el pontot tenni a mondat végére!</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>the session bus did not answer within %1 ms</source>
        <extracomment>Why a start runs on its own, on standard error before &quot;; starting a copy of its own.&quot;; %1 is the milliseconds it waited.</extracomment>
        <translation>a munkamenetbusz nem válaszolt %1 ms alatt</translation>
    </message>
    <message>
        <source>the session bus could not be reached (%1)</source>
        <extracomment>Why a start runs on its own, on standard error before &quot;; starting a copy of its own.&quot;; %1 is what the bus said, in English.</extracomment>
        <translation>a munkamenetbusz nem érhető el (%1)</translation>
    </message>
    <message>
        <source>the running copy did not answer within %1 ms</source>
        <extracomment>Why a start runs on its own beside the copy of the program that runs already, on standard error before &quot;; starting a copy of its own.&quot;; %1 is the milliseconds it waited.</extracomment>
        <translation>a futó példány nem válaszolt %1 ms alatt</translation>
    </message>
    <message>
        <source>the running copy could not be reached (%1)</source>
        <extracomment>Why a start runs on its own beside the copy of the program that runs already, on standard error before &quot;; starting a copy of its own.&quot;; %1 is what the running copy or the bus said, in English.</extracomment>
        <translation>a futó példány nem érhető el (%1)</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>No speech service is available.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>Nincs elérhető beszédszolgáltatás.</translation>
    </message>
    <message>
        <source>Reading aloud needs a sound device, and none is available.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>A felolvasáshoz hangeszköz kell, de nincs elérhető.</translation>
    </message>
    <message>
        <source>Reading aloud needs the sound library of the desktop, which is not installed (Debian package libpulse0).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>A felolvasáshoz az asztali környezet hangkönyvtára kell, de nincs telepítve (Debian-csomag: libpulse0).</translation>
    </message>
    <message>
        <source>Reading aloud needs the speech synthesiser espeak-ng, which is not installed (Debian package libespeak-ng1).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>A felolvasáshoz az espeak-ng beszédszintetizátor kell, de nincs telepítve (Debian-csomag: libespeak-ng1).</translation>
    </message>
    <message>
        <source>Reading aloud needs the speech data of espeak-ng, which is not installed (Debian package espeak-ng-data).</source>
        <extracomment>The status tip of the disabled Read aloud item; the package&apos;s name stays as it is.</extracomment>
        <translation>A felolvasáshoz az espeak-ng beszédadatai kellenek, de nincsenek telepítve (Debian-csomag: espeak-ng-data).</translation>
    </message>
    <message>
        <source>Reading aloud needs a Hungarian voice, and espeak-ng has none installed.</source>
        <extracomment>The status tip of the disabled Read aloud item.</extracomment>
        <translation>A felolvasáshoz magyar hang kell, de az espeak-ng-hez nincs telepítve.</translation>
    </message>
    <message>
        <source>Read aloud</source>
        <extracomment>The name the desktop&apos;s sound settings show for the program&apos;s speech while it reads aloud.</extracomment>
        <translation>Felolvasás</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>tessora: %1; starting a copy of its own.</source>
        <extracomment>A line on standard error; %1 says why this start cannot hand over to the copy that runs already.</extracomment>
        <translation>tessora: %1; saját példány indul.</translation>
    </message>
    <message>
        <source>tessora: Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <extracomment>A line on standard error; %1 names the platform plugins asked for, %2 lists those Qt has, as Qt names them (xcb, wayland, offscreen, ...).</extracomment>
        <translation>tessora: a Qt-nek nincs &quot;%1&quot; nevű platformbővítménye (ezek vannak: %2)</translation>
    </message>
    <message>
        <source>tessora: cannot open a display to show the windows on (is DISPLAY or WAYLAND_DISPLAY set to a running desktop?)</source>
        <extracomment>A line on standard error; DISPLAY and WAYLAND_DISPLAY are the names of the variables.</extracomment>
        <translation>tessora: nem sikerült megnyitni a képernyőt az ablakok megjelenítéséhez (a DISPLAY vagy a WAYLAND_DISPLAY egy futó asztalra mutat?)</translation>
    </message>
</context>
<context>
    <name>alap</name>
    <message>
        <source>Choose an exercise and click the icon</source>
        <extracomment>The menu&apos;s heading, above the exercises&apos; buttons.</extracomment>
        <translation>Válassz feladatot, és kattints az ikonjára</translation>
    </message>
    <message>
        <source>&amp;End</source>
        <extracomment>The menu&apos;s button that ends the program.</extracomment>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <extracomment>An item of the menu&apos;s Help menu: the about box.</extracomment>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>&amp;How to ...</source>
        <extracomment>An item of the menu&apos;s Help menu: how to choose an exercise.</extracomment>
        <translation>Ú&amp;tmutató ...</translation>
    </message>
    <message>
        <source>Exercise %1</source>
        <extracomment>For screen readers: a button of the menu; %1 is the exercise&apos;s caption (&quot;1&quot;, &quot;2a&quot;, ...).</extracomment>
        <translation>%1. feladat</translation>
    </message>
    <message>
        <source>Select the exercise you want to work with by clicking on its number.</source>
        <extracomment>The menu&apos;s instructions (How to ...), for a lesson without its own.</extracomment>
        <translation>Válaszd ki a feladatot, amelyikkel dolgozni szeretnél: kattints a számára.</translation>
    </message>
    <message>
        <source>     How to ...</source>
        <extracomment>After the window&apos;s title in the title of the menu&apos;s instructions; the spaces are kept.</extracomment>
        <translation>     Útmutató ...</translation>
    </message>
</context>
<context>
    <name>h02d1</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the sentence typed; Enter presses it (a button about 12 letters wide).</extracomment>
        <translation>T&amp;ovább</translation>
    </message>
    <message>
        <source>&amp;Example</source>
        <extracomment>Shows an example: a picture and its sentence (a button about 12 letters wide).</extracomment>
        <translation>Pél&amp;da</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Offers the extended variant, with every picture (a button about 7 letters wide).</extracomment>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button; &quot;Plus&quot; is that button&apos;s caption.</extracomment>
        <translation> Ha a feladat bővített változatával szeretnél gyakorolni, kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>Practise with all %1 pictures</source>
        <extracomment>What Plus does, for screen readers; %1 is the number of pictures (more than 6).</extracomment>
        <translation>Gyakorlás az összes képpel (%1 kép)</translation>
    </message>
    <message>
        <source>Solution</source>
        <extracomment>For screen readers: the label that shows the model sentence.</extracomment>
        <translation>Megoldás</translation>
    </message>
    <message>
        <source>During the exercise, click the picture or press Space to see the nouns to use</source>
        <extracomment>For screen readers: the exercise&apos;s picture.</extracomment>
        <translation>A feladat közben kattints a képre, vagy nyomd meg a szóközt, és láthatod a használandó főneveket</translation>
    </message>
    <message>
        <source>Your sentence</source>
        <extracomment>For screen readers: the box the learner types the Hungarian sentence into.</extracomment>
        <translation>A mondatod</translation>
    </message>
    <message>
        <source>Picture %1: %2</source>
        <extracomment>For screen readers: %1 is the picture&apos;s number, %2 what it shows (&quot;a taxi under a large tree&quot;).</extracomment>
        <translation>%1. kép: %2</translation>
    </message>
    <message>
        <source>No picture</source>
        <extracomment>For screen readers: the exercise&apos;s picture frame, empty before the exercise starts.</extracomment>
        <translation>Nincs kép</translation>
    </message>
    <message>
        <source>(Extended)</source>
        <extracomment>Under the heading, once Plus has chosen the extended variant (every picture).</extracomment>
        <translation>(Bővített)</translation>
    </message>
</context>
<context>
    <name>h02d2</name>
    <message>
        <source>&amp;Next</source>
        <extracomment>Checks the verb form typed; Enter presses it (a button about 10 letters wide).</extracomment>
        <translation>T&amp;ovább</translation>
    </message>
    <message>
        <source> If you want to practise with an extended variant  of this exercise, click the &quot;Plus&quot; button:</source>
        <extracomment>Beside the Plus button (not shown in this exercise); &quot;Plus&quot; is that button&apos;s caption.</extracomment>
        <translation> Ha a feladat bővített változatával szeretnél gyakorolni, kattints a „Plusz” gombra:</translation>
    </message>
    <message>
        <source>&amp;Plus</source>
        <extracomment>Offers an extended variant (not shown in this exercise; a button about 7 letters wide).</extracomment>
        <translation>&amp;Plusz</translation>
    </message>
    <message>
        <source>Person picture</source>
        <extracomment>For screen readers: the frame of the picture that shows the person, empty.</extracomment>
        <translation>A személy képe</translation>
    </message>
    <message>
        <source>Verb forms done</source>
        <extracomment>For screen readers: the list of the verb forms answered right so far.</extracomment>
        <translation>Kész igealakok</translation>
    </message>
    <message>
        <source>Pronoun</source>
        <extracomment>For screen readers: the label that shows the person as a pronoun (&quot;én&quot;, &quot;te&quot;, &quot;ő&quot;).</extracomment>
        <translation>Névmás</translation>
    </message>
    <message>
        <source>Verb stem</source>
        <extracomment>For screen readers: the box that shows the verb&apos;s stem.</extracomment>
        <translation>Igető</translation>
    </message>
    <message>
        <source>Ending</source>
        <extracomment>For screen readers: the box the learner types the ending into.</extracomment>
        <translation>Végződés</translation>
    </message>
    <message>
        <source>Type the personal ending of the verb</source>
        <translation>Írd be az ige személyragját</translation>
    </message>
</context>
<context>
    <name>sobre</name>
    <message>
        <source>(Magyar mint idegen nyelv     Hungarian as a foreign language)</source>
        <extracomment>The subject under the name plate: the Hungarian words stay, the English words say them in the interface&apos;s language (two lines, about 34 letters each).</extracomment>
        <translation>(Magyar mint idegen nyelv)</translation>
    </message>
    <message>
        <source>On the basis of the book: Tessora-tankönyv  </source>
        <extracomment>The course book the exercises follow; its title stays Hungarian (one line).</extracomment>
        <translation>A Tessora-tankönyv alapján  </translation>
    </message>
    <message>
        <source>For more information click here:</source>
        <extracomment>Beside the notepad picture that opens the information text (one line).</extracomment>
        <translation>További információért kattints ide:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>This program is the first, trial version of one component of a larger multimedia package that is being developed on the basis of the course book &quot;Tessora-tankönyv&quot;. The book is a textbook of Hungarian for foreigners, written by Dóra Szélkiss and Bence Hajnalvári and published by Kőhíd Kiadó, Budapest, in 1993-1995.</source>
        <extracomment>The first paragraph of the information text: the names of the book, its authors and its publisher stay as they are.</extracomment>
        <translation>Ez a program egy nagyobb multimédiás csomag egyik részének első próbaváltozata; a csomag a „Tessora-tankönyv” alapján készül. A könyv külföldieknek szóló magyar nyelvkönyv, szerzői Szélkiss Dóra és Hajnalvári Bence, kiadója a budapesti Kőhíd Kiadó (1993–1995).</translation>
    </message>
    <message>
        <source>The program is free. It can be downloaded from the web site of %1 (%2), and it may be copied and passed on freely, provided that it is passed on unchanged and free of charge. It is an ordinary desktop application, started like any other program on your computer.</source>
        <extracomment>The second paragraph of the information text: %1 is the maker&apos;s name, %2 its web site.</extracomment>
        <translation>A program ingyenes. Letölthető a %1 honlapjáról (%2), és szabadon másolható és továbbadható, ha változatlanul és ingyen adják tovább. Közönséges asztali alkalmazás, ugyanúgy indítható, mint a számítógéped bármelyik másik programja.</translation>
    </message>
    <message>
        <source>If you have any remarks or suggestions, or if you would just like to let us know that you use this program, please write to us:  </source>
        <extracomment>The last paragraph of the information text; the e-mail address follows on the next line.</extracomment>
        <translation>Ha észrevételed vagy javaslatod van, vagy csak szeretnéd tudatni velünk, hogy használod a programot, írj nekünk:  </translation>
    </message>
    <message>
        <source>  About Tessora!</source>
        <extracomment>The about box&apos;s title; the product name stays as it is.</extracomment>
        <translation>  A Tessora! névjegye</translation>
    </message>
    <message>
        <source>%1 logo</source>
        <extracomment>For screen readers: the animated picture in the corner; %1 is the maker&apos;s name.</extracomment>
        <translation>%1 logó</translation>
    </message>
    <message>
        <source>Animated logo of the program&apos;s maker</source>
        <translation>A program készítőjének animált emblémája</translation>
    </message>
    <message>
        <source>Made in %1 by %2</source>
        <extracomment>The authorship line (two short lines): %1 is the year, %2 the maker&apos;s name.</extracomment>
        <translation>Készítette (%1): %2</translation>
    </message>
    <message>
        <source>More information</source>
        <extracomment>For screen readers: the notepad picture that opens the information text.</extracomment>
        <translation>További információ</translation>
    </message>
    <message>
        <source>Notepad picture; click it, or press Space on it, to read about the program</source>
        <translation>Jegyzettömb képe; kattints rá, vagy nyomd meg rajta a szóközt, és olvashatsz a programról</translation>
    </message>
    <message>
        <source>About Tessora!</source>
        <extracomment>The title of the information text; the product name stays as it is.</extracomment>
        <translation>A Tessora! névjegye</translation>
    </message>
</context>
</TS>
