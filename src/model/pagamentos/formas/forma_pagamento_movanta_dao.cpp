/*
 * Writes the closing row of a billed sale and the use of customer credit, removes cash movements
 * and closing rows, adds the sale to the fiscal printer's totals and spreads a retention over the
 * payment forms. The writing methods take their amounts from the composite as it stands when they
 * are called, so a retention shows only in what is written after RatearRetencoes, which changes
 * the composite in memory and touches no table. Nothing here opens or commits a transaction.
 * Failures while writing closings and credits are raised again with the table's name, while a
 * failure in the printer's totals is only answered as false.
 */
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"

#include "access/usuarios/usuario_bo.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"
#include "core/db/mapeamento.h"
#include "core/sessao/valores_login.h"
#include "refdata/filiais/filiais.h"

#include <QDateTime>
#include <cmath>
#include <functional>

namespace {

// The billing's own text for a failed write, keeping a database failure's
// codes so that a caller retrying on a lock still sees them.
[[noreturn]] void falhaFaturamento(const char* Tabela, const std::exception& Causa)
{
    db::RelancarComMensagem(QStringLiteral("Falha ao gravar faturamento, tabela %1. Motivo: %2")
                                .arg(QLatin1String(Tabela), MensagemDe(Causa)),
                            Causa);
}

// Compares in whole cents so that floating-point dust does not count as money: 0.004 rounds to 0
// and is nothing, while 0.01 and -0.01 both count.
bool temCentavos(double Valor)
{
    return std::llround(Valor * 100.0) != 0;
}

// A's part of B over C, to the cent; none when C is 0.
double proporcao(double A, double B, double C)
{
    // With A = 10, B = 30 and C = 100 the part is 3.00. The test on C avoids a division by zero
    // when the composite has no value.
    return C == 0 ? 0 : FArredonda(2, A * (B / C));
}

// Takes Parte off the values of a list in proportion to each, T being their
// total before: every value loses its share, and the last of two or more
// takes what is left of T so that the list adds up to T - Parte exactly.
void ratearLista(int Quantidade, const std::function<double(int)>& Valor,
                 const std::function<void(int, double)>& Atribuir, double Parte, double T)
{
    // T must be the total before the first change. Values 33.33, 33.33 and 33.34 with T = 100 and
    // Parte = 10 give 30.00 and 30.00, and the last gets 90 - 60 = 30.00. A single value takes the
    // first-kind path and loses its proportion, which is all of Parte when it equals T.
    double anteriores = 0;
    for (int i = 0; i < Quantidade; ++i) {
        const double novo = (Quantidade > 1 && i == Quantidade - 1) ? FArredonda(2, (T - Parte) - anteriores)
                                                                     : Valor(i) - proporcao(Parte, Valor(i), T);
        Atribuir(i, novo);
        anteriores += novo;
    }
}

// The branch object carries nothing but its code; no other data of the branch is loaded.
std::shared_ptr<TFiliais> filialDeCodigo(const QString& CodEmpresa)
{
    auto filial = std::make_shared<TFiliais>();
    filial->SetCodempresa(CodEmpresa);
    return filial;
}

}  // namespace

TFormaPagamentoMovantaDAO::TFormaPagamentoMovantaDAO(TCustomConnection* Conexao) : conexao_(Conexao) {}

namespace {

// The closing values of the sale, shared by the row of one order and the
// row of an invoice of several orders.
TEncefat fechamentoDaForma(const QString& CodEmpresa, const QString& ContaCxa, const TFormaPagamentoMovanta& Forma)
{
    // Leaves out what identifies the row: the caller adds either the order's type and code or the
    // invoice's series and number.
    TEncefat e;
    e.SetCodempresa(CodEmpresa);
    e.SetDt_movimento(Forma.DataMovimento.startOfDay());
    e.SetVlrcheque(Forma.GetValorCheque());
    e.SetVlrchpredatado(Forma.GetValorChequePreDatado());
    e.SetVlrconvenio(Forma.GetValorConvenio());
    e.SetVlrdinheiro(Forma.ValorDinheiro);
    e.SetVlrreceber(Forma.GetValorReceber());
    e.SetCodcliente(Forma.CodCliente);
    e.SetCodprazo(Forma.GetCondicao().GetCodPrazo());
    // The row's change is 0 whatever ValorTroco holds, and the cash above goes in as the composite
    // has it.
    e.SetVlrtroco(0);
    e.SetVlrbanco(Forma.GetValorBanco());
    e.SetContacx(ContaCxa);
    e.SetCodvendedor(Forma.CodVendedor);
    e.SetVlrdesconto(Forma.ValorDesconto);
    e.SetVlracrescimo(Forma.ValorAcrescimo);
    // Keeps the first 128 characters; a longer note is cut without an error.
    e.SetObservacao(Forma.Observacao.left(128));
    const TFormaFinanciamento& fin = Forma.Financiamento();
    // An amount without a financing company counts as no financing, so the row gets 0 even if
    // ValorFinanciado is filled.
    e.SetVlrfinanc(fin.GetCodFinanceira().isEmpty() ? 0 : fin.GetValorFinanciado());
    return e;
}

}  // namespace

