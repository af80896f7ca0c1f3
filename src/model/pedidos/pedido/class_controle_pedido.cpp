#include "model/pedidos/pedido/class_controle_pedido.h"

#include "core/sessao/sessao_atual.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/pedidos/pedido/pedidoc_dao.h"

namespace {

TSQLConnection* conexaoOuCompartilhada(TSQLConnection* Conexao)
{
    return Conexao ? Conexao : TConexao::get()->GetConexao();
}

}  // namespace

TClassControlePedido::TClassControlePedido(const TDadosPedido& Dados, TSQLConnection* Conexao)
    : conexao_(conexaoOuCompartilhada(Conexao)), dados_(Dados)
{
}

void TClassControlePedido::RetornaStatus(TStatusPedido& Status)
{
    Status = TStatusPedido{};
    TPedidocDaoImpl(conexao_).RetornaMarcaUso(dados_.CodEmpresa, dados_.TipoPedido, dados_.CodPedido,
                                              dados_.CodCliente, Status.RegistroEmUso, Status.UsadoPor);
}

bool TClassControlePedido::MarcaEmUso()
{
    int marcados = 0;
    conexao_->ExecutarEmTransacaoPropria([&] {
        marcados = TPedidocDaoImpl(conexao_).MarcaUso(dados_.CodEmpresa, dados_.TipoPedido, dados_.CodPedido,
                                                      dados_.CodCliente, dados_.Usuario);
    });
    if (marcados > 0)
        return true;
    // Nothing written: either another user holds the order, or there is no
    // such order any more, and then there is nothing to mark.
    TStatusPedido status;
    RetornaStatus(status);
    return status.RegistroEmUso.isEmpty() && status.UsadoPor.isEmpty();
}

void TClassControlePedido::LiberaRegistrosUsuario(const QString& Usuario, TSQLConnection* Conexao)
{
    try {
        TSQLConnection* conexao = conexaoOuCompartilhada(Conexao);
        const QString filial = sessaoAtual::codigoFilial();
        conexao->ExecutarEmTransacaoPropria([&] {
            TPedidocDaoImpl(conexao).LiberaMarcasUsuario(Usuario, filial);
        });
    } catch (const std::exception&) {
        // A failed release never stops the clerk: the marks stay until the
        // next release.
    }
}
