/*
 * Deducts a purchase return from the payables of the entry invoices it gives goods back of.
 * PGerarDescontoPagarDevol drives the work: it reads the origin invoices of the return order, has
 * FValorDevido work out the amount for each one and FLocalizaDocuPagDevol load that invoice's
 * payables, and then splits the amount with FRateiaDevolucao. For each payable that takes a share
 * it updates the document first and then inserts the matching movement, and both are passed to the
 * integration log when that parameter is on. All writes go through the connection of the engine,
 * so a raised exception relies on the caller to roll back what was already written.
 */
#include "invoicing/issuing/money/devolucao_pagar_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/consultas_financeiro_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "model/pagamentos/titulos/docupag_dao.h"
#include "model/pagamentos/titulos/movipag_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QVariant>


using TPagar = TDevolucaoPagarFatura::TPagar;

namespace {

// Amounts are kept at two decimals after each sum, so that binary residue does not build up and
// the tests against zero and against the amount due compare cents.
double R2(double Valor) { return FArredonda(2, Valor); }

}  // namespace

// Works in two passes, proportional first and then leftover cents. For open values 10, 10, 10 and
// Devido 10, each row first takes 3.33, which leaves 0.01, and the second pass raises the first
// row to 3.34. The result has one entry per open value, in the same order, because the caller
// pairs the two lists by index.
QList<double> TDevolucaoPagarFatura::FRateiaDevolucao(const QList<double>& EmAberto, double Devido)
{
    double total = 0;
    for (double v : EmAberto)
        total = R2(total + v);
    QList<double> abatido(EmAberto.size(), 0);
    // With nothing open there is no weight to share by, and the division by total below would have
    // a zero divisor, so each share stays at zero.
    if (total == 0)
        return abatido;
    double resta = Devido;
    for (int i = 0; i < EmAberto.size(); ++i) {
        if (EmAberto[i] == 0)
            continue;
        // The cap by resta matters when rounding goes up: for 10, 10, 10 and Devido 20 the first
        // two rows take 6.67 each, and the third would also round to 6.67 but takes the 6.66 that
        // is left. The cap by the row itself keeps a share from exceeding what is open.
        const double parte = qMin(qMin(R2(EmAberto[i] * Devido / total), EmAberto[i]), resta);
        if (parte != 0) {
            abatido[i] = parte;
            resta -= parte;
        }
    }
    // Hands out what rounding down left behind, filling each row up to its own open value before
    // going on to the next. If Devido is above the total, the rows fill up and the excess is not
    // placed anywhere, which is why the caller checks the total beforehand.
    for (int i = 0; i < EmAberto.size() && R2(resta) != 0; ++i) {
        const double livre = EmAberto[i] - abatido[i];
        if (livre > 0) {
            const double parte = qMin(livre, resta);
            abatido[i] = R2(abatido[i] + parte);
            resta -= parte;
        }
    }
    return abatido;
}

bool TDevolucaoPagarFatura::FLocalizaDocuPagDevol(const QString& CodEmpresa, const QString& CodCliente,
                                                  const QString& NumeroNF, TNotaEntradaDevolvida& Nota)
{
    TSQLConnection* cn = m_.Conexao();
    // Cleared first, so a failed search leaves no payables of an earlier invoice in the caller's
    // structure.
    Nota = {};
    TConsultasFinanceiroFatura consultas(cn);
    QString fornecedor;
    if (!consultas.LeNotaEntradaDevolvida(CodEmpresa, CodCliente, NumeroNF, fornecedor, Nota.DescBoleta))
        return false;
    // The payables in the order of their document codes: the cents left
    // over by the apportionment go to the first of them.
    TSQLQuery q(cn);
    consultas.AbrePagarDaNotaEntrada(q, NumeroNF, CodEmpresa, fornecedor);
    // Kept apart from the list because settled payables count as found but are not loaded. An
    // invoice whose payables are all settled thus gives true with an empty list, and the caller
    // then warns that nothing is open instead of silently skipping the invoice.
    bool algum = false;
    for (; !q.Eof(); q.Next()) {
        algum = true;
        if (q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("2"))
            continue;
        Nota.Pagar.append({q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                           q.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
                           q.FieldByName(QStringLiteral("CODFORNEC")).AsString(),
                           q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat(),
                           q.FieldByName(QStringLiteral("VALORDESC")).AsFloat(),
                           q.FieldByName(QStringLiteral("VALORPAGO")).AsFloat(),
                           q.FieldByName(QStringLiteral("JUROSMULTA")).AsFloat(),
                           q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime()});
    }
    return algum;
}

