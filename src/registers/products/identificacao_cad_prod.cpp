/*
 * Checks the identification fields of the product register and fills in what depends on them:
 * code, production indicator, references, descriptions, group, units, manufacturer and places.
 * Handlers read and write the form through ctx_.Visao by control name, ask consultas_ for database
 * answers and hand work outside this topic to rotinas_. Most fields pair an Exit handler, which
 * acts when Enter was the leaving key, with an Exit2 check that answers false after a refusal. The
 * focus on BtOk tells a check that it runs for the confirmation. Lookup lists keep their keys in
 * chavesBuscas_, which must be filled before a code can select its entry.
 */
#include "registers/products/identificacao_cad_prod.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/precos/markup_bo.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/gtin_controller.h"

#include <QColor>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs parallel to kIdentSemAcentos: the character at position i here is replaced by the one at
// position i there, so both strings must keep the same length and order. The last pair turns the
// euro sign into C.
const QString kIdentAcentos = u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€"_s;
const QString kIdentSemAcentos = u"aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC"_s;
// These characters are dropped without a replacement. QChar(31), a control character with no
// visible form, is appended separately because it could not be seen inside the literal.
const QString kIdentRemovidos = u"&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~|“”"_s + QChar(31);

const QString kIdentTiposProd = u"TPIS"_s;

// The failure of a read, as the register reports it: a prefix, the
// driver's text, a carriage return and the failure's class name.
[[noreturn]] void identFalha(const QString& Prefixo, const std::exception& e)
{
    // Every path throws, which is why the functions that call this at the end of a catch block
    // need no return value after it.
    throw Exception(Prefixo + MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
}

// Qt reports the main Enter key and the one on the numeric keypad as two different codes, and both
// count as Enter here.
bool identTeclaEnter(int Tecla)
{
    return Tecla == Qt::Key_Return || Tecla == Qt::Key_Enter;
}

// The code edits with a register button beside them: the button and the
// status-bar hint written on entering the edit.
struct TBotaoCadastroIdent {
    const char16_t* Campo;
    const char16_t* Botao;
    const char16_t* Dica;
};
// CodLocalizacao and CodLocal share one button, and IncluiCadastroClick decides which register it
// opens. An empty hint, as for CodFamilia, makes CodigoEnter leave the status bar as it is.
constexpr TBotaoCadastroIdent kIdentBotoes[] = {
    {u"CodGrupo", u"BtIncluiGrupo", u"Clique no botão ao lado ou aperte F2 para incluir um Grupo."},
    {u"CodSubGrupo", u"BtIncluiSubGrupo", u"Clique no botão ao lado ou aperte F2 para incluir um Sub-grupo."},
    {u"CodFamilia", u"btIncluiFamilia", u""},
    {u"CodFabric", u"BtIncluiFabric", u"Clique no botão ao lado ou aperte F2 para incluir um Fabricante."},
    {u"CodLocalizacao", u"btnIncluirLocal", u"Clique no botão ao lado ou aperte F2 para incluir uma Localização."},
    {u"CodLocal", u"btnIncluirLocal", u"Clique no botão ao lado ou aperte F2 para incluir um Local."},
};

// The pointer leads into the constant table, so the caller does not own it. A field without a
// register button gives nullptr, which CodigoEnter and TeclaF2 both test.
const TBotaoCadastroIdent* identBotaoDoCampo(const QString& Campo)
{
    for (const TBotaoCadastroIdent& b : kIdentBotoes)
        if (Campo == QStringView(b.Campo))
            return &b;
    return nullptr;
}

// Missing parameters count as 0. A value above 0 selects CodLocal and the CdLocalProd register;
// otherwise CodLocalizacao and CdLocProd are used.
int identContEstoqueLocal(TSQLConnection* Conexao)
{
    const auto paratlm = TParametrosBO::getInstancia(Conexao)->RetornaParatlm();
    return paratlm ? paratlm->GetContestoquelocal() : 0;
}

}  // namespace

TIdentificacaoCadProd::TIdentificacaoCadProd(TContextoCadProd& Contexto, IRotinasIdentificacaoCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas), consultas_(Contexto.Conexao)
{
}

// Separates the two uses of the Exit2 checks. With the focus on BtOk they run for the confirmation
// and must not carry the focus on to the next field; otherwise the user is moving through the
// form.
bool TIdentificacaoCadProd::confirmando() const
{
    return ctx_.Visao.Focado() == u"BtOk"_s;
}

bool TIdentificacaoCadProd::podeFocar(const QString& Campo) const
{
    return ctx_.Visao.Visivel(Campo) && ctx_.Visao.Habilitado(Campo);
}

// The page is brought up before podeFocar is asked and the focus is set. The answer is false in
// all cases, so a check can warn and fail in one return statement. Limpar decides whether the
// typed text is lost or kept for correction.
bool TIdentificacaoCadProd::recusar(const QString& Campo, const QString& Mensagem, bool Limpar, const QString& Pagina)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    IVisaoCadProd& v = ctx_.Visao;
    if (!Pagina.isEmpty())
        v.MostrarAba(Pagina);
    if (Limpar)
        v.DefinirTexto(Campo, QString());
    if (podeFocar(Campo))
        v.Focar(Campo);
    return false;
}

// A field is mandatory when its setting for the PRODUTO table is exactly 1; Campo is the name used
// by the settings, such as GRUPO, and not the name of the control.
bool TIdentificacaoCadProd::obrigatorio(const QString& Campo) const
{
    return TParametrosBO::getInstancia(ctx_.Conexao)
               ->RetornaCamposObrigatorios(u"PRODUTO"_s, Campo)
               ->GetObrigatorio() == 1;
}

// Needs both settings at once, and missing parameters answer false. When it holds, FValidaFamilia
// makes the family mandatory and BuscaEnter proposes the first family of the list.
bool TIdentificacaoCadProd::PermiteGradeBaixar()
{
    const auto paracad = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
    return paracad && paracad->GetDadosoftalmologicoscli() == u"S"_s && paracad->GetGravarreceitas() == u"P"_s;
}

// ---------------------------------------------------------------- product code

void TIdentificacaoCadProd::CodProdExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (ctx_.Estado.SaiuComEnter()) {
        // The code is handed over first as typed; CodProdExit2 hands it over again once it has
        // been padded and given the branch digits.
        rotinas_.DefinirCodigoPendente(v.Texto(u"CodProd"_s));
        CodProdExit2();
        if (rotinas_.FUsaSTNaSaidaPorUF())
            rotinas_.CarregaSTPorUF();
        rotinas_.PVerificaProdutoBaixarSped();
        rotinas_.ZerarTeclaPressionada();
    }
    // Read after the check, so the title shows the completed code and the description that was
    // loaded. This part runs whichever key left the field.
    const QString codigo = v.Texto(u"CodProd"_s);
    const QString descricao = v.Texto(u"Descricao"_s);
    if (!codigo.trimmed().isEmpty() || !descricao.trimmed().isEmpty())
        v.DefinirTitulo(u"Cadastro de Produtos - "_s + codigo + u" - "_s + descricao);
    rotinas_.PHabilitaGradeServico();
}

bool TIdentificacaoCadProd::CodProdExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    // CodProd is closed once a product has been loaded for alteration, so a later call, such as
    // one from the confirmation, passes here without loading the data a second time.
    if (!v.Habilitado(u"CodProd"_s))
        return true;
    QString codigo = v.Texto(u"CodProd"_s).trimmed();
    if (codigo.isEmpty())
        return recusar(u"CodProd"_s, u"Código não pode ficar em branco."_s, false);
    // The code is padded to 6 digits before the branch digits replace its start. With branch 12
    // and typed code 45, the padded 000045 becomes 120045 in mode 1 (two branch digits) and 200045
    // in mode 3 (the second branch digit). Other modes keep 000045.
    codigo = FStrZero(codigo, 6);
    const QString filial = ValoresLogin().FilialLogada;
    if (e.ModoCodigoProduto == 1)
        codigo = filial.left(2) + codigo.mid(2, 4);
    else if (e.ModoCodigoProduto == 3)
        codigo = filial.mid(1, 1) + codigo.mid(1, 5);
    v.DefinirTexto(u"CodProd"_s, codigo);
    rotinas_.DefinirCodigoPendente(codigo);

    const std::optional<QString> tipo = consultas_.TipoProdDoProduto(codigo);
    // No type means that no product has this code. That is what an inclusion needs, while the
    // other modes require an existing product and empty the field.
    if (!tipo) {
        if (e.Inclusao())
            return true;
        return recusar(u"CodProd"_s, u"Código não cadastrado."_s, true);
    }
    const bool servico = *tipo == u"S"_s;
    v.Mostrar(u"GroupBoxAtividadeNfse"_s, servico);
    if (servico)
        v.Habilitar(u"GroupBoxAtividadeNfse"_s, true);
    // From here on the code exists, so an inclusion ends before PMostraDados could put the other
    // product's data on the form.
    if (e.Inclusao())
        return recusar(u"CodProd"_s, u"Código já cadastrado."_s, true);

    rotinas_.PMostraDados();
    if (e.Exclusao())
        rotinas_.PExclui();
    if (e.Consulta()) {
        // modoConsulta closes the fields, so the three controls that stay usable during a
        // consultation are opened after it; in the reverse order they would be closed again.
        modoConsulta();
        v.Habilitar(u"dbgPerfilImposto"_s, true);
        v.Habilitar(u"OutrosFornecedores"_s, true);
        v.Habilitar(u"BtIncluirFoto"_s, true);
        return true;
    }
    if (e.Alteracao()) {
        // The general opening of the fields comes first, and the narrower rules for units and IPI
        // follow so that they have the last word on their own controls.
        rotinas_.PCamposEnabled();
        PHabilitaOutrasUnidades(codigo);
        // False keeps the conversion factor and the M/D letter of the loaded product; true would
        // empty them when the rule closes those fields.
        PRegraUnidades(false);
        // Besides protecting the key of the loaded product, the closed field is a signal:
        // ReferenciaExit validates the reference during an alteration only when CodProd is closed.
        v.Habilitar(u"CodProd"_s, false);
        rotinas_.VerificaUnidades();
        v.Focar(u"TipoProd"_s);
        v.Habilitar(u"BtAnterior"_s, false);
        v.Habilitar(u"BtProximo"_s, false);
        regraIPI();
    }
    return true;
}

