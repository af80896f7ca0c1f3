/*
 * Runs the field rules of the invoicing parameters screen: it fills the lookup lists, keeps code
 * fields and lists in step, checks fields as they are left and again on saving, and enables the
 * controls that depend on a switch. CarregarListas copies the lookup rows into members, and most
 * code checks compare with those copies, so it has to run before them. Instalar hands the checks
 * and load steps to the engine as callbacks. Between events the object keeps the last key, the
 * bank and agency that filter the bank-slip accounts, and a flag that stops one check from
 * starting another.
 */
#include "registers/settings/regras_campos_faturamento.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/instalacao/mapeamento_caminhos.h"
#include "core/interface/apresentacao/video_treinamento.h"
#include "core/interface/liberacoes/liberacao_parametro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "printing/impressora_sistema.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/consultas_parametros_campos.h"
#include "registers/settings/parametros_faturamento.h"
#include "shell/inicio/versoescab_dao.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace {

// Compared with ultimaTecla_ to tell how a field or list was left: Enter starts the checks, and
// Enter or Esc stops a closing list from moving the focus on.
constexpr int regrasCamposEnter = 13;
constexpr int regrasCamposEsc = 27;
// What the date field holds when nothing is typed, separators included. FValidaDataBloqueio
// accepts it as no date and puts it back after refusing an invalid one.
const QString regrasCamposDataVazia = u"  /  /    "_s;
// Added to a refusal when the check runs during the save, so the user knows that nothing was
// stored; on leaving a field the same message appears without it.
const QString regrasCamposNaoSalvas = u"\r\nAs alterações não serão salvas."_s;
const QString regrasCamposBoletoAposFaturar = u"Você escolheu para o sistema gerar boleto bancário após faturar NF!\r"_s;

// The code fields and their lookup lists.
enum class TParCampos { TipoDoc, ContaCaixa, Banco, TipoVenda, Operacao };
// One code field with the list that mirrors it. The names are plain literals so that the table can
// be constexpr; regrasCamposNome turns them into QString where the screen is called.
struct TParCamposFat {
    const char* Codigo;
    const char* Lista;
    TParCampos Tipo;
};
// A row here is enough for the code and the list to follow each other. The check made on leaving
// the field is chosen by name in CampoExit, so a new pair needs a branch there too.
constexpr TParCamposFat regrasCamposPares[] = {
    {"TipoDoctoNf", "MostraTipoDocNf", TParCampos::TipoDoc},
    {"TipoDoctoPed", "MostraTipoDocPed", TParCampos::TipoDoc},
    {"TipoDoctoNfServ", "MostraTipoDocNfServ", TParCampos::TipoDoc},
    {"CtaCxaVdVista", "MostraContaCxa", TParCampos::ContaCaixa},
    {"CtaCxaVdPre", "MostraContaCxa2", TParCampos::ContaCaixa},
    {"CodBanco", "MostraBanco", TParCampos::Banco},
    {"CodTVenda", "MostraTVenda", TParCampos::TipoVenda},
    {"CodTpVendaInterior", "MostraTpVendaInterior", TParCampos::TipoVenda},
    {"CodTpVendaOutras", "MostraTpVendaOutras", TParCampos::TipoVenda},
    {"edtOperacaoPadrao", "cmbOperacaoPadrao", TParCampos::Operacao},
};

// Finds the pair by either of its names, and gives null for a control outside the table. Handlers
// meant for lists alone therefore also compare the name with Lista, since a code field's name
// would match as well.
const TParCamposFat* regrasCamposPar(const QString& Controle)
{
    // The loop takes a reference because the address is returned: it must point into the static
    // table, not at a copy that ends with the loop.
    for (const TParCamposFat& p : regrasCamposPares)
        if (Controle == QLatin1String(p.Codigo) || Controle == QLatin1String(p.Lista))
            return &p;
    return nullptr;
}

QString regrasCamposNome(const char* Nome)
{
    return QString::fromLatin1(Nome);
}

// The comparison is exact, so a code has to be padded before it is looked up: "1" does not match a
// stored "0001".
bool regrasCamposContem(const QList<QPair<QString, QString>>& Itens, const QString& Codigo)
{
    for (const auto& i : Itens)
        if (i.first == Codigo)
            return true;
    return false;
}

// The three fields of the product-search order, by position.
const QString regrasCamposOrdem[] = {u"Codigo"_s, u"Referencia"_s, u"Fabricante"_s};

bool regrasCamposDecimais(const QString& Controle)
{
    return Controle == u"DecimaisQtdeEnt"_s || Controle == u"DecimaisVlrEnt"_s || Controle == u"DECIMAISQTDEDIGNF"_s
        || Controle == u"DecimaisPrecoDigNf"_s;
}

// True for an empty text and for a mask holding separators alone, so both count as no date.
bool regrasCamposSemDigitos(const QString& Texto)
{
    for (const QChar c : Texto)
        if (c.isDigit())
            return false;
    return true;
}

}  // namespace

TRegrasCamposFaturamento::TRegrasCamposFaturamento(IVisaoParametrosFaturamento& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao)
{
}

// The screen gives a switch as text: "S" is on, and anything else, an empty text included, is off.
bool TRegrasCamposFaturamento::marcado(const QString& Controle) const
{
    return visao_.Texto(Controle) == u"S"_s;
}

// --- Lists ------------------------------------------------------------------

