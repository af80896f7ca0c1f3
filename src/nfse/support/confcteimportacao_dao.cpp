/*
 * Replaces the CT-e import rows by deleting the old ones and inserting the new ones one at a time,
 * with no transaction of its own, so that after a failure midway only the caller's rollback brings
 * the old rows back, and looks up a program version.
 */
#include "nfse/support/confcteimportacao_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void TConfcteimportacaoDao::GravaVersoes(const QString& CodEmpresa, const QString& Pasta,
                                         const QList<QPair<int, QString>>& Versoes)
{
    TSQLQuery apaga(conexao_);
    apaga.SQL() << QStringLiteral("DELETE FROM CONFCTEIMPORTACAO WHERE CODEMPRESA = :PCODEMPRESA");
    apaga.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    apaga.ExecSQL();
    TSQLQuery insere(conexao_);
    insere.SQL() << QStringLiteral("INSERT INTO CONFCTEIMPORTACAO (CODIGO, CODEMPRESA, VERSAOLAYOUT, DIRETORIOXSD, "
                                   "ATUALIZOUXSD) VALUES (:PCODIGO, :PCODEMPRESA, :PVERSAO, :PDIRETORIO, 1)");
    // The branch's old rows are already gone at this point, so an empty Versoes leaves the branch
    // without settings.
    for (const auto& [codigo, versao] : Versoes) {
        insere.ParamByName(QStringLiteral("PCODIGO")).SetAsInteger(codigo);
        insere.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        insere.ParamByName(QStringLiteral("PVERSAO")).SetAsString(versao);
        insere.ParamByName(QStringLiteral("PDIRETORIO")).SetAsString(Pasta);
        insere.ExecSQL();
    }
}

void TConfcteimportacaoDao::GravaEsquemas(const QList<TEsquema>& Esquemas)
{
    TSQLQuery apagaXsd(conexao_);
    // The delete has no condition, so the lists of all branches go and Esquemas has to carry the
    // complete set.
    apagaXsd.SQL() << QStringLiteral("DELETE FROM CONFCTEIMPORTACAOXSD");
    apagaXsd.ExecSQL();
    TSQLQuery insereXsd(conexao_);
    insereXsd.SQL() << QStringLiteral("INSERT INTO CONFCTEIMPORTACAOXSD (CODIGO, CODIGOCONFCTEIMPORTACAO, ORDEM, "
                                      "NOMEXSD) VALUES (:PCODIGO, :PCONF, :PORDEM, :PNOME)");
    for (const TEsquema& x : Esquemas) {
        insereXsd.ParamByName(QStringLiteral("PCODIGO")).SetAsInteger(x.Codigo);
        insereXsd.ParamByName(QStringLiteral("PCONF")).SetAsInteger(x.Configuracao);
        insereXsd.ParamByName(QStringLiteral("PORDEM")).SetAsInteger(x.Ordem);
        insereXsd.ParamByName(QStringLiteral("PNOME")).SetAsString(x.Nome);
        insereXsd.ExecSQL();
    }
}

QString TConfcteimportacaoDao::VersaoPrograma(const QString& Tipo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 * FROM VERSAOEXEQVD");
    q.Open();
    // Tipo "NFSe" gives the column VERSAOEXENFSE. The name is looked up in the result of SELECT *
    // and does not enter the SQL text, so a new type needs a column named this way.
    const QString coluna = QStringLiteral("VERSAOEXE") + Tipo.toUpper();
    return q.IsEmpty() ? QString() : q.FieldByName(coluna).AsString().trimmed();
}
