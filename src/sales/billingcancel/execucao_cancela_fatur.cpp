#include "sales/billingcancel/cancela_fatur.h"

#include "core/funcoes/registro.h"

bool TCancelaFatur::FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& NumNF, const QString& Serie,
                                        const QString& Motivo, const TOpcoesCancelaFaturamento& Opcoes)
{
    registroDetalhe::naoImplementada();
}