void TRegrasCamposFaturamento::CarregarListas()
{
    TConsultasParametrosCampos consultas(conexao_);
    TParametrosBO* bo = TParametrosBO::getInstancia(conexao_);

    tiposDoc_ = consultas.TiposDocumento();
    TItens documentos;
    // The label shows the description first, but the key stays the bare code. A row "01" described
    // as "Boleto" reads "Boleto - 01" and is still chosen by setting the list to "01".
    for (const auto& t : tiposDoc_)
        documentos.append({t.first, t.second + u" - "_s + t.first});
    for (const char* l : {"MostraTipoDocNf", "MostraTipoDocPed", "MostraTipoDocNfServ"})
        visao_.DefinirLista(regrasCamposNome(l), documentos);

    contasCaixa_ = consultas.ContasCaixaAnaliticas();
    TItens contas;
    for (const auto& c : contasCaixa_)
        contas.append({c.first, c.second + u" - "_s + c.first});
    // Both cash account lists show the same rows, one for sales paid at once and the other for the
    // second account field.
    visao_.DefinirLista(u"MostraContaCxa"_s, contas);
    visao_.DefinirLista(u"MostraContaCxa2"_s, contas);

    bancos_ = consultas.Bancos();
    visao_.DefinirLista(u"MostraBanco"_s, bancos_);

    tiposVenda_ = consultas.TiposVendaAtivos();
    for (const char* l : {"MostraTVenda", "MostraTpVendaInterior", "MostraTpVendaOutras"})
        visao_.DefinirLista(regrasCamposNome(l), tiposVenda_);

    // The default operation's list is keyed by the description.
    operacoes_ = bo->OperacoesPadraoVendaFat();
    // With the description as key, the list cannot give the code back by itself. ListaClick finds
    // it in operacoes_ by row index, so the list must keep the order of operacoes_.
    TItens descricoes;
    for (const auto& o : operacoes_)
        descricoes.append({o.second, o.second});
    visao_.DefinirLista(u"cmbOperacaoPadrao"_s, descricoes);

    // The printers, before the stored one is chosen among them.
    IImpressoraSistema* impressoras = Registro<IImpressoraSistema>::atual();
    // With no printer layer registered the list is left empty instead of failing.
    visao_.DefinirItens(u"MostraImpress"_s, impressoras ? impressoras->Impressoras() : QStringList());

    // The caption of the lot option changes to name the pre-sale as well when this parameter is 1
    // for the branch logged in.
    if (bo->RetornaParaDivEmp(ValoresLogin().FilialLogada, u"UTILIZADAV"_s)->GetCampoInteger() == 1)
        visao_.DefinirTexto(u"ConfLoteSaida"_s, u" Seleção de Lote na Emissão de NF e na Pré-venda de forma "_s);
}

// Brings the lists into line with the codes just loaded. It needs the lists filled and the code
// fields set, because it reads the codes back from the screen.
void TRegrasCamposFaturamento::aposCarga()
{
    for (const TParCamposFat& p : regrasCamposPares) {
        // CodigoChange is avoided for the bank because it ends in bancoMudou, which would empty
        // the agency list and clear the account that the load has just set.
        const QString codigo = regrasCamposNome(p.Codigo);
        // The bank's agencies were listed by the load: only its list follows.
        if (p.Tipo == TParCampos::Banco)
            visao_.DefinirTexto(regrasCamposNome(p.Lista), codigoDe(codigo));
        else
            CodigoChange(codigo);
    }
    const bool etiqueta = marcado(u"CBEtiquetaVolume"_s);
    visao_.Habilitar(u"BtVenda"_s, etiqueta);
    visao_.Habilitar(u"BtDevTrans"_s, etiqueta);
}

// The callbacks capture this object, so it must live as long as the engine may call them. They
// read conexao_ when called, not when installed.
void TRegrasCamposFaturamento::Instalar(TParametrosFaturamento& Motor)
{
    Motor.ValidaClienteAvulso = [this](const QString& Codigo) { return FValidaClienteAvulso(Codigo); };
    Motor.ChecagemComplementar = [this](const QString& Nome) { return checagemComplementar(Nome); };
    // The folder comes last in the load, once the catalogue is shown: the
    // lists then take the rows of the codes loaded.
    Motor.CarregaCaminhoVersoes = [this] {
        CarregaCaminhoVersoes();
        aposCarga();
    };
    Motor.GravaCaminhoVersoes = [this] { PGravaCaminhoVersoes(conexao_); };
    Motor.CarregaAgencias = [this](const QString& Banco) {
        // Both filters are set before the lists are read. Clearing the agency matters: left over
        // from another bank, it would narrow the query to an agency that the new bank may not
        // have.
        filtroBanco_ = Banco;
        filtroAgencia_.clear();
        PCarregaAgencias();
        preencherContas();
    };
    // The manager's release, where the installation asks for it.
    Motor.LiberaParametro = [this] {
        // A release is asked for only when the stored parameter is "S". No parameter row, or
        // another value, lets the change through without a question.
        const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
        if (!paracad || paracad->GetSolicitasenhaalcadaparametros().trimmed() != u"S"_s)
            return true;
        // When a release is required but no screen is registered to give it, the answer is a
        // refusal, so the requirement cannot be skipped.
        ILiberacaoParametro* liberacao = Registro<ILiberacaoParametro>::atual();
        if (!liberacao) {
            TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s);
            return false;
        }
        return liberacao->SolicitaLiberacao(u"FCdPaFa"_s, true);
    };
}

// Maps the engine's check names to the rules here, in the form used for saving. A name it does not
// know passes, so a misspelt one would switch its check off without any message.
bool TRegrasCamposFaturamento::checagemComplementar(const QString& Nome)
{
    if (Nome == u"EtiquetaVolume"_s) {
        // Both label files have to pass, the one for sales and the one for returns and transfers;
        // the second is not looked at when the first fails.
        if (FArquivoRaveValido(visao_.Texto(u"EVenda"_s)) && FArquivoRaveValido(visao_.Texto(u"EDevTrans"_s)))
            return true;
        TMessageUtil::MostrarAlerta(u"Arquivo rave etiqueta de volume da aba Notas Fiscais inválido.\r\n"
                                    u"Informe o arquivo do tipo rave(*.rav) para prosseguir.\r\n"
                                    u"As alterações não serão salvas."_s);
        return false;
    }
    if (Nome == u"Carteira"_s)
        return FValidaCarteira(true);
    if (Nome == u"PortaEmail"_s)
        return FValidaPortaEmail(true);
    if (Nome == u"TipoVendaInterior"_s)
        return FValidaTipoVendaInterior();
    if (Nome == u"TipoVendaOutras"_s)
        return FValidaTipoVendaOutras();
    if (Nome == u"CaminhoVersoes"_s)
        return FValidaCaminhoVersoes(true);
    return true;
}

// --- Keys -------------------------------------------------------------------

void TRegrasCamposFaturamento::FormKeyDown(int Tecla)
{
    // The key is kept because the exit and close events that follow do not carry it. CampoExit,
    // ListaEnter, ListaCloseUp and RetCustoAntNFClick all read it.
    ultimaTecla_ = Tecla;
}

void TRegrasCamposFaturamento::FormKeyUp()
{
    ultimaTecla_ = 0;
}