// The consultation state of a product found: OK closed, export open, the
// rights, the fields closed, the focus on Cancel.
void TIdentificacaoCadProd::modoConsulta()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.Habilitar(u"BtOk"_s, false);
    v.Habilitar(u"btExportar"_s, true);
    rotinas_.PTestaPermissao();
    rotinas_.PCamposNaoEnabled();
    v.Focar(u"BtCancelar"_s);
    rotinas_.MarcarRegistroCarregado();
    // Set after PCamposNaoEnabled, so the user's right to the cost price (level 5, letter C)
    // decides the state of this control even though the other fields are closed.
    v.Habilitar(u"CalculaCusto"_s, FPermiteAlterarPreco(5));
}

// Drives the form as a user would. The consultation button is clicked before the code is written,
// because CodProdExit2 branches on the form's mode. The check is called directly, so no Enter key
// is needed, and the focus ends on BtAlt instead of the BtCancelar chosen by modoConsulta.
void TIdentificacaoCadProd::PConsultaProduto(const QString& Codigo)
{
    IVisaoCadProd& v = ctx_.Visao;
    v.Clicar(u"BtCons"_s);
    v.DefinirTexto(u"CodProd"_s, Codigo);
    CodProdExit2();
    rotinas_.MostrarJanela();
    v.Focar(u"BtAlt"_s);
}

// ---------------------------------------------------------------- production indicator

int TIdentificacaoCadProd::FIndiceTipoProd() const
{
    const QString tipo = ctx_.Visao.Texto(u"TipoProd"_s).toUpper();
    // The length test comes first because indexOf finds an empty string, and also TP, at position
    // 0, which would pass for T. A single letter outside the four gives -1, meaning no row is
    // selected.
    if (tipo.size() != 1)
        return -1;
    return static_cast<int>(kIdentTiposProd.indexOf(tipo));
}

// The IPI fields open only for own production and imports; the rate and
// value only while the product has no tax profile to take them from.
void TIdentificacaoCadProd::regraIPI()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString tipo = v.Texto(u"TipoProd"_s).trimmed().toUpper();
    const QStringList taxa = {u"AliqIPI"_s, u"ValorIPI"_s, u"LabelIPI"_s, u"lbValorIPI"_s};
    const QStringList enquadramento = {u"LabelEnquad"_s, u"CodEnquad"_s, u"DescEnquad"_s};
    if (tipo != u"P"_s && tipo != u"I"_s) {
        for (const QString& c : {u"AliqIPI"_s, u"ValorIPI"_s, u"CodEnquad"_s, u"DescEnquad"_s})
            v.DefinirTexto(c, QString());
        for (const QString& c : taxa + enquadramento)
            v.Habilitar(c, false);
        return;
    }
    const bool obrigaPerfil =
        TParametrosBO::getInstancia(ctx_.Conexao)->RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto();
    // Rate and value open when profiles are not mandatory and the product has none. Either
    // condition failing closes them, while the classification fields below open in both cases.
    const bool abreTaxa = !obrigaPerfil && rotinas_.PerfisImpostoVazios();
    for (const QString& c : taxa)
        v.Habilitar(c, abreTaxa);
    for (const QString& c : enquadramento)
        v.Habilitar(c, true);
}

// Copies the letter of the selected row into the edit, so row 2 writes I. The focus then moves on,
// except after Enter, Esc or an arrow key: arrows merely browse the list, and advancing would take
// the user out of it.
void TIdentificacaoCadProd::MostraTipoProdClick()
{
    const int i = ctx_.Visao.Indice(u"MostraTipoProd"_s);
    if (i >= 0 && i < kIdentTiposProd.size())
        ctx_.Visao.DefinirTexto(u"TipoProd"_s, kIdentTiposProd.mid(i, 1));
    const int tecla = ctx_.Estado.TeclaPressionada;
    if (!identTeclaEnter(tecla) && tecla != Qt::Key_Escape && tecla != Qt::Key_Up && tecla != Qt::Key_Down)
        rotinas_.FocarProximo();
}

// Proposes T, row 0, when the user arrives with Enter and no indicator has been given. An existing
// indicator is left alone, and so is the list when it was reached by other means.
void TIdentificacaoCadProd::MostraTipoProdEnter()
{
    if (!ctx_.Estado.SaiuComEnter() || !ctx_.Visao.Texto(u"TipoProd"_s).trimmed().isEmpty())
        return;
    rotinas_.AbrirLista(u"MostraTipoProd"_s);
    ctx_.Visao.DefinirIndice(u"MostraTipoProd"_s, 0);
    ctx_.Visao.DefinirTexto(u"TipoProd"_s, u"T"_s);
}

// Brings the controls that depend on the indicator into line: IPI, ISS, service activity,
// write-off product, pesticide data, zero price and item genre. Two cases take the ISS branch: a
// service, or any indicator when the parameters allow ISS on products.
void TIdentificacaoCadProd::TipoProdChange()
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    const QString tipo = v.Texto(u"TipoProd"_s).trimmed().toUpper();
    // Outside editing, or with a blank indicator, just the list selection is cleared. The
    // dependent fields keep their state, so displaying a product does not empty any of them from
    // here.
    if (tipo.isEmpty() || !e.Editando()) {
        v.DefinirIndice(u"MostraTipoProd"_s, -1);
        return;
    }
    v.DefinirIndice(u"MostraTipoProd"_s, FIndiceTipoProd());
    regraIPI();

    const auto paranf = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParanf();
    const bool issEmProduto = paranf && paranf->GetPermiteprodbaseissqn() == u"S"_s;
    const bool servico = tipo == u"S"_s;
    const QStringList agrotoxico = {u"ckAgrotoxico"_s, u"lblCodigoMAPA"_s, u"lblCodigoEmbalagem"_s,
                                    u"lblTipoMatEmbalagem"_s, u"cbxTipoMatEmbalagem"_s};
    if (!servico && !issEmProduto) {
        v.Mostrar(u"GroupBoxAtividadeNfse"_s, false);
        v.Habilitar(u"GroupBoxAtividadeNfse"_s, false);
        v.Habilitar(u"AliqISS"_s, false);
        v.Habilitar(u"LabelISS"_s, false);
        // The write-off product is reopened only on a form that is really being edited; a record
        // merely shown or consulted keeps it closed.
        if (!e.Mostrado() && !e.Consulta())
            for (const QString& c : {u"Label21"_s, u"CodProdBaixa"_s, u"btProdBaixa"_s, u"MostraProdutoBaixa"_s})
                v.Habilitar(c, true);
        for (const QString& c : agrotoxico)
            v.Habilitar(c, true);
    } else {
        v.Habilitar(u"AliqISS"_s, true);
        v.Habilitar(u"LabelISS"_s, true);
        // A write-off product cannot accompany this kind of item, so code and description are
        // emptied before being closed rather than left with values out of the user's reach.
        for (const QString& c : {u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s}) {
            v.DefinirTexto(c, QString());
            v.Habilitar(c, false);
        }
        v.Habilitar(u"btProdBaixa"_s, false);
        v.Mostrar(u"GroupBoxAtividadeNfse"_s, true);
        v.DefinirTexto(u"ckAgrotoxico"_s, u"N"_s);
        for (const QString& c : agrotoxico)
            v.Habilitar(c, false);
        v.Habilitar(u"GroupBoxAtividadeNfse"_s, true);
    }
    const bool precoZero = servico && e.Editando();
    v.Habilitar(u"AceitaPrecoZero"_s, precoZero);
    v.Habilitar(u"VlrCobrarOper"_s, precoZero);
    // Changing from S to P without ISS on products empties the rate too; otherwise the rate typed
    // for the service would remain in a closed field.
    if (!servico && !issEmProduto) {
        v.DefinirTexto(u"AliqISS"_s, QString());
        v.Habilitar(u"AliqISS"_s, false);
        v.Mostrar(u"GroupBoxAtividadeNfse"_s, false);
    } else {
        v.DefinirTexto(u"CodGeneroItem"_s, u"00"_s);
        v.Habilitar(u"AliqISS"_s, e.Editando());
        v.Mostrar(u"GroupBoxAtividadeNfse"_s, true);
        v.Habilitar(u"GroupBoxAtividadeNfse"_s, true);
    }
    rotinas_.PVisibilidadeServico();
    PAtualizaGeneroItem();
}

