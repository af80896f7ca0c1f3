/*
 * Checks the boxes of a customer's sheet through the view interface and steers the keyboard
 * between them. TeclaJanela stores each key in estado_.UltimaTecla before it moves the focus, and
 * CampoEntrado and CampoSaido read it to tell how a box was reached or left: the Exit2 checks run
 * there after Enter alone. FValidaDados runs most of the same checks as one chain. They share
 * estado_.Gravando: while it is set, the document checks bring a refused box forward, and
 * otherwise they mostly just warn. CarregarParametros must have filled the two locks in the state,
 * since they decide which warnings become refusals.
 */
#include "registers/customers/checagens_ficha_cadastral.h"

#include "core/datas/rotinas_data.h"
#include "core/db/custom_connection.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "params/parametros_bo.h"
#include "registers/customers/consultas_checagens_ficha.h"
#include "registers/customers/estado_ficha_cadastral.h"
#include "registers/customers/visao_ficha_cadastral.h"

#include <QDate>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// The main pages and the inner pages of PcCliente and PcDevedor.
constexpr int kFichaPgCliente = 0;
constexpr int kFichaPgReferenciaConjuge = 1;
constexpr int kFichaPgDevedor = 2;
constexpr int kFichaInReferencias = 0;
constexpr int kFichaInConjuge = 1;
constexpr int kFichaInDadosDevedor = 0;
constexpr int kFichaInReferenciasDevedor = 1;
// Stands for a page without inner pages. proximoPasso compares the inner page only for values of
// zero or more, so this one has to stay negative.
constexpr int kFichaSemInterna = -1;

// Key codes as the window keeps them in UltimaTecla.
constexpr int kFichaTeclaLimpa = 12;
constexpr int kFichaTeclaEnter = 13;
constexpr int kFichaTeclaEsc = 27;
constexpr int kFichaTeclaAcima = 38;

const QString kFichaAtencao = u"Atenção"_s;
const QString kFichaMascaraCnpj = u"!99\\.999\\.999\\/9999\\-99;0"_s;
const QString kFichaMascaraCpfCliente = u"!999\\.999\\.999\\-99;0"_s;
// The customer's own CPF mask has dots where this one, used by the other CPF boxes, has dashes.
// fichaNumero removes both, so the checks read the same 11 digits from either.
const QString kFichaMascaraCpf = u"999\\-999\\-999\\-99;0;_"_s;
const QString kFichaMascaraData = u"99/99/9999;1;_"_s;
const QString kFichaMascaraMesAno = u"!99/9999;1;_"_s;
const QString kFichaMascaraMesAnoSemBarra = u"!99/9999;0;_"_s;

const QString kFichaCgcCpf = u"CGCCPFCLI"_s;
const QString kFichaMsgCgcCpfBloqueado =
    u"O CNPJ/CPF não pode ser alterado, pois exitem movimentações para este cliente."_s;

// The nine phone boxes: digits while typed, laid out when left.
const QStringList kFichaTelefones = {u"TELEFONECLI"_s,  u"CELULARCLI"_s,   u"TELEFONEEMP"_s,
                                     u"TELAGENCIACLI"_s, u"TELEFONEREF1"_s, u"TELEFONEREF2"_s,
                                     u"TELEFONECON"_s,   u"CELULARDEV"_s,   u"TELEFONERESDEV"_s};

// Boxes that take digits and Backspace alone.
const QStringList kFichaSoDigitos = {
    u"PesqCliente"_s,   u"CEPRESCLI"_s,      u"ANORESCLI"_s,    u"MESRESCLI"_s,     u"CNPJEMP"_s,
    u"RAMALEMP"_s,      u"CEPEMP"_s,         u"CPFCON"_s,       u"CNPJEMPCON"_s,    u"RAMALCON"_s,
    u"RENDACON"_s,      u"CPFDEV"_s,         u"DOCUMENTODEV"_s, u"CEPRESDEV"_s,     u"ANORESDEV"_s,
    u"MESRESDEV"_s,     u"NOBENEFICIO"_s,    u"NOCARTAO"_s,     u"CODAGENCIADEV"_s, u"CONTADEV"_s,
    u"TELEFONERESDEV"_s, u"CELULARDEV"_s,    u"TELEFONECON"_s,  u"TELAGENCIACLI"_s, u"TELEFONEREF1"_s,
    u"TELEFONEREF2"_s};
// Boxes of states and issuing bodies: characters of codes 65 to 122.
const QStringList kFichaLetras = {u"UFCLI"_s, u"ORGAOEMISSORCLI"_s, u"UFRESCLI"_s,
                                  u"UFEMP"_s, u"UFRESDEV"_s,        u"ORGAOEMISSORDEV"_s};
// Bank numbers, branches and accounts: digits, lower-case letters and "-".
const QStringList kFichaContas = {u"NUMBANCOCLI"_s, u"CODAGENCIACLI"_s, u"CONTACLI"_s};

// The checked dates: box, page, inner page.
struct TFichaData {
    const char* Controle;
    int Pagina;
    int Interna;
};
// CampoSaido finds a date box and its pages here, while FValidaDados goes through the six Exit2
// methods, which repeat the same pages in their own calls. A box that moves to another page has to
// be changed in both places.
constexpr TFichaData kFichaDatas[] = {
    {"Dt_Nascimento", kFichaPgCliente, kFichaSemInterna},
    {"DtExpDocCli", kFichaPgCliente, kFichaSemInterna},
    {"DataNascimentoCon", kFichaPgReferenciaConjuge, kFichaInConjuge},
    {"DtExpRgCon", kFichaPgReferenciaConjuge, kFichaInConjuge},
    {"DataNascDev", kFichaPgDevedor, kFichaInDadosDevedor},
    {"DtExpDocDev", kFichaPgDevedor, kFichaInDadosDevedor},
};

// The last field of a step, the step's pages and the next step's first field.
struct TFichaPasso {
    const char* Controle;
    int Pagina;
    int Interna;
    const char* Proximo;
};
// proximoPasso looks a box up here by exact spelling, capitals included, so the names must be
// written as the view reports them ("RefComercial3", not "REFCOMERCIAL3").
constexpr TFichaPasso kFichaPassos[] = {
    {"OUTRASRENDASCLI", kFichaPgCliente, kFichaSemInterna, "NOMEREF1"},
    {"RefComercial3", kFichaPgReferenciaConjuge, kFichaInReferencias, "NOMECON"},
    {"RENDACON", kFichaPgReferenciaConjuge, kFichaInConjuge, "NOMEDEV"},
    {"NOCARTAO", kFichaPgDevedor, kFichaInDadosDevedor, "NUMBANCODEV"},
    {"TELAGENCIADEV", kFichaPgDevedor, kFichaInReferenciasDevedor, "Observacao"},
};

