// The texts of the user guide and the release notes, in Italian; their
// English is in the translation table under the same text.
#include "ui/dialogs/GuideTexts.h"

namespace skerrowin {

// The guide's sections in reading order, from the first steps to the tool palettes. The list is
// built at the first call and shared from then on, so later calls cost nothing and return the same
// vector. As a local static it does not depend on the order in which the static objects of
// different files are initialised: one of them may call this from its own constructor. If several
// threads make the first call together, C++ lets one build the list while the others wait. The
// result is the Italian text whatever the interface language; translating it is left to the
// caller.
const std::vector<GuideTexts::Section>& GuideTexts::helpSections() {
    // An entry is a title followed by the list of its paragraphs. The compiler joins neighbouring
    // literals with nothing between them, and only a comma ends a paragraph: the first section has
    // twelve literals but three paragraphs. A piece that continues on the next line therefore
    // needs its own final space, as in "titolo, autore, " before "formato della pagina". Without a
    // comma two paragraphs run together, and the code still compiles. Where the literals are split
    // does not matter, but the joined text is the translation key: changing even one character
    // needs the same change in the table, or the English is no longer found.
    static const std::vector<Section> sections{
        {"Iniziare",
         {
             "All'avvio dell'Applicazione si aprirà la finestra «Nuovo brano»: scegli titolo, autore, "
             "formato della pagina (A4 verticale o orizzontale) e tipo di brano (March, Retreat, Strathspey, "
             "Reel, Hornpipe, Jig), si aprirà un documento con le battute e i ritornelli necessari al tipo "
             "di Brano scelto. Se si sceglie (Personalizzato...) si potrà scegliere il tempo e il numero di "
             "battute.",
             "Nel menù File: «Nuovo» (Ctrl+N) aprirà la finestra «Nuovo brano»; «Apri» (Ctrl+O) aprirà la "
             "finestra dove scegliere un brano già salvato; «Importa BWW…» aprirà una finestra dove "
             "scegliere un file Bagpipe Player che poi potrà essere editato.",
             "Puoi tenere aperti più brani. Se ce n'è già uno, il nuovo brano si aprirà come scheda nella "
             "finestra principale dell'Applicazione. Clicca sulla tab con il titolo del brano per passare a "
             "quel brano. La X sulla tab chiuderà la scheda. Se sono state effettuate delle modifiche "
             "l'Applicazione chederà se si desidera salvare.",
         }},
        {"Scrivere le note",
         {
             "Scegli un valore, con il punto se vuoi, dalla barra dei valori, poi clicca sul pentagramma: la "
             "nota viene inserita all'altezza del clic.",
             "Con una nota selezionata, le frecce su/giù la spostano di un grado, destra/sinistra spostano "
             "la selezione, Maiusc + destra/sinistra ne spostano la posizione di poco (aggiustamento fine, "
             "solo grafico). Canc (o la gomma) la elimina.",
             "Sulla riga degli Abbellimenti, a destra, compaiono dei promemoria quando selezioni una nota "
             "con lo strumento Nota: «↑ ↓ ← →» ricorda che le frecce la spostano (le frecce compaiono con "
             "una sola nota selezionata) e «+ ⇧» che con il tasto Maiusc puoi continuare la selezione o "
             "aggiustare la posizione delle note. Ogni simbolo diventa rosso mentre premi il tasto "
             "corrispondente. Il «+ ⇧» compare anche con lo strumento Freccia quando selezioni una battuta: "
             "con Maiusc + clic estendi la selezione ad altre battute.",
             "Selezionando più note (trascinando un rettangolo o con Maiusc + clic) vengono evidenziate solo "
             "le note e non tutta la battuta. Per selezionare le battute clicca su una battuta o trascina un "
             "rettangolo dove non ci sono note.",
             "Legatura di valore: seleziona due note consecutive della stessa altezza cliccando la prima e, "
             "tenendo premuto Maiusc, clicca la seconda (oppure trascina un rettangolo attorno alle due), "
             "poi clicca l'icona della Legatura di Valore nel Tool dei valori; clicca di nuovo per "
             "cancellare la legatura.",
             "Terzina: scrivi tre note dello stesso valore dove ne andrebbero due, selezionale (clicca sulla "
             "prima e Maiusc+clic sulla terza, oppure trascinamento) cliccando l'icona della terzina vengono "
             "unite sotto una travatura con un piccolo 3. Con le semiminime, che non hanno la travatura, la "
             "terzina è segnata da una parentesi con il 3 sotto le note. Clicca di nuovo per sciogliere. Per "
             "scrivere una terzina anche in una battuta quasi piena: scegli il valore, clicca l'icona della "
             "terzina (si evidenzia, senza note selezionate) e scrivi tre note di seguito; lo spazio della "
             "terzina intera è riservato fin dalla prima nota.",
             "Selezionando una o più battute, con Ctrl+X, Ctrl+C, Ctrl+V o con le icone nella ToolBar, "
             "possiamo tagliarle, copiarle e incollarle sulla selezione di una battuta vuota o già scritta. "
             "Nel caso si siano copiate più battute, basterà selezionare una battuta che sarà la prima del "
             "numero di battute da incollare.",
             "Dal menù Edit: «Aggiungi battute…», o dall'icona sulla ToolBar, dopo aver selezionato una "
             "battuta, puoi aggiungere il numero di battute scelto e se prima o dopo la battuta selezionata. "
             "Se non si seleziona nessuna battuta il comando ne aggiunge una dopo l'ultima del brano.",
             "Dal Menù Edit e dalle icone corrispondenti sulla ToolBar, con «Aggiungi Sistema», dopo aver "
             "selezionato una qualsiasi battuta all'interno di un Sistema, si aprirà un finestra con tre "
             "scelte, si potrà quindi aggiungere un pentagramma con 4 battute, con >Aggiungi battuta pickup… "
             "si aprirà una finestra per poter scegliere il valore della battuta di PickUp e se deve essere "
             "inserita su tutte la parti del brano.",
             "Con l'icona «Orientamento pagina» si alterna la pagina tra verticale e orizzontale.",
         }},
        {"Abbellimenti",
         {
             "Skerrowin controlla in automatico che ogni abbellimento sia possibile sulle note segnalandoti "
             "gli errori di immissione.",
             "Con il menù a discesa «Abbellimenti» (sotto la ToolBar) si sceglie l'abbellimento: con una "
             "nota selezionata viene aggiunto alla nota, se selezionato resta attivo per le note che "
             "inserisci dopo. Se un abbellimento non è ammesso su quella nota, l'app emette un beep.",
             "Con l'icona nella ToolBar «Scegli valori e Abbellimenti» si aprirà una finestra con i tasti "
             "rapidi, uguali alle voci del menù «Abbellimenti» e del Tool «Valori». Con questo si potrà, con "
             "la tastiera, sceglere più velocemente il valore e l'abbellimento.",
             "I tasti rapidi sono ignorati mentre scrivi un testo.",
             "G D E: con una croma selezionata (tra Sol basso e Do) la trasforma in tre crome con le "
             "gracenote G, D, E; con tre note selezionate (anche trascinando un rettangolo per "
             "selezionarle), aggiunge le Gracenotes G, D, E sulle tre note. Senza note selezionate, "
             "scegliendo la croma e G D E (tasto Q) ogni clic sul pentagramma (da Sol basso a Do) scrive "
             "subito le tre crome con le gracenote G, D, E.",
             "Gracenote libera: il pulsante con la gracenote in fondo alla barra dei valori; si attiva senza "
             "note selezionate, l'altezza è quella del punto cliccato e vale per la nota che segue. Si "
             "possono aggiungere più gracenote per scrivere abbellimenti personali.",
         }},
        {"Ritornelli e finali",
         {
             "Nel Tool «Stanghette» vi sono i segni di «Apri ritornello» e «Fine ritornello…». Selezionando "
             "una battuta si può aprire o chiudere un ritornello. A seconda della scelta si aprirà una "
             "finestra con settaggi.",
             "Il Playback segue ritornelli e finali 1ª/2ª volta.",
             "Alzare una gabbia di ritornello: sull'angolo in alto a sinistra di ogni gabbia c'è un piccolo "
             "cerchio (solo a video, non si stampa). Cliccalo e usa le frecce su/giù, oppure trascinalo col "
             "mouse: la linea orizzontale sale, i trattini verticali restano fermi sul pentagramma. Un clic "
             "altrove la deseleziona.",
             "Eliminare un fine ritornello: seleziona la battuta con il segno di fine ritornello (o una "
             "battuta di una delle sue gabbie), apri «Fine ritornello…» e premi «Elimina ritornello»: "
             "spariscono il segno di fine ritornello e tutte le sue gabbie, sia della 1ª sia della 2ª volta.",
             "Eliminare un inizio ritornello: seleziona la battuta di inizio ritornello e clicca sul segno "
             "nella ToolBar.",
             "Gabbia condivisa: se il testo di una gabbia di seconda volta è «N di P» (per esempio «2 di "
             "2»), le sue battute si suonano normalmente dove sono scritte e, alla volta N del ritornello "
             "della parte P, prendono il posto delle ultime battute di quella parte (tante quante ne ha la "
             "gabbia).",
             "Variante nella battuta (1ª / 2ª volta): serve quando, nell'ultima battuta di una parte, "
             "cambiano una o più note finali tra la prima e la seconda volta. Seleziona la nota (o la prima "
             "di più note) da cui parte la variante, apri «Fine ritornello…» e scegli «Variante nella "
             "battuta (1ª / 2ª volta)». Dalla nota selezionata alla fine della battuta, le note diventano la "
             "versione della 1ª volta. Accanto compare lo spazio vuoto per la versione della 2ª volta, "
             "grande come la 1ª: clicca lì per scrivere le note nuove. Ogni versione deve riempire la "
             "battuta; sopra le due versioni compaiono le parentesi «1.» e «2.», chiuse da trattini "
             "verticali e con il cerchietto per alzarle, come le gabbie. Il Playback suona le note comuni e "
             "la versione della volta in corso. «Elimina ritornello» sulla battuta toglie la variante e "
             "lascia la versione della 1ª volta. L'importazione dei file BWW riconosce le varianti nella "
             "battuta e le gabbie condivise «2 di 2» e «2 di 4».",
         }},
        {"Selezionare e disporre le battute",
         {
             "Lo strumento «Freccia» seleziona le battute (clic+Maiusc per estendere, oppure trascinando un "
             "rettangolo).",
             "Le note sono distribuite automaticamente su tutta la larghezza della battuta, con distanze "
             "proporzionali al valore.",
             "L'icona «Dimensione notazione» o il corrispondente comando nel menù Strumenti, scelgono la "
             "grandezza della notazione del brano, da 100% a 50% (predefinita 75%).",
             "Le icone «Distanza pentagrammi» e «Distanza dal bordo superiore» o i corrispondenti comandi "
             "nel menù Strumenti, regolano gli spazi della pagina.",
         }},
        {"Testi",
         {
             "Titolo, tipo di brano e autore si modificano facendo clic sui rispettivi testi sulla pagina. I "
             "testi a piè di pagina (sinistra e destra) sono sempre disponibili in basso su ogni pagina: "
             "clicca per scrivere, se li lasci vuoti non si stampano.",
             "Il menù «Aa» sceglie carattere, stile e dimensione del testo selezionato.",
             "Lo strumento «T» aggiunge testi liberi: clicca sulla pagina per scrivere, trascina con la "
             "maniglia per spostare il testo.",
         }},
        {"Ascolto (Playback)",
         {
             "L'icona «Playback» o il corrispondente comando nel menù Strumenti, apre la finestra con i "
             "controlli (indietro, stop, play e pausa). La barra spaziatrice avvia e ferma l'ascolto.",
             "Si possono regolare il tempo, il metronomo (con diversi suoni) e i volumi di brano e "
             "metronomo. Il suono è quello di un chanter con tre bordoni, è possibile escludere i bordoni, "
             "l'intonazione è fissata 470 Hz.",
             "Battute di metronomo fuori (count in): il menù (0-4) fa precedere il brano da battute di solo "
             "click; con un valore maggiore di 0 il metronomo si accende. Il click del primo tempo di ogni "
             "battuta è più forte. Se si seleziona una nota, il Playback partirà da quella nota.",
             "Intro rolls: con il checkbox acceso (serve il checkbox Bordoni attivo) simula gli Intro Rolls "
             "delle Bande di Marvolen. Dopo gli Intro Rolls il metronomo prosegue solo se è acceso. L'intro "
             "rolls azzera le «Battute di metronomo fuori», e scegliere delle battute di conteggio lo "
             "spegne.",
         }},
        {"Stampa ed esportazione",
         {
             "File «Stampa…» (Ctrl+P) o l'icona corrispondente nella ToolBar, stampa il brano; l'icona "
             "«Esporta PDF» o il corrispondente comando nel menù «File», salva il brano in formato PDF.",
             "Le icone «Apri» (cartella con freccia su) e «Salva» (freccia giù rossa se ci sono modifiche, "
             "verde se il brano è salvato) sono nella ToolBar.",
         }},
        {"Barre degli strumenti",
         {
             "Le palette si possono aprire come finestre flottanti sia con il pulsante accanto al gruppo, "
             "che con i comandi nel menù «Vista».",
             "Passando il mouse sulle icone della ToolBar comparirà un suggerimento.",
         }},
    };
    // The vector is const, so references to its sections stay valid until static objects are
    // destroyed at exit. Receive it as const auto&, because a plain auto variable copies all the
    // texts. The figures in them, such as the 470 Hz pitch, the 0-4 count-in measures and the
    // notation sizes from 100% to 50%, are plain words that nothing here reads from the settings,
    // so a change in the program has to be carried over by hand, as do renamed menu items and
    // shortcuts. The percent signs are single because these texts are no countLabel formats, where
    // "%%" stands for one "%".
    return sections;
}

// The release notes, one entry for each version listed, with its changes as separate texts. They
// have a static of their own, so asking for the notes does not build the much longer guide, nor
// the other way round. The first call builds the list and later calls share it, under the same
// rules as helpSections.
const std::vector<GuideTexts::Release>& GuideTexts::releases() {
    // Newest first: 0.1.4, 0.1.2, 0.1. Nothing here sorts the entries, so a new release has to be
    // written at the top. The version is a text, and sorting by it would not give this order in
    // general: compared as text, "0.1.10" comes before "0.1.4". A release with a single change,
    // like 0.1.4, keeps the inner braces, which make that change a list of one. Literals are
    // joined as in the guide, so the comma after each change is what separates it from the next.
    // Names inside a text are set in « », which need no escaping, while a straight double quote
    // would end the literal.
    static const std::vector<Release> list{
        {"0.1.4",
         {
             "Aggiunte regole per la scrittura dei Double Strikes. Aggiunti Double Strikes su HIG, F, E.",
         }},
        {"0.1.2",
         {
             "Nei tempi 2/4, 2/2 corretta la distribuzione proporzionale delle note nelle battute.",
             "Un solo pannello «Salva» per Salva, Salva come… e per la chiusura di un brano con modifiche: "
             "annullando non compare più un secondo pannello «Esporta».",
         }},
        {"0.1",
         {
             "Spartito pronto in un clic: scegli tipo di brano e tempo (march, retreat, strathspey, reel, "
             "hornpipe, jig) e lo spartito è già impostato.",
             "Scrittura diretta sul pentagramma di note con o senza Abbellimenti. Abbellimenti sempre "
             "corretti: Skerrowin controlla in automatico che ogni abbellimento sia possibile su quella nota "
             "(gracenote, doubling, strike, grip, taorluath, birl, throw on D, darado…) e ti segnala gli "
             "errori prima che finiscano sullo spartito.",
             "Inizio e fine Ritornelli, gabbie dei ritornelli ridimensionabili.",
             "Playback con chanter e bordoni, metronomo con vari suoni di click e intro rolls.",
             "Import di file BWW.",
             "Esportazione in PDF.",
             "Stampa.",
         }},
    };
    // The list is never empty, so front() is valid and gives the newest release as long as the
    // order above is kept. The texts hold accented letters, « » and …, so the file has to stay in
    // UTF-8, the encoding QString::fromStdString expects.
    return list;
}

}  // namespace skerrowin
