/*
 * Loads the order and sales settings from PARACAD, PARAPED and PARAFAT into one screen and saves
 * them back in a single transaction. Small tables tie each control to its column and reader, and
 * loading and saving walk the same tables, so the two cannot drift apart. Each lookup is a pair, a
 * typed code and a list, and CodigoChange and ListaClick copy the value from one half to the
 * other. Leaving a code with Enter normalizes or checks it, while BtOkClick repeats only the
 * checks needed before writing. After a save the shared parameters are dropped and the session's
 * decimal places and masks are set again.
 */
#include "registers/settings/parametros_pedidos.h"

#include "core/db/custom_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/preenchimento.h"
#include "core/funcoes/objeto_rtti.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraped.h"
#include "printing/impressora_sistema.h"
#include "registers/settings/consultas_parametros_pedidos.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPedidosTituloAviso = u"Aviso"_s;
const QString kPedidosTituloInformacao = u"Informação"_s;
// The first entry is the default: PCarregaQtdeItens selects it, and gravar falls back to the same
// 8.
const QStringList kPedidosQtdeItens = {u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s};

// The two account kinds differ only in the flag passed to ContasCaixa when their list is filled.
// Both are read as digits only.
enum class TipoParPedidos { Operacao, ContaCaixa, ContaMercadoria, TipoDocumento };

// The lookup pairs: the code, its list and what the list holds.
struct ParLookupPedidos {
    QString Codigo;
    QString Lista;
    TipoParPedidos Tipo;
};

const QList<ParLookupPedidos>& paresLookupPedidos()
{
    // Built once and kept until the program ends, so the pointers that parPedidosDe hands out stay
    // valid.
    static const QList<ParLookupPedidos> pares = {
        {u"CodOperLanca"_s, u"MostraLancamento"_s, TipoParPedidos::Operacao},
        {u"CodOperAut"_s, u"MostraAutSaida"_s, TipoParPedidos::Operacao},
        {u"CodOperNFDentro"_s, u"MostraOperNFDentro"_s, TipoParPedidos::Operacao},
        {u"CodOperNFFora"_s, u"MostraOperNFFora"_s, TipoParPedidos::Operacao},
        {u"FreteContcx"_s, u"MostraContasFrete"_s, TipoParPedidos::ContaCaixa},
        {u"MercContCx"_s, u"MostraContasMerc"_s, TipoParPedidos::ContaMercadoria},
        {u"CtaCxaVdPre"_s, u"MostraContaCxa2"_s, TipoParPedidos::ContaCaixa},
        {u"TpDocPDVN"_s, u"MostraTpDocPDVN"_s, TipoParPedidos::TipoDocumento},
        {u"TpDocPdvCart"_s, u"MostraTpDocPdvCart"_s, TipoParPedidos::TipoDocumento},
    };
    return pares;
}

const ParLookupPedidos* parPedidosDe(const QString& Controle)
{
    // Either half of a pair finds it: "CodOperAut" and "MostraAutSaida" give the same entry. A
    // control outside the table gives null, which callers have to test.
    for (const auto& par : paresLookupPedidos())
        if (par.Codigo == Controle || par.Lista == Controle)
            return &par;
    return nullptr;
}

bool pedidosEhContaCaixa(const QString& Controle)
{
    const ParLookupPedidos* par = parPedidosDe(Controle);
    return par && (par->Tipo == TipoParPedidos::ContaCaixa || par->Tipo == TipoParPedidos::ContaMercadoria);
}

// The free-field captions: control, PARACAD column, its reader.
struct CampoLivrePedidos {
    QString Controle;
    QString Coluna;
    // A pointer to the getter, called on the loaded row as (cad.*campo.Ler)(), so one loop can
    // read every column.
    QString (TParacad::*Ler)() const;
};

