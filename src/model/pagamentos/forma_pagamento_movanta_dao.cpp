/*
 * Writes the billing side of a sale's payment composite and takes withheld taxes off its amounts.
 * The closing row and the credit use only read the composite, while the tax spreading changes it
 * in place, so the spreading has to run first wherever the written values are to be net of the
 * taxes. The database methods work on the caller's connection with no commit or rollback here, so
 * a credit spent halfway is undone only by the caller's transaction. Failures of the two billing
 * writes pass through one helper that names the table.
 */
#include "model/pagamentos/forma_pagamento_movanta_dao.h"

#include "access/usuario_bo.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/pagamentos/condicao_pagamento.h"
#include "model/pagamentos/creditos.h"
#include "model/pagamentos/creditos_dao.h"
#include "model/pagamentos/encefat.h"
#include "model/pagamentos/encefat_dao.h"
#include "model/pagamentos/forma_pagamento_movanta.h"
#include "refdata/filiais.h"

#include <QDateTime>
#include <cmath>
#include <functional>

namespace {

// The billing's own text for a failed write, keeping a database failure's
// codes so that a caller retrying on a lock still sees them.
[[noreturn]] void falhaFaturamento(const char* Tabela, const std::exception& Causa)
{
    const QString texto = QStringLiteral("Falha ao gravar faturamento, tabela %1. Motivo: %2")
                              .arg(QLatin1String(Tabela), MensagemDe(Causa));
    // Only a database error carries codes to copy; any other cause is raised again with the text
    // alone.
    if (const auto* d = dynamic_cast<const db::EDatabaseError*>(&Causa))
        throw db::EDatabaseError(texto, d->SqlCode(), d->GdsCodes(), d->Sql());
    throw Exception(texto);
}

bool temCentavos(double Valor)
{
    // Compares in whole cents, so floating-point dust such as 0.004 counts as nothing. A negative
    // amount such as -0.01 still counts, which leaves the sign for the caller to test.
    return std::llround(Valor * 100.0) != 0;
}

// A's part of B over C, to the cent; none when C is 0.
double proporcao(double A, double B, double C)
{
    // A zero total would otherwise divide into infinity or NaN and end up in the amounts.
    return C == 0 ? 0 : FArredonda(2, A * (B / C));
}

// Takes Parte off the values of a list in proportion to each, T being their
// total before: every value loses its share, and the last of two or more
// takes what is left of T so that the list adds up to T - Parte exactly.
void ratearLista(int Quantidade, const std::function<double(int)>& Valor,
                 const std::function<void(int, double)>& Atribuir, double Parte, double T)
{
    double anteriores = 0;
    for (int i = 0; i < Quantidade; ++i) {
        // Shares are rounded one by one, so the last value is found by subtraction instead. Taking
        // 1.00 off three values of 10.00 gives 9.67 and 9.67, then 29.00 - 19.34 = 9.66; a third
        // 9.67 would add up to 29.01. A single value simply loses its share.
        const double novo = (Quantidade > 1 && i == Quantidade - 1) ? FArredonda(2, (T - Parte) - anteriores)
                                                                     : Valor(i) - proporcao(Parte, Valor(i), T);
        Atribuir(i, novo);
        anteriores += novo;
    }
}

// Builds a branch object with just its code filled in; nothing is loaded from the database.
std::shared_ptr<TFiliais> filialDeCodigo(const QString& CodEmpresa)
{
    auto filial = std::make_shared<TFiliais>();
    filial->SetCodempresa(CodEmpresa);
    return filial;
}

}  // namespace

TFormaPagamentoMovantaDAO::TFormaPagamentoMovantaDAO(TCustomConnection* Conexao) : conexao_(Conexao) {}