// A field before an option group, the group, the option checked when the
// field sends the focus there, and where Shift sends it back from the group.
struct TFichaGrupo {
    const char* Campo;
    const char* Grupo;
    const char* Opcao;
    const char* Anterior;
};
// The Shift way back returns to the field that led to the group, except for TIPOSERVICOCLI, which
// is reached from NOMEEMP but goes back to EMAILCLI.
constexpr TFichaGrupo kFichaGrupos[] = {
    {"TELEFONECLI", "TIPOTELCLI", "Residencial", "TELEFONECLI"},
    {"NOMEEMP", "TIPOSERVICOCLI", "Privada", "EMAILCLI"},
    {"NOMEEMPCON", "TipoServicoCon", "Privada", "NOMEEMPCON"},
    {"CODCIDADEDEV", "TIPORESIDENCIARESDEV", "Própria", "CODCIDADEDEV"},
    {"UFDEV", "EstadoCivilDev", "Solteiro", "UFDEV"},
    {"NOMEMAEDEV", "TIPODOCUMENTODEV", "Cart. de identidade", "NOMEMAEDEV"},
    {"TELEFONERESDEV", "TIPOTELRESDEV", "Residencial", "TELEFONERESDEV"},
};

// Fields where a character typed with Shift held sends the focus elsewhere.
struct TFichaDesvio {
    const char* Campo;
    const char* Destino;
};
constexpr TFichaDesvio kFichaDesvios[] = {
    {"BAIRRORESCLI", "MESRESCLI"}, {"TELEFONECLI", "MESRESCLI"},     {"NOMEEMPCON", "UFCON"},
    {"CODCIDADEDEV", "UFRESDEV"},  {"TELEFONERESDEV", "UFRESDEV"}, {"UFDEV", "ORGAOEMISSORDEV"},
};

// The tables hold narrow strings, some with accents such as "Própria", so they have to be read as
// UTF-8 to equal the texts the view uses.
QString fichaNome(const char* Nome) { return QString::fromUtf8(Nome); }

// The typed number without the marks a mask may leave in it.
QString fichaNumero(const QString& Texto)
{
    // "111.222.333-44" becomes "11122233344". Just these five marks are dropped: a letter stays in
    // the result, counts in the size tests of 11 and 14, and goes on to FValidaCPFCNPJ.
    QString r;
    for (const QChar c : Texto)
        if (c != u'.' && c != u'/' && c != u'-' && c != u'_' && c != u' ')
            r += c;
    return r;
}

bool fichaBackspace(const QString& Texto) { return Texto == u"\b"_s; }

bool fichaDigito(const QString& Texto) { return Texto.size() == 1 && Texto[0] >= u'0' && Texto[0] <= u'9'; }

// A refusal of a one-letter box: the valid letters, every line padded to
// the first one's width and ended by a carriage return (the last without).
QString fichaMensagemLetras(const QString& Titulo, const QStringList& Itens)
{
    // The title's trailing spaces count, as they set the width of the whole message. "Tipo de
    // Estado civil inválido ! " has 32 characters, so the second line is 32 spaces and "Válidos:"
    // gets 24 more. A line longer than the title is left as it is, not cut.
    const qsizetype largura = Titulo.size();
    QStringList linhas = {Titulo, QString(largura, u' '), u"Válidos:"_s};
    linhas += Itens;
    for (QString& l : linhas)
        if (l.size() < largura)
            l += QString(largura - l.size(), u' ');
    return linhas.join(u'\r');
}

const QString& fichaMsgTipoDocumento()
{
    // Built at the first refusal and kept for the later ones. The letters shown have to agree with
    // kFichaLetrasDocumento, which is what letraDigitada really tests; a new kind of document
    // needs both.
    static const QString m = fichaMensagemLetras(
        u"Tipo de documento inválido !      "_s,
        {u"[ H ] CARTEIRA DE HABILITAÇÃO"_s, u"[ I ] CARTEIRA DE IDENTIDADE"_s, u"[ C ] CARTEIRA PROFISSIONAL"_s,
         u"[ P ] PASSAPORTE"_s, u"[ R ] REGISTRO CONSELHO CLASSE"_s, u"[ E ] REGISTRO DE ESTRANGEIRO"_s});
    return m;
}

const QString& fichaMsgEstadoCivil()
{
    static const QString m =
        fichaMensagemLetras(u"Tipo de Estado civil inválido ! "_s,
                            {u"[ S ] SOLTEIRO"_s, u"[ C ] CASADO"_s, u"[ V ] VIÚVO"_s, u"[ D ] DISQUITADO"_s,
                             u"[ O ] OUTROS"_s});
    return m;
}

// The letters each one-letter box accepts.
const QString kFichaLetrasDocumento = u"HICPRE"_s;
const QString kFichaLetrasCivil = u"SCVDO"_s;

// A Qt key as the window's key code.
int fichaCodigoTecla(int Tecla)
{
    switch (Tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kFichaTeclaEnter;
    case Qt::Key_Escape: return kFichaTeclaEsc;
    // Qt reports Shift+Tab as Key_Backtab. Both become 9, so the code alone does not tell which
    // way the user was moving.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return kFichaTeclaAcima;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Delete: return 46;
    default: break;
    }
    // The function keys run on from 112, so F1 gives 112 and F3 gives 114.
    if (Tecla >= Qt::Key_F1 && Tecla <= Qt::Key_F24)
        return 112 + (Tecla - Qt::Key_F1);
    // Letters and digits keep their Qt value, which is already the character's code: Key_A is
    // 0x41, that is 65.
    return Tecla & 0xFFFF;
}

}  // namespace

// The four other documents: the name box, the number box with its mask, the
// kind, the messages and the page.
struct TChecagensFichaCadastral::TDocumento {
    QString Nome;
    QString Numero;
    QString Mascara;
    // The exact number of digits, 14 for a CNPJ and 11 for a CPF; a longer number is refused as
    // incomplete just like a shorter one.
    int Tamanho;
    QString Tipo;  // "F" CPF, "J" CNPJ
    QString Branco, Incompleto, Invalido;
    int Pagina, Interna;
    // Set for CPFDEV alone. It adds the search for the same CPF on another customer's sheet, which
    // the other three documents do without.
    bool Devedor;
};

