/*
 * Answers what the seller and payment-term registers need to know about stored data: the records
 * themselves, whether a code or document is taken, and which other records refer to a seller or a
 * term. The existence checks ask for a single row instead of counting. Two facts about the
 * database's structure, whether TECNICO exists and which tables have a CODPRAZO column, are read
 * from the Firebird catalogue on first need and kept in the object. Those are consulted before a
 * statement touches a table that may be absent, because such a statement would fail.
 */
#include "registers/partners/consultas_vendedores.h"

#include "core/db/sql_direto.h"
#include "params/leitura_parametro_dao.h"

using namespace Qt::Literals::StringLiterals;

// ------------------------------------------------------------ sellers

QList<QVariantHash> TConsultasVendedores::Todos()
{
    return db::TodasLinhas(conexao_, u"SELECT * FROM VENDEND ORDER BY CODVENDEDOR"_s);
}

QVariantHash TConsultasVendedores::Vendedor(const QString& CodVendedor)
{
    return db::PrimeiraLinha(conexao_, u"SELECT * FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                             {{u"PCODVENDEDOR"_s, CodVendedor}});
}

// The maximum is taken over numbers, not text: of "9" and "10" it gives 10, where a comparison of
// text would give "9". The pattern must match the whole code, so "12A" is left out. With no
// numeric code at all MAX gives null, which is returned as an empty text.
QString TConsultasVendedores::UltimoCodigo()
{
    // A code that is not a number (typed by another program) is passed
    // over rather than stopping every inclusion.
    const QVariant v = db::PrimeiroValor(conexao_,
                                         u"SELECT MAX(CAST(CODVENDEDOR AS INTEGER)) FROM VENDEND "
                                         "WHERE CODVENDEDOR SIMILAR TO '[0-9]+'"_s);
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool TConsultasVendedores::CodigoCadastrado(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM VENDEND WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

namespace {

// "code-name" of the first rows a link query gives.
QStringList codigoNomeVendedores(const QList<QVariantHash>& Linhas, const QString& Codigo, const QString& Nome)
{
    // Code and name are trimmed separately before joining, giving for instance "12-MARIA". The
    // limit of ten rows is set by the queries, not here.
    QStringList r;
    for (const QVariantHash& l : Linhas)
        r << db::TextoDaLinha(l, Codigo).trimmed() + u'-' + db::TextoDaLinha(l, Nome).trimmed();
    return r;
}

}  // namespace

bool TConsultasVendedores::existeTecnico()
{
    // The test is for an answer not yet kept, not for a false one: a stored false also avoids
    // asking again. The catalogue has a row for each column of a table, so a count of zero means
    // there is no TECNICO. A table created later is not noticed by this object.
    if (!existeTecnico_)
        existeTecnico_ = db::PrimeiroValor(conexao_,
                                           u"SELECT COUNT(*) FROM RDB$RELATION_FIELDS "
                                           "WHERE RDB$RELATION_NAME = :PTABELA"_s,
                                           {{u"PTABELA"_s, u"TECNICO"_s}})
                             .toInt() != 0;
    return *existeTecnico_;
}

QStringList TConsultasVendedores::TecnicosVinculados(const QString& CodVendedor)
{
    // This must come before the query, which would raise an error in a database without TECNICO.
    // Such a database simply has no linked technicians.
    if (!existeTecnico())
        return {};
    return codigoNomeVendedores(
        db::TodasLinhas(conexao_,
                        u"SELECT FIRST 10 CODTECNICO, NOMETECNICO FROM TECNICO WHERE CODVENDEDOR = :PCODVENDEDOR "
                        "ORDER BY CODVENDEDOR, CODTECNICO"_s,
                        {{u"PCODVENDEDOR"_s, CodVendedor}}),
        u"CODTECNICO"_s, u"NOMETECNICO"_s);
}

QStringList TConsultasVendedores::ClientesVinculados(const QString& CodVendedor)
{
    return codigoNomeVendedores(
        db::TodasLinhas(conexao_,
                        u"SELECT FIRST 10 CODCLIENTE, NOME FROM CLIENTE WHERE CODVENDEND1 = :PCODVENDEDOR "
                        "ORDER BY CODCLIENTE"_s,
                        {{u"PCODVENDEDOR"_s, CodVendedor}}),
        u"CODCLIENTE"_s, u"NOME"_s);
}

// As main seller, any order counts, whatever its FATURADO. As second seller, an order marked 'X'
// does not count, and a null mark is read as 'N', so that order does count. The second probe runs
// only when the first finds nothing.
bool TConsultasVendedores::TemPedido(const QString& CodVendedor)
{
    // Two probes, each on its own index, rather than one OR.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}}) ||
           db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM PEDIDOC WHERE CODVENDEDOR2 = :PCODVENDEDOR "
                           "AND COALESCE(FATURADO, 'N') <> 'X'"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::TemOrcamento(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM ORCCABE WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::TemNotaFiscal(const QString& CodVendedor)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM NFSAIDC WHERE CODVENDEDOR = :PCODVENDEDOR"_s,
                           {{u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::CgcCpfCadastrado(const QString& CgcCpf)
{
    // The search covers all sellers without leaving one out, so a seller already saved is found by
    // its own document.
    return db::ExisteLinha(conexao_, u"SELECT VENDEND.CGCCPF FROM VENDEND WHERE VENDEND.CGCCPF = :PCGCCPF"_s,
                           {{u"PCGCCPF"_s, CgcCpf}});
}

bool TConsultasVendedores::CodBarrasDeOutro(const QString& CodBarras, const QString& CodVendedor)
{
    // COALESCE makes a row with a null code count as another seller; compared directly, null would
    // make the condition unknown and hide the row.
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM VENDEND WHERE CODBARRASVEND = :PCODBARRAS "
                           "AND COALESCE(CODVENDEDOR, '') <> :PCODVENDEDOR"_s,
                           {{u"PCODBARRAS"_s, CodBarras}, {u"PCODVENDEDOR"_s, CodVendedor}});
}

bool TConsultasVendedores::EstadoCadastrado(const QString& Estado)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM ESTADOS WHERE ESTADO = :PESTADO"_s,
                           {{u"PESTADO"_s, Estado}});
}

// ------------------------------------------------------------ payment terms

namespace {

// The documents and registers that name a term, in the order they are
// asked; each with its extra condition.
struct TUsoPrazoPagamento {
    // Null marks the entry that is asked of the settings and not of a table.
    const char* Tabela;
    // Null stands for the plain comparison of CODPRAZO. A condition written here must use
    // :PCODPRAZO, the one parameter that is bound.
    const char* Condicao;
};

// The order is part of the result, since the first entry in use is the one reported. Orders marked
// 'X' and cancelled outgoing invoices do not hold a term, and a null mark is read as 'N', so those
// rows do.
constexpr TUsoPrazoPagamento kUsosPrazoPagamento[] = {
    {"PEDIDOC", "CODPRAZO = :PCODPRAZO AND COALESCE(FATURADO, 'N') <> 'X'"},
    {"NFSAIDC", "CODPRAZO = :PCODPRAZO AND COALESCE(CANCELADO, 'N') <> 'S'"},
    {"NFENTRC", nullptr},
    {"NFENTRCMAT", nullptr},
    {"ENCEFAT", nullptr},
    {"ENCERRA", nullptr},
    {"VENDPDV", nullptr},
    {"COTACAOCMAT", nullptr},
    {"COMPLEMENTOPEDIDOECOM", nullptr},
    {"FECHACXAI", nullptr},
    {"OCCABEC", nullptr},
    {"OCCABECMAT", nullptr},
    {"OCCABEC_AGRUP", nullptr},
    {"ORCCABE", nullptr},
    {"ORCCONVENIO", nullptr},
    {"OS_OSCABECALHO", nullptr},
    {"OS_VEICULOS_CABEC", nullptr},
    {"PROPOSTA", nullptr},
    {"PROPOSTACOMPL", nullptr},
    {"PROPOSTAMAT", nullptr},
    {"PROPOSTAMATCOMPL", nullptr},
    {"CARTCON", nullptr},
    {"CONDESPC", nullptr},
    {"DESCPRAZOS", nullptr},
    {"FINANCEIRA", nullptr},
    // The web shop's and the billing settings, asked of their facade.
    {nullptr, nullptr},
    {"PRAZONAOGERABOLETO", nullptr},
    {"PRAZOSTIPOVENDA", nullptr},
};

}  // namespace

const QHash<QString, QStringList>& TConsultasPrazosPagamento::colunasDePrazo()
{
    // TRIM is needed because the catalogue pads its names with blanks, and a padded "PEDIDOC"
    // would not be found as a key. The hash is filled in a local variable and moved in at the end,
    // so a query that fails leaves nothing half read and the next call tries again.
    if (!colunasPrazo_) {
        QHash<QString, QStringList> c;
        for (const QVariantHash& l : db::TodasLinhas(
                 conexao_, u"SELECT TRIM(RDB$RELATION_NAME) AS TABELA, TRIM(RDB$FIELD_NAME) AS COLUNA "
                           "FROM RDB$RELATION_FIELDS WHERE RDB$FIELD_NAME = 'CODPRAZO'"_s))
            c[db::TextoDaLinha(l, u"TABELA"_s)] << db::TextoDaLinha(l, u"COLUNA"_s);
        colunasPrazo_ = std::move(c);
    }
    return *colunasPrazo_;
}

// Walks the uses in order and returns at the first hit. A term found in both an open order and
// CARTCON gives "PEDIDOC"; one found nowhere gives no value, after each available table has been
// probed.
std::optional<QString> TConsultasPrazosPagamento::TabelaQueUsaPrazo(const QString& CodPrazo)
{
    const auto& colunas = colunasDePrazo();
    for (const TUsoPrazoPagamento& uso : kUsosPrazoPagamento) {
        // This entry has to be handled before the name is read, since it has no table. The text
        // returned is a label to show, not the name of a table, so callers must not build a
        // statement from it.
        if (!uso.Tabela) {
            if (TLeituraParametroDao(conexao_).PrazoNosParametros(CodPrazo))
                return u"parâmetros"_s;
            continue;
        }
        const QString tabela = QString::fromLatin1(uso.Tabela);
        // Databases may lack some of these tables or their CODPRAZO column. value() gives an empty
        // list for an unknown table, so the entry is skipped instead of raising an error in the
        // query below.
        if (!colunas.value(tabela).contains(u"CODPRAZO"_s))
            continue;
        const QString condicao = uso.Condicao ? QString::fromLatin1(uso.Condicao) : u"CODPRAZO = :PCODPRAZO"_s;
        // The table names and conditions are this program's constants; the
        // code is bound.
        if (db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM "_s + tabela + u" WHERE "_s + condicao,
                            {{u"PCODPRAZO"_s, CodPrazo}}))
            return tabela;
    }
    return std::nullopt;
}

bool TConsultasPrazosPagamento::PrazoEmCliente(const QString& CodPrazo)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODPRAZO = :pCODPRAZO"_s,
                           {{u"pCODPRAZO"_s, CodPrazo}});
}

bool TConsultasPrazosPagamento::PrazoEmCartaoConvenio(const QString& CodPrazo)
{
    // Cards and agreements share CARTCON, and this check does not look at TIPO, so either kind
    // answers true. VinculosDoPrazo tells them apart, with 2 for cards and 1 for agreements.
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODIGO FROM CARTCON WHERE CODPRAZO = :PCODPRAZO"_s,
                           {{u"PCODPRAZO"_s, CodPrazo}});
}

