/*
 * Decides which document class handles a sale, from its kind and the branch's reservation
 * parameter, and hands that choice to the rest of the program as a callback in Registro. A second
 * callback removes the old quote. Both stay in place until RemoverDocumentosDav overwrites them
 * with empty ones.
 */
#include "model/pedidos/dav/documentos_dav.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/dav/dav.h"
#include "model/pedidos/dav/dav_faturado.h"
#include "model/pedidos/dav/dav_faturado_online.h"
#include "model/pedidos/dav/dav_on_line.h"
#include "model/pedidos/dav/dav_orcamento.h"
#include "model/pedidos/dav/dav_pre_venda.h"
#include "model/pedidos/dav/dav_pre_venda_on_line.h"
#include "model/pedidos/pedido/tipos/tp_pedido.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/dav/paramdav.h"

namespace {

std::shared_ptr<IDav> documentoDaVenda(TSQLConnection* Conexao, uint8_t TipoDAV,
                                       const std::shared_ptr<const TParamdav>& Paramdav, const QString& Codempresa)
{
    // Missing parameters count as no reservation, and so does any value other than 1.
    const bool reserva = Paramdav && Paramdav->GetEfetuarreserva() == 1;
    // Shared by kind 0 and the fallback of kind 10, so both react to the reservation parameter
    // alike.
    const auto documentoDav = [&]() -> std::shared_ptr<IDav> {
        if (reserva)
            return std::make_shared<TDavOnLine>(Conexao);
        return std::make_shared<TDav>(Conexao);
    };
    switch (TipoDAV) {
    case 0:
        return documentoDav();
    case 1:
        if (reserva)
            return std::make_shared<TDavPreVendaOnLine>(Conexao);
        return std::make_shared<TDavPreVenda>(Conexao);
    case 2:
        return std::make_shared<TDavOrcamento>(Conexao);
    case 6:
        return std::make_shared<TtpPedido>(Conexao);
    case 10:
        // The branch is tested first, so the PAF-ECF parameter is not read without one. With
        // reservation on and PAF-ECF off, branch "01" gives TDavFaturadoOnLine, while an empty
        // branch gives TDavOnLine.
        if (!Codempresa.isEmpty() && !dav::PafEcfEmUso()) {
            if (reserva)
                return std::make_shared<TDavFaturadoOnLine>(Conexao);
            return std::make_shared<TDavFaturado>(Conexao);
        }
        return documentoDav();
    default:
        // An unknown kind yields a null document instead of an exception, so callers have to test
        // the result.
        return nullptr;
    }
}

}  // namespace

void RegistrarDocumentosDav()
{
    Registro<TFactoryDAV::TFabrica>::registrar([](TSQLConnection* Conexao, uint8_t TipoDAV, std::shared_ptr<const TParamdav> Paramdav,
                            const QString& Codempresa) {
        return documentoDaVenda(Conexao, TipoDAV, Paramdav, Codempresa);
    });
    // The old quote goes in the save of the sale's document, on its
    // connection; a sale without one uses the shared connection.
    Registro<TVendaBO::TExclusaoOrcamentoAntigo>::registrar([](TVenda& Venda) {
        // The cast is also null for a document not derived from TDocumentoDav, which then uses the
        // shared connection too.
        const auto* documento = dynamic_cast<const TDocumentoDav*>(Venda.vDocumentoDAV.get());
        TDav::ExcluirOrcamentoAntigo(documento ? documento->GetConexao() : TConexao::getInstancia()->GetConexao(),
                                     Venda);
    });
}

void RemoverDocumentosDav()
{
    Registro<TFactoryDAV::TFabrica>::registrar({});
    Registro<TVendaBO::TExclusaoOrcamentoAntigo>::registrar({});
}