// Derives the genre from scratch, starting with a blank. A service gets 00; otherwise a
// classification of at least 8 characters gives its first two, so 84713012 yields 84. A shorter
// one leaves the genre blank.
void TIdentificacaoCadProd::PAtualizaGeneroItem()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirTexto(u"CodGeneroItem"_s, QString());
    if (v.Texto(u"TipoProd"_s).trimmed().toUpper() == u"S"_s) {
        v.DefinirTexto(u"CodGeneroItem"_s, u"00"_s);
        return;
    }
    const QString ncm = v.Texto(u"MostraClassific"_s).trimmed();
    if (ncm.size() > 7)
        v.DefinirTexto(u"CodGeneroItem"_s, ncm.left(2));
}

// Services and kit headers have no further sale units. The service test comes first, so the kit
// query is skipped when the indicator already decides.
void TIdentificacaoCadProd::PHabilitaOutrasUnidades(const QString& Codigo)
{
    const bool servico = ctx_.Visao.Texto(u"TipoProd"_s).trimmed().toUpper() == u"S"_s;
    ctx_.Visao.Habilitar(u"BtUnidSaida"_s, !servico && !rotinas_.FEhKitCabecalho(Codigo));
}

// A blank indicator passes, and so does a closed field. A valid one updates the list, and a
// service loses its write-off product and its sale units. The genre is worked out again at the
// end, so it follows the accepted indicator.
bool TIdentificacaoCadProd::TipoProdExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!v.Habilitado(u"TipoProd"_s))
        return true;
    const QString tipo = v.Texto(u"TipoProd"_s).trimmed().toUpper();
    if (!tipo.isEmpty()) {
        // One letter of the four: "TP" and the like are no indicator.
        if (tipo.size() != 1 || !kIdentTiposProd.contains(tipo)) {
            v.DefinirIndice(u"MostraTipoProd"_s, -1);
            return recusar(u"TipoProd"_s, u"Tipo de produto inválido."_s, true);
        }
        v.DefinirIndice(u"MostraTipoProd"_s, FIndiceTipoProd());
    }
    const bool servico = tipo == u"S"_s;
    if (servico) {
        for (const QString& c : {u"CodProdBaixa"_s, u"MostraProdutoBaixa"_s}) {
            v.DefinirTexto(c, QString());
            v.Habilitar(c, false);
        }
        v.Habilitar(u"btProdBaixa"_s, false);
        // The user is told before the units are discarded. This does not refuse the indicator: the
        // check goes on and answers true.
        if (rotinas_.PossuiUnidadesVenda()) {
            TMessageUtil::MostrarAlerta(u"Serviços não podem ter múltiplas unidades cadastradas."_s);
            rotinas_.DescartaUnidadesVenda();
        }
    }
    v.Habilitar(u"BtUnidSaida"_s, !servico);
    // The jump to TipoProduto needs a filled indicator and Enter as the leaving key, and it is
    // skipped during the confirmation, where moving the focus would make confirmando() answer
    // false for the checks that follow.
    if (!confirmando() && !tipo.isEmpty() && ctx_.Estado.SaiuComEnter()) {
        v.MostrarAba(u"DadosIniciais"_s);
        v.Focar(u"TipoProduto"_s);
    }
    PAtualizaGeneroItem();
    return true;
}

void TIdentificacaoCadProd::TipoProdExit()
{
    if (ctx_.Estado.SaiuComEnter())
        TipoProdExit2();
}

// ---------------------------------------------------------------- references

QString TIdentificacaoCadProd::FReferencia(const QString& Codigo)
{
    // Builds a 13-digit code in the EAN-13 manner: 7, the product code padded to 11 digits, then a
    // check digit. Code 123 gives 700000000123; with weights 1 and 3 alternating from the left the
    // sum is 7 + 3 + 2 + 9 = 21, the check digit is 9 and the result is 7000000001239.
    const QString base = u"7"_s + FStrZero(Codigo.trimmed(), 11);
    int soma = 0;
    for (int i = 0; i < base.size(); ++i) {
        // A code containing a letter cannot take part in the sum, so it raises an exception
        // instead of producing a reference.
        if (!base.at(i).isDigit())
            throw Exception(u"'"_s + Codigo + u"' não é um valor inteiro válido."_s);
        const int digito = base.at(i).digitValue();
        soma += (i % 2 == 0) ? digito : digito * 3;
    }
    // The outer remainder handles sums that are multiples of 10: for 30 the subtraction gives 10,
    // which must become the single digit 0.
    const int verificador = (10 - soma % 10) % 10;
    return base + QString::number(verificador);
}

// Depends on the product code alone and replaces whatever reference is in the field. Without a
// code there is nothing to derive it from, so the user gets a message and the field is kept.
void TIdentificacaoCadProd::CalculaReferenciaClick()
{
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    if (codigo.isEmpty()) {
        TMessageUtil::MostrarInformacao(u"Válido somente na alteração."_s);
        return;
    }
    ctx_.Visao.DefinirTexto(u"Referencia"_s, FReferencia(codigo));
}

// Turns a reference into a product code and leaves it as the pending code, which the caller
// follows with PMostraDados. Depending on the parameter, the search receives the whole branch as
// prefix, its second character, or an empty prefix.
bool TIdentificacaoCadProd::FLocalizaPorReferencia(const QString& Referencia)
{
    const auto paracad = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
    const QString modo = paracad ? paracad->GetCodempresaprod() : QString();
    const QString filial = ValoresLogin().FilialLogada;
    QString prefixo;
    if (modo == u"S"_s)
        prefixo = filial;
    else if (modo == u"E"_s)
        prefixo = filial.mid(1, 1);
    QString codigo = consultas_.CodigoPorReferencia(Referencia, prefixo);
    if (codigo.isEmpty()) {
        // Second attempt: the typed reference may have been replaced by another, so the current
        // one is fetched and searched with the same prefix. Only when this also finds nothing is
        // the user warned.
        QString atual;
        classproduto::TClassProdutoDAO::RetornaReferenciaAtual(ctx_.Conexao, Referencia, atual);
        if (!atual.trimmed().isEmpty())
            codigo = consultas_.CodigoPorReferencia(atual.trimmed(), prefixo);
    }
    if (!codigo.isEmpty()) {
        rotinas_.DefinirCodigoPendente(codigo);
        return true;
    }
    TMessageUtil::MostrarAlerta(u"Código não encontrado."_s);
    ctx_.Visao.Focar(u"Referencia"_s);
    return false;
}

// The field has two uses. While a product is being edited the reference is validated; while no
// product is loaded it serves as a search key that finds and shows one.
void TIdentificacaoCadProd::ReferenciaExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    if (!e.SaiuComEnter())
        return;
    // An alteration with CodProd still open has no product loaded yet, so the text is a search key
    // and the duplicate and mandatory checks would be out of place.
    if (e.Inclusao() || (e.Alteracao() && !v.Habilitado(u"CodProd"_s)))
        ReferenciaExit2();
    const QString referencia = v.Texto(u"Referencia"_s).trimmed();
    // The search needs an empty product code, so leaving this field never replaces a product
    // already on the form.
    if (e.Inclusao() || !v.Texto(u"CodProd"_s).trimmed().isEmpty() || referencia.isEmpty())
        return;
    if (!FLocalizaPorReferencia(referencia))
        return;
    rotinas_.PMostraDados();
    if (e.Alteracao()) {
        rotinas_.PCamposEnabled();
        v.Focar(u"Referencia"_s);
        v.Habilitar(u"CodProd"_s, false);
    } else if (e.Consulta()) {
        modoConsulta();
    }
}

