// What the checks read of the order's items.

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/checks/consultas_checagens_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"

bool TChecagensFatura::FNaoExisteItemProduto()
{
    const QString pedido = m_.Visao().Texto(QStringLiteral("NumOrdem"));
    const QString filial = TMotorFatura::Filial();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    // The run writes no item and no product: the checks that ask again
    // within it take the first answer.
    const auto semProduto = TCacheExecucao::Obter<bool>(
        QStringLiteral("FaturaSemItemProduto|%1|%2|%3|%4")
            .arg(reinterpret_cast<quintptr>(m_.Conexao()))
            .arg(filial, pedido, cliente),
        [&] {
            return std::make_shared<const bool>(
                TConsultasChecagensFatura(m_.Conexao())
                    .ContaItensProduto(filial, TMotorFatura::TipoPedidoNota, pedido, cliente)
                == 0);
        });
    return *semProduto;
}
