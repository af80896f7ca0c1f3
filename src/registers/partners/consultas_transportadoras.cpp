/*
 * Serves the carrier register with reads on TRANSPT and on the tables its fields point to:
 * suppliers, cities, states and postal codes. Whole carriers travel as hashes keyed by column
 * name, while cities and postal codes become structs. Single values come back as trimmed text,
 * empty when nothing is found, except where an optional tells an absent row apart. The usage
 * checks look for the carrier's code in the customers and in the movement tables. No result is
 * kept between calls, so each answer reflects the database at that moment.
 */
#include "registers/partners/consultas_transportadoras.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<QVariantHash> TConsultasTransportadoras::Todas()
{
    return db::TodasLinhas(conexao_, u"SELECT * FROM TRANSPT ORDER BY CODTRANSPT"_s);
}

QList<QVariantHash> TConsultasTransportadoras::Pesquisa(const QString& Texto, bool Contido)
{
    // The pattern is made in the statement from the bound text.
    const QString padrao = Contido ? u"'%' || :PNOME || '%'"_s : u":PNOME || '%'"_s;
    // Only one of two fixed patterns enters the statement text, and both use the same :PNOME, so
    // one binding serves either. With "TRANS", the first form finds names containing it and the
    // second names starting with it. TRANSPT.* already brings columns of its own, hence the
    // aliases NOMEFOR and NOMECID for the joined names.
    return db::TodasLinhas(conexao_,
                           u"SELECT TRANSPT.*, FORNECE.NOMEFANTASIA AS NOMEFOR, CIDADES.CIDADE AS NOMECID FROM TRANSPT "
                           "LEFT JOIN FORNECE ON FORNECE.CODFORNEC = TRANSPT.CODEMFORNECE "
                           "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = TRANSPT.CODCIDADE "
                           "WHERE TRANSPT.NOME LIKE "_s +
                               padrao + u" ORDER BY TRANSPT.CODTRANSPT"_s,
                           {{u"PNOME"_s, Texto}});
}

bool TConsultasTransportadoras::TemClientes(const QString& CodTranspt)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODTRANSPT = :PCODTRANSPT"_s,
                           {{u"PCODTRANSPT"_s, CodTranspt}});
}

std::optional<QString> TConsultasTransportadoras::TabelaComMovimentacao(const QString& CodTranspt)
{
    // Constant table names; only the code is a value.
    static const char* const tabelas[] = {"PEDIDOC", "NFENTRC", "NFSAIDC", "ORCCABE", "NFENTRCMAT", "OCCABEC", "PROPOSTA"};
    // The order of the array decides the answer: a carrier used in both PEDIDOC and PROPOSTA gives
    // "PEDIDOC", and the later tables are not asked. A table added here needs a CODTRANSPT column,
    // as the same condition is used for each.
    for (const char* tabela : tabelas) {
        const QString nome = QString::fromLatin1(tabela);
        const int quantos = db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM "_s + nome + u" WHERE CODTRANSPT = :COD"_s,
                                              {{u"COD"_s, CodTranspt}})
                                .toInt();
        if (quantos > 0)
            return nome;
    }
    return std::nullopt;
}

bool TConsultasTransportadoras::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT ESTADO FROM ESTADOS WHERE ESTADO = :ESTADO"_s, {{u"ESTADO"_s, Estado}});
}

QList<TCidadeTransportadora> TConsultasTransportadoras::CidadesDoEstado(const QString& Estado)
{
    // Both statements give the same three columns in the same order of names, so the loop below
    // serves either.
    const QList<QVariantHash> linhas =
        Estado.isEmpty()
            ? db::TodasLinhas(conexao_, u"SELECT CODCIDADE, CIDADE, ESTADO FROM CIDADES ORDER BY CIDADE"_s)
            : db::TodasLinhas(conexao_,
                              u"SELECT CODCIDADE, CIDADE, ESTADO FROM CIDADES WHERE ESTADO = :ESTADO ORDER BY CIDADE"_s,
                              {{u"ESTADO"_s, Estado}});
    QList<TCidadeTransportadora> r;
    for (const QVariantHash& l : linhas) {
        const db::TLinhaLida linha(l);
        r << TCidadeTransportadora{linha.Texto("CODCIDADE").trimmed(), linha.Texto("CIDADE").trimmed(),
                                   linha.Texto("ESTADO").trimmed()};
    }
    return r;
}