// The month-and-year boxes: box, pages, whether a box without a digit
// ("/", "__/____": the mask's blank) passes unchecked, and the message for a
// month after the current one.
struct TChecagensFichaCadastral::TMesAno {
    QString Controle;
    int Pagina, Interna;
    // True for DataAdmissao and TempoContaCli. For TempoContaDev it is false, so there a box
    // holding nothing but mask marks goes on to FDataMesAno, and just a truly empty text passes at
    // once.
    bool BrancoPassa;
    QString Futuro;
};

TChecagensFichaCadastral::TChecagensFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                                                   TCustomConnection* Conexao,
                                                   IArmazenamentoFichaCadastral& Armazenamento)
    : visao_(Visao), estado_(Estado), conexao_(Conexao), armazenamento_(Armazenamento)
{
}

// Fills the state it is given and uses no member. BloqCgcInvCli turns a blank or invalid CPF/CNPJ
// from a warning into a refusal, and BloqueiaCpfCgc does the same for a number already on another
// customer's sheet.
void TChecagensFichaCadastral::CarregarParametros(TEstadoFichaCadastral& Estado)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto paracad = parametros->RetornaParacad();
    const auto parafat = parametros->RetornaParafat();
    Estado.BloqCgcInvCli = paracad->GetBloqcgcinvcli().trimmed() == u"S"_s;
    // The parameter reads the other way round from the flag: 0 sets the lock, and any other value
    // leaves a repeated number as a warning.
    Estado.BloqueiaCpfCgc = parafat->GetBloqueiacpfcgc() == 0;
    Estado.MascaraTelefone = paracad->GetMascaratelefone();
    Estado.CodClienteEmp = paracad->GetCodclienteemp();
}

// ------------------------------------------------------------ helpers

bool TChecagensFichaCadastral::emEdicao() const
{
    // Both conditions are needed here, whereas the searches for repeated numbers test Opcao alone
    // and so do not depend on the fields being unlocked.
    return estado_.CamposLiberados && (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s);
}

// The common end of a refusal, always false so that a check can return it directly. The page comes
// forward before the focus is set, because during a save the refused box may be on another page.
// Esvaziar is passed as true for dates and months, which are typed again from nothing; the name
// and the documents keep their text to be corrected.
bool TChecagensFichaCadastral::falha(const QString& Controle, int Pagina, int Interna, bool Esvaziar)
{
    visao_.MostrarPagina(Pagina, Interna);
    if (Esvaziar)
        visao_.DefinirTexto(Controle, QString());
    visao_.Focar(Controle);
    return false;
}

// Refuses only when the lock is on and a save is running. In the other cases it answers true,
// which leaves the message already shown as a plain warning and the focus where the user put it.
bool TChecagensFichaCadastral::bloqueia(bool Bloqueio, const QString& Controle, int Pagina, int Interna)
{
    if (!Bloqueio || !estado_.Gravando)
        return true;
    return falha(Controle, Pagina, Interna, false);
}

bool TChecagensFichaCadastral::FTeclaPressionada(int Tecla) const { return visao_.TeclaPressionada(Tecla); }

// Gives ddmmyyyy without separators, so 5 March 2024 becomes "05032024". A null, invalid or
// non-date value gives an empty string.
QString TChecagensFichaCadastral::FretornaData(const QVariant& Data)
{
    if (Data.isNull() || !Data.isValid())
        return {};
    const QDate d = Data.toDate();
    if (!d.isValid())
        return {};
    return FStrZero(QString::number(d.day()), 2) + FStrZero(QString::number(d.month()), 2) +
           QString::number(d.year());
}

// ------------------------------------------------------------ OK

bool TChecagensFichaCadastral::FValidaDados()
{
    // An alteration needs a sheet chosen first, so this comes before any box is read. The search
    // box gets the focus only if it is visible and enabled.
    if (estado_.Opcao == u"A"_s && !estado_.FichaSelecionada) {
        TMessageUtil::MostrarAlerta(u"Pesquise o cliente que deseja alterar."_s);
        if (visao_.Visivel(u"PesqCliente"_s) && visao_.Habilitado(u"PesqCliente"_s))
            visao_.Focar(u"PesqCliente"_s);
        return false;
    }
    // The chain stops at the first false, so the user sees one refusal at a time and the order
    // decides which. The calls are not mere tests: they complete dates, rewrite texts and change
    // masks. Gravando is not set here and must already be true, or a blank or invalid document
    // passes with just its message. The state checks take no part in the chain.
    return NomeCliExit2() && CGCCPFCLIExit2() && Dt_NascimentoExit2() && MesResCliExit2() && DataAdmissaoExit2() &&
           TempoContaCliExit2() && TempoContaDevExit2() && DtExpDocCliExit2() && DataNascimentoConExit2() &&
           DataNascDevExit2() && DtExpDocDevExit2() && DtExpRgConExit2() && CNPJEMPExit2() && CPFCONExit2() &&
           CNPJEMPCONExit2() && CPFDEVExit2();
}

// ------------------------------------------------------------ name and CPF/CNPJ

