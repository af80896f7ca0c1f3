/*
 * Spreads import costs over an order's items, checks the customs clearance date, supplies lookups
 * for states and manufacturers, and stores the import data of a purchase order. Rateia and
 * VerificaDataDesembaraco are pure calculations that touch no database. Grava takes values already
 * computed and writes them as they come, so sharing out and checking have to happen before it is
 * called. The order header and its products are saved in one transaction, both located by the same
 * four-column key.
 */
#include "invoicing/dialogs/info_importacao_bo.h"

#include "core/conexao/transacoes.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "refdata/info_importacao_nfe.h"

#include <cmath>

// Each item's part is its percentage of the summed totals, rounded to two places, and the last
// item absorbs the rounding difference. Sharing 100 over totals 1, 1, 1 gives 33.33 three times,
// so the missing 0.01 goes to the last part, 33.34. The result follows the order of TotaisItens,
// but is an empty list when there is nothing to share or no item, so test its size before
// indexing.
QList<double> TInfoImportacaoBO::Rateia(double Valor, const QList<double>& TotaisItens)
{
    constexpr double kTolerancia = 0.001;
    if (Valor <= kTolerancia || TotaisItens.isEmpty())
        return {};
    double total = 0;
    for (double t : TotaisItens)
        total += t;
    QList<double> partes;
    double bruto = 0;
    double arredondado = 0;
    for (double t : TotaisItens) {
        // Totals summing to about zero would make the division meaningless; every item then gets 0
        // and Valor stays undistributed.
        const double razao = std::fabs(total) < kTolerancia ? 0 : t / total * 100.0;
        const double r = Valor * razao / 100.0;
        const double parte = FArredonda(2, r);
        partes << parte;
        bruto += r;
        arredondado += parte;
    }
    // The sums are compared with a tolerance of 0.0001, well under a cent, so floating-point noise
    // does not trigger an adjustment.
    if (std::fabs(bruto - arredondado) > kTolerancia / 10) {
        // When rounding up has given out more than Valor, the difference is negative and could
        // push a small last part below zero; it stops at 0.
        double ultimo = FArredonda(2, partes.last() + (bruto - arredondado));
        partes.last() = ultimo < 0 ? 0 : ultimo;
    }
    return partes;
}

// Returns the message to show, or an empty string when the date is accepted. Both limits are
// inclusive: today and the day exactly five years back pass. An invalid QDate sorts before every
// valid one, so it gets the five-year message.
QString TInfoImportacaoBO::VerificaDataDesembaraco(const QDate& Data, const QDate& Hoje)
{
    if (Data > Hoje)
        return QStringLiteral("Data do desembaraço não pode ser posterior a data atual.");
    if (Data < Hoje.addYears(-5))
        return QStringLiteral("Data do desembaraço não pode ser inferior a 5 anos da data atual.");
    return {};
}

namespace infoImportacaoDetalhe {

// An invalid date is stored as NULL. Clear must come after the assignment, otherwise the
// assignment would have the last word.
void dataOuNulaImportacao(TParam& Parametro, const QDateTime& Data)
{
    Parametro.SetAsDateTime(Data);
    if (!Data.isValid())
        Parametro.Clear();
}

// Binds the four parameters named in kChavesImportacao, so the query needs that text before this
// is called. The exporter's code is what goes into CODCLIENTE.
void chavesPedido(TSQLQuery& q, const TInfoImportacaoNFE& d)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(d.CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(d.TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(d.CodPedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(d.CodExportador);
}

// Appended straight after a SET list, hence the leading blank. A parameter added here must also be
// bound in chavesPedido.
const QString kChavesImportacao = QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                                 "CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE");

}  // namespace infoImportacaoDetalhe

// The entry 'EX' is left out, and codes are trimmed so that they compare cleanly with typed ones.
QStringList TInfoImportacaoBO::Estados(TSQLConnection* Conexao)
{
    QStringList estados;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT ESTADO FROM ESTADOS WHERE ESTADO <> 'EX' ORDER BY ESTADO");
    q.Open();
    for (; !q.Eof(); q.Next())
        estados << q.Fields(0).AsString().trimmed();
    return estados;
}

// An unknown code gives an empty string, the same result as a manufacturer stored without a
// description.
QString TInfoImportacaoBO::DescricaoFabricante(TSQLConnection* Conexao, const QString& CodFabric)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :PCODFABRIC");
    q.ParamByName(QStringLiteral("PCODFABRIC")).SetAsString(CodFabric);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString();
}