// Writes the closing of one order: the shared values plus the order's type and code.
void TFormaPagamentoMovantaDAO::GravarEncefat(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& ContaCxa,
                                              const TFormaPagamentoMovanta& Forma)
{
    TEncefat e = fechamentoDaForma(CodEmpresa, ContaCxa, Forma);
    e.SetTipopedido(TipoPedido);
    e.SetCodpedido(CodPedido);
    try {
        TEncefatDao(conexao_).Inserir(e);
    } catch (const std::exception& ex) {
        falhaFaturamento("encefat", ex);
    }
}

// Writes one closing for the whole invoice, keyed by series and number, where GravarEncefat writes
// one for an order.
void TFormaPagamentoMovantaDAO::GravarEncefatVariosPedidos(const QString& CodEmpresa, const QString& Serie,
                                                           const QString& NumeroNF, const QString& ContaCxa,
                                                           const TFormaPagamentoMovanta& Forma)
{
    const TEncefat e = fechamentoDaForma(CodEmpresa, ContaCxa, Forma);
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "INSERT INTO ENCEFATVARIOSPEDIDOS (CODEMPRESA, SERIENFE, NUMERONFE, DT_MOVIMENTO, VLRCHEQUE, "
            "VLRCONVENIO, VLRDINHEIRO, VLRRECEBER, CODCLIENTE, CODPRAZO, VLRTROCO, VLRBANCO, CONTACX, VLRFINANC, "
            "VLRCHPREDATADO, CODVENDEDOR, VLRDESCONTO, VLRACRESCIMO, OBSERVACAO) VALUES (:CODEMPRESA, :SERIENFE, "
            ":NUMERONFE, :DT_MOVIMENTO, :VLRCHEQUE, :VLRCONVENIO, :VLRDINHEIRO, :VLRRECEBER, :CODCLIENTE, "
            ":CODPRAZO, :VLRTROCO, :VLRBANCO, :CONTACX, :VLRFINANC, :VLRCHPREDATADO, :CODVENDEDOR, :VLRDESCONTO, "
            ":VLRACRESCIMO, :OBSERVACAO)");
        // The closing model fills the columns this table shares with ENCEFAT through its column
        // mapping. Series and number come from the arguments and are set by hand afterwards, so a
        // new column needs both a place in the SQL and a value from one of these two sources.
        db::TVinculadorModelo(db::TMapeamento::De(TEncefat::staticMetaObject), q.Params()).Vincular(&e);
        q.ParamByName(QStringLiteral("SERIENFE")).Value = Serie;
        q.ParamByName(QStringLiteral("NUMERONFE")).Value = NumeroNF;
        q.ExecSQL();
    } catch (const std::exception& ex) {
        falhaFaturamento("ENCEFATVARIOSPEDIDOS", ex);
    }
}

