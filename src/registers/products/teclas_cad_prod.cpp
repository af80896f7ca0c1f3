/*
 * Turns key presses and page changes on the product form into focus moves, button clicks and
 * refreshed controls. FormKeyDown stores the key in ctx_.Estado.TeclaPressionada and FormKeyUp
 * clears it; in between, field exit handlers read it to learn how the focus left. Enter and Up
 * walk through the fields, Esc closes an open list before it touches the running operation, and
 * the function keys end as clicks on enabled buttons. PageProdutosChange brings title, ISS rate,
 * buttons and focus in line with the page and the state of the record.
 */
#include "registers/products/teclas_cad_prod.h"

#include "core/db/sql_connection.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/rotinas_modos_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QSet>
#include <qnamespace.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kTituloTeclas = u"Cadastro de Produtos"_s;

// The number fields that take a decimal number / an integer only.
const QSet<QString>& teclasCamposDecimais()
{
    // Built on the first call and shared afterwards. FormKeyPress looks up the focused control's
    // name here, so an entry must match that name exactly.
    static const QSet<QString> campos = {
        u"FatorConversao"_s, u"FatorConvBaixa"_s, u"Garantia"_s, u"VlrCobrarOper"_s, u"EstMaximo"_s,
        u"EstMinimo"_s, u"Comissao"_s, u"DiasEstMaximo"_s, u"DiasEstMinimo"_s, u"ComissaoVlr"_s, u"Peso"_s,
        u"PercPerda"_s, u"Multiplo"_s, u"AliqISS"_s, u"AliqIPI"_s, u"ValorIPI"_s, u"LucroSubsTrib"_s,
        u"PercIVA"_s, u"AliqICMSReg00"_s, u"BaseICMSReg00"_s, u"AliqICMSPdv"_s, u"AliqICMSReg01"_s,
        u"BaseICMSReg01"_s, u"AliqICMSReg02"_s, u"BaseICMSReg02"_s, u"AliqICMSDiversos2"_s,
        u"BaseICMSDiversos2"_s, u"AliqICMSReg03"_s, u"BaseICMSReg03"_s, u"PercIcmMargemLucro"_s,
        u"AliqInternaIcmLucro"_s, u"PrecoMedio"_s, u"Sugestao"_s, u"PrecoCusto"_s, u"Dvv"_s, u"DescMaximo"_s,
        u"Lucro"_s, u"Lucro2"_s, u"Lucro3"_s, u"Lucro4"_s, u"PrecoDolar"_s, u"CustoOperc"_s, u"Preco"_s,
        u"Preco2"_s, u"Preco3"_s, u"Preco4"_s, u"AliqICMSDiversos"_s, u"BaseICMSDiversos"_s, u"CustoDolar"_s,
        u"CstPis"_s, u"CstCofins"_s, u"PrecoPromocional"_s,
    };
    return campos;
}

const QSet<QString>& teclasCamposInteiros()
{
    static const QSet<QString> campos = {
        u"CodGeneroItem"_s, u"CodTribut01"_s, u"CodTribut02"_s, u"CodTribut03"_s, u"CodTributDiversos"_s,
        u"CodTributDiversos2"_s, u"Mensagem00"_s, u"Mensagem01"_s, u"Mensagem02"_s, u"Mensagem03"_s,
        u"MensagemDiversos"_s, u"MensagemDiversos2"_s,
    };
    return campos;
}

// The button each F-key clicks.
QString teclasBotaoDaTecla(int Tecla)
{
    switch (Tecla) {
    case Qt::Key_F2: return u"BtInc"_s;
    case Qt::Key_F3: return u"BtAlt"_s;
    case Qt::Key_F4: return u"BtExc"_s;
    case Qt::Key_F5: return u"BtCons"_s;
    case Qt::Key_F6: return u"BtLista"_s;
    case Qt::Key_F7: return u"BtProcura"_s;
    case Qt::Key_F8: return u"BtPesq"_s;
    // An empty name tells FormKeyDown that the key clicks no button.
    default: return QString();
    }
}

