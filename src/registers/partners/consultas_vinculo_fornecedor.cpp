/*
 * Answers each lookup around a supplier with one parameterised statement, run through the db
 * helpers on the connection given. Queries for a single value return its text, and the lists are
 * copied row by row into small structs or strings in the order the statement gives. Nothing is
 * kept between calls, so every call reads the database again. Stepping to a neighbour and filling
 * a lookup list are independent of each other; no order of calls is needed.
 */
#include "registers/partners/consultas_vinculo_fornecedor.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Codes of this prefix are kept apart from the register's browsing.
const QString kVinculoForaDaNavegacao = u"CODFORNEC NOT STARTING WITH 'F'"_s;

// Chave and Descricao must name columns of the statement's result, such as "CODCIDADE" and
// "CIDADE". The rows keep the statement's order, so its ORDER BY decides how the list is shown.
QList<TChaveDescricaoFornecedor> vinculoListaChaves(TCustomConnection* Conexao, const QString& Sql,
                                                    const char* Chave, const char* Descricao,
                                                    const db::ValoresSql& Valores = {})
{
    QList<TChaveDescricaoFornecedor> r;
    for (const QVariantHash& l : db::TodasLinhas(Conexao, Sql, Valores)) {
        const db::TLinhaLida linha(l);
        r << TChaveDescricaoFornecedor{linha.Texto(Chave), linha.Texto(Descricao)};
    }
    return r;
}

}  // namespace

// The document is compared as given, so it must come in the form CLIENTE.CGCCPF holds.
QString TConsultasVinculoFornecedor::ClienteDoDocumento(const QString& CgcCpf)
{
    return db::PrimeiroValor(conexao_, u"select codcliente from cliente where cliente.cgccpf = :cgccpf"_s,
                             {{u"cgccpf"_s, CgcCpf}})
        .toString();
}

// Both conditions sit in one statement, so false covers an unknown customer as well as one with
// another document.
bool TConsultasVinculoFornecedor::ClienteTemDocumento(const QString& CodCliente, const QString& CgcCpf)
{
    return db::ExisteLinha(
        conexao_,
        u"select codcliente from cliente where cliente.codcliente = :codigo and cliente.cgccpf = :cgccpf"_s,
        {{u"codigo"_s, CodCliente}, {u"cgccpf"_s, CgcCpf}});
}

// Codes beginning with "F" are included here, unlike in the neighbour queries.
QStringList TConsultasVinculoFornecedor::FornecedoresDoCliente(const QString& CodCliente)
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODFORNEC FROM FORNECE WHERE CODCLIENTE = :CODCLIENTE ORDER BY CODFORNEC"_s,
             {{u"CODCLIENTE"_s, CodCliente}}))
        r << v.toString();
    return r;
}

QList<TLinhaCepFornecedor> TConsultasVinculoFornecedor::LinhasCep(const QString& Cep)
{
    QList<TLinhaCepFornecedor> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_, u"SELECT TIPOLOC, RUA, BAIRRO1, CIDADE, UF FROM CEP WHERE CEP = :PCEP"_s, {{u"PCEP"_s, Cep}})) {
        const db::TLinhaLida linha(l);
        // The values follow the field order of TLinhaCepFornecedor. All five are strings, so a
        // swapped pair would still compile.
        r << TLinhaCepFornecedor{linha.Texto("TIPOLOC"), linha.Texto("RUA"), linha.Texto("BAIRRO1"),
                                 linha.Texto("CIDADE"), linha.Texto("UF")};
    }
    return r;
}

QList<TChaveDescricaoFornecedor> TConsultasVinculoFornecedor::CidadesDoEstado(const QString& Estado)
{
    return vinculoListaChaves(conexao_,
                              u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :PESTADO ORDER BY CIDADE"_s,
                              "CODCIDADE", "CIDADE", {{u"PESTADO"_s, Estado}});
}

