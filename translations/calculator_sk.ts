<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en_US">
<context>
    <name>Announcement</name>
    <message>
        <source>No result</source>
        <extracomment>Announced when C empties the result line.</extracomment>
        <translation>Žiadny výsledok</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Told to a screen reader after Ctrl+C copied the result.</extracomment>
        <translation>Skopírované</translation>
    </message>
    <message>
        <source>Result %1</source>
        <extracomment>Announced after &quot;=&quot;: %1 is the result exactly as shown (&quot;42&quot;, &quot;0.5&quot;, &quot;Syntax Error&quot;), never translated.</extracomment>
        <translation>Výsledok %1</translation>
    </message>
    <message numerus="yes">
        <source>Result has %n characters, beginning %1</source>
        <extracomment>Announced for a very long result: its length in characters (%n) and its first characters (%1), exactly as shown.</extracomment>
        <translation>
            <numerusform>Výsledok má %n znak, začiatok %1</numerusform>
            <numerusform>Výsledok má %n znaky, začiatok %1</numerusform>
            <numerusform>Výsledok má %n znakov, začiatok %1</numerusform>
        </translation>
    </message>
    <message>
        <source>plain entry</source>
        <extracomment>Announced when a power or root is closed and digits are entered normally again.</extracomment>
        <translation>bežné zadávanie</translation>
    </message>
    <message>
        <source>Recalled, %1 of %2, %3</source>
        <extracomment>Up or Down recalled an evaluated expression: its place (%1, 1 is the oldest) among all kept (%2), then the expression in words (%3).</extracomment>
        <translation>Vyvolaný výraz, %1 z %2, %3</translation>
    </message>
    <message>
        <source>Back to the draft</source>
        <extracomment>Down went past the newest expression: the display is empty again, as it was before the first Up.</extracomment>
        <translation>Späť na rozpísaný výraz</translation>
    </message>
    <message>
        <source>Back to the draft, %1</source>
        <extracomment>Down went past the newest expression: the expression being edited before the first Up is back, in words (%1).</extracomment>
        <translation>Späť na rozpísaný výraz, %1</translation>
    </message>
    <message>
        <source>No older expression</source>
        <extracomment>Up found no earlier evaluated expression.</extracomment>
        <translation>Žiadny starší výraz</translation>
    </message>
    <message>
        <source>No newer expression</source>
        <extracomment>Down found nothing after the expression shown.</extracomment>
        <translation>Žiadny novší výraz</translation>
    </message>
    <message numerus="yes">
        <source>%n characters, beginning %1</source>
        <extracomment>A very long recalled expression: its length in characters (%n) and its first characters in words (%1).</extracomment>
        <translation>
            <numerusform>%n znak, začiatok %1</numerusform>
            <numerusform>%n znaky, začiatok %1</numerusform>
            <numerusform>%n znakov, začiatok %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Calculation cancelled</source>
        <extracomment>Escape or C stopped an evaluation before its result came; the expression and the result line are cleared as well.</extracomment>
        <translation>Výpočet zrušený</translation>
    </message>
    <message>
        <source>Calculating</source>
        <extracomment>Told once an evaluation has taken long enough for the progress line to appear: the result comes later.</extracomment>
        <translation>Počíta sa</translation>
    </message>
    <message numerus="yes">
        <source>%Ln digit</source>
        <extracomment>The number of digits before the decimal point of a result (%Ln, with the locale&apos;s digit grouping): one, and any other number.</extracomment>
        <translation>
            <numerusform>%Ln číslica</numerusform>
            <numerusform>%Ln číslice</numerusform>
            <numerusform>%Ln číslic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln digits</source>
        <translation>
            <numerusform>%Ln číslica</numerusform>
            <numerusform>%Ln číslice</numerusform>
            <numerusform>%Ln číslic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decimal place</source>
        <extracomment>The number of digits after the decimal point of a result (%Ln): one, and any other number.</extracomment>
        <translation>
            <numerusform>%Ln desatinné miesto</numerusform>
            <numerusform>%Ln desatinné miesta</numerusform>
            <numerusform>%Ln desatinných miest</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln decimal places</source>
        <translation>
            <numerusform>%Ln desatinné miesto</numerusform>
            <numerusform>%Ln desatinné miesta</numerusform>
            <numerusform>%Ln desatinných miest</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A result&apos;s integer digits (%1) and its decimal places (%2).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Zoom %1 percent</source>
        <extracomment>Told when Ctrl+Plus, Ctrl+Minus, Ctrl+0 or Ctrl+wheel changed the size of the display&apos;s and the result line&apos;s text: %1 is the size in percent of the normal size (100 to 300), in digits.</extracomment>
        <translation>Priblíženie %1 percent</translation>
    </message>
    <message>
        <source>%1, not evaluated</source>
        <extracomment>A row of the history window: an expression (%1, in words) that was never evaluated, as the earlier &quot;=&quot; of a paste.</extracomment>
        <translation>%1, nevypočítané</translation>
    </message>
    <message>
        <source>%1, equals %2</source>
        <extracomment>A row of the history window: an expression (%1, in words) and its result (%2: &quot;42&quot;, &quot;Math Error&quot;), exactly as shown.</extracomment>
        <translation>%1, rovná sa %2</translation>
    </message>
    <message>
        <source>%1, equals a number of %2 beginning %3</source>
        <extracomment>A row of the history window with a long result: the expression (%1, in words), the result&apos;s size (%2: &quot;973,351 digits&quot;) and its first digits one by one (%3: &quot;1 4 2 8 5&quot;).</extracomment>
        <translation>%1, rovná sa číslu, ktoré má %2 a začína sa %3</translation>
    </message>
    <message>
        <source>not evaluated</source>
        <extracomment>The history window&apos;s result column for an expression that was never evaluated (an earlier &quot;=&quot; of a paste, or a cancelled evaluation).</extracomment>
        <translation>nevypočítané</translation>
    </message>
    <message>
        <source>Removed from the history</source>
        <extracomment>Told after Delete removed an expression from the history window.</extracomment>
        <translation>Odstránené z histórie</translation>
    </message>
    <message>
        <source>History cleared</source>
        <extracomment>Told after Clear History removed every expression.</extracomment>
        <translation>História vymazaná</translation>
    </message>
    <message>
        <source>Brought back</source>
        <extracomment>Told after Ctrl+Z brought back what was removed from the history.</extracomment>
        <translation>Vrátené späť</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <extracomment>A row of the history window (%1, in words) and its place in the list: %2 of %3 rows, 1 being the oldest.</extracomment>
        <translation>%1, %2 z %3</translation>
    </message>
    <message>
        <source>The history could not be read completely</source>
        <extracomment>Shown in the history window and told once: the kept history&apos;s file was damaged; what could be read is kept, the file moved aside.</extracomment>
        <translation>Históriu sa nepodarilo prečítať celú</translation>
    </message>
    <message>
        <source>The history is not being kept</source>
        <extracomment>Shown in the history window and told once: the kept history cannot be written (a full disk or a read-only folder); calculating goes on.</extracomment>
        <translation>História sa neuchováva</translation>
    </message>
