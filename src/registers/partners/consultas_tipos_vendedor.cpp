/*
 * Answers the questions that a seller's type raises: who may supervise or be responsible, how many
 * agents a seller has, and which supplier stands behind it. The list queries share one converter
 * to code and name, and the two agent queries share one check of the responsible seller's code.
 * Where an absent row must differ from an empty field, the method returns an optional that is
 * empty only when no row was found.
 */
#include "registers/partners/consultas_tipos_vendedor.h"

#include "core/db/sql_direto.h"
#include "params/dao_parametros.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QList<TVendedorDaLista> listaTiposVendedor(const QList<QVariantHash>& Linhas)
{
    QList<TVendedorDaLista> r;
    for (const QVariantHash& l : Linhas) {
        const db::TLinhaLida linha(l);
        r << TVendedorDaLista{linha.Texto("CODVENDEDOR").trimmed(), linha.Texto("NOME").trimmed()};
    }
    return r;
}

// CODVENDEDORRESPONSAVEL is a number whose default 0 means none: a code that
// is not a positive number names nobody.
QVariant responsavelTiposVendedor(const QString& Codigo)
{
    // The number is bound as an integer, to match the column. " 7 " gives 7, while "", "0", "-3"
    // and "12A" give an invalid QVariant, which the callers take as nobody without asking the
    // database.
    bool ok = false;
    const int n = Codigo.trimmed().toInt(&ok);
    return ok && n > 0 ? QVariant(n) : QVariant();
}

}  // namespace

QList<TVendedorDaLista> TConsultasTiposVendedor::Supervisores()
{
    return listaTiposVendedor(db::TodasLinhas(
        conexao_, u"SELECT CODVENDEDOR, NOME FROM VENDEND WHERE TIPOVENDEDOR IN ('S', 'R') ORDER BY CODVENDEDOR"_s));
}

QList<TVendedorDaLista> TConsultasTiposVendedor::Responsaveis(const QString& CodVendedor)
{
    // The seller's own code is excluded in the statement, so a seller is not listed as its own
    // responsible seller.
    return listaTiposVendedor(db::TodasLinhas(conexao_,
                                              u"SELECT CODVENDEDOR, NOME FROM VENDEND WHERE TIPOVENDEDOR <> 'P' AND "
                                              "CODVENDEDOR <> :CODVENDEDOR ORDER BY CODVENDEDOR"_s,
                                              {{u"CODVENDEDOR"_s, CodVendedor}}));
}

std::optional<QVariant> TConsultasTiposVendedor::LinksDoResponsavel(const QString& CodResponsavel)
{
    const QVariantHash linha =
        db::PrimeiraLinha(conexao_, u"SELECT LINKSFORCAVENDAPREPOSTOS FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                          {{u"PCODVENDEDOR"_s, CodResponsavel}});
    // An empty hash means that no row was found, which is a different answer from a row whose
    // links column is null.
    if (linha.isEmpty())
        return std::nullopt;
    const QVariant links = linha.value(u"LINKSFORCAVENDAPREPOSTOS"_s);
    // A null read from a database can still be a valid QVariant that carries a type. Turning it
    // into a plain QVariant lets the caller test for no limit with isValid().
    return links.isNull() ? QVariant() : links;
}

int TConsultasTiposVendedor::QuantidadePrepostos(const QString& CodResponsavel, const QString& Exceto)
{
    const QVariant responsavel = responsavelTiposVendedor(CodResponsavel);
    // Without this return, sellers without a responsible seller, whose column holds 0, would be
    // counted as agents of code "0".
    if (!responsavel.isValid())
        return 0;
    return db::PrimeiroValor(conexao_,
                             u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDORRESPONSAVEL = :PRESPONSAVEL AND "
                             "CODVENDEDOR <> :PCODVENDEDOR"_s,
                             {{u"PRESPONSAVEL"_s, responsavel}, {u"PCODVENDEDOR"_s, Exceto}})
        .toInt();
}

bool TConsultasTiposVendedor::TemPrepostos(const QString& CodResponsavel)
{
    const QVariant responsavel = responsavelTiposVendedor(CodResponsavel);
    // The && skips the query when the code names nobody. One row is enough here, so nothing is
    // counted.
    return responsavel.isValid() &&
           db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 CODVENDEDOR FROM VENDEND WHERE CODVENDEDORRESPONSAVEL = :PRESPONSAVEL"_s,
                           {{u"PRESPONSAVEL"_s, responsavel}});
}

std::optional<QString> TConsultasTiposVendedor::SupervisorDe(const QString& CodVendedor)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_, u"SELECT CODSUPERVISOR FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
        {{u"PCODVENDEDOR"_s, CodVendedor}});
    if (linha.isEmpty())
        return std::nullopt;
    // A seller that exists without a supervisor gives an engaged optional with blank text, so a
    // caller following the chain has to test for both endings.
    return db::TextoDaLinha(linha, u"CODSUPERVISOR"_s).trimmed();
}

QString TConsultasTiposVendedor::TipoGravado(const QString& CodVendedor)
{
    return db::PrimeiroValor(conexao_, u"SELECT TIPOVENDEDOR FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                             {{u"PCODVENDEDOR"_s, CodVendedor}})
        .toString()
        .trimmed();
}

bool TConsultasTiposVendedor::ExisteTabelasTelefonia()
{
    // Stops at the first table found; one of the three is enough for true.
    for (const QString& tabela : {u"CONTRATOSTELEFONIA"_s, u"CONTESTACAO"_s, u"CONTESTACAOITEM"_s})
        if (parametros::ExisteTabela(conexao_, tabela))
            return true;
    return false;
}

std::optional<QString> TConsultasTiposVendedor::NomeFornecedor(const QString& CodFornec)
{
    const QVariantHash linha = db::PrimeiraLinha(conexao_, u"SELECT NOME FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s,
                                                 {{u"PCODFORNEC"_s, CodFornec}});
    if (linha.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(linha, u"NOME"_s).trimmed();
}

QVariantHash TConsultasTiposVendedor::DadosFornecedor(const QString& CodFornec)
{
    // The row is handed over as read, keyed by column name and untrimmed, unlike the texts the
    // other methods return.
    return db::PrimeiraLinha(conexao_,
                             u"SELECT NOME, PESSOA_FJ, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, CEP, ESTADO, FONE, EMAIL, "
                             "INSCEST FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s,
                             {{u"PCODFORNEC"_s, CodFornec}});
}
