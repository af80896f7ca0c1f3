#include "nfe/sync/disponibiliza_nfe.h"

#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"

void TClassDisponibilizaNFeWSQVD::AdicionaFilaSincronizacao(const TDadosNFe& Dados)
{
    const QString coluna =
        Dados.TipoSincNFe == tsEMISSAO ? QStringLiteral("SINCEMISSAO") : QStringLiteral("SINCCANCELAMENTO");
    QString sql;
    switch (Dados.TipoNFe) {
    case tpNFe:
        sql = QStringLiteral("UPDATE COMPLNFE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                             "AND SERIE IN (:PSERIE, :PSERIE2)");
        break;
    case tpNFCe:
        sql = QStringLiteral("UPDATE COMPLNFCE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNFCE = :PNUMNF "
                             "AND SERIE IN (:PSERIE, :PSERIE2)");
        break;
    case tpNFSe:
        sql = QStringLiteral("UPDATE LOTENFSE SET %1 = 1 WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                             "AND SERIENF IN (:PSERIE, :PSERIE2)");
        break;
    }
    TSQLQuery q(conexao_);
    q.SQL() << sql.arg(coluna);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Dados.CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Dados.NumNF.trimmed());
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Dados.Serie.trimmed());
    q.ParamByName(QStringLiteral("PSERIE2")).SetAsString(TFuncoes::PreencherZerosEsquerda(Dados.Serie.trimmed(), 2));
    q.ExecSQL();
}