// Spends ValorCredito on the customer's open credits in this branch, one after another, and
// records each use. GravarCreditoTodasFiliais instead spends the credits already picked in the
// composite.
void TFormaPagamentoMovantaDAO::GravarAproveitamentoCredito(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido, const QString& Usuario,
                                                            const TFormaPagamentoMovanta& Forma)
{
    if (!Forma.UsarCredito)
        return;
    try {
        TCreditosDaoImpl dao(conexao_);
        // Only "C" rows with a balance are taken; the "M" rows inserted below record uses and must
        // not be found as credits.
        auto abertos = dao.RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'C' "
                           "AND VALORMOVIMENTO - VALORAPROVEITADO > 0"),
            {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODCLIENTE"), Forma.CodCliente}}));
        if (!abertos)
            return;
        const auto filial = filialDeCodigo(CodEmpresa);
        QString turno;
        double restante = Forma.ValorCredito;
        for (TCreditos* credito : abertos->Itens()) {
            // Stops once the amount is used up to the cent, leaving the remaining credits
            // untouched.
            if (!temCentavos(restante) || restante < 0)
                break;
            const double disponivel = credito->Saldo();
            double uso;
            // With 100.00 to use and credits of 60.00 and 70.00, the first gives 60.00 and leaves
            // 40.00 to find; the second covers that with 40.00 and keeps 30.00.
            if (disponivel > restante) {
                uso = restante;
                restante = 0;
            } else {
                uso = disponivel;
                // Rounding at each step keeps small binary errors from building up over several
                // credits.
                restante = FArredonda(2, restante - disponivel);
            }
            credito->SetFilial(filial);
            credito->SetUsualteracao(Usuario);
            // The lock on the credit row keeps another station off the same balance.
            dao.Aproveitar(*credito, uso);

            // The shift is looked up only when a credit is really used, and then kept for the
            // following ones; while it comes back empty the lookup is repeated.
            if (turno.isEmpty())
                TUsuarioBO::RetornaTurnoAberturaCaixa(CodEmpresa, Usuario, 0, Forma.DataMovimento.startOfDay(),
                                                      turno);
            // The use gets a row of its own, which repeats the credit's document and names the
            // order as the settling document, so it can be traced from either side.
            TCreditos uso_;
            uso_.SetFilial(filial);
            uso_.SetTipodocumento(credito->GetTipodocumento());
            uso_.SetDocumento(credito->GetDocumento());
            uso_.SetCodcliente(credito->GetCodcliente());
            uso_.SetTiporegistro(QStringLiteral("M"));
            uso_.SetTipodocumentobaixa(TipoPedido);
            uso_.SetDocumentobaixa(CodPedido);
            uso_.SetDatamovimento(Forma.DataMovimento.startOfDay());
            uso_.SetValormovimento(uso);
            uso_.SetValoraproveitado(0);
            uso_.SetUsualteracao(Usuario);
            uso_.SetUsuarioinc(Usuario);
            uso_.SetDatahorainc(QDateTime::currentDateTime());
            uso_.SetCodturno(turno);
            dao.Inserir(uso_);
        }
    } catch (const std::exception& e) {
        falhaFaturamento("creditos", e);
    }
}

// Uses the amounts set in ValorUtilizar on the composite's credits, which may belong to several
// branches. Each object serves twice: first as the credit being reduced, then, rewritten, as the
// use row that is inserted. The composite's list therefore holds use rows for those credits
// afterwards.
void TFormaPagamentoMovantaDAO::GravarCreditoTodasFiliais(TFormaPagamentoMovanta& Forma)
{
    if (!Forma.UsarCredito)
        return;
    try {
        TCreditosDaoImpl dao(conexao_);
        // The use is recorded in the branch of the logged-in session, not in the composite's
        // CodEmpresa.
        const auto logada = filialDeCodigo(ValoresLogin().FilialLogada);
        for (TCreditos* c : Forma.Creditos().Itens()) {
            const double usar = c->ValorUtilizar;
            if (usar <= 0)
                continue;
            if (c->GetTiporegistro() != QLatin1String("C")) {
                // A use row picked in the credit's place: the credit itself
                // lives in the branch where it arose.
                c->SetFilial(filialDeCodigo(c->GetCodEmpresaOrigem()));
                c->SetTiporegistro(QStringLiteral("C"));
                c->SetTipodocumentobaixa(QStringLiteral("0"));
                c->SetDocumentobaixa(QStringLiteral("00000000"));
            }
            c->SetUsualteracao(Forma.Usuario);
            // The used part grows from what the database holds, under the
            // row's lock, not from the value the screen read earlier.
            dao.Aproveitar(*c, usar);

            // Must be read before the branch is replaced on the next line, or the branch the
            // credit came from would be lost. A credit with no origin set counts its own branch as
            // the origin.
            const QString origem = c->GetCodEmpresaOrigem().isEmpty() ? c->CodEmpresa() : c->GetCodEmpresaOrigem();
            c->SetFilial(logada);
            // From here the object stops being the credit and becomes its use: the amount used
            // replaces the credit's value and the used part starts at 0. Moving any of this above
            // Aproveitar would hand it the wrong row.
            c->SetTiporegistro(QStringLiteral("M"));
            c->SetTipodocumentobaixa(Forma.TipoPedido);
            c->SetDocumentobaixa(Forma.CodPedido);
            c->SetDatamovimento(Forma.DataMovimento.startOfDay());
            c->SetValormovimento(usar);
            c->SetValoraproveitado(0);
            c->SetUsualteracao(Forma.Usuario);
            c->SetUsuarioinc(Forma.Usuario);
            c->SetDatahorainc(QDateTime::currentDateTime());
            c->SetFormorigemregistro(QStringLiteral("TFFatura"));
            c->SetCodEmpresaOrigem(origem);
            dao.Inserir(*c);
        }
    } catch (const std::exception& e) {
        falhaFaturamento("creditos", e);
    }
}

