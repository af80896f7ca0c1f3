/*
 * Creates a header with its four linked objects already in place and derives the three code
 * columns from them.
 */
#include "model/fiscal/notas/nfsaidc.h"

#include "model/fiscal/notas/nfsaidi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "refdata/filiais/filiais.h"

TNfsaidc::TNfsaidc()
    : filial_(std::make_shared<TFiliais>()),
      cliente_(std::make_shared<TCliente>()),
      vendedor_(std::make_shared<TVendedor>()),
      itens_(std::make_shared<TColNfsaidi>())
{
}

TNfsaidc::~TNfsaidc() = default;

// Overwrites all three columns on each call, including codes set directly beforehand, so the
// objects must be current first.
void TNfsaidc::CopiaCodigos()
{
    m_Codempresa = filial_ ? filial_->GetCodempresa() : QString();
    m_Codcliente = cliente_ ? cliente_->GetCodcliente() : QString();
    m_Codvendedor = vendedor_ ? vendedor_->GetCodvendedor() : QString();
}
