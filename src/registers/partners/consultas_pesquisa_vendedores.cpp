/*
 * Builds the seller searches from fixed SQL fragments, with the caller's values kept apart as
 * named parameters. Both methods grow a list of conditions and a list of values side by side, then
 * hand the joined text and the values to db::TodasLinhas. A placeholder and its value have to be
 * added together, or the statement and its parameters fall out of step.
 */
#include "registers/partners/consultas_pesquisa_vendedores.h"

#include "core/db/sql_direto.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QList<QVariantHash> TConsultasPesquisaVendedores::Pesquisa(const TFiltroPesquisaVendedores& Filtro)
{
    // Only constant conditions are joined; every value is a parameter.
    QStringList condicoes;
    db::ValoresSql valores{{u"PNOME"_s, Filtro.Texto}};
    if (Filtro.Prepostos)
        condicoes << u"V.CODVENDEDORRESPONSAVEL IN (SELECT R.CODVENDEDOR FROM VENDEND R "
                     "WHERE R.NOME LIKE :PNOME || '%')"_s;
    else
        condicoes << u"V.NOME LIKE :PNOME || '%'"_s;
    if (!Filtro.CodPraca.isEmpty()) {
        condicoes << u"V.CODPRACA = :PCODPRACA"_s;
        valores.append({u"PCODPRACA"_s, Filtro.CodPraca});
    }
    if (!Filtro.Tipo.isEmpty()) {
        condicoes << u"V.TIPOVENDEDOR = :PTIPO"_s;
        valores.append({u"PTIPO"_s, Filtro.Tipo});
    }
    // COALESCE keeps the sellers whose type is null, since NULL <> 'P' is not true in SQL.
    // Together with Tipo "P" this condition leaves no row.
    if (Filtro.SemPrepostos)
        condicoes << u"COALESCE(V.TIPOVENDEDOR, '') <> 'P'"_s;
    return db::TodasLinhas(conexao_,
                           u"SELECT V.NOME, V.CODVENDEDOR, V.CGCCPF, V.ENDERECO, V.BAIRRO, V.CODCIDADE, V.ESTADO, "
                           "V.CEP, V.TELEFONE, V.COMISSAO FROM VENDEND V WHERE "_s +
                               condicoes.join(u" AND "_s),
                           valores);
}

QList<QVariantHash> TConsultasPesquisaVendedores::Lista(const QString& CodRota, bool Desativados)
{
    QStringList condicoes;
    db::ValoresSql valores;
    if (!CodRota.isEmpty()) {
        // The ten route columns by their constant names, each against its
        // own parameter holding the route.
        QStringList rotas;
        // The first column carries no number: i = 1 gives CODROTA = :PCODROTA1, i = 2 gives
        // CODROTA2 = :PCODROTA2, up to CODROTA10.
        for (int i = 1; i <= 10; ++i) {
            const QString coluna = i == 1 ? u"CODROTA"_s : u"CODROTA"_s + QString::number(i);
            const QString parametro = u"PCODROTA"_s + QString::number(i);
            rotas << coluna + u" = :"_s + parametro;
            valores.append({parametro, CodRota});
        }
        // The parentheses matter because AND binds tighter than OR: without them the ATIVO
        // condition would apply to CODROTA10 alone.
        condicoes << u"("_s + rotas.join(u" OR "_s) + u")"_s;
    }
    if (!Desativados)
        condicoes << u"COALESCE(ATIVO, '') <> 'N'"_s;
    return db::TodasLinhas(conexao_,
                           u"SELECT CODVENDEDOR, NOME, ENDERECO, BAIRRO, ESTADO, CODCIDADE, CODROTA, CEP, TELEFONE, "
                           "COMISSAO FROM VENDEND"_s +
                               (condicoes.isEmpty() ? QString() : u" WHERE "_s + condicoes.join(u" AND "_s)) +
                               u" ORDER BY CODVENDEDOR"_s,
                           valores);
}