// True means that Esc was used up by a focused list. The code is emptied through limparCodigo so
// that its list loses the row too. The focus then goes to the next field for the first two lists,
// back to its own code for the first cash account, and stays put for the second.
bool TRegrasCamposFaturamento::TeclaEsc()
{
    const QString focado = visao_.Focado();
    if (focado == u"MostraTipoDocNf"_s) {
        limparCodigo(u"TipoDoctoNf"_s);
        visao_.Focar(u"TipoDoctoPed"_s);
    } else if (focado == u"MostraTipoDocPed"_s) {
        limparCodigo(u"TipoDoctoPed"_s);
        visao_.Focar(u"CtaCxaVdVista"_s);
    } else if (focado == u"MostraContaCxa"_s) {
        limparCodigo(u"CtaCxaVdVista"_s);
        visao_.Focar(u"CtaCxaVdVista"_s);
    } else if (focado == u"MostraContaCxa2"_s) {
        limparCodigo(u"CtaCxaVdPre"_s);
    } else {
        return false;
    }
    return true;
}

// False leaves the arrow to the control itself. One open list among these is enough for that,
// wherever the focus is, since the arrow then moves through its rows.
bool TRegrasCamposFaturamento::SetaAcima()
{
    for (const char* l : {"MostraTipoDocNf", "MostraTipoDocPed", "MostraContaCxa", "MostraContaCxa2", "MostraTVenda",
                          "MostraBanco", "MostraTpVendaInterior", "MostraTpVendaOutras", "MostraImpress"})
        if (visao_.ListaAberta(regrasCamposNome(l)))
            return false;
    // Lists, memos and grids take the arrow themselves.
    const QString focado = visao_.Focado();
    for (const char* c : {"LBGravaCusto", "FormulaPC", "FormulaPV", "gridvar", "GridVarPV", "GridVarPC_PSI"})
        if (focado == QLatin1String(c))
            return false;
    visao_.FocarProximo(false);
    return true;
}

// Filters typing one character at a time; backspace, code 8, passes in each filtered field. The
// search-order fields take 1 to 3, the decimal places 1 to 4 or Enter, and the port digits. Other
// controls take any key.
bool TRegrasCamposFaturamento::AceitaTecla(const QString& Controle, QChar Tecla)
{
    const bool apagar = Tecla == QChar(8);
    if (Controle == u"Codigo"_s || Controle == u"Referencia"_s || Controle == u"Fabricante"_s)
        return apagar || Tecla == u'1' || Tecla == u'2' || Tecla == u'3';
    if (regrasCamposDecimais(Controle))
        return apagar || Tecla == QChar(13) || (Tecla >= u'1' && Tecla <= u'4');
    if (Controle == u"EdPortaComunicacao"_s)
        return apagar || (Tecla >= u'0' && Tecla <= u'9');
    return true;
}

// --- Code fields and their lists --------------------------------------------