const QList<CampoLivrePedidos>& camposLivresPedidos()
{
    // A new caption needs just one entry here, since FormCreate and gravar both loop over this
    // list.
    static const QList<CampoLivrePedidos> campos = {
        {u"CampoLivreClie1"_s, u"CAMPOLIVRECLIE1"_s, &TParacad::GetCampolivreclie1},
        {u"CampoLivreClie2"_s, u"CAMPOLIVRECLIE2"_s, &TParacad::GetCampolivreclie2},
        {u"CampoLivreClie3"_s, u"CAMPOLIVRECLIE3"_s, &TParacad::GetCampolivreclie3},
        {u"CampoLivreClie4"_s, u"CAMPOLIVRECLIE4"_s, &TParacad::GetCampolivreclie4},
        {u"CampoLivreClie5"_s, u"CAMPOLIVRECLIE5"_s, &TParacad::GetCampolivreclie5},
        {u"CampoLivreClie6"_s, u"CAMPOLIVRECLIE6"_s, &TParacad::GetCampolivreclie6},
        {u"CampoLivreClie7"_s, u"CAMPOLIVRECLIE7"_s, &TParacad::GetCampolivreclie7},
        {u"CampoLivreClie8"_s, u"CAMPOLIVRECLIE8"_s, &TParacad::GetCampolivreclie8},
        {u"CampoLivreClie9"_s, u"CAMPOLIVRECLIE9"_s, &TParacad::GetCampolivreclie9},
        {u"CampoLivreProd1"_s, u"CAMPOLIVREPROD1"_s, &TParacad::GetCampolivreprod1},
        {u"CampoLivreProd2"_s, u"CAMPOLIVREPROD2"_s, &TParacad::GetCampolivreprod2},
        {u"CampoLivreProd3"_s, u"CAMPOLIVREPROD3"_s, &TParacad::GetCampolivreprod3},
        {u"CampoLivreProd4"_s, u"CAMPOLIVREPROD4"_s, &TParacad::GetCampolivreprod4},
        {u"CampoLivreForn1"_s, u"CAMPOLIVREFORN1"_s, &TParacad::GetCampolivreforn1},
        {u"CampoLivreForn2"_s, u"CAMPOLIVREFORN2"_s, &TParacad::GetCampolivreforn2},
    };
    return campos;
}

// A text column of PARAPED: control, column, its reader.
struct TextoParapedPedidos {
    QString Controle;
    QString Coluna;
    QString (TParaped::*Ler)() const;
};

// The "S"/"N" switches of PARAPED.
const QList<TextoParapedPedidos>& marcasSimNaoPedidos()
{
    // Anything stored other than "S", blank included, is shown as unmarked and is saved as "N".
    static const QList<TextoParapedPedidos> marcas = {
        {u"FinancDifFrete"_s, u"FINANCEIRODIFFRETE"_s, &TParaped::GetFinanceirodiffrete},
        {u"ChkControlaAlteracaoPedidos"_s, u"CONTROLAALTERACAOPEDIDOS"_s, &TParaped::GetControlaalteracaopedidos},
        {u"ChkControlaAlteracaoSaida"_s, u"CONTROLAALTERACAOSAIDA"_s, &TParaped::GetControlaalteracaosaida},
        {u"ckprecokitsomacomponentes"_s, u"PRECOKITSOMACOMPONENTES"_s, &TParaped::GetPrecokitsomacomponentes},
        {u"ckvalidacomponenteskit"_s, u"VALIDACOMPONENTESKIT"_s, &TParaped::GetValidacomponenteskit},
        {u"ckalteracomponenteskit"_s, u"ALTERACOMPONENTESKIT"_s, &TParaped::GetAlteracomponenteskit},
        {u"ChkUtilizaImpBandeja"_s, u"UTILIZAIMPRESSORABANDEJA"_s, &TParaped::GetUtilizaimpressorabandeja},
        {u"ckAutorizaSaidaOutrasFiliais"_s, u"AUTORIZASAIDAOUTRASFILIAIS"_s,
         &TParaped::GetAutorizasaidaoutrasfiliais},
        {u"chkReimpPedido"_s, u"REIMPRIMEPEDIDO"_s, &TParaped::GetReimprimepedido},
    };
    return marcas;
}

// The PARAPED columns shown as typed.
const QList<TextoParapedPedidos>& textosParapedPedidos()
{
    // gravar writes these as typed, except the two account codes FreteContcx and MercContCx, which
    // it reduces to digits.
    static const QList<TextoParapedPedidos> textos = {
        {u"CodOperLanca"_s, u"CODOPERLANC"_s, &TParaped::GetCodoperlanc},
        {u"CodOperAut"_s, u"CODOPERSAI"_s, &TParaped::GetCodopersai},
        {u"CodOperNFDentro"_s, u"CODOPERNFDENTRO"_s, &TParaped::GetCodopernfdentro},
        {u"CodOperNFFora"_s, u"CODOPERNFFORA"_s, &TParaped::GetCodopernffora},
        {u"MensPadrao"_s, u"MENSPADRAO"_s, &TParaped::GetMenspadrao},
        {u"FreteContcx"_s, u"FRETECONTCX"_s, &TParaped::GetFretecontcx},
        {u"MercContCx"_s, u"MERCCONTCX"_s, &TParaped::GetMerccontcx},
    };
    return textos;
}

// The operation types as the lookups list them (code, description).
QList<QPair<QString, QString>> operacoesPedidos(TParametrosBO& Parametros)
{
    QList<QPair<QString, QString>> r;
    const auto lista = Parametros.ListaCdopercPorNop();
    // The test on the pointer is part of the loop condition, so a missing list simply gives no
    // operations.
    for (int i = 0; lista && i < lista->Count(); ++i)
        r.append({lista->GetItem(i)->GetCodoper().trimmed(), lista->GetItem(i)->GetDescricao().trimmed()});
    return r;
}

