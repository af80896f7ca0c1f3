// Whether the header's operation imports goods.
#include "core/db/sql_connection.h"
#include "invoicing/entryform/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_dig_em_nf.h"
#include "params/faturamento/cdoperc.h"

// True when either CFOP starts with 3, the group of entries from abroad, unless the operation is
// marked as a sales return. With a blank or unknown operation code that exception cannot apply, so
// the CFOP alone decides.
bool TCabecalhoDigEmNf::FOperacaoImportacao()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (!v.Texto(QStringLiteral("CFOPCabec")).startsWith(QLatin1Char('3'))
        && !v.Texto(QStringLiteral("CFOPCabec2")).startsWith(QLatin1Char('3')))
        return false;
    const QString codOper = v.Texto(QStringLiteral("CodOper")).trimmed();
    const std::unique_ptr<TCdoperc> op = codOper.isEmpty() ? nullptr : TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(codOper);
    return !(op && op->GetDevvenda() == QLatin1String("S"));
}