void TFormaPagamentoMovantaDAO::GravarEncefat(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& ContaCxa,
                                              const TFormaPagamentoMovanta& Forma)
{
    TEncefat e;
    e.SetCodempresa(CodEmpresa);
    e.SetTipopedido(TipoPedido);
    e.SetCodpedido(CodPedido);
    e.SetDt_movimento(Forma.DataMovimento.startOfDay());
    e.SetVlrcheque(Forma.GetValorCheque());
    e.SetVlrchpredatado(Forma.GetValorChequePreDatado());
    e.SetVlrconvenio(Forma.GetValorConvenio());
    e.SetVlrdinheiro(Forma.ValorDinheiro);
    e.SetVlrreceber(Forma.GetValorReceber());
    e.SetCodcliente(Forma.CodCliente);
    e.SetCodprazo(Forma.GetCondicao().GetCodPrazo());
    e.SetVlrtroco(0);
    e.SetVlrbanco(Forma.GetValorBanco());
    e.SetContacx(ContaCxa);
    e.SetCodvendedor(Forma.CodVendedor);
    e.SetVlrdesconto(Forma.ValorDesconto);
    e.SetVlracrescimo(Forma.ValorAcrescimo);
    // Cut to 128 characters, so a longer note loses its end instead of going whole to the insert.
    e.SetObservacao(Forma.Observacao.left(128));
    const TFormaFinanciamento& fin = Forma.Financiamento();
    // A financed value counts only when a finance company is chosen; without its code the row gets
    // 0.
    e.SetVlrfinanc(fin.GetCodFinanceira().isEmpty() ? 0 : fin.GetValorFinanciado());
    try {
        TEncefatDao(conexao_).Inserir(e);
    } catch (const std::exception& ex) {
        falhaFaturamento("encefat", ex);
    }
}

