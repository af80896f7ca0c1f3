/*
 * Builds a bank, empty or with only code and name set.
 */
#include "model/pagamentos/bancos/bancos.h"

TBancos::TBancos() = default;

TBancos::TBancos(const QString& Codbanco, const QString& Nomebanco) : m_Codbanco(Codbanco), m_Nomebanco(Nomebanco) {}
