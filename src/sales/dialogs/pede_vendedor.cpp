/*
 * Reads the active sellers once, when built, and checks typed codes against that list in memory.
 */
#include "sales/dialogs/pede_vendedor.h"

#include "core/db/sql_connection.h"
#include "core/texto/preenchimento.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

TPedeVendedor::TPedeVendedor(TSQLConnection* Conexao) : vendedores_(TVendedorDaoImpl(Conexao).AtivosPorNome()) {}

std::optional<QString> TPedeVendedor::ValidaCodigo(QString& Codigo) const
{
    if (Codigo.trimmed().isEmpty())
        return std::nullopt;
    // The caller's own text is completed, so a typed "12" comes back as "0012" when the seller
    // exists.
    Codigo = FStrZero(Codigo, 4);
    const bool existe = std::any_of(vendedores_.cbegin(), vendedores_.cend(),
                                    [&](const auto& v) { return v.first.trimmed() == Codigo; });
    if (existe)
        return std::nullopt;
    Codigo.clear();
    return u"Código não cadastrado ou vendedor inativo!"_s;
}