double TDevolucaoPagarFatura::FValorDevido(double ValorMov, double Ipi, double Frete, double Encargos, double ST)
{
    double devido = R2(ValorMov + Ipi + Frete + Encargos);
    const TCdoperc* op = m_.CdOperc();
    // Without an operation record the ST is still added, unless the return's taxes were typed in.
    // For goods 100, IPI 10, freight 5, no charges and ST 8, the result is 123 with the ST and 115
    // without it.
    if (!(op && op->GetStdadosadicnaodestacar() == QLatin1String("S")) && !m_.Totais().FDevolucaoImpostosInformados())
        devido = R2(ST + devido);
    const double outras = m_.Numero(QStringLiteral("OutrasDespesas"));
    if (op && op->GetAbateOutrasDespesasDevCompra() == 1 && outras > 0)
        devido = R2(outras + devido);
    return devido;
}

void TDevolucaoPagarFatura::PGerarDescontoPagarDevol(const QString& CodEmpresa, const QString& CodCliente,
                                                     const QString& TipoPedido, const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    struct TOrigem {
        QString NumeroNF;
        double ValorMov = 0, Ipi = 0, Frete = 0, Encargos = 0, ST = 0;
    };
    QList<TOrigem> origens;
    {
        // The origins are copied to a list inside this block, so the query is gone before the loop
        // below runs its own reads and writes on the same connection.
        TSQLQuery q(cn);
        TConsultasFinanceiroFatura(cn).AbreOrigensDevolucaoCompra(q, CodEmpresa, TipoPedido, CodPedido);
        for (; !q.Eof(); q.Next())
            origens.append({q.FieldByName(QStringLiteral("NUMERONF")).AsString(),
                            q.FieldByName(QStringLiteral("VALORMOV")).AsFloat(),
                            q.FieldByName(QStringLiteral("VLRIPI")).AsFloat(),
                            q.FieldByName(QStringLiteral("VLRFRETE")).AsFloat(),
                            q.FieldByName(QStringLiteral("VLRENCARGOS")).AsFloat(),
                            q.FieldByName(QStringLiteral("VALORST")).AsFloat()});
    }
    const auto paracad = m_.Parametros()->RetornaParacad();
    const bool integracao = paracad && paracad->GetUsarinteg() == QLatin1String("S");

    for (const TOrigem& o : origens) {
        const double devido = FValorDevido(o.ValorMov, o.Ipi, o.Frete, o.Encargos, o.ST);
        TNotaEntradaDevolvida nota;
        // An invoice that is not found, or that has no payables at all, is passed over without a
        // warning, and the next origin is tried.
        if (!FLocalizaDocuPagDevol(CodEmpresa, CodCliente, o.NumeroNF, nota))
            continue;
        const QList<TPagar>& pagar = nota.Pagar;
        if (nota.DescBoleta > 0)
            return;
        QList<double> emAberto;
        double total = 0;
        for (const TPagar& p : pagar) {
            emAberto << p.ValorDocto - p.ValorDesc - p.ValorPago;
            total = R2(total + emAberto.last());
        }
        // Two cases share this branch: no open value at all, and an open value below the amount
        // due. Getting past it guarantees that the apportionment can place the whole amount, since
        // total is then at least devido.
        if (total == 0 || total < devido) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não será possível abater o valor desta devolução das Contas a Pagar da Entrada de "
                               "Produtos\rque está sendo devolvida, pois não há Contas a Pagar em aberto ou o valor "
                               "em aberto destas\ré inferior ao valor total da devolução.\r\rInforme a senha alçada "
                               "para realizar a devolução.\rA liquidação do contas a pagar gerado não será alterada."));
            // Refusing the release raises an exception and so stops the return. Granting it lets
            // the return go on with the payables left as they are, which is what the warning tells
            // the user.
            if (!TMotorFatura::Dialogos().SenhaAlcadaDevolucao())
                throw Exception(QStringLiteral("Botão cancelar selecionado."));
            return;
        }
        const QList<double> abatido = FRateiaDevolucao(emAberto, devido);
        const QDateTime data(TMotorFatura::DataMovimento(), QTime(0, 0));
        const QString dataTexto = data.toString(QStringLiteral("dd/MM/yyyy"));
        const QString agora = relogio::agora().toString(QStringLiteral("hh:mm"));
        const QString dataHora = dataTexto.mid(0, 2) + dataTexto.mid(3, 2) + dataTexto.mid(6, 2) + agora.left(2)
                                 + agora.mid(3, 2);
        for (int i = 0; i < pagar.size(); ++i) {
            QString numOrd;
            m_.Financeiro().FRetornaNumOrd(numOrd);
            // A payable without a share gets neither an update nor a movement.
            if (abatido[i] == 0)
                continue;
            const TPagar& p = pagar[i];
            try {
                // The document update receives the whole new discount, while the movement below
                // receives only this return's share. With an earlier discount of 5 and a share of
                // 20, the document gets 25 and the movement 20.
                const double desconto = p.ValorDesc + abatido[i];
                const QString situacao = FArredondaFormato(4, p.ValorDocto - desconto)
                                                 > FArredondaFormato(4, p.ValorPago - p.JurosMulta)
                                             ? QStringLiteral("3")
                                             : QStringLiteral("2");
                const QList<QPair<QString, QVariant>> chave{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                            {QStringLiteral("TIPODOCTO"), p.TipoDocto},
                                                            {QStringLiteral("CODDOCTO"), p.CodDocto},
                                                            {QStringLiteral("CODFORNEC"), p.CodFornec}};
                // Zero means that no document was matched. Raising here keeps a movement from
                // being inserted for a payable that was not changed.
                if (TDocupagDao(cn).AbateDevolucao(CodEmpresa, p.TipoDocto, p.CodDocto, p.CodFornec, desconto,
                                                   situacao)
                    == 0)
                    throw Exception(QStringLiteral("O documento %1 não foi localizado.").arg(p.CodDocto));
                if (integracao)
                    PGravaMvIntegLinha(cn, QStringLiteral("DOCUPAG"), chave, QStringLiteral("A"),
                                       QStringLiteral("DocuPag"), QStringLiteral(";"));
                // The movement needs a branch code even when no branch is set, and "00" takes that
                // place. The same value goes into the integration key, so the logged key matches
                // the inserted row.
                const QString empresa = TMotorFatura::Filial().isEmpty() ? QStringLiteral("00") : TMotorFatura::Filial();
                const QString tipoMov = QStringLiteral("9");
                const QList<QPair<QString, QVariant>> movimento{
                    {QStringLiteral("CODEMPRESA"), empresa},       {QStringLiteral("TIPODOCTO"), p.TipoDocto},
                    {QStringLiteral("CODDOCTO"), p.CodDocto},      {QStringLiteral("CODFORNEC"), p.CodFornec},
                    {QStringLiteral("NUMORD"), numOrd},            {QStringLiteral("TIPOMOV"), tipoMov}};
                TMovipagDao(cn).InsereAbatimentoDevolucao(empresa, p.TipoDocto, p.CodDocto, p.CodFornec, numOrd,
                                                          tipoMov, data, p.Vencimento, abatido[i],
                                                          TipoPedido + CodPedido, ValoresLogin().UsuarioLogado,
                                                          dataHora);
                if (integracao)
                    PGravaMvIntegLinha(cn, QStringLiteral("MOVIPAG"), movimento, QStringLiteral("I"),
                                       QStringLiteral("MoviPag"), QStringLiteral(";"));
            } catch (const std::exception& e) {
                // Adds the document code to the message, so the user can tell which payable
                // failed. Payables handled earlier in the loop have already been written at this
                // point.
                throw Exception(QStringLiteral("Erro ao abater a devolução do documento de Contas a Pagar %1:\r%2")
                                    .arg(p.CodDocto, MensagemDe(e)));
            }
        }
    }
}