bool TChecagensFichaCadastral::NomeCliExit2()
{
    if (!visao_.Texto(u"NomeCli"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"O nome do cliente não pode ficar em branco."_s);
    return falha(u"NomeCli"_s, kFichaPgCliente, kFichaSemInterna, false);
}

// Tells the kind by length alone: 11 digits give "F", 14 give "J". Any other size is false whether
// or not a save is running, and TipoPessoa is then left untouched. During a save the mask is also
// removed, so that a number of either length can be typed again.
bool TChecagensFichaCadastral::PMascaraCpf(const QString& Numero, QString& TipoPessoa)
{
    if (Numero.size() == 11) {
        TipoPessoa = u"F"_s;
        return true;
    }
    if (Numero.size() == 14) {
        TipoPessoa = u"J"_s;
        return true;
    }
    TMessageUtil::MostrarAlerta(u"CNPJ/CPF Incompleto."_s);
    if (estado_.Gravando) {
        visao_.MostrarPagina(kFichaPgCliente, kFichaSemInterna);
        visao_.DefinirMascara(kFichaCgcCpf, QString());
        visao_.Focar(kFichaCgcCpf);
    }
    return false;
}

bool TChecagensFichaCadastral::CGCCPFCLIExit2()
{
    // Cleared on every run, before any return, so that the mark of an earlier import does not stay
    // with a number that has since changed.
    estado_.ClienteImportado = false;
    const QString numero = fichaNumero(visao_.Texto(kFichaCgcCpf));
    if (numero.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O Campo CPF/CNPJ não pode ficar em branco !"_s, nullptr, kFichaAtencao);
        visao_.DefinirTexto(kFichaCgcCpf, QString());
        return bloqueia(estado_.BloqCgcInvCli, kFichaCgcCpf, kFichaPgCliente, kFichaSemInterna);
    }
    QString tipo;
    if (!PMascaraCpf(numero, tipo))
        return false;
    const bool valido = FValidaCPFCNPJ(numero, tipo);
    if (!valido) {
        TMessageUtil::MostrarAlerta(u"CNPJ/CPF inválido."_s);
        // With the lock on, an invalid number ends the check here: refused in a save, let through
        // otherwise without a new mask or the search for repeats. With the lock off, the code goes
        // on to both, and only the import below is withheld.
        if (estado_.BloqCgcInvCli) {
            if (!estado_.Gravando)
                return true;
            visao_.DefinirMascara(kFichaCgcCpf, QString());
            return falha(kFichaCgcCpf, kFichaPgCliente, kFichaSemInterna, false);
        }
    }
    visao_.DefinirMascara(kFichaCgcCpf, tipo == u"F"_s ? kFichaMascaraCpfCliente : kFichaMascaraCnpj);

    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) {
        const QString codCliente = visao_.Texto(u"CodCliente"_s).trimmed();
        if (TConsultasChecagensFicha(conexao_).CgcCpfEmFichaDeOutroCliente(numero, codCliente)) {
            TMessageUtil::MostrarAlerta(u"Já existe uma ficha cadastral para este CPF/CNPJ"_s);
            if (estado_.BloqueiaCpfCgc)
                return bloqueia(true, kFichaCgcCpf, kFichaPgCliente, kFichaSemInterna);
        }
    }

    // The import belongs to leaving the box with a valid number and does not happen in a save. A
    // repeated number under BloqueiaCpfCgc does not reach this point either: bloqueia answers true
    // outside a save, and the method returns above.
    if (!estado_.Gravando && valido)
        armazenamento_.ImportarCliente();
    return true;
}

// ------------------------------------------------------------ dates

bool TChecagensFichaCadastral::validaData(const QString& Controle, int Pagina, int Interna)
{
    const QString texto = visao_.Texto(Controle);
    // "  /  /    " (or an empty box) is no date at all.
    if (FSomenteDigitos(texto).isEmpty())
        return true;
    // The mask goes on before the completed text is written, and the text is then parsed strictly
    // as dd/MM/yyyy, so 31/02/2024 is refused.
    visao_.DefinirMascara(Controle, kFichaMascaraData);
    const QString completa = FCompletaData(texto);
    visao_.DefinirTexto(Controle, completa);
    const QDate data = QDate::fromString(completa, u"dd/MM/yyyy"_s);
    if (!data.isValid()) {
        TMessageUtil::MostrarAlerta(u"Data Inválida!"_s, nullptr, kFichaAtencao);
        return falha(Controle, Pagina, Interna, true);
    }
    // Today's date passes and tomorrow's does not. Both refusals empty the box and take the focus
    // whether or not a save is running, unlike those of the documents.
    if (data > relogio::hoje()) {
        TMessageUtil::MostrarAlerta(u"A data não pode ser maior que a data atual."_s);
        return falha(Controle, Pagina, Interna, true);
    }
    return true;
}

bool TChecagensFichaCadastral::Dt_NascimentoExit2()
{
    return validaData(u"Dt_Nascimento"_s, kFichaPgCliente, kFichaSemInterna);
}
bool TChecagensFichaCadastral::DtExpDocCliExit2()
{
    return validaData(u"DtExpDocCli"_s, kFichaPgCliente, kFichaSemInterna);
}
bool TChecagensFichaCadastral::DataNascimentoConExit2()
{
    return validaData(u"DataNascimentoCon"_s, kFichaPgReferenciaConjuge, kFichaInConjuge);
}
bool TChecagensFichaCadastral::DtExpRgConExit2()
{
    return validaData(u"DtExpRgCon"_s, kFichaPgReferenciaConjuge, kFichaInConjuge);
}
bool TChecagensFichaCadastral::DataNascDevExit2()
{
    return validaData(u"DataNascDev"_s, kFichaPgDevedor, kFichaInDadosDevedor);
}
bool TChecagensFichaCadastral::DtExpDocDevExit2()
{
    return validaData(u"DtExpDocDev"_s, kFichaPgDevedor, kFichaInDadosDevedor);
}

// ------------------------------------------------------------ months

bool TChecagensFichaCadastral::FDataMesAno(int Pagina, int PaginaInterna, const QString& Controle)
{
    QString texto = visao_.Texto(Controle).trimmed();
    if (texto.isEmpty())
        return true;
    visao_.DefinirMascara(Controle, kFichaMascaraMesAno);
    // Brings the text to a single slash first. "05//2024" becomes "05/2024", and the step below
    // gives the same result for "052024".
    texto = FSubstituiTexto(texto, u"//"_s, u"/"_s, false);
    // A box that kept mmyyyy reads as mm/yyyy again.
    if (!texto.contains(u'/'))
        texto = texto.left(2) + u'/' + texto.mid(2);
    // The day 01 makes a whole date of the month, so that FCompletaData can complete it. The last
    // seven characters of the result are then mm/yyyy: "01/05/2024" gives "05/2024".
    const QString completa = FCompletaData(u"01/"_s + texto);
    const QString mesAno = completa.right(7);
    const QDate data = QDate::fromString(u"01/"_s + mesAno, u"dd/MM/yyyy"_s);
    const int mes = FStrZero(mesAno.left(2).trimmed(), 2).toInt();
    // The box is left as mmyyyy, here "052024", under the mask without the slash. validaMesAno
    // reads it back in that form, so the two methods have to change together. A refused month is
    // written too, but falha then empties the box.
    visao_.DefinirMascara(Controle, kFichaMascaraMesAnoSemBarra);
    visao_.DefinirTexto(Controle, FSubstituiTexto(mesAno, u"/"_s, QString(), false));
    if (!data.isValid() || mes > 12) {
        TMessageUtil::MostrarAlerta(u"Data inválida."_s);
        return falha(Controle, Pagina, PaginaInterna, true);
    }
    return true;
}

