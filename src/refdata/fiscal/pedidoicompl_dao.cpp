/*
 * Keeps the import and export values of order items in PEDIDOICOMPL, whose rows are found by the
 * four order keys plus product and grade. Whole-order work (ProdutosDoPedido, ExcluiDoPedido)
 * filters by the order keys alone, while item work adds the product and a grade, either given by
 * the caller or fixed at '0000'. Updates never create a row, so an item has to be inserted before
 * its import values or total can be set. The Abre methods use the caller's query; the others run
 * on conexao_, and one export insert is kept between calls.
 */
#include "refdata/fiscal/pedidoicompl_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "refdata/fiscal/info_importacao_nfe.h"

void TPedidoicomplDao::AtualizaImportacaoItem(const TInfoImportacaoNFE& Dados, const TProdutoAdicao& Produto)
{
    const TProdutoAdicao& p = Produto;
    TSQLQuery q(conexao_);
    // The order keys come from the declaration and the product from the addition. The grade is
    // fixed in the text, so rows of the same product under another grade keep their values. Each
    // column listed is overwritten, so a value left at zero in Produto replaces what was stored.
    q.SQL() << QStringLiteral("UPDATE PEDIDOICOMPL SET CODFABRIC = :PCODFABRIC, VLRBCII = :PVLRBCII, "
                              "VLRDESPADU = :PVLRDESPADU, VLRII = :PVLRII, VLRIOF = :PVLRIOF, "
                              "VLRBCPISCOFINS = :PVLRBCPISCOFINS, AFRMMITEM = :PAFRMMITEM, "
                              "SISCOMEXITEM = :PSISCOMEXITEM, TOTALITEM = :PTOTALITEM")
                   + QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                    "CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE")
                   + QStringLiteral(" AND CODPROD = :PCODPROD AND CODGRADE = '0000'");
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
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Dados.TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Dados.CodPedido);
    // As in the order header's complement, the exporter's code is the customer part of the key.
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Dados.CodExportador);
    q.ExecSQL();
}

// The kept export insert starts null and is built on first use, so creating the DAO sends nothing
// to the database.
TPedidoicomplDao::TPedidoicomplDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

// Defined here because the header only declares TSQLQuery forward, and destroying the unique_ptr
// member needs the complete type. Defaulting it in the header would not compile for users that
// lack the query's definition.
TPedidoicomplDao::~TPedidoicomplDao() = default;

void TPedidoicomplDao::ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodCliente)
{
    TSQLQuery exclui(conexao_);
    // With neither product nor grade in the condition, the rows of all items and grades of the
    // order go. An order with no rows is not an error.
    exclui.SQL() << QStringLiteral("DELETE FROM PEDIDOICOMPL WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                                   ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE");
    exclui.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    exclui.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    exclui.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    exclui.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    exclui.ExecSQL();
}

void TPedidoicomplDao::InsereExportacao(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                        const QString& NrDrawback, const QString& NrRegExport, double QuantExport,
                                        const QString& ChaveNfeOrigem)
{
    // The statement is built on the first call and reused after that: three items mean one query
    // object and three executions. As it stays tied to conexao_, the connection must outlive this
    // DAO.
    if (!insereExportacao_) {
        insereExportacao_ = std::make_unique<TSQLQuery>(conexao_);
        insereExportacao_->SQL() << QStringLiteral(
            "INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
            "CODGRADE, NRDRAWBACK, NRREGEXPORT, QUANTEXPORT, CHAVENFEORIGEM) VALUES (:PCODEMPRESA, "
            ":PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE, :PCODPROD, '0000', :PNRDRAWBACK, "
            ":PNRREGEXPORT, :PQUANTEXPORT, :PCHAVE)");
    }
    TSQLQuery& insere = *insereExportacao_;
    // The query still holds the previous item's values, so all nine parameters are set on each
    // call; one left out would carry the last item's value into this row.
    insere.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    insere.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    insere.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    insere.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    insere.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    insere.ParamByName(QStringLiteral("PNRDRAWBACK")).SetAsString(NrDrawback);
    insere.ParamByName(QStringLiteral("PNRREGEXPORT")).SetAsString(NrRegExport);
    insere.ParamByName(QStringLiteral("PQUANTEXPORT")).SetAsFloat(QuantExport);
    insere.ParamByName(QStringLiteral("PCHAVE")).SetAsString(ChaveNfeOrigem);
    insere.ExecSQL();
}

