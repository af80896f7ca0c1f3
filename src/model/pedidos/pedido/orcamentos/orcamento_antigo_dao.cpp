// The deletes of an old-style quote's rows: header side (TOrccabeDaoImpl)
// and item side (TOrcitemDaoImpl). Table names are the program's own.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"

bool TOrccabeDaoImpl::ExcluirOrccabe(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCCABE"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::ExcluirOrcconvenio(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCCONVENIO"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::ExcluirOrcerro(const QString& Codempresa, const QString& Codorc)
{
    return excluir(QStringLiteral("ORCERRO"), Codempresa, Codorc);
}

bool TOrccabeDaoImpl::ExisteOrcamento(const QString& Codempresa, const QString& Codorc)
{
    return !db::PrimeiroValor(conexao_, QStringLiteral("SELECT 1 FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O"),
                                        {{QStringLiteral("E"), Codempresa}, {QStringLiteral("O"), Codorc}}).isNull();
}

bool TOrccabeDaoImpl::excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC").arg(Tabela);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TOrccabeDaoImpl", e);
    }
}

bool TOrcitemDaoImpl::ExcluirOrcitem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                                     const QString& Codgrade)
{
    return excluir(QStringLiteral("ORCITEM"), Codempresa, Codorc, Codprod, &Codgrade);
}

bool TOrcitemDaoImpl::ExcluirOrcitempromocao(const QString& Codempresa, const QString& Codorc, const QString& Codprod)
{
    return excluir(QStringLiteral("ORCITEMPROMOCAO"), Codempresa, Codorc, Codprod, nullptr);
}

bool TOrcitemDaoImpl::ExcluirOrcitenskit(const QString& Codempresa, const QString& Codorc, const QString& Codprod)
{
    return excluir(QStringLiteral("ORCITENSKIT"), Codempresa, Codorc, Codprod, nullptr);
}

bool TOrcitemDaoImpl::excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc,
                              const QString& Codprod, const QString* Codgrade)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC "
                                  "AND CODPROD = :CODPROD%2")
                       .arg(Tabela, Codgrade ? QStringLiteral(" AND CODGRADE = :CODGRADE") : QString());
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
        q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc);
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
        if (Codgrade)
            q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(*Codgrade);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", "TOrcitemDaoImpl", e);
    }
}

QVariantHash TOrccabeDaoImpl::MotivoNaoVenda(const QString& Codorc, const QString& Codempresa)
{
    return db::PrimeiraLinha(conexao_, QStringLiteral("SELECT ORCCABE.CodMotivoNaoVenda FROM ORCCABE WHERE "
                                                      "ORCCABE.CodOrc = :PCodOrc AND ORCCABE.CodEmpresa = "
                                                      ":PCodEmpresa"),
                                       {{QStringLiteral("PCodOrc"), Codorc},
                                        {QStringLiteral("PCodEmpresa"), Codempresa}});
}

QVariantHash TOrcitemDaoImpl::TotalItens(const QString& Codempresa, const QString& Codorc)
{
    return db::PrimeiraLinha(conexao_, QStringLiteral("Select Count(CodEmpresa) As TotalItens From OrcItem Where "
                                                      "CodEmpresa = :PCODEMPRESA And CodOrc = :PCODORC"),
                                       {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                        {QStringLiteral("PCODORC"), Codorc}});
}

QVariantHash TOrcitemDaoImpl::PrimeiroItemAvulso(const QString& Codempresa, const QString& Codorc)
{
    return db::PrimeiraLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODPROD FROM ORCITEM WHERE CODEMPRESA = "
                                                      ":PCODEMPRESA AND CODORC = :PCODORC AND NOT "
                                                      "(SUBSTRING(OrcItem.CodProd FROM 1 FOR 1) BETWEEN '0' AND '9')"),
                                       {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                        {QStringLiteral("PCODORC"), Codorc}});
}

QList<QVariantHash> TOrcitemDaoImpl::Itens(const QString& Codempresa, const QString& Codorc)
{
    return db::TodasLinhas(conexao_, QStringLiteral("SELECT * FROM ORCITEM WHERE CODEMPRESA = :PCODEMPRESA AND "
                                                    "CODORC = :PCODORC"),
                                     {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                      {QStringLiteral("PCODORC"), Codorc}});
}

QList<QVariantHash> TOrcitemDaoImpl::ComponentesDosKits(const QString& Codempresa, const QString& Codorc)
{
    return db::TodasLinhas(conexao_, QStringLiteral("SELECT CODEMPRESA, CODORC, CODKIT, CODPROD, QUANTIDADE FROM "
                                                    "ORCITENSKIT WHERE CODEMPRESA = :PCODEMPRESA AND CODORC = "
                                                    ":PCODORC ORDER BY CODPROD"),
                                     {{QStringLiteral("PCODEMPRESA"), Codempresa},
                                      {QStringLiteral("PCODORC"), Codorc}});
}