// Runs FDataMesAno first, which checks the month and rewrites the box, and only then compares it
// with today. An empty box passes before either step, and every refusal empties the box and
// focuses it.
bool TChecagensFichaCadastral::validaMesAno(const TMesAno& M)
{
    const QString texto = visao_.Texto(M.Controle);
    if (texto.isEmpty() || (M.BrancoPassa && FSomenteDigitos(texto).isEmpty()))
        return true;
    if (!FDataMesAno(M.Pagina, M.Interna, M.Controle))
        return false;
    visao_.DefinirMascara(M.Controle, kFichaMascaraMesAno);
    // Relies on the mmyyyy text that FDataMesAno has just written: "052024" becomes "01052024",
    // the first of May.
    const QDate data = QDate::fromString(u"01"_s + visao_.Texto(M.Controle).trimmed(), u"ddMMyyyy"_s);
    if (!data.isValid()) {
        TMessageUtil::MostrarAlerta(u"Data inválida!"_s);
        return falha(M.Controle, M.Pagina, M.Interna, true);
    }
    // The first of the month is compared, so the current month passes on any day. On 15 March
    // 2024, 03/2024 is accepted and 04/2024 is refused with the box's own message.
    if (data > relogio::hoje()) {
        TMessageUtil::MostrarAlerta(M.Futuro);
        return falha(M.Controle, M.Pagina, M.Interna, true);
    }
    visao_.DefinirMascara(M.Controle, kFichaMascaraMesAnoSemBarra);
    return true;
}

bool TChecagensFichaCadastral::DataAdmissaoExit2()
{
    return validaMesAno({u"DataAdmissao"_s, kFichaPgCliente, kFichaSemInterna, true,
                         u"A Data de admissão não pode ser maior que a data atual."_s});
}

bool TChecagensFichaCadastral::TempoContaCliExit2()
{
    return validaMesAno({u"TempoContaCli"_s, kFichaPgReferenciaConjuge, kFichaInReferencias, true,
                         u"A Data não pode ser maior que a data atual."_s});
}

bool TChecagensFichaCadastral::TempoContaDevExit2()
{
    return validaMesAno({u"TempoContaDev"_s, kFichaPgDevedor, kFichaInReferenciasDevedor, false,
                         u"A Data não pode ser maior que a data atual."_s});
}

bool TChecagensFichaCadastral::MesResCliExit2()
{
    const QString texto = visao_.Texto(u"MESRESCLI"_s).trimmed();
    if (texto.isEmpty())
        return true;
    bool numero = false;
    // Takes whole numbers from 0 to 12, both included. "13", "-1" and a text that is not a number
    // are refused and the box is emptied; an empty box has already passed.
    const int meses = texto.toInt(&numero);
    if (numero && meses >= 0 && meses <= 12)
        return true;
    TMessageUtil::MostrarAlerta(u"Número de meses inválido."_s);
    return falha(u"MESRESCLI"_s, kFichaPgCliente, kFichaSemInterna, true);
}

// ------------------------------------------------------------ other documents

