/*
 * Runs the read-only queries behind the supplier's field checks. The list queries share one helper
 * that turns rows into code and description pairs for the lookups, while the others answer a
 * single question about a state, a CNPJ/CPF or a customer. Nothing is cached here, so each call
 * goes back to the database.
 */
#include "registers/partners/consultas_checagens_fornecedor.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Codigo and Descricao name the columns of Sql that fill each item, in that order, so they must
// match its SELECT list. Both texts are trimmed, which lets a typed code be compared without
// padding; the order of the rows is kept.
QList<TItemLookupFornecedor> itensConsultasChecagens(TCustomConnection* Conexao, const QString& Sql,
                                                      const char* Codigo, const char* Descricao,
                                                      const db::ValoresSql& Valores = {})
{
    QList<TItemLookupFornecedor> r;
    for (const auto& linha : db::TodasLinhas(Conexao, Sql, Valores))
        r.append({db::TextoDaLinha(linha, QLatin1String(Codigo)).trimmed(),
                  db::TextoDaLinha(linha, QLatin1String(Descricao)).trimmed()});
    return r;
}

}  // namespace

QList<TItemLookupFornecedor> TConsultasChecagensFornecedor::TiposFornecedor()
{
    // The code breaks ties between equal descriptions, so the list keeps the same order from one
    // load to the next.
    return itensConsultasChecagens(conexao_, u"SELECT CODTIPO, DESCTIPO FROM TIPOFOR ORDER BY DESCTIPO, CODTIPO"_s,
                                    "CODTIPO", "DESCTIPO");
}

bool TConsultasChecagensFornecedor::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM ESTADOS WHERE ESTADO = :ESTADO"_s, {{u"ESTADO"_s, Estado}});
}

QList<TItemLookupFornecedor> TConsultasChecagensFornecedor::CidadesDoEstado(const QString& Estado)
{
    return itensConsultasChecagens(
        conexao_, u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :PESTADO ORDER BY CIDADE, CODCIDADE"_s,
        "CODCIDADE", "CIDADE", {{u"PESTADO"_s, Estado}});
}

QList<TItemLookupFornecedor> TConsultasChecagensFornecedor::ContasContabeis()
{
    // Only accounts marked 'A' in ANALSINT whose CONTAANAL starts with 2 or 3 are offered. The
    // parentheses around the OR matter: AND binds tighter, so without them the accounts starting
    // with 2 would skip the ANALSINT test.
    return itensConsultasChecagens(conexao_,
                                    u"SELECT CONTAREDU, DESCRICAO FROM CONTACT\r"
                                    u"WHERE ((CONTAANAL LIKE '2%')\r"
                                    u"OR     (CONTAANAL LIKE '3%'))\r"
                                    u"AND   (ANALSINT = 'A')\r"
                                    u"ORDER BY DESCRICAO,CONTAANAL"_s,
                                    "CONTAREDU", "DESCRICAO");
}

QList<TItemLookupFornecedor> TConsultasChecagensFornecedor::ContasCaixa()
{
    // The length is taken after TRIM, so padding doesn't count: a code of 7 characters stored with
    // 3 trailing blanks still qualifies, one of 5 doesn't.
    return itensConsultasChecagens(conexao_,
                                    u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CHAR_LENGTH(TRIM(CONTACX)) = 7 "
                                    u"AND DC = 'D' ORDER BY DESCRICAO, CONTACX"_s,
                                    "CONTACX", "DESCRICAO");
}

bool TConsultasChecagensFornecedor::CgcCpfDeOutroFornecedor(const QString& Digitos, const QString& CodFornec)
{
    // The supplier being edited is left out, otherwise saving it again would find its own row as a
    // duplicate. The CNPJ/CPF is compared as stored, so Digitos must come without the mask if the
    // column holds bare digits.
    return db::ExisteLinha(conexao_,
                           u"SELECT CGCCPF FROM FORNECE WHERE CGCCPF = :PCPFCGC And CODFORNEC <> :PCODFORN "_s,
                           {{u"PCPFCGC"_s, Digitos}, {u"PCODFORN"_s, CodFornec}});
}

TClienteDoFornecedor TConsultasChecagensFornecedor::Cliente(const QString& CodCliente)
{
    const db::TLinhaLida linha(db::PrimeiraLinha(
        conexao_, u"SELECT NOME, CGCCPF, CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"_s,
        {{u"PCODCLIENTE"_s, CodCliente}}));
    TClienteDoFornecedor r;
    // An unknown code returns the result as constructed; Existe is set only once a row was read,
    // so callers test it before using the other fields.
    if (linha.Vazia())
        return r;
    r.Existe = true;
    r.Nome = linha.Texto("NOME").trimmed();
    r.CgcCpf = linha.Texto("CGCCPF").trimmed();
    r.CodFornec = linha.Texto("CODFORNEC").trimmed();
    return r;
}

QString TConsultasChecagensFornecedor::OutroFornecedorDoCliente(const QString& CodCliente, const QString& CodFornec)
{
    // Several suppliers may point at the same customer; the ordering makes FIRST 1 return the
    // lowest code, so with 00012 and 00045 linked the answer is 00012. The supplier given is
    // excluded, and an empty text means no other one was found.
    return db::PrimeiroValor(conexao_,
                             u"SELECT FIRST 1 CODFORNEC FROM FORNECE WHERE CODCLIENTE = :PCODCLIENTE "
                             u"AND CODFORNEC <> :PCODFORNEC ORDER BY CODFORNEC"_s,
                             {{u"PCODCLIENTE"_s, CodCliente}, {u"PCODFORNEC"_s, CodFornec}})
        .toString()
        .trimmed();
}
