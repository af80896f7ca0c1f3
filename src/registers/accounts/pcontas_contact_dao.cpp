/*
 * Runs one parameterised statement per call, with no update: changing a cash account's links takes
 * Exclui and then an Insere for each chart account, in one transaction of the caller.
 */
#include "registers/accounts/pcontas_contact_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QStringList TPcontasContactDao::Contas(const QString& PContaCxa)
{
    QStringList r;
    // Each code is trimmed, so stored padding does not reach the caller.
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CONTAREDU FROM PCONTAS_CONTACT WHERE CONTACXA = :PContaCxa ORDER BY CONTAREDU"_s,
             {{u"PContaCxa"_s, PContaCxa}}))
        r << v.toString().trimmed();
    return r;
}

void TPcontasContactDao::Insere(const QString& PContaCxa, const QString& PContaRedu)
{
    db::ExecutarSql(conexao_, u"INSERT INTO PCONTAS_CONTACT (CONTACXA, CONTAREDU) VALUES (:PContaCxa, :PContaRedu)"_s,
                    {{u"PContaCxa"_s, PContaCxa}, {u"PContaRedu"_s, PContaRedu}});
}

void TPcontasContactDao::Exclui(const QString& PContaCxa)
{
    db::ExecutarSql(conexao_, u"DELETE FROM PCONTAS_CONTACT WHERE CONTACXA = :PContaCxa"_s,
                    {{u"PContaCxa"_s, PContaCxa}});
}