// A drop-down list that Esc closes: the code it empties (and its own key),
// the validity date it resets, and where the focus goes.
struct TListaEsc {
    // Compared exactly with the name porta_.ListaAberta() returns; a list without an entry is
    // closed and nothing else is changed.
    const char* Lista;
    const char* Codigo;
    const char* Validade;  // empty: none
    const char* Foco;      // empty: the list itself
};

// In the order Esc looks at them.
constexpr TListaEsc kListasEsc[] = {
    {"MostraLocalizacao", "CodLocalizacao", "", "EstMaximo"},
    {"MostraLocal", "CodLocal", "", "EstMaximo"},
    {"MostraClassific", "CodClasFis", "", ""},
    {"MostraSubGrupo", "CodSubGrupo", "", "MostraSubGrupo"},
    {"MostraSegmSubTrib", "SegmSubTrib", "", "MostraSegmSubTrib"},
    {"MostraMensagem00", "Mensagem00", "edtValidadeMsgTrib00", "AliqICMSReg01"},
    {"MostraMensagem01", "Mensagem01", "edtValidadeMsgTrib01", "AliqICMSReg02"},
    {"MostraMensagem02", "Mensagem02", "edtValidadeMsgTrib02", "AliqICMSReg03"},
    {"MostraMensagem03", "Mensagem03", "edtValidadeMsgTrib03", "CodFabric"},
    {"MostraTipoProd", "TipoProd", "", "TipoProd"},
    {"MostraTipoProduto", "TipoProduto", "", "TipoProduto"},
};

}  // namespace

TTeclasCadProd::TTeclasCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta, IRotinasModosCadProd& Rotinas,
                               TModosCadProd& Modos)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas), modos_(Modos)
{
}

bool TTeclasCadProd::FormKeyDown(int Tecla)
{
    IVisaoCadProd& v = ctx_.Visao;
    // Stored before the switch, because moving the focus below can set off exit handlers that ask
    // for the key.
    ctx_.Estado.TeclaPressionada = Tecla;
    switch (Tecla) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Inside a grid or the Observacao text, Enter is left to the control itself.
        if (porta_.FocoEmGrade() || v.Focado() == u"Observacao"_s)
            return false;
        porta_.FocarProximo();
        return true;
    case Qt::Key_Escape:
        return esc();
    case Qt::Key_Up:
        // An open list, a grid and a check list need Up for their own movement.
        if (!porta_.ListaAberta().isEmpty() || porta_.FocoEmGrade() || porta_.FocoEmListaMarcavel())
            return false;
        porta_.FocarAnterior();
        return true;
    case Qt::Key_F9:
        if (!v.Habilitado(u"BtDadosEstatisticos"_s))
            return false;
        v.MostrarAba(u"Precos"_s);
        v.Clicar(u"BtDadosEstatisticos"_s);
        return true;
    case Qt::Key_F11:
        if (!v.Habilitado(u"CalculaCusto"_s))
            return false;
        v.Clicar(u"CalculaCusto"_s);
        return true;
    case Qt::Key_F12:
        // F12 works only from the price page and not during an inclusion.
        if (v.AbaAtual() != u"Precos"_s || !v.Habilitado(u"OutrosFornecedores"_s) || ctx_.Estado.Inclusao())
            return false;
        v.Clicar(u"OutrosFornecedores"_s);
        return true;
    default:
        break;
    }
    const QString botao = teclasBotaoDaTecla(Tecla);
    // F2 to F8 need a button that is both enabled and visible, so a key cannot start what the form
    // does not currently offer.
    if (botao.isEmpty() || !v.Habilitado(botao) || !v.Visivel(botao))
        return false;
    v.Clicar(botao);
    return true;
}