// Checks in order: duplicates, mandatory field, the Farmácia Popular rule and GTIN validity. The
// first failure ends the check. The field is emptied for a duplicate and for an invalid GTIN.
bool TIdentificacaoCadProd::ReferenciaExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO* parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    const QString referencia = v.Texto(u"Referencia"_s).trimmed();
    const QString codProd = v.Texto(u"CodProd"_s).trimmed();
    const auto parafat = parametros->RetornaParafat();
    if (parafat && parafat->GetRepetirref() == u"N"_s && !referencia.isEmpty()) {
        const QString outro = consultas_.PrimeiroComReferencia(referencia);
        // Finding the product's own code is no duplicate; without this comparison an alteration
        // would refuse the reference the product already has.
        if (!outro.isEmpty() && outro != codProd)
            return recusar(u"Referencia"_s, u"Referência já informada."_s, true);
    }
    if (referencia.isEmpty() && obrigatorio(u"REFERENCIA"_s))
        return recusar(u"Referencia"_s, u"Código de referência não pode ficar em branco."_s, false);
    if (referencia.isEmpty() && v.Texto(u"UsaFarmaciaPopular"_s) == u"S"_s && !rotinas_.FValidaFarmaciaPopular())
        return false;
    const QString filial = ValoresLogin().FilialLogada;
    // The reference is checked as a GTIN only when NF-e is in use, the branch parameter is 1 and
    // neither the manufacturer reference nor the grid reference is set to be used in its place.
    // RefFabricanteExit2 covers the manufacturer case.
    if (ctx_.Estado.UsaNFe &&
        parametros->RetornaParaDivEmp(filial, u"ENVIARSEMGTIN"_s)->GetCampoInteger() == 1) {
        const auto paranfe = parametros->RetornaParanfe(filial);
        if (paranfe->GetUsarreffabricante() != u"S"_s && paranfe->GetUsarrefgrade() != u"S"_s &&
            !TGTINController::get()->FValidaGTIN(referencia, true)) {
            v.MostrarAba(u"DadosIniciais"_s);
            v.DefinirTexto(u"Referencia"_s, QString());
            v.Focar(u"Referencia"_s);
            return false;
        }
    }
    return true;
}

void TIdentificacaoCadProd::RefFabricanteExit()
{
    if (ctx_.Estado.Editando() && ctx_.Estado.SaiuComEnter())
        RefFabricanteExit2();
}

// E-commerce access has the same effect as the two settings: the manufacturer reference must then
// be unique and cannot be blank, whatever the parameters say.
bool TIdentificacaoCadProd::RefFabricanteExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO* parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    const QString ref = v.Texto(u"RefFabricante"_s).trimmed();
    const bool ecommerce = ctx_.Estado.AcessoECommerce;
    const auto parafat = parametros->RetornaParafat();
    if (((parafat && parafat->GetRepetirreffabric() == u"N"_s) || ecommerce) && !ref.isEmpty()) {
        const QString outro = consultas_.PrimeiroComRefFabricante(ref);
        if (!outro.isEmpty() && outro != v.Texto(u"CodProd"_s).trimmed())
            return recusar(u"RefFabricante"_s, u"Referência de fabricante já informada no produto "_s + outro, true);
    }
    if (ref.isEmpty() && (ecommerce || obrigatorio(u"REFERENCIAFABRICANTE"_s)))
        return recusar(u"RefFabricante"_s, u"Referência de fabricante não pode ficar em branco."_s, true);
    const QString filial = ValoresLogin().FilialLogada;
    // Counterpart of the GTIN check in ReferenciaExit2: when the branch uses the manufacturer
    // reference, that check is skipped there and made here, so one of the two fields is validated
    // and not both.
    if (ctx_.Estado.UsaNFe && parametros->RetornaParaDivEmp(filial, u"ENVIARSEMGTIN"_s)->GetCampoInteger() == 1 &&
        parametros->RetornaParanfe(filial)->GetUsarreffabricante() == u"S"_s &&
        !TGTINController::get()->FValidaGTIN(ref, true)) {
        v.MostrarAba(u"DadosIniciais"_s);
        v.DefinirTexto(u"RefFabricante"_s, QString());
        v.Focar(u"RefFabricante"_s);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- descriptions

bool TIdentificacaoCadProd::VerificaCaracteresInvalidos(const QString& Campo, QChar Tecla)
{
    // The main description may hold quotation marks and apostrophes, which the other fields
    // refuse. True means that the key must be rejected, the opposite sense of the Exit2 checks.
    static const QString principal = u"<>"_s;
    static const QString outras = u"\"'<>"_s;
    const QString& recusados = Campo == u"Descricao"_s ? principal : outras;
    if (!recusados.contains(Tecla))
        return false;
    TMessageUtil::MostrarInformacao(
        u"O caractere digitado não pode ser inserido neste campo, pois ele é considerado \rinválido para a "
        u"geração de arquivos XML, como a NF-e e a integração OFF-Line. "_s);
    return true;
}

// One replacement pass merely halves a run of spaces: four become two, and the next pass makes
// them one. Hence the loop, which ends when no pair is left.
QString TIdentificacaoCadProd::FTiraEspacosDuplos(const QString& Texto)
{
    QString t = Texto.trimmed();
    while (t.contains(u"  "_s))
        t.replace(u"  "_s, u" "_s);
    return t;
}

// Accented letters are exchanged by position and the listed symbols vanish, while other characters
// pass unchanged. Removing a symbol can leave two spaces together: "Café & Chá" becomes "Cafe
// Cha", which is why PLimpaDescricao collapses the spaces afterwards.
QString TIdentificacaoCadProd::FLimpaCaracteresDescricao(const QString& Texto)
{
    QString limpo;
    for (const QChar c : Texto.trimmed()) {
        const qsizetype i = kIdentAcentos.indexOf(c);
        if (i >= 0)
            limpo += kIdentSemAcentos.at(i);
        else if (!kIdentRemovidos.contains(c))
            limpo += c;
    }
    return limpo;
}

// Writes the cleaned text back and warns if characters were changed. Both sides of the comparison
// have their spaces normalised, so superfluous spaces are removed without an alert.
void TIdentificacaoCadProd::PLimpaDescricao(const QString& Campo, bool Confirmando)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString antes = FTiraEspacosDuplos(v.Texto(Campo));
    const QString depois = FTiraEspacosDuplos(FLimpaCaracteresDescricao(v.Texto(Campo)));
    v.DefinirTexto(Campo, depois);
    if (depois == antes)
        return;
    // On the confirmation the other two descriptions are cleaned under the same alert. This
    // happens only when the description being checked was itself changed, because an unchanged one
    // has already returned above.
    if (Confirmando)
        for (const QString& outro : {u"Descricao"_s, u"Descricao2"_s, u"Descricao3"_s})
            if (outro != Campo)
                v.DefinirTexto(outro, FTiraEspacosDuplos(FLimpaCaracteresDescricao(v.Texto(outro))));
    TMessageUtil::MostrarAlerta(
        u"Não é permitido utilizar nenhum dos caracteres abaixo na descrição do produto:\r"_s + kIdentRemovidos +
        kIdentAcentos +
        u"\r\rSe na descrição do produto houver algum dos caracteres citados acima, os mesmos serão removidos "
        u"antes da gravação dos dados."_s);
}

// An open field is cleaned first and tested for blank afterwards, since a description made up of
// forbidden symbols ends up empty. The focus moves to Descricao2 only when the user is not
// confirming.
bool TIdentificacaoCadProd::DescricaoExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Habilitado(u"Descricao"_s)) {
        PLimpaDescricao(u"Descricao"_s, confirmando());
        if (v.Texto(u"Descricao"_s).trimmed().isEmpty())
            return recusar(u"Descricao"_s, u"Descrição não pode ficar em branco."_s, false);
        if (!confirmando()) {
            v.MostrarAba(u"DadosIniciais"_s);
            v.Focar(u"Descricao2"_s);
        }
    }
    // This test also covers a closed description. FValidaCaracteresArquivo answers true when the
    // text must be refused, so the result is inverted here.
    if (FValidaCaracteresArquivo(v.Texto(u"Descricao"_s), u"Descrição"_s)) {
        v.Focar(u"Descricao"_s);
        return false;
    }
    return true;
}

void TIdentificacaoCadProd::DescricaoExit()
{
    if (ctx_.Estado.SaiuComEnter())
        DescricaoExit2();
}

void TIdentificacaoCadProd::Descricao2Exit()
{
    if (ctx_.Estado.SaiuComEnter())
        PLimpaDescricao(u"Descricao2"_s, false);
}

void TIdentificacaoCadProd::Descricao3Exit()
{
    if (ctx_.Estado.SaiuComEnter())
        PLimpaDescricao(u"Descricao3"_s, false);
}

// ---------------------------------------------------------------- group, subgroup, family

