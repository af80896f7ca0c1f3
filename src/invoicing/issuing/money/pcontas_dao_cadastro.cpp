// The reads and writes of the cash accounts register.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/issuing/money/pcontas_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Binds one account to the parameter names that both Insere and Altera use, so a new column has to
// be added here and in the two statements.
db::ValoresSql valoresContaCaixa(const TContaCaixa& Conta)
{
    // A blank reduced code is stored as NULL, not as 0, which keeps "no linked account" apart from
    // a number. A filled one is stored as an integer: "0123" becomes 123.
    const QString redu = Conta.Contaredu.trimmed();
    return {{u"CONTACX"_s, Conta.Contacx},
            {u"DESCRICAO"_s, Conta.Descricao},
            {u"DC"_s, Conta.Dc},
            {u"CONFRELGERALSALDO"_s, Conta.Confrelgeralsaldo},
            {u"FIXOVARIAVEL"_s, Conta.Fixovariavel},
            {u"CONTAREDU"_s, redu.isEmpty() ? QVariant() : QVariant(redu.toInt())}};
}

}  // namespace

// Builds the whole list in memory, trimming the text columns so that padding in the database does
// not reach the register.
QList<TContaCaixa> TPcontasDao::Contas()
{
    QList<TContaCaixa> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CONTACX, DESCRICAO, DC, CONFRELGERALSALDO, FIXOVARIAVEL, CONTAREDU "
                                   "FROM PCONTAS ORDER BY CONTACX"_s)) {
        TContaCaixa c;
        c.Contacx = db::TextoDaLinha(l, u"CONTACX"_s).trimmed();
        c.Descricao = db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed();
        c.Dc = db::TextoDaLinha(l, u"DC"_s).trimmed();
        c.Confrelgeralsaldo = db::TextoDaLinha(l, u"CONFRELGERALSALDO"_s).trimmed();
        c.Fixovariavel = db::TextoDaLinha(l, u"FIXOVARIAVEL"_s).trimmed();
        // The reverse of valoresContaCaixa: NULL comes back as a blank text, whereas toInt alone
        // would show it as "0".
        const QVariant redu = l.value(u"CONTAREDU"_s);
        c.Contaredu = redu.isNull() ? QString() : QString::number(redu.toInt());
        r << c;
    }
    return r;
}

void TPcontasDao::Insere(const TContaCaixa& Conta)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC, CONFRELGERALSALDO, FIXOVARIAVEL, CONTAREDU) "
                    "VALUES (:CONTACX, :DESCRICAO, :DC, :CONFRELGERALSALDO, :FIXOVARIAVEL, :CONTAREDU)"_s,
                    valoresContaCaixa(Conta));
}

// The code serves only as the key in the WHERE, so a renamed account would match no row of its old
// code.
void TPcontasDao::Altera(const TContaCaixa& Conta)
{
    db::ExecutarSql(conexao_,
                    u"UPDATE PCONTAS SET DESCRICAO = :DESCRICAO, DC = :DC, CONFRELGERALSALDO = :CONFRELGERALSALDO, "
                    "FIXOVARIAVEL = :FIXOVARIAVEL, CONTAREDU = :CONTAREDU WHERE CONTACX = :CONTACX"_s,
                    valoresContaCaixa(Conta));
}

void TPcontasDao::Exclui(const QString& ContaCx)
{
    db::ExecutarSql(conexao_, u"DELETE FROM PCONTAS WHERE CONTACX = :CONTACX"_s, {{u"CONTACX"_s, ContaCx}});
}
