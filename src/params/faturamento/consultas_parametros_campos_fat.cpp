/*
 * Reads choices for the billing parameters as pairs of trimmed texts, returning an empty list when
 * nothing matches. Neither query sets an order, so the sequence is whatever the database delivers.
 */
#include "params/faturamento/consultas_parametros_campos_fat.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<QPair<QString, QString>> TConsultasParametrosCamposFat::ContasDoBanco(const QString& CodBanco,
                                                                            const QString& Agencia)
{
    QString sql = u"SELECT AGENCIA, CONTA FROM PARAMREM WHERE CODBANCO = :CODBANCO"_s;
    db::ValoresSql valores{{u"CODBANCO"_s, CodBanco}};
    // An empty agency means all agencies of the bank. The condition and its value are added
    // together, since the SQL must name exactly the parameters that are bound: one without an
    // agency, two with it.
    if (!Agencia.isEmpty()) {
        sql += u" AND AGENCIA = :AGENCIA"_s;
        valores.append({u"AGENCIA"_s, Agencia});
    }
    QList<QPair<QString, QString>> contas;
    for (const auto& linha : db::TodasLinhas(conexao_, sql, valores))
        contas.append({db::TextoDaLinha(linha, u"AGENCIA"_s).trimmed(), db::TextoDaLinha(linha, u"CONTA"_s).trimmed()});
    return contas;
}

QList<QPair<QString, QString>> TConsultasParametrosCamposFat::OperacoesPadraoVenda()
{
    QList<QPair<QString, QString>> operacoes;
    for (const auto& linha : db::TodasLinhas(conexao_, u"SELECT CDOPERC.CODOPER, CDOPERC.DESCRICAO FROM CDOPERC "
                                                       u"WHERE CDOPERC.TPOPERACAO IN ('1', '2', '3', '4', 'B')"_s))
        operacoes.append(
            {db::TextoDaLinha(linha, u"CODOPER"_s).trimmed(), db::TextoDaLinha(linha, u"DESCRICAO"_s).trimmed()});
    return operacoes;
}
