#include "registers/products/consultas_produtos_leiaute.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace produtos {

bool TConsultasLeiauteProduto::TemAplicacoes()
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM APLICACOES"_s);
}

bool TConsultasLeiauteProduto::TemVolumes()
{
    // Installations without the volume register have no such table.
    return ExisteTabela(u"VOLUMES"_s) && db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM VOLUMES"_s);
}

bool TConsultasLeiauteProduto::ExisteTabela(const QString& Tabela)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = :TABELA"_s,
                           {{u"TABELA"_s, Tabela.trimmed().toUpper()}});
}

}  // namespace produtos
