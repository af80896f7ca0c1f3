/*
 * Looks up a state's row and copies its columns into the caller's struct, the return value telling
 * whether there was one.
 */
#include "nfe/generator/dadosresponsaveltecnico_dao.h"

#include "core/db/sql_query.h"

bool TDadosresponsaveltecnicoDao::RetornaResponsavel(const QString& UF, TResponsavelTecnico& Responsavel)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CNPJ, NOMECONTATO, EMAIL, TELEFONE, ENVIARDADOSCSRT, IDCSRT, CSRT "
                              "FROM DADOSRESPONSAVELTECNICO WHERE UF = :UF");
    q.ParamByName(QStringLiteral("UF")).SetAsString(UF);
    q.Open();
    const bool existe = !q.IsEmpty();
    // Only the first row is read. Without a row Responsavel is left untouched, so values from an
    // earlier call stay in it and the caller must go by the return value.
    if (existe) {
        const auto texto = [&q](const char* C) { return q.FieldByName(QString::fromLatin1(C)).AsString(); };
        Responsavel.Cnpj = texto("CNPJ");
        Responsavel.NomeContato = texto("NOMECONTATO");
        Responsavel.Email = texto("EMAIL");
        Responsavel.Telefone = texto("TELEFONE");
        Responsavel.EnviarDadosCsrt = q.FieldByName(QStringLiteral("ENVIARDADOSCSRT")).AsInteger();
        Responsavel.IdCsrt = texto("IDCSRT");
        Responsavel.Csrt = texto("CSRT");
    }
    q.Close();
    return existe;
}
