/*
 * Adds up the withheld amounts on each call, so the totals follow the fields without being stored.
 */
#include "model/impostos/tributos/retencoesimpostosprodutos.h"

double TRetencoesimpostosprodutos::GetTotalRetencoes() const
{
    return m_VlrIrrf + m_VlrInss + m_VlrCsll + m_VlrPis + m_VlrCofins;
}

double TRetencoesimpostosprodutos::GetTotalPisCofinsCsll() const
{
    return m_VlrPis + m_VlrCofins + m_VlrCsll;
}
