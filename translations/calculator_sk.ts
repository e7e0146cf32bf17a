<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en_US">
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
    <name>calc-eval</name>
    <message>
        <source>Usage: %1 [OPTION]... [--] [EXPRESSION]...
</source>
        <extracomment>%1 is the program&apos;s name. OPTION and EXPRESSION name what stands there and may be translated, as in the text below.</extracomment>
        <translation>Použitie: %1 [VOĽBA]... [--] [VÝRAZ]...
</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>chyba zápisu</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <extracomment>%1 is the program as it was started.</extracomment>
        <translation>Viac informácií vypíše „%1 --help“.
</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>chyba čítania</translation>
    </message>
    <message>
        <source>Evaluate calculator expressions exactly and print one result a line.

With EXPRESSIONs, evaluate each argument in turn; with none, read one
expression a line from standard input and print each result as soon as it
is computed. Spaces, tabs and carriage returns in an expression are ignored.

Notation: decimal numbers, + - * / % (remainder), n! (factorial),
pow(BASE;EXPONENT) and root(RADICAND;DEGREE), where root(RADICAND;) is the
square root. A digit before a function, or after a &apos;)&apos; or a &apos;!&apos;, multiplies.
Results are exact, cut toward zero at 15 decimal places. An expression that
cannot be evaluated prints &quot;Syntax Error&quot; or &quot;Math Error&quot;.

      --help     display this help and exit
      --version  output version information and exit
      --         end the options: the EXPRESSIONs after it may begin with &apos;-&apos;

Exit status:
 0  every result is a number (or empty, for an empty expression)
 1  some expression gave &quot;Syntax Error&quot; or &quot;Math Error&quot;
 2  a usage error, or the results could not be read or written
 130  interrupted by Ctrl+C (SIGINT)

Full documentation: man calc-eval
</source>
        <extracomment>The option names, the notation (pow, root, the operators) and the failure texts &quot;Syntax Error&quot; and &quot;Math Error&quot; are what the program reads and prints: they stay as they are.</extracomment>
        <translation>Presne vyhodnotí výrazy kalkulačky a vypíše jeden výsledok na riadok.

Ak sú zadané VÝRAZY, vyhodnotí postupne každý argument; ak nie, číta zo
štandardného vstupu jeden výraz na riadok a každý výsledok vypíše hneď, ako
ho vypočíta. Medzery, tabulátory a znaky návratu vozíka vo výraze ignoruje.

Zápis: desatinné čísla, + - * / % (zvyšok po delení), n! (faktoriál),
pow(ZÁKLAD;EXPONENT) a root(ODMOCNENEC;STUPEŇ), pričom root(ODMOCNENEC;) je
druhá odmocnina. Číslica pred funkciou alebo za „)“ či „!“ znamená násobenie.
Výsledky sú presné, orezané smerom k nule na 15 desatinných miest. Za výraz,
ktorý sa nedá vyhodnotiť, vypíše „Syntax Error“ alebo „Math Error“.

      --help     zobrazí tohto pomocníka a skončí
      --version  vypíše informácie o verzii a skončí
      --         ukončí voľby: VÝRAZY za ním môžu začínať znakom „-“

Návratový kód:
 0  každý výsledok je číslo (alebo prázdny riadok za prázdny výraz)
 1  niektorý výraz dal „Syntax Error“ alebo „Math Error“
 2  chybné použitie, alebo sa výrazy nedali prečítať či výsledky zapísať
 130  prerušené klávesmi Ctrl+C (SIGINT)

Úplná dokumentácia: man calc-eval
</translation>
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
