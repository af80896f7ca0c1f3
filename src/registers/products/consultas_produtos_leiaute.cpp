/*
 * Tells whether APLICACOES and VOLUMES hold at least one row, asking the server again on each
 * call; for VOLUMES the catalogue is asked first, and && skips the row query when the table is
 * absent.
 */
#include "registers/products/consultas_produtos_leiaute.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/esquema/consultas_catalogo.h"

using namespace Qt::Literals::StringLiterals;

namespace produtos {

bool TConsultasLeiauteProduto::TemAplicacoes()
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM APLICACOES"_s);
}

bool TConsultasLeiauteProduto::TemVolumes()
{
    // Installations without the volume register have no such table.
    return TConsultasCatalogo::ExisteTabelaUsuario(conexao_, u"VOLUMES"_s)
           && db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM VOLUMES"_s);
}

}  // namespace produtos