bool pedidosAtualizaEstoque(TParametrosBO& Parametros, const QString& CodOper)
{
    // A blank code, and one that is not found, count as not moving stock, so neither can raise the
    // warning in BtOkClick.
    if (CodOper.isEmpty())
        return false;
    const auto operacao = Parametros.BuscaCdoperc(CodOper);
    return operacao && operacao->GetAtualest().trimmed() == u"S"_s;
}

QString pedidosSimNao(bool Sim)
{
    return Sim ? u"S"_s : u"N"_s;
}

// A number typed the Brazilian way ("1.234,56"); 0 when it is none.
double pedidosNumero(QString Texto)
{
    Texto = Texto.trimmed();
    // Points go first as thousands separators, and only then does the comma become the decimal
    // point: "1.234,56" turns into "1234,56" and then "1234.56". In the other order the decimal
    // point would be removed too. For the same reason a typed "1.5" reads as 15.
    Texto.remove(u'.');
    Texto.replace(u',', u'.');
    bool ok = false;
    const double v = Texto.toDouble(&ok);
    return ok ? v : 0.0;
}

}  // namespace

// Impressoras may be null, in which case no trays are listed. Nothing is loaded before FormCreate.
TParametrosPedidos::TParametrosPedidos(IVisaoParametrosPedidos& Visao, TCustomConnection* Conexao,
                                       IImpressoraSistema* Impressoras)
    : visao_(Visao), conexao_(Conexao), impressoras_(Impressoras)
{
}

QString TParametrosPedidos::conta(const QString& Controle) const
{
    // Drops the mask and any other sign: "1.01.0002" gives "1010002". A text without digits gives
    // an empty string, which callers treat as no account.
    QString digitos;
    for (const QChar c : visao_.Texto(Controle))
        if (c.isDigit())
            digitos += c;
    return digitos;
}

void TParametrosPedidos::recarregarLista(const QString& Lista)
{
    // Accepts the name of the list or of its code; an unknown name does nothing.
    const ParLookupPedidos* par = parPedidosDe(Lista);
    if (!par)
        return;
    TConsultasParametrosPedidos consultas(conexao_);
    switch (par->Tipo) {
    case TipoParPedidos::Operacao:
        visao_.DefinirLista(par->Lista, operacoesPedidos(*ParametrosDaConexao(conexao_)));
        break;
    case TipoParPedidos::ContaCaixa:
        visao_.DefinirLista(par->Lista, consultas.ContasCaixa(false));
        break;
    case TipoParPedidos::ContaMercadoria:
        visao_.DefinirLista(par->Lista, consultas.ContasCaixa(true));
        break;
    case TipoParPedidos::TipoDocumento:
        // The flag is false here, while tipoDocExit passes true when the code was left blank.
        visao_.DefinirLista(par->Lista, consultas.TiposDocumento(false));
        break;
    }
    // Puts the typed code back as the list's choice, which has to follow the new rows.
    CodigoChange(par->Codigo);
}

void TParametrosPedidos::PCarregaQtdeItens()
{
    // Sets only the default. FormCreate calls this before it shows the stored quantities, which
    // would otherwise be overwritten.
    for (const QString& lista : {u"cmbQtdeLancamentos"_s, u"cmbQtdeSaidasPed"_s}) {
        visao_.DefinirItens(lista, kPedidosQtdeItens);
        visao_.DefinirIndice(lista, 0);
    }
}