void TIdentificacaoCadProd::CodGrupoExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!ctx_.Estado.SaiuComEnter())
        return;
    v.DefinirStatus(1, QString());
    const QString codigo = v.Texto(u"CodGrupo"_s).trimmed();
    if (!codigo.isEmpty()) {
        // The group is looked up with its 3-digit code, so a typed 7 is searched as 007, and the
        // edit receives the code as the record holds it.
        const std::optional<TCodigoDescricaoCadProd> grupo = consultas_.Grupo(FStrZero(codigo, 3));
        if (!grupo) {
            TMessageUtil::MostrarAlerta(u"Não existem grupos cadastrados com esse código."_s);
            v.DefinirTexto(u"CodGrupo"_s, QString());
            v.Focar(u"CodGrupo"_s);
            return;
        }
        v.DefinirTexto(u"CodGrupo"_s, grupo->Codigo);
        v.DefinirTexto(u"MostraGrupo"_s, grupo->Descricao);
        CodGrupoChange();
        // The subgroup is kept when the typed group is the one stored for the product. With
        // another group it would belong to the wrong parent, so it is emptied and must be chosen
        // again.
        if (!v.Texto(u"CodSubGrupo"_s).trimmed().isEmpty() &&
            consultas_.GrupoDoProduto(v.Texto(u"CodProd"_s).trimmed()) != grupo->Codigo)
            v.DefinirTexto(u"CodSubGrupo"_s, QString());
        passoMarkupGrupo();
        return;
    }
    // A blank code opens the group search. Giving up the search is accepted unless e-commerce
    // access requires a group, in which case the focus returns to the field.
    if (const std::optional<TCodigoDescricaoCadProd> escolhido = rotinas_.LocalizaGrupo();
        escolhido && !escolhido->Codigo.trimmed().isEmpty()) {
        v.DefinirTexto(u"CodGrupo"_s, escolhido->Codigo);
        v.DefinirTexto(u"MostraGrupo"_s, escolhido->Descricao);
        CodGrupoChange();
        v.Focar(u"CodSubGrupo"_s);
    }
    if (v.Texto(u"CodGrupo"_s).trimmed().isEmpty()) {
        if (ctx_.Estado.AcessoECommerce) {
            TMessageUtil::MostrarAlerta(u"Código de grupo não pode ficar em branco."_s);
            v.Focar(u"CodGrupo"_s);
        }
        return;
    }
    passoMarkupGrupo();
}

// The group's markups become the price calculation's defaults unless the
// product has markups of its own in the logged branch.
void TIdentificacaoCadProd::passoMarkupGrupo()
{
    try {
        // Markups registered for this product in the logged branch take precedence, so the group's
        // are not even read when they exist.
        const QString produto = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
        if (TMarkupBO::getInstancia()->PossuiMarkup(produto, ValoresLogin().FilialLogada))
            return;
        const std::unique_ptr<TGruprod> grupo =
            TGruprodDao(ctx_.Conexao).RetornaGruprod(ctx_.Visao.Texto(u"CodGrupo"_s).trimmed());
        if (!grupo)
            return;
        const std::array<double, 4> markups = {grupo->GetMarkuppreco1(), grupo->GetMarkuppreco2(),
                                               grupo->GetMarkuppreco3(), grupo->GetMarkuppreco4()};
        // A sum of zero is taken as a group without markups, and markupsGrupo_ is left untouched.
        // One positive value is enough for the four to be taken together, zeros included.
        if (markups[0] + markups[1] + markups[2] + markups[3] > 0)
            markupsGrupo_ = markups;
    } catch (const std::exception& e) {
        identFalha(QString(), e);
    }
}

// Keeps the subgroup subordinate to the group: its controls open when a group is present and the
// form is not in consultation. A blank group empties the description, the subgroup and its list;
// otherwise the list is read for the new group.
void TIdentificacaoCadProd::CodGrupoChange()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString grupo = v.Texto(u"CodGrupo"_s).trimmed();
    const bool abre = !grupo.isEmpty() && !ctx_.Estado.Consulta();
    for (const QString& c : {u"CodSubGrupo"_s, u"MostraSubGrupo"_s, u"lblSubgrupo"_s})
        v.Habilitar(c, abre);
    if (grupo.isEmpty()) {
        v.DefinirTexto(u"MostraGrupo"_s, QString());
        v.DefinirTexto(u"CodSubGrupo"_s, QString());
        carregaBusca(u"MostraSubGrupo"_s, {});
        return;
    }
    carregaBusca(u"MostraSubGrupo"_s, consultas_.Subgrupos(grupo));
}

// Checks existence and the mandatory rule without opening the search or touching the subgroup,
// which CodGrupoExit does. A closed field passes, and the status hint is cleared on success.
bool TIdentificacaoCadProd::CodGrupoExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Habilitado(u"CodGrupo"_s)) {
        QString codigo = v.Texto(u"CodGrupo"_s).trimmed();
        if (!codigo.isEmpty()) {
            codigo = FStrZero(codigo, 3);
            v.DefinirTexto(u"CodGrupo"_s, codigo);
            if (!consultas_.Grupo(codigo))
                return recusar(u"CodGrupo"_s, u"Grupo não cadastrado."_s, true);
        } else if (ctx_.Estado.AcessoECommerce || obrigatorio(u"GRUPO"_s)) {
            return recusar(u"CodGrupo"_s, u"Código de grupo não pode ficar em branco."_s, false);
        }
        // A blank group left with Enter keeps the focus where it is; a filled one, or another way
        // out, leads on to the subgroup if that can take the focus.
        if (!confirmando() && (!codigo.isEmpty() || !ctx_.Estado.SaiuComEnter())) {
            v.MostrarAba(u"DadosIniciais"_s);
            if (podeFocar(u"CodSubGrupo"_s))
                v.Focar(u"CodSubGrupo"_s);
        }
    }
    v.DefinirStatus(1, QString());
    return true;
}

// The subgroup code is valid only in combination with the group, so both go to the query. A blank
// one is accepted.
bool TIdentificacaoCadProd::CodSubGrupoExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Habilitado(u"CodSubGrupo"_s)) {
        QString sub = v.Texto(u"CodSubGrupo"_s).trimmed();
        if (!sub.isEmpty()) {
            sub = FStrZero(sub, 3);
            v.DefinirTexto(u"CodSubGrupo"_s, sub);
            if (!consultas_.ExisteSubgrupo(v.Texto(u"CodGrupo"_s).trimmed(), sub))
                return recusar(u"CodSubGrupo"_s, u"Subgrupo não cadastrado para grupo."_s, true);
        }
        if (!confirmando()) {
            v.MostrarAba(u"DadosIniciais"_s);
            if (!sub.isEmpty())
                v.Focar(v.Visivel(u"ProdBloqueado"_s) ? u"ProdBloqueado"_s
                        : v.Visivel(u"CodFamilia"_s)  ? u"CodFamilia"_s
                                                      : u"Descricao"_s);
            else if (!ctx_.Estado.SaiuComEnter())
                v.Focar(u"Descricao"_s);
        }
    }
    v.DefinirStatus(1, QString());
    return true;
}

void TIdentificacaoCadProd::CodSubGrupoExit()
{
    if (ctx_.Estado.SaiuComEnter())
        CodSubGrupoExit2();
}

// A filled code is padded to 2 digits and must exist. A blank one is refused when the field is
// visible and either PermiteGradeBaixar or the mandatory setting demands it, but not while the
// focus is in MostraFamilia, where the user is about to choose.
bool TIdentificacaoCadProd::FValidaFamilia()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!v.Habilitado(u"CodFamilia"_s))
        return true;
    QString codigo = v.Texto(u"CodFamilia"_s).trimmed();
    if (!codigo.isEmpty()) {
        codigo = FStrZero(codigo, 2);
        v.DefinirTexto(u"CodFamilia"_s, codigo);
        // The code goes to the lookup as a value: a quote typed into it is
        // only a code no family has.
        if (!consultas_.ExisteFamilia(codigo))
            return recusar(u"CodFamilia"_s, u"Família não cadastrada."_s, true);
        return true;
    }
    if (v.Visivel(u"CodFamilia"_s) && (PermiteGradeBaixar() || obrigatorio(u"FAMILIA"_s)) &&
        v.Focado() != u"MostraFamilia"_s)
        return recusar(u"CodFamilia"_s, u"O campo família não pode ficar em branco."_s, false);
    return true;
}

void TIdentificacaoCadProd::CodFamiliaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaFamilia();
}

// ---------------------------------------------------------------- units, factor and letter

bool TIdentificacaoCadProd::FUnidadeNaoCadastrada(const QString& Unidade)
{
    return !consultas_.ExisteUnidade(Unidade);
}

// The comparison with 1 is exact. A failed query becomes an exception with an explanatory prefix
// instead of an answer, so it cannot be mistaken for a wrong factor.
bool TIdentificacaoCadProd::FFatorUnidadeUm(const QString& Unidade)
{
    try {
        return consultas_.FatorUnidade(Unidade) == 1;
    } catch (const std::exception& e) {
        identFalha(u"Houve um problema ao consultar o produto.\r"_s, e);
    }
}

// A product without a code has not been recorded yet, so it counts as having no movement and the
// query is not run.
bool TIdentificacaoCadProd::FPossuiMovimentacao()
{
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s).trimmed();
    return !codigo.isEmpty() && consultas_.PossuiMovimentacao(codigo);
}

bool TIdentificacaoCadProd::FProdutoEmFichaTecnica(const QString& Codigo)
{
    try {
        return consultas_.EmFichaTecnica(Codigo);
    } catch (const std::exception& e) {
        identFalha(u"Houve um erro ao verificar se o produto selecionado está em alguma ficha técnica.\r"_s, e);
    }
}

bool TIdentificacaoCadProd::FPossuiOrdemCompra(const QString& Codigo)
{
    return consultas_.PossuiOrdemCompra(Codigo);
}

