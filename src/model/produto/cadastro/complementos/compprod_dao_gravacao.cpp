// The branch stock rows' writes for the product register's save.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/relogio.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"

void TCompprodDaoImpl::Inserir(const TCompprod& Compprod)
{
    // InserirModelo takes a non-const pointer, hence the cast on an object this method receives as
    // const.
    InserirModelo(const_cast<TCompprod*>(&Compprod));
}

std::unique_ptr<TColCompprod> TCompprodDaoImpl::RetornaDaFilial(const QString& CodProd, const QString& CodEmpresa)
{
    // The list is created before the read and rows are appended to it, so no match yields an empty
    // list and the caller needs no null test, unlike with RetornaLinhasProduto.
    auto lista = std::make_unique<TColCompprod>();
    Acrescentar(*lista,
                TCondicaoSQL(QStringLiteral("CODPROD = :PRODUTO AND CODEMPRESA = :EMPRESA"),
                             {{QStringLiteral("PRODUTO"), CodProd}, {QStringLiteral("EMPRESA"), CodEmpresa}}),
                QStringLiteral("CODGRADE"));
    return lista;
}

QList<QPair<QString, double>> TCompprodDaoImpl::GradesComPrecoMedio(const QString& CodProd)
{
    QList<QPair<QString, double>> grades;
    // Avg skips NULL prices and weighs each branch alike, whatever its stock: 10, NULL and 20 give
    // 15. The unquoted names come back in upper case, which is why the rows are read below by
    // CODGRADE and PRECOMEDIO.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("select CodGrade, Avg(PrecoMedio) as PrecoMedio from CompProd where CodProd = :PCodProd "
                       "group by CodGrade order by CodGrade"),
        {{QStringLiteral("PCodProd"), CodProd}});
    for (const QVariantHash& l : linhas)
        grades << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODGRADE")),
                            db::RealDaLinha(l, QStringLiteral("PRECOMEDIO")));
    return grades;
}

// Both NOT EXISTS conditions must hold for a row to go. The movement test is made per branch: a
// grade gone from PRODGRADE with a movement only in branch 01 keeps its row there and loses the
// one in branch 02. The plain equalities beside the concatenated comparison require product and
// grade to match exactly, letter case included.
int TCompprodDaoImpl::ExcluiGradesSemUso(const QString& CodProd)
{
    return db::ExecutarSql(
        conexao_,
        QStringLiteral("DELETE FROM COMPPROD C WHERE C.CODPROD = :PCodProd "
                       "AND NOT EXISTS (SELECT 1 FROM PRODGRADE G WHERE CAST((G.CODPROD || UPPER(G.CODGRADE)) AS "
                       "VARCHAR(50)) = CAST((C.CODPROD || UPPER(C.CODGRADE)) AS VARCHAR(50)) "
                       "AND G.CODPROD = C.CODPROD AND G.CODGRADE = C.CODGRADE) "
                       "AND NOT EXISTS (SELECT 1 FROM MVGERAL M WHERE M.CODEMPRESA = C.CODEMPRESA "
                       "AND M.CODPROD = C.CODPROD AND M.CODGRADE = C.CODGRADE)"),
        {{QStringLiteral("PCodProd"), CodProd}});
}

int TCompprodDaoImpl::AtualizaCustoELimites(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto,
                                            bool NovaData, const std::optional<QString>& CodLocal,
                                            const TLimitesEstoque& Limites)
{
    // Text and values grow together, each optional column adding its placeholder and its value in
    // the same step, and the WHERE is appended last. The four limits are always written, so a
    // default TLimitesEstoque sets them to 0. With no grade in the filter, all grades of the
    // branch receive the same figures.
    QString texto = QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :CUSTO, ESTMINIMO = :EMIN, ESTMAXIMO = :EMAX, "
                                   "DIASESTMINIMO = :DMIN, DIASESTMAXIMO = :DMAX");
    db::ValoresSql valores{{QStringLiteral("CUSTO"), PrecoCusto},
                           {QStringLiteral("EMIN"), Limites.EstMinimo},
                           {QStringLiteral("EMAX"), Limites.EstMaximo},
                           {QStringLiteral("DMIN"), Limites.DiasEstMinimo},
                           {QStringLiteral("DMAX"), Limites.DiasEstMaximo},
                           {QStringLiteral("PRODUTO"), CodProd},
                           {QStringLiteral("EMPRESA"), CodEmpresa}};
    // Without NovaData the column stays out of the statement and the stored date survives. The day
    // is written with the time at midnight.
    if (NovaData) {
        texto += QStringLiteral(", DATACUSTOCALC = :HOJE");
        valores << qMakePair(QStringLiteral("HOJE"), QVariant(QDateTime(relogio::hoje(), QTime(0, 0))));
    }
    // An absent value keeps each row's location, while a present but empty string is still written
    // over it.
    if (CodLocal) {
        texto += QStringLiteral(", CODLOCAL = :LOCAL");
        valores << qMakePair(QStringLiteral("LOCAL"), QVariant(*CodLocal));
    }
    texto += QStringLiteral(" WHERE CODPROD = :PRODUTO AND CODEMPRESA = :EMPRESA");
    return db::ExecutarSql(conexao_, texto, valores);
}

int TCompprodDaoImpl::AtualizaCustoIntegrado(const QString& CodProd, const QString& CodEmpresa, double PrecoCusto)
{
    // Unlike AtualizaCustoELimites, the date always moves with the cost, and limits and location
    // are left alone. A result of 0 means the product has no row in the branch.
    return db::ExecutarSql(conexao_,
                           QStringLiteral("UPDATE COMPPROD SET PRECOCUSTO = :CUSTO, DATACUSTOCALC = :HOJE "
                                          "WHERE CODPROD = :PRODUTO AND CODEMPRESA = :EMPRESA"),
                           {{QStringLiteral("CUSTO"), PrecoCusto},
                            {QStringLiteral("HOJE"), QDateTime(relogio::hoje(), QTime(0, 0))},
                            {QStringLiteral("PRODUTO"), CodProd},
                            {QStringLiteral("EMPRESA"), CodEmpresa}});
}