void TParametrosPedidos::FormCreate()
{
    // The lists are filled before any code is shown, so that the CodigoChange calls near the end
    // find rows to choose from.
    for (const auto& par : paresLookupPedidos())
        recarregarLista(par.Lista);
    const auto parametros = ParametrosDaConexao(conexao_);

    const auto paracad = parametros->RetornaParacad();
    // An empty row stands in when none is stored, so that the getters below can be called without
    // a null test. It is a named local because the reference needs it alive until the method ends.
    const TParacad semParacad;
    const TParacad& cad = paracad ? *paracad : semParacad;
    for (const auto& campo : camposLivresPedidos())
        visao_.DefinirTexto(campo.Controle, (cad.*campo.Ler)().trimmed());
    visao_.DefinirTexto(u"chkPermiteVendaClienteBloqueado"_s,
                        pedidosSimNao(cad.GetPermitevendaclientebloqueado() == 1));

    const auto paraped = parametros->BuscaParaped();
    const TParaped semParaped;
    const TParaped& ped = paraped ? *paraped : semParaped;
    visao_.DefinirTexto(u"DecimalQuant"_s, QString::number(ped.GetCasasdecimaisquant()));
    visao_.DefinirTexto(u"DecimalValor"_s, QString::number(ped.GetCasasdecimaisvalor()));
    for (const auto& texto : textosParapedPedidos())
        visao_.DefinirTexto(texto.Controle, (ped.*texto.Ler)().trimmed());
    // Shown in the form that pedidosNumero reads back: 1234.5 is formatted as "1.234,50", and
    // without its thousands point becomes "1234,50".
    visao_.DefinirTexto(u"TxJuros"_s, QLocale(QLocale::Portuguese, QLocale::Brazil)
                                          .toString(ped.GetTxjuros(), 'f', 2)
                                          .remove(u'.'));
    for (const auto& marca : marcasSimNaoPedidos())
        visao_.DefinirTexto(marca.Controle, pedidosSimNao((ped.*marca.Ler)().trimmed() == u"S"_s));
    visao_.DefinirIndice(u"PedidosPermitidos"_s, ped.GetPermitirpedidosaida());
    // A missing column leaves this switch off, the opposite of the two pre-printed switches below.
    visao_.DefinirTexto(u"chkFazerSaidasDePdvs"_s,
                        pedidosSimNao(parametros->ParapedTemColuna(u"PERMITEFAZERSAIDASDEPDV"_s)
                                      && ped.GetPermitefazersaidasdepdv() == 1));
    // An older table without the pre-printed columns prints on pre-printed
    // forms.
    visao_.DefinirTexto(u"chkFormPreImpLancamentos"_s,
                        pedidosSimNao(!parametros->ParapedTemColuna(u"FORMPREIMPRESSOLANCAMENTOS"_s)
                                      || ped.GetFormpreimpressolancamentos() == 1));
    visao_.DefinirTexto(u"chkFormPreImpSaidas"_s,
                        pedidosSimNao(!parametros->ParapedTemColuna(u"FORMPREIMPRESSOSAIDAS"_s)
                                      || ped.GetFormpreimpressosaidas() == 1));

    // The trays are those of the printer on this machine, so the stored tray, shown just after,
    // may not be among them.
    bandejas_ = impressoras_ ? impressoras_->Bandejas() : QStringList();
    visao_.DefinirItens(u"CmbBandLancamentos"_s, bandejas_);
    visao_.DefinirTexto(u"CmbBandLancamentos"_s, ped.GetBandejalancamentos().trimmed());
    visao_.DefinirItens(u"CmbBandSaidaPed"_s, bandejas_);
    visao_.DefinirTexto(u"CmbBandSaidaPed"_s, ped.GetBandejasaidapedido().trimmed());
    PCarregaQtdeItens();
    // Without the column the default 8 set by PCarregaQtdeItens stays.
    if (parametros->ParapedTemColuna(u"QTDEITENSLANCAMENTOS"_s))
        visao_.DefinirTexto(u"cmbQtdeLancamentos"_s, QString::number(ped.GetQtdeitenslancamentos()));
    if (parametros->ParapedTemColuna(u"QTDEITENSSAIDASPED"_s))
        visao_.DefinirTexto(u"cmbQtdeSaidasPed"_s, QString::number(ped.GetQtdeitenssaidasped()));

    const auto parafat = parametros->RetornaParafat();
    const TParafat semParafat;
    const TParafat& fat = parafat ? *parafat : semParafat;
    visao_.DefinirIndice(u"ClienteAtrasoPdv"_s, fat.GetClienteatrasopdv());
    visao_.DefinirTexto(u"TpDocPDVN"_s, fat.GetTpdocpdvn().trimmed());
    visao_.DefinirTexto(u"TpDocPdvCart"_s, fat.GetTpdocpdvcart().trimmed());
    visao_.DefinirTexto(u"CtaCxaVdPre"_s, fat.GetCtacxavdpre().trimmed());
    visao_.DefinirTexto(u"chkPermiteAlterarTipoDoc"_s, pedidosSimNao(fat.GetAlteratipodocvenda() == 1));
    const QString cheques = fat.GetGerarcxapre().trimmed();
    // "S" selects the first choice and "N" the second; any other value, blank included, selects
    // the third, which gravar writes as "X".
    visao_.DefinirIndice(u"rgCxaCheque"_s, cheques == u"S"_s ? 0 : cheques == u"N"_s ? 1 : 2);

    // The codes now hold the stored values, so each list is brought to its code.
    for (const auto& par : paresLookupPedidos())
        CodigoChange(par.Codigo);
    // The two kit switches exclude each other, and each handler clears and disables the other one.
    // Should the row hold "S" in both, validation wins, because its handler runs and sets the
    // alteration switch to "N".
    if (visao_.Texto(u"ckvalidacomponenteskit"_s) == u"S"_s)
        ckvalidacomponenteskitClick();
    else
        ckalteracomponenteskitClick();
    // Besides showing or hiding the trays, this sets the visibility that gravar tests later.
    ChkUtilizaImpBandejaClick();
    visao_.MostrarPagina(u"PageControl1"_s, u"TabSheet1"_s);
}