QString TRegrasCamposFaturamento::codigoDe(const QString& Codigo) const
{
    const QString texto = visao_.Texto(Codigo);
    const TParCamposFat* par = regrasCamposPar(Codigo);
    // Only cash accounts carry a mask; other codes are just trimmed, and so is a control outside
    // the table.
    if (!par || par->Tipo != TParCampos::ContaCaixa)
        return texto.trimmed();
    // The mask's dots are not part of the account.
    QString digitos;
    // Keeps the digits alone: "1.01.0001" becomes "1010001". The lookup in contasCaixa_ and the
    // length test in FValidaContaCaixa both work on this form.
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// Emptying the text and running the change rule belong together: without the second step the list
// would still show the old row, and for the bank the old agencies and accounts would remain.
void TRegrasCamposFaturamento::limparCodigo(const QString& Codigo)
{
    visao_.DefinirTexto(Codigo, {});
    CodigoChange(Codigo);
}

// Takes either name of a pair and always reads the code field, so the list follows the code. A
// code with no matching row is not reported here; that is left to the check on leaving.
void TRegrasCamposFaturamento::CodigoChange(const QString& Controle)
{
    const TParCamposFat* par = regrasCamposPar(Controle);
    if (!par)
        return;
    const QString codigo = codigoDe(regrasCamposNome(par->Codigo));
    const QString lista = regrasCamposNome(par->Lista);
    switch (par->Tipo) {
    case TParCampos::Operacao:
        if (codigo.isEmpty()) {
            visao_.DefinirTexto(lista, {});
        } else if (codigo.size() > 2) {
            // A code of one or two characters is still being typed, so the list keeps its row.
            // FValidaOperacaoPadrao later pads "5" to "005" and calls this again, which then finds
            // the description.
            for (const auto& o : operacoes_)
                if (o.first == codigo) {
                    if (!o.second.isEmpty())
                        visao_.DefinirTexto(lista, o.second);
                    break;
                }
        }
        break;
    case TParCampos::Banco:
        visao_.DefinirTexto(lista, codigo);
        // Agencies and accounts belong to the bank, so they are reset as soon as the code changes,
        // even halfway through typing.
        bancoMudou();
        break;
    default:
        visao_.DefinirTexto(lista, codigo);
        break;
    }
}

// The opposite direction of CodigoChange: the row picked writes its code. The agency list is
// handled first because it is not in the pair table and has no code field.
void TRegrasCamposFaturamento::ListaClick(const QString& Lista)
{
    if (Lista == u"MostraAgencia"_s) {
        agenciaMudou(true);
        return;
    }
    const TParCamposFat* par = regrasCamposPar(Lista);
    if (!par || Lista != QLatin1String(par->Lista))
        return;
    const QString chave = visao_.Texto(Lista);
    const QString codigo = regrasCamposNome(par->Codigo);
    // No row chosen leaves the code as it is; the list does not clear it.
    if (chave.isEmpty())
        return;
    if (par->Tipo == TParCampos::Operacao) {
        // The row chosen, else the first of that description.
        const int i = visao_.Indice(Lista);
        // Two operations may share a description, so the row index decides first. With "101" and
        // "102" both called "Venda", picking the second row gives "102"; the search by text below
        // would give "101".
        if (i >= 0 && i < operacoes_.size() && operacoes_.at(i).second == chave) {
            visao_.DefinirTexto(codigo, operacoes_.at(i).first);
            return;
        }
        for (const auto& o : operacoes_)
            if (o.second == chave) {
                visao_.DefinirTexto(codigo, o.first);
                return;
            }
        return;
    }
    visao_.DefinirTexto(codigo, chave);
    if (par->Tipo == TParCampos::Banco) {
        // The order matters: bancoMudou empties the agencies and sets the new filter, and
        // FValidaBanco then pads the code and lists the agencies of that bank.
        bancoMudou();
        FValidaBanco();
    }
}

void TRegrasCamposFaturamento::ListaCloseUp(const QString& Lista)
{
    const TParCamposFat* par = regrasCamposPar(Lista);
    if (!par || Lista != QLatin1String(par->Lista) || par->Tipo == TParCampos::Operacao)
        return;
    // Picking with the mouse moves on to the next control. After Enter or Esc the key's own
    // handling decides where the focus goes, and a second move here would skip a field.
    if (ultimaTecla_ != regrasCamposEnter && ultimaTecla_ != regrasCamposEsc)
        visao_.FocarProximo();
}

void TRegrasCamposFaturamento::ListaEnter(const QString& Lista)
{
    const TParCamposFat* par = regrasCamposPar(Lista);
    if (!par || Lista != QLatin1String(par->Lista) || ultimaTecla_ != regrasCamposEnter)
        return;
    // Sale types and operations are left out because their checks open the list themselves when
    // the code is empty.
    if (par->Tipo != TParCampos::TipoDoc && par->Tipo != TParCampos::ContaCaixa && par->Tipo != TParCampos::Banco)
        return;
    if (codigoDe(regrasCamposNome(par->Codigo)).isEmpty())
        visao_.AbrirLista(Lista);
}

void TRegrasCamposFaturamento::ListaDropDown(const QString& Lista)
{
    // The list opens on the row of its key; nothing else follows.
    Q_UNUSED(Lista);
}

// The checks run when a field is left. Decimal fields and the agency list are handled whatever key
// was used; the others wait for Enter, so a mouse click or Tab passes without a check here.
void TRegrasCamposFaturamento::CampoExit(const QString& Controle)
{
    // A check may show a message or move the focus, and both can make another field lose it. Such
    // a nested exit is ignored, otherwise one refusal could set off the next.
    if (verificando_)
        return;
    // Clears the flag in its destructor, so the early returns below, or an exception in a check,
    // cannot leave it set and silence later checks.
    struct TVerificandoCampos {
        bool& v;
        explicit TVerificandoCampos(bool& V) : v(V) { v = true; }
        ~TVerificandoCampos() { v = false; }
    } verificando{verificando_};

    // These follow however the field is left.
    if (regrasCamposDecimais(Controle)) {
        decimaisExit(Controle);
        return;
    }
    if (Controle == u"MostraAgencia"_s) {
        agenciaMudou(false);
        return;
    }
    if (ultimaTecla_ != regrasCamposEnter)
        return;

    if (const TParCamposFat* par = regrasCamposPar(Controle)) {
        // Worked out from the pair, so leaving the list runs the same check as leaving its code.
        // The default operation is the exception: its branch asks for the code field itself.
        const QString codigo = regrasCamposNome(par->Codigo);
        if (codigo == u"TipoDoctoNf"_s)
            FValidaTipoDocNf();
        else if (codigo == u"TipoDoctoPed"_s)
            FValidaTipoDocPed();
        else if (codigo == u"TipoDoctoNfServ"_s)
            FValidaTipoDocNfServ();
        else if (codigo == u"CtaCxaVdVista"_s)
            FValidaContaCaixa();
        else if (codigo == u"CodBanco"_s)
            FValidaBanco();
        else if (codigo == u"CodTVenda"_s)
            FValidaTipoVendaTV();
        else if (codigo == u"CodTpVendaInterior"_s)
            FValidaTipoVendaInterior();
        else if (codigo == u"CodTpVendaOutras"_s)
            FValidaTipoVendaOutras();
        else if (Controle == u"edtOperacaoPadrao"_s)
            FValidaOperacaoPadrao();
        return;
    }
    if (Controle == u"Carteira"_s) {
        FValidaCarteira(false);
    } else if (Controle == u"ClienteAv"_s) {
        QString codigo = visao_.Texto(u"ClienteAv"_s).trimmed();
        if (!codigo.isEmpty()) {
            // Padded to 8 and shown before the lookup, so that the customer is searched for by the
            // full code, "123" as "00000123".
            codigo = FStrZero(codigo, 8);
            visao_.DefinirTexto(u"ClienteAv"_s, codigo);
        }
        FValidaClienteAvulso(codigo);
    } else if (Controle == u"DtBloqueio"_s) {
        FValidaDataBloqueio();
    } else if (Controle == u"EdPortaComunicacao"_s) {
        FValidaPortaEmail(false);
    } else if (Controle == u"edtCaminhoVersoes"_s) {
        FValidaCaminhoVersoes(false);
    } else {
        // The array counts from 0 and FValidaOrdemPesquisa from 1, hence the added one.
        for (int i = 0; i < 3; ++i)
            if (Controle == regrasCamposOrdem[i])
                FValidaOrdemPesquisa(i + 1);
    }
}

void TRegrasCamposFaturamento::decimaisExit(const QString& Campo)
{
    const QString texto = visao_.Texto(Campo).trimmed();
    bool ok = false;
    const int valor = texto.toInt(&ok);
    // Only a readable zero is refused, "0" or "00" alike. An empty field or a text that is no
    // number is let through.
    if (texto.isEmpty() || !ok || valor != 0)
        return;
    TMessageUtil::MostrarAlerta(u"Informe valor maior que zero."_s);
    visao_.DefinirTexto(Campo, {});
    visao_.Focar(Campo);
}

// --- Checks -----------------------------------------------------------------

void TRegrasCamposFaturamento::recusar(const QString& Campo, const QString& Mensagem, int Aba, bool Esvaziar,
                                       bool Informacao)
{
    if (Informacao)
        TMessageUtil::MostrarInformacao(Mensagem);
    else
        TMessageUtil::MostrarAlerta(Mensagem);
    // The tab is brought forward before the focus is set, because a control on a hidden page
    // cannot take it. A negative Aba leaves the current tab.
    if (Aba >= 0)
        visao_.MostrarAba(Aba);
    // Goes through limparCodigo so that the paired list is emptied with the code. A field outside
    // the pair table simply loses its text.
    if (Esvaziar)
        limparCodigo(Campo);
    visao_.Focar(Campo);
}

bool TRegrasCamposFaturamento::validaTipoDoc(const QString& Codigo, const QString& Lista, const QString& Branco,
                                             const QString& NaoAchado)
{
    // A disabled field passes unchecked: the user could not reach it to correct a refused value.
    if (!visao_.Habilitado(Codigo))
        return true;
    const QString tipo = codigoDe(Codigo);
    // An empty Branco marks the type as optional, as FValidaTipoDocNfServ does. A blank is refused
    // with its text kept, while an unknown code is also cleared.
    if (tipo.isEmpty()) {
        // Going into the list to choose one is no blank left behind.
        if (Branco.isEmpty() || visao_.Focado() == Lista)
            return true;
        recusar(Codigo, Branco, catalogoFat::abaGerais, false);
        return false;
    }
    if (regrasCamposContem(tiposDoc_, tipo))
        return true;
    recusar(Codigo, NaoAchado, catalogoFat::abaGerais, true);
    return false;
}

bool TRegrasCamposFaturamento::FValidaTipoDocNf()
{
    return validaTipoDoc(u"TipoDoctoNf"_s, u"MostraTipoDocNf"_s,
                         u"Tipo de documento para Nf não pode ficar em branco."_s,
                         u"Tipo de documento para Nf não encontrado."_s);
}

bool TRegrasCamposFaturamento::FValidaTipoDocPed()
{
    return validaTipoDoc(u"TipoDoctoPed"_s, u"MostraTipoDocPed"_s,
                         u"Tipo de documento para pedido não pode ficar em branco."_s,
                         u"Tipo de documento para pedido não encontrado."_s);
}

bool TRegrasCamposFaturamento::FValidaTipoDocNfServ()
{
    return validaTipoDoc(u"TipoDoctoNfServ"_s, u"MostraTipoDocNfServ"_s, {},
                         u"Tipo de documento para Nf não encontrado."_s);
}

bool TRegrasCamposFaturamento::FValidaContaCaixa()
{
    const QString campo = u"CtaCxaVdVista"_s;
    if (!visao_.Habilitado(campo))
        return true;
    const QString conta = codigoDe(campo);
    if (conta.isEmpty())
        return true;
    const bool achada = regrasCamposContem(contasCaixa_, conta);
    // An account must be in the list and have at least 7 digits: "1010001" passes, while a listed
    // "101" is refused as not analytic. An empty field is accepted before this point.
    if (achada && conta.size() > 6)
        return true;
    recusar(campo, achada ? u"Conta caixa deve ser analítica."_s : u"Conta caixa não cadastrada ou inválida."_s,
            catalogoFat::abaGerais, true);
    return false;
}

bool TRegrasCamposFaturamento::FValidaBanco()
{
    const QString campo = u"CodBanco"_s;
    if (!visao_.Habilitado(campo))
        return true;
    QString banco = codigoDe(campo);
    // The focus tells whether the user has left the pair. Moving between the bank code and its
    // list is still choosing, so a blank is not refused yet.
    const QString focado = visao_.Focado();
    // Index 0 of this option is the choice to print the bank slip after invoicing, which needs a
    // bank. With another choice the bank may stay empty.
    if (banco.isEmpty() && visao_.Indice(u"ImpBoletaAposFaturar"_s) == 0 && focado != campo
        && focado != u"MostraBanco"_s) {
        recusar(campo, regrasCamposBoletoAposFaturar + u"Você tem que escolher um banco para gerar o boleto."_s,
                catalogoFat::abaGerais, true, true);
        return false;
    }
    if (!banco.isEmpty()) {
        // Padding comes first because both the list and the account filter read the code from the
        // screen. "1" becomes "0001", and CodigoChange then sets filtroBanco_ to it.
        banco = FStrZero(banco, 4);
        visao_.DefinirTexto(campo, banco);
        CodigoChange(campo);
        if (!regrasCamposContem(bancos_, banco)) {
            recusar(campo, u"Banco inválido."_s, catalogoFat::abaGerais, true);
            return false;
        }
    }
    // Needed after CodigoChange, which left the agency list empty; here it is filled again for the
    // accepted bank.
    PCarregaAgencias();
    return true;
}

// Checks the portfolio code first and then its combination with the bank. NaGravacao changes the
// wording of the refusals, not the rules.
bool TRegrasCamposFaturamento::FValidaCarteira(bool NaGravacao)
{
    const QString campo = u"Carteira"_s;
    if (!visao_.Habilitado(campo))
        return true;
    const QString sufixo = NaGravacao ? regrasCamposNaoSalvas : QString();
    QString carteira = visao_.Texto(campo).trimmed();
    if (!carteira.isEmpty()) {
        carteira = FStrZero(carteira, 3);
        visao_.DefinirTexto(campo, carteira);
        // Asked of the database at each check, unlike the other codes, since no list of portfolios
        // is kept here.
        if (!TConsultasParametrosCampos(conexao_).ExisteCarteira(carteira)) {
            recusar(campo, u"Carteira inválida."_s + sufixo, catalogoFat::abaGerais, true);
            return false;
        }
    }
    const bool semBanco = codigoDe(u"CodBanco"_s).isEmpty();
    const bool semCarteira = carteira.isEmpty();
    QString mensagem;
    QString foco;
    // Without automatic slips, bank and portfolio go together: both empty passes, one alone is
    // refused. With them, both are required. Bank "0001" and no portfolio is refused either way,
    // with the focus on the portfolio.
    if (visao_.Indice(u"ImpBoletaAposFaturar"_s) != 0) {
        if (semCarteira && !semBanco) {
            mensagem = u"Carteira não pode ficar em branco."_s;
            foco = campo;
        } else if (!semCarteira && semBanco) {
            mensagem = u"Banco não pode ficar em branco."_s;
            foco = u"CodBanco"_s;
        }
    } else if (semCarteira && semBanco) {
        mensagem = regrasCamposBoletoAposFaturar
                 + u"Você tem que escolher um banco e uma carteira para gerar o boleto."_s;
        foco = u"CodBanco"_s;
    } else if (semCarteira) {
        mensagem = regrasCamposBoletoAposFaturar + u"Você tem que escolher uma carteira para gerar o boleto."_s;
        foco = campo;
    } else if (semBanco) {
        mensagem = regrasCamposBoletoAposFaturar + u"Você tem que escolher um banco para gerar o boleto."_s;
        foco = u"CodBanco"_s;
    }
    if (mensagem.isEmpty())
        return true;
    // The focus goes to whichever field is lacking, and nothing is cleared, so the half already
    // filled in is kept.
    recusar(foco, mensagem + sufixo, catalogoFat::abaGerais, false);
    return false;
}

bool TRegrasCamposFaturamento::validaTipoVenda(const QString& Codigo, const QString& Lista, const QString& Proximo,
                                               const QString& NaoAchado)
{
    if (!visao_.Habilitado(Codigo))
        return true;
    QString tipo = codigoDe(Codigo);
    if (tipo.isEmpty()) {
        // A blank is not an error: the list opens to offer a choice and the check passes.
        visao_.AbrirLista(Lista);
        return true;
    }
    tipo = FStrZero(tipo, 4);
    visao_.DefinirTexto(Codigo, tipo);
    if (!regrasCamposContem(tiposVenda_, tipo)) {
        TMessageUtil::MostrarInformacao(NaoAchado);
        limparCodigo(Codigo);
        visao_.Focar(Codigo);
        return false;
    }
    visao_.DefinirTexto(Lista, tipo);
    // On success the focus moves to the control named by the caller, but only if it is enabled;
    // the grid option, for one, is disabled when grid control is off.
    if (visao_.Habilitado(Proximo))
        visao_.Focar(Proximo);
    return true;
}

bool TRegrasCamposFaturamento::FValidaTipoVendaTV()
{
    return validaTipoVenda(u"CodTVenda"_s, u"MostraTVenda"_s, u"ConfGradeEntNF"_s, u"Tipo de venda não cadastrado."_s);
}

bool TRegrasCamposFaturamento::FValidaTipoVendaInterior()
{
    return validaTipoVenda(u"CodTpVendaInterior"_s, u"MostraTpVendaInterior"_s, u"CodTpVendaOutras"_s,
                           u"Tipo de venda não cadastrado ou desativado."_s);
}

bool TRegrasCamposFaturamento::FValidaTipoVendaOutras()
{
    return validaTipoVenda(u"CodTpVendaOutras"_s, u"MostraTpVendaOutras"_s, u"BtOk"_s,
                           u"Tipo de venda não cadastrado ou desativado."_s);
}

bool TRegrasCamposFaturamento::FValidaClienteAvulso(const QString& Codigo)
{
    const QString codigo = Codigo.trimmed();
    if (codigo.isEmpty())
        return true;
    try {
        if (TClienteDao(conexao_).RetornaCliente(codigo))
            return true;
    } catch (const std::exception& e) {
        // A failed query says nothing about the customer, so the error is shown and the code is
        // accepted. Only a lookup that ran and found no one refuses it.
        TMessageUtil::MostrarAlerta(u"Erro ao buscar os dados do cliente avulso.\r\r"_s + MensagemDe(e));
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Cliente não cadastrado."_s);
    visao_.Focar(u"ClienteAv"_s);
    return false;
}

bool TRegrasCamposFaturamento::FValidaDataBloqueio()
{
    const QString campo = u"DtBloqueio"_s;
    if (!visao_.Habilitado(campo))
        return true;
    const QString texto = visao_.Texto(campo);
    if (texto == regrasCamposDataVazia || regrasCamposSemDigitos(texto))
        return true;
    const QString data = FCompletaData(texto);
    // The completed date is written back before it is tested, so the user sees the value that was
    // judged.
    visao_.DefinirTexto(campo, data);
    if (FDataValida(data))
        return true;
    TMessageUtil::MostrarAlerta(u"Data inválida."_s);
    visao_.DefinirTexto(campo, regrasCamposDataVazia);
    visao_.Focar(campo);
    return false;
}

bool TRegrasCamposFaturamento::FValidaOrdemPesquisa(int Posicao)
{
    if (Posicao < 1 || Posicao > 3)
        return true;
    int posicoes[3];
    // An empty or unreadable position counts as 0. With 1, 2 and 1, leaving the third field finds
    // the first one equal and returns the focus to the third; two empty fields clash in the same
    // way.
    for (int i = 0; i < 3; ++i)
        posicoes[i] = visao_.Texto(regrasCamposOrdem[i]).trimmed().toInt();
    const int propria = posicoes[Posicao - 1];
    for (int i = 0; i < 3; ++i)
        if (i != Posicao - 1 && posicoes[i] == propria) {
            TMessageUtil::MostrarAlerta(u"Sequência já informada!"_s, nullptr, u"Atenção"_s);
            visao_.Focar(regrasCamposOrdem[Posicao - 1]);
            return false;
        }
    return true;
}

bool TRegrasCamposFaturamento::FArquivoRaveValido(const QString& Arquivo)
{
    // The name as stored may be a Windows one mapped to this machine.
    return Arquivo.endsWith(u"rav"_s, Qt::CaseSensitive) && QFileInfo(caminhos::mapearCaminho(Arquivo)).isFile();
}

bool TRegrasCamposFaturamento::FValidaPortaEmail(bool NaGravacao)
{
    const QString campo = u"EdPortaComunicacao"_s;
    if (!visao_.Texto(campo).trimmed().isEmpty())
        return true;
    // For users other than ADMIN a blank port is filled with 587 and passes; ADMIN is asked to
    // type one.
    if (ValoresLogin().UsuarioLogado != u"ADMIN"_s) {
        visao_.DefinirTexto(campo, u"587"_s);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Porta de comunicação de e-mail não pode ficar em branco."_s
                                + (NaGravacao ? regrasCamposNaoSalvas : QString()));
    visao_.Focar(campo);
    return false;
}

// The path is tested through its mapped form, but the text the user typed is what stays in the
// field. An empty path is allowed and skips the other tests.
bool TRegrasCamposFaturamento::FValidaCaminhoVersoes(bool NaGravacao)
{
    const QString campo = u"edtCaminhoVersoes"_s;
    QString caminho = visao_.Texto(campo).trimmed();
    visao_.DefinirTexto(campo, caminho);
    if (caminho.isEmpty())
        return true;
    if (!QDir(caminhos::mapearCaminho(caminho)).exists()) {
        recusar(campo,
                u"O caminho para armazenamento de versões não foi encontrado."_s
                    + (NaGravacao ? regrasCamposNaoSalvas : QString()),
                catalogoFat::abaOutros, false);
        return false;
    }
    // A local folder is not refused outright: the question is asked only for a path that is not on
    // the network, and answering no returns to the field.
    if (!caminhos::caminhoDeRede(caminho)
        && !TMessageUtil::Perguntar(
            u"O caminho para armazenamento de versões informado não é um caminho de rede.\r"
            u"Caso as versões estejam em outra máquina, deverá ser informado um caminho de\r"
            u"rede para acesso a pasta. EX: \"\\\\SERVIDOR\\VERSOES\\\".\rDeseja gravar o caminho informado?"_s)) {
        visao_.MostrarAba(catalogoFat::abaOutros);
        visao_.Focar(campo);
        return false;
    }
    // The stored path ends in a backslash, "D:\VERSOES" becoming "D:\VERSOES\"; one that already
    // has it is not given a second.
    if (!caminho.endsWith(u'\\'))
        visao_.DefinirTexto(campo, caminho + u'\\');
    return true;
}

bool TRegrasCamposFaturamento::FValidaOperacaoPadrao()
{
    const QString campo = u"edtOperacaoPadrao"_s;
    QString codigo = visao_.Texto(campo).trimmed();
    // CodigoChange ignores codes this short, so it is called again after padding to bring the
    // description into the list.
    if (!codigo.isEmpty() && codigo.size() < 3) {
        codigo = FStrZero(codigo, 3);
        visao_.DefinirTexto(campo, codigo);
        CodigoChange(campo);
    }
    if (codigo.isEmpty()) {
        visao_.AbrirLista(u"cmbOperacaoPadrao"_s);
        return true;
    }
    if (regrasCamposContem(operacoes_, codigo))
        return true;
    TMessageUtil::MostrarAlerta(u"Operação não cadastrada ou inválida."_s);
    visao_.DefinirTexto(campo, {});
    visao_.DefinirTexto(u"cmbOperacaoPadrao"_s, {});
    visao_.Focar(campo);
    return false;
}

// --- Bank-slip accounts -------------------------------------------------------

void TRegrasCamposFaturamento::bancoMudou()
{
    filtroBanco_ = codigoDe(u"CodBanco"_s);
    // The agency is cleared before preencherContas, which then lists the accounts of the whole
    // bank. The agency list stays empty until PCarregaAgencias runs.
    filtroAgencia_.clear();
    visao_.DefinirItens(u"MostraAgencia"_s, {});
    visao_.DefinirIndice(u"MostraAgencia"_s, -1);
    preencherContas();
    visao_.DefinirTexto(u"MostraConta"_s, {});
}

void TRegrasCamposFaturamento::agenciaMudou(bool LimpaConta)
{
    filtroBanco_ = codigoDe(u"CodBanco"_s);
    filtroAgencia_ = visao_.Texto(u"MostraAgencia"_s).trimmed();
    // The account is read before the list is refilled, as refilling may lose the choice. Picking
    // an agency clears it; merely leaving the agency list puts it back.
    const QString conta = LimpaConta ? QString() : visao_.Texto(u"MostraConta"_s);
    preencherContas();
    visao_.DefinirTexto(u"MostraConta"_s, conta);
}

void TRegrasCamposFaturamento::preencherContas()
{
    TItens contas;
    // With no bank the query is skipped and an empty list is set, so accounts of a former bank do
    // not linger.
    if (!filtroBanco_.isEmpty())
        for (const auto& c : TParametrosBO::getInstancia(conexao_)->ContasRemessaDoBanco(filtroBanco_, filtroAgencia_))
            contas.append({c.second, c.second});
    visao_.DefinirLista(u"MostraConta"_s, contas);
}

void TRegrasCamposFaturamento::PCarregaAgencias()
{
    QStringList agencias;
    if (!filtroBanco_.isEmpty())
        for (const auto& c : TParametrosBO::getInstancia(conexao_)->ContasRemessaDoBanco(filtroBanco_, filtroAgencia_))
            if (agencias.isEmpty() || agencias.last() != c.first)
                agencias << c.first;
    visao_.DefinirItens(u"MostraAgencia"_s, agencias);
    // The first agency is chosen when there is one; -1 leaves nothing chosen.
    visao_.DefinirIndice(u"MostraAgencia"_s, agencias.isEmpty() ? -1 : 0);
}

// --- Switches -----------------------------------------------------------------

void TRegrasCamposFaturamento::ControleLoteClick()
{
    // Lots are searched for only when the switch is being turned off. If some exist it is set back
    // to "S", and the switch is read again below so that the dependent controls follow the final
    // state.
    if (!marcado(u"ControleLote"_s) && TConsultasParametrosCampos(conexao_).ExistemLotes()) {
        TMessageUtil::MostrarAlerta(u"Você não pode tirar o controle de lote, pois foram encontradas movimentações "
                                    u"que utilizam o mesmo!"_s);
        visao_.DefinirTexto(u"ControleLote"_s, u"S"_s);
    }
    const bool lote = marcado(u"ControleLote"_s);
    for (const char* c : {"ConfLoteSaida", "ExisteLoteVenda", "FabricLote", "rdgControleLotePDV"})
        visao_.Habilitar(regrasCamposNome(c), lote);
}

void TRegrasCamposFaturamento::ControleGradeClick()
{
    // The same rule as for lots: existing grids keep the control on, and the two grid options
    // follow the state that results.
    if (!marcado(u"ControleGrade"_s) && TConsultasParametrosCampos(conexao_).ExistemGrades()) {
        TMessageUtil::MostrarAlerta(u"Você não pode tirar o controle de grade, pois existem produtos relacionados "
                                    u"com as grades existentes!"_s);
        visao_.DefinirTexto(u"ControleGrade"_s, u"S"_s);
    }
    const bool grade = marcado(u"ControleGrade"_s);
    visao_.Habilitar(u"ConfGradeEntNF"_s, grade);
    visao_.Habilitar(u"rdgOrdenaGradePor"_s, grade);
}

void TRegrasCamposFaturamento::ControleSerieClick()
{
    // The column of the warranty date is part of the schema: nothing is
    // added here.
    if (!marcado(u"ControleSerie"_s) && TConsultasParametrosCampos(conexao_).ExistemSeriesMovimentadas()) {
        TMessageUtil::MostrarAlerta(u"Você não pode tirar o controle de série, pois foram encontradas movimentações "
                                    u"que utilizam o mesmo!"_s);
        visao_.DefinirTexto(u"ControleSerie"_s, u"S"_s);
    }
    // Read after the possible reset, so a refused change leaves the warranty, sale type and serial
    // size fields enabled.
    const bool serie = marcado(u"ControleSerie"_s);
    for (const char* c : {"DataGarantia", "CodTVenda", "MostraTVenda", "TamSer"})
        visao_.Habilitar(regrasCamposNome(c), serie);
}

void TRegrasCamposFaturamento::RetCustoAntNFClick()
{
    // Jumps to the sales suggestion tab only when Enter was the key; a mouse click leaves the tab
    // as it is.
    if (ultimaTecla_ == regrasCamposEnter)
        visao_.MostrarAba(catalogoFat::abaSugestaoVenda);
}

void TRegrasCamposFaturamento::CBEtiquetaVolumeClick()
{
    const bool etiqueta = marcado(u"CBEtiquetaVolume"_s);
    for (const char* c : {"EVenda", "EDevTrans", "BtVenda", "BtDevTrans"})
        visao_.Habilitar(regrasCamposNome(c), etiqueta);
    // Turning the labels off also empties both file names, so no label file stays behind a
    // disabled field.
    if (!etiqueta) {
        visao_.DefinirTexto(u"EVenda"_s, {});
        visao_.DefinirTexto(u"EDevTrans"_s, {});
    }
}

// --- Buttons ------------------------------------------------------------------

void TRegrasCamposFaturamento::SpeedButton1Click()
{
    visao_.AbrirTela(u"CadTipoDoc"_s);
}

void TRegrasCamposFaturamento::SpeedButton4Click()
{
    visao_.AbrirContasCaixa();
}

namespace {

void regrasCamposEscolheRave(IVisaoParametrosFaturamento& Visao, const QString& Campo)
{
    // The field is emptied before the dialog opens, so cancelling or choosing an invalid file
    // leaves it blank, not with its former name.
    Visao.DefinirTexto(Campo, {});
    const QString arquivo = Visao.EscolherArquivo(u"Somente arquivos rave|*.rav"_s);
    if (arquivo.isEmpty())
        return;
    if (TRegrasCamposFaturamento::FArquivoRaveValido(arquivo))
        Visao.DefinirTexto(Campo, arquivo);
    else
        TMessageUtil::MostrarInformacao(
            u"Arquivo rave inválido.\rInforme o arquivo do tipo rave(*.rav) para prosseguir."_s);
}

}  // namespace

void TRegrasCamposFaturamento::BtVendaClick()
{
    regrasCamposEscolheRave(visao_, u"EVenda"_s);
}

void TRegrasCamposFaturamento::BtDevTransClick()
{
    regrasCamposEscolheRave(visao_, u"EDevTrans"_s);
}

void TRegrasCamposFaturamento::BitBtn1Click()
{
    visao_.Mostrar(u"PnlInfo"_s, true);
}

void TRegrasCamposFaturamento::BitBtn2Click()
{
    visao_.Mostrar(u"PnlInfo"_s, false);
}

void TRegrasCamposFaturamento::btnCaminhoVersoesClick()
{
    // The dialog opens at the current folder mapped to this machine, or at its default when the
    // field is empty. Cancelling keeps the path; a chosen folder gets its checks and final
    // backslash from FValidaCaminhoVersoes.
    const QString atual = visao_.Texto(u"edtCaminhoVersoes"_s).trimmed();
    const QString pasta = visao_.EscolherPasta(u"Selecione o caminho das novas versões."_s,
                                               atual.isEmpty() ? QString() : caminhos::mapearCaminho(atual));
    if (!pasta.isEmpty())
        visao_.DefinirTexto(u"edtCaminhoVersoes"_s, pasta);
}

void TRegrasCamposFaturamento::PLiberaDowngrade()
{
    // Three steps must succeed before anything is stored: the user confirms, a release screen is
    // registered, and the administrator grants it. The first that fails ends the routine with the
    // parameter unchanged.
    if (!TMessageUtil::Perguntar(
            u"Ao liberar o downgrade de versão, o sistema irá verificar se a versão disponível \r"
            u"no caminho de versões é anterior a atual e irá substituir a versão pela mais antiga. \r"
            u"Este processo ficará liberado por dois dias.\r"
            u"Confirma a liberação de downgrade de versão."_s))
        return;
    ILiberacaoAdministrador* liberacao = Registro<ILiberacaoAdministrador>::atual();
    if (!liberacao) {
        TMessageUtil::MostrarAlerta(u"Rotina não implementada!"_s);
        return;
    }
    if (!liberacao->SolicitaLiberacao(u"DOWNGRADE"_s, true))
        return;
    // Stored at once: the executable swap reads it at the next start.
    TParametrosBO::getInstancia(conexao_)->GravaParaDiv(u"DATADOWNGRADE"_s, u"D"_s,
                                                        relogio::hoje().toString(u"dd/MM/yyyy"_s), conexao_);
    TMessageUtil::MostrarInformacao(u"Downgrade liberado com sucesso!"_s);
}

void TRegrasCamposFaturamento::PConfiguraEnvioEmail()
{
    visao_.ConfigurarEnvioEmail();
}

void TRegrasCamposFaturamento::btnVideoTreiClick()
{
    // One handler covers both the search for the address and its opening, so a failure in either
    // becomes a message and the screen stays open.
    try {
        QString url;
        PRetornaVideoTreinamento(conexao_, u"CDPAFA"_s, url);
        visao_.AbrirUrl(url);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao tentar abrir a URL do vídeo\r"_s + MensagemDe(e));
    }
}

// --- Versions folder ------------------------------------------------------------

void TRegrasCamposFaturamento::CarregaCaminhoVersoes()
{
    visao_.DefinirTexto(u"edtCaminhoVersoes"_s, TVersoescabDao::PrimeiroCaminhoVersoes(conexao_));
}

void TRegrasCamposFaturamento::PGravaCaminhoVersoes(TSQLConnection* Conexao)
{
    // An error here is shown and goes no further, so the engine that calls this is not told of it
    // and carries on.
    try {
        TVersoescabDao::GravaCaminhoVersoes(Conexao, visao_.Texto(u"edtCaminhoVersoes"_s));
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao gravar caminho de novas versões: "_s + MensagemDe(e));
    }
}