bool TChecagensFichaCadastral::validaDocumento(const TDocumento& D)
{
    // The mask is taken off so that the bare number is read. Each way out that answers true puts
    // it back, while a refusal leaves it off for the number to be typed again; a new return has to
    // keep to this.
    visao_.DefinirMascara(D.Numero, QString());
    QString numero = fichaNumero(visao_.Texto(D.Numero));
    if (D.Tipo == u"J"_s)
        numero = numero.trimmed();
    // Name and number both blank mean that the person or company was not given, and that passes
    // without a message. A name without a number is warned about, and a number without a name is
    // still checked.
    const bool semNome = visao_.Texto(D.Nome).trimmed().isEmpty();
    if (semNome && numero.isEmpty()) {
        visao_.DefinirMascara(D.Numero, D.Mascara);
        return true;
    }
    if (numero.isEmpty()) {
        TMessageUtil::MostrarAlerta(D.Branco);
        // With the lock off, a blank number goes on past the size test to FValidaCPFCNPJ.
        if (estado_.BloqCgcInvCli) {
            if (!estado_.Gravando) {
                visao_.DefinirMascara(D.Numero, D.Mascara);
                return true;
            }
            return falha(D.Numero, D.Pagina, D.Interna, false);
        }
    } else if (numero.size() != D.Tamanho) {
        // A wrong size is false even outside a save and with the lock off, unlike a blank or
        // invalid number. Only the move to the box waits for a save.
        TMessageUtil::MostrarAlerta(D.Incompleto);
        if (estado_.Gravando) {
            visao_.MostrarPagina(D.Pagina, D.Interna);
            visao_.Focar(D.Numero);
        }
        return false;
    }
    if (!FValidaCPFCNPJ(numero, D.Tipo)) {
        TMessageUtil::MostrarAlerta(D.Invalido);
        if (estado_.BloqCgcInvCli) {
            if (!estado_.Gravando) {
                visao_.DefinirMascara(D.Numero, D.Mascara);
                return true;
            }
            return falha(D.Numero, D.Pagina, D.Interna, false);
        }
    }
    // The joint debtor's CPF may not be a joint debtor's of another
    // customer's sheet; the sheet being altered is the customer's own.
    if (D.Devedor && !numero.isEmpty() && (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        && TConsultasChecagensFicha(conexao_).CpfDevedorEmFichaDeOutroCliente(
               numero, visao_.Texto(u"CodCliente"_s).trimmed())) {
        TMessageUtil::MostrarAlerta(u"Já existe uma ficha cadastral para este CPF"_s);
        // Needs the lock and a running save together. Otherwise the message is just a warning, the
        // mask goes back on and the number is accepted.
        if (estado_.BloqueiaCpfCgc && estado_.Gravando)
            return falha(D.Numero, D.Pagina, D.Interna, false);
    }
    visao_.DefinirMascara(D.Numero, D.Mascara);
    return true;
}

bool TChecagensFichaCadastral::CNPJEMPExit2()
{
    return validaDocumento({u"NOMEEMP"_s, u"CNPJEMP"_s, kFichaMascaraCnpj, 14, u"J"_s,
                            u"CNPJ não pode ser em branco."_s, u"CNPJ Incompleto!"_s, u"CNPJ inválido!"_s,
                            kFichaPgCliente, kFichaSemInterna, false});
}

bool TChecagensFichaCadastral::CPFCONExit2()
{
    return validaDocumento({u"NOMECON"_s, u"CPFCON"_s, kFichaMascaraCpf, 11, u"F"_s,
                            u"CPF não pode ser em branco!"_s, u"CPF Incompleto!"_s, u"CPF inválido!"_s,
                            kFichaPgReferenciaConjuge, kFichaInConjuge, false});
}

bool TChecagensFichaCadastral::CNPJEMPCONExit2()
{
    return validaDocumento({u"NOMEEMPCON"_s, u"CNPJEMPCON"_s, kFichaMascaraCnpj, 14, u"J"_s,
                            u"CNPJ não pode ser em branco!"_s, u"CNPJ Incompleto!"_s, u"CNPJ Inválido!"_s,
                            kFichaPgReferenciaConjuge, kFichaInConjuge, false});
}

bool TChecagensFichaCadastral::CPFDEVExit2()
{
    return validaDocumento({u"NOMEDEV"_s, u"CPFDEV"_s, kFichaMascaraCpf, 11, u"F"_s,
                            u"CPF não pode ser em branco."_s, u"CPF Incompleto!"_s, u"CPF Inválido!"_s,
                            kFichaPgDevedor, kFichaInDadosDevedor, true});
}

// ------------------------------------------------------------ states

void TChecagensFichaCadastral::reabreCidades(const QString& Lista, const QString& Estado)
{
    // The cities are kept under the list's name, replacing those of the state chosen before, and
    // the view gets the same set, so the two stay in step.
    const auto cidades = TConsultasChecagensFicha(conexao_).CidadesDoEstado(Estado);
    cidades_[Lista] = cidades;
    visao_.DefinirCidades(Lista, cidades);
}

bool TChecagensFichaCadastral::validaEstado(const QString& Controle, const QString& Cidade, const QString& Vazio,
                                            bool AbrirSempre, bool PodeAbrir)
{
    // The caller tunes what follows a good state. PodeAbrir false means the state is checked and
    // the city list left alone; AbrirSempre opens the list whatever the last key was, and without
    // it the list opens only after Enter. Refusals do not change the page, since this runs as the
    // user leaves the box and its page is already in front.
    const QString estado = visao_.Texto(Controle).trimmed();
    if (estado.isEmpty()) {
        TMessageUtil::MostrarAlerta(Vazio);
        visao_.Focar(Controle);
        return false;
    }
    if (!TConsultasChecagensFicha(conexao_).EstadoCadastrado(estado)) {
        TMessageUtil::MostrarAlerta(u"Estado não cadastrado."_s);
        visao_.Focar(Controle);
        visao_.DefinirTexto(Controle, QString());
        return false;
    }
    if (!PodeAbrir)
        return true;
    reabreCidades(Cidade, estado);
    if (AbrirSempre || estado_.UltimaTecla == kFichaTeclaEnter)
        visao_.AbrirLista(Cidade);
    return true;
}

bool TChecagensFichaCadastral::UFResCliExit2()
{
    return validaEstado(u"UFRESCLI"_s, u"CODCIDADERESCLI"_s, u"O estado não pode ficar em branco."_s, false, true);
}

bool TChecagensFichaCadastral::UFEMPExit2()
{
    return validaEstado(u"UFEMP"_s, u"CODCIDADEEMP"_s, u"O Estado não pode ficar em branco."_s, true, true);
}

bool TChecagensFichaCadastral::UFRESDEVExit2()
{
    // The list is rebuilt and opened only while editing and with no city yet, so that a city
    // already chosen is not disturbed by passing through the state again.
    const bool abre = emEdicao() && visao_.Texto(u"CODCIDADEDEV"_s).trimmed().isEmpty();
    return validaEstado(u"UFRESDEV"_s, u"CODCIDADEDEV"_s, u"O Estado não pode ficar em branco."_s, true, abre);
}

// ------------------------------------------------------------ one-letter boxes

bool TChecagensFichaCadastral::letraDigitada(const QString& Caixa, const QString& Lista, const QString& Texto)
{
    // Typing drops the choice made in the list. letraSaida does nothing while the list has a
    // choice, so without this a new letter would leave the old item selected.
    if (visao_.Indice(Lista) >= 0 && visao_.Focado() == Caixa)
        visao_.DefinirIndice(Lista, -1);
    // Enter arrives as "\r" and must pass before the letters are tested, or leaving the box with
    // it would raise the message.
    if (Texto == u"\r"_s)
        return true;
    const QString validas = Caixa == u"EdTipoDoc"_s ? kFichaLetrasDocumento : kFichaLetrasCivil;
    if (Texto.size() == 1 && validas.contains(Texto.toUpper()))
        return true;
    TMessageUtil::MostrarAlerta(Caixa == u"EdTipoDoc"_s ? fichaMsgTipoDocumento() : fichaMsgEstadoCivil());
    return false;
}

void TChecagensFichaCadastral::letraSaida(const QString& Caixa, const QString& Lista, const QString& Proximo)
{
    const QString letra = visao_.Texto(Caixa).trimmed().toUpper();
    if (letra.isEmpty()) {
        visao_.DefinirIndice(Lista, -1);
        // A blank box also clears the list. After Enter the list opens for the choice to be made
        // there; after another key the box is simply left blank.
        if (estado_.UltimaTecla == kFichaTeclaEnter)
            visao_.AbrirLista(Lista);
        return;
    }
    if (visao_.Indice(Lista) >= 0)
        return;
    const QStringList itens = visao_.Itens(Lista);
    for (qsizetype i = 0; i < itens.size(); ++i) {
        // The letter is compared with the item's second character, so "C" matches an item that
        // begins "[C". The first match is selected and sends the focus on; without a match, list
        // and focus stay as they are.
        if (itens[i].size() > 1 && itens[i].mid(1, 1).toUpper() == letra) {
            visao_.DefinirIndice(Lista, static_cast<int>(i));
            visao_.Focar(Proximo);
            return;
        }
    }
}

// ------------------------------------------------------------ steps and option groups

bool TChecagensFichaCadastral::proximoPasso(const QString& Controle)
{
    const auto passo = std::find_if(std::begin(kFichaPassos), std::end(kFichaPassos),
                                    [&](const TFichaPasso& p) { return fichaNome(p.Controle) == Controle; });
    if (passo == std::end(kFichaPassos))
        return false;
    // True here means "this is a step's last field", not "the step was taken", so CampoSaido stops
    // looking either way. The step goes on after Enter or with no key recorded, which is how Tab
    // arrives; after the up arrow the user is going back and stays on the page.
    if (estado_.UltimaTecla != kFichaTeclaEnter && estado_.UltimaTecla != 0)
        return true;
    // Only from the step the field is on: the step's own change of page
    // leaves the field a second time.
    if (visao_.PaginaAtual() != passo->Pagina)
        return true;
    if (passo->Interna >= 0) {
        const QString pc = passo->Pagina == kFichaPgReferenciaConjuge ? u"PcCliente"_s : u"PcDevedor"_s;
        if (visao_.PaginaInterna(pc) != passo->Interna)
            return true;
    }
    // The button changes the page first, and only then does the next step's field get the focus.
    // Leaving RENDACON on the inner page 1 of page 1, for example, ends in NOMEDEV.
    visao_.Clicar(u"ProxPasso"_s);
    visao_.Focar(fichaNome(passo->Proximo));
    return true;
}

// Moves the focus between a field and the option group after it. Enter always goes forward; with
// no key recorded, Shift held down stops the move, and on leaving the group it sends the focus
// back. The answer says only that the field belongs to a pair, not that the focus moved.
bool TChecagensFichaCadastral::grupoDeOpcoes(const QString& Controle)
{
    const bool enter = estado_.UltimaTecla == kFichaTeclaEnter;
    const bool semTecla = estado_.UltimaTecla == 0;
    const bool shift = visao_.TeclaPressionada(Qt::Key_Shift);
    if (Controle == u"BAIRRORESCLI"_s) {
        if (enter || (semTecla && !shift)) {
            visao_.Focar(u"TipoResCli"_s);
            // This pair is outside the table because its option depends on the key: "Própria"
            // after Enter, "Alugada" otherwise.
            visao_.DefinirTexto(u"TipoResCli"_s, enter ? u"Própria"_s : u"Alugada"_s);
        }
        return true;
    }
    if (Controle == u"TipoResCli"_s) {
        if (shift)
            visao_.Focar(u"BAIRRORESCLI"_s);
        return true;
    }
    for (const TFichaGrupo& g : kFichaGrupos) {
        if (fichaNome(g.Campo) == Controle) {
            // NOMEEMP goes forward even with Shift held, which the other fields of the table do
            // not.
            const bool semShift = fichaNome(g.Campo) == u"NOMEEMP"_s || !shift;
            if (enter || (semTecla && semShift)) {
                visao_.Focar(fichaNome(g.Grupo));
                // The option is set at every move into the group, whatever was checked there
                // before. Leaving UFDEV with Enter checks "Solteiro" in EstadoCivilDev.
                visao_.DefinirTexto(fichaNome(g.Grupo), fichaNome(g.Opcao));
            }
            return true;
        }
        if (fichaNome(g.Grupo) == Controle) {
            if (shift)
                visao_.Focar(fichaNome(g.Anterior));
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ field entry and exit

void TChecagensFichaCadastral::CampoEntrado(const QString& Controle)
{
    if (Controle == kFichaCgcCpf) {
        // The mask comes off so that 11 or 14 digits can be typed; CGCCPFCLIExit2 puts on the one
        // that fits the number's length.
        if (emEdicao())
            visao_.DefinirMascara(kFichaCgcCpf, QString());
        if (estado_.Opcao == u"A"_s && visao_.EhSomenteLeitura(kFichaCgcCpf)) {
            visao_.DestacarStatus(true);
            visao_.DefinirStatus(1, kFichaMsgCgcCpfBloqueado);
        }
        return;
    }
    if (kFichaTelefones.contains(Controle)) {
        visao_.DefinirTexto(Controle, FSomenteDigitos(visao_.Texto(Controle)));
        return;
    }
    if (Controle == u"CODCIDADERESCLI"_s) {
        // Tab reaches the window as no key at all.
        if ((estado_.UltimaTecla == 0 || estado_.UltimaTecla == 9) && visao_.Texto(Controle).trimmed().isEmpty())
            visao_.AbrirLista(Controle);
        return;
    }
    if (Controle == u"UFCON"_s && estado_.UltimaTecla == kFichaTeclaEnter)
        visao_.AbrirLista(u"UFCON"_s);
}

// Finds the one branch for the box left and returns from it, so a box named in an earlier branch
// does not reach the steps and groups at the end. The results of the checks are dropped: the box
// has already been left, and a check that refuses moves the focus back itself.
void TChecagensFichaCadastral::CampoSaido(const QString& Controle)
{
    // Read once at the start, because the checks below move the focus and open lists, and the
    // whole exit has to be judged by the key that caused it.
    const bool enter = estado_.UltimaTecla == kFichaTeclaEnter;

    if (Controle == kFichaCgcCpf) {
        visao_.DestacarStatus(false);
        visao_.DefinirStatus(1, QString());
        if (enter)
            CGCCPFCLIExit2();
        return;
    }
    if (Controle == u"NomeCli"_s) {
        if (enter)
            NomeCliExit2();
        return;
    }
    for (const TFichaData& d : kFichaDatas) {
        if (fichaNome(d.Controle) == Controle) {
            if (enter && !visao_.EhSomenteLeitura(Controle))
                validaData(Controle, d.Pagina, d.Interna);
            return;
        }
    }
    if (Controle == u"DataAdmissao"_s || Controle == u"TempoContaCli"_s || Controle == u"TempoContaDev"_s) {
        if (!enter)
            return;
        if (Controle == u"DataAdmissao"_s)
            DataAdmissaoExit2();
        else if (Controle == u"TempoContaCli"_s)
            TempoContaCliExit2();
        else
            TempoContaDevExit2();
        return;
    }
    if (Controle == u"MESRESCLI"_s) {
        if (enter)
            MesResCliExit2();
        return;
    }
    if (Controle == u"CNPJEMP"_s || Controle == u"CPFCON"_s || Controle == u"CNPJEMPCON"_s || Controle == u"CPFDEV"_s) {
        if (!enter)
            return;
        if (Controle == u"CNPJEMP"_s)
            CNPJEMPExit2();
        else if (Controle == u"CPFCON"_s)
            CPFCONExit2();
        else if (Controle == u"CNPJEMPCON"_s)
            CNPJEMPCONExit2();
        else
            CPFDEVExit2();
        return;
    }
    if (Controle == u"UFRESCLI"_s || Controle == u"UFEMP"_s || Controle == u"UFRESDEV"_s) {
        const QString cidade = Controle == u"UFRESCLI"_s ? u"CODCIDADERESCLI"_s
                               : Controle == u"UFEMP"_s  ? u"CODCIDADEEMP"_s
                                                         : u"CODCIDADEDEV"_s;
        // A city makes no sense without its state, so this happens for any key, before the test
        // for Enter.
        if (visao_.Texto(Controle).trimmed().isEmpty())
            visao_.DefinirTexto(cidade, QString());
        if (!enter)
            return;
        if (Controle == u"UFRESCLI"_s)
            UFResCliExit2();
        else if (Controle == u"UFEMP"_s) {
            // The company's state is checked only while its city is blank, as UFEMPExit2 would
            // rebuild the city list and open it each time.
            if (visao_.Texto(u"CODCIDADEEMP"_s).trimmed().isEmpty())
                UFEMPExit2();
        } else
            UFRESDEVExit2();
        return;
    }
    if (Controle == u"ORGAOEMISSORCON"_s || Controle == u"ORGAOEMISSORDEV"_s) {
        if (enter)
            visao_.AbrirLista(Controle == u"ORGAOEMISSORCON"_s ? u"UFCON"_s : u"UFDEV"_s);
        return;
    }
    if (Controle == u"EdTipoDoc"_s) {
        letraSaida(Controle, u"DOCUMENTOCLI"_s, u"ORGAOEMISSORCLI"_s);
        return;
    }
    if (Controle == u"EdCivil"_s) {
        letraSaida(Controle, u"EstadoCivilCli"_s, u"NOMEMAECLI"_s);
        return;
    }
    if (Controle == u"DOCUMENTOCLI"_s || Controle == u"EstadoCivilCli"_s) {
        // The chosen item's letter is the item's second character.
        const QString caixa = Controle == u"DOCUMENTOCLI"_s ? u"EdTipoDoc"_s : u"EdCivil"_s;
        const int i = visao_.Indice(Controle);
        const QStringList itens = visao_.Itens(Controle);
        // Keeps the one-letter box in step with the list, the opposite way from letraSaida. With
        // nothing selected the box keeps its letter.
        if (i >= 0 && i < itens.size() && itens[i].size() > 1)
            visao_.DefinirTexto(caixa, itens[i].mid(1, 1));
        return;
    }
    if (kFichaTelefones.contains(Controle)) {
        // Undoes the bare digits that CampoEntrado left for typing. TELEFONECLI and TELEFONERESDEV
        // also stand before an option group, hence the call to grupoDeOpcoes before this branch
        // returns.
        visao_.DefinirTexto(Controle, FFormataTelefone(visao_.Texto(Controle)));
        grupoDeOpcoes(Controle);
        return;
    }
    if (proximoPasso(Controle))
        return;
    grupoDeOpcoes(Controle);
}

// ------------------------------------------------------------ keys

bool TChecagensFichaCadastral::TeclaJanela(int Tecla, bool Shift)
{
    Q_UNUSED(Shift);
    const int codigo = fichaCodigoTecla(Tecla);
    // Has to be stored before any focus move or click below, since those make boxes lose and gain
    // the focus, and the handlers that follow read this key.
    estado_.UltimaTecla = codigo;
    const QString focado = visao_.Focado();

    if (codigo == kFichaTeclaEnter) {
        // The search box and grid answer Enter themselves.
        if (focado == u"EdtPesq"_s || focado == u"GridPesquisar"_s)
            return false;
        // With the name and number filled in, Enter on the first step's last field goes straight
        // to the next step. If either is missing, Enter just moves to the next box.
        if (emEdicao() && focado == u"OUTRASRENDASCLI"_s && !visao_.Texto(u"NomeCli"_s).trimmed().isEmpty()
            && !fichaNumero(visao_.Texto(kFichaCgcCpf)).isEmpty()) {
            proximoPasso(focado);
            return true;
        }
        visao_.FocarProximo(false);
        return true;
    }
    if (codigo == kFichaTeclaEsc) {
        // Esc closes the innermost thing first: the search panel if it is showing, then the edit
        // through btCancel if that can be clicked, and the window only when neither applies.
        if (visao_.Visivel(u"PnPesq"_s))
            visao_.Clicar(u"Voltar"_s);
        else if (visao_.Habilitado(u"btCancel"_s) && visao_.Visivel(u"btCancel"_s))
            visao_.Clicar(u"btCancel"_s);
        else
            visao_.Fechar();
        return true;
    }
    if (codigo == kFichaTeclaAcima) {
        // A dropped-down list keeps its own arrows (its popup takes the keys).
        if (focado == u"GridPesquisar"_s || focado == u"TIPOTELRESDEV"_s)
            return false;
        visao_.FocarProximo(true);
        // The handlers test for Enter, 9 and 0. This code is none of them, so leaving the next box
        // with the mouse does not run its checks or jump to a group.
        estado_.UltimaTecla = kFichaTeclaLimpa;
        return true;
    }
    if (codigo == 9 && (focado == u"DOCUMENTOCLI"_s || focado == u"EstadoCivilCli"_s)) {
        // Goes to the same boxes that letraSaida picks after a valid letter, so choosing from the
        // list and typing the letter lead to the same place.
        visao_.Focar(focado == u"DOCUMENTOCLI"_s ? u"ORGAOEMISSORCLI"_s : u"NOMEMAECLI"_s);
        return true;
    }
    const QString botao = Tecla == Qt::Key_F2   ? u"BtInc"_s
                          : Tecla == Qt::Key_F3 ? u"BtAlt"_s
                          : Tecla == Qt::Key_F4 ? u"BtExc"_s
                          : Tecla == Qt::Key_F8 ? u"Pesquisar"_s
                                                : QString();
    if (botao.isEmpty())
        return false;
    // A button that is disabled or hidden is not clicked, but the key still counts as handled and
    // goes no further.
    if (visao_.Habilitado(botao) && visao_.Visivel(botao))
        visao_.Clicar(botao);
    return true;
}

// Answers whether the character may enter the box. The Shift detour comes first and only moves the
// focus: the character is still judged by the rules of the box where it was typed.
bool TChecagensFichaCadastral::CaractereDigitado(const QString& Controle, const QString& Texto)
{
    if (visao_.TeclaPressionada(Qt::Key_Shift)) {
        for (const TFichaDesvio& d : kFichaDesvios)
            if (fichaNome(d.Campo) == Controle) {
                visao_.Focar(fichaNome(d.Destino));
                break;
            }
    }
    if (Controle == u"EdTipoDoc"_s)
        return letraDigitada(Controle, u"DOCUMENTOCLI"_s, Texto);
    if (Controle == u"EdCivil"_s)
        return letraDigitada(Controle, u"EstadoCivilCli"_s, Texto);
    // The choice in these two lists is not made by typing, so only Backspace gets through.
    if (Controle == u"DOCUMENTOCLI"_s || Controle == u"EstadoCivilCli"_s)
        return fichaBackspace(Texto);
    // Accepted before the lists of characters below, none of which includes it; otherwise a digit
    // box could not be corrected.
    if (fichaBackspace(Texto))
        return true;
    if (kFichaSoDigitos.contains(Controle))
        return fichaDigito(Texto);
    // The range also takes in the six marks between "Z" (90) and "a" (97), such as "_", and leaves
    // out digits and accented letters.
    if (kFichaLetras.contains(Controle))
        return Texto.size() == 1 && Texto[0].unicode() >= 65 && Texto[0].unicode() <= 122;
    // "x" and "-" pass, "X" does not, as only lower-case letters are in the range.
    if (kFichaContas.contains(Controle))
        return Texto.size() == 1 && (fichaDigito(Texto) || (Texto[0] >= u'a' && Texto[0] <= u'z') || Texto[0] == u'-');
    return true;
}
