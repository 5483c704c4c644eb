/*
 * Holds the Czech user-interface strings of the FTP account window, the FTP client, and the window
 * that opens a document from a server and saves it back. The dialogs show them as they stand. Some
 * carry %1 and %2 placeholders, some break lines with CR LF, and the button texts use "&" marks,
 * which Qt shows as keyboard accelerators.
 */
#pragma once

// The texts of the FTP windows.
namespace Tagomat::FtpTexts {

// The account window.
inline constexpr char SetupCaption[] = "Nastavení účtů";
inline constexpr char AccountLabel[] = "Účet:";
inline constexpr char ServerLabel[] = "Doména nebo IP adresa:";
inline constexpr char PortLabel[] = "Port:";
inline constexpr char UserLabel[] = "Uživatel:";
inline constexpr char PasswordLabel[] = "Heslo:";
// The "&" before a letter makes that letter the button's Alt shortcut and is not displayed; the
// other account-window buttons work the same way.
inline constexpr char NewAccount[] = "&Nový účet";
inline constexpr char Delete[] = "&Smazat";
inline constexpr char Ok[] = "&Ok";
inline constexpr char CloseSetup[] = "&Zavřít";
inline constexpr char NewAccountPrompt[] = "Prosím vložte jméno účtu";
inline constexpr char NewAccountTitle[] = "Nový účet";
// Matches the accounts file, where "|" separates the fields of a line.
inline constexpr char NameWithBar[] = "Jméno účtu nesmí obsahovat znak \"|\".";

// The FTP client.
inline constexpr char ClientCaption[] = "FTP pro Tagomat";
inline constexpr char ServerFrame[] = "FTP server";
inline constexpr char Accounts[] = "Účty";
inline constexpr char ClientServerLabel[] = "FTP Server :";
inline constexpr char ClientUserLabel[] = "Uživatel::";
inline constexpr char ClientPasswordLabel[] = "Heslo:";
inline constexpr char ConnectTip[] = "Připojení k zadanému serveru";
inline constexpr char DisconnectTip[] = "Ukončení aktivního připojení";
inline constexpr char TransferFrame[] = "Typ přenosu";
inline constexpr char Binary[] = "Binární";
inline constexpr char Ascii[] = "ASCII";
inline constexpr char Passive[] = "Pasivní syntaxe";
inline constexpr char ConnectionFrame[] = "Připojení";
inline constexpr char Proxy[] = "Proxy";
inline constexpr char OpenSession[] = "Zahájit";
inline constexpr char CloseSession[] = "Ukončit";
inline constexpr char GetTip[] = "Příjem souboru";
inline constexpr char PutTip[] = "Odeslání souboru";
inline constexpr char Help[] = "?";
inline constexpr char Close[] = "Zavřít";

inline constexpr char NoServer[] = "Zadejte jméno serveru (bez ftp://)";
inline constexpr char EmptyFolder[] = "Tento adresář je prázdný!";
inline constexpr char OpenFolder[] = "Otevřte adresář";
inline constexpr char NotConnectedTree[] = "Není navázáno spojení se srverem!";
inline constexpr char NothingChosen[] = "Není nic vybráno";
inline constexpr char NotConnected[] = "Není spojení";
inline constexpr char ChooseFileToGet[] = "Vyberte soubor pro příjem";
inline constexpr char ChooseFolderToPut[] = "Vyberte adresář pro příjem";
inline constexpr char ChooseServerFolder[] = "Vyberte adresář na serveru";
inline constexpr char ChooseFileToPut[] = "Vyberte soubor pro odeslání";
inline constexpr char ConnectionError[] = " Chyba při spojení: ";
inline constexpr char Error[] = " Chyba: ";
inline constexpr char CloseQuestion[] = "Close Connection and Session?";

inline constexpr char HelpCaption[] = " - FTP";
// The literal pieces are joined with nothing between them, so each blank between sentences has to
// sit inside a piece.
inline constexpr char HelpText[] =
    " FTP klient slouží k posílání a příjmání dokumentů z/na server.Nejprve stiskněte "
    "tlačítko 'Zahájit' v rámečku Připojení....budou zaktivovány pole a tlačítka v rámečku "
    "FTP server.Do pole adresa zadejte adresu serveru bez ftp:// příklad:\"ftp.example.cz\"."
    "Dále musíte zadat název účtu a heslo.Stiskněte tlačítko připojit k ftp serveru umístěné "
    "v rámečku FTP server.Pokud se úspěšně připojíte můžete přesouvat soubory pomocí dvou "
    "tlačítek mezi polem osahu místního a vdáleného disku.Tento klient má jen základní funkce "
    "k rychlému přesunu souborů a nemůže nahradit 'skutečné' FTP klienty.";

// Beyond the basic client: refused names, replacing, secure connections, transfers.
inline constexpr char RefusedName[] =
    "Jméno \"%1\" ze serveru není prosté jméno souboru: nebude uloženo.";
// %1 takes the name of the file that already exists.
inline constexpr char Overwrite[] = "Soubor %1 již existuje. Přepsat?";
// %1 takes the server and %2 the public key fingerprint; the CR LF breaks set them on lines of
// their own, and the text ends in a yes-or-no question about accepting and remembering the
// certificate.
inline constexpr char UntrustedCertificate[] =
    "Server %1 se prokazuje certifikátem, kterému systém nedůvěřuje (například "
    "certifikátem podepsaným sám sebou).\r\nOtisk jeho veřejného klíče:\r\n%2\r\n\r\n"
    "Přijmout tento certifikát a pamatovat si ho?";
// %1 takes the server and %2 its key; the text names ~/.ssh/known_hosts as the list of known
// servers.
inline constexpr char UnknownHostKey[] =
    "Klíč serveru %1 není mezi známými servery (~/.ssh/known_hosts).\r\nKlíč:\r\n%2\r\n\r\n"
    "Přijmout ho a přidat mezi známé servery?";
// Status texts for the four steps: %1 takes the server, the folder or the file being handled.
inline constexpr char Connecting[] = "Připojuji k %1";
inline constexpr char Listing[] = "Čtu adresář %1";
inline constexpr char Downloading[] = "Přijímám %1";
inline constexpr char Uploading[] = "Odesílám %1";

// Opening a document from a server and saving it back.
inline constexpr char ServerEditCaption[] = "Otevření dokumentu ze serveru ...";
inline constexpr char ServerEditAscii[] = "Ascii";
inline constexpr char ServerEditHelp[] = "Nápověda";
inline constexpr char OpenDocument[] = "Otevřít";
inline constexpr char Cancel[] = "Storno";
inline constexpr char DetailWide[] = "<< Detail, uložení";
inline constexpr char DetailNarrow[] = "Detail, uložení >>";
inline constexpr char ChangeListFrame[] = "Seznam dosud editovanýh dokumentů";
// Shown when the list of edited documents is asked for before a session has started.
inline constexpr char NoChangeListYet[] =
    "Nebylo zahájeno spojení není možné načíst seznam souborů a jejich změn";
inline constexpr char OriginFrame[] = "Původní umístění ukládaného dokumnentu";
inline constexpr char SaveDocument[] = "Uložit dokumet";
inline constexpr char NoChangeList[] = "Adresář neobsahuje soubor informací o změnách.";
inline constexpr char AccountError[] = "Chyba OFTP 11_002";
inline constexpr char NoAccount[] = "Není vybrán účet (server ftp).";
inline constexpr char NotConnectedServerEdit[] = "Není navázáno spojení se serverem!";
inline constexpr char ChooseFolder[] = "Vyberte adresář";
inline constexpr char CloseConnectionQuestion[] = "Ukončit aktivní spojení?";
inline constexpr char ConnectFailed[] = "Chyba při spojení";
inline constexpr char ServerEditHelpCaption[] = " otevřít z FTP";
inline constexpr char ServerEditHelpText[] =
    "Toto okno slouží k otevření existuijícího dokumentu na serveru FTP.Pokud otevřete dokument "
    "pomocí tohoto průvodce je mmožné jej po ukončení editace uložit na server do původního "
    "adresáře k čemuž slouží žluté tlačítko v záložce editačního okna 'FTP-edit'.Dokument si po "
    "dobu editace 'nese informace s sebou'.Na serveru bude v příslušných adresářích vytvořen "
    "seznam souborů, které byly otevřeny a uloženy pomocí programu.O nastavení účtů více v "
    "hlavní nápovědě v kapitole 'pomocníci'.";
inline constexpr char TemporaryFileFailed[] =
    "FTP_05  nepodařilo se uložit dočasný soubor dokument nebude uložen aktuálně.";
// Names the three answers Yes, No and Cancel, each with its effect on its own CR LF line.
inline constexpr char ConflictQuestion[] =
    "Dokument na serveru se od otevření změnil.\r\nAno – přepsat jej vaší verzí\r\nNe – otevřít "
    "verzi ze serveru v novém okně vedle vaší\r\nStorno – neukládat";
// Both cancel texts state that neither the server page nor the document was changed.
inline constexpr char OpenCancelled[] =
    "Otevírání zrušeno: stránka na serveru zůstala beze změny, dokument nebyl otevřen.";
inline constexpr char SaveCancelled[] =
    "Ukládání zrušeno: stránka na serveru i dokument zůstaly beze změny.";

} // namespace Tagomat::FtpTexts
