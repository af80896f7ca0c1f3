#include "model/fiscal/notas/nfsaidi.h"

#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

TNfsaidi::TNfsaidi()
    : filial_(std::make_shared<TFiliais>()),
      produto_(std::make_shared<TProduto>())
{
}

TNfsaidi::~TNfsaidi() = default;

QString TNfsaidi::GetCodigoFciGravado() const
{
    // The FCI code is a 36-character key: anything else would be refused by
    // the authority, so it is not stored.
    return m_CodigoFci.trimmed().size() == 36 ? m_CodigoFci : QString();
}

void TNfsaidi::CopiaCodigos()
{
    m_Codempresa = filial_ ? filial_->GetCodempresa() : QString();
    m_Codprod = produto_ ? produto_->GetCodprod() : QString();
}

double TColNfsaidi::TotalDescontos() const
{
    double total = 0;
    for (const auto& item : Itens())
        total += item->GetDescontovlr();
    return total;
}