QString TConsultasTransportadoras::NomeCidade(const QString& CodCidade)
{
    return db::PrimeiroValor(conexao_, u"SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :COD"_s, {{u"COD"_s, CodCidade}})
        .toString()
        .trimmed();
}

QString TConsultasTransportadoras::CodigoCidade(const QString& Cidade, const QString& Uf, bool Maiusculas)
{
    // Upper case is applied by the database to both sides of the city name, so "Campinas" finds
    // "CAMPINAS"; the state is compared as given in both forms. The two statements name their
    // parameters alike, which lets one list of values serve both although the order differs.
    const QString sql = Maiusculas
                            ? u"SELECT CODCIDADE FROM CIDADES WHERE ESTADO = :UF AND UPPER(CIDADE) = UPPER(:CIDADE)"_s
                            : u"SELECT CODCIDADE FROM CIDADES WHERE CIDADE = :CIDADE AND ESTADO = :UF"_s;
    // Should several cities match, the first row decides, and the statement sets no order among
    // them.
    return db::PrimeiroValor(conexao_, sql, {{u"CIDADE"_s, Cidade}, {u"UF"_s, Uf}}).toString().trimmed();
}

QList<TLinhaCepTransportadora> TConsultasTransportadoras::LinhasCep(const QString& Cep)
{
    QList<TLinhaCepTransportadora> r;
    // A postal code may give several rows, and all are returned. The texts are not trimmed here,
    // unlike those of the city list.
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT TIPOLOC, RUA, BAIRRO1, CIDADE, UF FROM CEP WHERE CEP = :PCEP"_s, {{u"PCEP"_s, Cep}})) {
        const db::TLinhaLida linha(l);
        r << TLinhaCepTransportadora{linha.Texto("TIPOLOC"), linha.Texto("RUA"), linha.Texto("BAIRRO1"),
                                     linha.Texto("CIDADE"), linha.Texto("UF")};
    }
    return r;
}

std::optional<QString> TConsultasTransportadoras::NomeFornecedor(const QString& CodFornec)
{
    const QVariant nome = db::PrimeiroValor(conexao_, u"SELECT NOME FROM FORNECE WHERE CODFORNEC = :PCODFORNEC"_s,
                                            {{u"PCODFORNEC"_s, CodFornec}});
    // Only an invalid value is read as no such supplier; a supplier with a blank name still gives
    // an engaged optional.
    if (!nome.isValid())
        return std::nullopt;
    return nome.toString().trimmed();
}

QString TConsultasTransportadoras::FornecedorDoDocumento(const QString& CgcCpf)
{
    // The document is compared character by character, so it must be given in the form it is
    // stored in, punctuation included.
    return db::PrimeiroValor(conexao_, u"select codfornec from fornece where fornece.cgccpf = :cgccpf"_s,
                             {{u"cgccpf"_s, CgcCpf}})
        .toString()
        .trimmed();
}

QVariantHash TConsultasTransportadoras::Transportadora(const QString& CodTranspt)
{
    return db::PrimeiraLinha(conexao_, u"SELECT * FROM TRANSPT WHERE CODTRANSPT = :COD"_s, {{u"COD"_s, CodTranspt}});
}

QString TConsultasTransportadoras::NomeFantasiaFornecedor(const QString& CodFornec)
{
    return db::PrimeiroValor(conexao_, u"SELECT NOMEFANTASIA FROM FORNECE WHERE CODFORNEC = :C"_s,
                             {{u"C"_s, CodFornec}})
        .toString()
        .trimmed();
}