void TParametrosPedidos::FormShow(const QString& Titulo)
{
    TThreadDataAnalyticsRest::RegistrarRotina(Titulo);
}

bool TParametrosPedidos::EscListaAberta()
{
    // Handles the first of the two lists found open: its code is cleared and takes the focus. True
    // tells the caller that a list was open; false that there was nothing to do.
    for (const auto& [lista, codigo] : {std::pair{u"MostraAutSaida"_s, u"CodOperAut"_s},
                                        std::pair{u"MostraLancamento"_s, u"CodOperLanca"_s}})
        if (visao_.ListaAberta(lista)) {
            visao_.DefinirTexto(codigo, QString());
            visao_.Focar(codigo);
            return true;
        }
    return false;
}

void TParametrosPedidos::CodigoChange(const QString& Codigo)
{
    const ParLookupPedidos* par = parPedidosDe(Codigo);
    if (!par)
        return;
    // Account codes are compared without their mask, so "1.01.0002" selects the entry "1010002".
    const QString codigo = pedidosEhContaCaixa(Codigo) ? conta(par->Codigo) : visao_.Texto(par->Codigo).trimmed();
    visao_.DefinirTexto(par->Lista, codigo);
}

void TParametrosPedidos::ListaClick(const QString& Lista)
{
    const ParLookupPedidos* par = parPedidosDe(Lista);
    if (!par)
        return;
    const QString codigo = visao_.Texto(par->Lista);
    // A list without a choice does not erase the typed code.
    if (!codigo.isEmpty())
        visao_.DefinirTexto(par->Codigo, codigo);
}

void TParametrosPedidos::ListaCloseUp(const QString& Lista)
{
    // Closing with 27 (Esc) or 13 (Enter) does not move the focus from here; closing any other way
    // goes on to the next control.
    if (parPedidosDe(Lista) && UltimaTecla != 27 && UltimaTecla != 13)
        visao_.FocarProximo();
}

void TParametrosPedidos::ListaEnter(const QString& Lista)
{
    const ParLookupPedidos* par = parPedidosDe(Lista);
    // parPedidosDe also accepts the code's name, so the comparison with Lista makes sure that it
    // was the list that was entered.
    if (!par || par->Lista != Lista || UltimaTecla != 13)
        return;
    const QString codigo = pedidosEhContaCaixa(par->Codigo) ? conta(par->Codigo) : visao_.Texto(par->Codigo).trimmed();
    // The list opens by itself only when there is no code yet; with a code filled in, Enter passes
    // through.
    if (codigo.isEmpty())
        visao_.AbrirLista(Lista);
}

void TParametrosPedidos::CodigoExit(const QString& Controle)
{
    // The checks below run only when the control is left with Enter; leaving it with the mouse or
    // Tab skips them.
    if (UltimaTecla != 13)
        return;
    const ParLookupPedidos* par = parPedidosDe(Controle);
    if (!par)
        return;
    // The pair's code decides, so leaving the list runs the same check as leaving the code itself.
    const QString& c = par->Codigo;
    if (c == u"CodOperLanca"_s)
        FCodOperLancExit();
    else if (c == u"CodOperAut"_s)
        FcodOperAutExit();
    else if (c == u"CodOperNFDentro"_s)
        CodOperNFDentroExit2();
    else if (c == u"CodOperNFFora"_s)
        CodOperNFForaExit2();
    else if (c == u"FreteContcx"_s)
        FFreteContaCaixaExit();
    else if (c == u"MercContCx"_s)
        FMercContaCaixaExit();
    else if (c == u"CtaCxaVdPre"_s)
        FValidaContaCxaVdPre();
    else if (c == u"TpDocPDVN"_s)
        TpDocPDVNExit2();
    else if (c == u"TpDocPdvCart"_s)
        TpDocPdvCartExit2();
}

void TParametrosPedidos::operacaoExit(const QString& Codigo)
{
    const QString codigo = visao_.Texto(Codigo).trimmed();
    // Blank is accepted and leaves both halves of the pair as they are.
    if (codigo.isEmpty())
        return;
    // The code is brought to three places before the list is reloaded, so that "7" looks for
    // "007".
    visao_.DefinirTexto(Codigo, FStrZero(codigo, 3));
    // The pair is used without a null test: a new caller must pass a control listed in
    // paresLookupPedidos.
    recarregarLista(parPedidosDe(Codigo)->Lista);
}

void TParametrosPedidos::FCodOperLancExit()
{
    operacaoExit(u"CodOperLanca"_s);
}

void TParametrosPedidos::FcodOperAutExit()
{
    operacaoExit(u"CodOperAut"_s);
}

void TParametrosPedidos::CodOperNFDentroExit2()
{
    operacaoExit(u"CodOperNFDentro"_s);
}