// Both statements are UPDATEs, so the complement rows of the order and its items must already
// exist; nothing is inserted here.
void TInfoImportacaoBO::Grava(TSQLConnection* Conexao, const TInfoImportacaoNFE& Dados)
{
    using namespace infoImportacaoDetalhe;
    // The same level, 1, has to be passed to start, confirm and cancel.
    PIniciaTransacao(Conexao, 1);
    try {
        TSQLQuery c(Conexao);
        c.SQL() << QStringLiteral("UPDATE PEDIDOCCOMPL SET NRODOCIMP = :PNRODOCIMP, DTREGDI = :PDTREGDI, "
                                  "DTDESEMBARACO = :PDTDESEMBARACO, UFLOCEMB = :PUFLOCEMB, NOMELOCEMB = :PNOMELOCEMB, "
                                  "VIATRANSP = :PVIATRANSP, AFRMM = :PAFRMM, SISCOMEX = :PSISCOMEX")
                       + kChavesImportacao;
        c.ParamByName(QStringLiteral("PNRODOCIMP")).SetAsString(Dados.NumeroDI);
        dataOuNulaImportacao(c.ParamByName(QStringLiteral("PDTREGDI")), Dados.DtRegDI);
        dataOuNulaImportacao(c.ParamByName(QStringLiteral("PDTDESEMBARACO")), Dados.DataDesembaraco);
        c.ParamByName(QStringLiteral("PUFLOCEMB")).SetAsString(Dados.UFDesembaraco);
        c.ParamByName(QStringLiteral("PNOMELOCEMB")).SetAsString(Dados.LocalDesembaraco.trimmed());
        c.ParamByName(QStringLiteral("PVIATRANSP")).SetAsString(QString::number(Dados.ViaTransporte));
        c.ParamByName(QStringLiteral("PAFRMM")).SetAsFloat(Dados.ValorAFRMM);
        c.ParamByName(QStringLiteral("PSISCOMEX")).SetAsFloat(Dados.ValorSiscomex);
        chavesPedido(c, Dados);
        c.ExecSQL();
        // Items are matched by product code and grade '0000' only. If a product appears twice in
        // Dados, the later entry overwrites the earlier one.
        for (int i = 0; i < Dados.QuantidadeProdutos(); ++i) {
            const TProdutoAdicao& p = *Dados.GetProduto(i);
            TSQLQuery q(Conexao);
            q.SQL() << QStringLiteral("UPDATE PEDIDOICOMPL SET CODFABRIC = :PCODFABRIC, VLRBCII = :PVLRBCII, "
                                      "VLRDESPADU = :PVLRDESPADU, VLRII = :PVLRII, VLRIOF = :PVLRIOF, "
                                      "VLRBCPISCOFINS = :PVLRBCPISCOFINS, AFRMMITEM = :PAFRMMITEM, "
                                      "SISCOMEXITEM = :PSISCOMEXITEM, TOTALITEM = :PTOTALITEM")
                           + kChavesImportacao + QStringLiteral(" AND CODPROD = :PCODPROD AND CODGRADE = '0000'");
            q.ParamByName(QStringLiteral("PCODFABRIC")).SetAsString(p.CodFabric);
            q.ParamByName(QStringLiteral("PVLRBCII")).SetAsFloat(p.VlrBCII);
            q.ParamByName(QStringLiteral("PVLRDESPADU")).SetAsFloat(p.VlrDespAdu);
            q.ParamByName(QStringLiteral("PVLRII")).SetAsFloat(p.VlrII);
            q.ParamByName(QStringLiteral("PVLRIOF")).SetAsFloat(p.VlrIOF);
            q.ParamByName(QStringLiteral("PVLRBCPISCOFINS")).SetAsFloat(p.VlrBCPisCofins);
            q.ParamByName(QStringLiteral("PAFRMMITEM")).SetAsFloat(p.AFRMMItem);
            q.ParamByName(QStringLiteral("PSISCOMEXITEM")).SetAsFloat(p.SISCOMEXItem);
            q.ParamByName(QStringLiteral("PTOTALITEM")).SetAsFloat(p.TOTALITEM);
            q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(p.CodProd);
            chavesPedido(q, Dados);
            q.ExecSQL();
        }
        PConfirmaTransacao(Conexao, 1);
    } catch (...) {
        // Undoes the header together with any items already updated, then hands the original
        // exception to the caller.
        PCancelaTransacao(Conexao, 1);
        throw;
    }
}