</context>
<context>
    <name>ButtonTable</name>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Shows how to use the calculator</source>
        <translation>Ukáže, ako používať kalkulačku</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>The C button.</extracomment>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Clears the expression, the display and the result</source>
        <translation>Vymaže výraz, displej aj výsledok</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>The DEL button: deletes the last entered symbol.</extracomment>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Deletes the last entered symbol</source>
        <translation>Odstráni naposledy zadaný symbol</translation>
    </message>
    <message>
        <source>Answer</source>
        <extracomment>The ANS button: it enters the last result.</extracomment>
        <translation>Posledný výsledok</translation>
    </message>
    <message>
        <source>Enters the last result</source>
        <translation>Zadá posledný výsledok</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Krát</translation>
    </message>
    <message>
        <source>Enters the multiplication sign</source>
        <translation>Zadá znak násobenia</translation>
    </message>
    <message>
        <source>Remainder</source>
        <extracomment>The % button: the remainder after division.</extracomment>
        <translation>Zvyšok po delení</translation>
    </message>
    <message>
        <source>Enters the remainder operator</source>
        <translation>Zadá operátor zvyšku po delení</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sedem</translation>
    </message>
    <message>
        <source>Enters the digit 7</source>
        <translation>Zadá číslicu 7</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osem</translation>
    </message>
    <message>
        <source>Enters the digit 8</source>
        <translation>Zadá číslicu 8</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Deväť</translation>
    </message>
    <message>
        <source>Enters the digit 9</source>
        <translation>Zadá číslicu 9</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Delené</translation>
    </message>
    <message>
        <source>Enters the division sign</source>
        <translation>Zadá znak delenia</translation>
    </message>
    <message>
        <source>Power</source>
        <extracomment>The power button (x^y).</extracomment>
        <translation>Mocnina</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Štyri</translation>
    </message>
    <message>
        <source>Enters the digit 4</source>
        <translation>Zadá číslicu 4</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Päť</translation>
    </message>
    <message>
        <source>Enters the digit 5</source>
        <translation>Zadá číslicu 5</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šesť</translation>
    </message>
    <message>
        <source>Enters the digit 6</source>
        <translation>Zadá číslicu 6</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Mínus</translation>
    </message>
    <message>
        <source>Enters the minus sign</source>
        <translation>Zadá znamienko mínus</translation>
    </message>
    <message>
        <source>Root</source>
        <extracomment>The root button.</extracomment>
        <translation>Odmocnina</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Enters the digit 1</source>
        <translation>Zadá číslicu 1</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dva</translation>
    </message>
    <message>
        <source>Enters the digit 2</source>
        <translation>Zadá číslicu 2</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Enters the digit 3</source>
        <translation>Zadá číslicu 3</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Enters the plus sign</source>
        <translation>Zadá znamienko plus</translation>
    </message>
    <message>
        <source>Factorial</source>
        <translation>Faktoriál</translation>
    </message>
    <message>
        <source>Enters the factorial sign</source>
        <translation>Zadá znak faktoriálu</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Enters the digit 0</source>
        <translation>Zadá číslicu 0</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>The button enters a point &quot;.&quot; (the calculator&apos;s notation in every language), not a comma.</extracomment>
        <translation>Desatinná bodka</translation>
    </message>
    <message>
        <source>Enters the decimal point</source>
        <translation>Zadá desatinnú bodku</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Rovná sa</translation>
    </message>
    <message>
        <source>Evaluates the expression and shows the result</source>
        <translation>Vyhodnotí výraz a zobrazí výsledok</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <extracomment>A button&apos;s accessible description: %1 is what the button does, %2 its key in words (&quot;7&quot;, &quot;caret&quot;, &quot;Enter&quot;, &quot;Backspace&quot;, &quot;Escape&quot;, &quot;F1&quot;). A key name may take the language&apos;s own word before it, as &quot;key&quot; does here.</extracomment>
        <translation>%1, kláves %2</translation>
    </message>
    <message>
        <source>Makes the last number the base of a power. Pressed again, it closes the exponent</source>
        <translation>Z posledného čísla urobí základ mocniny. Po ďalšom stlačení uzavrie exponent</translation>
    </message>
    <message>
        <source>Starts the degree of a root. Pressed again, it opens and then closes the radicand</source>
        <translation>Začne stupeň odmocniny. Ďalšie stlačenie otvorí a potom uzavrie odmocnenec</translation>
    </message>
    <message>
        <source>asterisk</source>
        <extracomment>The name of the key &quot;*&quot; in a button&apos;s description.</extracomment>
        <translation>hviezdička</translation>
    </message>
    <message>
        <source>percent sign</source>
        <extracomment>The name of the key &quot;%&quot; in a button&apos;s description: the sign on the key, not the operation.</extracomment>
        <translation>percento</translation>
    </message>
    <message>
        <source>slash</source>
        <extracomment>The name of the key &quot;/&quot; in a button&apos;s description.</extracomment>
        <translation>lomka</translation>
    </message>
    <message>
        <source>caret</source>
        <extracomment>The name of the key &quot;^&quot; in a button&apos;s description.</extracomment>
        <translation>vokáň</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>The name of the key &quot;-&quot; in a button&apos;s description.</extracomment>
        <translation>mínus</translation>
    </message>
    <message>
        <source>at sign</source>
        <extracomment>The name of the key &quot;@&quot; in a button&apos;s description.</extracomment>
        <translation>zavináč</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>The name of the key &quot;+&quot; in a button&apos;s description.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>exclamation mark</source>
        <extracomment>The name of the key &quot;!&quot; in a button&apos;s description.</extracomment>
        <translation>výkričník</translation>
    </message>
    <message>
        <source>period</source>
        <extracomment>The name of the key &quot;.&quot; in a button&apos;s description.</extracomment>
        <translation>bodka</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>The name of the key &quot;,&quot; in the list of keyboard shortcuts.</extracomment>
        <translation>čiarka</translation>
    </message>
    <message>
        <source>equals sign</source>
        <extracomment>The name of the key &quot;=&quot; in the list of keyboard shortcuts.</extracomment>
        <translation>znak rovná sa</translation>
    </message>
    <message>
        <source>question mark</source>
        <extracomment>The name of the key &quot;?&quot; in the list of keyboard shortcuts.</extracomment>
        <translation>otáznik</translation>
    </message>