void TFormaPagamentoMovantaDAO::ExcluirMovimentoCaixa(const QString& CodEmpresa, const QString& NumDocOrig)
{
    // A blank document names no sale, so the deletion is not run with it as its key.
    if (NumDocOrig.trimmed().isEmpty())
        return;
    TMovimenDao(conexao_).ExcluirPorDocumentoOrigem(CodEmpresa, NumDocOrig);
}

bool TFormaPagamentoMovantaDAO::GravarRegistroA2Ecf(const TFormaPagamentoMovanta& Forma, ITotaisDiariosEcf& Totais)
{
    // Both kinds of cheque go into one total here, unlike in the closing row, where cheques at
    // sight and post-dated ones have separate columns.
    double cheques = 0;
    for (const TFormaCheque* c : Forma.Cheques().Itens())
        cheques += c->GetVlrCheque();
    // Deposits, cheques and covenants are present when their list has an entry, even if it adds up
    // to 0; the other forms need an amount above 0. Digital-wallet payments have no row in this
    // table and are not added.
    const struct {
        bool presente;
        double valor;
        TTipoFormaPagamento tipo;
    } formas[] = {
        {Forma.ValorCredito > 0, Forma.ValorCredito, TTipoFormaPagamento::Credito},
        {Forma.Bancos().Count() > 0, Forma.GetValorBanco(), TTipoFormaPagamento::Deposito},
        {Forma.Cheques().Count() > 0, cheques, TTipoFormaPagamento::Cheque},
        {Forma.Convenios().Count() > 0, Forma.GetValorConvenio(), TTipoFormaPagamento::Convenio},
        {Forma.GetValorFinanciamento() > 0, Forma.GetValorFinanciamento(), TTipoFormaPagamento::Financiamento},
        {Forma.ValorDinheiro > 0, Forma.ValorDinheiro, TTipoFormaPagamento::Dinheiro},
        {Forma.GetValorReceber() > 0, Forma.GetValorReceber(), TTipoFormaPagamento::Receber},
    };
    try {
        for (const auto& f : formas) {
            if (!f.presente)
                continue;
            Totais.Somar(Forma.CodEmpresa, Forma.DataMovimento, QStringLiteral("3"),
                         TTipoFormaPagamentoUtil::RetornaValorTipoPagamento(f.tipo),
                         TTipoFormaPagamentoUtil::RetornaCodigoTipoPagamento(f.tipo), f.valor);
        }
        return true;
    } catch (const std::exception&) {
        // The error is turned into an answer so that the caller can go on without the totals.
        // Forms added before the failure are not taken back here.
        return false;
    }
}

