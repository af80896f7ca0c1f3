/*
 * Runs the exchange settings screen through the view interface, addressing controls by name.
 * FormCreate finds out which optional columns exist, fills the lists, loads the stored row while
 * carregando_ holds back the option handlers, and then loads the operation types that fit the
 * stock option. The change handlers keep each code field in step with its list and keep the credit
 * and abatement options compatible. btnOKClick checks the entries one after another, stops at the
 * first refusal, and hands over to gravar, which writes permissions and settings in one
 * transaction. Current values live in the view; the engine keeps the loaded row, the lists and the
 * stock option first loaded.
 */
#include "sales/exchanges/configura_trocas.h"

#include "access/usuarios/cadusua_dao.h"
#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/vendas/paramtrocas.h"
#include "sales/exchanges/configura_trocas_visao.h"
#include "sales/exchanges/consultas_trocas_configura.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/troca_motivos_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// A permission group of the tab "Permissões de usuários": its tick box (a
// PARAMTROCAS setting), its label and list of users, and the permission the
// marks stand for.
struct TGrupoPermissaoTroca {
    const char16_t* Caixa;
    const char16_t* Rotulo;
    const char16_t* Lista;
    // The getter and the setter must belong to the same permission: carregar ticks users through
    // Le, and gravar stores the ticks through Grava.
    int (TPermissaousuariotroca::*Le)() const;
    void (TPermissaousuariotroca::*Grava)(const int&);
};
// The loading, enabling and saving loops all walk this table. Box and list names must differ only
// in the chk and lst prefix, because btnOKClick derives the list's name from the box's.
constexpr TGrupoPermissaoTroca configuraGrupos[] = {
    {u"chkItemSemDocOrig", u"lblItemSemDocOrig", u"lstItemSemDocOrig",
     &TPermissaousuariotroca::GetSemdocumentodeorigem, &TPermissaousuariotroca::SetSemdocumentodeorigem},
    {u"chkItemPrecoPromo", u"lblItemPrecoPromo", u"lstItemPrecoPromo",
     &TPermissaousuariotroca::GetTrocaprecopromocional, &TPermissaousuariotroca::SetTrocaprecopromocional},
    {u"chkAlteraCreditoItem", u"lblAlteraCreditoItem", u"lstAlteraCreditoItem",
     &TPermissaousuariotroca::GetAlterarcreditodoitem, &TPermissaousuariotroca::SetAlterarcreditodoitem},
    {u"chkUsuarioReimpressao", u"lblUsuarioReimpressao", u"lstUsuarioReimpressao",
     &TPermissaousuariotroca::GetReimprimircomprovante, &TPermissaousuariotroca::SetReimprimircomprovante},
    {u"chkAlterarDataTroca", u"lblAlterarDataTroca", u"lstAlterarDataTroca",
     &TPermissaousuariotroca::GetAlterardatadatroca, &TPermissaousuariotroca::SetAlterardatadatroca},
};

QString configuraNome(const char16_t* Nome)
{
    return QString::fromUtf16(Nome);
}

// These four helpers turn a flag into a control name, so that one handler serves both halves of
// each pair.
QString configuraCampoTpo(bool Identificado)
{
    return Identificado ? u"edtTpoIdentificado"_s : u"edtTpoNaoIdentificado"_s;
}

QString configuraListaTpo(bool Identificado)
{
    return Identificado ? u"cmbTpoIdentificado"_s : u"cmbTpoNaoIdentificado"_s;
}

QString configuraCampoConta(bool Devolucao)
{
    return Devolucao ? u"edtContaCaixaDev"_s : u"edtContaCaixaExc"_s;
}

QString configuraListaConta(bool Devolucao)
{
    return Devolucao ? u"cmbMostraContaCaixaDev"_s : u"cmbMostraContaCaixaExc"_s;
}

// The account code as stored: the digits of the field, without its dots.
QString configuraSoDigitos(const QString& Texto)
{
    // "1.02.003" gives "102003", and a text without digits gives an empty string, which callers
    // treat as no account.
    QString d;
    for (const QChar c : Texto)
        if (c.isDigit())
            d += c;
    return d;
}

// Reads a number with dots for thousands and a decimal comma, and cuts the fraction: "1.250,9"
// becomes 1250. The dots must go before the comma is turned into one, or "2,5" would end as 25.
// Blank or unreadable text gives 0, which btnOKClick refuses.
int configuraNumero(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return int(t.toDouble());
}

// Both the credit and the abatement option groups use these indexes, with 0 as the remaining
// choice; ABATERFINANCEIRO is stored with the same numbers.
constexpr int configuraSim = 1;
constexpr int configuraPerguntar = 2;

}  // namespace