void TParametrosPedidos::CodOperNFForaExit2()
{
    operacaoExit(u"CodOperNFFora"_s);
}

void TParametrosPedidos::contaCaixaExit(const QString& Codigo, const QString& Lista)
{
    const QString digitos = conta(Codigo);
    // Without digits there is nothing to look up, so the list is just refreshed, with no message.
    if (digitos.isEmpty()) {
        recarregarLista(Lista);
        return;
    }
    // Filled up to seven places, so "10002" is looked up as "0010002". The box shows this form
    // even before the account is known to exist.
    const QString codigo = FStrZero(digitos, 7);
    visao_.DefinirTexto(Codigo, codigo);
    if (!TConsultasParametrosPedidos(conexao_).ContaCaixaCadastrada(codigo)) {
        TMessageUtil::MostrarInformacao(u"Conta Caixa não Cadastrada!"_s, nullptr, kPedidosTituloInformacao);
        // An unknown account is cleared and the focus returns, so that it does not stay in the box
        // to be saved.
        visao_.DefinirTexto(Codigo, QString());
        visao_.Focar(Codigo);
        return;
    }
    // The exact code now in the box becomes the list's choice.
    CodigoChange(Codigo);
}

void TParametrosPedidos::FFreteContaCaixaExit()
{
    contaCaixaExit(u"FreteContcx"_s, u"MostraContasFrete"_s);
}

void TParametrosPedidos::FMercContaCaixaExit()
{
    contaCaixaExit(u"MercContCx"_s, u"MostraContasMerc"_s);
}

void TParametrosPedidos::tipoDocExit(const QString& Codigo, const QString& Lista)
{
    const QString tipo = visao_.Texto(Codigo).trimmed();
    TConsultasParametrosPedidos consultas(conexao_);
    // Blank offers the list again and raises no message here; obrigatoriosPreenchidos is what
    // refuses it on saving.
    if (tipo.isEmpty()) {
        visao_.DefinirLista(Lista, consultas.TiposDocumento(true));
        return;
    }
    // Unlike operation codes, the type is looked up as typed, apart from outer spaces, and is not
    // filled with zeros.
    if (!consultas.TipoDocumentoCadastrado(tipo)) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento não cadastrado!"_s, nullptr, kPedidosTituloAviso);
        visao_.DefinirTexto(Codigo, QString());
        visao_.Focar(Codigo);
    }
}

void TParametrosPedidos::TpDocPDVNExit2()
{
    tipoDocExit(u"TpDocPDVN"_s, u"MostraTpDocPDVN"_s);
}

void TParametrosPedidos::TpDocPdvCartExit2()
{
    tipoDocExit(u"TpDocPdvCart"_s, u"MostraTpDocPdvCart"_s);
}

bool TParametrosPedidos::FValidaContaCxaVdPre()
{
    const QString codigo = conta(u"CtaCxaVdPre"_s);
    // A disabled box or one without digits passes, so this account is optional.
    if (!visao_.Habilitado(u"CtaCxaVdPre"_s) || codigo.isEmpty())
        return true;
    if (TConsultasParametrosPedidos(conexao_).ContaCaixaCadastrada(codigo))
        return true;
    TMessageUtil::MostrarAlerta(u"Conta Caixa não cadastrada ou inválida!"_s, nullptr, kPedidosTituloAviso);
    // False stops the save when the call comes from obrigatoriosPreenchidos; CodigoExit ignores
    // the result and relies on the message and the cleared box.
    visao_.Focar(u"CtaCxaVdPre"_s);
    visao_.DefinirTexto(u"CtaCxaVdPre"_s, QString());
    return false;
}

void TParametrosPedidos::ckvalidacomponenteskitClick()
{
    const bool valida = visao_.Texto(u"ckvalidacomponenteskit"_s) == u"S"_s;
    // Marking validation unmarks alteration and locks it; unmarking only unlocks it, without
    // restoring what it had before.
    if (valida)
        visao_.DefinirTexto(u"ckalteracomponenteskit"_s, u"N"_s);
    visao_.Habilitar(u"ckalteracomponenteskit"_s, !valida);
}

void TParametrosPedidos::ckalteracomponenteskitClick()
{
    const bool altera = visao_.Texto(u"ckalteracomponenteskit"_s) == u"S"_s;
    // The mirror of ckvalidacomponenteskitClick: at most one of the two switches stays marked.
    if (altera)
        visao_.DefinirTexto(u"ckvalidacomponenteskit"_s, u"N"_s);
    visao_.Habilitar(u"ckvalidacomponenteskit"_s, !altera);
}

void TParametrosPedidos::ChkUtilizaImpBandejaClick()
{
    // gravar reads this visibility to decide whether the tray and quantity choices count.
    visao_.Mostrar(u"Bandejas"_s, visao_.Texto(u"ChkUtilizaImpBandeja"_s) == u"S"_s);
}

