/*
 * Reads, inserts and updates the version text kept for one workstation and one description. The
 * pair of machine name and description picks the row, and the version is stored and returned as
 * given, with no parsing here.
 */
#include "invoicing/dialogs/electronic/integrador_web_dao.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The machine's version row as the insert and the update bind it.
db::ValoresSql versaoDaMaquina(const QString& Descricao, const QString& Versao, const QString& NomeMaquina)
{
    // Both statements use these three parameter names, so a name changed here must change in both
    // texts.
    return {{u"PDESCRICAO"_s, Descricao}, {u"PVERSAO"_s, Versao}, {u"PNOME_MAQUINA"_s, NomeMaquina}};
}

}  // namespace

QString TIntegradorWebDao::Descricao(const QString& Estado)
{
    // Existing rows are found by this exact spelling, so it must not be altered: "sp" gives
    // "CADEIACERTICADOSP".
    return u"CADEIACERTICADO"_s + Estado.toUpper();
}

std::optional<QString> TIntegradorWebDao::RetornaVersao(const QString& NomeMaquina, const QString& Descricao)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT VERSAO FROM INTEGRADOR_WEB WHERE NOME_MAQUINA = :PNOME_MAQUINA AND DESCRICAO = "
        ":PDESCRICAO"_s,
        {{u"PNOME_MAQUINA"_s, NomeMaquina}, {u"PDESCRICAO"_s, Descricao}});
    // Keeps a missing row apart from a row whose version is empty, which still returns a value.
    if (linha.isEmpty())
        return std::nullopt;
    return db::comoTexto(linha.value(u"VERSAO"_s));
}

void TIntegradorWebDao::InsereVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO INTEGRADOR_WEB (DESCRICAO, VERSAO, NOME_MAQUINA) VALUES (:PDESCRICAO, :PVERSAO, "
                    ":PNOME_MAQUINA)"_s,
                    versaoDaMaquina(Descricao, Versao, NomeMaquina));
}

void TIntegradorWebDao::AtualizaVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina)
{
    // Without a matching row this changes nothing, so the row must have been inserted before.
    db::ExecutarSql(conexao_,
                    u"UPDATE INTEGRADOR_WEB SET VERSAO = :PVERSAO WHERE NOME_MAQUINA = :PNOME_MAQUINA AND "
                    "DESCRICAO = :PDESCRICAO"_s,
                    versaoDaMaquina(Descricao, Versao, NomeMaquina));
}