// The comparison is exact, so callers bring the code to the list's form first: operation types
// padded to three places, accounts reduced to digits.
bool TMotorConfiguraTrocas::TLista::Tem(const QString& Codigo) const
{
    return std::any_of(Linhas.begin(), Linhas.end(), [&](const auto& l) { return l.first == Codigo; });
}

TMotorConfiguraTrocas::TMotorConfiguraTrocas(IVisaoConfiguraTrocas& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

TMotorConfiguraTrocas::~TMotorConfiguraTrocas() = default;

// Identificado and FinalizacaoDaTroca only switch fragments of one text. With both true it reads
// "Não atualiza estoque" and "Devolução de vendas (marcado)"; with both false, "Atualiza estoque"
// and "(desmarcado)".
QString TMotorConfiguraTrocas::TextoAjudaOperacao(bool Identificado, bool FinalizacaoDaTroca)
{
    return u"O tipo de operação (documento de origem"_s + (Identificado ? u" "_s : u" não "_s)
           + u"identificado) \ra ser informado deverá possuir pelo menos as seguintes configurações: \r"_s
           + u"- Entrada via docto próprio.\r- "_s + (FinalizacaoDaTroca ? u"Não a"_s : u"A"_s)
           + u"tualiza estoque.\r- Devolução de vendas ("_s + (Identificado ? QString() : u"des"_s)
           + u"marcado).\r- Gravar custo (desmarcado).\r- Considerar em Comissão (desmarcado)."_s;
}

void TMotorConfiguraTrocas::FormCreate()
{
    TParamtrocasDao dao(conexao_);
    // The columns are looked up first because carregar depends on these flags. Where a column does
    // not exist in the database, the controls that stand for it are hidden.
    temGeraCredito_ = dao.TemColuna(u"GERACREDITOFINALTROCA"_s);
    temVisualizaFaturados_ = dao.TemColuna(u"VISUALIZAPEDIDOSFATURADOS"_s);
    temAlteraData_ = dao.TemColuna(u"ALTERADATADATROCA"_s);
    temAbatimento_ = dao.TemColuna(u"ABATERFINANCEIRO"_s);
    v_.Mostrar(u"rdgGerarCreditoFinalTroca"_s, temGeraCredito_);
    v_.Mostrar(u"chkVisualizaPedidosFaturados"_s, temVisualizaFaturados_);
    for (const QString& c : {u"chkAlterarDataTroca"_s, u"lblAlterarDataTroca"_s, u"lstAlterarDataTroca"_s})
        v_.Mostrar(c, temAlteraData_);
    for (const QString& c : {u"rdgAbateFinanceiro"_s, u"edtContaCaixaDev"_s, u"cmbMostraContaCaixaDev"_s,
                             u"edtContaCaixaExc"_s, u"cmbMostraContaCaixaExc"_s})
        v_.Mostrar(c, temAbatimento_);

    // The "D" accounts serve the Dev field and the "C" accounts the Exc field; validaConta later
    // checks each field against the same list.
    debitos_.Linhas = TConsultasTrocasConfigura::ContasCaixa(conexao_, u"D"_s);
    creditos_.Linhas = TConsultasTrocasConfigura::ContasCaixa(conexao_, u"C"_s);
    v_.DefinirLista(u"cmbMostraContaCaixaDev"_s, debitos_.Linhas);
    v_.DefinirLista(u"cmbMostraContaCaixaExc"_s, creditos_.Linhas);
    // Setting options during the load may reach the click handlers, which would change other
    // options or empty codes while only part of the row is on screen. The flag is lowered on
    // failure too, since otherwise those handlers would stay silent.
    carregando_ = true;
    try {
        carregar();
    } catch (...) {
        carregando_ = false;
        throw;
    }
    carregando_ = false;
    // This has to follow carregar: it filters by the loaded stock option and checks the loaded
    // codes against the result.
    abrirOperacoes();
    v_.MostrarPagina(u"tbsConfiguracoes"_s);
}

void TMotorConfiguraTrocas::FormShow()
{
    TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf8(kTitulo));
}

// Serves as the starting point for a database without a settings row, and also lies beneath a
// loaded row: an option whose column is missing keeps the value given here.
void TMotorConfiguraTrocas::mostrarPadroes()
{
    v_.DefinirOpcao(u"rdgMovEstoque"_s, 0);
    v_.DefinirTexto(u"edtTpoIdentificado"_s, {});
    v_.DefinirTexto(u"edtTpoNaoIdentificado"_s, {});
    v_.DefinirOpcao(u"rdgEmitirComprovante"_s, 0);
    v_.DefinirOpcao(u"rdgGerarCreditoFinalTroca"_s, 1);
    v_.DefinirOpcao(u"rdgAbateFinanceiro"_s, 0);
    v_.DefinirTexto(u"edtContaCaixaDev"_s, {});
    v_.DefinirTexto(u"edtContaCaixaExc"_s, {});
    v_.DefinirTexto(u"edtQtdeDocumentos"_s, u"10"_s);
    v_.DefinirTexto(u"edtDiasConsulta"_s, u"20"_s);
    v_.DefinirTexto(u"chkConsideraAcrescimo"_s, u"S"_s);
    v_.DefinirTexto(u"chkVisualizaPedidosFaturados"_s, u"N"_s);
    v_.DefinirTexto(u"chkInformarVendedor"_s, u"N"_s);
    v_.DefinirTexto(u"edtMascaraQuant"_s, {});
    v_.DefinirTexto(u"edtMascaraValor"_s, {});
    for (const TGrupoPermissaoTroca& g : configuraGrupos)
        v_.DefinirTexto(configuraNome(g.Caixa), u"N"_s);
}