// During an inclusion the exit unit starts as a copy of the entry unit, the case in which no
// conversion factor is needed. A unit already typed is kept.
void TIdentificacaoCadProd::UnidadeSaidaEnter()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (ctx_.Estado.Inclusao() && v.Texto(u"UnidadeSaida"_s).trimmed().isEmpty())
        v.DefinirTexto(u"UnidadeSaida"_s, v.Texto(u"UnidadeEnt"_s));
}

// Steps shared by both unit checks: unknown (even when closed), closed,
// double spaces, blank, a unit whose own factor is not 1.
bool TIdentificacaoCadProd::conferirUnidade(const QString& Campo, const QString& NaoCadastrada,
                                            const QString& EmBranco, const QString& FatorDiferente)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString unidade = v.Texto(Campo).trimmed();
    if (!unidade.isEmpty() && FUnidadeNaoCadastrada(unidade)) {
        v.MostrarAba(u"DadosIniciais"_s);
        TMessageUtil::MostrarAlerta(NaoCadastrada);
        v.DefinirTexto(Campo, QString());
        // Both unit edits are opened even if they were closed, since an unknown unit stored in the
        // product could not be corrected otherwise.
        v.Habilitar(u"UnidadeEnt"_s, true);
        v.Habilitar(u"UnidadeSaida"_s, true);
        v.Focar(Campo);
        return false;
    }
    // A closed field passes once its unit is known or blank; the blank and factor rules below
    // apply to what the user can still change.
    if (!v.Habilitado(Campo))
        return true;
    v.DefinirTexto(Campo, FTiraEspacosDuplos(v.Texto(Campo)));
    if (v.Texto(Campo).isEmpty())
        return recusar(Campo, EmBranco, false);
    if (!FFatorUnidadeUm(v.Texto(Campo)))
        return recusar(Campo, FatorDiferente, false);
    return true;
}

bool TIdentificacaoCadProd::UnidadeEntExit2()
{
    if (!conferirUnidade(u"UnidadeEnt"_s, u"Unidade de entrada não está cadastrada!"_s,
                         u"Unidade de entrada não pode ficar em branco."_s,
                         u"Só é permitido informar uma unidade de entrada cujo fator de conversão seja igual a 1."_s))
        return false;
    // conferirUnidade also answers true for a closed field, so the state is tested again before
    // the focus is moved on.
    if (ctx_.Visao.Habilitado(u"UnidadeEnt"_s) && !confirmando())
        ctx_.Visao.Focar(u"UnidadeSaida"_s);
    return true;
}

void TIdentificacaoCadProd::UnidadeEntExit()
{
    if (ctx_.Estado.SaiuComEnter())
        UnidadeEntExit2();
}

// Surrounding spaces are ignored, but the case of the letters counts: CX and cx are different
// units here.
bool TIdentificacaoCadProd::unidadesDiferem() const
{
    return ctx_.Visao.Texto(u"UnidadeEnt"_s).trimmed() != ctx_.Visao.Texto(u"UnidadeSaida"_s).trimmed();
}

bool TIdentificacaoCadProd::desativado() const
{
    return ctx_.Visao.Texto(u"Desativado"_s) == u"S"_s;
}

// Factor and letter open when the units differ, the access level is 2 or 3 and the product has no
// movement, because changing the conversion afterwards would affect quantities already moved. In
// that state serial control is switched off and closed; otherwise it is open unless the product is
// part of a technical sheet.
void TIdentificacaoCadProd::PRegraUnidades(bool Limpar)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString nivel = rotinas_.NivelAcesso();
    if (unidadesDiferem() && (nivel == u"2"_s || nivel == u"3"_s) && !FPossuiMovimentacao()) {
        v.Habilitar(u"FatorConversao"_s, true);
        v.Habilitar(u"MultDivide"_s, true);
        v.DefinirTexto(u"chkControleSerie"_s, u"N"_s);
        v.Habilitar(u"chkControleSerie"_s, false);
        return;
    }
    v.Habilitar(u"chkControleSerie"_s, !FProdutoEmFichaTecnica(v.Texto(u"CodProd"_s).trimmed()));
    v.Habilitar(u"FatorConversao"_s, false);
    v.Habilitar(u"MultDivide"_s, false);
    // UnidadeSaidaExit2 asks for the emptying because the units may just have changed;
    // CodProdExit2 does not, so the values of the loaded product survive.
    if (Limpar) {
        v.DefinirTexto(u"FatorConversao"_s, QString());
        v.DefinirTexto(u"MultDivide"_s, QString());
    }
}

bool TIdentificacaoCadProd::UnidadeSaidaExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!conferirUnidade(u"UnidadeSaida"_s, u"Unidade de saída não está cadastrada!"_s,
                         u"Unidade de saida não pode ficar em branco."_s,
                         u"Só é permitido informar uma unidade de saida cujo fator de conversão seja igual a 1."_s))
        return false;
    if (!v.Habilitado(u"UnidadeSaida"_s))
        return true;
    // Must come before the choice of the next field, since this rule decides whether
    // FatorConversao is open to receive the focus.
    PRegraUnidades(true);
    if (!confirmando()) {
        if (v.Habilitado(u"Fracionado"_s))
            v.Focar(u"Fracionado"_s);
        else if (v.Habilitado(u"FatorConversao"_s))
            v.Focar(u"FatorConversao"_s);
        else if (podeFocar(u"CodProdBaixa"_s))
            v.Focar(u"CodProdBaixa"_s);
        else {
            // Stock control by place decides which of the two place fields is the last candidate;
            // the focus stays put if that one is hidden or closed.
            const QString local = identContEstoqueLocal(ctx_.Conexao) > 0 ? u"CodLocal"_s : u"CodLocalizacao"_s;
            if (podeFocar(local))
                v.Focar(local);
        }
    }
    return true;
}

void TIdentificacaoCadProd::UnidadeSaidaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        UnidadeSaidaExit2();
}

void TIdentificacaoCadProd::FatorConversaoExit()
{
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaFatorConversao();
}

bool TIdentificacaoCadProd::MultDivideExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString letra = v.Texto(u"MultDivide"_s).trimmed().toUpper();
    // The length is tested because contains would also accept an empty text and the pair MD.
    const bool letraValida = letra.size() == 1 && u"MD"_s.contains(letra);
    // With the field open, differing units demand M or D. A deactivated product is exempt here and
    // in the test below.
    if (v.Habilitado(u"MultDivide"_s) && unidadesDiferem() && !desativado()) {
        if (letra.isEmpty())
            return recusar(u"MultDivide"_s, u"Campo multiplica/divide não pode ficar em branco."_s, false);
        if (!letraValida)
            return recusar(u"MultDivide"_s,
                           u"Digite M -> Multiplica pelo fator de conversão ou ,\rD -> Divide pelo fator de "
                           u"conversão."_s,
                           false);
        return true;
    }
    // Reached with a valid letter missing and the field closed. A moved product with differing
    // units cannot be corrected, so the user is told to deactivate it and register another. The
    // movement query stands last, so it runs only if the cheaper tests hold.
    if (!desativado() && !letraValida && unidadesDiferem() && FPossuiMovimentacao()) {
        TMessageUtil::MostrarAlerta(
            u"O Fator Conversão e/ou Multiplica/Divide está zerado ou em branco e o produto não pode ser alterado "
            u"por já ter sido movimentado. Desative este produto e cadastre outro com o Fator Conversão e/ou "
            u"Multiplica/Divide para que o ele possa ser movimentado."_s);
        return false;
    }
    return true;
}

void TIdentificacaoCadProd::MultDivideExit()
{
    if (ctx_.Estado.SaiuComEnter())
        MultDivideExit2();
}

// Fractional sale and serial control exclude each other: ticking the first while the second is on
// is undone with a warning, and the handler stops there. Otherwise the colour of Desativado is
// refreshed, red when ticked, and the e-commerce warning routine is called.
void TIdentificacaoCadProd::FracionadoClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Texto(u"chkControleSerie"_s) == u"S"_s && v.Habilitado(u"Fracionado"_s) &&
        v.Texto(u"Fracionado"_s) == u"S"_s) {
        TMessageUtil::MostrarAlerta(u"Produto fracionado não pode utilizar controle de série."_s);
        v.DefinirTexto(u"Fracionado"_s, u"N"_s);
        return;
    }
    v.DefinirCor(u"Desativado"_s, desativado() ? QColor(Qt::red) : QColor());
    rotinas_.PAvisaDesativacaoEcommerce();
}

// ---------------------------------------------------------------- manufacturer, places, volume, account

void TIdentificacaoCadProd::CodFabricExit()
{
    ctx_.Visao.DefinirStatus(1, QString());
    if (ctx_.Estado.SaiuComEnter())
        CodFabricExit2();
}