</context>
<context>
    <name>DigitGrouping</name>
    <message>
        <source>&amp;Group Digits</source>
        <extracomment>A check item of the display&apos;s and the result line&apos;s context menus: draws the digits of numbers in groups of three, separated by space.</extracomment>
        <translation>Z&amp;oskupovať číslice</translation>
    </message>
</context>
<context>
    <name>DisplayField</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Znova</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vystrihnúť</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Vložiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Zmazať</translation>
    </message>
    <message>
        <source>Display</source>
        <extracomment>The calculator&apos;s display field, where the expression is entered.</extracomment>
        <translation>Displej</translation>
    </message>
    <message>
        <source>The entered expression</source>
        <translation>Zadaný výraz</translation>
    </message>
</context>
<context>
    <name>DisplaySpeech</name>
    <message>
        <source>exponent entry</source>
        <extracomment>The entry mode: digits go into a power&apos;s exponent.</extracomment>
        <translation>zadávanie exponentu</translation>
    </message>
    <message>
        <source>root degree entry</source>
        <extracomment>The entry mode: digits go into a root&apos;s degree.</extracomment>
        <translation>zadávanie stupňa odmocniny</translation>
    </message>
    <message>
        <source>radicand entry</source>
        <extracomment>The entry mode: digits go under the root sign.</extracomment>
        <translation>zadávanie odmocnenca</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>An operator in the spoken expression: &quot;2 plus 3&quot;.</extracomment>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>An operator in the spoken expression: &quot;7 minus 5&quot;, &quot;minus 5&quot;.</extracomment>
        <translation>mínus</translation>
    </message>
    <message>
        <source>times</source>
        <extracomment>An operator in the spoken expression: &quot;7 times 6&quot;.</extracomment>
        <translation>krát</translation>
    </message>
    <message>
        <source>divided by</source>
        <extracomment>An operator in the spoken expression: &quot;8 divided by 2&quot;.</extracomment>
        <translation>delené</translation>
    </message>
    <message>
        <source>modulo</source>
        <extracomment>The remainder operator &quot;%&quot; in the spoken expression: &quot;5 modulo 3&quot; (the remainder of 5 divided by 3; never &quot;percent&quot;).</extracomment>
        <translation>modulo</translation>
    </message>
    <message>
        <source>factorial</source>
        <extracomment>After a number in the spoken expression: &quot;5 factorial&quot; (5!).</extracomment>
        <translation>faktoriál</translation>
    </message>
    <message>
        <source>square root of</source>
        <extracomment>Said before a square root&apos;s radicand: &quot;square root of 9, end of root&quot;. In Slovak &quot;z čísla&quot; keeps the grammar right before any number.</extracomment>
        <translation>druhá odmocnina z čísla</translation>
    </message>
    <message>
        <source>cube root of</source>
        <extracomment>Said before a cube root&apos;s radicand: &quot;cube root of 27, end of root&quot;.</extracomment>
        <translation>tretia odmocnina z čísla</translation>
    </message>
    <message>
        <source>root of degree %1 of</source>
        <extracomment>Said before a root&apos;s radicand, %1 is the degree: &quot;root of degree 4 of 16, end of root&quot;.</extracomment>
        <translation>odmocnina stupňa %1 z čísla</translation>
    </message>
    <message>
        <source>to the power %1</source>
        <extracomment>Said after a power&apos;s base, %1 is the exponent: &quot;2 to the power 10&quot;.</extracomment>
        <translation>umocnené na %1</translation>
    </message>
    <message>
        <source>end of power</source>
        <extracomment>Said after an exponent with an operator inside it: &quot;2 to the power 1 minus 2, end of power&quot;.</extracomment>
        <translation>koniec mocniny</translation>
    </message>
    <message>
        <source>end of root</source>
        <extracomment>Said where a root&apos;s radicand ends (its closing bracket): &quot;square root of 9, end of root, plus 1&quot;.</extracomment>
        <translation>koniec odmocniny</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>The decimal point where it is not between two digits: &quot;5 point&quot;, &quot;point 5&quot;.</extracomment>
        <translation>bodka</translation>
    </message>
    <message>
        <source>root of degree %1</source>
        <extracomment>Said for a root whose degree is being entered: &quot;root of degree 3&quot;.</extracomment>
        <translation>odmocnina stupňa %1</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Help</source>
        <extracomment>The name of the help dialog (its text and its button are always Slovak and are not translated).</extracomment>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>HistoryMenu</name>
    <message>
        <source>&amp;History</source>
        <extracomment>The display&apos;s and the result line&apos;s menu item that opens the history window.</extracomment>
        <translation>&amp;História</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History</source>
        <extracomment>The history window&apos;s title.</extracomment>
        <translation>História</translation>
    </message>
    <message>
        <source>Calculations</source>
        <extracomment>The list of the history window: the evaluated expressions.</extracomment>
        <translation>Výpočty</translation>
    </message>
    <message>
        <source>&amp;Keep history after closing</source>
        <extracomment>Check box of the history window.</extracomment>
        <translation>&amp;Uchovať históriu po zatvorení</translation>
    </message>
    <message>
        <source>C&amp;lear History</source>
        <extracomment>Button of the history window: removes every expression (Ctrl+Z brings them back).</extracomment>
        <translation>V&amp;ymazať históriu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Context menu of a history row: copies the whole result.</extracomment>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Copy &amp;Expression</source>
        <extracomment>Context menu of a history row: copies the expression as keys to type or paste.</extracomment>
        <translation>Kopírovať &amp;výraz</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <extracomment>Context menu of a history row: removes the row.</extracomment>
        <translation>&amp;Odstrániť</translation>
    </message>
