#include "registers/partners/consultas_vendedores.h"

#include "core/db/sql_direto.h"
#include "params/leitura_parametro_dao.h"

using namespace Qt::Literals::StringLiterals;

// ------------------------------------------------------------ sellers

// ------------------------------------------------------------ payment terms

namespace {

// The documents and registers that name a term, in the order they are
// asked; each with its extra condition.
struct TUsoPrazoPagamento {
    const char* Tabela;
    const char* Condicao;
};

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

std::optional<QString> TConsultasPrazosPagamento::TabelaQueUsaPrazo(const QString& CodPrazo)
{
    const auto& colunas = colunasDePrazo();
    for (const TUsoPrazoPagamento& uso : kUsosPrazoPagamento) {
        if (!uso.Tabela) {
            if (TLeituraParametroDao(conexao_).PrazoNosParametros(CodPrazo))
                return u"parâmetros"_s;
            continue;
        }
        const QString tabela = QString::fromLatin1(uso.Tabela);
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
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODIGO FROM CARTCON WHERE CODPRAZO = :PCODPRAZO"_s,
                           {{u"PCODPRAZO"_s, CodPrazo}});
}

QList<TConsultasPrazosPagamento::TVinculo> TConsultasPrazosPagamento::VinculosDoPrazo(const QString& CodPrazo)
{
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