// True means a list was open and Esc is used up. For MostraMensagem01 it closes the list, empties
// Mensagem01 and the list's own text, resets edtValidadeMsgTrib01 and goes to AliqICMSReg02.
bool TTeclasCadProd::fecharListaAberta()
{
    const QString aberta = porta_.ListaAberta();
    if (aberta.isEmpty())
        return false;
    IVisaoCadProd& v = ctx_.Visao;
    for (const TListaEsc& l : kListasEsc) {
        const QString lista = QString::fromLatin1(l.Lista);
        if (lista != aberta)
            continue;
        porta_.FecharLista(lista);
        v.DefinirTexto(QString::fromLatin1(l.Codigo), QString());
        if (lista == u"MostraSegmSubTrib"_s || lista.startsWith(u"MostraMensagem"_s))
            v.DefinirTexto(lista, QString());
        // The first character of an empty string is the terminator, so this skips lists without a
        // date. The text written is the blank date mask.
        if (*l.Validade)
            v.DefinirTexto(QString::fromLatin1(l.Validade), u"__/__/____"_s);
        // The focus for this list goes to CodFabric, so the price page is brought up first.
        if (lista == u"MostraMensagem03"_s)
            v.MostrarAba(u"Precos"_s);
        // This list has no fixed target: SubsTrib is tried, then AliqICMSReg00, and if neither can
        // be used the focus is not moved.
        if (lista == u"MostraClassific"_s) {
            if (v.Habilitado(u"SubsTrib"_s) && v.Visivel(u"SubsTrib"_s))
                v.Focar(u"SubsTrib"_s);
            else if (v.Habilitado(u"AliqICMSReg00"_s) && v.Visivel(u"AliqICMSReg00"_s))
                v.Focar(u"AliqICMSReg00"_s);
        } else {
            v.Focar(QString::fromLatin1(l.Foco));
        }
        return true;
    }
    // Any other list just closes.
    porta_.FecharLista(aberta);
    return true;
}

// Esc abandons an operation exactly as Cancelar does (the question in an
// inclusion or alteration, the stored record reloaded and a tax-profile
// link made during the alteration taken back).
bool TTeclasCadProd::esc()
{
    // An open list takes the first Esc, so closing it does not cancel the inclusion or alteration
    // behind it.
    if (fecharListaAberta())
        return true;
    if (ctx_.Estado.Opcao.isEmpty()) {
        // With no operation running, the window closes if BtCons is enabled or the access level is
        // "1"; otherwise Esc is used up without effect.
        if (ctx_.Visao.Habilitado(u"BtCons"_s) || modos_.NivelAcesso() == u"1"_s)
            porta_.FecharJanela();
        return true;
    }
    modos_.BtCancelarClick();
    return true;
}

// After the release no key is remembered, so a field left later with the mouse is not taken for
// one left by Tab or Up.
void TTeclasCadProd::FormKeyUp()
{
    ctx_.Estado.TeclaPressionada = 0;
}

// Records Tab for the exit handlers that test for it, such as SegmSubTribExit; other shortcut keys
// leave the stored key alone.
void TTeclasCadProd::FormShortCut(int Tecla)
{
    if (Tecla == Qt::Key_Tab)
        ctx_.Estado.TeclaPressionada = Qt::Key_Tab;
}

// Filters typing by the focused field, and a field in neither set accepts everything. Digits,
// backspace and carriage return pass in both sets, a comma or point only in the decimal one, and a
// minus sign in neither.
bool TTeclasCadProd::FormKeyPress(QChar Caractere)
{
    const QString focado = ctx_.Visao.Focado();
    const bool decimal = teclasCamposDecimais().contains(focado);
    if (!decimal && !teclasCamposInteiros().contains(focado))
        return true;
    // isDigit is also true for digits of other scripts; the limit of 128 keeps just 0 to 9.
    if (Caractere.isDigit() && Caractere.unicode() < 128)
        return true;
    if (Caractere == u'\b' || Caractere == u'\r')
        return true;
    return decimal && (Caractere == u',' || Caractere == u'.');
}

void TTeclasCadProd::MostraPrincipalFornCloseUp()
{
    const int tecla = ctx_.Estado.TeclaPressionada;
    // Enter already moves the focus in FormKeyDown, so advancing again would skip a field, and Esc
    // is not a choice to move on from.
    if (tecla != Qt::Key_Escape && !ctx_.Estado.SaiuComEnter())
        porta_.FocarProximo();
}