// The state is part of the search because cities of different states can share a name.
QString TConsultasVinculoFornecedor::CodigoCidade(const QString& Cidade, const QString& Estado)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT CODCIDADE FROM CIDADES WHERE CIDADE = :PCIDADE AND ESTADO = :PUF"_s,
                             {{u"PCIDADE"_s, Cidade}, {u"PUF"_s, Estado}})
        .toString();
}

// Walks the pair (NOME, CODFORNEC). With ALFA 0003, ALFA 0007 and BETA 0001, the one after ALFA
// 0003 is ALFA 0007, and after that BETA 0001 although its code is lower. The outer parentheses
// make the prefix filter apply to both sides of the OR.
QString TConsultasVinculoFornecedor::VizinhoPorNome(const QString& CodFornec, const QString& Nome, bool Proximo)
{
    // The position comes from the name and code passed in, not from a fresh read of the record.
    const db::ValoresSql valores{{u"NOME"_s, Nome.trimmed()}, {u"CODFORNEC"_s, CodFornec}};
    if (Proximo)
        return db::PrimeiroValor(conexao_,
                                 u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE (NOME > :NOME OR (NOME = :NOME AND "
                                 u"CODFORNEC > :CODFORNEC)) AND "_s
                                     + kVinculoForaDaNavegacao + u" ORDER BY NOME, CODFORNEC"_s,
                                 valores)
            .toString();
    // Going back reverses both sort columns too; in ascending order FIRST 1 would give the start
    // of the register instead of the nearest supplier.
    return db::PrimeiroValor(conexao_,
                             u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE (NOME < :NOME OR (NOME = :NOME AND "
                             u"CODFORNEC < :CODFORNEC)) AND "_s
                                 + kVinculoForaDaNavegacao + u" ORDER BY NOME DESC, CODFORNEC DESC"_s,
                             valores)
        .toString();
}

QString TConsultasVinculoFornecedor::VizinhoPorCodigo(const QString& CodFornec, bool Proximo)
{
    const db::ValoresSql valores{{u"CODFORNEC"_s, CodFornec}};
    if (Proximo)
        return db::PrimeiroValor(conexao_,
                                 u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE CODFORNEC > :CODFORNEC AND "_s
                                     + kVinculoForaDaNavegacao + u" ORDER BY CODFORNEC"_s,
                                 valores)
            .toString();
    // Descending, so that the first row is the closest lower code.
    return db::PrimeiroValor(conexao_,
                             u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE CODFORNEC < :CODFORNEC AND "_s
                                 + kVinculoForaDaNavegacao + u" ORDER BY CODFORNEC DESC"_s,
                             valores)
        .toString();
}

QList<TChaveDescricaoFornecedor> TConsultasVinculoFornecedor::ContasCaixa()
{
    // TRIM keeps padding blanks out of the length, so "1010001" is listed and "101" is not.
    return vinculoListaChaves(conexao_,
                              u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 "
                              u"AND DC = 'D' ORDER BY DESCRICAO"_s,
                              "CONTACX", "DESCRICAO");
}

QList<TChaveDescricaoFornecedor> TConsultasVinculoFornecedor::ContasContabeis()
{
    // The parentheses hold both groups together, so that ANALSINT = 'A' is required of either.
    // CONTAREDU as second sort key fixes the order of accounts with equal descriptions.
    return vinculoListaChaves(conexao_,
                              u"SELECT CONTAREDU, DESCRICAO FROM CONTACT WHERE (CONTAANAL STARTING WITH '2' OR "
                              u"CONTAANAL STARTING WITH '3') AND ANALSINT = 'A' ORDER BY DESCRICAO, CONTAREDU"_s,
                              "CONTAREDU", "DESCRICAO");
}

QList<TChaveDescricaoFornecedor> TConsultasVinculoFornecedor::TiposFornecedor()
{
    return vinculoListaChaves(conexao_, u"SELECT CODTIPO, DESCTIPO FROM TIPOFOR ORDER BY DESCTIPO"_s, "CODTIPO",
                              "DESCTIPO");
}
