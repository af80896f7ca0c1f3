/*
 * Answers from a CADBOLC data access object built anew for each call.
 */
#include "model/pagamentos/boleto/leiautes_boleto.h"

#include "model/pagamentos/boleto/cadbolc_dao.h"

QStringList FBancosComLeiauteBoleto(TSQLConnection* Conexao)
{
    return TCadbolcDao(Conexao).RetornaBancosComLeiaute();
}
