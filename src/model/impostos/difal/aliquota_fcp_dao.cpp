/*
 * Serves FCP rates either by a query per product and state or from a hash filled with the whole
 * table in one read. Both ways answer 0 where no rate exists. The hash has a single text key made
 * of product and state, built by the same function when filling and when looking up, so padded and
 * unpadded codes meet. Writing goes row by row and only touches marked rows.
 */
#include "model/impostos/difal/aliquota_fcp_dao.h"
#include "core/db/sql_query.h"

namespace {

// The register's key as the database compares it: trailing blanks of a
// text do not count.
QString semBrancosFinais(QString Texto)
{
    while (Texto.endsWith(QLatin1Char(' ')))
        Texto.chop(1);
    return Texto;
}

QString chave(const QString& CodProd, const QString& UF)
{
    // The line break keeps the parts apart: without it, product "A" with state "BC" and product
    // "AB" with state "C" would share the key "ABC".
    return semBrancosFinais(CodProd) + QLatin1Char('\n') + semBrancosFinais(UF);
}

}  // namespace

double TAliquotasFCP::Aliquota(const QString& CodProd, const QString& UF) const
{
    return aliquotas_.value(chave(CodProd, UF), 0.0);
}

void TAliquotasFCP::Incluir(const QString& CodProd, const QString& UF, double Aliquota)
{
    // A key already present has its rate replaced, so the last one included counts.
    aliquotas_.insert(chave(CodProd, UF), Aliquota);
}

TAliquotaFCPDao::TAliquotaFCPDao(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("ALIQFCPPORUF");
    ClasseModelo = &TAliquotaFCPModel::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TColAliquotaFCPModel> TAliquotaFCPDao::RetornarPorProduto(const QString& CodProd)
{
    return RetornarLista<TAliquotaFCPModel>(
        TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), CodProd}}));
}

double TAliquotaFCPDao::RetornarAliquota(const QString& CodProd, const QString& UF)
{
    QVariant valor;
    RetornarCampo(TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND UF = :UF"),
                               {{QStringLiteral("CODPROD"), CodProd}, {QStringLiteral("UF"), UF}}),
                  QStringLiteral("ALIQUOTA"), valor, 0.0);
    return valor.toDouble();
}

TAliquotasFCP TAliquotaFCPDao::RetornarTodas()
{
    TAliquotasFCP todas;
    // The list may be null; the result is then empty and answers 0 for every lookup.
    if (const std::unique_ptr<TColAliquotaFCPModel> linhas = RetornarLista<TAliquotaFCPModel>())
        for (const TAliquotaFCPModel* linha : linhas->Itens())
            todas.Incluir(linha->GetCodProd(), linha->GetUF(), linha->GetAliquota());
    return todas;
}

bool TAliquotaFCPDao::Gravar(const TColAliquotaFCPModel& Lista)
{
    for (const TAliquotaFCPModel* linha : Lista.Itens()) {
        if (linha->GetMarcado() != QLatin1String("S"))
            continue;
        // Rows written before a failure are not undone here, since this method opens no
        // transaction and rolls none back.
        if (!AtualizarOuInserir(TObjetoRtti(linha), QStringLiteral("CODPROD, UF")))
            return false;
    }
    return true;
}

double TAliquotaFCPDao::RetornaAliquotaProdutoUF(const QString& CodProd, const QString& UF)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT ALIQUOTA FROM ALIQFCPPORUF WHERE CODPROD = :CODPROD AND UF = :UF");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("UF")).SetAsString(UF);
    q.Open();
    // IsEmpty is tested first so that no field is read without a current row.
    const double aliquota = q.IsEmpty() || q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
    q.Close();
    return aliquota;
}
