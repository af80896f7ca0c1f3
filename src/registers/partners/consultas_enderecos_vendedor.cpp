/*
 * Answers the lookups behind a seller's address and code fields, each with a query of its own on
 * the connection held. Lookups that yield code and name pairs pass their rows and two column names
 * to one shared converter, which trims both values. The single-value lookups trim their result,
 * and the existence checks only ask whether a row came back.
 */
#include "registers/partners/consultas_enderecos_vendedor.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Codigo and Nome are column names, not values: they must match what the query selects. The rows
// keep their order.
QList<TCodigoNomeVendedor> codigosNomesEnderecosVendedor(const QList<QVariantHash>& Linhas, const QString& Codigo,
                                                         const QString& Nome)
{
    QList<TCodigoNomeVendedor> r;
    for (const QVariantHash& l : Linhas)
        r << TCodigoNomeVendedor{db::TextoDaLinha(l, Codigo).trimmed(), db::TextoDaLinha(l, Nome).trimmed()};
    return r;
}

}  // namespace

bool TConsultasEnderecosVendedor::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT ESTADO FROM ESTADOS WHERE ESTADO = :PESTADO"_s, {{u"PESTADO"_s, Estado}});
}

QList<TCodigoNomeVendedor> TConsultasEnderecosVendedor::CidadesDoEstado(const QString& Estado)
{
    return codigosNomesEnderecosVendedor(
        db::TodasLinhas(conexao_, u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :PESTADO ORDER BY CIDADE"_s,
                        {{u"PESTADO"_s, Estado}}),
        u"CODCIDADE"_s, u"CIDADE"_s);
}

QString TConsultasEnderecosVendedor::CodigoCidade(const QString& Cidade, const QString& Uf)
{
    // A city name may occur in more than one state, so both conditions are needed. Name and state
    // are compared as given, without trimming or changing case.
    return db::PrimeiroValor(conexao_, u"SELECT CODCIDADE FROM CIDADES WHERE CIDADE = :PCIDADE AND ESTADO = :PUF"_s,
                             {{u"PCIDADE"_s, Cidade}, {u"PUF"_s, Uf}})
        .toString()
        .trimmed();
}

QString TConsultasEnderecosVendedor::NomeCidade(const QString& CodCidade)
{
    return db::PrimeiroValor(conexao_, u"SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :PCODCIDADE"_s,
                             {{u"PCODCIDADE"_s, CodCidade}})
        .toString()
        .trimmed();
}

// A postal code may have several rows; all are returned, in no set order. City and state are
// trimmed, while the other three texts keep their blanks.
QList<TLinhaCepVendedor> TConsultasEnderecosVendedor::LinhasCep(const QString& Cep)
{
    QList<TLinhaCepVendedor> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT TIPOLOC, RUA, BAIRRO1, CIDADE, UF FROM CEP WHERE CEP = :PCEP"_s, {{u"PCEP"_s, Cep}})) {
        const db::TLinhaLida linha(l);
        r << TLinhaCepVendedor{linha.Texto("TIPOLOC"), linha.Texto("RUA"), linha.Texto("BAIRRO1"),
                               linha.Texto("CIDADE").trimmed(), linha.Texto("UF").trimmed()};
    }
    return r;
}

QList<TCodigoNomeVendedor> TConsultasEnderecosVendedor::Pracas()
{
    // GROUP BY folds repeated rows into one, but a code stored with two different descriptions
    // still gives two entries.
    return codigosNomesEnderecosVendedor(
        db::TodasLinhas(conexao_, u"SELECT CODPRACA, DESCRICAO FROM PRACTRA GROUP BY CODPRACA, DESCRICAO"_s),
        u"CODPRACA"_s, u"DESCRICAO"_s);
}

bool TConsultasEnderecosVendedor::PracaCadastrada(const QString& CodPraca)
{
    // PRACTRA can repeat a code, as the grouping in Pracas allows for, so one row is enough here.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODPRACA FROM PRACTRA WHERE CODPRACA = :PCODPRACA"_s,
                           {{u"PCODPRACA"_s, CodPraca}});
}

QList<TCodigoNomeVendedor> TConsultasEnderecosVendedor::Rotas()
{
    return codigosNomesEnderecosVendedor(
        db::TodasLinhas(conexao_, u"SELECT CODROTA, NOMEROTA FROM ROTAS ORDER BY NOMEROTA"_s), u"CODROTA"_s,
        u"NOMEROTA"_s);
}

QList<TCodigoNomeVendedor> TConsultasEnderecosVendedor::Filiais(const QString& CodEmpresa)
{
    // An empty code selects the query without a filter; a code that no branch has gives an empty
    // list.
    const QList<QVariantHash> linhas =
        CodEmpresa.isEmpty()
            ? db::TodasLinhas(conexao_, u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s)
            : db::TodasLinhas(conexao_,
                              u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"_s,
                              {{u"PCODEMPRESA"_s, CodEmpresa}});
    return codigosNomesEnderecosVendedor(linhas, u"CODEMPRESA"_s, u"NOMEEMPRESA"_s);
}
