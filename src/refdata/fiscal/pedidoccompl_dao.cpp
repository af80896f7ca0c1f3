/*
 * Reads and writes the rows of PEDIDOCCOMPL, found by company, order type, order and customer
 * together. The writes and the existence check run on conexao_, while the two Abre methods rework
 * a query the caller passes in and leave it open for reading. Insere stores a row with just its
 * key, and AtualizaImportacao only updates, so the row has to be there before import data can be
 * kept. The key parameters have the same names in every statement, which lets chavesPedidoccompl
 * serve the selects and the insert alike.
 */
#include "refdata/fiscal/pedidoccompl_dao.h"

#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "refdata/fiscal/info_importacao_nfe.h"

namespace {

void dataOuNulaImportacao(TParam& Parametro, const QDateTime& Data)
{
    // Clear has to come after the assignment; the other way round, the invalid date would be set
    // over the NULL.
    Parametro.SetAsDateTime(Data);
    if (!Data.isValid())
        Parametro.Clear();
}

}  // namespace

void TPedidoccomplDao::AtualizaImportacao(const TInfoImportacaoNFE& Dados)
{
    TSQLQuery c(conexao_);
    c.SQL() << QStringLiteral("UPDATE PEDIDOCCOMPL SET NRODOCIMP = :PNRODOCIMP, DTREGDI = :PDTREGDI, "
                              "DTDESEMBARACO = :PDTDESEMBARACO, UFLOCEMB = :PUFLOCEMB, NOMELOCEMB = :PNOMELOCEMB, "
                              "VIATRANSP = :PVIATRANSP, AFRMM = :PAFRMM, SISCOMEX = :PSISCOMEX")
                   + QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                    "CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE");
    c.ParamByName(QStringLiteral("PNRODOCIMP")).SetAsString(Dados.NumeroDI);
    dataOuNulaImportacao(c.ParamByName(QStringLiteral("PDTREGDI")), Dados.DtRegDI);
    dataOuNulaImportacao(c.ParamByName(QStringLiteral("PDTDESEMBARACO")), Dados.DataDesembaraco);
    c.ParamByName(QStringLiteral("PUFLOCEMB")).SetAsString(Dados.UFDesembaraco);
    c.ParamByName(QStringLiteral("PNOMELOCEMB")).SetAsString(Dados.LocalDesembaraco.trimmed());
    // The way of transport is a number bound as text: 7 goes in as "7".
    c.ParamByName(QStringLiteral("PVIATRANSP")).SetAsString(QString::number(Dados.ViaTransporte));
    c.ParamByName(QStringLiteral("PAFRMM")).SetAsFloat(Dados.ValorAFRMM);
    c.ParamByName(QStringLiteral("PSISCOMEX")).SetAsFloat(Dados.ValorSiscomex);
    c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
    c.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Dados.TipoPedido);
    c.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Dados.CodPedido);
    // The declaration's exporter is the order's customer, the last part of the key. A code that
    // matches no row makes the update change nothing.
    c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Dados.CodExportador);
    c.ExecSQL();
}

namespace {

const QString kChavesPedidoccompl = QStringLiteral("CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = :PTIPOPEDIDO AND "
                                                   "CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE");

void chavesPedidoccompl(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodCliente)
{
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
}

}  // namespace

void TPedidoccomplDao::AbreImportacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                      const QString& CodPedido, const QString& CodCliente)
{
    // The query is closed before its text is replaced, and the key values are bound after it,
    // since the parameters belong to the new text. It runs on the connection it was built with;
    // conexao_ plays no part here.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT NRODOCIMP, DTREGDI, DTDESEMBARACO, UFLOCEMB, NOMELOCEMB, VIATRANSP, AFRMM, "
                                  "SISCOMEX FROM PEDIDOCCOMPL WHERE ")
                       + kChavesPedidoccompl;
    chavesPedidoccompl(Query, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    Query.Open();
}

void TPedidoccomplDao::AbreEnderecoEntrega(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& CodCliente)
{
    Query.Close();
    Query.SQL().clear();
    // The aliases let a reader of the NF-e address columns take the delivery address as it is, and
    // 'S' is a constant, not a stored value. The key condition is written out, so its parameter
    // names must stay those that chavesPedidoccompl fills.
    Query.SQL() << QStringLiteral(
        "SELECT ENDERECOENT AS ENDERECONFE, NUMEROENT AS NUMERONFE, COMPLEMENTOENT AS COMPLEMENTONFE, "
        "BAIRROENT AS BAIRRONFE, CODCIDADEENT AS CODCIDADENFE, ESTADOENT AS ESTADONFE, CEPENT AS CEPNFE, "
        "'S' AS CLIENTEAVULSO FROM PEDIDOCCOMPL WHERE CODEMPRESA = :PCODEMPRESA "
        "AND TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND CODCLIENTE = :PCODCLIENTE");
    chavesPedidoccompl(Query, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    Query.Open();
}

bool TPedidoccomplDao::Existe(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& CodCliente)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT 1 FROM PEDIDOCCOMPL WHERE ") + kChavesPedidoccompl,
                           {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                            {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
                            {QStringLiteral("PCODPEDIDO"), CodPedido},
                            {QStringLiteral("PCODCLIENTE"), CodCliente}});
}

void TPedidoccomplDao::Insere(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& CodCliente)
{
    TSQLQuery q(conexao_);
    // Only the key is named, so the other columns take the table's defaults. An existing row is
    // not looked for here; Existe answers that beforehand.
    q.SQL() << QStringLiteral("INSERT INTO PEDIDOCCOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE) VALUES "
                              "(:PCODEMPRESA, :PTIPOPEDIDO, :PCODPEDIDO, :PCODCLIENTE)");
    chavesPedidoccompl(q, CodEmpresa, TipoPedido, CodPedido, CodCliente);
    q.ExecSQL();
}