void TMotorConfiguraTrocas::carregar()
{
    try {
        // usuarios_ is more than the content of the lists: gravar builds one permission record for
        // each name in it.
        QStringList usuarios = TCadusuaDao(conexao_).ListaUsuariosAtivosFilial(sessaoAtual::codigoFilial());
        std::sort(usuarios.begin(), usuarios.end());
        usuarios_ = usuarios;
        for (const TGrupoPermissaoTroca& g : configuraGrupos)
            v_.DefinirUsuarios(configuraNome(g.Lista), usuarios_);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
    mostrarPadroes();
    carregado_ = TParamtrocasDao(conexao_).Busca();
    if (carregado_) {
        const TParamtrocas& p = *carregado_;
        const auto caixa = [](bool Sim) { return Sim ? u"S"_s : u"N"_s; };
        // Only a stored 1 selects option 1; any other value shows as 0.
        v_.DefinirOpcao(u"rdgMovEstoque"_s, p.GetMovimentacaodeestoque() == 1 ? 1 : 0);
        v_.DefinirTexto(u"edtTpoIdentificado"_s, p.GetCodoperdoctoident().trimmed());
        v_.DefinirTexto(u"edtTpoNaoIdentificado"_s, p.GetCodoperdoctonaoident().trimmed());
        // Keeps the index within the three options: a stored 5 shows as 2 and a stored -1 as 0.
        v_.DefinirOpcao(u"rdgEmitirComprovante"_s, std::clamp(p.GetEmitecomprovantedetroca(), 0, 2));
        if (temGeraCredito_)
            v_.DefinirOpcao(u"rdgGerarCreditoFinalTroca"_s, std::clamp(p.GetGeracreditofinaltroca(), 0, 2));
        if (temAbatimento_) {
            // Unlike the clamped options, a value outside 1 and 2 falls back to 0 here, so a
            // stored 3 shows as 0 and not as 2.
            const int abate = p.GetABATERFINANCEIRO();
            v_.DefinirOpcao(u"rdgAbateFinanceiro"_s,
                            abate == configuraPerguntar ? configuraPerguntar : abate == configuraSim ? configuraSim : 0);
            v_.DefinirTexto(u"edtContaCaixaDev"_s, p.GetABATERFINANCEIROCONTACXDEV().trimmed());
            v_.DefinirTexto(u"edtContaCaixaExc"_s, p.GetABATERFINANCEIROCONTACXEXC().trimmed());
        }
        v_.DefinirTexto(u"edtQtdeDocumentos"_s, QString::number(p.GetQtdePadraoDocumentos()));
        v_.DefinirTexto(u"edtDiasConsulta"_s, QString::number(p.GetQtdePadraoDiasConsulta()));
        v_.DefinirTexto(u"chkConsideraAcrescimo"_s, caixa(p.GetCONSIDERAACRESCIMO()));
        v_.DefinirTexto(u"chkVisualizaPedidosFaturados"_s, caixa(p.GetVisualizaPedidosFaturados() > 0));
        v_.DefinirTexto(u"chkInformarVendedor"_s, caixa(p.GetInformarVendedor() > 0));
        v_.DefinirTexto(u"edtMascaraQuant"_s, p.GetMascaraQuant());
        v_.DefinirTexto(u"edtMascaraValor"_s, p.GetMascaraValor());
        v_.DefinirTexto(u"chkItemSemDocOrig"_s, caixa(p.GetPermiteitemsemdoctoorigem() > 0));
        v_.DefinirTexto(u"chkItemPrecoPromo"_s, caixa(p.GetTrocaitemprecopromocional() > 0));
        v_.DefinirTexto(u"chkAlteraCreditoItem"_s, caixa(p.GetAlteracreditoitem() > 0));
        v_.DefinirTexto(u"chkUsuarioReimpressao"_s, caixa(p.GetPermiteReimpressao()));
        v_.DefinirTexto(u"chkAlterarDataTroca"_s, caixa(temAlteraData_ && p.GetAlteradatadatroca() > 0));
        // Must come after the abatement option and the accounts are set, because with option 0 it
        // empties and disables the account fields.
        aplicarContas();
        std::unique_ptr<TColPermissaousuariotroca> permissoes =
            TPermissaousuariotrocaDAO(conexao_).RetornaPermissoes(sessaoAtual::codigoFilial());
        for (const TGrupoPermissaoTroca& g : configuraGrupos) {
            // Ticks are shown only for a group whose box is on. Users with a stored permission who
            // are not among the branch's active users are passed over.
            if (v_.Texto(configuraNome(g.Caixa)) != u"S"_s || !permissoes)
                continue;
            for (const TPermissaousuariotroca* u : permissoes->Itens())
                if ((u->*g.Le)() == 1 && usuarios_.contains(u->GetUsuario().trimmed()))
                    v_.Marcar(configuraNome(g.Lista), u->GetUsuario().trimmed(), true);
        }
    } else {
        aplicarContas();
    }
    // The starting value that permiteMudarEstoque compares with and restaurarEstoque goes back to.
    // It is read from the view, so it also holds when no row was stored and the default stands.
    estoqueCarregado_ = v_.Opcao(u"rdgMovEstoque"_s);
    for (const TGrupoPermissaoTroca& g : configuraGrupos) {
        const bool sim = v_.Texto(configuraNome(g.Caixa)) == u"S"_s;
        v_.Habilitar(configuraNome(g.Lista), sim);
        v_.Habilitar(configuraNome(g.Rotulo), sim);
    }
}

// Reloads both lists for the stock option now on screen and empties any code that is no longer
// among them, so changing the option can clear a field. The code is padded for the lookup only:
// "5" is searched as "005" while the field keeps "5".
void TMotorConfiguraTrocas::abrirOperacoes()
{
    TParamtrocasDao dao(conexao_);
    // Stock moved with the return invoice: its operation types move stock.
    const bool atualiza = v_.Opcao(u"rdgMovEstoque"_s) != 1;
    identificadas_.Linhas = dao.OperacoesDeTroca(true, atualiza);
    naoIdentificadas_.Linhas = dao.OperacoesDeTroca(false, atualiza);
    for (const bool identificado : {true, false}) {
        const TLista& lista = identificado ? identificadas_ : naoIdentificadas_;
        const QString campo = configuraCampoTpo(identificado);
        v_.DefinirLista(configuraListaTpo(identificado), lista.Linhas);
        QString codigo = v_.Texto(campo).trimmed();
        if (!codigo.isEmpty() && !lista.Tem(FStrZero(codigo, 3))) {
            codigo.clear();
            v_.DefinirTexto(campo, {});
        }
        v_.DefinirTexto(configuraListaTpo(identificado), codigo.isEmpty() ? QString() : FStrZero(codigo, 3));
    }
}

// The list follows the typing with the padded code, so "7" looks for "007". The field itself is
// left alone, so that the user can go on typing.
void TMotorConfiguraTrocas::edtTpoChange(bool Identificado)
{
    const QString codigo = v_.Texto(configuraCampoTpo(Identificado)).trimmed();
    v_.DefinirTexto(configuraListaTpo(Identificado), codigo.isEmpty() ? QString() : FStrZero(codigo, 3));
}

// An empty list value is ignored, so a code typed without a match is not wiped out. A field that
// already holds the code is not written again.
void TMotorConfiguraTrocas::cmbTpoClick(bool Identificado)
{
    const QString codigo = v_.Texto(configuraListaTpo(Identificado));
    if (!codigo.isEmpty() && v_.Texto(configuraCampoTpo(Identificado)) != codigo)
        v_.DefinirTexto(configuraCampoTpo(Identificado), codigo);
}

void TMotorConfiguraTrocas::cmbTpoEnter(bool Identificado)
{
    if (v_.Texto(configuraCampoTpo(Identificado)).trimmed().isEmpty())
        v_.AbrirLista(configuraListaTpo(Identificado));
}

// A blank field may be left without a message; btnOKClick is where blank is refused.
void TMotorConfiguraTrocas::edtTpoExit(bool Identificado)
{
    if (!v_.Texto(configuraCampoTpo(Identificado)).trimmed().isEmpty())
        validaOperacao(Identificado);
}

// Expects a field that is not blank, which both callers check. The padded code is written back, so
// "7" becomes "007" even when it is then accepted. A code outside the list is emptied, and the
// page is brought forward before the field gets the focus.
bool TMotorConfiguraTrocas::validaOperacao(bool Identificado)
{
    const QString campo = configuraCampoTpo(Identificado);
    const QString codigo = FStrZero(v_.Texto(campo).trimmed(), 3);
    v_.DefinirTexto(campo, codigo);
    if ((Identificado ? identificadas_ : naoIdentificadas_).Tem(codigo))
        return true;
    TMessageUtil::MostrarAlerta(Identificado ? u"Tipo de operação não é válido para troca de mercadorias"_s
                                             : u"Tipo de operação não é válido para troca de mercadorias."_s);
    v_.MostrarPagina(u"tbsConfiguracoes"_s);
    v_.DefinirTexto(campo, {});
    v_.Focar(campo);
    return false;
}

// The list is keyed by bare digits while the field may contain dots, so the dots are dropped on
// the way.
void TMotorConfiguraTrocas::edtContaCaixaChange(bool Devolucao)
{
    v_.DefinirTexto(configuraListaConta(Devolucao), configuraSoDigitos(v_.Texto(configuraCampoConta(Devolucao))));
}

// The comparison uses digits only: a field showing "1.01" already matches account "101" and keeps
// its dots.
void TMotorConfiguraTrocas::cmbMostraContaCaixaClick(bool Devolucao)
{
    const QString conta = v_.Texto(configuraListaConta(Devolucao));
    if (!conta.isEmpty() && configuraSoDigitos(v_.Texto(configuraCampoConta(Devolucao))) != conta)
        v_.DefinirTexto(configuraCampoConta(Devolucao), conta);
}

void TMotorConfiguraTrocas::cmbMostraContaCaixaEnter(bool Devolucao)
{
    if (configuraSoDigitos(v_.Texto(configuraCampoConta(Devolucao))).isEmpty())
        v_.AbrirLista(configuraListaConta(Devolucao));
}

void TMotorConfiguraTrocas::edtContaCaixaExit(bool Devolucao)
{
    validaConta(Devolucao);
}

// A disabled or blank field counts as valid, so the user can leave it; btnOKClick asks for the
// accounts when abatement is on. An unknown account is emptied and the focus returns to the field.
bool TMotorConfiguraTrocas::validaConta(bool Devolucao)
{
    const QString campo = configuraCampoConta(Devolucao);
    const QString conta = configuraSoDigitos(v_.Texto(campo));
    if (!v_.Habilitado(campo) || conta.isEmpty() || (Devolucao ? debitos_ : creditos_).Tem(conta))
        return true;
    TMessageUtil::MostrarAlerta(u"Conta caixa não cadastrada."_s);
    v_.DefinirTexto(campo, {});
    v_.Focar(campo);
    return false;
}

// Accounts go with abatement options 1 and 2 only. Option 0 also empties them, so gravar stores no
// account then, and going back to 1 or 2 means entering them again.
void TMotorConfiguraTrocas::aplicarContas()
{
    const bool abate = v_.Opcao(u"rdgAbateFinanceiro"_s) > 0;
    for (const bool devolucao : {true, false}) {
        if (!abate)
            v_.DefinirTexto(configuraCampoConta(devolucao), {});
        v_.Habilitar(configuraCampoConta(devolucao), abate);
        v_.Habilitar(configuraListaConta(devolucao), abate);
    }
}

// During the load nothing is done here, since FormCreate calls abrirOperacoes itself once all
// values are in place.
void TMotorConfiguraTrocas::rdgMovEstoqueClick()
{
    if (!carregando_)
        abrirOperacoes();
}

// Keeps credit and abatement from both being 1, with the option just clicked winning. Credit 1
// sets abatement to 0 even if it was 2; credit 2 turns abatement 1 into 2; credit 0 changes
// nothing.
void TMotorConfiguraTrocas::rdgGerarCreditoFinalTrocaClick()
{
    if (carregando_)
        return;
    const int credito = v_.Opcao(u"rdgGerarCreditoFinalTroca"_s);
    const int abate = v_.Opcao(u"rdgAbateFinanceiro"_s);
    if (credito == configuraSim && abate != 0)
        v_.DefinirOpcao(u"rdgAbateFinanceiro"_s, 0);
    else if (credito == configuraPerguntar && abate == configuraSim)
        v_.DefinirOpcao(u"rdgAbateFinanceiro"_s, configuraPerguntar);
    // The abatement option may just have dropped to 0, in which case its accounts must be emptied
    // and disabled.
    aplicarContas();
}

// The mirror of rdgGerarCreditoFinalTrocaClick, here with abatement winning. The pairs either
// handler produces need no correction by the other, so the two cannot push each other back and
// forth if setting an option triggers a click.
void TMotorConfiguraTrocas::rbtAbateFinancFinalTrocaClick()
{
    if (carregando_)
        return;
    const int abate = v_.Opcao(u"rdgAbateFinanceiro"_s);
    const int credito = v_.Opcao(u"rdgGerarCreditoFinalTroca"_s);
    if (abate == configuraSim && credito != 0)
        v_.DefinirOpcao(u"rdgGerarCreditoFinalTroca"_s, 0);
    else if (abate == configuraPerguntar && credito == configuraSim)
        v_.DefinirOpcao(u"rdgGerarCreditoFinalTroca"_s, configuraPerguntar);
    aplicarContas();
}

void TMotorConfiguraTrocas::chkPermissaoClick(const QString& Caixa)
{
    for (const TGrupoPermissaoTroca& g : configuraGrupos) {
        if (Caixa != configuraNome(g.Caixa))
            continue;
        const bool sim = v_.Texto(Caixa) == u"S"_s;
        v_.Habilitar(configuraNome(g.Lista), sim);
        v_.Habilitar(configuraNome(g.Rotulo), sim);
        // gravar reads the ticks without looking at the box, so they are removed here; otherwise a
        // group switched off would still be stored with its users.
        if (!sim)
            for (const QString& u : v_.Marcados(configuraNome(g.Lista)))
                v_.Marcar(configuraNome(g.Lista), u, false);
    }
}

void TMotorConfiguraTrocas::btnInfoTPOIdentClick(bool Identificado)
{
    // Stock option 1 makes the help ask for an operation type that does not update stock, in line
    // with the filter in abrirOperacoes.
    TMessageUtil::MostrarInformacao(TextoAjudaOperacao(Identificado, v_.Opcao(u"rdgMovEstoque"_s) == 1));
}

void TMotorConfiguraTrocas::btnAjudaAbatimentoFinanceiroClick()
{
    TMessageUtil::MostrarInformacao(
        u"O abatimento do contas a receber em aberto ocorrerá somente quando a troca estiver vinculada a vendas a "
        u"prazo, com documento de origem, que estão com o contas a receber gerado em aberto. Para vendas a vista "
        u"(dinheiro, carteira digital, banco e cartão/convênio) e vendas a prazo liquidadas ou parcialmente "
        u"liquidadas, sempre será gerado saída do caixa (débito) na conta caixa de \"Devolução\" informada. A conta "
        u"caixa de \"Exclusão\" será usada quando o Lançamento de Troca for excluído."_s);
}

void TMotorConfiguraTrocas::btnCasasDecimaisClick()
{
    TMessageUtil::MostrarInformacao(
        u"Quando o parâmetro \"Desconsidera desconto do cabeçalho da venda\" estiver desmarcado, os campos \"Valor "
        u"Unitário\" e \"Valor Crédito Unitário\" da tela \"Detalhe da Troca\" serão apresentados com 4 casas "
        u"decimais para evitar divergências de arredondamento do rateio dos descontos nos itens."_s);
}

void TMotorConfiguraTrocas::btnInforVendedorClick()
{
    TMessageUtil::MostrarInformacao(
        u"Com esta opção marcada, ao salvar o lançamento de troca\rserá solicitado obrigatoriamente o vendedor "
        u"responsável.\rCaso a troca tenha sido feita com apenas um documento de\rorigem, a informação do "
        u"vendedor já virá preenchida."_s);
}

void TMotorConfiguraTrocas::btnSairClick()
{
    v_.Fechar(false);
}

// The option must be back in place before abrirOperacoes runs, since that reads it from the view.
// Codes chosen for the refused option are emptied if the old option's lists do not contain them.
void TMotorConfiguraTrocas::restaurarEstoque()
{
    v_.MostrarPagina(u"tbsConfiguracoes"_s);
    v_.DefinirOpcao(u"rdgMovEstoque"_s, estoqueCarregado_);
    abrirOperacoes();
    v_.Focar(u"rdgMovEstoque"_s);
}

// An unchanged option passes without any query. Exchanges with stock processing pending block the
// change outright, while exchanges not yet imported only lead to a question. In either refusal the
// loaded option is restored before false is returned.
bool TMotorConfiguraTrocas::permiteMudarEstoque()
{
    if (v_.Opcao(u"rdgMovEstoque"_s) == estoqueCarregado_)
        return true;
    TTrocaBO* trocas = TTrocaBO::getInstancia();
    if (trocas->ExistemTrocasEstoquePendente()) {
        TMessageUtil::MostrarInformacao(u"Existem trocas com processamento de estoque pendente.\rNão é permitido "
                                        u"alterar esse parâmetro nessa situação."_s);
        restaurarEstoque();
        return false;
    }
    if (trocas->ExistemTrocasNaoImportadas()
        && !TMessageUtil::Perguntar(
            u"Existem trocas que ainda não foram importadas para a nota fiscal.                     \rAo alterar "
            u"esse parâmetro as trocas já feitas não poderão ser importadas para a nota. \rFaça a importação "
            u"dessas notas antes de mudar o parâmetro. \rDeseja continuar com essa alteração?"_s)) {
        restaurarEstoque();
        return false;
    }
    return true;
}

// Filled-in operation codes are checked first, then the two numbers, then blank codes. Only after
// these come the questions that need the database, and then users and accounts. Each refusal
// leaves the screen open with the focus on the field concerned, and nothing is written before
// gravar.
void TMotorConfiguraTrocas::btnOKClick()
{
    try {
        for (const bool identificado : {true, false})
            if (!v_.Texto(configuraCampoTpo(identificado)).trimmed().isEmpty() && !validaOperacao(identificado))
                return;
        const auto recusaNumero = [this](const QString& Campo, const QString& Texto) {
            TMessageUtil::MostrarAlerta(Texto);
            v_.MostrarPagina(u"tbsConfiguracoes"_s);
            v_.Focar(Campo);
        };
        if (configuraNumero(v_.Texto(u"edtQtdeDocumentos"_s)) <= 0) {
            recusaNumero(u"edtQtdeDocumentos"_s, u"Quantidade de documentos não pode ser menor ou igual a zero."_s);
            return;
        }
        if (configuraNumero(v_.Texto(u"edtDiasConsulta"_s)) <= 0) {
            recusaNumero(u"edtDiasConsulta"_s,
                         u"Número de dias para consulta de documentos não pode ser menor ou igual a zero."_s);
            return;
        }
        for (const bool identificado : {true, false}) {
            if (!v_.Texto(configuraCampoTpo(identificado)).trimmed().isEmpty())
                continue;
            TMessageUtil::MostrarInformacao(
                identificado
                    ? u"Tipo de operação para troca com documento de origem identificado não pode ficar em branco."_s
                    : u"Tipo de operação para troca com documento de origem não identificado não pode ficar em "
                      u"branco."_s);
            v_.MostrarPagina(u"tbsConfiguracoes"_s);
            v_.Focar(configuraCampoTpo(identificado));
            return;
        }
        if (!permiteMudarEstoque())
            return;
        if (!TTroca_motivosDao(conexao_).RetornaMotivos())
            // Saving goes on whatever the answer.
            TMessageUtil::Perguntar(
                u"Todo item de troca exige a informação de um motivo cadastrado, porém não existe nenhum "
                u"cadastrado.\rCadastre os motivos em: \"Movimentos -> Trocas -> Motivos de trocas.\""_s);
        // Only these three groups need at least one user when switched on; the other two may be
        // saved with nobody ticked.
        const QPair<QString, QString> exigemUsuario[] = {
            {u"chkAlteraCreditoItem"_s, u"Informe um ou mais usuários que possam fazer alteração no crédito gerado."_s},
            {u"chkUsuarioReimpressao"_s,
             u"Informe um ou mais usuários que possam fazer reimpressão do comprovante da troca."_s},
            {u"chkAlterarDataTroca"_s, u"Informe um ou mais usuários que possam alterar a data de troca."_s},
        };
        for (const auto& [caixa, texto] : exigemUsuario) {
            if (caixa == u"chkAlterarDataTroca"_s && !temAlteraData_)
                continue;
            // Turns the box's name into its list's name: "chkAlterarDataTroca" becomes
            // "lstAlterarDataTroca".
            QString lista = caixa;
            lista.replace(0, 3, u"lst"_s);
            if (v_.Texto(caixa) == u"S"_s && v_.Marcados(lista).isEmpty()) {
                TMessageUtil::MostrarInformacao(texto);
                v_.MostrarPagina(u"tbsPermissoes"_s);
                v_.Focar(lista);
                return;
            }
        }
        // Both accounts are required for options 1 and 2. The message tells whether one or both
        // are missing, and the focus goes to the return account first.
        if (temAbatimento_ && v_.Opcao(u"rdgAbateFinanceiro"_s) > 0) {
            const bool semDev = configuraSoDigitos(v_.Texto(u"edtContaCaixaDev"_s)).isEmpty();
            const bool semExc = configuraSoDigitos(v_.Texto(u"edtContaCaixaExc"_s)).isEmpty();
            if (semDev || semExc) {
                TMessageUtil::MostrarAlerta(
                    semDev && semExc
                        ? u"Contas caixa para abatimento financeiro ao final da troca não podem ficar em branco."_s
                    : semDev
                        ? u"Conta caixa de devolução para abatimento financeiro ao final da troca não pode ficar em "
                          u"branco."_s
                        : u"Conta caixa de exclusão para abatimento financeiro ao final da troca não pode ficar em "
                          u"branco."_s);
                v_.Focar(semDev ? u"edtContaCaixaDev"_s : u"edtContaCaixaExc"_s);
                return;
            }
        }
        // Only a successful save closes with true; btnSairClick closes with false. After a failed
        // save the screen stays open with its entries.
        if (gravar()) {
            TMessageUtil::MostrarInformacao(u"Parâmetros de troca gravados com sucesso."_s);
            v_.Fechar(true);
        } else {
            TMessageUtil::MostrarInformacao(u"Houve um problema ao gravar os parâmetros de troca."_s);
            v_.MostrarPagina(u"tbsPermissoes"_s);
            v_.Focar(u"chkItemSemDocOrig"_s);
        }
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TParamtrocas> TMotorConfiguraTrocas::montarParametros() const
{
    // The loaded row keeps what the screen does not show (the older user
    // lists); a new row starts from the column defaults.
    auto p = carregado_ ? std::make_unique<TParamtrocas>(*carregado_) : std::make_unique<TParamtrocas>();
    const auto marcado = [this](const QString& Caixa) { return v_.Texto(Caixa) == u"S"_s ? 1 : 0; };
    const auto codigo = [this](const QString& Campo) {
        // Blank stays blank instead of being padded, so a missing code is not stored as a number.
        const QString c = v_.Texto(Campo).trimmed();
        return c.isEmpty() ? QString() : FStrZero(c, 3);
    };
    p->SetMovimentacaodeestoque(v_.Opcao(u"rdgMovEstoque"_s) == 1 ? 1 : 0);
    p->SetQtdePadraoDocumentos(configuraNumero(v_.Texto(u"edtQtdeDocumentos"_s)));
    p->SetQtdePadraoDiasConsulta(configuraNumero(v_.Texto(u"edtDiasConsulta"_s)));
    p->SetCONSIDERAACRESCIMO(marcado(u"chkConsideraAcrescimo"_s) == 1);
    // A negative index, as when no option is selected, is stored as 0.
    p->SetEmitecomprovantedetroca(std::max(0, v_.Opcao(u"rdgEmitirComprovante"_s)));
    p->SetCodoperdoctoident(codigo(u"edtTpoIdentificado"_s));
    p->SetCodoperdoctonaoident(codigo(u"edtTpoNaoIdentificado"_s));
    p->SetMascaraQuant(v_.Texto(u"edtMascaraQuant"_s));
    p->SetMascaraValor(v_.Texto(u"edtMascaraValor"_s));
    p->SetPermiteitemsemdoctoorigem(marcado(u"chkItemSemDocOrig"_s));
    p->SetTrocaitemprecopromocional(marcado(u"chkItemPrecoPromo"_s));
    p->SetAlteracreditoitem(marcado(u"chkAlteraCreditoItem"_s));
    p->SetPermiteReimpressao(marcado(u"chkUsuarioReimpressao"_s) == 1);
    p->SetVisualizaPedidosFaturados(marcado(u"chkVisualizaPedidosFaturados"_s));
    // This is set even when the column is missing; carregar then left the hidden control at the
    // default from mostrarPadroes, which is 1.
    p->SetGeracreditofinaltroca(std::max(0, v_.Opcao(u"rdgGerarCreditoFinalTroca"_s)));
    p->SetAlteradatadatroca(marcado(u"chkAlterarDataTroca"_s));
    p->SetInformarVendedor(marcado(u"chkInformarVendedor"_s));
    p->SetABATERFINANCEIRO(std::max(0, v_.Opcao(u"rdgAbateFinanceiro"_s)));
    p->SetABATERFINANCEIROCONTACXDEV(configuraSoDigitos(v_.Texto(u"edtContaCaixaDev"_s)));
    p->SetABATERFINANCEIROCONTACXEXC(configuraSoDigitos(v_.Texto(u"edtContaCaixaExc"_s)));
    return p;
}

bool TMotorConfiguraTrocas::gravar()
{
    TConexao* cx = TConexao::get();
    // The start stands outside the try, so a transaction that could not be opened is not
    // cancelled. From here on each way out either confirms or cancels it.
    cx->IniciarTransacao(1, conexao_);
    try {
        const std::unique_ptr<TParamtrocas> p = montarParametros();
        TColPermissaousuariotroca permissoes;
        // Each user in usuarios_ gets a record, including those without a tick, who carry 0 in all
        // groups. This is how a permission taken away reaches GravaLista.
        for (const QString& usuario : usuarios_) {
            auto* u = new TPermissaousuariotroca;
            u->SetUsuario(usuario);
            for (const TGrupoPermissaoTroca& g : configuraGrupos)
                (u->*g.Grava)(v_.Marcados(configuraNome(g.Lista)).contains(usuario) ? 1 : 0);
            permissoes.Add(u);
        }
        // The permissions go first and inside the same transaction, so a later refusal of the
        // settings row undoes them as well.
        if (!TPermissaousuariotrocaDAO(conexao_).GravaLista(permissoes)) {
            cx->CancelarTransacao(1, conexao_);
            return false;
        }
        try {
            TParamtrocasDao(conexao_).GravaConfiguracao(*p);
        } catch (const std::exception&) {
            // The settings row was refused: neither it nor the permissions stay.
            cx->CancelarTransacao(1, conexao_);
            return false;
        }
        cx->ConfirmarTransacao(1, conexao_);
        return true;
    } catch (...) {
        // Errors from building the records, writing the permissions or confirming end up here.
        // They are passed on after the cancel, so btnOKClick reports the exception itself and not
        // the general message it shows for false.
        cx->CancelarTransacao(1, conexao_);
        throw;
    }
}