void TParametrosPedidos::btnInfoPreImpSaidasClick()
{
    TMessageUtil::MostrarInformacao(
        u"Com o parâmetro marcado, somente serão exibidos os dados do relatório de Saídas/Pedidos, sem formatação, "
        u"para uso em um relatório pré-impresso.\rCom o parâmetro desmarcado, o relatório será exibido de forma "
        u"semelhante aos demais relatórios do sistema."_s);
}

void TParametrosPedidos::btnInfoPreImpLancamentosClick()
{
    TMessageUtil::MostrarInformacao(
        u"Com o parâmetro marcado, somente serão exibidos os dados do relatório de Lançamentos, sem formatação, "
        u"para uso em um relatório pré-impresso.\rCom o parâmetro desmarcado, o relatório será exibido de forma "
        u"semelhante aos demais relatórios do sistema."_s);
}

bool TParametrosPedidos::obrigatoriosPreenchidos()
{
    // Stops at the first problem, so the user gets one message at a time with the focus on its
    // control. The account comes last, as it is the only one of the three that queries the
    // database.
    if (visao_.Texto(u"TpDocPDVN"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento para vendas a prazo não pode ficar em branco"_s, nullptr,
                                    kPedidosTituloAviso);
        visao_.Focar(u"TpDocPDVN"_s);
        return false;
    }
    if (visao_.Texto(u"TpDocPdvCart"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Tipo de documento para cartão/convênio não pode ficar em branco"_s, nullptr,
                                    kPedidosTituloAviso);
        visao_.Focar(u"TpDocPdvCart"_s);
        return false;
    }
    return FValidaContaCxaVdPre();
}

void TParametrosPedidos::BtOkClick()
{
    const auto parametros = ParametrosDaConexao(conexao_);
    // Asks only when both operations reduce stock, since the same order would then be deducted at
    // the launch and again at the release. If either code is blank or does not move stock, the
    // question is skipped. Answering no leaves the screen open with nothing written.
    if (pedidosAtualizaEstoque(*parametros, visao_.Texto(u"CodOperLanca"_s).trimmed())
        && pedidosAtualizaEstoque(*parametros, visao_.Texto(u"CodOperAut"_s).trimmed())
        && !TMessageUtil::Perguntar(
            u" Os tipos de operação de lançamento e autorização de saída estão configurados para baixar estoque. \r"
            u" Isto poderá causar duplicidade na baixa de estoque dos pedidos. \r\r Confirma esta configuração? "_s))
        return;
    // The required fields are checked before anything is written, so that a
    // refusal leaves all three tables as they were.
    if (!obrigatoriosPreenchidos())
        return;
    // An exception in any of the three writes ends here: the screen stays open with the typed
    // values, and the session values below are not touched.
    try {
        conexao_->ExecutarEmTransacao([this] { gravar(); });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação:\r"_s + MensagemDe(e) + u"\r"_s
                                        + u"Tente novamente."_s,
                                    nullptr, kPedidosTituloAviso);
        return;
    }
    TParametrosBO::destruirInstancia();
    const auto gravado = parametros->BuscaParaped();
    TValoresSistema& sistema = ValoresSistema();
    // The screens in this session take their decimal places from here, so they are set again at
    // once after a save. A missing row gives 0 places.
    sistema.CasasDecimaisQuantidade = gravado ? gravado->GetCasasdecimaisquant() : 0;
    sistema.CasasDecimaisValor = gravado ? gravado->GetCasasdecimaisvalor() : 0;
    // The masks are derived from the two counts, so these must be set first.
    sistema.MascaraQuantidade = MascaraCasasDecimais(sistema.CasasDecimaisQuantidade);
    sistema.MascaraValor = MascaraCasasDecimais(sistema.CasasDecimaisValor);
    visao_.Fechar();
}