// A filled code is padded to 5 digits and must belong to a manufacturer whose CNPJ differs from
// that of the logged branch. A blank code opens the search, and closing it without a choice is
// still accepted.
bool TIdentificacaoCadProd::CodFabricExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!v.Habilitado(u"CodFabric"_s))
        return true;
    QString codigo = v.Texto(u"CodFabric"_s).trimmed();
    if (!codigo.isEmpty()) {
        codigo = FStrZero(codigo, 5);
        v.DefinirTexto(u"CodFabric"_s, codigo);
        const auto fabricante = consultas_.Fabricante(codigo);
        // Both reasons for refusal share the same ending, which clears the name and shows the
        // Precos page. A missing manufacturer sets this text and returns, so the record can be
        // read without another test after the block.
        QString recusa;
        if (!fabricante)
            recusa = u"Fabricante não cadastrado."_s;
        else if (!fabricante->CgcCpf.isEmpty() &&
                 fabricante->CgcCpf == consultas_.CgcFilial(ValoresLogin().FilialLogada))
            recusa = u"O fabricante vinculado ao produto não pode possuir o mesmo CNPJ da filial."_s;
        if (!recusa.isEmpty()) {
            v.DefinirTexto(u"MostraFabricante"_s, QString());
            return recusar(u"CodFabric"_s, recusa, true, u"Precos"_s);
        }
        v.DefinirTexto(u"MostraFabricante"_s, fabricante->Descricao);
    } else {
        if (const auto escolhido = rotinas_.LocalizaFabricante()) {
            v.DefinirTexto(u"CodFabric"_s, escolhido->Codigo);
            v.DefinirTexto(u"MostraFabricante"_s, escolhido->Descricao);
        }
        rotinas_.ZerarTeclaPressionada();
    }
    v.DefinirStatus(1, QString());
    return true;
}

void TIdentificacaoCadProd::CodLocalizacaoExit()
{
    ctx_.Visao.DefinirStatus(1, QString());
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaLocalizacao();
}

// Whole numbers are padded to 8 digits, so 12 becomes 00000012, while a code with letters is
// searched as typed. A blank place is accepted.
bool TIdentificacaoCadProd::CodLocalExit2()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Habilitado(u"CodLocal"_s)) {
        QString codigo = v.Texto(u"CodLocal"_s).trimmed();
        if (!codigo.isEmpty()) {
            if (FEhInteiro(codigo)) {
                codigo = FStrZero(codigo, 8);
                v.DefinirTexto(u"CodLocal"_s, codigo);
            }
            if (!consultas_.ExisteLocalEstoque(codigo))
                return recusar(u"CodLocal"_s, u"Local não cadastrado."_s, true);
        }
    }
    v.DefinirStatus(1, QString());
    return true;
}

void TIdentificacaoCadProd::CodLocalExit()
{
    ctx_.Visao.DefinirStatus(1, QString());
    if (ctx_.Estado.SaiuComEnter())
        CodLocalExit2();
}

// Follows the same pattern as the stock place with 3 digits: 7 becomes 007 and a code with letters
// stays as typed. The focus goes on to EstMaximo unless the user is confirming or left a blank
// field with Enter.
bool TIdentificacaoCadProd::FValidaVolume()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Habilitado(u"CodVolume"_s)) {
        QString codigo = v.Texto(u"CodVolume"_s).trimmed();
        if (!codigo.isEmpty()) {
            if (FEhInteiro(codigo)) {
                codigo = FStrZero(codigo, 3);
                v.DefinirTexto(u"CodVolume"_s, codigo);
            }
            if (!consultas_.ExisteVolume(codigo))
                return recusar(u"CodVolume"_s, u"Volume não cadastrado."_s, true);
        }
        if (!confirmando() && (!codigo.isEmpty() || !ctx_.Estado.SaiuComEnter()) && podeFocar(u"EstMaximo"_s))
            v.Focar(u"EstMaximo"_s);
    }
    v.DefinirStatus(1, QString());
    return true;
}

void TIdentificacaoCadProd::CodVolumeExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaVolume();
}

void TIdentificacaoCadProd::ContaCxaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaContaCaixa();
}

// A blank account is accepted. The check does not look at whether the field is enabled, and the
// code is compared without padding.
bool TIdentificacaoCadProd::FValidaContaCaixa()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString conta = v.Texto(u"ContaCxa"_s).trimmed();
    if (conta.isEmpty() || consultas_.ExisteContaCaixa(conta))
        return true;
    TMessageUtil::MostrarAlerta(u"Conta inexistente."_s);
    v.DefinirTexto(u"ContaCxa"_s, QString());
    v.Focar(u"ContaCxa"_s);
    return false;
}

// Reacts to every way of leaving the field, not just Enter, and empties text that is not a whole
// number.
void TIdentificacaoCadProd::GarantiaExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString garantia = v.Texto(u"Garantia"_s).trimmed();
    if (garantia.isEmpty() || FEhInteiro(garantia))
        return;
    TMessageUtil::MostrarInformacao(u"Digite apenas números."_s);
    v.DefinirTexto(u"Garantia"_s, QString());
    v.Focar(u"Garantia"_s);
}

// When Multiplo is hidden, the weight is the last field of the page and takes over its step to the
// tax tab.
void TIdentificacaoCadProd::PesoExit()
{
    if (!ctx_.Visao.Visivel(u"Multiplo"_s))
        MultiploExit();
}

// Enter and Tab lead to the tax page; leaving in another way, such as with the mouse, keeps the
// page the user is on.
void TIdentificacaoCadProd::MultiploExit()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    if (identTeclaEnter(tecla) || tecla == Qt::Key_Tab)
        ctx_.Visao.MostrarAba(u"DadosTributarios"_s);
}

// ---------------------------------------------------------------- lookups

namespace {

// The lookups and the code edits they fill.
const QHash<QString, QString>& identBuscas()
{
    // Read in both directions: value() finds the edit of a lookup and key() the lookup of an edit,
    // so one edit must not appear twice. A name that is absent gives an empty string, which the
    // callers use as their test.
    static const QHash<QString, QString> buscas{
        {u"MostraTipoProduto"_s, u"TipoProduto"_s}, {u"MostraSubGrupo"_s, u"CodSubGrupo"_s},
        {u"MostraFamilia"_s, u"CodFamilia"_s},      {u"MostraLocalizacao"_s, u"CodLocalizacao"_s},
        {u"MostraLocal"_s, u"CodLocal"_s},          {u"MostraVolume"_s, u"CodVolume"_s},
        {u"MostraContaCxa"_s, u"ContaCxa"_s}};
    return buscas;
}

}  // namespace

// Keys and descriptions are stored as parallel lists, so the row shown by the lookup is the index
// of its key.
void TIdentificacaoCadProd::carregaBusca(const QString& Busca, const QList<TCodigoDescricaoCadProd>& Itens)
{
    QStringList chaves;
    QStringList textos;
    for (const TCodigoDescricaoCadProd& i : Itens) {
        chaves << i.Codigo;
        textos << i.Descricao;
    }
    chavesBuscas_[Busca] = chaves;
    ctx_.Visao.DefinirItens(Busca, textos);
    // Loading new items may change the row of the current code, so the selection is worked out
    // again. The keys must already be stored at this point, because CodigoChange searches them.
    CodigoChange(identBuscas().value(Busca));
}

// The subgroup list is missing here because it depends on the group and is loaded by
// CodGrupoChange. The cash account list is loaded when the parameters ask for it; without it
// CodigoChange finds no keys and ignores that field.
void TIdentificacaoCadProd::CarregaBuscas()
{
    carregaBusca(u"MostraTipoProduto"_s, consultas_.TiposProduto());
    carregaBusca(u"MostraFamilia"_s, consultas_.Familias());
    carregaBusca(u"MostraLocalizacao"_s, consultas_.Localizacoes());
    carregaBusca(u"MostraLocal"_s, consultas_.LocaisEstoque());
    carregaBusca(u"MostraVolume"_s, consultas_.Volumes());
    const auto paracad = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
    if (paracad && paracad->GetPedircontacxaprod() == u"S"_s)
        carregaBusca(u"MostraContaCxa"_s, consultas_.ContasCaixa());
}

// Keeps the lookup in step with its code edit. The manufacturer has a name field instead of a
// list, so a blank code just empties the name.
void TIdentificacaoCadProd::CodigoChange(const QString& Campo)
{
    IVisaoCadProd& v = ctx_.Visao;
    if (Campo == u"CodFabric"_s) {
        if (v.Texto(Campo).trimmed().isEmpty())
            v.DefinirTexto(u"MostraFabricante"_s, QString());
        return;
    }
    const QString busca = identBuscas().key(Campo);
    if (busca.isEmpty() || !chavesBuscas_.contains(busca))
        return;
    // The match is on the complete code: with keys 001 and 002, the text 002 selects row 1, while
    // an unpadded 2 gives -1 and clears the selection until the exit check pads it.
    v.DefinirIndice(busca, static_cast<int>(chavesBuscas_.value(busca).indexOf(v.Texto(Campo).trimmed())));
}

