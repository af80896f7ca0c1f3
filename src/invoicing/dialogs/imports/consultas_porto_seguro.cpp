/*
 * Answers two single-value reads, a city code looked up through the branch and a step of a
 * database generator.
 */
#include "invoicing/dialogs/imports/consultas_porto_seguro.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

QString TConsultasPortoSeguro::MunicipioDaFilial(const QString& CodEmpresa)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           QStringLiteral("SELECT C.CODMUNICIPIO FROM FILIAIS F JOIN CIDADES C ON "
                                                          "C.CODCIDADE = F.CODCIDADE WHERE F.CODEMPRESA = :E"),
                                           {{QStringLiteral("E"), CodEmpresa}}))
        .trimmed();
}

int TConsultasPortoSeguro::AvancaGerador(const QString& Gerador, int Passo)
{
    // RDB$DATABASE holds exactly one row, so the generator moves once per call. Generators stand
    // outside transaction control: a rollback does not give the number back.
    return static_cast<int>(db::comoInteiro(
        db::PrimeiroValor(conexao_, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(Gerador).arg(Passo))));
}