</context>
<context>
    <name>MyApp</name>
    <message>
        <source>Quorvel Calculator</source>
        <extracomment>The window title: the program&apos;s name as the desktop entry&apos;s Name.</extracomment>
        <translation>Kalkulačka Quorvel</translation>
    </message>
</context>
<context>
    <name>ProgressLine</name>
    <message>
        <source>Calculating</source>
        <extracomment>The busy indication&apos;s name for screen readers, while an evaluation takes its time.</extracomment>
        <translation>Počíta sa</translation>
    </message>
</context>
<context>
    <name>ResultView</name>
    <message>
        <source>Result</source>
        <extracomment>The line that shows the result of &quot;=&quot;.</extracomment>
        <translation>Výsledok</translation>
    </message>
    <message>
        <source>The result of the last evaluation</source>
        <translation>Výsledok posledného výpočtu</translation>
    </message>
</context>
<context>
    <name>SelectableText</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>ShortcutRows</name>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>The key Enter on the keypad.</extracomment>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Medzerník</translation>
    </message>
    <message>
        <source>Control</source>
        <extracomment>A modifier key&apos;s name for speech, before the key it holds.</extracomment>
        <translation>Control</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>Two ways to give the same shortcut, for speech: &quot;Page Up or Page Down&quot;.</extracomment>
        <translation>%1 alebo %2</translation>
    </message>
    <message>
        <source>Entering</source>
        <extracomment>A heading of the shortcuts window: typing an expression.</extracomment>
        <translation>Zadávanie</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Výsledky</translation>
    </message>
    <message>
        <source>Recall and History</source>
        <translation>Vyvolanie a história</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazenie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>ShortcutsItem</name>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <extracomment>A context menu item: it opens the window that lists every key.</extracomment>
        <translation>K&amp;lávesové skratky</translation>
    </message>
