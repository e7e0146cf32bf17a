<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en_US">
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
        <translation>Deleno</translation>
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
        <source>Makes the last number the base of a power; pressed again, closes the exponent</source>
        <translation>Z posledného čísla urobí základ mocniny; po ďalšom stlačení uzavrie exponent</translation>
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
        <source>Starts a root&apos;s degree; pressed again, opens and then closes the radicand</source>
        <translation>Začne stupeň odmocniny; ďalšie stlačenie otvorí a potom uzavrie odmocnenec</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jedna</translation>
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
        <extracomment>A button&apos;s accessible description: %1 is what the button does, %2 its key on the keyboard (a digit, an operator, ^, @, A, Enter, Backspace, Escape, F1), which stays as it is. A key name may take the language&apos;s own word before it, as &quot;key&quot; does here.</extracomment>
        <translation>%1, kláves %2</translation>
    </message>
</context>
<context>
    <name>CalculatorScreen</name>
    <message>
        <source>No result</source>
        <extracomment>Announced when C empties the result line.</extracomment>
        <translation>Žiadny výsledok</translation>
    </message>
    <message>
        <source>Result: %1</source>
        <extracomment>Announced after &quot;=&quot;: %1 is the result exactly as shown (&quot;42&quot;, &quot;0.5&quot;, &quot;Syntax Error&quot;), never translated.</extracomment>
        <translation>Výsledok: %1</translation>
    </message>
    <message numerus="yes">
        <source>Result: %n characters, beginning %1</source>
        <extracomment>Announced for a very long result: its length in characters (%n) and its first characters (%1), exactly as shown.</extracomment>
        <translation>
            <numerusform>Výsledok: %n znak, začiatok %1</numerusform>
            <numerusform>Výsledok: %n znaky, začiatok %1</numerusform>
            <numerusform>Výsledok: %n znakov, začiatok %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>Told to a screen reader after Ctrl+C copied the result.</extracomment>
        <translation>Skopírované</translation>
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
        <translation>&amp;Prilepiť</translation>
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
        <source>square root of </source>
        <extracomment>Said before a square root&apos;s radicand: &quot;square root of (9)&quot;.</extracomment>
        <translation>druhá odmocnina z </translation>
    </message>
    <message>
        <source>cube root of </source>
        <extracomment>Said before a cube root&apos;s radicand: &quot;cube root of (27)&quot;.</extracomment>
        <translation>tretia odmocnina z </translation>
    </message>
    <message>
        <source>root of degree %1 of </source>
        <extracomment>Said before a root&apos;s radicand, %1 is the degree: &quot;root of degree 4 of (16)&quot;.</extracomment>
        <translation>odmocnina stupňa %1 z </translation>
    </message>
    <message>
        <source> to the power %1 </source>
        <extracomment>Said after a power&apos;s base, %1 is the exponent: &quot;2 to the power 10&quot;.</extracomment>
        <translation> umocnené na %1 </translation>
    </message>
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
        <source>plain entry</source>
        <extracomment>Announced when a power or root is closed and digits are entered normally again.</extracomment>
        <translation>bežné zadávanie</translation>
    </message>
    <message>
        <source> root of degree %1</source>
        <extracomment>Said for a root whose degree is being entered: &quot;root of degree 3&quot;.</extracomment>
        <translation> odmocnina stupňa %1</translation>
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