QList<QVariantHash> TOrcitemDaoImpl::ProdutosEGrades(const QString& Codempresa, const QString& Codorc)
{
    return db::TodasLinhas(conexao_, QStringLiteral("Select CodProd, CodGrade From OrcItem Where CodEmpresa = :E "
                                                    "And CodOrc = :O Order By CodProd"),
                                     {{QStringLiteral("E"), Codempresa}, {QStringLiteral("O"), Codorc}});
}

QVariantHash TOrcitemDaoImpl::QuantidadeDoItem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                                               const QString& Codgrade)
{
    return db::PrimeiraLinha(conexao_, QStringLiteral("Select coalesce(OrcItem.Quantidade,0) As Quantidade From "
                                                      "OrcItem Where CodEmpresa = :E And CodOrc = :O And CodProd = "
                                                      ":P And CodGrade = :G"),
                                       {{QStringLiteral("E"), Codempresa}, {QStringLiteral("O"), Codorc},
                                        {QStringLiteral("P"), Codprod}, {QStringLiteral("G"), Codgrade}});
}

// Used by the entry form's document services (TServicosDocumentoDigEmNf).
void TOrccabeDaoImpl::LimpaCodigoFeed(const QString& Codempresa, const QString& Codorc)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE ORCCABE SET CODIGOFEED = '' WHERE CODEMPRESA = :PCODEMPRESA "
                                             "AND CODORC = :PCODORC"),
                              {{QStringLiteral("PCODEMPRESA"), Codempresa}, {QStringLiteral("PCODORC"), Codorc}});
}

// The invoice entry form's item rules (invoicing/entryform/items).
std::optional<std::pair<double, double>> TOrccabeDaoImpl::DescontosDoOrcamento(const QString& Codempresa,
                                                                               const QString& Codorc)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT DESCONTOPERC, DESCONTOVALOR FROM ORCCABE WHERE CODEMPRESA = :CODEMPRESA AND CODORC = :CODORC"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("CODORC")).SetAsString(Codorc);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("DESCONTOPERC")).AsFloat(),
                          q.FieldByName(QStringLiteral("DESCONTOVALOR")).AsFloat());
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

namespace {

// Every row of the open query by its column names in upper case.
QList<QVariantHash> linhasOrcamento(TSQLQuery& Query)
{
    QList<QVariantHash> linhas;
    for (Query.First(); !Query.Eof(); Query.Next()) {
        QVariantHash linha;
        for (int i = 0; i < Query.FieldCount(); ++i)
            linha.insert(Query.Fields(i).FieldName().toUpper(), Query.Fields(i).Value());
        linhas << linha;
    }
    Query.Close();
    return linhas;
}

}  // namespace

QVariantHash TOrccabeDaoImpl::ColunasDoOrcamento(const QString& Codempresa, const QString& Codorc)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM ORCCABE WHERE CODEMPRESA = :E AND CODORC = :O");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("O")).Value = Codorc;
    q.Open();
    const QList<QVariantHash> linhas = linhasOrcamento(q);
    return linhas.isEmpty() ? QVariantHash() : linhas.first();
}

void TOrccabeDaoImpl::GravaCodigoFeed(const QString& Codempresa, const QString& Codorc, const QString& CodigoFeed)
{
    db::ExecutarSql(conexao_, QStringLiteral("UPDATE ORCCABE SET CODIGOFEED = :F WHERE CODEMPRESA = :E AND CODORC = :O"),
                    {{QStringLiteral("F"), CodigoFeed}, {QStringLiteral("E"), Codempresa}, {QStringLiteral("O"), Codorc}});
}

QList<QVariantHash> TOrcitemDaoImpl::ComponentesDoKit(const QString& Codempresa, const QString& Codorc,
                                                      const QString& Codkit)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPROD, QUANTIDADE, PRECOUNIT FROM ORCITENSKIT WHERE CODEMPRESA = :E AND "
                              "CODORC = :O AND CODKIT = :K");
    q.ParamByName(QStringLiteral("E")).Value = Codempresa;
    q.ParamByName(QStringLiteral("O")).Value = Codorc;
    q.ParamByName(QStringLiteral("K")).Value = Codkit;
    q.Open();
    return linhasOrcamento(q);
}

double TOrcitemDaoImpl::ValorTotalItens(const QString& Codempresa, const QString& Codorc)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM(PRECOUNIT * QUANTIDADE) AS TOTAL FROM ORCITEM WHERE CODEMPRESA "
                                            "= :E AND CODORC = :O"),
                             {{QStringLiteral("E"), Codempresa}, {QStringLiteral("O"), Codorc}})
        .toDouble();
}
