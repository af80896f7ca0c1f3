/*
 * Stores cost and sale price calculations and reads the purchase data that a new one starts from.
 * The usual path has two steps: the newest entry invoice of a product gives the number and
 * supplier, and these identify the invoice line whose prices and charges are then read. Charges
 * come out of the SQL as amounts for the whole line and are turned into percentages of the net
 * unit price in C++. Inserting and fetching saved calculations is left to the generic DAO.
 */
#include "model/produto/precos/preco_custo_venda_calculado_dao.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/avaliador_formula.h"

namespace {

// The document's goods value and the line's gross value, by which the
// document's totals are shared out among its lines.
#define MOVANTA_VALOR_MERCADORIAS                                                                    \
    "(NFENTRC.TOTALNF - NFENTRC.DESCVLRNF - NFENTRC.FRETENF - NFENTRC.ENCARGOS - NFENTRC.ICMSUBSTIT" \
    " - NFENTRC.TOTALIPI)"
// The gross value, before discounts. It must stay on the same footing as the goods value it is
// divided by, while the percentages worked out later refer to the net price.
#define MOVANTA_VALOR_LINHA "(NFENTRI.PRECONF * NFENTRI.QUANTIDADE)"
// The line's fraction of the document. An invoice of 1100 with 60 of freight, 40 of IPI and no
// other amounts has goods of 1000; a line of 25 units at 10 is 250 / 1000 = 0.25 of it and bears
// 15 of the freight. The outer parentheses keep the fraction whole when it is multiplied.
#define MOVANTA_RATEIO "(" MOVANTA_VALOR_LINHA " / " MOVANTA_VALOR_MERCADORIAS ")"

// DESCVLR is taken off per unit, but VLRRATEIODESC belongs to the whole line and is divided by the
// quantity first: a price of 10, a discount of 1 and a shared discount of 20 over 10 units give 10
// - 1 - 2 = 7. A BASEICM of 70 becomes a reduction of 30, while 0 counts as no reduction. IPI,
// freight and charges use the line's own amount when it is above 0 and the share otherwise. The
// order decides which line FIRST 1 takes when the product appears more than once, with ID_ITEM
// settling ties.
const char* const kSqlItemNF =
    "SELECT FIRST 1"
    " NFENTRI.PRECONF - COALESCE(NFENTRI.DESCVLR, 0)"
    " - NFENTRI.VLRRATEIODESC / COALESCE(NFENTRI.QUANTIDADE, 1) AS PRECONF,"
    " NFENTRI.QUANTIDADE,"
    " CASE WHEN NFENTRI.BASEICM > 0 THEN 100 - NFENTRI.BASEICM ELSE 0 END AS REDUCAOBASEICMS,"
    " NFENTRI.ALIQICM, NFENTRI.ALIQINTERNAST,"
    " CASE WHEN NFENTRI.VLRIPI > 0 THEN NFENTRI.VLRIPI"
    " ELSE " MOVANTA_RATEIO " * NFENTRC.TOTALIPI END AS IPI,"
    " CASE WHEN NFENTRI.VLRRATEIOFRETE > 0 THEN NFENTRI.VLRRATEIOFRETE"
    " ELSE " MOVANTA_RATEIO " * NFENTRC.FRETENF END AS FRETE,"
    " CASE WHEN NFENTRI.VLRRATEIOENCARGOS > 0 THEN NFENTRI.VLRRATEIOENCARGOS"
    " ELSE " MOVANTA_RATEIO " * NFENTRC.ENCARGOS END AS ENCARGOS,"
    " CASE WHEN COALESCE(NFENTRI.SUBSTRIB, 'N') = 'S' THEN COALESCE(NFENTRI.VALORSUBSTRIB, 0)"
    " ELSE 0 END AS VALORSUBSTRIB"
    " FROM NFENTRI"
    " INNER JOIN NFENTRC ON NFENTRC.CODEMPRESA = NFENTRI.CODEMPRESA AND NFENTRC.CODFORNEC = NFENTRI.CODFORNEC"
    " AND NFENTRC.NUMERONF = NFENTRI.NUMERONF"
    " WHERE NFENTRI.CODEMPRESA = :CODEMPRESA AND NFENTRI.NUMERONF = :NUMERONF"
    " AND NFENTRI.CODFORNEC = :CODFORNECEDOR AND NFENTRI.CODPROD = :CODPRODUTO"
    " ORDER BY NFENTRI.SEQUENCIADIGITACAO DESC, NFENTRI.ID_ITEM DESC";

#undef MOVANTA_RATEIO
#undef MOVANTA_VALOR_LINHA
#undef MOVANTA_VALOR_MERCADORIAS

// A value of the line per unit, in percent of the unit price.
double percentualDoPreco(double Valor, double Quantidade, double Preco)
{
    // Raises even when the amount itself is 0, so a line without quantity or net price never
    // yields a partly filled result.
    if (Quantidade == 0 || Preco == 0)
        throw formula::EZeroDivide();
    // An amount of 50 on 10 units at 20 is 5 per unit, which is 25 percent.
    return Valor / Quantidade / Preco * 100;
}

}  // namespace

