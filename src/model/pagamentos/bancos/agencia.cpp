/*
 * Builds an agency, empty or from given values; the bank pointer is moved in, may be null and can
 * be shared with other holders.
 */
#include "model/pagamentos/bancos/agencia.h"

#include "model/pagamentos/bancos/bancos.h"

TAgencia::TAgencia() = default;

TAgencia::TAgencia(std::shared_ptr<TBancos> Banco, const QString& Codagen, const QString& Codcidade,
                   const QString& Nomeagen)
    : m_Codagen(Codagen), m_Codcidade(Codcidade), m_Nomeagen(Nomeagen), banco_(std::move(Banco))
{
}

TAgencia::~TAgencia() = default;