QList<TConsultasPrazosPagamento::TVinculo> TConsultasPrazosPagamento::VinculosDoPrazo(const QString& CodPrazo)
{
    // Each branch sits in its own derived table so that FIRST 10 and ORDER BY apply to that kind
    // alone, giving at most 40 rows. The casts give the four branches the same column types;
    // VARCHAR(10) just holds "FINANCEIRA". The outer order is by kind and then by code as text, so
    // "10" comes before "9" when codes are not padded. PPRAZO appears four times in the text but
    // is supplied once.
    const QString sql = uR"(SELECT ENTIDADE, CODIGO, DESCRICAO FROM (
  SELECT * FROM (SELECT FIRST 10 CAST('CARTÃO' AS VARCHAR(10)) AS ENTIDADE, CAST(CODIGO AS VARCHAR(20)) AS CODIGO,
    CAST(NOME AS VARCHAR(60)) AS DESCRICAO FROM CARTCON WHERE TIPO = 2 AND CODPRAZO = :PPRAZO ORDER BY CODIGO)
  UNION ALL
  SELECT * FROM (SELECT FIRST 10 CAST('CLIENTE' AS VARCHAR(10)) AS ENTIDADE, CAST(CODCLIENTE AS VARCHAR(20)) AS CODIGO,
    CAST(NOME AS VARCHAR(60)) AS DESCRICAO FROM CLIENTE WHERE CODPRAZO = :PPRAZO ORDER BY CODCLIENTE)
  UNION ALL
  SELECT * FROM (SELECT FIRST 10 CAST('CONVENIO' AS VARCHAR(10)) AS ENTIDADE, CAST(CODIGO AS VARCHAR(20)) AS CODIGO,
    CAST(NOME AS VARCHAR(60)) AS DESCRICAO FROM CARTCON WHERE TIPO = 1 AND CODPRAZO = :PPRAZO ORDER BY CODIGO)
  UNION ALL
  SELECT * FROM (SELECT FIRST 10 CAST('FINANCEIRA' AS VARCHAR(10)) AS ENTIDADE, CAST(CODFINANCEIRA AS VARCHAR(20)) AS CODIGO,
    CAST(DESCRICAO AS VARCHAR(60)) AS DESCRICAO FROM FINANCEIRA WHERE CODPRAZO = :PPRAZO ORDER BY CODFINANCEIRA)
) ORDER BY 1, 2)"_s;
    QList<TVinculo> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, {{u"PPRAZO"_s, CodPrazo}}))
        r.append({db::TextoDaLinha(l, u"ENTIDADE"_s), db::TextoDaLinha(l, u"CODIGO"_s),
                  db::TextoDaLinha(l, u"DESCRICAO"_s)});
    return r;
}
