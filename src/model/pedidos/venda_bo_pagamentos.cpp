// The DAV payment rows of the sale business object. Their writers and
// loaders are not part of this build yet: each operation refuses plainly
// rather than answer an empty collection or a save that wrote nothing.
#include "model/pedidos/venda_bo.h"

#include "core/funcoes/excecao.h"
#include "model/pagamentos/col_pagamentos.h"

namespace {

[[noreturn]] void pagamentosDavIndisponiveis()
{
    throw Exception(QStringLiteral("Os pagamentos do DAV não estão disponíveis neste programa."));
}

}  // namespace

bool TVendaBO::GravaPagamentos(TVenda&)
{
    pagamentosDavIndisponiveis();
}

void TVendaBO::GravaEncerramento(TVenda&)
{
    pagamentosDavIndisponiveis();
}

std::shared_ptr<TColPagamentos> TVendaBO::RetornaPagamentosDAV(TSQLConnection*, const QString&, const QString&,
                                                               const QDateTime&, const QDateTime&, const QDateTime&)
{
    pagamentosDavIndisponiveis();
}

std::shared_ptr<TColPagamentos> TVendaBO::RetornaPagamentosPDV(TSQLConnection*, const QString&, const QString&,
                                                               const QString&, const QString&)
{
    pagamentosDavIndisponiveis();
}