// Runs inside the transaction opened by BtOkClick and expects its checks to have passed. It
// catches nothing, because an exception has to reach the transaction.
void TParametrosPedidos::gravar()
{
    const auto parametros = ParametrosDaConexao(conexao_);

    QList<QPair<QString, QVariant>> paracad;
    // Captions are written exactly as typed; outer spaces are trimmed only when they are loaded.
    for (const auto& campo : camposLivresPedidos())
        paracad.append({campo.Coluna, visao_.Texto(campo.Controle)});
    paracad.append({u"PERMITEVENDACLIENTEBLOQUEADO"_s,
                    visao_.Texto(u"chkPermiteVendaClienteBloqueado"_s) == u"S"_s ? 1 : 0});
    parametros->GravaParacadColunas(paracad);

    // With the trays hidden, choices made earlier do not count: each list goes back to its first
    // item, so the quantities are saved as 8. A list without items gets -1, which makes the tray
    // test further down skip its column.
    if (!visao_.Visivel(u"Bandejas"_s))
        for (const QString& lista :
             {u"CmbBandLancamentos"_s, u"CmbBandSaidaPed"_s, u"cmbQtdeLancamentos"_s, u"cmbQtdeSaidasPed"_s})
            visao_.DefinirIndice(lista, visao_.Itens(lista).isEmpty() ? -1 : 0);
    QList<QPair<QString, QVariant>> paraped;
    const auto poe = [&](const QString& Coluna, const QVariant& Valor) {
        // Installations of older versions lack some of the columns.
        if (parametros->ParapedTemColuna(Coluna))
            paraped.append({Coluna, Valor});
    };
    // Account codes lose their mask before they are stored: "1.01.0002" is written as "1010002".
    for (const auto& texto : textosParapedPedidos())
        poe(texto.Coluna, pedidosEhContaCaixa(texto.Controle) ? conta(texto.Controle) : visao_.Texto(texto.Controle));
    // "1.234,50" is written as 1234.5, and a text that is not a number as 0. The two counts of
    // decimal places go through the same reading.
    poe(u"TXJUROS"_s, pedidosNumero(visao_.Texto(u"TxJuros"_s)));
    poe(u"CASASDECIMAISQUANT"_s, pedidosNumero(visao_.Texto(u"DecimalQuant"_s)));
    poe(u"CASASDECIMAISVALOR"_s, pedidosNumero(visao_.Texto(u"DecimalValor"_s)));
    for (const auto& marca : marcasSimNaoPedidos())
        poe(marca.Coluna, visao_.Texto(marca.Controle) == u"S"_s ? u"S"_s : u"N"_s);
    poe(u"PERMITIRPEDIDOSAIDA"_s, visao_.Indice(u"PedidosPermitidos"_s));
    // These three are stored as 1 or 0, not as "S" or "N" like the switches above, so they cannot
    // join marcasSimNaoPedidos.
    for (const auto& [controle, coluna] :
         {std::pair{u"chkFazerSaidasDePdvs"_s, u"PERMITEFAZERSAIDASDEPDV"_s},
          std::pair{u"chkFormPreImpLancamentos"_s, u"FORMPREIMPRESSOLANCAMENTOS"_s},
          std::pair{u"chkFormPreImpSaidas"_s, u"FORMPREIMPRESSOSAIDAS"_s}})
        poe(coluna, visao_.Texto(controle) == u"S"_s ? 1 : 0);
    // A tray list with nothing chosen (a printer without trays) keeps the
    // stored tray.
    for (const auto& [lista, coluna] : {std::pair{u"CmbBandLancamentos"_s, u"BANDEJALANCAMENTOS"_s},
                                        std::pair{u"CmbBandSaidaPed"_s, u"BANDEJASAIDAPEDIDO"_s}})
        if (visao_.Indice(lista) >= 0 && !visao_.Texto(lista).isEmpty())
            poe(coluna, visao_.Texto(lista));
    for (const auto& [lista, coluna] : {std::pair{u"cmbQtdeLancamentos"_s, u"QTDEITENSLANCAMENTOS"_s},
                                        std::pair{u"cmbQtdeSaidasPed"_s, u"QTDEITENSSAIDASPED"_s}}) {
        // A blank or unreadable quantity is saved as 8, the first of the offered quantities.
        bool ok = false;
        const int qtde = visao_.Texto(lista).trimmed().toInt(&ok);
        poe(coluna, ok ? qtde : 8);
    }
    // The columns were gathered so that they go out in one write, which is skipped if the table
    // has none of them.
    if (!paraped.isEmpty())
        parametros->GravaParapedColunas(paraped);

    // The reverse of the reading in FormCreate: 0 gives "S", 1 gives "N", and anything else,
    // including -1 for no choice, gives "X".
    const int cheques = visao_.Indice(u"rgCxaCheque"_s);
    // These columns are written without the test that poe makes for PARAPED, so a column added
    // here must exist in every installation.
    parametros->GravaParafatColunas({
        {u"CLIENTEATRASOPDV"_s, visao_.Indice(u"ClienteAtrasoPdv"_s)},
        {u"TPDOCPDVN"_s, visao_.Texto(u"TpDocPDVN"_s)},
        {u"TPDOCPDVCART"_s, visao_.Texto(u"TpDocPdvCart"_s)},
        {u"GERARCXAPRE"_s, cheques == 0 ? u"S"_s : cheques == 1 ? u"N"_s : u"X"_s},
        {u"ALTERATIPODOCVENDA"_s, visao_.Texto(u"chkPermiteAlterarTipoDoc"_s) == u"S"_s ? 1 : 0},
        {u"CTACXAVDPRE"_s, conta(u"CtaCxaVdPre"_s)},
    });
}

void TParametrosPedidos::BtSairClick()
{
    // Closes without asking, and what was typed is dropped.
    visao_.Fechar();
}