void TTeclasCadProd::DadosIniciaisMouseMove(int X, int Y)
{
    const auto parafat = ParametrosDaConexao(ctx_.Conexao)->RetornaParafat();
    const bool naoFraciona = parafat && parafat->GetControlaprodutofracionado().trimmed().toUpper() == u"N"_s;
    // The hint belongs to one fixed rectangle of the page, edges included, and appears only during
    // an operation with fractioned sales set to "N". Moving outside it clears the hint again.
    if (!ctx_.Estado.Opcao.isEmpty() && naoFraciona && X >= 250 && X <= 325 && Y >= 152 && Y <= 169) {
        ctx_.Visao.DefinirDica(u"DadosIniciais"_s,
                               u"Para habilitar marque a opção \"Controla Venda de Produto Fracionado\" \rno Cadastro "
                               "de Parâmetros Locais."_s);
        porta_.DefinirPausaDica(1000000);
        return;
    }
    ctx_.Visao.DefinirDica(u"DadosIniciais"_s, QString());
}

QString TTeclasCadProd::Titulo() const
{
    const QString codigo = ctx_.Visao.Texto(u"CodProd"_s);
    const QString descricao = ctx_.Visao.Texto(u"Descricao"_s);
    // A copy is titled with the code it was copied from, as CodProd does not identify the source
    // product.
    if (ctx_.Estado.CopiandoProduto)
        return kTituloTeclas + u" - Cópia do produto: "_s + ctx_.Estado.CodigoCopiado + u" - "_s + descricao;
    if (codigo.trimmed().isEmpty() && descricao.trimmed().isEmpty())
        return kTituloTeclas;
    return kTituloTeclas + u" - "_s + codigo + u" - "_s + descricao;
}

void TTeclasCadProd::definirTitulo()
{
    ctx_.Visao.DefinirTitulo(Titulo());
}

void TTeclasCadProd::PageProdutosChanging()
{
    definirTitulo();
}

void TTeclasCadProd::PageProdutosEnter()
{
    definirTitulo();
}

void TTeclasCadProd::PageProdutosChange()
{
    TEstadoCadProd& e = ctx_.Estado;
    IVisaoCadProd& v = ctx_.Visao;
    const QString pagina = v.AbaAtual();
    if (pagina == u"TabComplementos"_s)
        rotinas_.PCarregaCoresComplementos();
    definirTitulo();

    const auto paranf = ParametrosDaConexao(ctx_.Conexao)->RetornaParanf();
    const bool baseIss = paranf && paranf->GetPermiteprodbaseissqn().trimmed().toUpper() == u"S"_s;
    // The ISS rate applies to type "S" or when the parameter allows it for products. Otherwise it
    // is emptied too, whatever the mode, so no rate remains in a disabled field.
    if (v.Texto(u"TipoProd"_s).trimmed().toUpper() != u"S"_s && !baseIss) {
        v.DefinirTexto(u"AliqISS"_s, QString());
        v.Habilitar(u"AliqISS"_s, false);
    } else {
        v.Habilitar(u"AliqISS"_s, e.Editando());
    }

    v.Habilitar(u"BtDadosEstatisticos"_s, !e.Inclusao());
    modos_.PHabilitaPrecos();
    // The status bar repeats the description on every page except DadosIniciais.
    v.DefinirStatus(1, pagina == u"DadosIniciais"_s ? QString() : v.Texto(u"Descricao"_s));

    if (pagina == u"Precos"_s && !v.Texto(u"CodProd"_s).trimmed().isEmpty()) {
        v.Habilitar(u"Precos"_s, true);
        v.Focar(u"Precos"_s);
        // Editing or deleting starts at CodFabric, enabled just before so it can take the focus;
        // plain viewing goes to edCodFornec.
        if (e.Editando() || e.Exclusao()) {
            v.Habilitar(u"CodFabric"_s, true);
            rotinas_.PVisibilidadeLocalizacao();
            rotinas_.PHabilitaGradeServico();
            v.Focar(u"CodFabric"_s);
        } else {
            v.Focar(u"edCodFornec"_s);
        }
        v.MostrarAba(u"tbsPrecoPadrao"_s);
    }
}