</context>
<context>
    <name>ShortcutsWindow</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <extracomment>The title of the window that lists every key.</extracomment>
        <translation>Klávesové skratky</translation>
    </message>
    <message>
        <source>Action</source>
        <extracomment>Column headings of the keyboard shortcuts.</extracomment>
        <translation>Činnosť</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
</context>
<context>
    <name>WindowKeys</name>
    <message>
        <source>Enters the decimal point where the desktop writes decimals with a comma</source>
        <translation>Zadá desatinnú bodku, kde prostredie píše desatinné čísla s čiarkou</translation>
    </message>
    <message>
        <source>Moves power and root entry on, closing the exponent, the degree or the radicand</source>
        <translation>Posunie zadávanie mocniny a odmocniny ďalej, uzavrie exponent, stupeň alebo odmocnenec</translation>
    </message>
    <message>
        <source>Moves the focus to the display, the result line and every button in turn</source>
        <translation>Presúva zameranie postupne na displej, riadok výsledku a každé tlačidlo</translation>
    </message>
    <message>
        <source>Presses the focused button</source>
        <translation>Stlačí zamerané tlačidlo</translation>
    </message>
    <message>
        <source>Pastes an expression</source>
        <translation>Vloží výraz</translation>
    </message>
    <message>
        <source>Selects the whole display or the whole result</source>
        <translation>Vyberie celý displej alebo celý výsledok</translation>
    </message>
    <message>
        <source>Opens the context menu of the display or the result line</source>
        <translation>Otvorí kontextovú ponuku displeja alebo riadka výsledku</translation>
    </message>
    <message>
        <source>Closes the help or the keyboard shortcuts</source>
        <translation>Zatvorí pomocníka alebo klávesové skratky</translation>
    </message>
    <message>
        <source>Evaluates the expression</source>
        <translation>Vyhodnotí výraz</translation>
    </message>
    <message>
        <source>Copies the selection, or else the whole result</source>
        <translation>Skopíruje výber, inak celý výsledok</translation>
    </message>
    <message>
        <source>Scrolls a long result by a page</source>
        <translation>Posunie dlhý výsledok o stranu</translation>
    </message>
    <message>
        <source>Scrolls to the start or the end of a long result</source>
        <translation>Posunie na začiatok alebo na koniec dlhého výsledku</translation>
    </message>
    <message>
        <source>On the result line, moves its caret, Up and Down by a line</source>
        <translation>V riadku výsledku posúva kurzor, nahor a nadol o riadok</translation>
    </message>
    <message>
        <source>On the result line, moves the caret to the start or the end, on the display, scrolls to its start or end</source>
        <translation>V riadku výsledku presunie kurzor na začiatok alebo na koniec, na displeji posunie na jeho začiatok alebo koniec</translation>
    </message>
    <message>
        <source>On the result line, selects as the caret moves, with every caret key</source>
        <translation>V riadku výsledku vyberá s pohybom kurzora, s každým klávesom kurzora</translation>
    </message>
    <message>
        <source>Recalls the expression evaluated before the one shown</source>
        <translation>Vyvolá výraz vyhodnotený pred zobrazeným</translation>
    </message>
    <message>
        <source>Recalls the one after it, or past the newest the expression being edited</source>
        <translation>Vyvolá výraz po ňom, alebo za najnovším upravovaný výraz</translation>
    </message>
    <message>
        <source>Opens the history window</source>
        <translation>Otvorí okno histórie</translation>
    </message>
    <message>
        <source>Zooms in</source>
        <translation>Priblíži</translation>
    </message>
    <message>
        <source>Zooms out</source>
        <translation>Oddiali</translation>
    </message>
    <message>
        <source>Resets the zoom</source>
        <translation>Obnoví pôvodnú veľkosť</translation>
    </message>
    <message>
        <source>Zooms in or out over the display or the result line</source>
        <translation>Priblíži alebo oddiali nad displejom alebo riadkom výsledku</translation>
    </message>
    <message>
        <source>Wheel</source>
        <extracomment>The mouse wheel, turned with a modifier key held (named before it).</extracomment>
        <translation>koliesko</translation>
    </message>
    <message>
        <source>Groups the digits in threes, by spacing alone</source>
        <translation>Zoskupí číslice po troch, iba medzerami</translation>
    </message>
    <message>
        <source>Group Digits in the context menu</source>
        <extracomment>Where the switch is: the item &quot;Group Digits&quot; of the context menus.</extracomment>
        <translation>Zoskupiť číslice v kontextovej ponuke</translation>
    </message>
    <message>
        <source>Shows the keyboard shortcuts</source>
        <translation>Zobrazí klávesové skratky</translation>
    </message>