// The arguments run order, type, customer, company, unlike the company-first order of the other
// methods. All are QString, so the compiler does not notice a swap; the select would just look for
// another key. An order without rows gives an empty vector.
std::vector<std::unique_ptr<TProdutoAdicao>> TPedidoicomplDao::ProdutosDoPedido(const QString& CodPedido,
                                                                                const QString& TipoPedido,
                                                                                const QString& CodCliente,
                                                                                const QString& CodEmpresa)
{
    std::vector<std::unique_ptr<TProdutoAdicao>> produtos;
    TSQLQuery q(conexao_);
    // The grade is neither filtered nor read, so a product stored under two grades comes back as
    // two entries with the same CodProd. No ORDER BY is given, so the sequence is up to the
    // server.
    q.SQL() << QStringLiteral("Select CodProd, CodFabric, VlrBCII, VlrDespAdu, VlrII, VlrIOF, VlrBCPisCofins, "
                              "AFRMMItem, SISCOMEXItem, TOTALITEM From PedidoICompl")
            << QStringLiteral("Where CodEmpresa = :CodEmpresa And TipoPedido = :TipoPedido And CodPedido = :CodPedido "
                              "And CodCliente = :CodCliente");
    q.ParamByName(QStringLiteral("CodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TipoPedido")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CodPedido")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CodCliente")).SetAsString(CodCliente);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        auto p = std::make_unique<TProdutoAdicao>();
        // Shortens the reads of the numeric columns. It holds q by reference and reads whichever
        // row is current, so it must be used before q.Next().
        auto valor = [&q](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsFloat(); };
        p->CodProd = q.FieldByName(QStringLiteral("CODPROD")).AsString();
        p->CodFabric = q.FieldByName(QStringLiteral("CODFABRIC")).AsString();
        p->VlrBCII = valor("VLRBCII");
        p->VlrDespAdu = valor("VLRDESPADU");
        p->VlrII = valor("VLRII");
        p->VlrIOF = valor("VLRIOF");
        p->VlrBCPisCofins = valor("VLRBCPISCOFINS");
        p->AFRMMItem = valor("AFRMMITEM");
        p->SISCOMEXItem = valor("SISCOMEXITEM");
        p->TOTALITEM = valor("TOTALITEM");
        produtos.push_back(std::move(p));
    }
    return produtos;
}

namespace {

// Picks out one item of the order by product and grade. CHAVENFEORIGEM is not part of it, so rows
// of the item that differ only in that key all match, both in the selects and in the total's
// update.
const QString kChavesPedidoicompl =
    QStringLiteral("CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = "
                   ":PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE AND CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE");

// Fills the six key parameters. The inserts below give the same names to their VALUES, so this
// serves them too; any further parameter, such as PTOTALITEM, is left to the caller.
void chavesPedidoicompl(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodCliente, const QString& CodProd, const QString& CodGrade)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODGRADE")).SetAsString(CodGrade);
}

}  // namespace

void TPedidoicomplDao::AbreImportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                      const QString& CodGrade)
{
    // Whatever the caller had open in this query is dropped. The text has to be in place before
    // the keys are bound, and the result stays open for the caller to read and close.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CODFABRIC, VLRBCII, VLRDESPADU, VLRII, VLRIOF, VLRBCPISCOFINS, AFRMMITEM, "
                                  "SISCOMEXITEM, TOTALITEM FROM PEDIDOICOMPL WHERE ")
                       + kChavesPedidoicompl;
    chavesPedidoicompl(Query, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    Query.Open();
}

void TPedidoicomplDao::AbreExportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                      const QString& CodGrade)
{
    Query.Close();
    Query.SQL().clear();
    // Reads the columns that the nine-argument InsereExportacao writes. More than one row can
    // match, so a caller that wants them all has to step through to Eof.
    Query.SQL() << QStringLiteral("SELECT NRDRAWBACK, NRREGEXPORT, QUANTEXPORT, CHAVENFEORIGEM FROM PEDIDOICOMPL WHERE ")
                       + kChavesPedidoicompl;
    chavesPedidoicompl(Query, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    Query.Open();
}

void TPedidoicomplDao::AtualizaTotalItem(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                         const QString& CodGrade, double TotalItem)
{
    TSQLQuery q(conexao_);
    // Touches TOTALITEM alone, leaving the other import values as they are, whereas
    // AtualizaImportacaoItem rewrites the total along with them. If the item has no row, nothing
    // is stored and nothing is raised.
    q.SQL() << QStringLiteral("UPDATE PEDIDOICOMPL SET TOTALITEM = :PTOTALITEM WHERE ") + kChavesPedidoicompl;
    chavesPedidoicompl(q, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    q.ParamByName(QStringLiteral("PTOTALITEM")).SetAsFloat(TotalItem);
    q.ExecSQL();
}

void TPedidoicomplDao::InsereImportacao(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                        const QString& CodGrade, double TotalItem)
{
    TSQLQuery q(conexao_);
    // The origin key is written as empty text instead of being left out. The duties and other
    // import values are not named, so they take the table's defaults until AtualizaImportacaoItem
    // fills them, which it does only for grade '0000'.
    q.SQL() << QStringLiteral("INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                              "CODGRADE, CHAVENFEORIGEM, TOTALITEM) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                              ":PCODCLIENTE, :PCODPROD, :PCODGRADE, '', :PTOTALITEM)");
    chavesPedidoicompl(q, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    q.ParamByName(QStringLiteral("PTOTALITEM")).SetAsFloat(TotalItem);
    q.ExecSQL();
}

// The overload with six arguments, which the compiler tells from the nine-argument one by their
// count. It takes the grade from the caller, leaves drawback, export registration and quantity to
// the table's defaults, and builds its statement anew on each call.
void TPedidoicomplDao::InsereExportacao(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodCliente, const QString& CodProd,
                                        const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                              "CODGRADE, CHAVENFEORIGEM) VALUES (:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, "
                              ":PCODCLIENTE, :PCODPROD, :PCODGRADE, '')");
    chavesPedidoicompl(q, CodEmpresa, TipoPedido, CodPedido, CodCliente, CodProd, CodGrade);
    q.ExecSQL();
}