void TFormaPagamentoMovantaDAO::GravarAproveitamentoCredito(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido, const QString& Usuario,
                                                            const TFormaPagamentoMovanta& Forma)
{
    if (!Forma.UsarCredito)
        return;
    try {
        TCreditosDaoImpl dao(conexao_);
        // Only rows of type C with a balance left are read, so the M rows inserted below are never
        // taken for credits to spend.
        auto abertos = dao.RetornarLista(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPOREGISTRO = 'C' "
                           "AND VALORMOVIMENTO - VALORAPROVEITADO > 0"),
            {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODCLIENTE"), Forma.CodCliente}}));
        if (!abertos)
            return;
        const auto filial = filialDeCodigo(CodEmpresa);
        QString turno;
        double restante = Forma.ValorCredito;
        // Each credit is used up before the next is touched. With 100.00 to use and balances of
        // 50.00 and 80.00, the first gives 50.00 and the second the other 50.00, and the loop
        // stops before a third.
        for (TCreditos* credito : abertos->Itens()) {
            if (!temCentavos(restante) || restante < 0)
                break;
            const double disponivel = credito->Saldo();
            double uso;
            if (disponivel > restante) {
                uso = restante;
                restante = 0;
            } else {
                uso = disponivel;
                // Rounded to the cent at each step so that subtraction errors do not build up and
                // keep the loop going.
                restante = FArredonda(2, restante - disponivel);
            }
            credito->SetFilial(filial);
            credito->SetUsualteracao(Usuario);
            // The lock on the credit row keeps another station off the same balance.
            dao.Aproveitar(*credito, uso);

            // Looked up at the first credit really used and kept for the following ones, so a sale
            // that finds no open credit never asks for the shift.
            if (turno.isEmpty())
                TUsuarioBO::RetornaTurnoAberturaCaixa(CodEmpresa, Usuario, 0, Forma.DataMovimento.startOfDay(),
                                                      turno);
            // The use row repeats the credit's own document and customer and names the order as
            // the settling document, which ties the amount spent to both sides.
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
        // The whole block is covered, so a failure in the shift lookup is also reported under the
        // creditos table.
        falhaFaturamento("creditos", e);
    }
}

void TFormaPagamentoMovantaDAO::ExcluirMovimentoCaixa(const QString& CodEmpresa, const QString& NumDocOrig)
{
    // The check trims but the delete compares the origin as given. Without it, a blank origin
    // would delete the branch's rows whose NUMDOCORIG equals that blank value.
    if (NumDocOrig.trimmed().isEmpty())
        return;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("DELETE FROM MOVIMEN WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG");
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("NUMDOCORIG")).Value = NumDocOrig;
    q.ExecSQL();
}

void TFormaPagamentoMovantaDAO::RatearRetencoes(TFormaPagamentoMovanta& Forma, QString& Texto, double Valor,
                                                const IPerfilImpostoSimples& Perfil)
{
    Texto.clear();
    // Leaves the composite untouched, and RetencaoRateada as it was, when spreading is not asked
    // for, was already done or gives way to the tax profile.
    if (!Forma.RatearRetencao || Forma.RetencaoRateada || Perfil.PriorizarPerfilImpostoSimples())
        return;
    // Every total is read before any form is changed, so all shares are worked out on the same
    // original amounts.
    const double total = Forma.GetValorTotal();
    const double banco = Forma.GetValorBanco();
    const double cheques = Forma.GetValorCheque() + Forma.GetValorChequePreDatado();
    const double convenios = Forma.GetValorConvenio();
    const double financiado = Forma.Financiamento().GetValorFinanciado();
    const double receber = Forma.GetValorReceber();

    // The deposits, cheques and covenants below one real take no share.
    double pCredito = Forma.ValorCredito > 0 ? proporcao(Valor, Forma.ValorCredito, total) : 0;
    // The comparison is strict, so a total of exactly 1.00 takes no share either.
    double pBanco = banco > 1.00 ? proporcao(Valor, banco, total) : 0;
    double pCheque = cheques > 1.00 ? proporcao(Valor, cheques, total) : 0;
    double pConvenio = convenios > 1.00 ? proporcao(Valor, convenios, total) : 0;
    double pFinanc = financiado > 0 ? proporcao(Valor, financiado, total) : 0;
    double pDinheiro = Forma.ValorDinheiro > 0 ? proporcao(Valor, Forma.ValorDinheiro, total) : 0;
    double pReceber = receber > 0 ? proporcao(Valor, receber, total) : 0;

    // The cents the rounding lost or made go to the first form that has a share.
    const double residuo =
        FArredonda(2, Valor - (pCredito + pBanco + pCheque + pConvenio + pFinanc + pDinheiro + pReceber));
    // With 10.00 withheld over receivable, cash and bank of 100.00 each, the shares are 3.33 and
    // add up to 9.99; the missing 0.01 goes to the receivable, first in this order, making it
    // 3.34. A negative remainder is taken off in the same way.
    if (temCentavos(residuo)) {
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
    // A form left without a share still passes through here with a part of 0, which keeps its list
    // at the same total.
    ratearLista(
        bancos.Count(), [&](int i) { return bancos.GetItem(i)->GetValorMov(); },
        [&](int i, double v) { bancos.GetItem(i)->SetValorMov(v); }, pBanco, banco);

    TFormaCheque& listaCheques = Forma.Cheques();
    // Cash and post-dated cheques sit in one list, so the total passed must be the sum of both
    // kinds.
    ratearLista(
        listaCheques.Count(), [&](int i) { return listaCheques.GetItem(i)->GetVlrCheque(); },
        [&](int i, double v) { listaCheques.GetItem(i)->SetVlrCheque(v); }, pCheque, cheques);

    TFormaConvenio& listaConvenios = Forma.Convenios();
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
        // Installments already given must be lowered along with the condition's total, or the two
        // would disagree. When they are still to be built from the term, only the total changes
        // here.
        if (condicao.ParcelasInformadas()) {
            TColParcelas* parcelas = condicao.GetParcelas();
            ratearLista(
                parcelas->Count(), [&](int i) { return parcelas->GetItem(i)->GetValor(); },
                [&](int i, double v) { parcelas->GetItem(i)->SetValor(v); }, pReceber, receber);
        }
    }
    // Set once all forms are reduced, so that a second call cannot take the same taxes off again.
    Forma.RetencaoRateada = true;
}