TPrecoCustoVendaCalculadoDAO::TPrecoCustoVendaCalculadoDAO(TSQLConnection* Conexao_)
{
    // The table name and the model's meta-object tell the generic DAO what to insert and read; the
    // trailing underscore of the parameter keeps it apart from the inherited member set here.
    NomeTabela = QStringLiteral("PRECOCUSTOVENDACALCULADO");
    ClasseModelo = &TPrecoCustoVendaCalculado::staticMetaObject;
    Conexao = Conexao_;
}

bool TPrecoCustoVendaCalculadoDAO::Gravar(const TPrecoCustoVendaCalculado& Entidade)
{
    return Inserir(&Entidade);
}

std::unique_ptr<TPrecoCustoVendaCalculado> TPrecoCustoVendaCalculadoDAO::RetornaUltimaNFEntrada(
    const QString& CodProd, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    // The aliases carry the model's property names, which is how the reader below matches columns
    // to the object. The join keeps only invoices that contain the product.
    q.SQL() << QStringLiteral("SELECT FIRST 1 NFENTRC.CODEMPRESA AS CODEMPRESANF, NFENTRC.NUMERONF,"
                              " NFENTRC.DT_ENTRADA AS DATAENTRADANF, NFENTRC.CODFORNEC AS CODFORNECEDORNF"
                              " FROM NFENTRC"
                              " INNER JOIN NFENTRI ON NFENTRI.CODEMPRESA = NFENTRC.CODEMPRESA"
                              " AND NFENTRI.NUMERONF = NFENTRC.NUMERONF AND NFENTRI.CODFORNEC = NFENTRC.CODFORNEC"
                              " WHERE NFENTRI.CODPROD = :CODPROD AND NFENTRC.CODEMPRESA = :CODEMPRESA"
                              " ORDER BY NFENTRC.DT_ENTRADA DESC, NFENTRC.NUMORD DESC");
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProd;
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    // The query brings four columns, so the reader is told to ignore the properties that have
    // none. The new object goes straight into the unique_ptr, which owns it from then on.
    return std::unique_ptr<TPrecoCustoVendaCalculado>(
        db::TLeitorModelo(db::TMapeamento::De(TPrecoCustoVendaCalculado::staticMetaObject), q,
                          db::ColunaAusente::Ignorar)
            .Novo<TPrecoCustoVendaCalculado>());
}

std::unique_ptr<TPrecoCustoVendaCalculado> TPrecoCustoVendaCalculadoDAO::RetornaDadosItemNF(
    const QString& CodProd, const QString& CodEmpresa, const QString& NumeroNF, const QString& CodFornecedor)
{
    TSQLQuery q(Conexao);
    q.SQL() << QString::fromLatin1(kSqlItemNF);
    // The codes are trimmed before binding, so blanks padding the values passed in do not spoil
    // the match.
    q.ParamByName(QStringLiteral("CODEMPRESA")).Value = CodEmpresa.trimmed();
    q.ParamByName(QStringLiteral("NUMERONF")).Value = NumeroNF.trimmed();
    q.ParamByName(QStringLiteral("CODFORNECEDOR")).Value = CodFornecedor.trimmed();
    q.ParamByName(QStringLiteral("CODPRODUTO")).Value = CodProd.trimmed();
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    const auto valor = [&q](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); };
    const double quantidade = valor("QUANTIDADE");
    auto nf = std::make_unique<TPrecoCustoVendaCalculado>();
    // This must come before the percentages, which read the price back from the object as their
    // base.
    nf->SetPRECOCOMPRA(valor("PRECONF"));
    nf->SetPERCREDBASEICMSCOMPRA(valor("REDUCAOBASEICMS"));
    nf->SetPERCICMSINCLUIDOPRECO(valor("ALIQICM"));
    nf->SetPERCIPI(percentualDoPreco(valor("IPI"), quantidade, nf->GetPRECOCOMPRA()));
    nf->SetPERCFRETE(percentualDoPreco(valor("FRETE"), quantidade, nf->GetPRECOCOMPRA()));
    nf->SetPERCOUTRASDESPESAS(percentualDoPreco(valor("ENCARGOS"), quantidade, nf->GetPRECOCOMPRA()));
    // The sale starts from the same ICMS base reduction as the purchase.
    nf->SetPERCREDBASEICMSVENDA(valor("REDUCAOBASEICMS"));
    nf->SetPERCSUBSTTRIBUTARIA(percentualDoPreco(valor("VALORSUBSTRIB"), quantidade, nf->GetPRECOCOMPRA()));
    return nf;
}

std::unique_ptr<TPrecoCustoVendaCalculado> TPrecoCustoVendaCalculadoDAO::RetornaUltimoCalculo(
    const QString& CodProd, const QString& CodEmpresa)
{
    // The ordering travels with the condition and puts the latest DATAREGISTRO first, so the row
    // fetched is the newest calculation.
    return Retornar<TPrecoCustoVendaCalculado>(
        TCondicaoSQL(QStringLiteral("WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"
                                    " ORDER BY DATAREGISTRO DESC"),
                     {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
}