// Takes Valor off the payment forms in proportion to their amounts. All shares are worked out
// first, from the untouched totals, and only then applied; mixing the two would make later shares
// depend on forms already reduced.
void TFormaPagamentoMovantaDAO::RatearRetencoes(TFormaPagamentoMovanta& Forma, QString& Texto, double Valor,
                                                const IPerfilImpostoSimples& Perfil)
{
    Texto.clear();
    // Leaves the composite alone when no sharing was asked for, when it was already done or when
    // the profile takes precedence. Texto is empty in every case.
    if (!Forma.RatearRetencao || Forma.RetencaoRateada || Perfil.PriorizarPerfilImpostoSimples())
        return;
    // The total is net of change and includes the digital wallet, which takes no share itself, so
    // the shares below may add up to more or less than Valor even before rounding.
    const double total = Forma.GetValorTotal();
    const double banco = Forma.GetValorBanco();
    const double cheques = Forma.GetValorCheque() + Forma.GetValorChequePreDatado();
    const double convenios = Forma.GetValorConvenio();
    const double financiado = Forma.Financiamento().GetValorFinanciado();
    const double receber = Forma.GetValorReceber();

    // The deposits, cheques and covenants below one real take no share.
    double pCredito = Forma.ValorCredito > 0 ? proporcao(Valor, Forma.ValorCredito, total) : 0;
    double pBanco = banco > 1.00 ? proporcao(Valor, banco, total) : 0;
    double pCheque = cheques > 1.00 ? proporcao(Valor, cheques, total) : 0;
    double pConvenio = convenios > 1.00 ? proporcao(Valor, convenios, total) : 0;
    double pFinanc = financiado > 0 ? proporcao(Valor, financiado, total) : 0;
    double pDinheiro = Forma.ValorDinheiro > 0 ? proporcao(Valor, Forma.ValorDinheiro, total) : 0;
    double pReceber = receber > 0 ? proporcao(Valor, receber, total) : 0;

    // The cents the rounding lost or made go to the first form that has a share.
    const double residuo =
        FArredonda(2, Valor - (pCredito + pBanco + pCheque + pConvenio + pFinanc + pDinheiro + pReceber));
    // For a Valor of 10.00 over three forms of 30.00 the shares are 3.33 each, and the missing
    // 0.01 makes the receivables' share 3.34. The residue can be larger: with 100.00 in cash and
    // 100.00 in the wallet, cash gets 5.00 and then the other 5.00 too.
    if (temCentavos(residuo)) {
        // The order of this list is the order of preference, receivables first and credit last.
        // Forms with a share of 0 are passed over, so the residue never lands on a form that is
        // absent or below its minimum.
        for (double* p : {&pReceber, &pDinheiro, &pFinanc, &pConvenio, &pCheque, &pBanco, &pCredito}) {
            if (*p > 0) {
                *p = FArredonda(2, *p + residuo);
                break;
            }
        }
    }

    if (Forma.ValorCredito > 0)
        Forma.ValorCredito = FArredonda(2, Forma.ValorCredito - pCredito);

    TFormaBanco& bancos = Forma.Bancos();
    // The total passed is the one read before any change. With a share of 0 the deposits keep
    // their values.
    ratearLista(
        bancos.Count(), [&](int i) { return bancos.GetItem(i)->GetValorMov(); },
        [&](int i, double v) { bancos.GetItem(i)->SetValorMov(v); }, pBanco, banco);

    TFormaCheque& listaCheques = Forma.Cheques();
    // Cheques at sight and post-dated ones sit in the same list, so the total passed is the sum of
    // both.
    ratearLista(
        listaCheques.Count(), [&](int i) { return listaCheques.GetItem(i)->GetVlrCheque(); },
        [&](int i, double v) { listaCheques.GetItem(i)->SetVlrCheque(v); }, pCheque, cheques);

    TFormaConvenio& listaConvenios = Forma.Convenios();
    // Reads the entry's total but writes its own Valor. An entry that drew its total from nested
    // entries then answers with the reduced value, while the nested ones keep theirs.
    ratearLista(
        listaConvenios.Count(), [&](int i) { return listaConvenios.GetItem(i)->GetValorTotal(); },
        [&](int i, double v) { listaConvenios.GetItem(i)->SetValor(v); }, pConvenio, convenios);

    if (financiado > 0)
        Forma.Financiamento().SetValorFinanciado(FArredonda(2, financiado - pFinanc));
    if (Forma.ValorDinheiro > 0)
        Forma.ValorDinheiro = FArredonda(2, Forma.ValorDinheiro - pDinheiro);

    if (receber > 0) {
        TCondicaoPagamento& condicao = Forma.GetCondicao();
        condicao.SetValorTotal(FArredonda(2, receber - pReceber));
        // Typed installments must follow the reduced total: three of 100.00 with a share of 10.00
        // become 96.67, 96.67 and 96.66, which add up to 290.00. Installments that were not typed
        // are not changed here.
        if (condicao.ParcelasInformadas()) {
            TColParcelas* parcelas = condicao.GetParcelas();
            ratearLista(
                parcelas->Count(), [&](int i) { return parcelas->GetItem(i)->GetValor(); },
                [&](int i, double v) { parcelas->GetItem(i)->SetValor(v); }, pReceber, receber);
        }
    }
    // Makes a second call on the same composite return at once, as it would otherwise take the
    // retention off again.
    Forma.RetencaoRateada = true;
}

// Removes the row GravarEncefatVariosPedidos writes, by the same branch, series and number. A
// database failure is raised as it comes, without the billing text.
void TFormaPagamentoMovantaDAO::ExcluiEncerramentoVariosPedidos(const QString& CodEmpresa, const QString& SerieNfe,
                                                                const QString& NumeroNfe)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("DELETE FROM ENCEFATVARIOSPEDIDOS WHERE CODEMPRESA = :E AND SERIENFE = :S "
                                   "AND NUMERONFE = :N"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("S"), SerieNfe}, {QStringLiteral("N"), NumeroNfe}});
}