// The lookup's chosen key into its edit; with nothing chosen the edit is
// left, or emptied when MesmoSemEscolha.
void TIdentificacaoCadProd::copiaChave(const QString& Busca, bool MesmoSemEscolha)
{
    const int i = ctx_.Visao.Indice(Busca);
    const QStringList chaves = chavesBuscas_.value(Busca);
    // The bounds test covers both -1, nothing selected, and a lookup whose keys were not loaded,
    // for which the list is empty.
    if (i >= 0 && i < chaves.size())
        ctx_.Visao.DefinirTexto(identBuscas().value(Busca), chaves.at(i));
    else if (MesmoSemEscolha)
        ctx_.Visao.DefinirTexto(identBuscas().value(Busca), QString());
}

// Enter and Esc are left out, so the focus is not advanced from here after either of them.
void TIdentificacaoCadProd::avancaSalvoEscEnter()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    if (!identTeclaEnter(tecla) && tecla != Qt::Key_Escape)
        rotinas_.FocarProximo();
}

// Product type and cash account can be cleared through their lists, so no selection empties their
// edit. The others keep the typed code. The family is not copied on a click but when its list
// closes.
void TIdentificacaoCadProd::BuscaClick(const QString& Busca)
{
    if (Busca == u"MostraTipoProduto"_s) {
        copiaChave(Busca, true);
        const int tecla = ctx_.Estado.TeclaPressionada;
        if (!identTeclaEnter(tecla) && tecla != Qt::Key_Escape && tecla != Qt::Key_Up && tecla != Qt::Key_Down)
            rotinas_.FocarProximo();
    } else if (Busca == u"MostraContaCxa"_s) {
        copiaChave(Busca, true);
    } else if (Busca != u"MostraFamilia"_s) {
        copiaChave(Busca, false);
    }
}

void TIdentificacaoCadProd::BuscaKeyUp(const QString& Busca)
{
    if (Busca != u"MostraTipoProduto"_s && Busca != u"MostraContaCxa"_s)
        copiaChave(Busca, false);
}

// With the product type list dropped down, the arrow keys carry the highlighted key into the edit;
// with the list closed they do nothing here.
void TIdentificacaoCadProd::BuscaKeyDown(const QString& Busca)
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    if (Busca == u"MostraTipoProduto"_s && rotinas_.ListaAberta() == Busca &&
        (tecla == Qt::Key_Up || tecla == Qt::Key_Down))
        copiaChave(Busca, false);
}

void TIdentificacaoCadProd::BuscaCloseUp(const QString& Busca)
{
    if (Busca == u"MostraSubGrupo"_s) {
        copiaChave(Busca, false);
    } else if (Busca == u"MostraFamilia"_s) {
        copiaChave(Busca, false);
        avancaSalvoEscEnter();
    } else if (Busca == u"MostraLocalizacao"_s || Busca == u"MostraVolume"_s) {
        avancaSalvoEscEnter();
    } else if (Busca == u"MostraLocal"_s) {
        // The places are read again on closing, and carregaBusca then restores the row that
        // belongs to the code in the edit.
        carregaBusca(Busca, consultas_.LocaisEstoque());
    }
}

void TIdentificacaoCadProd::BuscaEnter(const QString& Busca)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString campo = identBuscas().value(Busca);
    if (campo.isEmpty() || Busca == u"MostraContaCxa"_s)
        return;
    if (Busca == u"MostraFamilia"_s) {
        // The family list is read again each time it drops down.
        carregaBusca(Busca, consultas_.Familias());
        // With PermiteGradeBaixar a family is required, so the first one is proposed when the
        // current code matches none. The edit is then filled, and the list does not open by itself
        // below.
        if (PermiteGradeBaixar() && v.Indice(Busca) < 0 && !chavesBuscas_.value(Busca).isEmpty()) {
            v.DefinirIndice(Busca, 0);
            copiaChave(Busca, false);
        }
    }
    if (!ctx_.Estado.SaiuComEnter() || !v.Texto(campo).trimmed().isEmpty())
        return;
    // Without a group the subgroup list is empty, so there is nothing to drop down.
    if (Busca == u"MostraSubGrupo"_s && v.Texto(u"CodGrupo"_s).trimmed().isEmpty())
        return;
    rotinas_.AbrirLista(Busca);
}

// Leaving a lookup runs the exit handler of its code edit, so a code chosen from the list passes
// the same check as a typed one. Each of those handlers still depends on the Enter key.
void TIdentificacaoCadProd::BuscaExit(const QString& Busca)
{
    if (Busca == u"MostraTipoProduto"_s) {
        if (ctx_.Estado.SaiuComEnter())
            copiaChave(Busca, false);
    } else if (Busca == u"MostraSubGrupo"_s) {
        CodSubGrupoExit();
    } else if (Busca == u"MostraFamilia"_s) {
        CodFamiliaExit();
    } else if (Busca == u"MostraLocalizacao"_s) {
        CodLocalizacaoExit();
    } else if (Busca == u"MostraVolume"_s) {
        CodVolumeExit();
    }
}

// ---------------------------------------------------------------- register buttons

void TIdentificacaoCadProd::CodigoEnter(const QString& Campo)
{
    if (const TBotaoCadastroIdent* b = identBotaoDoCampo(Campo); b && b->Dica[0] != u'\0')
        ctx_.Visao.DefinirStatus(1, QString::fromUtf16(b->Dica));
}

void TIdentificacaoCadProd::CodigoExit(const QString& Campo)
{
    // CodGrupo is the exception: its hint stays in the status bar unless the field was left with
    // Enter.
    if (Campo != u"CodGrupo"_s || ctx_.Estado.SaiuComEnter())
        ctx_.Visao.DefinirStatus(1, QString());
}

// True means the key belongs to this field and has been dealt with, even when the button is
// disabled and nothing was opened. False leaves the key to the caller.
bool TIdentificacaoCadProd::TeclaF2(const QString& Campo)
{
    const TBotaoCadastroIdent* b = identBotaoDoCampo(Campo);
    if (!b)
        return false;
    const QString botao = QString::fromUtf16(b->Botao);
    if (ctx_.Visao.Habilitado(botao))
        ctx_.Visao.Clicar(botao);
    return true;
}

// Each register opens under its form name, as the main window keeps it: one
// instance, a child window that outlives the product form.
void TIdentificacaoCadProd::IncluiCadastroClick(const QString& Botao)
{
    // One button serves both kinds of place, so the parameter is read at the moment of the click
    // to choose the register. An unknown button name opens nothing.
    if (Botao == u"BtIncluiGrupo"_s)
        rotinas_.AbrirCadastro(u"FCdGrupo"_s);
    else if (Botao == u"BtIncluiSubGrupo"_s)
        rotinas_.AbrirCadastro(u"FCdProSG"_s);
    else if (Botao == u"btIncluiFamilia"_s)
        rotinas_.AbrirCadastro(u"FormFamiliasProdutos"_s);
    else if (Botao == u"BtIncluiFabric"_s)
        rotinas_.AbrirCadastro(u"FCdFabri"_s);
    else if (Botao == u"btnIncluirLocal"_s)
        rotinas_.AbrirCadastro(identContEstoqueLocal(ctx_.Conexao) > 0 ? u"CdLocalProd"_s : u"CdLocProd"_s);
    else if (Botao == u"btIncluiFornece"_s)
        rotinas_.AbrirCadastro(u"FCdForne"_s);
}

// ---------------------------------------------------------------- suppliers

void TIdentificacaoCadProd::FramePrincipalFornecExit()
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    rotinas_.ValidaFornecedorPrincipal();
    // Further suppliers hang on a recorded product, so the button opens only during an alteration
    // with a code present.
    ctx_.Visao.Habilitar(u"OutrosFornecedores"_s,
                         !ctx_.Visao.Texto(u"CodProd"_s).trimmed().isEmpty() && ctx_.Estado.Alteracao());
}

void TIdentificacaoCadProd::OutrosFornecedoresClick()
{
    const TEstadoCadProd& e = ctx_.Estado;
    if (e.Inclusao()) {
        TMessageUtil::MostrarAlerta(
            u"Para incluir demais fornecedores deste produto o registro deve estar gravado e ser alterado."_s);
        return;
    }
    // The main supplier has to be given before the others, which is why a blank one stops here
    // after a message.
    if (ctx_.Visao.Texto(u"FramePrincipalFornec"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(
            u"Para incluir demais fornecedores deste produto informe\rprimeiro o fornecedor principal."_s);
        return;
    }
    rotinas_.MostrarFornecedoresProduto(e.Consulta() || e.Mostrado());
}

// ---------------------------------------------------------------- prices the user may alter

QString TIdentificacaoCadProd::PPrecosAAlterar(const QString& Usuario)
{
    return consultas_.PrecosAAlterar(Usuario);
}

// Levels 1 to 4 stand for the sale prices and look for their own digit, level 5 looks for C, and
// other values are refused without a query. A user whose text is 13C may alter levels 1, 3 and 5,
// but not 2 or 4.
bool TIdentificacaoCadProd::FPermiteAlterarPreco(int Nivel)
{
    QString letra;
    if (Nivel >= 1 && Nivel <= 4)
        letra = QString::number(Nivel);
    else if (Nivel == 5)
        letra = u"C"_s;
    else
        return false;
    return PPrecosAAlterar(ValoresLogin().UsuarioLogado).contains(letra);
}
