/*
 * Reads single flag columns of a CARTEIRADIGITAL row by its id. The constructor gives the generic
 * DAO its table, model class and connection, and both public questions go through flag, differing
 * only in the column they name.
 */
#include "model/pagamentos/digital/carteiradigital_dao.h"

#include "core/db/erro_banco.h"
#include "model/pedidos/falha_dao.h"

TCarteiradigitalDAO::TCarteiradigitalDAO(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("CARTEIRADIGITAL");
    ClasseModelo = &TCarteiradigital::staticMetaObject;
    Conexao = Conexao_;
}

bool TCarteiradigitalDAO::flag(int IdCarteira, const QString& Coluna)
{
    if (IdCarteira <= 0)
        return false;
    try {
        QVariant valor;
        RetornarCampo(TCondicaoSQL(QStringLiteral("ID = :CARTEIRA"), {{QStringLiteral("CARTEIRA"), IdCarteira}}),
                      Coluna, valor, 0);
        // Only 1 counts as set: a null value converts to 0 and a stored 2 is also false.
        return valor.toInt() == 1;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}

bool TCarteiradigitalDAO::UsaZevirArid(int IdCarteira)
{
    return flag(IdCarteira, QStringLiteral("ZEVIRARID"));
}

bool TCarteiradigitalDAO::UsaACBr(int IdCarteira)
{
    return flag(IdCarteira, QStringLiteral("ACBR"));
}
