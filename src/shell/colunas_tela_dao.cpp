/*
 * Reads a screen's columns from VARCOREL and writes back their position and chosen flag. The key
 * fields Lista puts in each TColunaTela are the ones GravaEscolha searches by, so a column has to
 * come back with them unchanged.
 */
#include "shell/colunas_tela_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

QList<TColunaTela> TColunasTelaDao::Lista(const QString& NomeForm)
{
    TSQLQuery q(conexao_);
    // ORDPAD decides between equal positions: columns left out all share 999, so those with ORDPAD
    // 4, 2 and 7 come back as 2, 4, 7.
    q.SQL() << QStringLiteral("SELECT ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, ORDEM, SELECIONADO FROM VARCOREL "
                              "WHERE NOMEFORM = :NOMEFORM ORDER BY ORDEM, ORDPAD");
    q.ParamByName(QStringLiteral("NOMEFORM")).Value = NomeForm;
    q.Open();
    QList<TColunaTela> r;
    for (; !q.Eof(); q.Next()) {
        TColunaTela c;
        c.OrdPad = q.FieldByName(QStringLiteral("ORDPAD")).AsInteger();
        c.Tabela = q.FieldByName(QStringLiteral("TABELA")).AsString();
        c.Campo = q.FieldByName(QStringLiteral("CAMPO")).AsString();
        c.NomeForm = q.FieldByName(QStringLiteral("NOMEFORM")).AsString();
        // Only the title and the flag are trimmed; the key fields stay as read because the update
        // compares them with the table.
        c.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed();
        c.Ordem = q.FieldByName(QStringLiteral("ORDEM")).AsInteger();
        c.Selecionado = q.FieldByName(QStringLiteral("SELECIONADO")).AsString().trimmed() == QLatin1String("S");
        r << c;
    }
    return r;
}

void TColunasTelaDao::GravaEscolha(const QList<TColunaTela>& Escolhidas, const QList<TColunaTela>& Disponiveis)
{
    // One transaction covers both loops, so the new numbering is stored as a whole.
    conexao_->ExecutarEmTransacao([&] {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE VARCOREL SET ORDEM = :ORDEM, SELECIONADO = :SELECIONADO WHERE ORDPAD = "
                                  ":ORDPAD AND TABELA = :TABELA AND CAMPO = :CAMPO AND NOMEFORM = :NOMEFORM");
        // The one query serves every column, so all six parameters are set again before each run.
        auto grava = [&q](const TColunaTela& c, int Ordem, const char* Selecionado) {
            q.ParamByName(QStringLiteral("ORDEM")).Value = Ordem;
            q.ParamByName(QStringLiteral("SELECIONADO")).Value = QString::fromLatin1(Selecionado);
            q.ParamByName(QStringLiteral("ORDPAD")).Value = c.OrdPad;
            q.ParamByName(QStringLiteral("TABELA")).Value = c.Tabela;
            q.ParamByName(QStringLiteral("CAMPO")).Value = c.Campo;
            q.ParamByName(QStringLiteral("NOMEFORM")).Value = c.NomeForm;
            q.ExecSQL();
        };
        // Positions start at 1: the item at index 0 gets 1, the third gets 3.
        for (int i = 0; i < Escolhidas.size(); ++i)
            grava(Escolhidas.at(i), i + 1, "S");
        for (const TColunaTela& c : Disponiveis)
            grava(c, 999, "N");
    });
}