</context>
<context>
    <name>calculator</name>
    <message>
        <source>Usage: calculator [--help | --version] [QT-OPTION]...
Open the Quorvel Calculator window: build an expression with its buttons or
the keyboard, press = (or Enter) and read the exact result.

      --help     display this help and exit
      --version  output version information and exit

Qt&apos;s own options (for example -platform NAME, -style NAME, -reverse) are
passed to Qt. Every entered symbol prints the entered segments on standard
output. To evaluate expressions from a shell, use calc-eval.

Full documentation: man calculator
</source>
        <extracomment>The option names, Qt&apos;s options and the command names stay as they are.</extracomment>
        <translation>Použitie: calculator [--help | --version] [VOĽBA-QT]...
Otvorí okno Kalkulačky Quorvel: zostavte výraz tlačidlami alebo klávesnicou,
stlačte = (alebo Enter) a prečítajte si presný výsledok.

      --help     zobrazí tohto pomocníka a skončí
      --version  vypíše informácie o verzii a skončí

Vlastné voľby Qt (napríklad -platform NÁZOV, -style NÁZOV, -reverse) sa
odovzdajú Qt. Každý zadaný symbol vypíše zadané segmenty na štandardný
výstup. Na vyhodnocovanie výrazov z príkazového riadka slúži calc-eval.

Úplná dokumentácia: man calculator
</translation>
    </message>
</context>
</TS>
