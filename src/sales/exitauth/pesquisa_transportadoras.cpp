/*
 * Runs the carrier name search through the DAO and copies each record found, in the order
 * returned, into the plain row that the search lists.
 */
#include "sales/exitauth/pesquisa_transportadoras.h"

#include "model/pedidos/parceiros/transportadoras/transpt.h"
#include "model/pedidos/parceiros/transportadoras/transpt_dao.h"

QList<TTransportadoraPesquisada> TPesquisaTransportadoras::Pesquisar(const QString& Texto) const
{
    QList<TTransportadoraPesquisada> encontradas;
    for (const TTranspt& t : TTransptDao(conexao_).PesquisaPorNome(Texto))
        encontradas << TTransportadoraPesquisada{t.GetNome(), t.GetCodtranspt(), t.GetPlaca(), t.GetCgccpf(),
                                                 t.GetInscest()};
    return encontradas;
}
